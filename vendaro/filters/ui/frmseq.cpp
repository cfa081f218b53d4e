/*
 * Edits a table of 20 sequences of up to 12 signs through a grid, one sequence to a column. A key
 * press or Delete changes the grid cell and the model together, and both handlers refuse a change
 * that would leave a gap, which the other code relies on when it reads a sequence from row 1 down.
 * In seq_pres, fields 1 to 13 admit the counts 0 to 12 and field 14 is the sequence's switch;
 * settle clears switches that could have no effect. The points window and the chart are made on
 * first use and then kept.
 */
#include "vendaro/filters/ui/frmseq.h"

#include "dialogs/messages.h"
#include "filters/history.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/flexgrid.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/filters/RunHistories.h"
#include "vendaro/filters/ui/FilterFrames.h"
#include "vendaro/filters/ui/PointsWindows.h"
#include "vendaro/filters/ui/SignGridWindow.h"
#include "vendaro/outputs/ui/HistoryCharts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

#include <string>

namespace vendaro {

namespace {

constexpr int kSequences = 20;

std::size_t ix(int i) {
    return static_cast<std::size_t>(i);
}

// The sign code of a key typed into the grid, 0 for any other key.
int typed_sign(const QString& key) {
    // Codes run from 1 so that 0 can stand for an empty cell; the code is thus one more than the
    // digit typed, and "2" gives 3.
    if (key == QStringLiteral("0")) return 1;
    if (key == QStringLiteral("1")) return 2;
    if (key == QStringLiteral("2")) return 3;
    if (key == QStringLiteral("M") || key == QStringLiteral("m")) return 4;
    return 0;
}

// The sign code a sequence holds at a row, 0 for none or a value that is no sign code.
int code_at(const Module1& m, int r, int s) {
    const Variant& v = m.seq(ix(r), ix(s));
    // The cells are Variants and may hold something other than a number, which counts as empty. A
    // fraction inside 1 to 4 is cut, 2.7 to 2, while 0.5 and 4.5 fall outside and give 0.
    if (!v.isNumeric()) return 0;
    const double d = v.toDouble();
    return d >= 1 && d <= 4 ? static_cast<int>(d) : 0;
}

} // namespace

frmseq::frmseq(Frmbase* main)
    : filters::FilterWindow(main, filter_frame(QStringLiteral("frmseq"), 8970, 4380)), main_(main) {
    SSPanel1 = framePanel();
    Frame1 = forms::frame(SSPanel1, QStringLiteral("Frame1"), QString(), 105, 90, 8640, 4050);
    Grid1 = position_grid(Frame1, 30, 135, 6855, 3540, 350);
    connect(Grid1, &forms::FlexGrid::keyPress, this, [this](const QString& k) { Grid1_KeyPress(k); });
    connect(Grid1, &forms::FlexGrid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers shift) { Grid1_KeyDown(key, shift); });
    connect(Grid1, &forms::FlexGrid::dblClick, this, [this] { Command3_Click(); });

    constexpr int l = 7125, w = 1215, h = 405;
    chkattivo = enableToggle(Frame1, QStringLiteral("chkattivo"), l, 300, w, h);
    bindEnable(
        chkattivo, [] { return model().seq_on; }, [](int v) { model().seq_on = static_cast<Byte>(v); });
    Command8 = helpButton(Frame1, QStringLiteral("Command8"), l, 990, w, h);
    Command5 = historyButton(Frame1, QStringLiteral("Command5"), history_picture(), l, 1410, w, h);
    Command3 = forms::commandButton(Frame1, QStringLiteral("Command3"), QStringLiteral("&Presenze"),
                                    QStringLiteral("Imposta presenze sequela"), l, 1830, w, h);
    forms::onClick(Command3, [this] { Command3_Click(); });
    Command1 = resetButton(Frame1, QStringLiteral("Command1"), l, 2670, w, h);
    Command2 = closeButton(Frame1, QStringLiteral("Command2"), l, 3090, w, h);
}

frmseq::~frmseq() {
    // A QPointer turns null when its window is destroyed elsewhere, so this never deletes twice;
    // deleting null does nothing.
    delete points_;
}

PointsRow* frmseq::points() const {
    return points_.data();
}

int frmseq::currentSequence() const {
    // The inverse of the column formula in showHeader: column kFirstFilterCol is sequence 1. A
    // column outside the 20 gives 0, which the key handlers take as a reason to do nothing.
    const int s = Grid1->col() - kFirstFilterCol + 1;
    return s >= 1 && s <= kSequences ? s : 0;
}

void frmseq::showHeader(int s) {
    const int col = s + kFirstFilterCol - 1;
    Grid1->setTextMatrix(0, col, QString::number(s));
    Grid1->setCellAlignment(0, col, Qt::AlignHCenter);
    Grid1->setCellBackColor(0, col, model().seq_pres(ix(s), 14) == 1 ? light_cyan() : QColor());
}

