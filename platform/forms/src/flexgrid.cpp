#include "forms/flexgrid.h"

#include "forms/controls.h"
#include "forms/twips.h"

#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace forms {

namespace {

QColor buttonFace() {
    return vbColor(0x8000000F);
}

} // namespace

// ---- FlexGridModel

FlexGridModel::FlexGridModel(int rows, int cols, int fixedRows, int fixedCols, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::max(rows, 0)), cols_(std::max(cols, 0)), fixedRows_(fixedRows),
      fixedCols_(fixedCols), cells_(static_cast<std::size_t>(rows_ * cols_)),
      colAlign_(static_cast<std::size_t>(cols_), Qt::AlignLeft) {}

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

void FlexGridModel::changed(int row, int col, int role) {
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i, {role});
}

QString FlexGridModel::text(int row, int col) const {
    return inside(row, col) ? at(row, col).text : QString();
}

void FlexGridModel::setText(int row, int col, const QString& text) {
    if (!inside(row, col) || at(row, col).text == text) return;
    at(row, col).text = text;
    changed(row, col, Qt::DisplayRole);
}

void FlexGridModel::setColAlignment(int col, Qt::Alignment a) {
    if (col < 0 || col >= cols_) return;
    colAlign_[static_cast<std::size_t>(col)] = a;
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
    const Qt::Alignment own = at(row, col).align;
    return own ? own : colAlign_[static_cast<std::size_t>(col)];
}

void FlexGridModel::setBackColor(int row, int col, const QColor& c) {
    if (!inside(row, col)) return;
    at(row, col).back = c;
    changed(row, col, Qt::BackgroundRole);
}

QColor FlexGridModel::backColor(int row, int col) const {
    if (!inside(row, col)) return QColor();
    const QColor& own = at(row, col).back;
    if (own.isValid()) return own;
    return isFixed(row, col) ? buttonFace() : QColor(Qt::white);
}

int FlexGridModel::rowCount(const QModelIndex& parent) const {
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
    default:
        return {};
    }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return isFixed(index.row(), index.column()) ? Qt::ItemIsEnabled
                                                : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// ---- FlexGrid

FlexGrid::FlexGrid(QWidget* parent, const QString& name, int rows, int cols, int fixedRows, int fixedCols)
    : QTableView(parent), cells_(new FlexGridModel(rows, cols, fixedRows, fixedCols, this)) {
    setObjectName(name);
    setModel(cells_);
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
            if (nr < cells_->rows() && nc < cells_->cols()) setCurrent(nr, nc);
            return;
        }
        emit enterCell();
    });
}

void FlexGrid::setColWidthTw(int c, int tw) {
    setColumnWidth(c, twipsToPx(tw));
}

void FlexGrid::setRowHeightTw(int tw) {
    const int px = twipsToPx(tw);
    verticalHeader()->setDefaultSectionSize(px);
    for (int r = 0; r < rows(); ++r)
        setRowHeight(r, px);
}

void FlexGrid::setBackColorBkg(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    setPalette(p);
}

void FlexGrid::setCurrent(int r, int c) {
    const QModelIndex i = cells_->index(r, c);
    if (!i.isValid()) return;
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

void FlexGrid::keyPressEvent(QKeyEvent* e) {
    emit keyDown(e->key(), e->modifiers());
    const QString t = e->text();
    if (!t.isEmpty() && t.at(0).isPrint()) {
        // Typing never searches or edits: the window decides what a character does.
        emit keyPress(t);
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) emit click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) emit dblClick();
}

} // namespace forms
