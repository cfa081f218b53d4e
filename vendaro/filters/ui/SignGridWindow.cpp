/*
 * Builds and runs a window where twenty filters are typed as sign cells over 12 positions, serving
 * two windows that differ only in the Twin record given to the constructor. fillControls copies
 * the model into the grid and typing then lives in the grid, from which cells() reads it back;
 * "Col. &Base" writes to grid and model together. The base column and the history act on the
 * filter under the grid's current column, found by currentFilter(). The grid's layout and its
 * fixed columns are made by free functions that take their widgets as arguments, so they do not
 * depend on this class.
 */
#include "vendaro/filters/ui/SignGridWindow.h"

#include "dialogs/dialogs.h"
#include "filters/history.h"
#include "filters/signgridkeys.h"
#include "forms/controls.h"
#include "forms/flexgrid.h"
#include "forms/twips.h"
#include "vb/variant.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Module1_ui.h"
#include "vendaro/filters/ui/FilterFrames.h"
#include "vendaro/filters/ui/PointsWindows.h"
#include "vendaro/outputs/ui/HistoryCharts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace vendaro {

namespace {

constexpr int kWidthTw = 8970;
// Offsets are written relative to the panel; taking off Frame1's own left (105) and, in the
// constructor's top(), its own top (90) makes them relative to Frame1. The buttons thus start at
// 7125, and top(390) gives 300.
constexpr int kButtonLeftTw = 7230 - 105; // inside Frame1
constexpr int kButtonWidthTw = 1215;
constexpr int kButtonHeightTw = 405;

// For indices known to be non-negative: a negative int would turn into a huge index.
std::size_t ix(int i) {
    return static_cast<std::size_t>(i);
}

// True when a percentage box's text is empty or reads as a number, as the main window's boxes
// take it.
bool reads_as_number(const QString& text) {
    return text.isEmpty() || vb::Variant(text.toStdString()).isNumeric();
}

} // namespace

QColor light_cyan() {
    return QColor(0, 255, 255);
}

forms::FlexGrid* position_grid(QWidget* parent, int leftTw, int topTw, int widthTw, int heightTw,
                               int columnTw) {
    auto* grid = new forms::FlexGrid(parent, QStringLiteral("Grid1"), 13, 26, 1, 6);
    forms::placeTw(grid, leftTw, topTw, widthTw, heightTw);
    const int widths[6] = {2000, 230, 230, 230, 230, 400};
    for (int c = 0; c < 6; ++c)
        grid->setColWidthTw(c, widths[c]);
    for (int c = kFirstFilterCol; c <= 25; ++c) {
        grid->setColWidthTw(c, columnTw);
        grid->setColAlignment(c, Qt::AlignHCenter);
    }
    for (int c = 1; c <= 4; ++c)
        grid->setColAlignment(c, Qt::AlignHCenter);
    grid->setRowHeightTw(240);
    // The first six columns take 3320 twips together. With filters 450 wide, twenty of them add
    // 9000, more than the 6855 the sign window gives its grid, so the filters have to scroll
    // sideways.
    grid->setScrollBars(forms::FlexGrid::ScrollBars::Horizontal);
    return grid;
}

void fill_positions(forms::FlexGrid* grid, const Frmbase* main, bool blankBeforeMatch) {
    const Module1& m = model();
    grid->setTextMatrix(0, 0, QStringLiteral("Squadre"));
    for (int c = 1; c <= 4; ++c)
        grid->setTextMatrix(0, c, QStringLiteral("*"));
    // Text and colour are written for signs not chosen too, so a second call wipes what an earlier
    // one left. The match number comes from integer division: rows 1 and 2 give 1, rows 11 and 12
    // give 6.
    for (int r = 1; r <= 12; ++r) {
        grid->setTextMatrix(r, 0, main ? main->teamList(r)->currentText() : QString());
        for (int s = 1; s <= 4; ++s) {
            const bool chosen = m.base(ix(r), ix(s)) == 1;
            grid->setTextMatrix(
                r, s, chosen ? QString::fromStdString(Module1::segno_str(static_cast<Byte>(s))) : QString());
            grid->setCellBackColor(r, s, chosen ? light_cyan() : QColor());
        }
        // The match number over its two positions.
        grid->setTextMatrix(
            r, 5, (blankBeforeMatch ? QStringLiteral(" ") : QString()) + QString::number((r + 1) / 2));
        grid->setCellAlignment(r, 5, Qt::AlignHCenter);
    }
}

