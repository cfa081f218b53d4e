/*
 * Takes a draw of ten wheels by five numbers, typed or copied from the archive, and looks for wins
 * among the rows developed in the main window. Form11 restores the boxes on loading, colours the
 * wheel labels on activation, and reads those colours back as the set of wheels to check. A check
 * passes the box texts through Controllanumeri, writes the wins to a database file and refreshes
 * the bound grid, whose moves then drive the main window's rows. Form14 fills the same boxes by
 * index, so box order and archive order must agree.
 */
#include "fendril/engine/ui/Form11.h"

#include "dbgrid/boundgrid.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "fendril/core/Module1.h"
#include "fendril/core/ui/Form2.h"
#include "fendril/core/ui/Messages.h"
#include "fendril/core/ui/PressedPointer.h"
#include "fendril/outputs/CheckSummary.h"
#include "fendril/outputs/ui/Reports.h"
#include "forms/buttontable.h"
#include "forms/eventloop.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

namespace fendril {

namespace {

const QColor kGrey(192, 192, 192);
const QColor kYellow(255, 255, 0);
const QColor kDarkBlue(0, 0, 128);

QString textOf(const vb::Variant& v) {
    return v.isNull() || v.isEmpty() ? QString() : QString::fromStdString(v.toString());
}

// Top of wheel k's row (1..10): from 135 for Bari to 3090 for Venezia.
int wheelTop(int k) {
    // Multiplying before dividing keeps the rounding from adding up: k = 2 gives 135 + 2955 / 9 =
    // 463 and k = 10 lands exactly on 3090, where nine whole steps of 328 would stop at 3087.
    return 135 + (k - 1) * (3090 - 135) / 9;
}

} // namespace

Form11::Form11(Form2* main) : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("Form11"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::defaultFont());
    forms::setClientSizeTw(this, 5970, 6795);
    setAutoFillBackground(true);
    forms::setBackColor(this, kGrey);

    const QFont boxFont = forms::font(QStringLiteral("Times New Roman"), 9.75, true);
    for (int k = 1; k <= kDrawWheels; ++k) {
        const QString name = QString::fromUtf8(kDrawWheelNames[k - 1]);
        auto* l = forms::label(this, {}, name, 90, wheelTop(k), 1575, 330);
        Label1.add(k - 1, l);
        l->setToolTip(QStringLiteral("Ruota di ") + name);
        l->setAutoFillBackground(true);
        forms::setBackColor(l, kGrey);
        for (int p = 0; p < 5; ++p) {
            // A box is 495 wide but starts 480 after the one before, so neighbours overlap by 15
            // twips.
            auto* box = forms::textBox(this, {}, 1635 + 480 * p, wheelTop(k), 495, 330, 2);
            // Boxes are numbered wheel by wheel: the second wheel's fourth box (k = 2, p = 3) is 5
            // * 1 + 3 = 8. boxTexts and Form14 rely on the same index.
            Text1.add(5 * (k - 1) + p, box);
            box->setAlignment(Qt::AlignCenter);
            box->setFont(boxFont);
            forms::setForeColor(box, kDarkBlue);
            forms::setBackColor(box, Qt::white);
            box->setSelectAllOnFocus(true);
        }
    }

    auto* frame = forms::frame(this, QStringLiteral("Frame1"), QString(), 4275, 60, 1440, 3360);
    // The buttons are placed in the form's coordinates, over the frame, so the frame has to stay
    // at the bottom of the stacking order.
    frame->lower();
    // One column, a button every 540 twips from the top.
    const forms::ButtonEntry<Form11> buttons[] = {
        {&Command1, "Command1", "&Verifica", "Verifica la presenza di vincite", 4395, 180,
         &Form11::Command1_Click},
        {&Command2, "Command2", "&Carica", "Carica i numeri da controllare dall'archivio", 4395, 720,
         &Form11::Command2_Click},
        {&Command4, "Command4", " &Salva", "Registra i numeri nell'archivio", 4395, 1260,
         &Form11::Command4_Click},
        {&Command6, "Command6", "C&ancella", "Canella numeri ", 4395, 1800, &Form11::Command6_Click},
        {&Command5, "Command5", "&Stampa", "Stampa prospetto vincite", 4395, 2340, &Form11::Command5_Click},
        {&Command3, "Command3", "&Esci", "Esce", 4395, 2880, &Form11::Command3_Click},
    };
    // Fills the button pointers named in the table, so it has to run before the font loop and the
    // PressedPointer list read them.
    forms::commandButtons(this, this, buttons, 1200, 465);
    for (const auto& b : buttons)
        (*b.slot)->setFont(forms::font(QStringLiteral("Times New Roman"), 9.75, true));

