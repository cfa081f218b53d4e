#pragma once
// The dream-book window: the table SMORFIA of a dream-book database (Numero, Descrizione and the
// entry's key and picture name) searched by number, by text or both, the entries found in a
// read-only grid and their count under it. A fixed dialog of its own, centred on the screen; a
// program gives it its database, connect string and caption.
//
// The number is a whole number 1 to 90; the text is a pattern with * for any text and ? for one
// character (letters match without regard to case). Both are bound, never written into the
// statement. Each activation shows the whole book again, ordered by description.

#include "forms/form.h"

#include <QString>

#include "vb/variant.h"

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QPushButton;

namespace dbgrid {
class DataControl;
class DBGrid;
} // namespace dbgrid

namespace forms {
class TextBox;
}

namespace sidewin {

class DreamBookForm : public forms::Form {
    Q_OBJECT
  public:
    DreamBookForm(QString database, std::string connectString, const QString& caption,
                  QWidget* parent = nullptr);
    ~DreamBookForm() override;

    // Opens the database; a book that cannot be opened shows why and returns false (the
    // caller closes only this window).
    bool apri();

    // Search by number (0) or by text (1); with the AND box ticked either searches by both.
    void Command1_Click(int index);

    forms::TextBox* numero() const { return Text1[0]; }
    forms::TextBox* testo() const { return Text1[1]; }
    QCheckBox* combina() const { return Check1; }
    dbgrid::DataControl* data() const { return Data1; }
    // The count caption under the grid.
    QString conteggio() const;

  protected:
    void Form_Activate() override;

  private:
    void mostra(const std::string& sql, const std::vector<vb::Variant>& values);

    QString database_;
    std::string connect_;
    std::array<forms::TextBox*, 2> Text1{};
    std::array<QPushButton*, 2> Command1{};
    QCheckBox* Check1 = nullptr;
    dbgrid::DBGrid* DBGrid1 = nullptr;
    dbgrid::DataControl* Data1 = nullptr;
    QPushButton* Command2 = nullptr;
};

} // namespace sidewin
