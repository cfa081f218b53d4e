/*
 * Shows the developed columns of the shared model on four display-only grids and prints them as
 * bet slips or as an A4 report. Loading sets the starting ranges and the marker, activation
 * returns to the first page, and a page change clears the boxes before ticking new ones. Single
 * slips, full runs and repeats share one slip routine, which needs a print command already
 * started. A full run lets events in between slips, so handlers can run while it is still on the
 * stack; flags carry a stop or close request to it, and the window closes after the print command
 * has ended.
 */
#include "vendaro/outputs/ui/frmshow.h"

#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/controls.h"
#include "forms/eventloop.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "forms/windowslot.h"
#include "print/slipprint.h"
#include "print/target.h"
#include "program/openers.h"
#include "program/settingsrows.h"
#include "report/run.h"
#include "vb/number.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/SideWindows.h"
#include "vendaro/outputs/A4Report.h"
#include "vendaro/outputs/Slips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vendaro {

namespace {

using dialogs::qs;

const QString kStampa = QStringLiteral("&Stampa");
// The caption of Command3 doubles as state: Command3_Click compares it with this constant to learn
// whether a further slip was being offered, so the button must be given this very text.
const QString kSuccessiva = QStringLiteral("S&uccessiva");
const QString kInterrompi = QStringLiteral("&Interrompi");
// Shared by the slip panel and the report panel; both put the last accepted range back after
// showing it.
const QString kRangeError =
    QStringLiteral("C'è stato un errore nell'impostazione dell'intervallo di stampa delle colonne. "
                   "Saranno ripristinati i vecchi valori.");
// Bounds the scroll bar, the picture files loaded and the numbers marker() accepts. The array
// markers_ has 11 elements, with index 0 unused, so a larger count needs a larger array too.
constexpr int kMarkers = 10;
// The left button ends at 165 + 390 = 555 and the right one starts at 2910, which leaves 2910 -
// 555 = 2355 twips. Moving or resizing either button means changing this value and the 555 in
// setLevel.
constexpr int kLevelTw = 2355; // the free track between the page buttons
// The auto-repeat's tick: the pace the timer of the classic platform really kept, so that the
// ten ticks of delay last about half a second and a held button pages about 18 times a second.
constexpr int kRepeatMs = 55;

// Grid geometry, in twips within a grid's frame.
constexpr int kBoxLeft[4] = {330, 540, 735, 930};
// The steps are 195 or 210 twips, so the tops are listed instead of computed.
constexpr int kRowTop[12] = {750, 960, 1155, 1350, 1560, 1755, 1950, 2160, 2355, 2550, 2760, 2955};

// Numbers the boxes without gaps: 48 a grid, 4 a row. The first is 200 + 0 + 0 + 1 = 201 and the
// last 200 + 48 × 3 + 4 × 11 + 4 = 392, the bounds col_azzera loops over.
int boxIndex(int g, int i, int code) { // i 0..11, code 1..4
    return 200 + 48 * g + 4 * i + code;
}
// Each grid has its own hundred: grid 0 uses 200 to 211 and grid 3 uses 500 to 511.
int labelIndex(int g, int i) {
    return 100 * (g + 2) + i;
}

// Keeps a place for the sign in front of a number that is not negative: 12 becomes " 12" and -3
// stays "-3". The range boxes are filled with this text, so the range checks receive the leading
// space when the user has not retyped the number.
QString signPlace(Long n) {
    return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n);
}

void warning(const QString& text) {
    dialogs::msgBox(text, dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("AVVERTENZA"));
}

// Selecting everything on focus lets typing replace the number, together with its leading space.
forms::TextBox* numberBox(QWidget* parent, const QString& name, int l, int t, int w) {
    forms::TextBox* box = forms::textBox(parent, name, l, t, w, 300, 8);
    box->setSelectAllOnFocus(true);
    return box;
}

