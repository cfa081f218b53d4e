/*
 * Lets the user enter or copy a contest result of 12 signs, checks the developed columns against
 * it and adds it to the archive. Typing in Grid2 and copying from the archive list both go through
 * entry_, whose callback writes sign and mark to the model. The calculation and the save read the
 * result from the model, not from the grid. Form_Load binds the archive before it refills the
 * window, and a successful save binds it again so that the list follows the file.
 */
#include "vendaro/outputs/ui/frmsp.h"

#include "dbgrid/datacontrol.h"
#include "dbgrid/resultentry.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/controls.h"
#include "forms/flexgrid.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "forms/windowslot.h"
#include "program/openers.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/outputs/Archive.h"
#include "vendaro/outputs/Checking.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vendaro {

namespace {

// These captions also serve as state: entry_ receives both for Command3, and Command4_Click
// compares the button's text with kLoad to learn that the archive list is closed. Give Command3
// another text elsewhere and the save frame no longer opens.
const QString kLoad = QStringLiteral("Ca&rica da archivio");
const QString kUnload = QStringLiteral("C&hiudi archivio");

QString ordinal(std::int64_t i) {
    return QStringLiteral("colonna  ") + QString::number(i);
}

} // namespace

// The window has no Qt parent, so main does not own it. main_ is a QPointer that turns null when
// the main window is destroyed, and a null main is accepted too; that is why Form_Load tests it
// before each use.
frmsp::frmsp(Frmbase* main) : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("frmsp"));
    setWindowTitle(QStringLiteral(" Spoglio"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setClientSizeTw(this, 8805, 4980);
    setFont(forms::defaultFont());
    createControls();
}

// Defined here, where dbgrid::ResultEntry is a complete type; the header only declares it, and the
// unique_ptr could not delete it from there.
frmsp::~frmsp() = default;

void frmsp::createControls() {
    // Row 0 is for the headings and rows 1 to 12 for the positions, so a grid row is also the
    // index of m.ris and m.ris_colore.
    Grid2 = new forms::FlexGrid(this, QStringLiteral("Grid2"), 13, 3, 1, 2);
    forms::placeTw(Grid2, 285, 435, 3030, 3195);
    Grid2->setScrollBars(forms::FlexGrid::ScrollBars::None);

    // There is no heading row here: the seven rows are the seven possible scores, from 6 in row 0
    // down to 0 in row 6.
    Grid1 = new forms::FlexGrid(this, QStringLiteral("Grid1"), 7, 2, 0, 1);
    forms::placeTw(Grid1, 4080, 405, 2310, 1815);
    Grid1->setScrollBars(forms::FlexGrid::ScrollBars::None);

    Label2 = forms::label(this, QStringLiteral("Label2"), QStringLiteral("Posizione '6'"), 6600, 150);
    Label3 = forms::borderedLabel(this, QStringLiteral("Label3"), {}, 6600, 405, 1995, 285);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label4 = forms::label(this, QStringLiteral("Label4"), QStringLiteral("Posizioni '5'"), 6600, 810);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    forms::placeTw(List1, 6600, 1065, 1995, 1545);
    Label6 = forms::label(this, QStringLiteral("Label6"), QStringLiteral("Posizioni '4'"), 6600, 2730);
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    forms::placeTw(List2, 6600, 2985, 1995, 1560);

    Frame2 = forms::frame(this, QStringLiteral("Frame2"), {}, 4080, 2340, 2310, 2205);
    Command4 =
        forms::commandButton(Frame2, QStringLiteral("Command4"), QStringLiteral("&Salva in archivio"),
                             QStringLiteral("Salva colonna nell'archivio storico"), 240, 210, 1830, 375);
    Command3 =
        forms::commandButton(Frame2, QStringLiteral("Command3"), kLoad,
                             QStringLiteral("Carica colonna da archivio storico"), 240, 690, 1830, 375);
    Command1 = forms::commandButton(Frame2, QStringLiteral("Command1"), QStringLiteral("C&alcola"),
                                    QStringLiteral("Cerca colonne vincenti"), 240, 1170, 1830, 375);
    Command2 = forms::commandButton(Frame2, QStringLiteral("Command2"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), 240, 1650, 1830, 375);

    // The archive list covers the result grid, the save frame the counts, when shown.
    Data1 = new dbgrid::DataControl(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->setCaption(QStringLiteral("Scorri record"));
    forms::placeTw(Data1, 240, 4095, 3675, 360);
    Data1->hide();
    DBGrid1 = new dbgrid::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(Data1);
    DBGrid1->setColumns({{QStringLiteral("data"), QStringLiteral("Data"), 1000},
                         {QStringLiteral("conc"), QStringLiteral("Conc."), 555},
                         {QStringLiteral("colonna"), QStringLiteral("Colonna"), 1500}});
    DBGrid1->setAllowAddNew(false);
    DBGrid1->setAllowUpdate(false);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    forms::placeTw(DBGrid1, 270, 450, 3615, 3645);
    DBGrid1->hide();
    // Needed for Enter on the list: the double click has a signal of its own, the key is caught in
    // eventFilter.
    DBGrid1->installEventFilter(this);
    Label5 = forms::label(this, QStringLiteral("Label5"),
                          QStringLiteral("Fare doppio clic sulla colonna da inserire."), 465, 180);
    Label5->hide();

    Frame1 = forms::frame(this, QStringLiteral("Frame1"), QStringLiteral("Salva nell'archivio storico"), 4095,
                          345, 2280, 1920);
    Frame1->setAutoFillBackground(true);
    Label19 = forms::label(Frame1, QStringLiteral("Label19"), QStringLiteral("Data"), 225, 345);
    maskedbox1 = new forms::TextBox(Frame1);
    maskedbox1->setObjectName(QStringLiteral("maskedbox1"));
    // The mask only shapes the typing, two digits for each part; whether the date exists is
    // decided at the save, which answers SaveRefusal::Date.
    maskedbox1->setInputMask(QStringLiteral("99/99/99;_"));
    forms::placeTw(maskedbox1, 225, 585, 945, 315);
    Label18 = forms::label(Frame1, QStringLiteral("Label18"), QStringLiteral("Conc. N."), 1335, 345);
    MaskEdBox2 = new forms::TextBox(Frame1);
    MaskEdBox2->setObjectName(QStringLiteral("MaskEdBox2"));
    // The blank is a no-break space, so unfilled places look empty instead of underlined as in the
    // date box.
    MaskEdBox2->setInputMask(QStringLiteral("99;\u00a0"));
    forms::placeTw(MaskEdBox2, 1335, 585, 555, 330);
    Command5 = forms::commandButton(Frame1, QStringLiteral("Command5"), QStringLiteral("Sa&lva"),
                                    QStringLiteral("Salva nell'archivio storico"), 180, 1245, 915, 375);
    Command6 = forms::commandButton(Frame1, QStringLiteral("Command6"), QStringLiteral("A&nnulla"),
                                    QStringLiteral("Annulla operazione"), 1185, 1245, 915, 375);
    Frame1->hide();
    maskedbox1->setSelectAllOnFocus(true);
    MaskEdBox2->setSelectAllOnFocus(true);

    // The result: 12 signs in the third column; the archive list copies one over it.
    entry_ = std::make_unique<dbgrid::ResultEntry>(
        dbgrid::ResultEntryParts{Grid2, 2, 12, QStringLiteral("012M"), DBGrid1, Data1, Label5, Command3,
                                 Command4, kLoad, kUnload, QStringLiteral("colonna")},
        [](std::size_t i, const std::string& sign, bool fromArchive) {
            // Form_Load compares ris_colore with the same 11 to bring the archive mark back, so
            // the two places must change together. A sign that does not come from the archive
            // resets the mark to 0.
            Module1& m = model();
            m.ris(i) = sign;
            m.ris_colore(i) = fromArchive ? 11 : 0;
        });

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { unload(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Grid2, &forms::FlexGrid::keyPress, this, [this](const QString& t) { Grid2_KeyPress(t); });
    connect(Grid2, &forms::FlexGrid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers shift) { Grid2_KeyDown(key, shift); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1_DblClick(); });
}

// Qt reports the main Return key and the keypad Enter as different keys, so both are tested.
// Returning true ends the event here and keeps the table from acting on it as well; other events
// go on to the base class.
bool frmsp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DBGrid1_DblClick();
            return true;
        }
    }
    return forms::Form::eventFilter(watched, event);
}

