/*
 * Computes how often each sign falls in each position, how many developed columns share each
 * formula, and what the columns would have yielded in the archive's contests between two years.
 * Command1_Click runs columnStatistics and then historicalYield, and each returns false when the
 * run must end. Both call checkpoint as they work, which lets clicks in and looks at the requests.
 * Because handlers can therefore run in the middle of a calculation, running_ bars a second start
 * and turns closing into a request, carried out once the calculation has returned.
 */
#include "vendaro/outputs/ui/frmstat.h"

#include "charts/barchart.h"
#include "charts/percent.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/controls.h"
#include "forms/eventloop.h"
#include "forms/events.h"
#include "forms/flexgrid.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "forms/windowslot.h"
#include "program/openers.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/outputs/Checking.h"

#include <QChart>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>
#include <optional>

namespace vendaro {

namespace {

// The years of the yield are whole numbers within this range.
constexpr int kFirstYear = 1998;
constexpr int kLastYear = 9999;

// The number a year box holds (digits only), 0 for an empty box; past the range, kLastYear + 1.
int yearOf(const forms::TextBox* box) {
    const QString t = box->text();
    // The box takes up to 10 characters, and a number such as 9999999999 would not fit an int:
    // toInt would give 0, the same as an empty box. Longer texts are therefore cut off here as too
    // large. Five digits still parse, and "12345" is above kLastYear anyway.
    if (t.size() > 5) return kLastYear + 1;
    return t.toInt();
}

// The space takes the place of a minus sign: 5 becomes " 5" and -5 stays "-5".
QString blankNumber(long long n) {
    return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n);
}

// "yyyy-mm-dd" as the short date "dd/mm/yyyy".
QString shortDate(const std::string& iso) {
    // The parts are cut by position: "2001-03-09" gives "09", "03" and "2001", hence "09/03/2001".
    // The text must have at least 8 characters, since substr throws when its start lies past the
    // end.
    return QString::fromStdString(iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4));
}

forms::TextBox* yearBox(QWidget* parent, const QString& name, int left) {
    auto* box = new forms::TextBox(parent);
    box->setObjectName(name);
    box->setMaxLengthVb(10);
    box->setSelectAllOnFocus(true);
    forms::placeTw(box, left, 285, 660, 300);
    return box;
}

} // namespace