// True for an empty text as well. Text1_Change relies on that: clearing the box changes it again,
// and the empty text must pass or the handler would go on clearing. Only the characters 0 to 9
// count, not the digits of other scripts.
bool allDigits(const QString& s) {
    return std::all_of(s.begin(), s.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

// Checks neither the range nor the marker and lets exceptions through; prn_sched does the checks
// and turns a failure into a message.
void draw_slip(print::Printer& printer, const Module1& m, Long first, Long last,
               const print::Picture& marker) {
    // One entry a column, in printing order; a range with last below first would leave the list
    // empty.
    std::vector<ColumnSigns> columns;
    for (Long c = first; c <= last; ++c)
        columns.push_back(developed_signs(m, c));
    // The same layout gives the origin, the contest field and the places of the marks, so the
    // three cannot disagree within a slip.
    const SlipLayout layout = slip_layout(m);
    print::print_slip(printer, {layout.x, layout.y},
                      {layout.contest, qs(m.concorso), qs(m.data_conc), qs(m.titolo),
                       qs(print::slip_range_text({first, last}))},
                      slip_marks(layout, columns), marker);
}

// The window has no Qt parent, so the main window does not own it as a child object. main_ is a
// QPointer, which turns null when the main window is destroyed; that is why its uses are guarded.
// The handlers are connected at the end, so the values set while building the controls do not run
// them.
frmshow::frmshow(Frmbase* main) : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("frmshow"));
    setWindowTitle(QStringLiteral("Visualizzazione - Stampa"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    // The controls stand at their design places, the lowest ending 4530 twips down: the client
    // area holds them with the margin of the panels' top, whatever the caption takes.
    const forms::FrameTw frame = forms::frameTw(forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, 10335, 4620 + frame.captionTw + frame.borderTw);
    setFont(forms::defaultFont());

    // ---- The four coupons: disabled, so that their boxes only display, yet drawn as enabled.
    for (int g = 0; g < 4; ++g) {
        QGroupBox* f = FrmSviluppo.add(g, forms::frame(this, {}, {}, 165 + 1575 * g, 135, 1575, 3495));
        Label[static_cast<std::size_t>(g)] =
            forms::label(f, QStringLiteral("Label%1").arg(g), QStringLiteral("Col. --"), 60, 270, 1455, 255,
                         Qt::AlignCenter);
        Label[static_cast<std::size_t>(g)]->setFont(forms::boldFont());
        // The headings follow the sign codes 1 to 4, the same order that boxIndex and kBoxLeft use
        // for the boxes below them.
        for (int s = 1; s <= 4; ++s)
            forms::label(f, {}, qs(Module1::segno_str(static_cast<Byte>(s))), kBoxLeft[s - 1], 510, 240, 195,
                         Qt::AlignCenter);
        for (int i = 0; i < 12; ++i) {
            for (int s = 1; s <= 4; ++s)
                Check1.add(boxIndex(g, i, s),
                           forms::checkBox(f, {}, {}, kBoxLeft[s - 1], kRowTop[i], 240, 195));
            Label4.add(labelIndex(g, i),
                       forms::label(f, {}, QStringLiteral("."), 1140, kRowTop[i], 300, 225));
        }
        LblPerc.add(g, forms::label(f, {}, {}, 150, 3180, 1155, 180));
        f->setEnabled(false);
        forms::keepEnabledLook(f);
    }

    // ---- Paging: the level bar on its grey track between the page buttons.
    lblIntervallo = forms::label(this, QStringLiteral("lblIntervallo"), {}, 180, 3765, 3105, 255);
    lblIntervallo->setAutoFillBackground(true);
    forms::setBackColor(lblIntervallo, forms::vbColor(0x00C0C0C0));
    LblLivello = forms::label(this, QStringLiteral("LblLivello"), {}, 555, 3795, kLevelTw, 195);
    LblLivello->setAutoFillBackground(true);
    forms::setBackColor(LblLivello, forms::vbColor(0x00800000));
    cmdSinistra = forms::commandButton(this, QStringLiteral("cmdSinistra"), QStringLiteral("<"), {}, 165,
                                       3765, 390, 270);
    CmdDestra = forms::commandButton(this, QStringLiteral("CmdDestra"), QStringLiteral(">"), {}, 2910, 3765,
                                     405, 270);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kRepeatMs);

    Frame1 = forms::frame(this, QStringLiteral("Frame1"), QStringLiteral("Vai a..."), 4050, 3660, 2415, 825);
    Text1 = numberBox(Frame1, QStringLiteral("Text1"), 150, 345, 1095);
    Command1 = forms::commandButton(Frame1, QStringLiteral("Command1"), QStringLiteral("OK"),
                                    QStringLiteral("Salta alla colonna specificata"), 1380, 315, 900, 360);

    Label10 =
        forms::label(this, QStringLiteral("Label10"), QStringLiteral("Colonne: "), 195, 4185, 1515, 285);
    Label11 = forms::label(this, QStringLiteral("Label11"), QStringLiteral("Costo: "), 1980, 4185, 1980, 345);

    // ---- The panel "Schedine".
    Frame5 = forms::frame(this, QStringLiteral("Frame5"), {}, 6540, 135, 3645, 4350);
    Frame2 = forms::frame(Frame5, QStringLiteral("Frame2"), QStringLiteral("Colonne"), 120, 120, 1950, 1050);
    forms::label(Frame2, QStringLiteral("Label6"), QStringLiteral("Da:"), 150, 330, 420, 255);
    Text3 = numberBox(Frame2, QStringLiteral("Text3"), 630, 300, 1170);
    forms::label(Frame2, QStringLiteral("Label5"), QStringLiteral("A:"), 150, 690, 420, 255);
    Text2 = numberBox(Frame2, QStringLiteral("Text2"), 630, 660, 1170);
    Frame3 = forms::frame(Frame5, QStringLiteral("Frame3"), QStringLiteral("Stampa"), 120, 1230, 1950, 900);
    Option3 = forms::optionButton(Frame3, QStringLiteral("Option3"), QStringLiteral("Schedina singola"), 150,
                                  285, 1725, 255);
    Option4 =
        forms::optionButton(Frame3, QStringLiteral("Option4"), QStringLiteral("Tutte"), 150, 585, 1725, 255);
    Option3->setChecked(true);
    Frame4 =
        forms::frame(Frame5, QStringLiteral("Frame4"), QStringLiteral("Marcatura"), 120, 2250, 1950, 1350);
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame4);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // The range starts at 1, so the scroll value is the marker number itself and serves as the
    // index into markers_ without an offset.
    HScroll1->setRange(1, kMarkers);
    HScroll1->setPageStep(1);
    forms::placeTw(HScroll1, 270, 555, 915, 255);
    Image1 = forms::label(Frame4, QStringLiteral("Image1"), {}, 735, 255, 285, 285, Qt::AlignCenter);
    Image1->setAutoFillBackground(true);
    forms::setBackColor(Image1, Qt::white);
    Label7 = forms::label(Frame4, QStringLiteral("Label7"), QStringLiteral("1"), 465, 270, 240, 255);
    Check2 =
        forms::checkBox(Frame4, QStringLiteral("Check2"), QStringLiteral("Default"), 285, 915, 1005, 255);

    Command3 = forms::commandButton(Frame5, QStringLiteral("Command3"), kStampa,
                                    QStringLiteral("Inizia stampa"), 2205, 180, 1290, 420);
    Command8 = forms::commandButton(Frame5, QStringLiteral("Command8"), QStringLiteral("&Ripeti"),
                                    QStringLiteral("Ristampa ultima schedina"), 2205, 660, 1290, 420);
    Command6 = forms::commandButton(Frame5, QStringLiteral("Command6"), QStringLiteral("&Imposta"),
                                    QStringLiteral("Imposta parametri di stampa"), 2205, 1140, 1290, 420);
    Command7 = forms::commandButton(Frame5, QStringLiteral("Command7"), QStringLiteral("?"),
                                    QStringLiteral("Guida in linea"), 2205, 3180, 1290, 420);
    Command7->setFont(forms::boldFont());
    Command2 = forms::commandButton(Frame5, QStringLiteral("Command2"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), 2205, 3720, 1290, 420);
    // There is no slip to repeat yet; Command3_Click enables the button on a single-slip press.
    Command8->setEnabled(false);

    // ---- The panel "Prospetto", at the same place.
    Frame6 = forms::frame(this, QStringLiteral("Frame6"), {}, 6540, 135, 3645, 4350);
    Frame7 = forms::frame(Frame6, QStringLiteral("Frame7"), QStringLiteral("Opzioni"), 120, 120, 1950, 1050);
    Check7 =
        forms::checkBox(Frame7, QStringLiteral("Check7"), QStringLiteral("Prospetto"), 150, 300, 1650, 255);
    Check3 =
        forms::checkBox(Frame7, QStringLiteral("Check3"), QStringLiteral("Colonne"), 150, 660, 1650, 255);
    Frame8 = forms::frame(Frame6, QStringLiteral("Frame8"), QStringLiteral("Colonne"), 120, 1230, 1950, 1050);
    forms::label(Frame8, QStringLiteral("Label8"), QStringLiteral("Da:"), 150, 330, 420, 255);
    Text4 = numberBox(Frame8, QStringLiteral("Text4"), 630, 300, 1170);
    forms::label(Frame8, QStringLiteral("Label9"), QStringLiteral("A:"), 150, 690, 420, 255);
    Text5 = numberBox(Frame8, QStringLiteral("Text5"), 630, 660, 1170);
    Frame9 = forms::frame(Frame6, QStringLiteral("Frame9"), QStringLiteral("Stampa"), 120, 2340, 1950, 900);
    Option5 = forms::optionButton(Frame9, QStringLiteral("Option5"), QStringLiteral("Anteprima"), 150, 285,
                                  1725, 255);
    Option6 = forms::optionButton(Frame9, QStringLiteral("Option6"), QStringLiteral("Diretta"), 150, 585,
                                  1725, 255);
    Command4 = forms::commandButton(Frame6, QStringLiteral("Command4"), kStampa,
                                    QStringLiteral("Inizia stampa"), 2205, 180, 1290, 420);
    Command5 = forms::commandButton(Frame6, QStringLiteral("Command5"), QStringLiteral("?"),
                                    QStringLiteral("Guida in linea"), 2205, 3180, 1290, 420);
    Command5->setFont(forms::boldFont());
    Command9 = forms::commandButton(Frame6, QStringLiteral("Command9"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), 2205, 3720, 1290, 420);

    // ---- The panel switch, above both panels.
    Option1 = forms::optionButton(this, QStringLiteral("Option1"), QStringLiteral("Schedine"), 8745, 2130,
                                  1080, 330);
    Option2 = forms::optionButton(this, QStringLiteral("Option2"), QStringLiteral("Prospetto"), 8745, 2535,
                                  1080, 315);
    // One choice of the two, whatever else stands beside them on the window.
    auto* panels = new QButtonGroup(this);
    panels->addButton(Option1);
    panels->addButton(Option2);
    Option1->setChecked(true);
    // Both panels occupy the same rectangle, so one of them must be hidden at any time; showPanel
    // keeps to this.
    Frame6->hide();

    // ---- The marker pictures of the program folder.
    const QString folder = qs(model().app_path) + QStringLiteral("markers/");
    // Loads marc1.svg to marc10.svg into the elements of the same number. The folder is joined
    // without a separator, so app_path has to end with one. A picture that is null is reported
    // when a slip is to be printed with it.
    for (int n = 1; n <= kMarkers; ++n)
        markers_[static_cast<std::size_t>(n)] =
            print::Picture::fromFile(folder + QStringLiteral("marc%1.svg").arg(n));

    // ---- Handlers.
    forms::onClick(CmdDestra, [this] { CmdDestra_Click(); });
    forms::onClick(cmdSinistra, [this] { cmdSinistra_Click(); });
    // Pressing only sets the direction and starts the timer. The page step of a short click comes
    // from the click handler, because the timer does not page during its first ten ticks.
    connect(CmdDestra, &QPushButton::pressed, this, [this] {
        rip_avanti = true;
        Timer1->start();
    });
    connect(cmdSinistra, &QPushButton::pressed, this, [this] {
        rip_avanti = false;
        Timer1->start();
    });
    // The count must go back to zero here, or the next press would start paging without its delay.
    for (QPushButton* b : {CmdDestra, cmdSinistra})
        connect(b, &QPushButton::released, this, [this] {
            Timer1->stop();
            rip_tick = 0;
        });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    forms::onClick(Command1, [this] { Command1_Click(); });
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Command1_Click(); });
    forms::onChange(Text1, [this] { Text1_Change(); });
    // Both range boxes share one handler, and it runs for texts set by code too; Command3_Click
    // has to allow for that when it restores the range.
    forms::onChange(Text2, [this] { range_Change(); });
    forms::onChange(Text3, [this] { range_Change(); });
    forms::onClick(Option1, [this] { showPanel(true); });
    forms::onClick(Option2, [this] { showPanel(false); });
    // Choosing single slips starts a new run from the first slip of the range, but leaves the
    // repeat button as it is.
    forms::onClick(Option3, [this] {
        sch_next = 0;
        setCaption(false);
    });
    // A full run has no single slip to offer again, so the repeat button goes off along with the
    // run's counter.
    forms::onClick(Option4, [this] {
        Command8->setEnabled(false);
        sch_next = 0;
        setCaption(false);
    });
    forms::onChange(HScroll1, [this] { HScroll1_Change(); });
    // Only the user's own change of the box stores a default: what code sets (the scroll bar
    // showing the default marker) is no choice.
    connect(Check2, &QCheckBox::clicked, this, [this](bool ticked) { Check2_Click(ticked); });
    forms::onClick(Command3, [this] { Command3_Click(); });
    forms::onClick(Command8, [this] { Command8_Click(); });
    forms::onClick(Command4, [this] { Command4_Click(); });
    forms::onClick(Command6, [] { side_windows().showOpt(); });
    forms::onClick(Command7, [] { side_windows().showHelp(); });
    forms::onClick(Command5, [] { side_windows().showHelp(); });
    forms::onClick(Command2, [this] { unload(); });
    forms::onClick(Command9, [this] { unload(); });
}