void frmseq::fillControls() {
    const Module1& m = model();
    fill_positions(Grid1, main_, true);
    for (int s = 1; s <= kSequences; ++s) {
        showHeader(s);
        for (int r = 1; r <= 12; ++r) {
            const int code = code_at(m, r, s);
            Grid1->setTextMatrix(
                r, s + kFirstFilterCol - 1,
                code == 0 ? QString() : QString::fromStdString(Module1::segno_str(static_cast<Byte>(code))));
        }
    }
    Grid1->setCurrent(1, kFirstFilterCol);
    Grid1->setLeftCol(kFirstFilterCol);
    Grid1->setFocus();
}

void frmseq::Grid1_KeyPress(const QString& key) {
    const int code = typed_sign(key);
    const int r = Grid1->row(), s = currentSequence();
    // Tested before the model is touched, since r and s serve as its indexes.
    if (code == 0 || r < 1 || r > 12 || s == 0) return;
    Module1& m = model();
    // A sign goes into the first row or below another sign only.
    if (r > 1 && code_at(m, r - 1, s) == 0) return;
    // A cell inside the run may be overwritten, because the test above looks only at the row
    // before; the length then stays as it was.
    Grid1->setTextMatrix(r, Grid1->col(),
                         QString::fromStdString(Module1::segno_str(static_cast<Byte>(code))));
    m.seq(ix(r), ix(s)) = code;
}

void frmseq::Grid1_KeyDown(int key, Qt::KeyboardModifiers shift) {
    // Delete together with Shift, Ctrl or Alt is left alone.
    if (key != Qt::Key_Delete || (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return;
    const int r = Grid1->row(), s = currentSequence();
    if (r < 1 || r > 12 || s == 0) return;
    Module1& m = model();
    // Only the last sign of a sequence can go.
    if (r < 12 && code_at(m, r + 1, s) != 0) return;
    // In a run of three signs, Delete on row 2 was refused above because row 3 is filled; on row 3
    // it gets here, as row 4 is empty. Row 12 has no row after it and needs no such test.
    Grid1->setTextMatrix(r, Grid1->col(), QString());
    m.seq(ix(r), ix(s)) = 0;
}

void frmseq::Command3_Click() {
    // The QPointer is also null after the window has been destroyed, so a new one is then made and
    // registered.
    if (!points_) {
        points_ = grid_points(this, Grid1, GridPoints::Sequences);
        addPointsWindow(points_);
    }
    // Shown again, an open window shows the sequence of the current column.
    points_->markInactive();
    forms::showAndActivate(points_);
}

void frmseq::resetSettings() {
    Module1& m = model();
    for (std::size_t r = 1; r <= 12; ++r)
        for (std::size_t s = 1; s <= kSequences; ++s)
            m.seq(r, s) = 0;
    // Goes up to 14, so the switch is cleared along with the thirteen admitted counts.
    for (std::size_t s = 1; s <= kSequences; ++s)
        for (std::size_t k = 1; k <= 14; ++k)
            m.seq_pres(s, k) = 0;
    m.seq_on = 0;
}

bool frmseq::settle() {
    Module1& m = model();
    bool anyOn = false;
    for (int s = 1; s <= kSequences; ++s) {
        bool admits = false, signs = false;
        for (std::size_t k = 1; k <= 13; ++k)
            admits = admits || m.seq_pres(ix(s), k) == 1;
        for (int r = 1; r <= 12; ++r)
            signs = signs || code_at(m, r, s) != 0;
        // A switch needs both halves: sequence 3 with signs "1X" style content but no admitted
        // count, or with counts but no sign, goes off. An admitted count of 0 is field 1 and is
        // enough for the first half.
        if (!admits || !signs) m.seq_pres(ix(s), 14) = 0;
        anyOn = anyOn || m.seq_pres(ix(s), 14) == 1;
    }
    if (!anyOn) {
        chkattivo->setChecked(false);
        // Stored directly as well, because a check box that is already unticked reports no change
        // and its binding would not run.
        m.seq_on = 0;
    }
    return true;
}

void frmseq::history() {
    // The sequence of the current column: its cells joined, empty ones skipped.
    std::string sequence;
    // The column is read once and passed on to setCurrent, so moving to row 12 leaves the current
    // sequence unchanged.
    const int c = Grid1->col();
    for (int r = 1; r <= 12; ++r)
        sequence += Grid1->textMatrix(r, c).toStdString();
    Grid1->setCurrent(12, c);
    // The lambda holds sequence by reference, so it must be run before history returns.
    const bool counted = filters::runHistory([&sequence] {
        Module1& m = model();
        return static_cast<long long>(sequence_history(m, sequence, history_source(m)));
    });
    // Without a finished count there is neither a warning nor a chart.
    if (!counted) return;
    if (sequence.empty()) {
        dialogs::warn(QStringLiteral("La colonna prescelta non contiene nessuna sequela."));
        return;
    }
    // The number of characters, which is the length of the run as long as each sign shows as one
    // character.
    model().cnt_j = static_cast<Integer>(sequence.size());
    // The chart asks for the current sequence through the callback each time, so one chart serves
    // whichever column is current.
    if (!chart_)
        chart_ = std::make_unique<HistoryChart>(this, QStringLiteral("frmstseq"),
                                                [this] { return currentSequence(); });
    forms::showAndActivate(chart_.get());
}

} // namespace vendaro
