/*
 * Drives a window that prints ranges of the columns in "stampa.mdb" as slips, one slip per press
 * or all of them in one run. Loading the form fills the grid, opens the slip reader and proposes
 * the whole list as the range. A press of the print button checks the range, starts the printer
 * session in commands_ and passes slips to prn_sched, which reads their columns and has draw_slip
 * place the marks. The repeat button takes the same path with lastSlip_. counter_ carries the
 * one-by-one sequence between presses, while printing_, stop_ and closeAfterRun_ steer a full run.
 * commands_.start() must succeed before prn_sched is called, and commands_.end() follows it.
 */
#include "corvane/outputs/ui/frmprnsc.h"

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/SideWindows.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "db/database.h"
#include "dbgrid/querymodel.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/controls.h"
#include "forms/eventloop.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "forms/windowslot.h"
#include "print/slipprint.h"
#include "print/target.h"
#include "vb/number.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>

#include <cmath>

namespace corvane {

namespace {

const QString kWarning = QStringLiteral("AVVERTENZA");
const QString kStampa = QStringLiteral("&Stampa");
const QString kSuccessiva = QStringLiteral("S&uccessiva");
const QString kInterrompi = QStringLiteral("&Interrompi");
// Bounds the scroll bar, the loading loop, marker() and the check of the stored default alike.
// markers_ is indexed by the picture number itself, so it needs at least kMarkers + 1 elements.
constexpr int kMarkers = 10;

using dialogs::qs;

// Keeps a blank where a minus sign would stand: 12 becomes " 12" and -3 stays "-3". The text goes
// back to check_range with that blank when the user leaves the box as it is.
QString signPlace(Long n) {
    return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n);
}

forms::TextBox* rangeBox(QWidget* parent, const QString& name, int l, int t) {
    // Seven digits are typed; the box also holds the blank of the sign place that the window
    // writes in front of a seven-digit column number.
    forms::TextBox* box = forms::textBox(parent, name, l, t, 1095, 300, 8);
    box->setSelectAllOnFocus(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// Stores the number as text in row 12 of tab_ini. An update that does not touch exactly one row is
// raised as an error, so the caller never takes a missing row for a saved default. Failures leave
// by exception and the caller has to catch them.
void writeMarkerDefault(Integer number) {
    const std::string path = model().app_path + "ttc.ini";
    db::Database d = db::Database::open(path, corvane::connect(PasswordKey::Settings));
    if (d.execute("UPDATE tab_ini SET param = ? WHERE ID_param = 12",
                  {vb::Variant(std::to_string(number))}) != 1)
        throw db::Error("la riga 12 della tabella tab_ini non esiste");
    d.close();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The slip

void draw_slip(print::Printer& p, const SlipLayout& l, const SlipRange& slip,
               const std::vector<SlipColumn>& columns, const print::Picture& marker,
               const std::string& contestNumber, const std::string& contestDate) {
    // One flat list holds 13 marks per column, column after column. Column and match numbers
    // passed to mark_position count from 1 while the vectors count from 0: with two columns there
    // are 26 marks, and c = 1, m = 3 asks for column 2, match 3, with the sign columns[1][2], as
    // the 16th entry.
    std::vector<TwPoint> marks;
    marks.reserve(columns.size() * 13);
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (int m = 1; m <= 13; ++m)
            marks.push_back(
                mark_position(l, static_cast<int>(c) + 1, m, columns[c][static_cast<std::size_t>(m - 1)]));
    print::print_slip(p, TwPoint{l.x, l.y},
                      {l.contest, qs(contestNumber), qs(contestDate), QString::fromLatin1(kSlipTitle),
                       qs(range_text(slip))},
                      marks, marker);
}

// ---------------------------------------------------------------------------------------------
// The window

frmprnsc::frmprnsc(Frmbase* main) : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("frmprnsc"));
    setWindowTitle(QStringLiteral(" Stampa schedine"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, 5925, 5220);
    setFont(forms::defaultFont());

    // ---- The column list and its two moves. The grid reads the rows as it shows them, so it
    // opens at once on a result of any size.
    Data1 = new dbgrid::QueryModel(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    Data1->setColumns({{QStringLiteral("IDcol"), QStringLiteral("pos. assoluta"), right},
                       {QStringLiteral("colonna"), QStringLiteral("colonna")},
                       {QStringLiteral("percentuale"), QStringLiteral("percentuale"), right}});
    DBGrid1 = forms::grid(this, QStringLiteral("DBGrid1"), Data1, 120, 120, 3750, 3990);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for "pos. assoluta" and for a column of thirteen "X".
    DBGrid1->setColumnWidth(0, forms::twipsToPx(1050));
    DBGrid1->setColumnWidth(1, forms::twipsToPx(1425));
    DBGrid1->setColumnWidth(2, forms::twipsToPx(975));

    Command5 = forms::commandButton(this, QStringLiteral("Command5"), QStringLiteral("<<"),
                                    QStringLiteral("Vai alla prima colonna"), 120, 4230, 495, 495);
    Command4 = forms::commandButton(this, QStringLiteral("Command4"), QStringLiteral(">>"),
                                    QStringLiteral("Vai all'ultima colonna"), 675, 4230, 495, 495);

    // ---- Range.
    Frame1 = forms::frame(this, QStringLiteral("Frame1"), QStringLiteral("Colonne"), 3960, 60, 1830, 1050);
    forms::label(Frame1, {}, QStringLiteral("Da:"), 120, 330, 450, 225);
    Text1 = rangeBox(Frame1, QStringLiteral("Text1"), 615, 285);
    forms::label(Frame1, {}, QStringLiteral("A:"), 120, 690, 450, 225);
    Text2 = rangeBox(Frame1, QStringLiteral("Text2"), 615, 645);

    // ---- Mode.
    Frame2 = forms::frame(this, QStringLiteral("Frame2"), QStringLiteral("Stampa"), 3960, 1170, 1830, 900);
    Option3 = forms::optionButton(Frame2, QStringLiteral("Option3"), QStringLiteral("Schedina singola"), 120,
                                  285, 1650, 255);
    Option4 =
        forms::optionButton(Frame2, QStringLiteral("Option4"), QStringLiteral("Tutte"), 120, 585, 1650, 255);
    Option3->setChecked(true);

    // ---- Marker picture.
    Frame3 =
        forms::frame(this, QStringLiteral("Frame3"), QStringLiteral("Marcatura"), 3960, 2130, 1830, 1980);
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame3);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // The lowest value is 1, not 0, because the scroll value is used directly as the picture
    // number. With a page step of 1 a click beside the thumb also moves by a single picture.
    HScroll1->setRange(1, kMarkers);
    HScroll1->setPageStep(1);
    forms::placeTw(HScroll1, 120, 330, 1590, 255);
    Image1 = forms::label(Frame3, QStringLiteral("Image1"), {}, 120, 735, 600, 600, Qt::AlignCenter);
    Image1->setFrameShape(QFrame::StyledPanel);
    Image1->setAutoFillBackground(true);
    forms::setBackColor(Image1, Qt::white);
    Label3 = forms::borderedLabel(Frame3, QStringLiteral("Label3"), QStringLiteral("1"), 930, 900, 450, 270);
    Check1 =
        forms::checkBox(Frame3, QStringLiteral("Check1"), QStringLiteral("Default"), 120, 1530, 1590, 255);
    // The filter sees the press before the box does, which lets Check1_MouseDown store the new
    // default first and refuse the change of state if that fails.
    Check1->installEventFilter(this);

    // ---- Buttons.
    Command7 = forms::commandButton(this, QStringLiteral("Command7"), QStringLiteral("?"),
                                    QStringLiteral("Guida in linea"), 1290, 4230, 495, 495);
    Command7->setFont(forms::boldFont());
    Command1 = forms::commandButton(this, QStringLiteral("Command1"), kStampa,
                                    QStringLiteral("Inizia stampa"), 1905, 4230, 930, 495);
    Command6 = forms::commandButton(this, QStringLiteral("Command6"), QStringLiteral("&Ripeti"),
                                    QStringLiteral("Ristampa ultima schedina"), 2895, 4230, 930, 495);
    Command3 = forms::commandButton(this, QStringLiteral("Command3"), QStringLiteral("&Imposta"),
                                    QStringLiteral("Imposta parametri di stampa"), 3885, 4230, 930, 495);
    Command2 = forms::commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), 4875, 4230, 930, 495);
    // Nothing has been printed yet, so there is no slip to repeat. The first accepted press in
    // single-slip mode enables the button.
    Command6->setEnabled(false);

    // ---- The marker pictures of the program folder.
    const QString folder = qs(model().app_path) + QStringLiteral("markers/");
    // The pictures are read once, when the window is built, and kept under their own number;
    // element 0 stays empty. A picture that could not be read is reported only when it is about to
    // be printed.
    for (int n = 1; n <= kMarkers; ++n)
        markers_[static_cast<std::size_t>(n)] =
            print::Picture::fromFile(folder + QStringLiteral("marc%1.svg").arg(n));

    // ---- Handlers.
    forms::onClick(Command1, [this] { Command1_Click(); });
    forms::onClick(Command2, [this] { Command2_Click(); });
    forms::onClick(Command3, [this] { Command3_Click(); });
    forms::onClick(Command4, [this] { Command4_Click(); });
    forms::onClick(Command5, [this] { Command5_Click(); });
    forms::onClick(Command6, [this] { Command6_Click(); });
    forms::onClick(Command7, [this] { Command7_Click(); });
    forms::onClick(Option3, [this] { Option3_Click(); });
    forms::onClick(Option4, [this] { Option4_Click(); });
    forms::onChange(HScroll1, [this] { HScroll1_Change(); });
    forms::onChange(Text1, [this] { range_Change(); });
    forms::onChange(Text2, [this] { range_Change(); });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        // A default that could not be stored keeps the box as it was.
        if (!refuseToggle_) return;
        // The flag is cleared and the signals are blocked before the box is set back, since
        // setChecked would otherwise emit toggled again from inside this handler. Example: the box
        // is clear, the save fails on the press, the box then ticks itself, and this handler
        // clears it again.
        refuseToggle_ = false;
        const QSignalBlocker block(Check1);
        Check1->setChecked(!on);
    });
}