frmshow::~frmshow() = default;

// Returns a reference in every case: a number outside 1 to 10 gives a shared empty picture, which
// callers recognise with isNull().
const print::Picture& frmshow::marker(int number) const {
    static const print::Picture none;
    if (number < 1 || number > kMarkers) return none;
    return markers_[static_cast<std::size_t>(number)];
}

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

void frmshow::Form_Load() {
    if (main_) forms::attachToOpener(this, main_, 900, 1450, main_->cmdshow);
    Module1& m = model();
    // Must come before the scroll bar is set below, which takes its position from the marcatura
    // read here.
    readMarkerDefault();
    Label7->setText(QString::number(HScroll1->minimum()));

    // A window loaded again starts as a fresh one.
    const bool columns = m.n_col > 0;
    // The accepted range starts as all the columns, 1 to n_col, or as 0 to 0 when there are none.
    sch_da = columns ? 1 : 0;
    sch_a = columns ? m.n_col : 0;
    Text2->setText(signPlace(sch_a));
    Text3->setText(signPlace(sch_da));
    sch_next = 0;
    // Zero marks that no slip was printed since loading; Command8_Click returns at once on it.
    ult_da = ult_a = 0;
    Option3->setChecked(true);
    Command8->setEnabled(false);
    setCaption(false);
    HScroll1->setValue(m.marcatura);
    // Called directly because a scroll bar signals only a real change: if it already stands at the
    // default marker, setValue does nothing and the picture and the tick would not be refreshed.
    HScroll1_Change();

    Label10->setText(QStringLiteral("Colonne: ") + qs(vb::formatWhole(m.n_col, "#,###")));
    // The product is formed in 64 bits, so a large number of columns times the price does not
    // overflow a narrower type.
    Label11->setText(QStringLiteral("Costo: ") +
                     qs(vb::formatWhole(static_cast<std::int64_t>(m.n_col) * m.prezzo, "#,###")));

    prosp_da = columns ? 1 : 0;
    prosp_a = columns ? m.n_col : 0;
    Text4->setText(signPlace(prosp_da));
    Text5->setText(signPlace(prosp_a));
    Check7->setChecked(true);
    Check3->setChecked(false);
    Option5->setChecked(true);
    // The column block of the report is there whenever there are columns.
    for (QWidget* w : std::initializer_list<QWidget*>{Text4, Text5, Check3, Option1})
        w->setEnabled(columns);
    // Without columns only the report panel can be used, since the switch to the slips was
    // disabled just above.
    if (columns) {
        Option1->setChecked(true);
        showPanel(true);
    } else {
        Option2->setChecked(true);
        showPanel(false);
    }
}

