/*
 * A table with fixed rows and columns that does its own scrolling, and the model that holds its
 * cells. The model keeps text, alignment, back colour and picture by cell and tells the view which
 * role has changed; a delegate adds the picture to the normal drawing. The grid scrolls by whole
 * rows and columns: layoutBars works out from their sizes which bars are needed and how far they
 * go, setLeftCol and setTopRow clamp a position to that range, and applyScroll hides what lies
 * before it. A change of the current cell scrolls it into view and then emits enterCell.
 */
#include "forms/flexgrid.h"

#include "forms/controls.h"
#include "forms/twips.h"

#include <QBrush>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>

namespace forms {

namespace {

QColor buttonFace() {
    // The high bit makes vbColor take the colour from the application's palette, here that of
    // buttons, instead of reading red, green and blue from the value.
    return vbColor(0x8000000F);
}

// The role under which a cell gives its picture to the view.
constexpr int kPictureRole = Qt::UserRole + 1;

// Draws a cell as usual, then its picture, if any, centred over it.
class PictureDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QImage picture = index.data(kPictureRole).value<QImage>();
        if (picture.isNull()) return;
        // The size in device-independent pixels keeps a high-density picture from being drawn too
        // large.
        const QSize size = picture.deviceIndependentSize().toSize();
        painter->drawImage(QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect),
                           picture);
    }
};

} // namespace

// ---- FlexGridModel

FlexGridModel::FlexGridModel(int rows, int cols, int fixedRows, int fixedCols, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::max(rows, 0)), cols_(std::max(cols, 0)), fixedRows_(fixedRows),
      fixedCols_(fixedCols), cells_(static_cast<std::size_t>(rows_ * cols_)),
      colAlign_(static_cast<std::size_t>(cols_), Qt::AlignLeft) {}

// Rows come and go at the end only. The begin and end calls must enclose the change of rows_ and
// cells_, as the view follows the row numbers they announce: going from 3 to 5 rows announces 3 to
// 4, and going back removes 3 to 4.
void FlexGridModel::setRows(int n) {
    n = std::max(n, 0);
    if (n == rows_) return;
    if (n > rows_) {
        beginInsertRows(QModelIndex(), rows_, n - 1);
        rows_ = n;
        cells_.resize(static_cast<std::size_t>(rows_ * cols_));
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), n, rows_ - 1);
        rows_ = n;
        cells_.resize(static_cast<std::size_t>(rows_ * cols_));
        endRemoveRows();
    }
}

// The cell must exist; the callers check that first.
void FlexGridModel::changed(int row, int col, int role) {
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i, {role});
}

QString FlexGridModel::text(int row, int col) const {
    return inside(row, col) ? at(row, col).text : QString();
}

void FlexGridModel::setText(int row, int col, const QString& text) {
    // Writing the same text again sends no signal, so a caller can refill the grid without
    // needless repainting.
    if (!inside(row, col) || at(row, col).text == text) return;
    at(row, col).text = text;
    changed(row, col, Qt::DisplayRole);
}

void FlexGridModel::setColAlignment(int col, Qt::Alignment a) {
    if (col < 0 || col >= cols_) return;
    colAlign_[static_cast<std::size_t>(col)] = a;
    // The column's new alignment replaces any set on single cells before; a setCellAlignment made
    // afterwards wins again.
    for (int r = 0; r < rows_; ++r)
        at(r, col).align = {};
    if (rows_ > 0) emit dataChanged(index(0, col), index(rows_ - 1, col), {Qt::TextAlignmentRole});
}

void FlexGridModel::setCellAlignment(int row, int col, Qt::Alignment a) {
    if (!inside(row, col)) return;
    at(row, col).align = a;
    changed(row, col, Qt::TextAlignmentRole);
}

Qt::Alignment FlexGridModel::alignment(int row, int col) const {
    if (!inside(row, col)) return Qt::AlignLeft;
    // An empty alignment means the cell has none of its own and follows its column.
    const Qt::Alignment own = at(row, col).align;
    return own ? own : colAlign_[static_cast<std::size_t>(col)];
}

void FlexGridModel::setBackColor(int row, int col, const QColor& c) {
    if (!inside(row, col)) return;
    at(row, col).back = c;
    changed(row, col, Qt::BackgroundRole);
}

void FlexGridModel::setPicture(int row, int col, const QImage& picture) {
    if (!inside(row, col)) return;
    at(row, col).picture = picture;
    changed(row, col, kPictureRole);
}