frmprnsc::~frmprnsc() = default;

const print::Picture& frmprnsc::marker(int number) const {
    // A number outside 1 to 10 yields this shared empty picture, so the returned reference stays
    // valid. Callers have to test isNull().
    static const print::Picture none;
    if (number < 1 || number > kMarkers) return none;
    return markers_[static_cast<std::size_t>(number)];
}

int frmprnsc::displayedMarker() const {
    return HScroll1->value();
}

void frmprnsc::Form_Load() {
    // Comes before the scroll bar is set below, which takes its position from the sch_marc that
    // this call reads and brings into range.
    readMarkerDefault();
    if (main_) forms::attachToOpener(this, main_, 1500, 800, main_->cmdprnsc);

    // A window loaded again starts as a fresh one.
    Option3->setChecked(true);
    Command6->setEnabled(false);
    lastSlip_.reset();
    // Cleared before bindGrid, which sets them only when the list has rows. An empty or unreadable
    // list then leaves the range at 0 and the boxes blank instead of showing the values of the
    // previous opening.
    rangeStart_ = rangeEnd_ = 0;
    Text1->clear();
    Text2->clear();
    Label3->setText(QString::number(HScroll1->minimum()));
    bindGrid();

    HScroll1->setValue(model().sch_marc);
    // Called directly as well, because setValue signals nothing when the bar already stands at
    // that number, and the picture and the "Default" box still have to be refreshed.
    HScroll1_Change();
    counter_ = 0;
    setCaption(false);
}

