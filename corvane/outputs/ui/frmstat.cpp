/*
 * Computes statistics on the developed columns in up to two passes, started by Command1_Click. The
 * first reads the column list once for both the sign chart and the formula table; the second loads
 * the columns into a set and scores the archived contests of the chosen seasons against it. Both
 * passes run on the window's own thread and process events as they go, so clicks on cancel or
 * close arrive in the middle of a run. Those handlers only raise flags, which the passes test
 * through requested(), and Command1_Click does the closing after the passes have returned.
 */
#include "corvane/outputs/ui/frmstat.h"

#include "charts/barchart.h"
#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/SideWindows.h"
#include "corvane/outputs/Statistics.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/eventloop.h"
#include "forms/events.h"
#include "forms/flexgrid.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "forms/windowslot.h"

#include <QChart>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace corvane {

namespace {

// The value a season box holds: the number its digits make, 0 for an empty box.
int yearOf(const forms::TextBox* box) {
    return box->text().toInt();
}

// Limits only the length; that the text is made of digits is enforced by seasonChange each time it
// changes.
forms::TextBox* seasonBox(QWidget* parent, const QString& name, int left) {
    auto* box = new forms::TextBox(parent);
    box->setObjectName(name);
    box->setMaxLengthVb(4);
    box->setSelectAllOnFocus(true);
    forms::placeTw(box, left, 285, 660, 300);
    return box;
}

QString blankNumber(long long n) {
    // A number that is not negative gets a blank where the minus sign would stand: 7 gives " 7"
    // and -3 gives "-3".
    return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n);
}

} // namespace

frmstat::frmstat(Frmbase* main) : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("frmstat"));
    setWindowTitle(QStringLiteral(" Statistiche"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, 8745, 6735);
    setFont(forms::defaultFont());
    createControls();
}

