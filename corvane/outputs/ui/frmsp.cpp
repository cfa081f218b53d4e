/*
 * Takes a 13-sign winning column, compares it with the developed columns and can store it in the
 * archive. The signs go from the grid through entry_ into the model, and both Command1_Click and
 * Command5_Click read them from there, not from the grid. Form_Load fills the window back from the
 * model and the main window each time it loads. The archive list and the save frame share one area
 * of the window, so only one of them is meant to be open at a time. A successful save rebinds the
 * list so that it shows the new contest.
 */
#include "corvane/outputs/ui/frmsp.h"

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/outputs/Checking.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "dbgrid/datacontrol.h"
#include "dbgrid/resultentry.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/flexgrid.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "forms/windowslot.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace corvane {

namespace {

// kLoad is the first caption of Command3; entry_ receives both texts along with that button, for
// the list's closed and open states.
const QString kLoad = QStringLiteral("Ca&rica da archivio");
const QString kUnload = QStringLiteral("C&hiudi archivio");

} // namespace

frmsp::frmsp(Frmbase* main) : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("frmsp"));
    setWindowTitle(QStringLiteral(" Spoglio"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, 8400, 5580);
    setFont(forms::defaultFont());
    createControls();
}

// Defined here because the header only forward-declares ResultEntry, and destroying the unique_ptr
// needs the complete type.
frmsp::~frmsp() = default;

