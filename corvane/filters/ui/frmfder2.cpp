/*
 * Edits a list of up to 105 formulas in a grid and counts how often the winning-columns archive
 * had each of them. Edits go to the grid and the model together, so the computations read the
 * model and not the cells. Both computations count through countArchive() into fder_tab_:
 * history() then looks up the formulas switched on, collects them in fder_graf_ and widens the
 * window, while Command4_Click() overwrites the list with the head of the ordered table.
 * Form_Load() has to run first, since it fills fder_tab_ and sets the load width that the widening
 * starts from.
 */
#include "corvane/filters/ui/frmfder2.h"

#include "charts/barchart.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/outputs/Checking.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "dialogs/dialogs.h"
#include "filters/formulas.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/flexgrid.h"
#include "forms/pointer.h"
#include "forms/spinner.h"
#include "forms/twips.h"
#include "vb/number.h"

#include <QBitmap>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

namespace corvane {

namespace {

constexpr int kWidthTw = 4230; // the window at load: the formula list only
constexpr int kHeightTw = 4440;
constexpr int kChartPanelTw = 6000;
// The number of ways to split 13 matches into three counts: with 0 ones there are 14 choices of
// draws, with 1 there are 13, down to 1 choice with 13 ones, and 14 + 13 + ... + 1 = 105.
constexpr int kRows = 105;
constexpr int kOn = 4; // the grid's "On" column
constexpr int kPoints = 10;

// A number cell as a whole number, an empty cell 0.
int cell_number(const QString& text) {
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : 0;
}

} // namespace

frmfder2::frmfder2(Frmbase* main)
    : filters::FilterWindow(main, filter_frame(QStringLiteral("frmfder2"), kWidthTw, kHeightTw)) {
    SSPanel1 = framePanel();

    // One row more than the formulas, because row 0 holds the headings; grid row i is therefore
    // formula i of the model, with no offset.
    MSFlexGrid1 = new forms::FlexGrid(SSPanel1, QStringLiteral("MSFlexGrid1"), kRows + 1, 5, 1, 1);
    forms::placeTw(MSFlexGrid1, 120, 120, 2040, 3720);
    MSFlexGrid1->setRowHeightTw(240);
    const int widths[5] = {500, 300, 300, 300, 350};
    for (int c = 0; c < 5; ++c) {
        MSFlexGrid1->setColWidthTw(c, widths[c]);
        MSFlexGrid1->setColAlignment(c, Qt::AlignHCenter);
    }
    connect(MSFlexGrid1, &forms::FlexGrid::keyPress, this, [this](const QString& k) { Grid_KeyPress(k); });
    connect(MSFlexGrid1, &forms::FlexGrid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers shift) { Grid_KeyDown(key, shift); });
    connect(MSFlexGrid1, &forms::FlexGrid::enterCell, this, [this] { digits_ = filters::kCountEntered; });
    // Mouse presses reach the viewport and not the grid widget itself, so the filter has to sit
    // there for eventFilter() to see clicks in the "On" column.
    MSFlexGrid1->viewport()->installEventFilter(this);

    const FilterWindowInfo& info = filter_window(QStringLiteral("frmfder2"));
    Check2 = forms::checkBox(SSPanel1, info.enableBox, info.enableCaption, 2400, 150, 1200, 255);
    bindEnable(
        Check2, [] { return model().fder_on == 1 ? 1 : 0; },
        [](int v) { model().fder_on = static_cast<Byte>(v); });
    Frame1 = forms::frame(SSPanel1, QStringLiteral("Frame1"), QStringLiteral("Top N:"), 2280, 510, 1740, 840);
    msktopn = new forms::MaskEdBox(Frame1, 3);
    msktopn->setObjectName(QStringLiteral("msktopn"));
    forms::placeTw(msktopn, 150, 345, 570, 300);
    Command4 = forms::commandButton(Frame1, QStringLiteral("Command4"), QStringLiteral("Ca&lcola"),
                                    QStringLiteral("Formule a probabilità maggiore"), 840, 330, 780, 345);
    forms::onClick(Command4, [this] { Command4_Click(); });
    Command8 = helpButton(SSPanel1, QStringLiteral("Command8"), 2280, 1500, 1740, 345);
    Command2 = historyButton(SSPanel1, info.historyButton, history_picture(), 2280, 1950, 1740, 600);
    Command3 = resetButton(SSPanel1, QStringLiteral("Command3"), 2280, 2700, 1740, 345);
    Command1 = closeButton(SSPanel1, QStringLiteral("Command1"), 2280, 3495, 1740, 345);