void frmshow::readMarkerDefault() {
    Module1& m = model();
    try {
        // "vds.ini" carries no password.
        m.marcatura =
            program::SettingsRows::read(m.app_path + "vds.ini", std::string(), 12).leadingInteger(12);
    } catch (const std::exception& e) {
        // The default read at start-up stays in force.
        warning(QStringLiteral("Impossibile leggere la marcatura predefinita da \"vds.ini\": ") +
                QString::fromUtf8(e.what()));
    }
    // Only the ten pictures exist: any other number counts as the first.
    if (m.marcatura < 1 || m.marcatura > kMarkers) m.marcatura = 1;
}

void frmshow::Form_Activate() {
    // The settings window enables the main window when it closes; this window keeps it disabled.
    if (main_ && main_->isEnabled()) main_->setEnabled(false);
    // The count is taken again at each activation, because the columns may have changed while
    // another window was in use. The bar and the page start over with it.
    n_mostrate = model().n_col;
    liv_max = kLevelTw;
    // Each page holds four columns, so it gets 4 / n of the track: 100 columns give 2355 × 4 / 100
    // = 94.2 twips a page, and 25 pages fill it. The test for zero avoids a division by zero and
    // shows a full bar.
    liv_passo = n_mostrate != 0 ? static_cast<Single>(liv_max) * 4 / static_cast<Single>(n_mostrate)
                                : static_cast<Single>(liv_max);
    // With fewer than four columns a page would be longer than the track: 3 columns give 3140
    // twips, cut to 2355.
    liv_passo = std::min(liv_passo, static_cast<Single>(liv_max));
    setLevel(liv_passo);
    pagina = 0;
    col_azzera();
    col_mostra();
}