void frmprnsc::readMarkerDefault() {
    Module1& m = model();
    try {
        db::Database d = db::Database::open(m.app_path + "ttc.ini", corvane::connect(PasswordKey::Settings));
        const vb::Variant v = d.scalar("SELECT param FROM tab_ini WHERE ID_param = 12");
        d.close();
        // A missing row or an empty value joins the same failure path as an unreadable file, so
        // sch_marc keeps the value it had.
        if (v.isEmpty() || v.isNull()) throw db::Error("la riga 12 della tabella tab_ini non esiste");
        m.sch_marc = vb::toInteger(vb::val(v.toString()));
    } catch (const std::exception& e) {
        // The default read at start-up stays in force.
        showFailure(QStringLiteral("Impossibile leggere la marcatura predefinita da \"ttc.ini\": ") +
                    QString::fromUtf8(e.what()));
    }
    // Only the ten pictures exist: any other number counts as the first.
    if (m.sch_marc < 1 || m.sch_marc > kMarkers) m.sch_marc = 1;
}

void frmprnsc::bindGrid() {
    // Releases the previous query, reader and connection first, so that the method can be called
    // again on a window that is already bound.
    unbindGrid();
    const std::string path = model().app_path + "stampa.mdb";
    try {
        // The grid gets a connection of its own; stampa_ is a second one on the same file, used by
        // the slip reader and by the two range queries below.
        Data1->setQuery(db::Database::open(path), "SELECT * FROM COLONNE ORDER BY IDcol ASC");
        stampa_.emplace(db::Database::open(path));
        reader_ = std::make_unique<SlipReader>(*stampa_);
        const vb::Variant first = stampa_->scalar("SELECT MIN(IDcol) FROM colonne");
        const vb::Variant last = stampa_->scalar("SELECT MAX(IDcol) FROM colonne");
        // MIN over an empty table gives null, and then the boxes and the stored range are left as
        // they are. Otherwise the proposal runs from the lowest to the highest IDcol, so a list
        // numbered 1 to 250 shows " 1" and " 250".
        if (!first.isNull() && !first.isEmpty()) {
            rangeEnd_ = static_cast<Long>(last.toDouble());
            Text2->setText(signPlace(rangeEnd_));
            rangeStart_ = static_cast<Long>(first.toDouble());
            Text1->setText(signPlace(rangeStart_));
        }
    } catch (const std::exception& e) {
        // Undoes a partly finished binding. reader_ is then null, which prn_sched turns into a
        // message instead of using it.
        unbindGrid();
        showFailure(QStringLiteral("Impossibile leggere il database delle colonne \"stampa.mdb\": ") +
                    QString::fromUtf8(e.what()));
    }
}

