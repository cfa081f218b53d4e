/*
 * Edits a table of formulas, each giving how many times the four signs occur in a column, and
 * charts how often the ticked ones come up in the archive. Grid edits go straight to the model's
 * fder table, and a changed count takes the row's tick away, so it must pass the sum check again.
 * history counts into tab_form_, draws the first bars from graf_tab_ and widens the window to
 * uncover the chart; the scroll bar then pages through graf_tab_. "Top N" uses the same count to
 * fill the grid instead. Form_Load must run first, as it builds tab_form_ and measures the narrow
 * width.
 */
#include "vendaro/filters/ui/frmfder2.h"

#include "charts/barchart.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "filters/history.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/flexgrid.h"
#include "forms/pointer.h"
#include "forms/spinner.h"
#include "forms/twips.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/filters/ui/FilterFrames.h"

#include <QApplication>
#include <QBitmap>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

namespace vendaro {

namespace {

constexpr int kWidthTw = 4440; // the client area at load: the formula grid only
constexpr int kHeightTw = 4560;
constexpr int kChartPanelTw = 6000;
// As many rows as there are ways to split 12 into four counts from 0 up: 15 * 14 * 13 / 6 = 455.
constexpr int kRows = 455;
constexpr int kOn = 5; // the grid's "On" column
constexpr int kBars = 10;

std::size_t at(int v) {
    return static_cast<std::size_t>(v);
}

} // namespace

frmfder2::frmfder2(Frmbase* main)
    : filters::FilterWindow(main, filter_frame_client(QStringLiteral("frmfder2"), kWidthTw, kHeightTw)) {
    Frame1 = forms::frame(this, QStringLiteral("Frame1"), QString(), 60, 30, kWidthTw - 120, kHeightTw - 90);

    MSFlexGrid1 = new forms::FlexGrid(Frame1, QStringLiteral("MSFlexGrid1"), kRows + 1, 6, 1, 1);
    forms::placeTw(MSFlexGrid1, 120, 150, 2580, 4200);
    MSFlexGrid1->setRowHeightTw(240);
    MSFlexGrid1->setScrollBars(forms::FlexGrid::ScrollBars::Vertical);
    MSFlexGrid1->setColWidthTw(0, 500);
    for (int c = 0; c <= kOn; ++c) {
        if (c > 0) MSFlexGrid1->setColWidthTw(c, 350);
        MSFlexGrid1->setColAlignment(c, Qt::AlignHCenter);
    }
    connect(MSFlexGrid1, &forms::FlexGrid::keyPress, this, [this](const QString& k) { Grid_KeyPress(k); });
    connect(MSFlexGrid1, &forms::FlexGrid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers shift) { Grid_KeyDown(key, shift); });
    // Entering a cell forgets the digits typed so far, so the first digit there is not taken as
    // the continuation of a number from another cell.
    connect(MSFlexGrid1, &forms::FlexGrid::enterCell, this, [this] { n_cifre_ = kNoDigits; });
    // Mouse presses on a scrolling view arrive at its viewport, so the filter sits there and not
    // on the grid itself.
    MSFlexGrid1->viewport()->installEventFilter(this);

    const int left = 2850, width = 1410;
    Check2 = enableToggle(Frame1, QStringLiteral("Check2"), left, 150, width, 390);
    filters::tintWhenTicked(Check2);
    bindEnable(
        Check2, [] { return model().fder_on == 1 ? 1 : 0; },
        [](int v) { model().fder_on = static_cast<Byte>(v); });
    Command2 = historyButton(Frame1, QStringLiteral("Command2"), history_picture(), left, 690, width, 600);
    Frame3 =
        forms::frame(Frame1, QStringLiteral("Frame3"), QStringLiteral("Top N:"), left, 1440, width, 1095);
    msktopn = new forms::MaskEdBox(Frame3, 3);
    msktopn->setObjectName(QStringLiteral("msktopn"));
    msktopn->setSelectAllOnFocus(true);
    forms::placeTw(msktopn, 120, 285, 570, 300);
    Command4 =
        forms::commandButton(Frame3, QStringLiteral("Command4"), QStringLiteral("Ca&lcola"),
                             QStringLiteral("Formule a probabilità maggiore"), 120, 660, width - 240, 345);
    forms::onClick(Command4, [this] { Command4_Click(); });
    Command3 = resetButton(Frame1, QStringLiteral("Command3"), left, 2700, width, 390);
    Command6 = helpButton(Frame1, QStringLiteral("Command6"), left, 3240, width, 390);
    Command1 = closeButton(Frame1, QStringLiteral("Command1"), left, 3780, width, 390);

