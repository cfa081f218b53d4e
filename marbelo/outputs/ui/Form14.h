#pragma once
// "STAMPA SU SCHEDA": prints the columns of a range onto the Totogol slips, one slip a page and up
// to six columns a slip, each number a dot at its box, moved by the corrections X and Y of
// "mbprint.ini": the next single slip, the last one again, or the whole range. Opened by the print
// window, which it disables while it is shown.

#include "marbelo/core/ui/DialogFrame.h"
#include "marbelo/outputs/Scheda.h"

#include <QPrinter>

class QListWidget;
class QPushButton;

namespace print {
class Picture;
class Printer;
} // namespace print

namespace marbelo {

class Form12;

// The slip's heading (the program's title) and its mark, as the slip printing paints them.
print::Picture testata_scheda();
print::Picture segno_marca();
// Draws one slip on the current page: the heading, the first column's number (with a blank before
// it when `conSegno`) and the marks of its columns.
void disegna_scheda(print::Printer& p, const Schedina& s, bool conSegno, int xcorr, int ycorr);

class Form14 : public DialogFrame {
    Q_OBJECT
  public:
    explicit Form14(Form12* opener);

    void cmdsingle_Click();
    void cmdrep_Click();
    void cmdall_Click();
    void cmdsavexy_Click();

  protected:
    void activated() override;
    void Form_Deactivate() override;

  private:
    void scriviIntervallo();
    void passo(bool ultima, bool up);
    void elenca(const Schedina& s);
    // Prints one document of the given slips; false when the user cancelled the printer.
    bool stampa(const std::vector<Schedina>& schede, bool conSegno);

    forms::TextBox* Text1;
    forms::TextBox* Text2;
    SpinNumber* xvalue;
    SpinNumber* yvalue;
    QPushButton* cmdall;
    QPushButton* cmdsingle;
    QPushButton* cmdrep;
    QPushButton* cmdexitcard;
    QPushButton* cmdsavexy;
    QListWidget* collist;
    std::int64_t da_ = 0, a_ = 0, puntatore_ = 0;
    Schedina ultima_;
    QPrinter printer_;
};

} // namespace marbelo
