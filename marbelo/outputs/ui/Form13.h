#pragma once
// "STAMPA SU FOGLIO": prints on paper (or into a PDF file) the header, the prospect of the working
// conditions and the columns of a range, three to a line with page breaks. Opened by the print
// window, which it disables while it is shown; only the prospect can be printed while the columns
// do not belong to the conditions shown.

#include "marbelo/core/ui/DialogFrame.h"

#include <QPrinter>

#include <cstdint>

class QCheckBox;
class QPushButton;

namespace print {
class Printer;
}

namespace marbelo {

class Form12;

// Draws the sheet: the header, then the prospect when `prospetto`, then the columns first..last
// when `colonne` and first > 0. False with `errore` set when "last.tpr" cannot be read.
bool stampa_foglio(print::Printer& p, const Modsist& m, bool prospetto, bool colonne, std::int64_t first,
                   std::int64_t last, std::string& errore);

class Form13 : public DialogFrame {
    Q_OBJECT
  public:
    explicit Form13(Form12* opener);

    void cmdsheetok_Click();

  protected:
    void activated() override;

  private:
    void scriviIntervallo();
    void passo(bool ultima, bool up);

    forms::TextBox* Text1;
    forms::TextBox* Text2;
    QCheckBox* prospoption;
    QCheckBox* coloption;
    QPushButton* cmdsheetok;
    QPushButton* cmdsheetex;
    Integer prosp_ = 0, col_ = 0;
    std::int64_t da_ = 0, a_ = 0;
    QPrinter printer_;
};

} // namespace marbelo