    // The chart panel, beyond the width at load.
    Frame2 = forms::frame(this, QStringLiteral("Frame2"), QString(), kWidthTw, 30, kChartPanelTw - 60,
                          kHeightTw - 90);
    Picture1 = forms::label(Frame2, QStringLiteral("Picture1"), QString(), 120, 150, 300, 300);
    Picture1->setPixmap(history_picture().pixmap(forms::twipsToPx(300), forms::twipsToPx(300)));
    MSChart1 = new charts::BarChart(Frame2, QStringLiteral("MSChart1"), kBars, {}, 480, 90, 5340, 3255);
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame2);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    forms::placeTw(HScroll1, 480, 3390, 5340, 255);
    HScroll1->setEnabled(false);
    forms::onChange(HScroll1, [this] { HScroll1_Change(HScroll1->value()); });
    forms::label(Frame2, QStringLiteral("Label5"), QStringLiteral("Percentuale copertura totale:"), 480,
                 3900);
    Label6 = forms::borderedLabel(Frame2, QStringLiteral("Label6"), QString(), 2640, 3855, 945, 300);
    forms::setBackColor(Label6, Qt::white);
    forms::label(Frame2, QStringLiteral("Label4"), QStringLiteral("%"), 3645, 3900);
    Command5 = forms::commandButton(Frame2, QStringLiteral("Command5"), QStringLiteral("&Nascondi"),
                                    QStringLiteral("Nascondi grafico"), 4800, 3825, 1020, 390);
    forms::onClick(Command5, [this] { Command5_Click(); });

    // The tick, its white ground left out; without the file the cell stays empty.
    tick_ = QPixmap(QString::fromStdString(model().app_path) + QStringLiteral("spun.bmp"));
    if (!tick_.isNull()) tick_.setMask(tick_.createMaskFromColor(Qt::white));
}

// Compares outer widths, borders included, because larg_base_ is measured that way at load.
bool frmfder2::widened() const {
    return forms::formOuterSizePx(this).width() > forms::twipsToPx(larg_base_);
}

void frmfder2::Form_Load() {
    // A window opened again starts narrow, with an empty chart and "Top N", and the formula
    // table in building order.
    forms::setFormSizeTw(this, frame().widthTw, frame().heightTw);
    // Measured right after the window is set to its narrow size. Widening, hiding the chart and
    // widened() all start from this value, so it must not be taken while the chart shows.
    larg_base_ = forms::pxToTwips(forms::formOuterSizePx(this).width());
    msktopn->clear();
    tab_form_ = formula_table();
    graf_tab_.clear();
    clearChart();
    filters::FilterWindow::Form_Load();
    n_cifre_ = kNoDigits;
}

// Coming back to the window also starts a new number, even though the cursor has not left its
// cell.
void frmfder2::Form_Activate() {
    filters::FilterWindow::Form_Activate();
    n_cifre_ = kNoDigits;
}

