/*
 * Implements a small window that edits one row of a points table, and three factories that fit it
 * to different tables. The window knows no table itself: a Design gives it functions for finding
 * the current row, naming it, reaching its entries and marking the opener. Activation looks up the
 * row and remembers it in row_, and deactivation and unloading pass that remembered row to the
 * marking functions. Toggles count from 0 and table entries from 1.
 */
#include "vendaro/filters/ui/PointsWindows.h"

#include "filters/filterwindow.h"
#include "forms/controls.h"
#include "forms/flexgrid.h"
#include "vendaro/filters/ui/SignGridWindow.h"

#include <QPushButton>

#include <algorithm>

namespace vendaro {

namespace {

// A negative index would wrap to a huge one, so rows are range-checked or clamped before they get
// here.
std::size_t ix(int i) {
    return static_cast<std::size_t>(i);
}

// The sizes of the windows' design.
constexpr int kWidthTw = 2490;
constexpr int kHeightTw = 1290;

// The first text is a filler, so that signs can be indexed from 1 to 4.
const char* const kSignTexts[5] = {"", "0", "1", "2", "M"};

} // namespace

// The base class is initialised before design_, so it reads the design before it is moved from.
// The body must use design_, since the parameter has been emptied by then.
PointsRow::PointsRow(QWidget* opener, Design design)
    : filters::PointsWindow(
          opener, {design.name, kWidthTw, kHeightTw, design.dxTw, design.dyTw, design.switchInArray, 13}),
      design_(std::move(design)) {
    if (design_.switchInArray)
        for (int i = 0; i <= 13; ++i)
            connect(toggle(i), &QPushButton::toggled, this, [this, i] { paintToggle(i); });
}

// A row below 1 means that the opener points at nothing, and the toggle then reads as off.
// Otherwise toggle 0 reads entry 1, and toggle 12 reads entry 13.
int PointsRow::cell(int i) const {
    const int r = design_.row();
    return r < 1 ? 0 : design_.cell(r, i + 1);
}

// With no row selected the click is dropped rather than written outside the table.
void PointsRow::setCell(int i, int value) {
    const int r = design_.row();
    if (r >= 1) design_.cell(r, i + 1) = static_cast<Byte>(value);
}

void PointsRow::paintToggle(int i) {
    QPushButton* t = toggle(i);
    forms::setBackColor(t, t->isChecked() ? filters::tickedColour() : QColor(192, 192, 192));
    if (i == 13) t->setText(t->isChecked() ? QStringLiteral("On") : QStringLiteral("Off"));
}

// If the opener points at no row, the title, the toggles and row_ keep what they had from the last
// activation.
void PointsRow::Form_Activate() {
    const int r = design_.row();
    if (r < 1) return;
    row_ = r;
    setWindowTitle(design_.caption(r));
    showRow();
    // Setting a toggle to the state it already has emits no toggled signal, so the tint and the
    // On/Off caption are refreshed here for all fourteen.
    if (design_.switchInArray)
        for (int i = 0; i <= 13; ++i)
            paintToggle(i);
}

// Marks the remembered row, because the opener's selection may have moved by now. A row_ of 0
// means the window was never activated for a row, and calling an empty std::function would throw.
void PointsRow::Form_Deactivate() {
    if (row_ >= 1 && design_.markDeactivate) design_.markDeactivate(row_);
}

// Leaves cancel untouched, so this window does not itself stop an unload.
void PointsRow::Form_Unload(bool& cancel) {
    (void)cancel;
    if (row_ >= 1 && design_.markUnload) design_.markUnload(row_);
}

PointsRow* grid_points(QWidget* opener, forms::FlexGrid* grid, GridPoints kind) {
    struct Kind {
        const char* name;
        const char* caption;
        Arr2<Byte, 20, 14>& (*table)(Module1&);
    };
    // Indexed by the value of GridPoints, so the entries must stay in the order And, Or,
    // Sequences.
    static const Kind kinds[3] = {
        {"frmpti", "Punti filtro AND n.", [](Module1& m) -> Arr2<Byte, 20, 14>& { return m.ptiand_mat; }},
        {"frmpti2", "Punti filtro OR n.", [](Module1& m) -> Arr2<Byte, 20, 14>& { return m.ptior_mat; }},
        {"frmpti5", "Presenze seq. n.", [](Module1& m) -> Arr2<Byte, 20, 14>& { return m.seq_pres; }},
    };
    const Kind& k = kinds[static_cast<int>(kind)];
    const auto table = k.table;
    // The header of the remembered column, coloured by its row's switch; the text stays.
    const auto mark = [grid, table](int row) {
        if (row < 1 || row > 20) return;
        const bool on = table(model())(ix(row), 14) == 1;
        grid->setCellBackColor(0, row + kFirstFilterCol - 1, on ? light_cyan() : QColor());
    };
    return new PointsRow(
        opener,
        {QString::fromLatin1(k.name), 5600, -270, false,
         [grid] {
             // The inverse of the column computed in mark. With kFirstFilterCol at 6, column 8
             // gives row 3, and mark turns row 3 back into column 8. Columns outside the 20
             // filters give 0, which the window takes as no row.
             const int f = grid->col() - kFirstFilterCol + 1;
             return f >= 1 && f <= 20 ? f : 0;
         },
         [caption = QString::fromLatin1(k.caption)](int row) { return caption + QString::number(row); },
         [table](int row, int entry) -> Byte& { return table(model())(ix(row), ix(entry)); }, mark, mark});
}

PointsRow* band_points(QWidget* opener, std::function<void(int row, bool on)> mark) {
    const auto on = [](int row) { return model().cons_ptifasce(ix(row), 14) == 1; };
    // Ignores the row it is given and repaints all 16 buttons from the model. The window keeps a
    // copy of mark and calls it long after this function returns, so whatever mark refers to must
    // outlive the window.
    const auto all = [mark, on](int) {
        for (int r = 1; r <= 16; ++r)
            mark(r, on(r));
    };
    return new PointsRow(
        opener,
        {QStringLiteral("frmpti3"), 1750, -800, true,
         [] { return std::clamp<int>(model().idx_ptifasce, 0, 15) + 1; },
         [](int row) {
             // Rows run through the four signs of one band before the next band starts. Row 7
             // gives 6 / 4 + 1 = band 2 and 6 % 4 + 1 = 3, whose text is "2".
             return QStringLiteral("Fascia n.") + QString::number((row - 1) / 4 + 1) +
                    QStringLiteral(": cons. '") + QString::fromLatin1(kSignTexts[(row - 1) % 4 + 1]) +
                    QStringLiteral("'");
         },
         [](int row, int entry) -> Byte& { return model().cons_ptifasce(ix(row), ix(entry)); }, all, all});
}

PointsRow* sign_points(QWidget* opener, std::function<void(int row, bool on)> mark) {
    const auto on = [](int row) { return model().cons_ptigen(ix(row), 14) == 1; };
    return new PointsRow(opener,
                         {QStringLiteral("frmpti4"), 4700, -800, true,
                          [] { return std::clamp<int>(model().idx_ptigen, 0, 3) + 1; },
                          [](int row) {
                              return QStringLiteral("Generali  '") + QString::fromLatin1(kSignTexts[row]) +
                                     QStringLiteral("'");
                          },
                          [](int row, int entry) -> Byte& { return model().cons_ptigen(ix(row), ix(entry)); },
                          [mark, on](int row) { mark(row, on(row)); },
                          [mark, on](int) {
                              // Unloading repaints all four signs, whereas losing the activation
                              // repaints just the remembered one.
                              for (int r = 1; r <= 4; ++r)
                                  mark(r, on(r));
                          }});
}

} // namespace vendaro