// Path, connection and query must be set before Refresh, which opens the archive with them. Path
// and name are joined without a separator, so one of the two has to bring it. A failure is
// reported and swallowed here, so Form_Load goes on and the check stays usable.
void frmsp::bindArchive() {
    const Module1& m = model();
    Data1->DatabaseName = QString::fromStdString(m.app_path + m.arc_nome);
    Data1->Connect = vendaro::connect(PasswordKey::Columns);
    // The field names must match those given to DBGrid1's columns, and "colonna" is also the field
    // entry_ copies from.
    Data1->RecordSource = "SELECT data, conc, colonna FROM col ORDER BY data, conc";
    try {
        Data1->Refresh();
    } catch (const std::exception&) {
        // The check does not need the archive: only the copy and the save are without it.
        dialogs::warn(QStringLiteral("Impossibile aprire l'archivio delle colonne vincenti \"%1\".")
                          .arg(QString::fromStdString(m.arc_nome)));
    }
}

// Starts each opening from the same state: counts, lists and save frame are reset, while the 12
// signs and their marks are read back from the model.
void frmsp::Form_Load() {
    if (main_) forms::attachToOpener(this, main_, 1600, 1670, main_->cmdfind);
    bindArchive();

    const Module1& m = model();
    const int widths[] = {2155, 405, 405};
    for (int c = 0; c < 3; ++c)
        Grid2->setColWidthTw(c, widths[c]);
    Grid2->setRowHeightTw(240);
    const QString heads[] = {QStringLiteral("Squadre"), QStringLiteral("*"), QStringLiteral("*")};
    for (int c = 0; c < 3; ++c)
        Grid2->setTextMatrix(0, c, heads[c]);
    Grid2->setColAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
    Grid2->setColAlignment(2, Qt::AlignHCenter | Qt::AlignVCenter);
    // Rows pair up into six matches: p = 3 gives (3 + 1) / 2 = 2, p = 4 stays blank, and p = 11
    // gives 6.
    for (int p = 1; p <= 12; ++p) {
        // The match number once beside its two rows: on the home row only.
        Grid2->setTextMatrix(p, 1,
                             p % 2 == 1 ? QStringLiteral(" ") + QString::number((p + 1) / 2) : QString());
        Grid2->setTextMatrix(p, 0, main_ ? main_->teamList(p)->currentText() : QString());
        const std::size_t i = static_cast<std::size_t>(p);
        entry_->show(p, QString::fromStdString(m.ris(i)), m.ris_colore(i) == 11);
    }

    Grid1->setColWidthTw(0, 1100);
    Grid1->setColWidthTw(1, 1100);
    Grid1->setRowHeightTw(255);
    static const char* const captions[] = {"Sei", "Cinque", "Quattro", "Tre", "Due", "Uno", "Zero"};
    for (int r = 0; r < 7; ++r) {
        // The captions run from six down to zero; Command1_Click relies on this order when it puts
        // count[6 - row] beside them.
        Grid1->setTextMatrix(r, 0, QString::fromLatin1(captions[r]));
        Grid1->setTextMatrix(r, 1, QString());
    }
    Label3->clear();
    List1->clear();
    List2->clear();

    // The previous opening may have ended with the archive list or the save frame open. Both are
    // put away, and Command4, disabled while the frame is open, is enabled again.
    entry_->closeList();
    Frame1->hide();
    Command4->setEnabled(true);

    // The save frame starts from the main window's contest, when it holds one.
    maskedbox1->clear();
    MaskEdBox2->clear();
    if (main_) {
        // Date and contest number are tested separately, so one box may be filled while the other
        // stays empty.
        if (archive_date(main_->txtdata->text().toStdString())) maskedbox1->setText(main_->txtdata->text());
        if (contest_number(main_->TxtConcorso->text().toStdString()))
            MaskEdBox2->setText(main_->TxtConcorso->text().trimmed());
    }
    // Row 1, column 2 is the cell of the first sign, so typing can begin at once.
    Grid2->setCurrent(1, 2);
    Grid2->setFocus();
}