// The unload has to be refused during a run, because printAll is still on the stack and goes on
// using the window. Command3_Click repeats the close once the run is over.
void frmshow::Form_QueryUnload(bool& cancel, int) {
    // Closing while "Tutte" prints stops after the slip in progress; the window closes then.
    if (printing_) {
        stop_ = true;
        closeAfterRun_ = true;
        cancel = true;
    }
}

// The timer is stopped in case a page button is still held, so that no tick pages a window that is
// closed. The settings window goes with this one if it is loaded.
void frmshow::Form_Unload(bool&) {
    Timer1->stop();
    if (frmopt* o = side_windows().opt.get(); o && o->isLoaded()) o->unload();
    // The opener's release (attachToOpener) enables the main window and focuses cmdshow.
}

// ---------------------------------------------------------------------------------------------
// The grids

void frmshow::col_azzera() {
    // The loop covers 4 grids × 12 rows × 4 signs = 192 boxes, numbered by boxIndex.
    for (int k = 201; k <= 392; ++k)
        Check1[k]->setChecked(false);
}

// Only ticks boxes and never clears one, so col_azzera must run first or the signs of the previous
// page would stay. The sign texts beside the rows are cleared here.
void frmshow::col_mostra() {
    const Module1& m = model();
    if (m.n_col == 0) return;
    n_mostrate = m.n_col;
    // Page 2 starts at 4 × 2 + 1 = 9. With 10 columns the last one shown is min(12, 10) = 10, and
    // the two remaining grids stay empty.
    const Long f = 4 * pagina + 1;
    const Long l = std::min<Long>(4 * pagina + 4, n_mostrate);
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 12; ++i)
            Label4[labelIndex(g, i)]->clear();
    const bool values = m.picc_on_snap == 1;
    for (int g = 0; g < 4; ++g) {
        const Long c = f + g;
        // Columns are numbered from 1, so column c is element c of col_num and the vector must
        // hold more than c elements. The size is tested too, in case it holds fewer columns than
        // n_col says.
        const bool shown = c <= n_mostrate && static_cast<std::size_t>(c) < m.col_num.size();
        Label[static_cast<std::size_t>(g)]->setText(shown ? QStringLiteral("Col. ") + QString::number(c)
                                                          : QString());
        // The percentage labels are written only when picc_on_snap is 1; otherwise they keep their
        // text. The stored value is divided by the 12 positions: 600 is shown as 50, with three
        // decimals.
        if (values) {
            const bool value = shown && static_cast<std::size_t>(c) < m.col_perc.size();
            LblPerc[g]->setText(
                value ? QStringLiteral("%= ") +
                            qs(vb::format(m.col_perc[static_cast<std::size_t>(c)] / 12.0, "#.000"))
                      : QString());
        }
        if (!shown || c > l) continue;
        const ColumnSigns signs = developed_signs(m, c);
        for (int i = 0; i < 12; ++i) {
            const Byte code = signs[static_cast<std::size_t>(i)];
            // A code outside 1 to 4 has no box of its own. Code 0 in row 1 of the first grid would
            // give 200 + 4 + 0 = 204, the fourth box of row 0.
            if (code < 1 || code > 4) continue;
            Check1[boxIndex(g, i, code)]->setChecked(true);
            Label4[labelIndex(g, i)]->setText(code == 4 ? QStringLiteral("M")
                                                        : QStringLiteral(" ") + qs(Module1::segno_str(code)));
        }
    }
}