void frmstat::createControls() {
    SSPanel1 = forms::panel(this, QStringLiteral("SSPanel1"), 105, 105, 8520, 6405);
    QWidget* p = SSPanel1;

    Label2 = forms::label(p, QStringLiteral("Label2"), QStringLiteral("Presenze segni"), 345, 150);
    Image1 = new QFrame(p);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    forms::placeTw(Image1, 210, 405, 4260, 2760);
    createChart();
    Picture1 = forms::label(p, QStringLiteral("Picture1"), QStringLiteral("%"), 315, 1560, 195, 300);
    Picture1->setAlignment(Qt::AlignCenter);
    Text1 = new QPlainTextEdit(
        QStringLiteral(
            "Il grafico mostra le presenze percentuali dei segni 1, X e 2 nelle 13 posizioni della colonna."),
        p);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFrameStyle(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFont(forms::font(QStringLiteral("Small Fonts"), 6.75));
    Text1->setFocusPolicy(Qt::NoFocus); // taking the focus passes it to the chart
    Text1->setAutoFillBackground(true);
    {
        QPalette pal = Text1->palette();
        pal.setColor(QPalette::Base, forms::vbColor(0x8000000F));
        Text1->setPalette(pal);
    }
    forms::placeTw(Text1, 450, 2655, 3675, 450);

    Label1 = forms::label(p, QStringLiteral("Label1"), QStringLiteral("Formule derivate"), 4680, 150);
    // Three counts that add up to 13 can be chosen in 15 * 14 / 2 = 105 ways; with the heading row
    // that makes 106 rows.
    grid1 = new forms::FlexGrid(p, QStringLiteral("grid1"), 106, 4, 1, 0);
    forms::placeTw(grid1, 4560, 375, 2055, 2805);
    const int w1[] = {320, 320, 320, 750};
    for (int c = 0; c < 4; ++c) {
        grid1->setColWidthTw(c, w1[c]);
        grid1->setColAlignment(c, Qt::AlignHCenter);
    }
    grid1->setRowHeightTw(240);
    grid1->setScrollBars(forms::FlexGrid::ScrollBars::Vertical);

    Frame2 = forms::frame(p, QStringLiteral("Frame2"), {}, 6735, 285, 1590, 2865);
    Command8 = forms::commandButton(Frame2, QStringLiteral("Command8"), QStringLiteral("?"),
                                    QStringLiteral("Guida in linea"), 315, 360, 945, 345);
    Command8->setFont(forms::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    Command1 = forms::commandButton(Frame2, QStringLiteral("Command1"), QStringLiteral("Ca&lcola"),
                                    QStringLiteral("Calcola statistiche"), 315, 795, 945, 345);
    cmdabort = forms::commandButton(Frame2, QStringLiteral("cmdabort"), QStringLiteral("&Annulla"),
                                    QStringLiteral("Calcola statistiche"), 315, 1230, 945, 345);
    // Enabled only while a computation runs; Command1_Click switches it together with Command1.
    cmdabort->setEnabled(false);
    Command2 = forms::commandButton(Frame2, QStringLiteral("Command2"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), 315, 2190, 945, 345);

    Frame3 =
        forms::frame(p, QStringLiteral("Frame3"),
                     QStringLiteral("Stagioni per il calcolo del rendimento storico"), 195, 3255, 4275, 720);
    Label6 = forms::label(Frame3, QStringLiteral("Label6"), QStringLiteral("Dal"), 195, 330);
    Text2 = seasonBox(Frame3, QStringLiteral("Text2"), 525);
    Label8 = forms::label(Frame3, QStringLiteral("Label8"), QStringLiteral("_"), 1260, 270);
    Label4 = forms::borderedLabel(Frame3, QStringLiteral("Label4"), {}, 1410, 285, 660, 300);
    Label7 = forms::label(Frame3, QStringLiteral("Label7"), QStringLiteral("Al"), 2295, 330);
    Text3 = seasonBox(Frame3, QStringLiteral("Text3"), 2535);
    Label9 = forms::label(Frame3, QStringLiteral("Label9"), QStringLiteral("_"), 3270, 255);
    Label5 = forms::borderedLabel(Frame3, QStringLiteral("Label5"), {}, 3435, 285, 660, 300);

    Frame5 = forms::frame(p, QStringLiteral("Frame5"), QStringLiteral("Progressione"), 4560, 3255, 2055, 720);
    const QFont boldBlue = forms::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    Label11 = forms::label(Frame5, QStringLiteral("Label11"), QStringLiteral("Stag."), 165, 315);
    Label3 = forms::label(Frame5, QStringLiteral("Label3"), {}, 585, 315, 560, 240);
    Label12 = forms::label(Frame5, QStringLiteral("Label12"), QStringLiteral("Conc."), 1170, 315);
    Label10 = forms::label(Frame5, QStringLiteral("Label10"), QStringLiteral("* *"), 1650, 315, 360, 240);
    for (QLabel* l : {Label3, Label10}) {
        l->setFont(boldBlue);
        forms::setForeColor(l, forms::vbColor(0x00FF0000));
    }

    Frame1 = forms::frame(p, QStringLiteral("Frame1"), QStringLiteral("Opzioni di calcolo"), 6735, 3255, 1605,
                          2895);
    chkpres =
        forms::checkBox(Frame1, QStringLiteral("chkpres"), QStringLiteral("Presenze"), 195, 300, 1215, 255);
    chkform =
        forms::checkBox(Frame1, QStringLiteral("chkform"), QStringLiteral("Formule"), 195, 630, 1215, 255);
    Frame4 = forms::frame(Frame1, QStringLiteral("Frame4"), {}, 105, 1005, 1395, 1305);
    // Placed as the title of Frame4, 15 twips above its top edge. It is a child of Frame1 created
    // after Frame4, so it lies on top, and its filled background hides the border line behind it.
    chkrend = forms::checkBox(Frame1, QStringLiteral("chkrend"), QStringLiteral("Rendimento"), 105 + 90,
                              1005 - 15, 1260, 255);
    chkrend->setAutoFillBackground(true);
    opt1312 = forms::optionButton(Frame4, QStringLiteral("opt1312"), QStringLiteral("13 + 12"), 255, 285,
                                  1035, 255);
    opt13 =
        forms::optionButton(Frame4, QStringLiteral("opt13"), QStringLiteral("Solo 13"), 255, 600, 1035, 255);
    opt12 =
        forms::optionButton(Frame4, QStringLiteral("opt12"), QStringLiteral("Solo 12"), 255, 915, 1035, 255);
    opt1312->setChecked(true);
    chkall = forms::checkBox(Frame1, QStringLiteral("chkall"), QStringLiteral("Tutto"), 210, 2340, 1095, 255);

    grid2 = new forms::FlexGrid(p, QStringLiteral("grid2"), 9, 5, 1, 2);
    forms::placeTw(grid2, 180, 4005, 6465, 2160);
    // The five widths add up to 1035 + 960 + 1800 + 1400 + 1150 = 6345 twips, within the 6465 of
    // the grid.
    grid2->setColWidthTw(0, 1035);
    grid2->setColWidthTw(1, 960);
    grid2->setColWidthTw(2, 1800);
    grid2->setColWidthTw(3, 1400);
    grid2->setColWidthTw(4, 1150);
    for (int c = 0; c < 5; ++c)
        grid2->setColAlignment(c, Qt::AlignHCenter);
    // Nine rows fit the grid's height; the columns fit its width.
    grid2->setRowHeightTw(225);
    grid2->setScrollBars(forms::FlexGrid::ScrollBars::Vertical);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdabort, &QPushButton::clicked, this, [this] { cmdabort_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command8, &QPushButton::clicked, this, [] { side_windows().showHelp(); });
    forms::onChange(Text2, [this] { Text2_Change(); });
    forms::onChange(Text3, [this] { Text3_Change(); });
    forms::onClick(chkall, [this] { chkall_Click(); });
}

void frmstat::createChart() {
    // One group of bars for each of the 13 positions, with one bar per sign; the data calls count
    // both positions and signs from 1.
    MSChart1 = new charts::BarChart(SSPanel1, QStringLiteral("MSChart1"), 13,
                                    {QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2")}, 270, 450,
                                    4155, 2670);
    for (int i = 1; i <= 13; ++i)
        MSChart1->setRowLabel(i, QString::number(i));
    // Room on the left for the percent sign and below for the explanation.
    MSChart1->chart()->setMargins(
        QMargins(forms::twipsToPx(180), 0, forms::twipsToPx(60), forms::twipsToPx(450)));
}

int frmstat::chartValue(int i, int s) const {
    // The cast loses nothing, because the window writes only 0 or whole percentages into the
    // chart.
    return static_cast<int>(MSChart1->data(i, s));
}

// Puts the window back to its starting state at every load, so results and options from an earlier
// opening do not carry over.
void frmstat::Form_Load() {
    if (main_) {
        forms::openedBy(this, main_, main_->cmdstat);
        forms::centreOver(this, main_);
    }
    const Module1& m = model();
    for (int i = 1; i <= 13; ++i)
        for (int s = 1; s <= 3; ++s)
            MSChart1->setData(i, s, 0);
    const char* const heads1[] = {"1", "X", "2", "Colonne"};
    // Cutting the grid down to its heading row and growing it again leaves the data rows blank.
    // Both passes use the same step before they write.
    grid1->setRows(1);
    grid1->setRows(106);
    for (int c = 0; c < 4; ++c)
        grid1->setTextMatrix(0, c, QString::fromLatin1(heads1[c]));
    const char* const heads2[] = {"Campionato", "Concorso", "Punteggio", "Somma vinta", "Ricavo"};
    grid2->setRows(1);
    grid2->setRows(9);
    for (int c = 0; c < 5; ++c)
        grid2->setTextMatrix(0, c, QString::fromLatin1(heads2[c]));

    // chkall is cleared before chkrend is ticked further down, because chkall_Click unticks all
    // three options and would otherwise wipe out that default.
    chkall->setChecked(false);
    chkpres->setChecked(false);
    chkform->setChecked(false);
    opt1312->setChecked(true);
    Text2->setText(QString::number(m.stag_in));
    Text3->setText(QString::number(QDate::currentDate().year()));
    // Called directly because setting a box to the text it already holds signals no change, and
    // the labels must be filled in that case too.
    Text2_Change();
    Text3_Change();
    chkrend->setChecked(true);
    Label10->setText(QStringLiteral("* *"));
    Command1->setEnabled(true);
    cmdabort->setEnabled(false);
    running_ = stopReq_ = closeReq_ = false;
}

void frmstat::Form_QueryUnload(bool& cancel, int) {
    if (running_) {
        // The computation stops at its next look at the requests and then closes the window.
        closeReq_ = true;
        // The passes are still on the call stack and use the window's members, so it must not
        // unload now. Command1_Click unloads it once they have returned.
        cancel = true;
    }
}

// A season box keeps only digits (anything else is refused) and its label shows the year after.
static bool seasonChange(forms::TextBox* box, QLabel* nextYear) {
    // The loop stops at the first character that is not a digit. The refusing() test leaves alone
    // a change that arrives while a refusal is already being handled.
    for (QChar c : box->text())
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && !box->refusing()) {
            box->refuse();
            return false;
        }
    // "1998" gives " 1999"; an empty box counts as 0 and gives " 1".
    nextYear->setText(blankNumber(yearOf(box) + 1));
    return true;
}

void frmstat::Text2_Change() {
    // Label3 shows the first season until secondPass replaces it with the season being scored.
    // Refused text never reaches it.
    if (seasonChange(Text2, Label4)) Label3->setText(Text2->text());
}

void frmstat::Text3_Change() {
    seasonChange(Text3, Label5);
}

void frmstat::chkall_Click() {
    // Ticking "Tutto" ticks and locks the three options. Clearing it unticks and frees them, so
    // choices made before are lost.
    const bool all = chkall->isChecked();
    for (QCheckBox* b : {chkpres, chkform, chkrend}) {
        b->setChecked(all);
        b->setEnabled(!all);
    }
}

void frmstat::cmdabort_Click() {
    // Nothing stops at once: the flag takes effect when a pass next calls requested(). The button
    // is disabled because a second click would add nothing.
    stopReq_ = true;
    cmdabort->setEnabled(false);
}

// During a run the close is only noted, and Command1_Click carries it out at its end.
void frmstat::Command2_Click() {
    if (running_)
        closeReq_ = true;
    else
        unload();
}

bool frmstat::yieldAndCheck() {
    // Events have to be processed before the test, since a click that is still waiting in the
    // queue has not raised its flag yet.
    forms::doEvents();
    return requested();
}

void frmstat::Command1_Click() {
    // The passes process events, so this handler can be entered again before the first call has
    // returned.
    if (running_) return;
    if (!chkpres->isChecked() && !chkform->isChecked() && !chkrend->isChecked()) {
        warn(QStringLiteral("Spuntare almeno una voce nel riquadro 'Opzioni di calcolo'."));
        return;
    }
    if (chkrend->isChecked()) {
        // The lower limit is applied first because raising the start may carry it past the end.
        // For 1940 to 1945, the start becomes 1951 and then the end follows to 1951.
        if (yearOf(Text2) < 1951) Text2->setText(QStringLiteral("1951"));
        if (yearOf(Text2) > yearOf(Text3)) Text3->setText(Text2->text());
    }
    forms::setBusyPointer(true);
    Command1->setEnabled(false);
    cmdabort->setEnabled(true);
    // Command1 has just been disabled and cannot keep the focus, so it moves to the button that
    // stops the run.
    cmdabort->setFocus();
    running_ = true;
    // Requests left from before must be cleared ahead of the first pass, or it would end at its
    // first test.
    stopReq_ = false;
    closeReq_ = false;

    bool finished = true;
    // Presences and formulas share one read of the list. The second pass is skipped when the first
    // was stopped or failed.
    if (chkpres->isChecked() || chkform->isChecked()) finished = firstPass();
    if (finished && chkrend->isChecked()) finished = secondPass();

    // Ended or stopped: what was written stays; "&Annulla" is disabled either way.
    (void)finished;
    // Must be cleared before the unload below: while it is true, Form_QueryUnload cancels the
    // closing and only sets closeReq_ again.
    running_ = false;
    stopReq_ = false;
    Command1->setEnabled(true);
    cmdabort->setEnabled(false);
    forms::setBusyPointer(false);
    if (closeReq_) {
        closeReq_ = false;
        unload();
    }
}

// Returns false when stopped or when reading fails, true when complete. Nothing is shown until the
// whole list has been read, so stopping during the read leaves the chart and the table as they
// were.
bool frmstat::firstPass() {
    const Module1& m = model();
    Presences pres;
    FormulaTable formulas;
    forms::YieldTimer yield;
    try {
        ColumnListReader rd(m.app_path + "stampa.mdb");
        for (;;) {
            yield.poll();
            // Tested on each round before the next column is fetched, right after the poll that
            // may have let a click through.
            if (requested()) return false;
            if (!rd.next()) break;
            pres.add(rd.colonna());
            if (chkform->isChecked()) formulas.add(rd.colonna());
        }
    } catch (const OutputError& e) {
        // The normal pointer comes back before the message, which waits for the user.
        forms::setBusyPointer(false);
        warn(QString::fromStdString(e.what()));
        return false;
    }
    // The total is the model's n_fin(0), not a count kept while reading. A sign found 250 times at
    // a position among 1000 columns gives 25.
    if (chkpres->isChecked())
        for (int i = 1; i <= 13; ++i)
            for (int s = 1; s <= 3; ++s)
                MSChart1->setData(
                    i, s,
                    whole_percent(pres.count(static_cast<std::size_t>(i), static_cast<std::size_t>(s)),
                                  m.n_fin(0)));
    if (yieldAndCheck()) return false;
    if (chkform->isChecked()) {
        grid1->setRows(1);
        grid1->setRows(106);
        int row = 0;
        // Formulas without a column are left out and the others move up: if only entries 2 and 5
        // have columns, they fill grid rows 1 and 2.
        for (int k = 1; k <= FormulaTable::kRows; ++k) {
            const FormulaRow& f = formulas.row(k);
            if (f.columns == 0) continue;
            ++row;
            grid1->setTextMatrix(row, 0, blankNumber(f.n1));
            grid1->setTextMatrix(row, 1, blankNumber(f.nX));
            grid1->setTextMatrix(row, 2, blankNumber(f.n2));
            grid1->setTextMatrix(row, 3, blankNumber(f.columns));
        }
    }
    if (yieldAndCheck()) return false;
    forms::setBusyPointer(false);
    return true;
}

// Reads the contests and then all the columns before it scores anything, so a failed read leaves
// the table empty. A stop during scoring keeps the rows already written.
bool frmstat::secondPass() {
    const Module1& m = model();
    // Needed again because firstPass switches the busy pointer off when it completes.
    forms::setBusyPointer(true);
    grid2->setRows(1);
    grid2->setRows(9);
    std::vector<Contest> contests;
    auto set = std::make_unique<ColumnSet>();
    try {
        // Uses the season limits that Command1_Click has already put in order.
        contests = read_contests(m.app_path + m.arc_col, corvane::connect(PasswordKey::Columns),
                                 yearOf(Text2), yearOf(Text3));
        forms::YieldTimer yield;
        ColumnListReader rd(m.app_path + "stampa.mdb");
        for (;;) {
            yield.poll();
            if (requested()) return false;
            if (!rd.next()) break;
            set->add(rd.colonna());
        }
    } catch (const OutputError& e) {
        forms::setBusyPointer(false);
        warn(QString::fromStdString(e.what()));
        return false;
    }
    // The cast comes before the multiplication so that the product is worked out in 64 bits.
    // 3,000,000 columns at a price of 1000 cost 3,000,000,000, more than a signed 32-bit number
    // can hold.
    const std::int64_t cost = static_cast<std::int64_t>(m.n_fin(0)) * m.prezzo;
    int listed = 0;
    for (const Contest& c : contests) {
        // Sees the requests raised by the doEvents call that ended the previous round.
        if (requested()) return false;
        Label3->setText(QString::fromStdString(c.data.substr(0, 4)));
        Label10->setText(QString::fromStdString(c.conc.substr(0, 4)));
        // Read anew for each contest, so a choice changed during the run applies from the next
        // contest on. With neither single option chosen, 13 and 12 both count.
        const YieldOption option = opt13->isChecked()   ? YieldOption::Only13
                                   : opt12->isChecked() ? YieldOption::Only12
                                                        : YieldOption::Both;
        // An empty result means the contest gets no row, so listed counts the rows written and not
        // the contests examined.
        if (const auto cells = yield_cells(option, score(*set, c.colonna), c, cost)) {
            ++listed;
            // The grid starts with 9 rows and grows by one from the sixth entry on, which keeps
            // three blank rows below the last one: 6 entries give 10 rows and 20 give 24. The row
            // written next therefore always exists.
            if (listed >= 6) grid2->setRows(grid2->rows() + 1);
            grid2->setTextMatrix(listed, 0, QString::fromStdString(c.data));
            grid2->setTextMatrix(listed, 1, QString::fromStdString(c.conc));
            grid2->setTextMatrix(listed, 2, QString::fromStdString(cells->punteggio));
            grid2->setTextMatrix(listed, 3, QString::fromStdString(cells->somma));
            grid2->setTextMatrix(listed, 4, QString::fromStdString(cells->ricavo));
        }
        // Lets the new row and the progress labels be painted and lets a click on cancel or close
        // come through.
        forms::doEvents();
    }
    forms::setBusyPointer(false);
    return true;
}

// ---------------------------------------------------------------------------------------------

namespace {} // namespace

void connect_frmstat(Frmbase& main) {
    // Links the window type to its command in the main window; frmstat_window reads the slot for
    // the same type.
    program::connectWindow<frmstat>(main, Command::frmstat);
}

frmstat* frmstat_window() {
    return forms::windowSlot<frmstat>();
}

} // namespace corvane