    // The chart panel, right of the width at load.
    const int left = forms::pxToTwips(width());
    // Placed from the right edge of the narrow window onwards, so the panel stays out of sight
    // until history() widens the window. It belongs to the window and not to SSPanel1, which
    // covers the narrow part.
    SSPanel3 =
        forms::panel(this, QStringLiteral("SSPanel3"), left, 0, kChartPanelTw, forms::pxToTwips(height()));
    Picture1 = forms::label(SSPanel3, QStringLiteral("Picture1"), QString(), 120, 120, 300, 300);
    Picture1->setPixmap(history_picture().pixmap(forms::twipsToPx(300), forms::twipsToPx(300)));
    MSChart1 = new charts::BarChart(SSPanel3, QStringLiteral("MSChart1"), kPoints, {}, 480, 60, 5400, 2955);
    HScroll1 = new QScrollBar(Qt::Horizontal, SSPanel3);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    forms::placeTw(HScroll1, 480, 3030, 5400, 255);
    forms::onChange(HScroll1, [this] { HScroll1_Change(HScroll1->value()); });
    forms::label(SSPanel3, QString(), QStringLiteral("Percentuale copertura totale:"), 480, 3480);
    Label6 = forms::borderedLabel(SSPanel3, QStringLiteral("Label6"), QString(), 2640, 3435, 945, 300);
    forms::setBackColor(Label6, Qt::white);
    forms::label(SSPanel3, QString(), QStringLiteral("%"), 3645, 3480);
    Command5 = forms::commandButton(SSPanel3, QStringLiteral("Command5"), QStringLiteral("&Nascondi"),
                                    QStringLiteral("Nascondi grafico"), 4965, 3405, 915, 345);
    forms::onClick(Command5, [this] { Command5_Click(); });

    // The tick of the formulas switched on, its white ground left out.
    tick_ = QPixmap(QString::fromStdString(model().app_path) + QStringLiteral("spun.bmp"));
    if (!tick_.isNull()) tick_.setMask(tick_.createMaskFromColor(Qt::white));
}

// Compares in pixels against the width set by Form_Load(); the load width itself counts as narrow.
bool frmfder2::widened() const {
    return forms::formOuterSizePx(this).width() > forms::twipsToPx(loadWidthTw_);
}

void frmfder2::Form_Load() {
    // A window opened again starts narrow, with an empty chart and "Top N", and the table in
    // enumeration order.
    forms::setFormSizeTw(this, kWidthTw, kHeightTw);
    msktopn->clear();
    loadWidthTw_ = kWidthTw;
    // Rebuilding the table drops the counts and the order left by a computation of the previous
    // opening.
    fder_tab_ = formula_table();
    fder_graf_.clear();
    clearChart();
    filters::FilterWindow::Form_Load();
}

void frmfder2::Form_Activate() {
    filters::FilterWindow::Form_Activate();
    // A digit typed after coming back to the window starts a new number instead of extending the
    // one left there.
    digits_ = filters::kCountEntered;
}

void frmfder2::fillControls() {
    Module1& m = model();
    const QString headings[5] = {QString(), QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2"),
                                 QStringLiteral("On")};
    for (int c = 1; c <= kOn; ++c)
        MSFlexGrid1->setTextMatrix(0, c, headings[c]);
    for (int i = 1; i <= kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        MSFlexGrid1->setTextMatrix(i, 0, QString::number(i));
        // A row of three zeros cannot be a formula, as its sum is not 13, so it is an empty row
        // and is shown blank. In any other row zeros are written out: 13, 0, 0 shows as "13", "0",
        // "0".
        bool any = false;
        for (std::size_t f = 1; f <= 3; ++f)
            any = any || m.fder(r, f) != 0;
        for (int c = 1; c <= 3; ++c)
            MSFlexGrid1->setTextMatrix(
                i, c, any ? QString::number(m.fder(r, static_cast<std::size_t>(c))) : QString());
        MSFlexGrid1->setCellPicture(i, kOn, m.fder(r, 4) == 1 ? tick_ : QPixmap());
    }
    MSFlexGrid1->setCurrent(1, 1);
    // Set directly as well, so that typing starts a new number whether or not the move above
    // reports entering a cell.
    digits_ = filters::kCountEntered;
}