// Copies one row from the model to the grid. A row of four zeros is shown blank, but a zero beside
// other counts is written out: 0, 5, 7, 0 shows all four figures.
void frmfder2::showRow(int r) {
    const Module1& m = model();
    const auto i = at(r);
    const bool any = m.fder(i, 1) || m.fder(i, 2) || m.fder(i, 3) || m.fder(i, 4);
    for (int c = 1; c <= 4; ++c)
        MSFlexGrid1->setTextMatrix(r, c, any ? QString::number(m.fder(i, at(c))) : QString());
    MSFlexGrid1->setCellPicture(r, kOn, m.fder(i, 5) == 1 ? tick_ : QPixmap());
}

void frmfder2::fillControls() {
    const QString headings[6] = {QString(),           QStringLiteral("0"), QStringLiteral("1"),
                                 QStringLiteral("2"), QStringLiteral("M"), QStringLiteral("On")};
    for (int c = 1; c <= kOn; ++c) {
        MSFlexGrid1->setTextMatrix(0, c, headings[c]);
        MSFlexGrid1->setCellAlignment(0, c, Qt::AlignHCenter);
    }
    for (int r = 1; r <= kRows; ++r) {
        MSFlexGrid1->setTextMatrix(r, 0, QString::number(r));
        showRow(r);
    }
    MSFlexGrid1->setCurrent(1, 1);
}

bool frmfder2::eventFilter(QObject* watched, QEvent* e) {
    if (watched == MSFlexGrid1->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        const QModelIndex cell = MSFlexGrid1->indexAt(me->position().toPoint());
        // Row 0 holds the headings and is left to the grid, as is a press outside the cells, where
        // the index has column -1.
        if (cell.column() == kOn && cell.row() >= 1) {
            MSFlexGrid1->setCurrent(cell.row(), kOn);
            toggle(cell.row());
            // The press is used up here and the grid does not see it, which is why the cursor was
            // moved by hand above.
            return true;
        }
    }
    return filters::FilterWindow::eventFilter(watched, e);
}

// Sets the tick in the grid and the model together. The cursor's column is noted first and put
// back if placing the picture moved it, so typing goes on in the same count cell.
void frmfder2::setOn(int row, bool on) {
    const int col = MSFlexGrid1->col();
    MSFlexGrid1->setCellPicture(row, kOn, on ? tick_ : QPixmap());
    model().fder(at(row), 5) = on ? 1 : 0;
    if (MSFlexGrid1->col() != col) MSFlexGrid1->setCurrent(MSFlexGrid1->row(), col);
}

// Flips a row's switch after checking that its counts add up to 12, as 5, 4, 2 and 1 do. Any other
// sum shows the message and leaves the row off, also when it was on before. The sum is taken from
// the grid's text, the present state from the model.
void frmfder2::toggle(int row) {
    int sum = 0;
    for (int c = 1; c <= 4; ++c)
        sum += cell_count(MSFlexGrid1->textMatrix(row, c).toStdString());
    if (sum != 12) {
        dialogs::msgBox(QStringLiteral("La somma dei valori nelle quattro caselle deve essere 12 !"),
                        dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("AVVERTENZA"));
        setOn(row, false);
        return;
    }
    setOn(row, model().fder(at(row), 5) != 1);
}

void frmfder2::Grid_KeyPress(const QString& key) {
    const int row = MSFlexGrid1->row(), col = MSFlexGrid1->col();
    if (row < 1 || row > kRows) return;
    if (col == kOn) {
        if (key == QStringLiteral(" ")) toggle(row);
        return;
    }
    // The size is tested before the first character is read, so an empty key text cannot be
    // indexed.
    if (col < 1 || col > 4 || key.size() != 1 || key.at(0) < u'0' || key.at(0) > u'9') return;
    std::string cell = MSFlexGrid1->textMatrix(row, col).toStdString();
    // A new count can break the sum of 12 that was checked when the row was ticked, so the tick
    // goes when typeCount reports true.
    if (filters::typeCount(cell, n_cifre_, static_cast<char>(key.at(0).unicode()))) setOn(row, false);
    MSFlexGrid1->setTextMatrix(row, col, QString::fromStdString(cell));
    // The model gets the number read back from the finished cell text, which keeps the two in
    // step.
    model().fder(at(row), at(col)) = static_cast<Byte>(cell_count(cell));
}

