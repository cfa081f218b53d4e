/*
 * Turns the archive's sign counts into percentages for each position and hands them to the main
 * window. Command1_Click runs the count, charts the raw shares and keeps the processed ones in
 * val_elab_, which the grid shows. Command3_Click takes its percentages from val_elab_ alone, so
 * its button is enabled only once a count has gone through, and Form_Load empties the results and
 * disables it again.
 */
#include "vendaro/filters/ui/frmauto.h"

#include "charts/barchart.h"
#include "charts/percent.h"
#include "filters/history.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/flexgrid.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "vb/number.h"
#include "vendaro/core/PercBoxes.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Module1_ui.h"
#include "vendaro/filters/Percentages.h"
#include "vendaro/filters/ui/FilterFrames.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vendaro {

namespace {

// In the order of the sign codes: entry 0 belongs to code 1 and entry 3, "M", to code 4.
const QStringList kSeries = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                             QStringLiteral("M")};

} // namespace

frmauto::frmauto(Frmbase* main)
    : filters::FilterWindow(main, filter_frame_client(QStringLiteral("frmauto"), 7635, 4395)) {
    // values() is public and may be asked before the first load, so it must find zeros.
    val_elab_.fill(0);
    Frame2 = forms::frame(this, QStringLiteral("Frame2"), QStringLiteral("Valori elaborati"), 5040, 45, 2520,
                          4215);
    Grid1 = new forms::FlexGrid(Frame2, QStringLiteral("Grid1"), 13, 5, 1, 1);
    forms::placeTw(Grid1, 225, 315, 2250, 3180);
    Grid1->setScrollBars(forms::FlexGrid::ScrollBars::None);
    Grid1->setRowHeightTw(240);
    for (int c = 0; c < 5; ++c) {
        Grid1->setColWidthTw(c, 420);
        Grid1->setColAlignment(c, Qt::AlignHCenter);
    }
    forms::label(Frame2, QStringLiteral("Label2"), QStringLiteral("Soglia"), 555, 3705);
    Text1 = forms::textBox(Frame2, QStringLiteral("Text1"), 1155, 3660, 630, 300, 4);
    Text1->setText(QStringLiteral("0"));
    Text1->setSelectAllOnFocus(true);
    forms::onChange(Text1, [this] { Text1_Change(); });
    forms::label(Frame2, QStringLiteral("Label1"), QStringLiteral("%"), 1845, 3705);

    Frame1 = forms::frame(this, QStringLiteral("Frame1"), QStringLiteral("Valori reali"), 90, 45, 4890, 3675);
    MSChart1 = new charts::BarChart(Frame1, QStringLiteral("MSChart1"), 12, kSeries, 60, 180, 4785, 3450);
    Picture1 = forms::label(Frame1, QStringLiteral("Picture1"), QStringLiteral("%"), 120, 1710, 195, 300);
    Picture1->setFont(forms::boldFont());

    Command1 = forms::commandButton(this, QStringLiteral("Command1"), QStringLiteral("C&alcola"),
                                    QStringLiteral("Inizia calcolo"), 165, 3855, 1080, 390);
    forms::onClick(Command1, [this] { Command1_Click(); });
    Command3 = forms::commandButton(this, QStringLiteral("Command3"), QStringLiteral("Acce&tta"),
                                    QStringLiteral("Trasferisci nel pronostico"), 1275, 3855, 1080, 390);
    forms::onClick(Command3, [this] { Command3_Click(); });
    Command7 = helpButton(this, QStringLiteral("Command7"), 2385, 3855, 1080, 390);
    Command2 = closeButton(this, QStringLiteral("Command2"), 3810, 3855, 1080, 390);
}

void frmauto::Form_Load() {
    filters::FilterWindow::Form_Load();
    // A window opened again starts without results.
    val_elab_.fill(0);
    // With val_elab_ all zero, accepting would untick every sign of the base, so the button stays
    // off until a count succeeds.
    Command3->setEnabled(false);
    MSChart1->clear();
    for (int i = 1; i <= 12; ++i)
        MSChart1->setRowLabel(i, QString::number(i));
    MSChart1->setValueMax(100);
    const QString headings[5] = {QStringLiteral("Pos."), kSeries[0], kSeries[1], kSeries[2], kSeries[3]};
    for (int c = 0; c < 5; ++c)
        Grid1->setTextMatrix(0, c, headings[c]);
    for (int r = 1; r <= 12; ++r) {
        Grid1->setTextMatrix(r, 0, QString::number(r));
        for (int c = 1; c < 5; ++c)
            Grid1->setTextMatrix(r, c, QString());
    }
}