SignGridWindow::SignGridWindow(Frmbase* main, const Twin& twin)
    : filters::FilterWindow(main, filter_frame(twin.window, kWidthTw, twin.heightTw)), twin_(twin),
      main_(main) {
    SSPanel1 = framePanel();
    Frame1 = forms::frame(SSPanel1, QStringLiteral("Frame1"), QString(), 105, 90, 8640, 4050);
    Grid1 = position_grid(Frame1, 135 - 105, 225 - 90, 6855, 3540, 450);
    filters::connectSignKeys(this, Grid1, typing_,
                             {kSigns, kFirstFilterCol, [this](int r, int f) { clear_cell(filters(), r, f); },
                              [this] { Command3_Click(); }});

    const int l = kButtonLeftTw, w = kButtonWidthTw, h = kButtonHeightTw;
    const auto top = [](int t) { return t - 90; };
    Check1 = enableToggle(Frame1, QStringLiteral("Check1"), l, top(390), w, h);
    // A stored value other than 1 shows as unticked. filters() is asked again at each call, so the
    // lambdas hold no table of their own.
    bindEnable(
        Check1, [this] { return filters().on == 1 ? 1 : 0; },
        [this](int v) { filters().on = static_cast<Byte>(v); });
    help = helpButton(Frame1, twin_.helpName, l, top(1080), w, h);
    chartButton = historyButton(Frame1, twin_.chartName, history_picture(), l, top(1500), w, h);
    Command3 = forms::commandButton(Frame1, QStringLiteral("Command3"), QStringLiteral("&Punti"),
                                    QStringLiteral("Imposta punti filtro"), l, top(1920), w, h);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    Command4 = forms::commandButton(Frame1, QStringLiteral("Command4"), QStringLiteral("Col. &Base"),
                                    QStringLiteral("Colonna a massima probabilità"), l, top(2340), w, h);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    Command1 = resetButton(Frame1, QStringLiteral("Command1"), l, top(2760), w, h);
    Command2 = closeButton(Frame1, QStringLiteral("Command2"), l, top(3180), w, h);
}

// points_ is a QPointer, so it is null, and the delete does nothing, if the points window has
// already gone. This body runs before the QWidget base deletes the children, so Grid1, which the
// points window was given, is still alive here.
SignGridWindow::~SignGridWindow() {
    delete points_;
}

PointsRow* SignGridWindow::points() const {
    return points_.data();
}

// Column 6 gives filter 1 and column 25 filter 20. A fixed column gives 0, meaning no filter,
// which Command4_Click tests before it touches anything.
int SignGridWindow::currentFilter() const {
    const int f = Grid1->col() - kFirstFilterCol + 1;
    return f >= 1 && f <= 20 ? f : 0;
}

GridCells SignGridWindow::cells() const {
    GridCells c;
    for (int f = 1; f <= 20; ++f)
        for (int i = 1; i <= 12; ++i)
            c(ix(i), ix(f)) = Grid1->textMatrix(i, f + kFirstFilterCol - 1).toStdString();
    return c;
}

void SignGridWindow::showHeader(int f) {
    const int col = f + kFirstFilterCol - 1;
    Grid1->setTextMatrix(0, col, QString::number(f));
    Grid1->setCellAlignment(0, col, Qt::AlignHCenter);
    // Entry 14 of a filter's points is its on flag; 1 means on.
    Grid1->setCellBackColor(0, col, filters().points(ix(f), 14) == 1 ? light_cyan() : QColor());
}