void frmsp::Grid2_KeyPress(const QString& text) {
    entry_->keyPress(text);
}

void frmsp::Grid2_KeyDown(int key, Qt::KeyboardModifiers shift) {
    entry_->keyDown(key, shift);
}

// The old answers are cleared before the check, so none of them can stand beside the new ones. The
// result comes from the model through result_text, and the ordinals listed are those of the
// developed columns.
void frmsp::Command1_Click() {
    forms::HourGlass busy;
    Label3->clear();
    List1->clear();
    List2->clear();
    const Module1& m = model();
    const CheckResult r = check_columns(Base(m), m.col_num, m.n_col, result_text(m));
    // Label3 has room for one ordinal, so the first of r.six is shown; the count in row 0 of Grid1
    // is taken from r.count.
    if (!r.six.empty()) Label3->setText(ordinal(r.six.front()));
    for (std::int64_t i : r.five)
        List1->addItem(ordinal(i));
    for (std::int64_t i : r.four)
        List2->addItem(ordinal(i));
    // The count is indexed by right matches, the grid from the top: row 0 shows count[6], row 2
    // count[4] and row 6 count[0].
    for (int row = 0; row < 7; ++row)
        Grid1->setTextMatrix(
            row, 1, QStringLiteral(" ") + QString::number(r.count[static_cast<std::size_t>(6 - row)]));
}

