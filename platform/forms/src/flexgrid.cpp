#include "forms/flexgrid.h"

#include "forms/controls.h"
#include "forms/twips.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace forms {

namespace {

QColor buttonFace() {
    return vbColor(0x8000000F);
}

} // namespace

FlexGrid::FlexGrid(QWidget* parent, const QString& name, int rows, int cols, int fixedRows, int fixedCols)
    : QTableWidget(parent), fixedRows_(fixedRows), fixedCols_(fixedCols) {
    setObjectName(name);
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
    setColumnCount(cols);
    colAlign_.assign(static_cast<std::size_t>(cols), Qt::AlignLeft | Qt::AlignVCenter);
    setRows(rows);
    // A fixed cell is never current: the cursor moves on to the first scrollable cell of its row
    // or column.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (r < 0 || c < 0 || !fixedCell(r, c)) return;
        const int nr = r < fixedRows_ ? fixedRows_ : r;
        const int nc = c < fixedCols_ ? fixedCols_ : c;
        if (nr < rowCount() && nc < columnCount()) setCurrent(nr, nc);
    });
}

void FlexGrid::setRows(int n) {
    const int old = rowCount();
    setRowCount(n);
    for (int r = old; r < n; ++r)
        prepareRow(r);
}

void FlexGrid::prepareRow(int r) {
    if (rowHeightPx_ > 0) setRowHeight(r, rowHeightPx_);
    for (int c = 0; c < columnCount(); ++c)
        cell(r, c);
}

QTableWidgetItem* FlexGrid::cell(int r, int c) {
    QTableWidgetItem* it = item(r, c);
    if (it) return it;
    it = new QTableWidgetItem();
    const bool fixed = fixedCell(r, c);
    it->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    it->setBackground(fixed ? buttonFace() : QColor(Qt::white));
    it->setTextAlignment(colAlign_[static_cast<std::size_t>(c)]);
    setItem(r, c, it);
    return it;
}

QString FlexGrid::textMatrix(int r, int c) const {
    const QTableWidgetItem* it = item(r, c);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int r, int c, const QString& text) {
    if (r < 0 || c < 0 || r >= rowCount() || c >= columnCount()) return;
    cell(r, c)->setText(text);
}

void FlexGrid::setColWidthTw(int c, int tw) {
    setColumnWidth(c, twipsToPx(tw));
}

void FlexGrid::setRowHeightTw(int tw) {
    rowHeightPx_ = twipsToPx(tw);
    verticalHeader()->setDefaultSectionSize(rowHeightPx_);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, rowHeightPx_);
}

void FlexGrid::setColAlignment(int c, Qt::Alignment a) {
    if (c < 0 || c >= columnCount()) return;
    colAlign_[static_cast<std::size_t>(c)] = a | Qt::AlignVCenter;
    for (int r = 0; r < rowCount(); ++r)
        cell(r, c)->setTextAlignment(colAlign_[static_cast<std::size_t>(c)]);
}

void FlexGrid::setCellAlignment(int r, int c, Qt::Alignment a) {
    cell(r, c)->setTextAlignment(a | Qt::AlignVCenter);
}

void FlexGrid::setCellBackColor(int r, int c, const QColor& color) {
    if (color.isValid())
        cell(r, c)->setBackground(color);
    else
        cell(r, c)->setBackground(fixedCell(r, c) ? buttonFace() : QColor(Qt::white));
}

QColor FlexGrid::cellBackColor(int r, int c) const {
    const QTableWidgetItem* it = item(r, c);
    return it ? it->background().color() : QColor();
}

void FlexGrid::setBackColorBkg(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    setPalette(p);
}

void FlexGrid::setCurrent(int r, int c) {
    setCurrentCell(r, c);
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
    QTableWidget::keyPressEvent(e);
}

} // namespace forms