    const dbgrid::BoundGrid bound = dbgrid::boundGrid(
        this, QStringLiteral("Data1"), QRect(60, 6405, 5760, 345), QRect(60, 3510, 5730, 2895));
    Data1 = bound.data;
    DBGrid1 = bound.grid;
    DBGrid1->setColumns(
        {{QStringLiteral("riga"), QStringLiteral("Riga"), 700, {}, Qt::AlignRight | Qt::AlignVCenter},
         {QStringLiteral("vincita"), QStringLiteral("Vincita"), 3300},
         {QStringLiteral("RUOTA"), QStringLiteral("Ruota"), 1200}});
    DBGrid1->setAllowAddNew(false);
    DBGrid1->setAllowUpdate(false);
    connect(Data1, &dbgrid::DataControl::Reposition, this, [this] { Data1_Reposition(); });

    PressedPointer::watch(this, {Command1, Command2, Command3, Command4, Command5, Command6, DBGrid1});
    for (const auto& [i, l] : Label1)
        PressedPointer::watch(this, {l}, false);
    for (const auto& [i, box] : Text1)
        PressedPointer::watch(this, {box}, false);
}

Form11::~Form11() {
    // Form14 is also a child of this window. Deleting it here takes it off the parent's list, so
    // Qt does not delete it again; the pointer is null if it was never made.
    delete form14_.data();
}

// A wins database that cannot be opened is reported but does not stop the loading: the last draw
// is still read and put in the boxes.
void Form11::Form_Load() {
    if (main_) forms::openedBy(this, main_);
    // The client area at its fixed place on the screen.
    setGeometry(QRect(forms::twipsPoint(3645, 330), size()));
    const Module1& m = model();
    try {
        Data1->DatabaseName = QString::fromStdString(m.Percorso + kVinciteFile);
        Data1->Connect.clear();
        Data1->RecordSource = "SELECT * FROM vincita";
        Data1->Refresh();
    } catch (const std::exception& e) {
        failure(QString::fromUtf8(e.what()));
    }
    const DrawTexts texts = readLastDraw(m.Percorso + "tnum.rnd");
    for (int b = 0; b < kDrawBoxes; ++b)
        Text1[b]->setText(QString::fromStdString(texts[static_cast<std::size_t>(b)]));
}

// Starts from an empty wins list and copies the main window's wheel choice into the label colours,
// which chosenWheels later reads. Without a main window the labels keep the colours they had.
void Form11::Form_Activate() {
    try {
        Svuotavincite();
    } catch (const std::exception&) {
        // The list stays as it was; the check empties it again.
    }
    if (!main_) return;
    setWindowTitle(main_->windowTitle());
    // Check1[0] stands for all wheels and the others run opposite to the labels: wheel 1 takes
    // Check1[10], wheel 10 takes Check1[1].
    const bool tutte = main_->Check1[0]->isChecked();
    for (int k = 1; k <= kDrawWheels; ++k)
        forms::setBackColor(Label1[k - 1], tutte || main_->Check1[11 - k]->isChecked() ? kYellow : kGrey);
}

// A failure to save the boxes is only shown, so the window still closes. The date picker goes
// before the data control is closed and the main window comes back.
void Form11::Form_Unload(bool&) {
    try {
        writeLastDraw(model().Percorso + "tnum.rnd", boxTexts());
    } catch (const std::exception& e) {
        failure(QString::fromUtf8(e.what()));
    }
    if (form14_ && form14_->isLoaded()) form14_->unload();
    Data1->close();
    if (main_) main_->show();
}

// Raw texts, not yet validated: the closing window and the printed summary keep whatever was
// typed.
DrawTexts Form11::boxTexts() const {
    DrawTexts texts;
    for (int b = 0; b < kDrawBoxes; ++b)
        texts[static_cast<std::size_t>(b)] = Text1[b]->text().toStdString();
    return texts;
}

// The label colour is the only record of the choice, so a label painted in another shade than
// kYellow drops its wheel from the check.
std::array<bool, kDrawWheels> Form11::chosenWheels() const {
    std::array<bool, kDrawWheels> chosen{};
    for (int k = 1; k <= kDrawWheels; ++k)
        chosen[static_cast<std::size_t>(k - 1)] = forms::backColor(Label1[k - 1]) == kYellow;
    return chosen;
}

bool Form11::Controllanumeri(bool tutte, DrawNumbers& values) {
    const auto fault = validateDraw(boxTexts(), chosenWheels(), tutte, values);
    if (!fault) return true;
    // Only a range fault empties its box; the other kinds leave the typed text alone. The focus is
    // set after the message, because the message box takes it while open.
    if (fault->kind == DrawFault::Kind::Range) Text1[fault->box]->clear();
    failure(QString::fromStdString(fault->message()));
    if (fault->kind == DrawFault::Kind::Range) Text1[fault->box]->setFocus();
    return false;
}