void frmfder2::Grid_KeyDown(int key, Qt::KeyboardModifiers shift) {
    if (key != Qt::Key_Delete || (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return;
    const int row = MSFlexGrid1->row(), col = MSFlexGrid1->col();
    if (row < 1 || row > kRows || col < 1 || col > 4) return;
    MSFlexGrid1->setTextMatrix(row, col, QString());
    model().fder(at(row), at(col)) = 0;
    // Emptying a count upsets the sum as typing does, so the row has to be ticked again.
    setOn(row, false);
}

// Also disables the scroll bar, so that the user cannot page entries of an earlier count back into
// the emptied chart.
void frmfder2::clearChart() {
    MSChart1->clear();
    Label6->clear();
    HScroll1->setEnabled(false);
}

// Shows the ten entries that start at position p: with p = 3 the first bar is graf_tab_[3], the
// fourth entry. Bar heights are percentages of the archive columns, so a count of 50 in 2000
// columns gives 50 / 20 = 2.5. Positions past the end of the table use an empty entry, and an
// empty archive gives 0 instead of a division by zero.
void frmfder2::HScroll1_Change(int p) {
    const double columns = static_cast<double>(model().n_col_arc) * 0.01;
    for (int k = 1; k <= kBars; ++k) {
        const std::size_t e = at(p + k - 1);
        const ChartEntry entry = e < graf_tab_.size() ? graf_tab_[e] : ChartEntry{};
        MSChart1->setRowLabel(k, QStringLiteral(" ") + QString::number(entry.row));
        MSChart1->setData(k, 1, columns > 0 ? static_cast<double>(entry.count) / columns : 0);
    }
    MSChart1->fitValueAxis();
}

void frmfder2::history() {
    Module1& m = model();
    // Each way out of this method has to switch the busy pointer off again, the early returns
    // included.
    forms::setBusyPointer(true);
    Long columns = 0;
    try {
        columns = formulas_history(m, tab_form_, history_source(m));
    } catch (const HistoryError& e) {
        forms::setBusyPointer(false);
        dialogs::warn(QString::fromStdString(e.what()));
        return;
    }
    // Ordering is skipped when no column was counted, since there are no frequencies to order by.
    if (columns > 0) filters::orderFormulas(tab_form_, kRows - 1);
    const std::size_t pairs = duplicate_formulas(m).size();
    // The question comes once for each duplicate found, and the first answer other than yes ends
    // the run. The chart then stays as it was, though tab_form_ already holds the new counts and
    // order.
    for (std::size_t k = 0; k < pairs; ++k) {
        const int answer = dialogs::msgBox(
            QStringLiteral("Attenzione: ci sono delle formule duplicate. Il risultato del calcolo "
                           "potrebbe non avere senso. Continuare?"),
            dialogs::vbQuestion | dialogs::vbYesNo, QStringLiteral("Avvertenza"));
        if (answer != dialogs::vbYes) {
            forms::setBusyPointer(false);
            return;
        }
    }
    graf_tab_.clear();
    if (columns > 0) {
        graf_tab_ = formula_chart(m, tab_form_);
        // Starts from the narrow width and not the present one, so a second run with the chart
        // open does not widen the window further.
        forms::setFormSizeTw(this, larg_base_ + forms::pxToTwips(Frame2->width()) + 100, frame().heightTw);
        // Lets the window take its new size before the bars are filled in.
        QApplication::processEvents();
        for (int r = 1; r <= kBars; ++r) {
            const std::size_t e = at(r - 1);
            const ChartEntry entry = e < graf_tab_.size() ? graf_tab_[e] : ChartEntry{};
            MSChart1->setRowLabel(r,
                                  entry.row ? QStringLiteral(" ") + QString::number(entry.row) : QString());
            // One hundredth of the columns is the divisor, so the bar is a percentage: 30 hits in
            // 1500 columns give 30 / 15 = 2.
            MSChart1->setData(r, 1, static_cast<double>(entry.count) / (static_cast<double>(columns) * 0.01));
        }
        MSChart1->fitValueAxis();
    } else {
        // The normal pointer returns for as long as the message is open; the busy one follows
        // because the coverage is still to be computed.
        forms::setBusyPointer(false);
        filters::warnNoColumns();
        forms::setBusyPointer(true);
    }
    const int ticked = ticked_rows(m);
    if (ticked > kBars) {
        // Without the blocker, changing the range or value could call HScroll1_Change and redraw
        // the bars just filled.
        const QSignalBlocker quiet(HScroll1);
        // The last position still fills all ten bars: with 14 ticked rows the range is 0 to 4, and
        // position 4 shows entries 4 to 13.
        HScroll1->setRange(0, ticked - kBars);
        HScroll1->setValue(0);
        HScroll1->setEnabled(true);
    } else {
        HScroll1->setEnabled(false);
    }
    const auto [covered, total] = formula_coverage(m, tab_form_);
    forms::setBusyPointer(false);
    // A total of 0 leaves no percentage to compute, so the label shows "?" instead.
    if (total == 0) {
        Label6->setText(QStringLiteral("?"));
        filters::warnNoColumns();
    } else {
        Label6->setText(QString::fromStdString(filters::coverageText(covered, total)));
    }
}

// Narrows the window and leaves the chart's contents in place.
void frmfder2::Command5_Click() {
    forms::setFormSizeTw(this, larg_base_, frame().heightTw);
}

// Counts the archive, lets top_n rewrite the model's rows and then redraws the whole grid from
// them. Zero or less is refused with a message, while a number above 455 is cut to 455 and written
// back to the box.
void frmfder2::Command4_Click() {
    int n = msktopn->value();
    if (n <= 0) {
        dialogs::warn(QStringLiteral("Inserire un valore tra 1 e 455 nella casella 'Top N'"));
        return;
    }
    if (n > kRows) {
        msktopn->setText(QStringLiteral("455"));
        n = kRows;
    }
    // Cleared before the count starts, so the old chart is gone even when runHistory fails and the
    // rows stay as they were.
    clearChart();
    Module1& m = model();
    if (!filters::runHistory(
            [this, &m] { return static_cast<long long>(formulas_history(m, tab_form_, history_source(m))); }))
        return;
    const int k = top_n(m, tab_form_, n);
    for (int r = 1; r <= kRows; ++r)
        showRow(r);
    // top_n returns how many formulas it could supply; when 50 are asked for and 42 found, the
    // message names 42.
    if (k != n)
        dialogs::warn(
            QStringLiteral("Attenzione: è stato possibile mostrare solo le prime %1 formule derivate più "
                           "frequenti.")
                .arg(k));
    MSFlexGrid1->setCurrent(1, 1);
    MSFlexGrid1->setFocus(Qt::OtherFocusReason);
}

// The fifth field is the row's switch, so the loop clears the ticks with the counts. The number in
// the "Top N" box is left alone.
void frmfder2::resetSettings() {
    Module1& m = model();
    for (std::size_t r = 1; r <= kRows; ++r)
        for (std::size_t f = 1; f <= 5; ++f)
            m.fder(r, f) = 0;
    m.fder_on = 0;
    clearChart();
    // Shown by the filling that follows; the grid takes the focus.
    MSFlexGrid1->setFocus(Qt::OtherFocusReason);
}

bool frmfder2::settle() {
    Module1& m = model();
    // A filter without a ticked row has nothing to test, so it is switched off in both the toggle
    // and the model before closing.
    if (ticked_rows(m) == 0) {
        Check2->setChecked(false);
        m.fder_on = 0;
    }
    return true;
}

} // namespace vendaro