void SignGridWindow::fillControls() {
    const SignFilters q = filters();
    fill_positions(Grid1, main_, false);
    for (int f = 1; f <= 20; ++f) {
        showHeader(f);
        for (int i = 1; i <= 12; ++i)
            Grid1->setTextMatrix(i, f + kFirstFilterCol - 1, QString::fromStdString(cell_text(q, i, f)));
    }
    // Puts the current cell on position 1 of filter 1, so currentFilter() is 1 after a fill.
    Grid1->setCurrent(1, kFirstFilterCol);
    Grid1->setLeftCol(kFirstFilterCol);
    Grid1->setFocus();
}

void SignGridWindow::resetSettings() {
    clear_all(filters());
}

void SignGridWindow::Form_Activate() {
    FilterWindow::Form_Activate();
    typing_ = kEntered;
}

// The points window is made at the first click and kept; should it be destroyed, points_ turns
// null and the next click makes another. The name "frmpti" selects the And kind, any other name
// the Or kind.
void SignGridWindow::Command3_Click() {
    if (!points_) {
        points_ = grid_points(
            this, Grid1, twin_.pointsWindow == QStringLiteral("frmpti") ? GridPoints::And : GridPoints::Or);
        addPointsWindow(points_);
    }
    forms::showAndActivate(points_);
}

void SignGridWindow::Command4_Click() {
    const int f = currentFilter();
    if (f == 0) return;
    // A percentage of a chosen sign that reads as no number would count as 0: say so instead.
    Module1& m = model();
    // Runs before anything is written, so a bad percentage leaves the grid and the filter as they
    // were. Signs outside the base are not tested.
    if (main_)
        for (int p = 1; p <= 12; ++p)
            for (int s = 1; s <= 4; ++s)
                if (m.base(ix(p), ix(s)) == 1 && !reads_as_number(main_->percBox(p, s)->text())) {
                    dialogs::msgBox(
                        QStringLiteral("La percentuale del segno %1 della posizione %2 non è un numero.")
                            .arg(QString::fromStdString(Module1::segno_str(static_cast<Byte>(s))))
                            .arg(p),
                        dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("Avvertenza"));
                    return;
                }
    // base_column gets nothing but the model, so the calls that bring the model up to date must
    // stay ahead of it.
    m.base_scan();
    picc_leggi();
    m.base_perc();
    const Arr<Byte, 12> best = base_column(m);
    const SignFilters q = filters();
    const int col = Grid1->col();
    // The sign goes into slot 1 and slots 2 and 3 are zeroed, so a cell that held three signs ends
    // with one. q is const, yet its tables refer to the model's own, so the column is stored at
    // once and not only when the window closes.
    for (int i = 1; i <= 12; ++i) {
        Grid1->setTextMatrix(i, col, QString::fromStdString(pointfilters::sign_text(kSigns, best(ix(i)))));
        q.signs(ix(i), ix(f), 1) = best(ix(i));
        q.signs(ix(i), ix(f), 2) = 0;
        q.signs(ix(i), ix(f), 3) = 0;
    }
    Grid1->setCurrent(12, col);
}

// The signs are taken from the grid, so those typed but not yet stored count too. The counting
// lambda holds its own copy, which later typing cannot change, while the last callback asks for
// the current filter anew at each call.
void SignGridWindow::history() {
    const int f = currentFilter();
    FilterSigns signs{};
    for (int i = 1; i <= 12; ++i)
        signs[ix(i)] = Grid1->textMatrix(i, f + kFirstFilterCol - 1).toStdString();
    filters::historyChart(
        this, chart_,
        [signs] {
            Module1& m = model();
            return static_cast<long long>(points_history(m, signs, history_source(m)));
        },
        twin_.chartWindow, [this] { return currentFilter(); });
}

} // namespace vendaro