bool frmfder2::eventFilter(QObject* watched, QEvent* e) {
    if (watched == MSFlexGrid1->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        const QModelIndex at = MSFlexGrid1->indexAt(me->position().toPoint());
        // A press outside the cells gives an invalid index with row and column -1, which fails
        // this test, as does a press on the heading row.
        if (me->button() == Qt::LeftButton && at.column() == kOn && at.row() >= 1) {
            MSFlexGrid1->setCurrent(at.row(), kOn);
            toggle(at.row());
            // The press is consumed here, so the grid does not handle it too; that is why the
            // current cell is moved by hand above.
            return true;
        }
    }
    return filters::FilterWindow::eventFilter(watched, e);
}

// Keeps the tick and the stored "On" field in step. It does not check the sum, so a caller that
// switches a row on must know that its numbers make 13: toggle() tests them and Command4_Click()
// builds them that way.
void frmfder2::setOn(int row, bool on) {
    MSFlexGrid1->setCellPicture(row, kOn, on ? tick_ : QPixmap());
    model().fder(static_cast<std::size_t>(row), 4) = on ? 1 : 0;
}

// Adds the numbers as shown, an empty cell counting 0: 7, 4, 2 gives 13 and flips the row, while
// 7, 4 and an empty cell gives 11, shows the message and leaves the row off whatever it was
// before.
void frmfder2::toggle(int row) {
    int sum = 0;
    for (int c = 1; c <= 3; ++c)
        sum += cell_number(MSFlexGrid1->textMatrix(row, c));
    if (sum != 13) {
        dialogs::msgBox(QStringLiteral("La somma dei valori nelle tre caselle deve essere 13 !"),
                        dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("AVVERTENZA"));
        setOn(row, false);
        return;
    }
    setOn(row, model().fder(static_cast<std::size_t>(row), 4) != 1);
}

void frmfder2::Grid_KeyPress(const QString& key) {
    const int row = MSFlexGrid1->row(), col = MSFlexGrid1->col();
    if (row < 1 || row > kRows) return;
    if (col == kOn) {
        // In the "On" column the space bar does the same as a click; other keys are ignored there.
        if (key == QStringLiteral(" ")) toggle(row);
        return;
    }
    if (col < 1 || col > 3 || key.size() != 1 || !key.at(0).isDigit()) return;
    std::string cell = MSFlexGrid1->textMatrix(row, col).toStdString();
    // digits_ carries the typing state from one key to the next. In a cell just entered that shows
    // 5, typing 1, 2, 3 gives 1, then 12, then 3. The formula is switched off when typeCount
    // reports true, because its sum may no longer be 13.
    if (filters::typeCount(cell, digits_, static_cast<char>(key.at(0).unicode()))) setOn(row, false);
    MSFlexGrid1->setTextMatrix(row, col, QString::fromStdString(cell));
    // Read back from the grid so that the model holds what the cell shows. Two digits give at most
    // 99, which fits a Byte; a number above 13 is caught later by the sum check in toggle().
    model().fder(static_cast<std::size_t>(row), static_cast<std::size_t>(col)) =
        static_cast<Byte>(cell_number(MSFlexGrid1->textMatrix(row, col)));
}