frmstat::frmstat(Frmbase* main) : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("frmstat"));
    setWindowTitle(QStringLiteral(" Statistiche"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setClientSizeTw(this, 9390, 6615);
    setFont(forms::defaultFont());
    createControls();
}

void frmstat::createControls() {
    QWidget* p = forms::panel(this, QStringLiteral("SSPanel1"), 105, 105, 9180, 6405);

    Label2 = forms::label(p, QStringLiteral("Label2"), QStringLiteral("Presenze segni"), 345, 150);
    MSChart1 = new charts::BarChart(
        p, QStringLiteral("MSChart1"), 12,
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("M")}, 270, 450, 4155,
        2670);
    for (int r = 1; r <= 12; ++r)
        MSChart1->setRowLabel(r, QString::number(r));
    // Keeps 450 twips free under the plot for Text1, which is 450 high and lies over the chart:
    // the text ends at 2655 + 450 = 3105, the chart at 450 + 2670 = 3120.
    MSChart1->chart()->setMargins(QMargins(0, 0, 0, forms::twipsToPx(450)));
    Text1 =
        new QPlainTextEdit(QStringLiteral("Il grafico mostra le presenze percentuali dei segni 0, 1, 2 e M \n"
                                          "nelle 12 posizioni della colonna."),
                           p);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFrameStyle(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFont(forms::font(QStringLiteral("Small Fonts"), 6.75));
    Text1->setFocusPolicy(Qt::NoFocus); // taking the focus passes it to the chart
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    {
        QPalette pal = Text1->palette();
        pal.setColor(QPalette::Base, forms::vbColor(0x8000000F));
        Text1->setPalette(pal);
    }
    forms::placeTw(Text1, 360, 2655, 3990, 450);

    Label1 = forms::label(p, QStringLiteral("Label1"), QStringLiteral("Formule derivate"), 4680, 150);
    // One heading row and 455 formula rows: 12 signs can be shared among four kinds in 15 * 14 *
    // 13 / 6 = 455 ways. Form_Load and the loop in columnStatistics use the same numbers.
    Grid1 = new forms::FlexGrid(p, QStringLiteral("Grid1"), 456, 5, 1, 0);
    forms::placeTw(Grid1, 4560, 375, 2685, 2805);
    Grid1->setRowHeightTw(240);
    Grid1->setScrollBars(forms::FlexGrid::ScrollBars::Vertical);

    Frame2 = forms::frame(p, QStringLiteral("Frame2"), {}, 7350, 285, 1590, 2865);
    Command8 = forms::commandButton(Frame2, QStringLiteral("Command8"), QStringLiteral("?"),
                                    QStringLiteral("Guida in linea"), 187, 360, 1215, 405);
    Command8->setFont(forms::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    Command1 = forms::commandButton(Frame2, QStringLiteral("Command1"), QStringLiteral("Ca&lcola"),
                                    QStringLiteral("Calcola statistiche"), 187, 795, 1215, 405);
    cmdabort = forms::commandButton(Frame2, QStringLiteral("cmdabort"), QStringLiteral("&Annulla"),
                                    QStringLiteral("Annulla operazione"), 187, 1230, 1215, 405);
    cmdabort->setEnabled(false);
    Command2 = forms::commandButton(Frame2, QStringLiteral("Command2"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), 187, 2190, 1215, 405);

    Frame3 =
        forms::frame(p, QStringLiteral("Frame3"),
                     QStringLiteral("Estremi per il calcolo del rendimento storico"), 195, 3255, 4275, 720);
    forms::label(Frame3, QStringLiteral("Label6"), QStringLiteral("Dal"), 195, 330);
    Text2 = yearBox(Frame3, QStringLiteral("Text2"), 525);
    forms::label(Frame3, QStringLiteral("Label8"), QStringLiteral("_"), 1260, 270);
    Label4 = forms::borderedLabel(Frame3, QStringLiteral("Label4"), {}, 1410, 285, 660, 300);
    forms::label(Frame3, QStringLiteral("Label7"), QStringLiteral("Al"), 2295, 330);
    Text3 = yearBox(Frame3, QStringLiteral("Text3"), 2535);
    forms::label(Frame3, QStringLiteral("Label9"), QStringLiteral("_"), 3270, 255);
    Label5 = forms::borderedLabel(Frame3, QStringLiteral("Label5"), {}, 3435, 285, 660, 300);

    Frame5 = forms::frame(p, QStringLiteral("Frame5"), QStringLiteral("Progressione"), 4560, 3255, 2685, 720);
    const QFont bold = forms::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    forms::label(Frame5, QStringLiteral("Label11"), QStringLiteral("Data"), 150, 315);
    Label3 = forms::label(Frame5, QStringLiteral("Label3"), QStringLiteral("--/--/--"), 555, 315, 1125, 240);
    forms::label(Frame5, QStringLiteral("Label12"), QStringLiteral("Conc."), 1740, 315);
    Label10 = forms::label(Frame5, QStringLiteral("Label10"), QStringLiteral("* *"), 2220, 315, 405, 240);
    for (QLabel* l : {Label3, Label10}) {
        l->setFont(bold);
        forms::setForeColor(l, forms::vbColor(0x00FF0000));
    }

    Frame1 = forms::frame(p, QStringLiteral("Frame1"), QStringLiteral("Opzioni di calcolo"), 7350, 3255, 1605,
                          2895);
    chkpres =
        forms::checkBox(Frame1, QStringLiteral("chkpres"), QStringLiteral("Presenze"), 195, 300, 1215, 255);
    chkform =
        forms::checkBox(Frame1, QStringLiteral("chkform"), QStringLiteral("Formule"), 195, 630, 1215, 255);
    Frame4 = forms::frame(Frame1, QStringLiteral("Frame4"), {}, 105, 1005, 1395, 1305);
    // Created after Frame4 in the same parent, so it is stacked above it. It sits across the
    // frame's upper edge like a title, and its filled background covers the border line behind the
    // text.
    chkrend =
        forms::checkBox(Frame1, QStringLiteral("chkrend"), QStringLiteral("Rendimento"), 195, 990, 1260, 255);
    chkrend->setAutoFillBackground(true);
    chk6 = forms::checkBox(Frame4, QStringLiteral("chk6"), QStringLiteral(" Sei"), 255, 300, 1035, 255);
    chk5 = forms::checkBox(Frame4, QStringLiteral("chk5"), QStringLiteral(" Cinque"), 255, 615, 1035, 255);
    chk4 = forms::checkBox(Frame4, QStringLiteral("chk4"), QStringLiteral(" Quattro"), 255, 930, 1035, 255);
    chkall = forms::checkBox(Frame1, QStringLiteral("chkall"), QStringLiteral("Tutto"), 210, 2430, 1095, 255);

    Grid2 = new forms::FlexGrid(p, QStringLiteral("Grid2"), 9, 5, 1, 2);
    forms::placeTw(Grid2, 180, 4005, 7095, 2160);
    Grid2->setColWidthTw(0, 1050);
    Grid2->setColWidthTw(1, 900);
    Grid2->setRowHeightTw(225);
    Grid2->setScrollBars(forms::FlexGrid::ScrollBars::Vertical);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdabort, &QPushButton::clicked, this, [this] { cmdabort_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command8, &QPushButton::clicked, this, [] { Frmbase::open(Command::frmhelp); });
    forms::onChange(Text2, [this] { yearChange(Text2, Label4); });
    forms::onChange(Text3, [this] { yearChange(Text3, Label5); });
    forms::onClick(chkall, [this] { chkall_Click(); });
}

// Reads the percentage back from the chart, the one place where it is kept after a run; p is the
// position from 1 to 12 and s the sign from 1 to 4, in the order 0, 1, 2, M.
int frmstat::chartValue(int p, int s) const {
    return static_cast<int>(MSChart1->data(p, s));
}

void frmstat::Form_Load() {
    if (main_) forms::attachToOpener(this, main_, 1400, 800, main_->cmdstat);
    for (int s = 1; s <= 4; ++s)
        for (int r = 1; r <= 12; ++r)
            MSChart1->setData(r, s, 0);
    MSChart1->setValueMax(100);
    const char* const heads1[] = {"0", "1", "2", "M", "Colonne"};
    // Shrinking to the heading row and growing again drops the cells of an earlier run; Grid2 is
    // emptied the same way.
    Grid1->setRows(1);
    Grid1->setRows(456);
    for (int c = 0; c < 5; ++c) {
        Grid1->setTextMatrix(0, c, QString::fromLatin1(heads1[c]));
        Grid1->setColWidthTw(c, c < 4 ? 340 : 920);
        if (c < 4) Grid1->setColAlignment(c, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    const char* const heads2[] = {"Data", "Concorso", "Punteggio", "Somma vinta", "Ricavo"};
    Grid2->setRows(1);
    Grid2->setRows(9);
    for (int c = 0; c < 5; ++c) {
        Grid2->setTextMatrix(0, c, QString::fromLatin1(heads2[c]));
        Grid2->setColAlignment(c, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    Grid2->setColWidthTw(2, 2500);
    Grid2->setColWidthTw(3, 1200);
    Grid2->setColWidthTw(4, 1100);

    Text2->setText(QString::number(model().stag_ini));
    Text3->setText(QString::number(QDate::currentDate().year()));
    // Setting a text equal to the old one may raise no change, so both labels are brought up to
    // date directly.
    yearChange(Text2, Label4);
    yearChange(Text3, Label5);
    chkall->setChecked(false);
    for (QCheckBox* b : {chkpres, chkform, chkrend, chk6, chk5, chk4}) {
        b->setChecked(false);
        b->setEnabled(true);
    }
    // These defaults must come after the loop, and after chkall is cleared, since both untick the
    // boxes.
    chkrend->setChecked(true);
    chk6->setChecked(true);
    Label3->setText(QStringLiteral("--/--/--"));
    Label10->setText(QStringLiteral("* *"));
    Command1->setEnabled(true);
    cmdabort->setEnabled(false);
    running_ = stopReq_ = closeReq_ = false;
}

// While a calculation is on the stack the window must not go away under it, so the unload is
// cancelled and remembered in closeReq_. Command1_Click unloads the window at its end.
void frmstat::Form_QueryUnload(bool& cancel, int) {
    if (running_) {
        // The run stops at its next look at the requests and then closes the window.
        closeReq_ = true;
        cancel = true;
    }
}

// One character outside 0 to 9 empties the whole box: "20a1" becomes "", not "201". The comparison
// is with the plain digits, so digits of other scripts are dropped too.
void frmstat::yearChange(forms::TextBox* box, QLabel* next) {
    // A year box holds digits or nothing; any other text empties it.
    for (QChar c : box->text())
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            box->setText(QString());
            return; // the change of the emptied box shows the label
        }
    // The label shows the following year: "2001" gives " 2002", an empty box " 1" and a text of
    // more than five digits " 10001".
    next->setText(blankNumber(static_cast<long long>(yearOf(box)) + 1));
}

// With chkall ticked the six boxes are ticked and locked; they still count, because the
// calculation reads isChecked, not the enabled state. Unticking it clears them and does not bring
// back an earlier choice.
void frmstat::chkall_Click() {
    const bool all = chkall->isChecked();
    for (QCheckBox* b : {chkpres, chkform, chkrend, chk6, chk5, chk4}) {
        b->setChecked(all);
        b->setEnabled(!all);
    }
}

// Only leaves a request: the calculation goes on until its next checkpoint. The button is disabled
// after one click and enabled again by the next run.
void frmstat::cmdabort_Click() {
    stopReq_ = true;
    cmdabort->setEnabled(false);
}

void frmstat::Command2_Click() {
    if (running_) {
        closeReq_ = true;
    } else {
        unload();
    }
}

// True means go on. Handlers of this window may run inside poll, so callers must expect stopReq_
// and closeReq_ to have changed when it returns.
bool frmstat::checkpoint() {
    yield_.poll();
    return !requested();
}

// Checks the options first and returns before touching any state when nothing is ticked. The
// buttons, pointer and flags set for the run are put back whether it ended or was stopped.
void frmstat::Command1_Click() {
    if (running_) return;
    if (!chkpres->isChecked() && !chkform->isChecked() && !chkrend->isChecked()) {
        dialogs::warn(QStringLiteral("Spuntare almeno una voce nel riquadro 'Opzioni di calcolo'."));
        return;
    }
    if (chkrend->isChecked()) {
        if (!chk6->isChecked() && !chk5->isChecked() && !chk4->isChecked()) {
            dialogs::warn(QStringLiteral("Spuntare almeno una voce nel riquadro 'Rendimento'."));
            return;
        }
        // The years as whole numbers of the range, corrected where the user sees them.
        if (yearOf(Text2) < kFirstYear) Text2->setText(QString::number(kFirstYear));
        if (yearOf(Text2) > kLastYear) Text2->setText(QString::number(kLastYear));
        if (yearOf(Text3) > kLastYear) Text3->setText(QString::number(kLastYear));
        // Comes after both years are capped and raises the last year to the first: 2005 with an
        // empty second box (0) becomes 2005 to 2005. Text3 thus needs no lower limit of its own,
        // as Text2 is already at least kFirstYear.
        if (yearOf(Text2) > yearOf(Text3)) Text3->setText(Text2->text());
    }
    forms::setBusyPointer(true);
    Command1->setEnabled(false);
    cmdabort->setEnabled(true);
    cmdabort->setFocus();
    // Must be set before the first checkpoint, because from there on a click or a close can reach
    // the handlers that test it.
    running_ = true;
    stopReq_ = closeReq_ = false;

    bool going = true;
    if (chkpres->isChecked() || chkform->isChecked()) going = columnStatistics();
    // historicalYield sets a busy pointer of its own, and has to take it off for its warning.
    forms::setBusyPointer(false);
    if (going && chkrend->isChecked()) going = historicalYield();

    // Ended or stopped: what was written stays; a stop asked after the last look is dropped.
    running_ = false;
    stopReq_ = false;
    Command1->setEnabled(true);
    cmdabort->setEnabled(false);
    forms::setBusyPointer(false);
    // The unload comes last and after running_ is false; otherwise Form_QueryUnload would cancel
    // it and ask again.
    if (closeReq_) {
        closeReq_ = false;
        unload();
    }
}

bool frmstat::columnStatistics() {
    const Module1& m = model();
    ColumnStats s;
    // When stopped, column_stats returns false and nothing has been written yet, so chart and
    // table keep what they showed.
    if (!column_stats(Base(m), m.col_num, m.n_col, s, [this] { return checkpoint(); })) return false;
    // Each value is the share of the n_col columns that have sign c in position p: 250 of 1000
    // columns give 25. The series c = 1 to 4 are the signs 0, 1, 2 and M.
    if (chkpres->isChecked())
        for (int c = 1; c <= 4; ++c)
            for (int p = 1; p <= 12; ++p)
                MSChart1->setData(
                    p, c,
                    charts::whole_percent(
                        s.presenze(static_cast<std::size_t>(p), static_cast<std::size_t>(c)), m.n_col));
    // Gives the chart a chance to be drawn before the table is filled.
    forms::doEvents();
    if (chkform->isChecked()) {
        // row counts the lines written, apart from r, so formulas without columns leave no gaps:
        // if only r = 3 and r = 10 occur, they land in rows 1 and 2. s.formule is read from index
        // 1, formula_rows() from 0.
        int row = 0;
        for (int r = 1; r <= 455; ++r) {
            const std::int64_t n = s.formule[static_cast<std::size_t>(r)];
            if (n == 0) continue;
            const Formula& f = formula_rows()[static_cast<std::size_t>(r - 1)];
            ++row;
            const long long cells[] = {f.n0, f.n1, f.n2, f.nM, n};
            for (int c = 0; c < 5; ++c)
                Grid1->setTextMatrix(row, c, blankNumber(cells[c]));
        }
    }
    forms::doEvents();
    // A close asked during these last events keeps Command1_Click from going on to the yield.
    return !closeReq_;
}

// False means stopped. An archive that cannot be read is reported and returns true, since nobody
// asked for a stop.
bool frmstat::historicalYield() {
    const Module1& m = model();
    forms::HourGlass busy;
    Grid2->setRows(1);
    Grid2->setRows(9);
    std::vector<Contest> contests;
    try {
        contests = read_contests(m.app_path + m.arc_nome, vendaro::connect(PasswordKey::Columns),
                                 yearOf(Text2), yearOf(Text3));
    } catch (const OutputError& e) {
        // Taken off before the message, so that the user does not answer it under a busy pointer.
        forms::setBusyPointer(false);
        dialogs::warn(QString::fromStdString(e.what()));
        return true;
    }
    const Base base(m);
    // Built once, then asked for the wins of each contest; base is declared before it and so
    // outlives it.
    const auto set = std::make_unique<DevelopedSet>(base, m.col_num, m.n_col);
    // The same cost applies to every contest. n_col is widened before the product: 2,000,000
    // columns at 1,500 make 3,000,000,000, past the 2,147,483,647 of a 32-bit int.
    const std::int64_t cost = static_cast<std::int64_t>(m.n_col) * m.prezzo;
    int lines = 0;
    for (const Contest& c : contests) {
        // Date and number are set before checkpoint, whose turn for events lets them be drawn.
        // After a stop they name the contest that was reached but not worked out.
        Label3->setText(shortDate(c.data));
        Label10->setText(QString::number(c.conc));
        if (!checkpoint()) return false;
        const auto line = yield_line(set->wins(c.colonna), c, chk6->isChecked(), chk5->isChecked(),
                                     chk4->isChecked(), cost);
        // A contest for which yield_line gives nothing takes no row, so lines counts written rows,
        // not contests.
        if (!line) continue;
        ++lines;
        if (lines > 7) Grid2->setRows(Grid2->rows() + 1);
        Grid2->setTextMatrix(lines, 0, shortDate(c.data));
        Grid2->setTextMatrix(lines, 1, QString::number(c.conc));
        Grid2->setTextMatrix(lines, 2, QString::fromStdString(line->punteggio));
        Grid2->setTextMatrix(lines, 3, QString::number(line->somma));
        Grid2->setTextMatrix(lines, 4, QString::number(line->ricavo));
    }
    return true;
}

// The window is not built by this call but at the first use of the opener; frmstat_window then
// reads it from the slot of its type.
void connect_frmstat(Frmbase& main) {
    program::connectWindow<frmstat>(main, Command::frmstat);
}

frmstat* frmstat_window() {
    return forms::windowSlot<frmstat>();
}

} // namespace vendaro