void frmauto::Text1_Change() {
    // A comma, a text that is no number and a number above 100 empty the box, without a message.
    const std::string t = Text1->text().toStdString();
    double v = 0;
    // v is compared only after threshold_number has accepted the text. Should clearing the box
    // report a change in turn, the empty text fails the first test and the handler ends there.
    if (!t.empty() && (!threshold_number(t, v) || v > 100)) Text1->clear();
}

void frmauto::Command1_Click() {
    // Disabled before the count, so a run that ends early leaves nothing to accept, although
    // val_elab_, the chart and the grid still hold the previous results.
    Command3->setEnabled(false);
    Module1& m = model();
    if (!filters::runHistory([&m] { return static_cast<long long>(signs_history(m, history_source(m))); }))
        return;
    for (std::size_t s = 1; s <= 4; ++s)
        for (std::size_t i = 1; i <= 12; ++i)
            MSChart1->setData(static_cast<int>(i), static_cast<int>(s),
                              charts::whole_percent(m.st_pres(i, s), m.n_col_arc));
    // An empty or unreadable box counts as 0. The box holds a percentage while
    // processed_percentages takes a fraction: 15 is passed as 0.15.
    double threshold = 0;
    if (!threshold_number(Text1->text().toStdString(), threshold)) threshold = 0;
    val_elab_ = processed_percentages(m, threshold / 100);
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 4; ++c)
            Grid1->setTextMatrix(
                r, c, QString::number(val_elab_(static_cast<std::size_t>(r), static_cast<std::size_t>(c))));
    Command3->setEnabled(true);
}

void frmauto::Command3_Click() {
    auto* f = qobject_cast<Frmbase*>(opener());
    // Without a main window as opener nothing is transferred and this window stays open.
    if (!f) return;
    Module1& m = model();
    // Stays raised while the boxes below are set from code and is lowered before unload(); a
    // return added in between would leave it set.
    m.busy = true;
    f->Chkpicc->setChecked(false);
    f->Chkpicc->setText(QStringLiteral("Disabilitato"));
    forms::setBackColor(f->Chkpicc, forms::vbColor(0x8000000Fu));
    f->Label5->setText(QStringLiteral("Combinazioni integrali: 0"));
    f->Label9->setText(QStringLiteral("Costo integrale: 0"));
    m.picc_on = 0;
    // Starts at 1 because it becomes the product of the signs chosen at each position: two
    // positions with 2 signs, one with 3 and the rest with 1 give 2 * 2 * 3 = 12. A position
    // without signs makes it 0.
    m.comb_int = 1;
    bool filled = true;
    for (int p = 1; p <= 12; ++p) {
        const auto i = static_cast<std::size_t>(p);
        double total = 0;
        int chosen = 0;
        for (std::size_t s = 1; s <= 4; ++s)
            total += val_elab_(i, s);
        f->Label4[p - 1]->setText(QString::number(static_cast<long long>(total)) + QStringLiteral("%"));
        // One position whose values total 0 makes this false for good, whatever the later ones
        // hold.
        filled = filled && total > 0;
        // The tick, the percentage box and the model's base entry all follow the same test, so a
        // sign with 0 leaves all three together.
        for (int s = 1; s <= 4; ++s) {
            const double v = val_elab_(i, static_cast<std::size_t>(s));
            f->signBox(p, s)->setChecked(v != 0);
            forms::TextBox* box = f->percBox(p, s);
            box->setEnabled(v != 0);
            box->setText(v != 0 ? QString::number(static_cast<long long>(v)) : QString());
            m.base(i, static_cast<std::size_t>(s)) = v != 0 ? 1 : 0;
            chosen += v != 0;
        }
        m.comb_int *= chosen;
    }
    // The totals are worked out only when each of the 12 positions has a sign; otherwise the
    // labels keep the zeros written above.
    if (filled) {
        cond_on();
        f->Label5->setText(QStringLiteral("Combinazioni integrali: ") +
                           QString::fromStdString(vb::formatWhole(m.comb_int, "#,###")));
        f->Label9->setText(
            QStringLiteral("Costo integrale: ") +
            QString::fromStdString(vb::formatWhole(integral_cost(m.comb_int, m.prezzo), "#,###")));
    } else {
        cond_off();
    }
    m.busy = false;
    unload();
}

} // namespace vendaro