// Errors from the file or the refresh are left to the caller; Form_Activate catches them.
void Form11::Svuotavincite() {
    writeWins(model().Percorso, {});
    Data1->Refresh();
}

void Form11::Data1_Reposition() {
    db::Recordset* rs = Data1->Recordset();
    if (!rs || rs->eof() || rs->bof()) {
        Data1->setCaption(QString());
        return;
    }
    try {
        Data1->setCaption(QStringLiteral("Riga N.%1").arg(rs->absolutePosition() + 1));
        // The winning row shows selected in the main window's development.
        const long long riga = static_cast<long long>(rs->field("riga").toDouble());
        // riga counts from 1 and moveTo from 0, so riga 5 selects position 4. A value below 1
        // moves nothing.
        if (main_ && riga >= 1) main_->Data2->moveTo(riga - 1);
    } catch (const std::exception&) {
        // A list or development that cannot be read moves nothing.
    }
}

// Validates only the chosen wheels, checks the developed rows, stores the wins and then reloads
// the grid from the file, so the grid shows what was written.
void Form11::Command1_Click() {
    DrawNumbers values{};
    if (!Controllanumeri(false, values) || !main_) return;
    std::vector<WinLine> lines;
    {
        forms::HourGlass busy;
        // Disabled so that no click can start a second check while this one runs. Both ways out
        // enable the window again, the failing one before its message.
        setEnabled(false);
        try {
            const std::vector<PlayRow> rows = main_->developedRows(giocata);
            lines =
                checkWins(rows, giocata, {Estratto, Ambo, Terno, Quaterna, Cinquina}, values, chosenWheels());
            writeWins(model().Percorso, lines);
        } catch (const std::exception& e) {
            setEnabled(true);
            failure(QString::fromUtf8(e.what()));
            return;
        }
        setEnabled(true);
    }
    if (lines.empty())
        dialogs::msgBox(QStringLiteral("Nessuna vincita."), dialogs::vbInformation | dialogs::vbOKOnly,
                        QString::fromUtf8(kAppTitle));
    try {
        // Runs for an empty result too, since the grid would otherwise keep showing the wins of
        // the previous check.
        Data1->Refresh();
    } catch (const std::exception& e) {
        failure(QString::fromUtf8(e.what()));
    }
}

// The picker is made on first use and kept; its Form_Load rereads the archive.
void Form11::Command2_Click() {
    if (!form14_) form14_ = new Form14(this);
    forms::showAndActivate(form14_);
}

void Form11::Command3_Click() {
    unload();
}

// Every box has to be valid here, whatever the label colours say, because a whole draw is stored.
void Form11::Command4_Click() {
    DrawNumbers values{};
    if (!Controllanumeri(true, values)) return;
    QDate day;
    // An answer that is no valid date simply brings the question back, with today's date proposed
    // again; an empty answer gives up without saving.
    for (;;) {
        const QString answer =
            dialogs::inputBox(QStringLiteral("Immetti la data dell'estrazione."),
                              QString::fromUtf8(kAppTitle), shortDate(QDate::currentDate()));
        if (answer.isEmpty()) return;
        day = parseDrawDate(answer.toStdString());
        if (day.isValid()) break;
    }
    try {
        if (saveDraw(model().Percorso, day, values) == SaveResult::DatePresent)
            failure(QStringLiteral("Data già presente nell'archivio."));
    } catch (const std::exception& e) {
        failure(QString::fromUtf8(e.what()));
    }
}

void Form11::Command5_Click() {
    if (!main_) return;
    // Passed in the order of Check1, with the all-wheels box first, not in the label order used by
    // chosenWheels.
    std::array<bool, 11> boxes{};
    for (int i = 0; i < 11; ++i)
        boxes[static_cast<std::size_t>(i)] = main_->Check1[i]->isChecked();
    try {
        // The report is run on what this call writes, so a failure returns before printing.
        // lastLines is evaluated inside the try, which also covers its database errors.
        writeCheckSummary(model().Percorso, boxTexts(), boxes, model().Importi, lastLines());
    } catch (const std::exception& e) {
        failure(QString::fromUtf8(e.what()));
        return;
    }
    runReport(kSpoglioReport, kSpoglioFile);
}