QImage FlexGridModel::picture(int row, int col) const {
    return inside(row, col) ? at(row, col).picture : QImage();
}

QColor FlexGridModel::backColor(int row, int col) const {
    if (!inside(row, col)) return QColor();
    const QColor& own = at(row, col).back;
    // An invalid colour stands for none of its own, so setting one brings back the default: button
    // face for a fixed cell, white for the others.
    if (own.isValid()) return own;
    return isFixed(row, col) ? buttonFace() : QColor(Qt::white);
}

int FlexGridModel::rowCount(const QModelIndex& parent) const {
    // The cells of a table have no children, so a valid parent must give 0.
    return parent.isValid() ? 0 : rows_;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
    const int r = index.row(), c = index.column();
    if (!index.isValid() || !inside(r, c)) return {};
    switch (role) {
    case Qt::DisplayRole:
        return at(r, c).text;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignment(r, c) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return QBrush(backColor(r, c));
    case kPictureRole:
        return at(r, c).picture;
    default:
        return {};
    }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Fixed cells stay enabled, so they are not drawn greyed, but they cannot be selected.
    return isFixed(index.row(), index.column()) ? Qt::ItemIsEnabled
                                                : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// ---- FlexGrid

FlexGrid::FlexGrid(QWidget* parent, const QString& name, int rows, int cols, int fixedRows, int fixedCols)
    : QTableView(parent), cells_(new FlexGridModel(rows, cols, fixedRows, fixedCols, this)),
      hbar_(new QScrollBar(Qt::Horizontal, this)), vbar_(new QScrollBar(Qt::Vertical, this)),
      widths_(static_cast<std::size_t>(std::max(cols, 0)), -1) {
    setObjectName(name);
    setModel(cells_);
    setItemDelegate(new PictureDelegate(this));
    // The view's own scrolling by pixels stays at its origin: the grid scrolls by hiding the
    // scrollable rows and columns before its first shown ones, so the fixed ones stay in place.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    hbar_->setObjectName(name + QStringLiteral("_hscroll"));
    vbar_->setObjectName(name + QStringLiteral("_vscroll"));
    hbar_->hide();
    vbar_->hide();
    // A bar's value counts from the first scrollable column: with 2 fixed columns, value 3 means
    // column 5.
    connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) { setLeftCol(cells_->fixedCols() + v); });
    connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) { setTopRow(cells_->fixedRows() + v); });
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone); // a text wider than its cell is cut, as it always was
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setBackColorBkg(vbColor(0x00808080));
    // A fixed cell is never current: the cursor moves on to the first scrollable cell of its row
    // or column. Every scrollable cell that becomes current is entered.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now) {
        const int r = now.row(), c = now.column();
        if (r < 0 || c < 0) return;
        if (cells_->isFixed(r, c)) {
            const int nr = std::max(r, cells_->fixedRows());
            const int nc = std::max(c, cells_->fixedCols());
            // This raises currentChanged again for the scrollable cell, and that second call
            // scrolls and emits enterCell. With one fixed row and column, (0, 3) leads to (1, 3).
            // If there is no scrollable cell to go to, nothing is entered.
            if (nr < cells_->rows() && nc < cells_->cols()) setCurrent(nr, nc);
            return;
        }
        scrollTo(now);
        emit enterCell();
    });
}

void FlexGrid::setColWidthTw(int c, int tw) {
    if (c < 0 || c >= cols()) return;
    widths_[static_cast<std::size_t>(c)] = twipsToPx(tw);
    setColumnWidth(c, twipsToPx(tw));
    layoutBars();
}

// Taken from widths_, not from the view, because Qt gives 0 as the width of a hidden column and
// columns scrolled out are hidden. A negative entry means that no width was set. The column must
// exist.
int FlexGrid::colWidth(int c) const {
    const int w = widths_[static_cast<std::size_t>(c)];
    return w >= 0 ? w : horizontalHeader()->defaultSectionSize();
}

int FlexGrid::rowHeightPx(int r) const {
    // A hidden row also reports 0, so the default height stands in for it; setRowHeightTw gives
    // the rows and the default the same height.
    return isRowHidden(r) ? verticalHeader()->defaultSectionSize() : rowHeight(r);
}

void FlexGrid::setScrollBars(ScrollBars bars) {
    bars_ = bars;
    layoutBars();
}