void frmprnsc::unbindGrid() {
    // The reader works on *stampa_, so it has to go before the connection is closed and destroyed.
    reader_.reset();
    Data1->clear();
    if (stampa_) stampa_->close();
    stampa_.reset();
}

void frmprnsc::Form_Activate() {
    // The settings window enables the main window when it closes; this window keeps it disabled.
    if (main_ && main_->isEnabled()) main_->setEnabled(false);
}

void frmprnsc::Form_QueryUnload(bool& cancel, int) {
    // Closing while "Tutte" prints stops after the slip in progress; the window closes then.
    if (printing_) {
        // Refuses the close for now and leaves two requests behind: stop_ ends the loop in
        // printAll, and closeAfterRun_ makes Command1_Click unload the window once the run is over
        // and the printer session has ended.
        stop_ = true;
        closeAfterRun_ = true;
        cancel = true;
    }
}

void frmprnsc::Form_Unload(bool&) {
    // The settings window can be opened from here, so it is closed along with this one if it is
    // still loaded.
    if (frmopt* o = side_windows().opt.get(); o && o->isLoaded()) o->unload();
    unbindGrid();
    // The opener's release (attachToOpener) enables the main window and focuses cmdprnsc.
}

bool frmprnsc::eventFilter(QObject* watched, QEvent* e) {
    // The enabled test matters because an event filter also sees events sent to a disabled box.
    // During a full run the box is disabled, and a click on it must not rewrite the stored
    // default.
    if (watched == Check1 && Check1->isEnabled()) {
        const bool press =
            e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        // Auto-repeat is left out so that holding the space bar stores the default once and not
        // over and over.
        const bool space = e->type() == QEvent::KeyPress &&
                           static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space &&
                           !static_cast<QKeyEvent*>(e)->isAutoRepeat();
        if (press || space) Check1_MouseDown();
    }
    // The event is passed on in every case, so the box still handles the press and changes its own
    // state afterwards.
    return forms::Form::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------------------------
// Range and mode

void frmprnsc::range_Change() {
    // Another range makes the position within the old one meaningless, so the sequence starts
    // again at its first slip. Repeating is switched off until the next print, although lastSlip_
    // itself is kept.
    counter_ = 0;
    Command6->setEnabled(false);
    setCaption(false);
}

void frmprnsc::setCaption(bool further) {
    // While a full run is going on the button reads "Interrompi", and a reset of the sequence must
    // not overwrite that.
    if (printing_) return;
    Command1->setText(further ? kSuccessiva : kStampa);
}

void frmprnsc::restoreRange() {
    // Writes back the last accepted range. Where this changes the text it also passes through
    // range_Change, which restarts the sequence.
    Text1->setText(signPlace(rangeStart_));
    Text2->setText(signPlace(rangeEnd_));
}

void frmprnsc::Option3_Click() {
    counter_ = 0;
    setCaption(false);
}

void frmprnsc::Option4_Click() {
    // "Tutte" prints every slip at once: no single-slip sequence stays half done.
    counter_ = 0;
    setCaption(false);
}

// ---------------------------------------------------------------------------------------------
// Printing

void frmprnsc::showFailure(const QString& what) {
    dialogs::msgBox(what, dialogs::vbExclamation | dialogs::vbOKOnly, kWarning);
}

// Prints one slip into the open printer session and reports whether that worked. Every failure
// after the printer check shows its own message, so callers only decide whether to go on. The
// marker picture is tested before any column is read.
bool frmprnsc::prn_sched(Long from, Long to) {
    if (!commands_.printer()) return false;
    const int shown = displayedMarker();
    const print::Picture& picture = marker(shown);
    if (picture.isNull()) {
        showFailure(
            QStringLiteral("Impossibile leggere l'immagine di marcatura n. %1 (\"markers/marc%1.svg\").")
                .arg(shown));
        return false;
    }
    try {
        if (!reader_) throw SlipError("Il database delle colonne \"stampa.mdb\" non è disponibile.");
        const SlipRange slip{from, to};
        const std::vector<SlipColumn> columns = reader_->read(slip);
        const Module1& m = model();
        // The layout and the contest data are taken from the model anew for each slip, so changed
        // settings apply from the next slip on.
        draw_slip(*commands_.printer(), slip_layout(m), slip, columns, picture, m.conc_n, m.conc_data);
    } catch (const SlipError& e) {
        showFailure(QString::fromUtf8(e.what()));
        return false;
    } catch (const std::exception& e) {
        showFailure(QStringLiteral("Impossibile stampare la schedina: ") + QString::fromUtf8(e.what()));
        return false;
    }
    // Set only after the slip has been drawn without an error, so the repeat button never offers a
    // failed one.
    lastSlip_ = SlipRange{from, to};
    return true;
}

void frmprnsc::Command1_Click() {
    // During a full run the same button serves as the stop button. The click arrives here while
    // the outer call is still inside printAll, so this branch only sets the flag and leaves the
    // rest to that outer call.
    if (printing_) {
        stop_ = true;
        return;
    }
    const std::optional<SlipRange> range =
        check_range(Text1->text().toStdString(), Text2->text().toStdString(), model().n_fin(0));
    if (!range) {
        showFailure(
            QStringLiteral("C'è stato un errore nell'impostazione dell'intervallo di stampa delle colonne. "
                           "Saranno ripristinati i vecchi valori."));
        restoreRange();
        return;
    }
    // If the session does not start, nothing has been changed yet: the last accepted range, the
    // counter and the caption stay as they were.
    if (!commands_.start()) return;
    rangeStart_ = range->from;
    rangeEnd_ = range->to;
    // Both jump buttons stay off until the session has ended, as a full run moves the grid itself
    // to show its progress.
    Command5->setEnabled(false);
    Command4->setEnabled(false);

    if (Option4->isChecked()) {
        printAll(*range);
        setCaption(false);
    } else {
        // Enabled before the outcome is known. If this slip fails and none was printed earlier,
        // lastSlip_ is empty and Command6_Click returns at once.
        Command6->setEnabled(true);
        // single_press works out from the range and the counter which slip is due, the counter to
        // keep and whether another slip follows. It may return no slip; the new counter and
        // caption are then taken over without printing.
        const SinglePress press = single_press(*range, counter_);
        // A slip that failed is not counted: the next press tries it again.
        if (!press.slip || prn_sched(press.slip->from, press.slip->to)) {
            counter_ = press.counter;
            setCaption(press.further);
        }
    }
    commands_.end();
    Command5->setEnabled(true);
    Command4->setEnabled(true);

    // Carries out a close that Form_QueryUnload put off. This has to wait until printAll has
    // cleared printing_, or the close would be refused again.
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        unload();
    }
}

