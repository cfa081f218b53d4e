/*
 * Lets the user write sequences of signs into a grid and keeps grid and model in step. The key
 * handlers check a keystroke against the neighbouring grid cells, then write the sign to the grid
 * as text and to the model as a code. Sequence n lives in one grid column, in column n of seq and
 * in row n of seq_pti, whose columns 1..14 hold the allowed counts 0..13 and column 15 the "On".
 * The points window edits that row directly, settle tidies it on closing, and history reads the
 * sequence back from the grid.
 */
#include "corvane/filters/ui/frmseq.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/filters/RunHistories.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/filters/ui/GridPoints.h"
#include "corvane/filters/ui/MatchGrid.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "corvane/outputs/ui/frmstseq.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/flexgrid.h"
#include "forms/form.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

#include <string>

namespace corvane {

namespace {

constexpr int kSequences = 20;

const QString kNoSequence = QStringLiteral("La colonna prescelta non contiene nessuna sequela.");

// The sign code of a key typed into the grid, 0 for any other key.
int typedSign(const QString& key) {
    // The codes are the indexes of segni, so a typed sign is displayed through signText in its
    // stored form and a small x becomes the same code as a capital one.
    if (key == QStringLiteral("1")) return 1;
    if (key == QStringLiteral("X") || key == QStringLiteral("x")) return 2;
    if (key == QStringLiteral("2")) return 3;
    return 0;
}

// A code outside 1..3, such as the 0 of an unused cell, gives empty text, which the key handlers
// take to mean a free cell.
QString signText(int code) {
    return code >= 1 && code <= 3 ? QString::fromStdString(model().segni(static_cast<std::size_t>(code)))
                                  : QString();
}

} // namespace

frmseq::frmseq(Frmbase* main)
    : filters::FilterWindow(main, filter_frame(QStringLiteral("frmseq"), 8520, 4200)), main_(main) {
    SSPanel1 = framePanel();
    Grid1 = match_grid(SSPanel1, 90, 90, 7020, 3435);
    connect(Grid1, &forms::FlexGrid::keyPress, this, [this](const QString& k) { Grid1_KeyPress(k); });
    connect(Grid1, &forms::FlexGrid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers shift) { Grid1_KeyDown(key, shift); });
    connect(Grid1, &forms::FlexGrid::dblClick, this, [this] { Command3_Click(); });