void frmshow::setLevel(double widthTw) {
    forms::placeTw(LblLivello, 555, 3795, static_cast<int>(std::lround(widthTw)), 195);
}

void frmshow::CmdDestra_Click() {
    // Pages on only if a further page has a column. With 10 columns the limit is 2.5, so page 1
    // can go on to page 2 but page 2 cannot; with 8 columns the limit is 2 and page 1 is the last.
    if (!(pagina + 1 < n_mostrate / 4.0)) return;
    ++pagina;
    // The last page may be partly filled, so the product can pass the track: 10 columns give 942
    // twips a page, and three pages would make 2826 instead of 2355.
    setLevel(std::min(static_cast<double>(liv_passo) * (pagina + 1), static_cast<double>(liv_max)));
    col_azzera();
    col_mostra();
}

void frmshow::cmdSinistra_Click() {
    if (pagina == 0) return;
    --pagina;
    setLevel(static_cast<double>(liv_passo) * (pagina + 1));
    col_azzera();
    col_mostra();
}

void frmshow::Timer1_Timer() {
    ++rip_tick;
    // Ticks 1 to 10 are the delay, 10 × 55 = 550 ms; the eleventh is the first to page.
    if (rip_tick <= 10) return;
    if (rip_avanti)
        CmdDestra_Click();
    else
        cmdSinistra_Click();
    // Any value above 10 keeps the repeat going: the next tick makes it 41 and pages again.
    // Setting it back each time also keeps the counter from growing while the button is held.
    rip_tick = 40;
}

void frmshow::Text1_Change() {
    // The box holds a column number or nothing: whatever else is typed empties it.
    if (!allDigits(Text1->text())) Text1->clear();
}

void frmshow::Command1_Click() {
    const QString t = Text1->text();
    if (t.isEmpty()) return;
    const double n = vb::val(t.toStdString());
    // A number outside the columns is ignored without a message. It is compared as a double, so a
    // long row of digits is merely too large and cannot overflow an integer.
    if (n <= 0 || n > model().n_col) return;
    // The small subtraction keeps multiples of four on their own page: 8 gives 2 - 0.001, so page
    // 1 with columns 5 to 8, while 9 gives 2.249 and page 2.
    pagina = static_cast<Long>(std::floor(n / 4 - 0.001));
    col_azzera();
    col_mostra();
}