void frmsp::Command3_Click() {
    entry_->toggleList();
}

void frmsp::DBGrid1_DblClick() {
    entry_->copyCurrent();
}

// Opens the save frame without writing anything, and only while the archive list is closed. The
// button stays disabled until Command6_Click, reached by cancelling or by a successful save.
void frmsp::Command4_Click() {
    if (Command3->text() != kLoad) return;
    Frame1->show();
    Frame1->raise();
    Command4->setEnabled(false);
    maskedbox1->setFocus();
}

// Also the last step of a successful save. The date and contest boxes keep their text until the
// next Form_Load.
void frmsp::Command6_Click() {
    Frame1->hide();
    Command4->setEnabled(true);
}

// Passes the result to save_result, which gives back an empty optional when the contest was stored
// and a reason when it was not. After a refusal or an OutputError the frame stays open with its
// texts, so the user can correct them and try again.
void frmsp::Command5_Click() {
    const Module1& m = model();
    std::string colonna;
    // Each position must add exactly one character, or the later signs would move out of place. An
    // unset sign becomes a space: "1", "" and "2" give "1 2", not "12".
    for (std::size_t i = 1; i <= 12; ++i)
        colonna += m.ris(i).size() == 1 ? m.ris(i) : std::string(" ");
    std::optional<SaveRefusal> refusal;
    try {
        refusal = save_result(m.app_path + m.arc_nome, vendaro::connect(PasswordKey::Columns), colonna,
                              maskedbox1->text().toStdString(), MaskEdBox2->text().toStdString());
    } catch (const OutputError& e) {
        dialogs::warn(QString::fromStdString(e.what()));
        return;
    }
    if (refusal) {
        switch (*refusal) {
        case SaveRefusal::Column:
            dialogs::warn(
                QStringLiteral("Il risultato deve avere tutti i 12 segni (0, 1, 2 o M; \"-\" nelle due "
                               "posizioni di una partita non giocata)."));
            break;
        case SaveRefusal::Date:
            dialogs::warn(QStringLiteral("Inserire una data valida (gg/mm/aa)."));
            maskedbox1->setFocus();
            break;
        case SaveRefusal::Contest:
            dialogs::warn(QStringLiteral("Inserire il numero del concorso."));
            MaskEdBox2->setFocus();
            break;
        case SaveRefusal::Exists:
            dialogs::warn(QStringLiteral("Il concorso del %1 è già nell'archivio.").arg(maskedbox1->text()));
            break;
        }
        return;
    }
    dialogs::msgBox(QStringLiteral("Risultato salvato nell'archivio storico."), dialogs::vbInformation);
    // Reads the archive again so that the list includes the contest just stored; Command6_Click
    // then closes the frame.
    bindArchive();
    Command6_Click();
}

void connect_frmsp(Frmbase& main) {
    program::connectWindow<frmsp>(main, Command::frmsp);
}

frmsp* frmsp_window() {
    return forms::windowSlot<frmsp>();
}

} // namespace vendaro