    const FilterWindowInfo& info = filter_window(QStringLiteral("frmseq"));
    Shape1 = new QFrame(SSPanel1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    forms::placeTw(Shape1, 7230, 90, 1110, 3435);
    Check1 = forms::checkBox(SSPanel1, info.enableBox, info.enableCaption, 7350, 270, 900, 255);
    bindEnable(
        Check1, [] { return model().seq_on; }, [](int v) { model().seq_on = static_cast<Byte>(v); });
    Command8 = helpButton(SSPanel1, QStringLiteral("Command8"), 7350, 720, 870, 345);
    Command5 = historyButton(SSPanel1, info.historyButton, history_picture(), 7350, 1170, 870, 600);
    Command3 = forms::commandButton(SSPanel1, QStringLiteral("Command3"), QStringLiteral("&Presenze"),
                                    QStringLiteral("Imposta presenze sequela"), 7350, 1920, 870, 345);
    forms::onClick(Command3, [this] { Command3_Click(); });
    Command1 = resetButton(SSPanel1, QStringLiteral("Command1"), 7350, 2370, 870, 345);
    Command2 = closeButton(SSPanel1, QStringLiteral("Command2"), 7350, 2985, 870, 345);

    // Built after Grid1 because it is handed the grid. The callback returns a reference, so a
    // change made through it lands directly in the model's row n, column k.
    points_ = std::make_unique<GridPoints>(
        this, Grid1,
        GridPoints::Layout{QStringLiteral("frmpti5"), QStringLiteral("Presenze seq. n."), 2520, 1305},
        [](int n, int k) -> Byte& {
            return model().seq_pti(static_cast<std::size_t>(n), static_cast<std::size_t>(k));
        });
    addPointsWindow(points_.get());
}

frmseq::~frmseq() = default;

// The first filter column is sequence 1. A cursor in one of the columns before it, or beyond the
// twentieth sequence, falls back to 1, so the result can index the model's arrays without a
// further check.
int frmseq::currentSequence() const {
    const int n = Grid1->col() - kFirstFilterCol + 1;
    return n >= 1 && n <= kSequences ? n : 1;
}

void frmseq::paintHeader(int n) {
    colour_header(Grid1, n + kFirstFilterCol - 1, model().seq_pti(static_cast<std::size_t>(n), 15) == 1);
}

void frmseq::fillControls() {
    const Module1& m = model();
    fill_matches(Grid1, main_);
    for (int n = 1; n <= kSequences; ++n) {
        // The inverse of the mapping in currentSequence: sequence 1 goes to kFirstFilterCol
        // itself.
        const int c = n + kFirstFilterCol - 1;
        Grid1->setTextMatrix(0, c, QString::number(n));
        paintHeader(n);
        for (int r = 1; r <= 13; ++r)
            Grid1->setTextMatrix(r, c,
                                 signText(m.seq(static_cast<std::size_t>(r), static_cast<std::size_t>(n))));
    }
    // The cursor starts on the first cell of sequence 1, so typing can begin at once and
    // currentSequence gives 1.
    Grid1->setCurrent(1, kFirstFilterCol);
    Grid1->setFocus();
}

void frmseq::Grid1_KeyPress(const QString& key) {
    const int code = typedSign(key);
    const int r = Grid1->row(), c = Grid1->col();
    // Row 0 holds the headers and the columns before kFirstFilterCol describe the matches; neither
    // takes signs.
    if (code == 0 || r < 1 || c < kFirstFilterCol) return;
    // A sign goes only below another sign (or into the first row).
    if (r > 1 && Grid1->textMatrix(r - 1, c).isEmpty()) return;
    // Only the cell above was tested, so a sign in the middle of a sequence can be overtyped
    // without touching those below it. In row 5, for example, row 4 has to be filled, while row 6
    // does not matter.
    Grid1->setTextMatrix(r, c, signText(code));
    model().seq(static_cast<std::size_t>(r), static_cast<std::size_t>(c - kFirstFilterCol + 1)) =
        static_cast<Byte>(code);
}

void frmseq::Grid1_KeyDown(int key, Qt::KeyboardModifiers shift) {
    // Delete together with Shift is ignored.
    if (key != Qt::Key_Delete || (shift & Qt::ShiftModifier)) return;
    const int r = Grid1->row(), c = Grid1->col();
    if (r < 1 || c < kFirstFilterCol) return;
    // Only the last sign of a sequence can go.
    if (r < 13 && !Grid1->textMatrix(r + 1, c).isEmpty()) return;
    // Grid and model change together: the neighbour tests and history read the grid's text, while
    // settle and resetSettings use the model. Updating just one would let them disagree.
    Grid1->setTextMatrix(r, c, QString());
    model().seq(static_cast<std::size_t>(r), static_cast<std::size_t>(c - kFirstFilterCol + 1)) = 0;
}

void frmseq::Command3_Click() {
    forms::showAndActivate(points_.get());
}

void frmseq::resetSettings() {
    Module1& m = model();
    for (std::size_t n = 1; n <= kSequences; ++n) {
        for (std::size_t r = 1; r <= 13; ++r)
            m.seq(r, n) = 0;
        // Fifteen columns, so the "On" in the last one is cleared with the counts.
        for (std::size_t k = 1; k <= 15; ++k)
            m.seq_pti(n, k) = 0;
    }
    m.seq_on = 0;
}

bool frmseq::settle() {
    Module1& m = model();
    bool anyOn = false;
    for (std::size_t n = 1; n <= kSequences; ++n) {
        bool allows = false, signs = false;
        // Stops at 14 because column 15 is the "On" itself and must not pass for an allowed count.
        for (std::size_t k = 1; k <= 14; ++k)
            allows = allows || m.seq_pti(n, k) == 1;
        for (std::size_t r = 1; r <= 13; ++r)
            signs = signs || m.seq(r, n) != 0;
        if (!allows || !signs) m.seq_pti(n, 15) = 0;
        // Tested after the line above may have cleared the "On", so a sequence just switched off
        // does not keep the filter enabled. With sequence 3 alone switched on but holding no sign,
        // seq_on ends at 0.
        anyOn = anyOn || m.seq_pti(n, 15) == 1;
    }
    // The enable flag is cleared here but never set: sequences left on do not enable the filter by
    // themselves.
    if (!anyOn) m.seq_on = 0;
    return true;
}

void frmseq::history() {
    // The sequence of the current column: its cells joined, empty ones skipped.
    std::string sequence;
    const int c = Grid1->col();
    for (int r = 1; r <= 13; ++r)
        sequence += Grid1->textMatrix(r, c).toStdString();
    Module1& m = model();
    // The count is run before the sequence is tested for being empty, so when run_history reports
    // failure the function ends without the message about an empty column.
    if (!run_history([&] { return sequence_history(m, sequence, history_source(m)); })) return;
    if (sequence.empty()) {
        warn(kNoSequence);
        return;
    }
    // The chart is created once and reused. It gets a callback instead of a number, so it can ask
    // for the grid's current sequence later, after the cursor has moved.
    if (!chart_) chart_ = std::make_unique<frmstseq>(this, [this] { return currentSequence(); });
    forms::showAndActivate(chart_.get());
}

} // namespace corvane