void frmshow::showPanel(bool slips) {
    Frame5->setVisible(slips);
    Frame6->setVisible(!slips);
    forms::TextBox* focus = slips ? Text3 : Text4;
    // Form_Load calls this before the window is shown, and Text4 is disabled when there are no
    // columns; the focus is moved in neither case.
    if (isVisible() && focus->isEnabled()) focus->setFocus();
}

// ---------------------------------------------------------------------------------------------
// The marker

void frmshow::HScroll1_Change() {
    const int n = HScroll1->value();
    const print::Picture& picture = marker(n);
    // Shown twice its printed size, so that the pictures can be told apart on screen.
    const QSize px = forms::twipsSize(picture.sizeTw().width(), picture.sizeTw().height()) * 2;
    Image1->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture.image(px)));
    Label7->setText(QString::number(n));
    // The tick tells whether the marker on show is the stored default, so it changes as the user
    // scrolls.
    Check2->setChecked(n == model().marcatura);
}

void frmshow::Check2_Click(bool ticked) {
    Module1& m = model();
    // Unticking makes marker 1 the default, so there is always a valid number to store.
    const Integer number = ticked ? static_cast<Integer>(HScroll1->value()) : Integer{1};
    try {
        // The file is written before the model is changed, so a failed write leaves marcatura as
        // it was.
        program::SettingsRows::write(m.app_path + "vds.ini", std::string(), {{12, std::to_string(number)}});
    } catch (const std::exception& e) {
        // Nothing was stored: the box and the default stay as they were.
        Check2->setChecked(!ticked);
        warning(QStringLiteral("Impossibile salvare la marcatura predefinita in \"vds.ini\": ") +
                QString::fromUtf8(e.what()));
        return;
    }
    m.marcatura = number;
}

// ---------------------------------------------------------------------------------------------
// The slips

void frmshow::range_Change() {
    // Any change of the range ends a single-slip run.
    Command8->setEnabled(false);
    sch_next = 0;
    setCaption(false);
}

void frmshow::setCaption(bool further) {
    // During a run the button reads "&Interrompi", and a change of caption must not hide that.
    if (printing_) return;
    Command3->setText(further ? kSuccessiva : kStampa);
}

// Needs commands_.start() to have succeeded, since the printer comes from the command in progress.
// The caller also ends the command, whatever this returns.
bool frmshow::prn_sched(Long first, Long last) {
    if (!commands_.printer()) return false;
    const Module1& m = model();
    // The range must lie within the columns and span at most four: 1 to 4 passes, 1 to 5 is
    // refused.
    if (first < 1 || last < first || last - first > 3 || last > m.n_col ||
        static_cast<std::size_t>(last) >= m.col_num.size())
        return false;
    // The marker on show is printed, which need not be the stored default.
    const int shown = HScroll1->value();
    const print::Picture& picture = marker(shown);
    if (picture.isNull()) {
        warning(QStringLiteral("Impossibile leggere l'immagine di marcatura n. %1 (\"markers/marc%1.svg\").")
                    .arg(shown));
        return false;
    }
    try {
        draw_slip(*commands_.printer(), m, first, last, picture);
    } catch (const std::exception& e) {
        warning(QStringLiteral("Impossibile stampare la schedina: ") + QString::fromUtf8(e.what()));
        return false;
    }
    // Recorded only after the slip went through, so the repeat offers the last one that succeeded.
    ult_da = first;
    ult_a = last;
    return true;
}

void frmshow::Command3_Click() {
    // While a run is on, the click arrives from within printAll's yield and only asks it to stop;
    // starting anything here would nest a second print in the first.
    if (printing_) {
        stop_ = true;
        return;
    }
    const std::optional<print::SlipRange> range =
        print::check_slip_range(Text3->text().toStdString(), Text2->text().toStdString(), model().n_col);
    if (!range) {
        warning(kRangeError);
        // These three are saved first because each setText below runs range_Change, which resets
        // the counter, the repeat button and the caption.
        const bool further = Command3->text() == kSuccessiva;
        const bool ripeti = Command8->isEnabled();
        const Long next = sch_next;
        Text3->setText(signPlace(sch_da));
        Text2->setText(signPlace(sch_a));
        // Putting the accepted range back is no new range: the run goes on as it was.
        sch_next = next;
        Command8->setEnabled(ripeti);
        setCaption(further);
        return;
    }
    // If no print command starts, the accepted range and the run stay unchanged. Once it has
    // started, both branches must reach commands_.end().
    if (!commands_.start()) return;
    sch_da = range->from;
    sch_a = range->to;

    if (Option4->isChecked()) {
        printAll(*range);
        setCaption(false);
    } else {
        Command8->setEnabled(true);
        // The press yields the slip to print, if there is one, the next counter and whether more
        // slips follow. With no slip to print, the counter and the caption are still taken over.
        const print::SinglePress press = print::single_press(*range, sch_next, kSlipColumns);
        // A slip that failed is not counted: the next press tries it again.
        if (!press.slip || prn_sched(press.slip->from, press.slip->to)) {
            sch_next = press.counter;
            setCaption(press.further);
        }
    }
    commands_.end();

    // A close asked for during the run is carried out here, after the print command has ended. It
    // comes last because nothing may use the window's print state afterwards.
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        unload();
    }
}

