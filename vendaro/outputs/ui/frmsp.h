#pragma once
// The checking window " Spoglio": the user enters the result of the contest (12 signs typed as
// 0, 1, 2, M or m) or copies a winning column from the archive (its cells marked light cyan), and
// "C&alcola" counts how many developed columns got 6, 5, 4 ... 0 matches right and names those
// with 6, 5 and 4 (a match is right only when both of its positions are). A frame stores the
// result as a new contest of the archive. The result and its marks live in the model, so they
// stay between openings; the counts are empty at every opening. The main window is disabled
// while the window is loaded.

#include "forms/form.h"

#include <QPointer>

#include <memory>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace dbgrid {
class DataControl;
class DBGrid;
class ResultEntry;
} // namespace dbgrid

namespace forms {
class FlexGrid;
class TextBox;
} // namespace forms

namespace vendaro {

class Frmbase;

class frmsp : public forms::Form {
    Q_OBJECT
  public:
    explicit frmsp(Frmbase* main);
    ~frmsp() override;

    forms::FlexGrid* Grid2 = nullptr; // the teams and the result
    forms::FlexGrid* Grid1 = nullptr; // columns by right matches
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr; // the column with 6
    QLabel* Label4 = nullptr;
    QListWidget* List1 = nullptr; // the columns with 5
    QLabel* Label6 = nullptr;
    QListWidget* List2 = nullptr; // the columns with 4
    QGroupBox* Frame2 = nullptr;
    QPushButton* Command4 = nullptr; // "&Salva in archivio"
    QPushButton* Command3 = nullptr; // "Ca&rica da archivio" / "C&hiudi archivio"
    QPushButton* Command1 = nullptr; // "C&alcola"
    QPushButton* Command2 = nullptr; // "&Chiudi"
    dbgrid::DBGrid* DBGrid1 = nullptr;
    dbgrid::DataControl* Data1 = nullptr;
    QLabel* Label5 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label19 = nullptr;
    forms::TextBox* maskedbox1 = nullptr; // the date, "##/##/##"
    QLabel* Label18 = nullptr;
    forms::TextBox* MaskEdBox2 = nullptr; // the contest, "##"
    QPushButton* Command5 = nullptr;      // "Sa&lva"
    QPushButton* Command6 = nullptr;      // "A&nnulla"

    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Grid2_KeyPress(const QString& text);
    void Grid2_KeyDown(int key, Qt::KeyboardModifiers shift);
    // A double click on the archive grid, or Enter in it: its row's column into the result.
    void DBGrid1_DblClick();

  protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls();
    void bindArchive();

    QPointer<Frmbase> main_;
    std::unique_ptr<dbgrid::ResultEntry> entry_;
};

// Sets the main window's opener of frmsp: the first use creates the window, every use shows it.
void connect_frmsp(Frmbase& main);
// The window made by the opener, or null before its first use.
frmsp* frmsp_window();

} // namespace vendaro