void frmfder2::Grid_KeyDown(int key, Qt::KeyboardModifiers shift) {
    // Delete counts only without Shift, Ctrl or Alt. Other modifiers, such as the keypad one, do
    // not matter.
    if (key != Qt::Key_Delete || (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return;
    const int row = MSFlexGrid1->row(), col = MSFlexGrid1->col();
    if (row < 1 || row > kRows || col < 1 || col > 3) return;
    MSFlexGrid1->setTextMatrix(row, col, QString());
    model().fder(static_cast<std::size_t>(row), static_cast<std::size_t>(col)) = 0;
    // The row goes off without a message, as it has to be completed and switched on again by the
    // user.
    setOn(row, false);
}

// Empties the controls but not fder_graf_; with the scroll bar disabled the user cannot scroll the
// old entries back into the chart.
void frmfder2::clearChart() {
    MSChart1->clear();
    Label6->clear();
    HScroll1->setEnabled(false);
}

void frmfder2::HScroll1_Change(int p) {
    const Module1& m = model();
    for (int k = 1; k <= kPoints; ++k) {
        // p is a zero-based offset and k a one-based chart point: with p = 5, point 1 shows entry
        // 5 and point 10 shows entry 14.
        const std::size_t e = static_cast<std::size_t>(p + k - 1);
        if (e < fder_graf_.size()) {
            MSChart1->setRowLabel(k, QString::number(fder_graf_[e].row));
            // The share in percent: a count of 30 with st_ncol at 200 gives 30 / 2 = 15. The
            // division is reached only for an existing entry, so an empty list never divides.
            MSChart1->setData(k, 1, static_cast<double>(fder_graf_[e].count) / (m.st_ncol * 0.01));
        } else {
            MSChart1->setRowLabel(k, QString());
            MSChart1->setData(k, 1, 0);
        }
    }
    // Done after the ten points are set, so that the axis suits the group now shown and not the
    // one before.
    MSChart1->fitValueAxis();
}

Long frmfder2::countArchive() {
    Module1& m = model();
    try {
        return formulas_history(m, fder_tab_, history_source(m));
    } catch (const OutputError& e) {
        // The callers return at once on -1, so the busy pointer has to be taken back here, before
        // the message appears. A result of 0 is different: the archive was read but gave no
        // columns.
        forms::setBusyPointer(false);
        warn(QString::fromStdString(e.what()));
        return -1;
    }
}

void frmfder2::history() {
    Module1& m = model();
    forms::setBusyPointer(true);
    const Long columns = countArchive();
    if (columns < 0) return;
    if (columns > 0) order_formulas(fder_tab_, kRows - 1);

    const auto on = [&m](int row) { return m.fder(static_cast<std::size_t>(row), 4) == 1; };
    const auto number = [&m](int row, int f) {
        return m.fder(static_cast<std::size_t>(row), static_cast<std::size_t>(f));
    };
    // Looks at each pair of rows switched on. Comparing ones and draws is enough, since the third
    // number is what remains to 13. A duplicate matters because its count enters the coverage
    // twice: two rows with the same formula and a count of 30 add 60. The question comes once per
    // pair, so three equal rows can ask three times.
    for (int i = 1; i <= kRows - 1; ++i) {
        if (!on(i)) continue;
        for (int j = i + 1; j <= kRows; ++j) {
            if (!on(j) || number(i, 1) != number(j, 1) || number(i, 2) != number(j, 2)) continue;
            const int answer =
                dialogs::msgBox(QStringLiteral("Attenzione: ci sono delle formule duplicate. Il risultato "
                                               "del calcolo potrebbe non avere senso. Continuare?"),
                                dialogs::vbQuestion | dialogs::vbYesNo, QStringLiteral("Avvertenza"));
            if (answer == dialogs::vbNo) {
                // Stopping here leaves the chart and fder_graf_ of the previous run as they were,
                // since both are changed only further down.
                forms::setBusyPointer(false);
                return;
            }
        }
    }
    fder_graf_.clear();
    if (columns == 0) {
        forms::setBusyPointer(false);
        warn_no_columns();
        // Without columns there is no share to work out, so the coverage shows a question mark and
        // the window is not widened.
        Label6->setText(QStringLiteral("?"));
        HScroll1->setEnabled(false);
        return;
    }

    // total runs over the whole table, covered only over the rows switched on. If two such rows
    // have counts 30 and 20 and the table sums to 200, the coverage is made from 50 and 200.
    Long covered = 0, total = 0;
    for (const FormulaCount& f : fder_tab_)
        total += f.count;
    for (int i = 1; i <= kRows; ++i) {
        if (!on(i)) continue;
        Long count = 0;
        // Searched by its numbers, because the ordering has moved the formulas and a grid row says
        // nothing about a table position. A formula that is not found keeps the count 0.
        for (const FormulaCount& f : fder_tab_)
            if (f.ones == number(i, 1) && f.draws == number(i, 2)) count = f.count;
        fder_graf_.push_back({i, count});
        covered += count;
    }
    // Starts from the load width and not the current one, so drawing again does not widen the
    // window further: 4230 + 6000 + 100 = 10330 twips each time.
    forms::setFormSizeTw(this, loadWidthTw_ + kChartPanelTw + 100, kHeightTw);
    HScroll1_Change(0);
    const int graphed = static_cast<int>(fder_graf_.size());
    if (graphed <= kPoints) {
        HScroll1->setEnabled(false);
    } else {
        // Setting the range and value would otherwise signal a change and draw the chart a second
        // time. With 25 formulas the range ends at 15, where the ten points show entries 15 to 24,
        // the last ones.
        const QSignalBlocker quiet(HScroll1);
        HScroll1->setRange(0, graphed - kPoints);
        HScroll1->setValue(0);
        HScroll1->setEnabled(true);
    }
    Label6->setText(QString::fromStdString(filters::coverageText(covered, total)));
    forms::setBusyPointer(false);
}

void frmfder2::Command5_Click() {
    // Only the width changes; the chart keeps its contents behind the edge.
    forms::setFormSizeTw(this, loadWidthTw_, kHeightTw);
}

void frmfder2::Command4_Click() {
    int n = msktopn->value();
    if (n == 0) {
        warn(QStringLiteral("Inserire un valore tra 1 e 105 nella casella 'Top N'"));
        return;
    }
    // The table has no more than 105 formulas, so a larger number is cut back, in the box too,
    // before it is used as an index bound.
    if (n > kRows) {
        msktopn->setText(QStringLiteral("105"));
        n = kRows;
    }
    clearChart();
    // An archive that cannot be read is reported by the count and leaves the list as it is.
    Long columns = 0;
    // columns is kept outside the lambda so that the -1 of a failed count can be told apart here.
    // Nothing in the list has been changed up to this point.
    if (!run_history([this, &columns] { return columns = countArchive(); }) || columns < 0) return;
    forms::setBusyPointer(true);
    order_formulas(fder_tab_, static_cast<std::size_t>(n));
    // The table is ordered by frequency, so the first count of 0 ends the useful part. With n = 10
    // and only 6 formulas ever seen, found is 6: rows 1 to 6 are filled, rows 7 to 105 emptied,
    // and the closing message names 6.
    int found = 0;
    while (found < n && fder_tab_[static_cast<std::size_t>(found)].count > 0)
        ++found;
    Module1& m = model();
    for (int i = 1; i <= kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        if (i <= found) {
            const FormulaCount& f = fder_tab_[r - 1];
            // The table holds only ones and draws; 6 and 4 leave 3 for the third number. The sum
            // is 13 by construction, so the row is switched on without the check in toggle().
            const int numbers[3] = {f.ones, f.draws, 13 - f.ones - f.draws};
            for (int c = 1; c <= 3; ++c) {
                m.fder(r, static_cast<std::size_t>(c)) = static_cast<Byte>(numbers[c - 1]);
                MSFlexGrid1->setTextMatrix(i, c, QString::number(numbers[c - 1]));
            }
            setOn(i, true);
        } else {
            // Rows beyond the result are cleared in the model and the grid, so formulas typed
            // earlier do not mix with the computed ones.
            for (int c = 1; c <= 3; ++c) {
                m.fder(r, static_cast<std::size_t>(c)) = 0;
                MSFlexGrid1->setTextMatrix(i, c, QString());
            }
            setOn(i, false);
        }
    }
    forms::setBusyPointer(false);
    if (found < n)
        warn(QStringLiteral(
                 "Attenzione: è stato possibile mostrare solo le prime %1 formule derivate più frequenti.")
                 .arg(found));
    MSFlexGrid1->setCurrent(1, 1);
    MSFlexGrid1->setFocus(Qt::OtherFocusReason);
}

void frmfder2::resetSettings() {
    Module1& m = model();
    for (std::size_t r = 1; r <= kRows; ++r)
        for (std::size_t f = 1; f <= 4; ++f)
            m.fder(r, f) = 0;
    clearChart();
    // Shown by the filling that follows (the enable box stays as it is); the grid takes the focus.
    MSFlexGrid1->setFocus(Qt::OtherFocusReason);
}

bool frmfder2::settle() {
    Module1& m = model();
    bool any = false;
    for (std::size_t r = 1; r <= kRows; ++r)
        any = any || m.fder(r, 4) == 1;
    // The flag is also written directly, which makes it 0 even when the box was already clear and
    // setChecked() signals no change. The result is true in either case, so this window never
    // refuses to close.
    if (!any) {
        Check2->setChecked(false);
        m.fder_on = 0;
    }
    return true;
}

} // namespace corvane