void FlexGrid::setLeftCol(int col) {
    // The limit is the bar's maximum, so the range that layoutBars sets decides how far the grid
    // can go.
    const int v = std::clamp(col - cells_->fixedCols(), 0, std::max(hbar_->maximum(), 0));
    if (v != hbar_->value()) {
        // Without the blocker, the bar's valueChanged would call this method again from within.
        const QSignalBlocker quiet(hbar_);
        hbar_->setValue(v);
    }
    // layoutBars calls this at the end of each layout; if nothing has moved, the columns are left
    // alone.
    if (v == left_) return;
    left_ = v;
    applyScroll();
}

void FlexGrid::setTopRow(int row) {
    const int v = std::clamp(row - cells_->fixedRows(), 0, std::max(vbar_->maximum(), 0));
    if (v != vbar_->value()) {
        const QSignalBlocker quiet(vbar_);
        vbar_->setValue(v);
    }
    if (v == top_) return;
    top_ = v;
    applyScroll();
}

// Goes over all scrollable rows and columns, as moving back must show again what moving forward
// has hidden. The fixed ones are not touched.
void FlexGrid::applyScroll() {
    for (int c = cells_->fixedCols(); c < cols(); ++c)
        setColumnHidden(c, c < leftCol());
    for (int r = cells_->fixedRows(); r < rows(); ++r)
        setRowHidden(r, r < topRow());
}

void FlexGrid::layoutBars() {
    // Changing the viewport margins below resizes the viewport, which can lead back here through
    // resizeEvent or updateGeometries.
    if (laying_) return;
    laying_ = true;
    const int fw = frameWidth();
    const int w = width() - 2 * fw, h = height() - 2 * fw;
    int fixedW = 0, totalW = 0, fixedH = 0, totalH = 0;
    for (int c = 0; c < cols(); ++c) {
        totalW += colWidth(c);
        if (c < cells_->fixedCols()) fixedW += colWidth(c);
    }
    for (int r = 0; r < rows(); ++r) {
        totalH += rowHeightPx(r);
        if (r < cells_->fixedRows()) fixedH += rowHeightPx(r);
    }
    const bool allowH = bars_ == ScrollBars::Horizontal || bars_ == ScrollBars::Both;
    const bool allowV = bars_ == ScrollBars::Vertical || bars_ == ScrollBars::Both;
    const int barH = hbar_->sizeHint().height(), barW = vbar_->sizeHint().width();
    // Each bar takes room from the other direction, so the width is tested again once a vertical
    // bar is needed. With a width of 100, columns of 95 in all and a bar 15 wide, the columns fit
    // at first, but not in the 85 left beside the vertical bar.
    bool needH = allowH && totalW > w;
    const bool needV = allowV && totalH > h - (needH ? barH : 0);
    if (needV && !needH) needH = allowH && totalW > w - barW;
    const int viewW = w - (needV ? barW : 0), viewH = h - (needH ? barH : 0);

    // The furthest the grid scrolls: until its last column (row) is shown whole.
    int maxLeft = 0, rest = totalW - fixedW;
    // Drops columns from the left until the rest fits. With a view of 100, a fixed column of 20
    // and four others of 40, the needed width goes 180, 140, 100, so maxLeft is 2. The last column
    // is never dropped, even if it is wider than the view.
    for (int c = cells_->fixedCols(); c < cols() - 1 && fixedW + rest > viewW; ++c, ++maxLeft)
        rest -= colWidth(c);
    int maxTop = 0;
    rest = totalH - fixedH;
    for (int r = cells_->fixedRows(); r < rows() - 1 && fixedH + rest > viewH; ++r, ++maxTop)
        rest -= rowHeightPx(r);

    setViewportMargins(0, 0, needV ? barW : 0, needH ? barH : 0);
    // The ranges are set for hidden bars too, because setLeftCol and setTopRow clamp to them when
    // the cursor scrolls the grid.
    hbar_->setRange(0, maxLeft);
    vbar_->setRange(0, maxTop);
    hbar_->setGeometry(fw, fw + viewH, viewW, barH);
    vbar_->setGeometry(fw + viewW, fw, barW, viewH);
    hbar_->setVisible(needH);
    vbar_->setVisible(needV);
    // Cleared before the two calls below, which bring a position that is now out of range back
    // into it and may hide or show rows and columns.
    laying_ = false;
    setLeftCol(leftCol());
    setTopRow(topRow());
}

