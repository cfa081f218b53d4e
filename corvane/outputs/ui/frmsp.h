#pragma once
// The checking window " Spoglio": the user enters the winning column of a contest, typed or
// taken from the winning-columns archive, and "C&alcola" counts how many developed columns of
// the current result hit 13, 12 ... 0 signs of it, names the column that hit 13 and lists those
// that hit 12. A frame saves the entered column into the archive with its season and contest.
// The winning column and its colours live in the model, so they stay between openings; the
// results are empty at every opening. The window disables the main window while it is loaded.

#include "forms/form.h"

#include <QPointer>

#include <memory>

class QFrame;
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

namespace corvane {

class Frmbase;

class frmsp : public forms::Form {
    Q_OBJECT
  public:
    explicit frmsp(Frmbase* main);
    ~frmsp() override;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    forms::FlexGrid* Grid2 = nullptr; // the matches and the winning column
    forms::FlexGrid* Grid1 = nullptr; // columns by hits
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr; // the column that hit 13
    QLabel* Label4 = nullptr;
    QListWidget* List1 = nullptr; // the columns that hit 12
    dbgrid::DBGrid* DBGrid1 = nullptr;
    dbgrid::DataControl* Data1 = nullptr; // its bar scrolls the archive list
    QLabel* Label5 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label19 = nullptr;
    forms::TextBox* MaskEdBox1 = nullptr; // first year of the season, "####"
    QLabel* Label8 = nullptr;
    QLabel* Label1 = nullptr; // second year of the season
    QLabel* Label18 = nullptr;
    forms::TextBox* MaskEdBox2 = nullptr; // contest number, "##"
    QPushButton* Command5 = nullptr;      // "Sa&lva"
    QPushButton* Command6 = nullptr;      // "A&nnulla"
    QPushButton* Command3 = nullptr;      // "Ca&rica da archivio" / "C&hiudi archivio"
    QPushButton* Command4 = nullptr;      // "&Salva in archivio"
    QPushButton* Command1 = nullptr;      // "C&alcola"
    QPushButton* Command2 = nullptr;      // "&Chiudi"
    QFrame* Shape1 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QLabel* Picture3 = nullptr;

    // ---- Handlers
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Grid2_KeyPress(const QString& text);
    void Grid2_KeyDown(int key, Qt::KeyboardModifiers shift);
    void DBGrid1_DblClick();

  protected:
    void Form_Load() override;

  private:
    void createControls();
    void bindArchive();
    void MaskEdBox1_Change();

    QPointer<Frmbase> main_;
    std::unique_ptr<dbgrid::ResultEntry> entry_;
};

// Sets the main window's opener of frmsp: the first use creates the window, every use shows it.
void connect_frmsp(Frmbase& main);
// The window made by the opener, or null before its first use.
frmsp* frmsp_window();

} // namespace corvane