void frmshow::printAll(const print::SlipRange& range) {
    setRunning(true);
    const std::int32_t slips = print::slip_count(range, kSlipColumns);
    // Each slip is a job of its own; between them the window answers (and can be stopped) a few
    // times a second.
    forms::YieldTimer yield;
    // stop_ is tested between slips only, so a slip already begun is finished. A slip that fails
    // ends the whole run, which avoids one message for each remaining slip.
    for (std::int32_t k = 0; k < slips && !stop_; ++k) {
        const print::SlipRange s = print::slip_of(range, k, kSlipColumns);
        if (!prn_sched(s.from, s.to)) break;
        yield.poll();
    }
    setRunning(false);
}

void frmshow::setRunning(bool on) {
    // The state of the repeat button is kept here because the button is off during the run and
    // must come back as it was.
    if (on) ripetiWasEnabled_ = Command8->isEnabled();
    printing_ = on;
    // Cleared at both ends: a run must not begin with an old request, nor leave one for the next.
    stop_ = false;
    Command3->setText(on ? kInterrompi : kStampa);
    Command3->setToolTip(on ? QStringLiteral("Interrompi stampa") : QStringLiteral("Inizia stampa"));
    // Events are handled during the run, so whatever could change the range, the marker or the
    // page is disabled. Command3 and the close button stay enabled, as they are the ways to stop.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Text2, Text3, Option3, Option4, HScroll1, Check2, Command6, Option1,
                                         Option2, cmdSinistra, CmdDestra, Command1})
        w->setEnabled(!on);
    Command8->setEnabled(on ? false : ripetiWasEnabled_);
}

// Prints the recorded slip again with the marker now on show. The counter sch_next is not touched,
// so a single-slip run goes on afterwards where it stood.
void frmshow::Command8_Click() {
    if (ult_da == 0 || printing_) return;
    // The columns may have been replaced since the slip was printed: a range they no longer hold
    // is not printed.
    if (ult_a > model().n_col) {
        warning(QStringLiteral("Le colonne dell'ultima schedina stampata non ci sono più."));
        Command8->setEnabled(false);
        return;
    }
    if (!commands_.start()) return;
    prn_sched(ult_da, ult_a);
    commands_.end();
}

// ---------------------------------------------------------------------------------------------
// The A4 report

void frmshow::Command4_Click() {
    Module1& m = model();
    // The typed range matters only when the columns are to be printed. With the box unticked it is
    // not checked, and the lines below overwrite it with the accepted one.
    if (Check3->isChecked()) {
        const std::optional<A4Range> range =
            check_a4_range(Text4->text().toStdString(), Text5->text().toStdString(), m.n_col);
        if (!range) {
            warning(kRangeError);
            Text4->setText(signPlace(prosp_da));
            Text5->setText(signPlace(prosp_a));
            return;
        }
        prosp_da = range->da;
        prosp_a = range->a;
    }
    Text4->setText(signPlace(prosp_da));
    Text5->setText(signPlace(prosp_a));
    // Filled from the twelve team lists of the main window, numbered from 1, as they read at this
    // moment.
    TeamNames teams;
    for (std::size_t i = 1; i <= 12; ++i)
        if (main_) teams(i) = main_->teamList(static_cast<int>(i))->currentText().toStdString();
    // The qualified name is needed: inside the class, a plain connect would find QObject's member
    // function instead.
    const std::string connect = vendaro::connect(PasswordKey::Report);
    try {
        // Lives only inside the try block, so the busy pointer is gone before a warning or the
        // report appears.
        forms::HourGlass busy;
        build_a4_database(m, teams, {Check7->isChecked(), Check3->isChecked(), prosp_da, prosp_a}, connect);
    } catch (const std::exception& e) {
        warning(QStringLiteral("Impossibile preparare il report \"stama4.mdb\": ") +
                QString::fromUtf8(e.what()));
        return;
    }
    // Runs only after the database was built without an error, and opens it with the same
    // connection text it was built with. The last argument picks direct printing instead of the
    // preview.
    report::run_report(qs(m.app_path + "repa4.rpt"), qs(m.app_path + "stama4.mdb"), connect,
                       Option6->isChecked());
}

// ---------------------------------------------------------------------------------------------

void connect_frmshow(Frmbase& main) {
    program::connectWindow<frmshow>(main, Command::frmshow);
}

frmshow* frmshow_window() {
    return forms::windowSlot<frmshow>();
}

} // namespace vendaro