// Reads the stored list back instead of keeping the last check in memory, so a list emptied by
// Svuotavincite gives no lines.
std::vector<WinLine> Form11::lastLines() const {
    // The lines of the wins list as it stands, in its order.
    std::vector<WinLine> lines;
    db::Database d = db::Database::open(model().Percorso + kVinciteFile);
    db::Recordset rs = d.query("SELECT RUOTA, vincita, riga FROM vincita ORDER BY rowid");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        WinLine l;
        const QString ruota = textOf(rs.field("RUOTA"));
        // The table holds the wheel's name, while WinLine wants its number 1..10. A line whose
        // name matches no wheel is not passed on.
        for (int k = 1; k <= kDrawWheels; ++k)
            if (ruota == QString::fromUtf8(kDrawWheelNames[k - 1])) l.wheel = k;
        l.vincita = textOf(rs.field("vincita")).toStdString();
        l.riga = static_cast<std::int32_t>(rs.field("riga").toDouble());
        if (l.wheel > 0) lines.push_back(std::move(l));
    }
    return lines;
}

// Writes "0" rather than blanking the boxes. The label colours and the wins list stay as they are.
void Form11::Command6_Click() {
    for (const auto& [i, box] : Text1)
        box->setText(QStringLiteral("0"));
}

// ---------------------------------------------------------------------------------------------

Form14::Form14(Form11* check) : forms::Form(check, Qt::Dialog), check_(check) {
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Data estrazione"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::defaultFont());
    setWindowModality(Qt::ApplicationModal);
    forms::setClientSizeTw(this, 3240, 1290);
    forms::borderedLabel(this, QStringLiteral("Label1"), QString(), 120, 60, 3000, 555);
    DBCombo1 = new QComboBox(this);
    DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
    DBCombo1->setToolTip(QStringLiteral("Data corrente estrazione"));
    // Editable because a date between two draws may be typed; Command1_Click looks for the draw
    // that serves it.
    DBCombo1->setEditable(true);
    DBCombo1->setFont(forms::defaultFont());
    forms::placeTw(DBCombo1, 240, 165, 2760, 330);
    Command1 = forms::commandButton(this, QStringLiteral("Command1"), QStringLiteral("&Ok"),
                                    QStringLiteral("Avvia il calcolo"), 120, 720, 1440, 435);
    Command2 = forms::commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Annulla"),
                                    QStringLiteral("Annulla il calcolo"), 1680, 720, 1440, 435);
    forms::onClick(Command1, [this] { Command1_Click(); });
    forms::onClick(Command2, [this] { Command2_Click(); });
}

void Form14::Form_Load() {
    forms::centreOnScreen(this);
    DBCombo1->clear();
    try {
        draws_ = readArchive(model().Percorso);
    } catch (const std::exception& e) {
        // Drops draws from an earlier loading, so the list and draws_ stay in step and "&Ok"
        // reports an empty archive.
        draws_.clear();
        failure(QString::fromUtf8(e.what()));
    }
    for (const Draw& d : draws_)
        DBCombo1->addItem(shortDate(d.data));
    if (!draws_.empty()) DBCombo1->setCurrentIndex(0);
}

// Works on the draws read by Form_Load. It rejects an unreadable date or one outside the archive,
// then copies the draw found into the boxes; the check itself is left to "&Verifica".
void Form14::Command1_Click() {
    if (draws_.empty()) {
        failure(QStringLiteral("L'archivio delle estrazioni è vuoto."));
        return;
    }
    const QDate typed = parseShortDate(DBCombo1->currentText());
    if (!typed.isValid()) {
        failure(QStringLiteral("Formato data non valido."));
        return;
    }
    // readArchive sorts by date, so the first and last elements bound what may be typed.
    const QDate oldest = draws_.front().data;
    const QDate newest = draws_.back().data;
    if (typed < oldest || typed > newest) {
        dialogs::msgBox(QStringLiteral("Inserire una data compresa tra ") + shortDate(oldest) +
                            QStringLiteral(" e ") + shortDate(newest) + QStringLiteral("."),
                        dialogs::vbInformation | dialogs::vbOKOnly, QString::fromUtf8(kAppTitle));
        DBCombo1->setFocus();
        return;
    }
    QDate moved;
    const int pos = positionOnOrBefore(draws_, typed, &moved);
    if (pos < 0) return;
    // Shows the date of the draw really taken when the typed one had none; doEvents lets it be
    // painted before the window closes.
    DBCombo1->setEditText(shortDate(moved));
    forms::doEvents();
    if (check_) {
        const Draw& d = draws_[static_cast<std::size_t>(pos)];
        for (int b = 0; b < kDrawBoxes; ++b) {
            // A negative value marks a number the archive could not supply, and its box is left
            // blank.
            const int v = d.ruota[static_cast<std::size_t>(b)];
            check_->Text1[b]->setText(v < 0 ? QString() : QString::number(v));
        }
    }
    unload();
}

void Form14::Command2_Click() {
    unload();
}

} // namespace fendril