void frmprnsc::printAll(const SlipRange& range) {
    setRunning(true);
    const Long slips = slip_count(range);
    // Each slip is a job of its own; between them the window answers (and can be stopped) a few
    // times a second, and the grid shows how far the printing has come.
    forms::YieldTimer yield;
    // stop_ is looked at before each slip, so a request made during one lets that slip finish. A
    // slip that fails ends the run as well, which keeps one fault from raising a message for every
    // remaining slip.
    for (Long k = 0; k < slips && !stop_; ++k) {
        const SlipRange s = slip_of(range, k);
        if (!prn_sched(s.from, s.to)) break;
        // Grid rows count from 0 and columns from 1: in a list numbered from 1 without gaps, a
        // slip starting at column 9 selects row 8.
        if (yield.poll()) moveGrid(s.from - 1);
    }
    setRunning(false);
}

void frmprnsc::setRunning(bool on) {
    // The state is noted only on the way into a run, before the button is switched off below, so
    // that leaving the run can put it back.
    if (on) ripetiWasEnabled_ = Command6->isEnabled();
    printing_ = on;
    // Cleared on entry as well as on exit, so an old stop request cannot end a new run before its
    // first slip.
    stop_ = false;
    Command1->setText(on ? kInterrompi : kStampa);
    Command1->setToolTip(on ? QStringLiteral("Interrompi stampa") : QStringLiteral("Inizia stampa"));
    // Locks whatever would change the range, the mode, the marker or the settings halfway through
    // a run. The print button stays enabled to stop it, and the close button to stop it and leave.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Text1, Text2, Option3, Option4, HScroll1, Check1, Command3})
        w->setEnabled(!on);
    Command6->setEnabled(on ? false : ripetiWasEnabled_);
}