// Replaces the view's scrolling by pixels and ignores the hint: the grid moves only as far as it
// must to show the cell whole.
void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint) {
    if (!index.isValid()) return;
    const int r = index.row(), c = index.column();
    const int viewW = viewport()->width(), viewH = viewport()->height();
    if (c >= cells_->fixedCols()) {
        // A column left of the view becomes the first one shown. Otherwise columns are dropped
        // until this one fits: with a view of 100, a fixed column of 20, others of 40 and left =
        // 1, column 4 needs 180, then 140, then 100, so left becomes 3. A cell wider than the view
        // ends up first.
        int left = std::min(leftCol(), c);
        int x = 0;
        for (int k = 0; k < cells_->fixedCols(); ++k)
            x += colWidth(k);
        for (int k = left; k <= c; ++k)
            x += colWidth(k);
        for (; x > viewW && left < c; ++left)
            x -= colWidth(left);
        setLeftCol(left);
    }
    // The same for rows; a fixed row is in view already and needs no vertical move.
    if (r >= cells_->fixedRows()) {
        int top = std::min(topRow(), r);
        int y = 0;
        for (int k = 0; k < cells_->fixedRows(); ++k)
            y += rowHeightPx(k);
        for (int k = top; k <= r; ++k)
            y += rowHeightPx(k);
        for (; y > viewH && top < r; ++top)
            y -= rowHeightPx(top);
        setTopRow(top);
    }
}

QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // One cell at a time, through the columns and rows scrolled out of view too.
    const QModelIndex now = currentIndex();
    if (!now.isValid()) return QTableView::moveCursor(action, modifiers);
    int r = now.row(), c = now.column();
    switch (action) {
    case MoveLeft:
        // The limits keep the arrow keys out of the fixed part: with one fixed column, moving left
        // from column 1 stays there.
        c = std::max(c - 1, cells_->fixedCols());
        break;
    case MoveRight:
        c = std::min(c + 1, cols() - 1);
        break;
    case MoveUp:
        r = std::max(r - 1, cells_->fixedRows());
        break;
    case MoveDown:
        r = std::min(r + 1, rows() - 1);
        break;
    default:
        return QTableView::moveCursor(action, modifiers);
    }
    return cells_->index(r, c);
}

void FlexGrid::wheelEvent(QWheelEvent* e) {
    // The wheel moves the vertical bar if it is shown, otherwise the horizontal one, and the grid
    // follows through valueChanged. With neither shown, the event is left to the parent widget.
    QScrollBar* bar = vbar_->isVisible() ? vbar_ : hbar_->isVisible() ? hbar_ : nullptr;
    if (bar) {
        QCoreApplication::sendEvent(bar, e);
    } else {
        e->ignore();
    }
}

void FlexGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    layoutBars();
}

void FlexGrid::updateGeometries() {
    // The base class sets the viewport margins for its headers, so layoutBars must come after it
    // to make room for the grid's own bars.
    QTableView::updateGeometries();
    layoutBars();
}

void FlexGrid::setRowHeightTw(int tw) {
    const int px = twipsToPx(tw);
    // The default serves rows added later and the sums over hidden rows; the loop sets the rows
    // that exist.
    verticalHeader()->setDefaultSectionSize(px);
    for (int r = 0; r < rows(); ++r)
        setRowHeight(r, px);
    layoutBars();
}

void FlexGrid::setBackColorBkg(const QColor& c) {
    QPalette p = palette();
    // Base fills the area that no cell covers; the cells paint the back colour given by the model.
    p.setColor(QPalette::Base, c);
    setPalette(p);
}

void FlexGrid::setCurrent(int r, int c) {
    const QModelIndex i = cells_->index(r, c);
    if (!i.isValid()) return;
    // Through currentChanged this also scrolls to the cell and emits enterCell, but not if the
    // cell is current already.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

void FlexGrid::keyPressEvent(QKeyEvent* e) {
    // Sent for every key that arrives and before the view acts on it, so a handler still finds the
    // old current cell on an arrow key.
    emit keyDown(e->key(), e->modifiers());
    const QString t = e->text();
    // Enter, Backspace and the like carry control characters, which are not printable, and so go
    // on to the view.
    if (!t.isEmpty() && t.at(0).isPrint()) {
        // Typing never searches or edits: the window decides what a character does.
        emit keyPress(t);
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

// A double click ends with a release of its own, so its handlers see click, dblClick and click
// again.
void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) emit click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) emit dblClick();
}

} // namespace forms