// Creation order matters where controls overlap: Qt stacks later siblings above earlier ones, so
// DBGrid1 and Frame1 come after Grid2 and the word pictures they must hide. entry_ comes after the
// controls because it is given their pointers.
void frmsp::createControls() {
    SSPanel1 = forms::panel(this, QStringLiteral("SSPanel1"), 120, 75, 8145, 5325);
    QWidget* p = SSPanel1;

    // Row 0 holds the headings, so grid row i is match i and sign i of the column, with no offset
    // to apply anywhere.
    Grid2 = new forms::FlexGrid(p, QStringLiteral("Grid2"), 14, 4, 1, 3);
    forms::placeTw(Grid2, 240, 450, 3555, 3945);
    // The columns take 1140 + 1140 + 350 + 350 = 2980 twips and end at 240 + 2980 = 3220, just
    // left of Picture1 at 3255.
    const int widths2[] = {1140, 1140, 350, 350};
    for (int c = 0; c < 4; ++c)
        Grid2->setColWidthTw(c, widths2[c]);
    Grid2->setRowHeightTw(240);
    // No scroll bar is needed: 14 rows of 240 twips make 3360, within the height of 3945.
    Grid2->setScrollBars(forms::FlexGrid::ScrollBars::None);

    // There is no heading row here: row r stands for 13 - r hits, from row 0 for 13 down to row 13
    // for none.
    Grid1 = new forms::FlexGrid(p, QStringLiteral("Grid1"), 14, 2, 0, 1);
    forms::placeTw(Grid1, 3825, 450, 2130, 3945);
    Grid1->setColWidthTw(0, 1100);
    Grid1->setColWidthTw(1, 850);
    Grid1->setRowHeightTw(240);
    Grid1->setScrollBars(forms::FlexGrid::ScrollBars::None);

    Label2 = forms::label(p, QStringLiteral("Label2"), QStringLiteral("Posizione '13'"), 6045, 195);
    Label3 = forms::borderedLabel(p, QStringLiteral("Label3"), {}, 6030, 450, 1830, 270);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label4 = forms::label(p, QStringLiteral("Label4"), QStringLiteral("Posizioni '12'"), 6045, 930);
    List1 = new QListWidget(p);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSortingEnabled(true);
    forms::placeTw(List1, 6030, 1200, 1830, 3180);

    Shape1 = new QFrame(p);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    forms::placeTw(Shape1, 255, 4470, 7605, 555);

    // The words that frame the winning column and label the results.
    Picture1 = wordPicture(p, QStringLiteral("Picture1"), QStringLiteral("C\no\nl\no\nn\nn\na"), 3255, 525,
                           435, 3390);
    Picture2 = wordPicture(p, QStringLiteral("Picture2"), QStringLiteral("V  i  n  c  e  n  t  e"), 345, 3900,
                           3360, 405);
    Picture3 =
        wordPicture(p, QStringLiteral("Picture3"), QStringLiteral("P  u  n  t  i"), 3915, 3855, 1950, 450);

    // The archive list and the save frame cover the winning column when shown.
    Data1 = new dbgrid::DataControl(p);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->setCaption(QStringLiteral("Scorri record"));
    forms::placeTw(Data1, 300, 3975, 3435, 345);
    Data1->hide();
    DBGrid1 = new dbgrid::DBGrid(p);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(Data1);
    DBGrid1->setColumns({{QStringLiteral("data"), QStringLiteral("Data"), 900},
                         {QStringLiteral("conc"), QStringLiteral("Conc."), 500},
                         {QStringLiteral("colonna"), QStringLiteral("Colonna"), 1500}});
    // The list is for choosing a column only; new contests enter the archive through
    // Command5_Click.
    DBGrid1->setAllowAddNew(false);
    DBGrid1->setAllowUpdate(false);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    forms::placeTw(DBGrid1, 285, 495, 3450, 3480);
    DBGrid1->hide();
    Label5 = forms::label(p, QStringLiteral("Label5"),
                          QStringLiteral("Fare doppio clic sulla colonna da inserire."), 555, 165);
    Label5->hide();

    Frame1 = forms::frame(p, QStringLiteral("Frame1"), QStringLiteral("Salva nell'archivio storico"), 285,
                          495, 2610, 3360);
    Frame1->setAutoFillBackground(true);
    const QFont bold = forms::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    Label19 = forms::label(Frame1, QStringLiteral("Label19"), QStringLiteral("Campionato"), 540, 570);
    Label19->setFont(bold);
    Label19->adjustSize();
    MaskEdBox1 = new forms::TextBox(Frame1);
    MaskEdBox1->setObjectName(QStringLiteral("MaskEdBox1"));
    // In a Qt input mask 0 allows a digit but does not require it, so the box can hold fewer than
    // four digits. Command5_Click therefore checks the length itself.
    MaskEdBox1->setInputMask(QStringLiteral("0000;_"));
    forms::placeTw(MaskEdBox1, 510, 855, 675, 330);
    Label8 = forms::label(Frame1, QStringLiteral("Label8"), QStringLiteral("_"), 1230, 825);
    Label1 = forms::borderedLabel(Frame1, QStringLiteral("Label1"), {}, 1380, 855, 735, 330);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label18 = forms::label(Frame1, QStringLiteral("Label18"), QStringLiteral("Conc. N."), 510, 1410);
    Label18->setFont(bold);
    Label18->adjustSize();
    MaskEdBox2 = new forms::TextBox(Frame1);
    MaskEdBox2->setObjectName(QStringLiteral("MaskEdBox2"));
    MaskEdBox2->setInputMask(QStringLiteral("00;_"));
    forms::placeTw(MaskEdBox2, 510, 1695, 555, 330);
    Command5 = forms::commandButton(Frame1, QStringLiteral("Command5"), QStringLiteral("Sa&lva"),
                                    QStringLiteral("Salva colonna"), 375, 2655, 915, 345);
    Command6 = forms::commandButton(Frame1, QStringLiteral("Command6"), QStringLiteral("A&nnulla"),
                                    QStringLiteral("Non salvare"), 1335, 2655, 915, 345);
    // The frame stays hidden until Command4_Click shows it.
    Frame1->hide();
    MaskEdBox1->setSelectAllOnFocus(true);
    MaskEdBox2->setSelectAllOnFocus(true);

    Command3 = forms::commandButton(p, QStringLiteral("Command3"), kLoad, {}, 390, 4560, 1635, 345);
    Command4 =
        forms::commandButton(p, QStringLiteral("Command4"), QStringLiteral("&Salva in archivio"),
                             QStringLiteral("Salva colonna nell'archivio storico"), 2070, 4560, 1635, 345);
    Command1 = forms::commandButton(p, QStringLiteral("Command1"), QStringLiteral("C&alcola"),
                                    QStringLiteral("Cerca colonne vincenti"), 4080, 4560, 1635, 345);
    Command2 = forms::commandButton(p, QStringLiteral("Command2"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), 6810, 4560, 915, 345);

    // The winning column: 13 signs in the fourth column; the archive list copies one over it.
    entry_ = std::make_unique<dbgrid::ResultEntry>(
        dbgrid::ResultEntryParts{Grid2, 3, 13, QStringLiteral("12X"), DBGrid1, Data1, Label5, Command3,
                                 Command4, kLoad, kUnload, QStringLiteral("colonna")},
        [](std::size_t i, const std::string& sign, bool fromArchive) {
            Module1& m = model();
            m.col_vinc(i) = sign;
            m.vinc_colore(i) = fromArchive ? 11 : 0;
        });

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { unload(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    // The key handlers pass straight on to entry_, so it has to exist before the grid can send
    // them anything.
    connect(Grid2, &forms::FlexGrid::keyPress, this, [this](const QString& t) { Grid2_KeyPress(t); });
    connect(Grid2, &forms::FlexGrid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers shift) { Grid2_KeyDown(key, shift); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1_DblClick(); });
    forms::onChange(MaskEdBox1, [this] { MaskEdBox1_Change(); });
}

// Used at load and again after a save, when the new Refresh is what brings the added contest into
// the list. A database error ends in a warning only, so the window can still check a typed column.
void frmsp::bindArchive() {
    const Module1& m = model();
    Data1->DatabaseName = QString::fromStdString(m.app_path + m.arc_col);
    Data1->Connect = corvane::connect(PasswordKey::Columns);
    Data1->RecordSource = archive_list_query();
    try {
        Data1->Refresh();
    } catch (const db::Error&) {
        warn(QStringLiteral("Impossibile aprire l'archivio delle colonne vincenti."));
    }
}

void frmsp::Form_Load() {
    if (main_) {
        forms::openedBy(this, main_, main_->cmdfind);
        forms::centreOver(this, main_);
    }
    bindArchive();

    Module1& m = model();
    const QString heads[] = {QStringLiteral("In casa"), QStringLiteral("Ospite"), QStringLiteral("*"),
                             QStringLiteral("*")};
    for (int c = 0; c < 4; ++c)
        Grid2->setTextMatrix(0, c, heads[c]);
    Grid2->setColAlignment(2, Qt::AlignHCenter);
    Grid2->setColAlignment(3, Qt::AlignHCenter);
    for (int i = 1; i <= 13; ++i) {
        Grid2->setTextMatrix(i, 2, QStringLiteral(" ") + QString::number(i));
        // The team names are copied once per load from the main window's pickers. Without a main
        // window the cells stay empty but the signs can still be entered.
        Grid2->setTextMatrix(i, 0, main_ ? main_->teamPicker(i, 1)->currentText() : QString());
        Grid2->setTextMatrix(i, 1, main_ ? main_->teamPicker(i, 2)->currentText() : QString());
        // The archive mark belongs to a sign: "Nuovo" empties the column but keeps the marks.
        const QString sign = QString::fromStdString(m.col_vinc(static_cast<std::size_t>(i)));
        entry_->show(i, sign, !sign.isEmpty() && m.vinc_colore(static_cast<std::size_t>(i)) == 11);
    }

    // The order runs from 13 hits down to 0 and must match the 13 - row index used in
    // Command1_Click.
    static const char* const captions[] = {"1^ categoria", "2^ categoria", "undici", "dieci",  "nove",
                                           "otto",         "sette",        "sei",    "cinque", "quattro",
                                           "tre",          "due",          "uno",    "zero"};
    for (int r = 0; r < 14; ++r) {
        Grid1->setTextMatrix(r, 0, QString::fromLatin1(captions[r]));
        Grid1->setTextMatrix(r, 1, QString());
    }
    Label3->clear();
    List1->clear();

    // The archive list and the save frame start closed.
    entry_->closeList();
    Frame1->hide();
    Command4->setEnabled(true);

    MaskEdBox1->clear();
    MaskEdBox2->clear();
    if (main_) {
        // Only a four-digit year is offered, since the box takes four digits and Command5_Click
        // turns any other length into 0. Any other result leaves the box empty for the user.
        if (const int year = date_year(main_->Text5->text().toStdString()); year >= 1000 && year <= 9999)
            MaskEdBox1->setText(QString::number(year));
        bool numeric = false;
        const int conc = main_->Text4->text().trimmed().toInt(&numeric);
        // The limits match the two-digit mask: "7" is taken over, while "120" or text that is not
        // a number leaves the box empty.
        if (numeric && conc >= 0 && conc <= 99) MaskEdBox2->setText(QString::number(conc));
    }
    // Starts the entry at match 1 in the sign column.
    Grid2->setCurrent(1, 3);
}

void frmsp::Grid2_KeyPress(const QString& text) {
    entry_->keyPress(text);
}

void frmsp::Grid2_KeyDown(int key, Qt::KeyboardModifiers shift) {
    entry_->keyDown(key, shift);
}

// Checks the column held in the model against the list in stampa.mdb. The label and the list are
// emptied before the read, so a failed check does not leave earlier winners on show.
void frmsp::Command1_Click() {
    // Being a local object, it is released on the early return after an error as well as at the
    // normal end.
    forms::HourGlass busy;
    Label3->clear();
    List1->clear();
    const Module1& m = model();
    CheckResult r;
    try {
        r = check_column_list(m.app_path + "stampa.mdb", m.col_vinc);
    } catch (const OutputError& e) {
        warn(QString::fromStdString(e.what()));
        return;
    }
    // An id of 0 means that no column hit all 13 signs, and the label then stays empty.
    if (r.id13 != 0) Label3->setText(QStringLiteral("colonna  ") + QString::number(r.id13));
    for (Long id : r.id12)
        List1->addItem(QStringLiteral("colonna  ") + QString::number(id));
    // count is indexed by the number of hits while the grid starts with the best: row 0 shows
    // count[13], row 3 shows count[10] and row 13 shows count[0].
    for (int row = 0; row < 14; ++row)
        Grid1->setTextMatrix(
            row, 1, QStringLiteral(" ") + QString::number(r.count[static_cast<std::size_t>(13 - row)]));
}

void frmsp::Command3_Click() {
    entry_->toggleList();
}

void frmsp::DBGrid1_DblClick() {
    entry_->copyCurrent();
}

void frmsp::Command4_Click() {
    // The save frame and the archive list start at the same point, 285 by 495, so the frame is not
    // opened over a visible list.
    if (DBGrid1->isVisible()) return;
    Frame1->show();
    Frame1->raise();
    Command4->setEnabled(false);
    // The frame may open on a year set earlier, so the second year is worked out again here. For
    // an empty box that gives " 1", which the next line removes.
    MaskEdBox1_Change();
    if (MaskEdBox1->text().isEmpty()) Label1->clear();
    MaskEdBox1->setFocus();
}

void frmsp::MaskEdBox1_Change() {
    // "1998" gives " 1999". An empty box counts as 0, because toInt returns 0 for text it cannot
    // convert.
    Label1->setText(QStringLiteral(" ") + QString::number(MaskEdBox1->text().toInt() + 1));
}

// Closes the frame without touching the model or the boxes. Command5_Click calls it too, once a
// save has succeeded.
void frmsp::Command6_Click() {
    Frame1->hide();
    Command4->setEnabled(true);
}

// Problems come back in two ways: an OutputError for a failed operation and a SaveRefusal for
// input that was not accepted. Both return early with the frame still open and the boxes
// unchanged, so the user can correct the entry and try again.
void frmsp::Command5_Click() {
    const Module1& m = model();
    std::string colonna;
    // A missing sign becomes a blank, so the string has 13 characters and each sign keeps its
    // position. With only match 3 set to X, the result is two blanks, X and ten blanks.
    for (std::size_t i = 1; i <= 13; ++i)
        colonna += m.col_vinc(i).size() == 1 ? m.col_vinc(i) : std::string(" ");
    const QString yearText = MaskEdBox1->text();
    // A year of fewer than four digits is passed on as 0, and an empty contest box likewise gives
    // 0, leaving it to save_contest to judge them.
    const int year = yearText.size() == 4 ? yearText.toInt() : 0;
    const int conc = MaskEdBox2->text().toInt();
    std::optional<SaveRefusal> refusal;
    try {
        refusal =
            save_contest(m.app_path + m.arc_col, corvane::connect(PasswordKey::Columns), colonna, year, conc);
    } catch (const OutputError& e) {
        warn(QString::fromStdString(e.what()));
        return;
    }
    if (refusal) {
        switch (*refusal) {
        case SaveRefusal::Column:
            warn(QStringLiteral("La colonna vincente deve avere tutti i 13 segni (1, X, 2 oppure -)."));
            break;
        case SaveRefusal::Season:
            warn(QStringLiteral("Inserire l'anno di inizio del campionato (quattro cifre)."));
            break;
        case SaveRefusal::Contest:
            warn(QStringLiteral("Inserire il numero del concorso."));
            break;
        case SaveRefusal::Exists:
            warn(QStringLiteral("Il concorso n. %1 del campionato %2-%3 è già nell'archivio.")
                     .arg(conc)
                     .arg(year)
                     .arg(year + 1));
            break;
        }
        return;
    }
    // Reached only when nothing was thrown or refused. The list is read again before the frame
    // closes, so opening it next shows the saved contest.
    bindArchive();
    Command6_Click();
}

void connect_frmsp(Frmbase& main) {
    // The window belongs to the slot that frmsp_window reads, so other code reaches it through
    // that function and must allow for null.
    program::connectWindow<frmsp>(main, Command::frmsp);
}

frmsp* frmsp_window() {
    return forms::windowSlot<frmsp>();
}

} // namespace corvane