void frmprnsc::Command6_Click() {
    // The test is needed besides the disabled button, because a failed first slip leaves the
    // button enabled with nothing to repeat.
    if (!lastSlip_ || printing_) return;
    if (!commands_.start()) return;
    const SlipRange slip = *lastSlip_;
    // The counter is not touched, so repeating a slip does not move the one-by-one sequence
    // forward.
    prn_sched(slip.from, slip.to);
    commands_.end();
}

// ---------------------------------------------------------------------------------------------
// Marker picture

void frmprnsc::HScroll1_Change() {
    const int n = HScroll1->value();
    const print::Picture& picture = marker(n);
    // Shown twice its printed size, so that the pictures can be told apart on screen.
    const QSize px = forms::twipsSize(picture.sizeTw().width(), picture.sizeTw().height()) * 2;
    Image1->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture.image(px)));
    Label3->setText(QString::number(n));
    // Cleared before the box is set, or a refusal left over from a failed save would make the
    // toggled handler undo this change.
    refuseToggle_ = false;
    Check1->setChecked(n == model().sch_marc);
}

void frmprnsc::Check1_MouseDown() {
    // Runs before the box changes state: ticking makes the displayed picture the default,
    // clearing it makes the first picture the default.
    refuseToggle_ = false;
    // isChecked() still gives the state before the click. With picture 4 shown and the box clear,
    // 4 is stored; with the box ticked, the press is about to clear it and 1 is stored.
    const Integer number = Check1->isChecked() ? Integer{1} : static_cast<Integer>(HScroll1->value());
    try {
        writeMarkerDefault(number);
    } catch (const std::exception& e) {
        refuseToggle_ = true;
        showFailure(QStringLiteral("Impossibile salvare la marcatura predefinita in \"ttc.ini\": ") +
                    QString::fromUtf8(e.what()));
        return;
    }
    // Reached only after the file has been written, so the number in memory does not run ahead of
    // the stored one.
    model().sch_marc = number;
}

// ---------------------------------------------------------------------------------------------
// The other buttons

void frmprnsc::moveGrid(int row) {
    const int rows = DBGrid1->model()->rowCount();
    // Needed before the clamp, whose upper bound would be -1 on an empty list, below its lower
    // bound. It also covers Command4_Click, which passes -1 in that case. Otherwise any row is
    // brought into range: 300 in a list of 250 becomes 249.
    if (rows == 0) return;
    row = std::clamp(row, 0, rows - 1);
    DBGrid1->selectRow(row);
    DBGrid1->scrollTo(DBGrid1->model()->index(row, 0));
}

void frmprnsc::Command5_Click() {
    moveGrid(0);
}

void frmprnsc::Command4_Click() {
    moveGrid(DBGrid1->model()->rowCount() - 1);
}

void frmprnsc::Command3_Click() {
    side_windows().showOpt();
}

void frmprnsc::Command7_Click() {
    side_windows().showHelp();
}

void frmprnsc::Command2_Click() {
    // During a full run this request is held back by Form_QueryUnload, and the window closes after
    // the slip in progress.
    unload();
}

// ---------------------------------------------------------------------------------------------

void connect_frmprnsc(Frmbase& main) {
    program::connectWindow<frmprnsc>(main, Command::frmprnsc);
}

frmprnsc* frmprnsc_window() {
    return forms::windowSlot<frmprnsc>();
}

} // namespace corvane
