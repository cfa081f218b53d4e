/*
 * Runs a window in which twenty filters are edited as columns of signs over 13 matches. The grid's
 * text is the working copy of the signs: fillControls loads it from the model, and cells and
 * currentColumn read it back, typed signs included. The enable box and the points go straight to
 * the model, and "Col. &Base" writes grid and model together. The model tables are reached through
 * filters(), which the twin's function supplies, so the same code serves each twin.
 */
#include "corvane/filters/ui/SignGridWindow.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Module1_ui.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/filters/ui/GridPoints.h"
#include "corvane/filters/ui/MatchGrid.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "filters/signgridkeys.h"
#include "forms/controls.h"
#include "forms/flexgrid.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

namespace corvane {

namespace {

constexpr int kMarginTw = 90;
constexpr int kButtonsWidthTw = 1125;

std::size_t ix(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

SignGridWindow::SignGridWindow(Frmbase* main, const Twin& twin)
    : filters::FilterWindow(main, filter_frame(twin.window, twin.widthTw, twin.heightTw)), twin_(twin),
      main_(main) {
    SSPanel1 = framePanel();
    const int clientWidthTw = forms::pxToTwips(width());
    // Laid out from the right edge: with a client width of 9000 the button column starts at 7785
    // and the grid is 7605 wide, ending at 7695, which leaves the same 90 twips between them as at
    // the borders.
    const int shapeLeft = clientWidthTw - kMarginTw - kButtonsWidthTw;
    Grid1 = match_grid(SSPanel1, kMarginTw, kMarginTw, shapeLeft - 2 * kMarginTw, twin_.gridHeightTw);
    // The callbacks call filters() at each use instead of keeping a view from construction, and
    // the double click shares the handler of "&Punti".
    filters::connectSignKeys(this, Grid1, typing_,
                             {kSigns, kFirstFilterCol,
                              [this](int r, int f) {
                                  std::string cell;
                                  delete_cell(filters(), cell, r, f);
                              },
                              [this] { Command3_Click(); }});

    Shape1 = new QFrame(SSPanel1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    forms::placeTw(Shape1, shapeLeft, kMarginTw, kButtonsWidthTw, twin_.gridHeightTw);
    const FilterWindowInfo& info = filter_window(twin_.window);
    // An inset of 105 twips on both sides leaves the buttons 915 of the column's 1125.
    const int l = shapeLeft + 105, w = kButtonsWidthTw - 210, top = kMarginTw;
    Check1 = forms::checkBox(SSPanel1, info.enableBox, info.enableCaption, l, top + 135, w, 255);
    bindEnable(
        Check1, [this] { return filters().on == 1 ? 1 : 0; },
        [this](int v) { filters().on = static_cast<Byte>(v); });
    Command3 = forms::commandButton(SSPanel1, QStringLiteral("Command3"), QStringLiteral("&Punti"),
                                    QStringLiteral("Imposta punti filtro"), l, top + 480, w, 345);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    Command4 = forms::commandButton(SSPanel1, QStringLiteral("Command4"), QStringLiteral("Col. &Base"),
                                    QStringLiteral("Colonna a massima probabilità"), l, top + 900, w, 345);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    Command5 = historyButton(SSPanel1, info.historyButton, history_picture(), l, top + 1320, w, 525);
    Command1 = resetButton(SSPanel1, QStringLiteral("Command1"), l, top + 1935, w, 345);
    Command8 = helpButton(SSPanel1, QStringLiteral("Command8"), l, top + 2355, w, 345);
    Command2 = closeButton(SSPanel1, QStringLiteral("Command2"), l, top + 2970, w, 345);
}

// The points window holds a bare pointer to Grid1, so it goes first, before the base destructor
// takes the grid down. The QPointer is null if the window was never opened or is already gone, and
// deleting null does nothing.
SignGridWindow::~SignGridWindow() {
    delete points_;
}

GridPoints* SignGridWindow::points() const {
    return points_.data();
}

GridCells SignGridWindow::cells() const {
    GridCells c;
    for (int f = 1; f <= 20; ++f)
        for (int m = 1; m <= 13; ++m)
            c(ix(m), ix(f)) = Grid1->textMatrix(m, f + kFirstFilterCol - 1).toStdString();
    return c;
}

// Reads the grid and not the model, so a history counts signs that are typed but not yet stored.
// Entry 0 stays empty, which keeps the index equal to the match number.
std::array<std::string, 14> SignGridWindow::currentColumn() const {
    std::array<std::string, 14> c{};
    for (int m = 1; m <= 13; ++m)
        c[ix(m)] = Grid1->textMatrix(m, Grid1->col()).toStdString();
    return c;
}

Long SignGridWindow::countPoints() const {
    Module1& m = model();
    return points_history(m, currentColumn(), history_source(m));
}

void SignGridWindow::fillControls() {
    const SignFilters q = filters();
    fill_matches(Grid1, main_);
    for (int f = 1; f <= 20; ++f)
        show_header(Grid1, f + kFirstFilterCol - 1, q.points(ix(f), 15) == 1);
    for (int f = 1; f <= 20; ++f)
        for (int m = 1; m <= 13; ++m)
            Grid1->setTextMatrix(m, f + kFirstFilterCol - 1, QString::fromStdString(cell_text(q, m, f)));
    // Starts on match 1 of filter 1, so the points window, the history and "Col. &Base" find a
    // filter column as the current one.
    Grid1->setCurrent(1, kFirstFilterCol);
    Grid1->setLeftCol(kFirstFilterCol);
    Grid1->setFocus();
}

void SignGridWindow::resetSettings() {
    // SignFilters refers to the model's own data, which is why writing through a const q changes
    // the model. The grid's text is not touched here.
    const SignFilters q = filters();
    q.signs.fill(0);
    q.points.fill(0);
    q.on = 0;
}

void SignGridWindow::Form_Activate() {
    FilterWindow::Form_Activate();
    // Set after the base activation, so no typing state from before it survives.
    typing_ = kEntered;
}

void SignGridWindow::Command3_Click() {
    // Made on first use and then reused; should the window have been destroyed meanwhile, the
    // QPointer is null and a new one is made.
    if (!points_) {
        points_ = new GridPoints(
            this, Grid1, {twin_.pointsWindow, twin_.pointsCaption, twin_.pointsWidthTw, twin_.pointsHeightTw},
            [this](int n, int k) -> Byte& { return filters().points(ix(n), ix(k)); });
        addPointsWindow(points_);
    }
    forms::showAndActivate(points_);
}

void SignGridWindow::Command4_Click() {
    Module1& m = model();
    // base_column needs both lists current, so they are rebuilt before it is called. A bad
    // percentage leaves through the catch below, before the grid or the filter's signs are
    // changed.
    m.mk_lsegni();
    get_perc();
    try {
        m.mk_lperc();
    } catch (const PercentageError& e) {
        static const char* const sign[] = {"", "1", "X", "2"};
        warn(QStringLiteral("La percentuale del segno %1 della partita %2 non è un numero intero da 0 a 255.")
                 .arg(QString::fromLatin1(sign[e.sign()]))
                 .arg(e.match()));
        return;
    }
    const Arr<Byte, 13> base = base_column(m.lsegni, m.lperc);
    const SignFilters q = filters();
    const int col = Grid1->col();
    const int f = col - kFirstFilterCol + 1;
    // Each match gets exactly one sign, so slot 2 is zeroed or a former second sign would stay in
    // the model. If base(4) is 2, match 4 of this filter ends with slots 2 and 0.
    for (int r = 1; r <= 13; ++r) {
        Grid1->setTextMatrix(r, col, QString::fromStdString(sign_text(base(ix(r)))));
        q.signs(ix(r), ix(f), 1) = base(ix(r));
        q.signs(ix(r), ix(f), 2) = 0;
    }
}

} // namespace corvane
