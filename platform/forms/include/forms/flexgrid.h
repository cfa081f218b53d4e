#pragma once
// The flexible grid of the classic programs: a grid of text cells whose first rows and columns
// are fixed (headers, painted in the button face and never current), with column widths and row
// heights in twips, a per-column alignment, cell colours, and the key and cell events of the
// classic control. Rows and columns count from 0 and include the fixed ones, as the programs
// address them (TextMatrix(row, col)). The area past the last cell shows the grid's background
// colour.
//
// The cells live in a plain table model (FlexGridModel) that the grid shows; code that only reads
// or writes cells can work on the model without a window.
//
// The fixed rows and columns never scroll: the grid scrolls by whole rows and columns (its first
// scrollable row and column shown, TopRow and LeftCol), with scroll bars of its own that appear
// when the cells do not fit, and the cell that becomes current is scrolled into view.

#include <QAbstractTableModel>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTableView>

class QScrollBar;

#include <vector>

namespace forms {

class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    FlexGridModel(int rows, int cols, int fixedRows, int fixedCols, QObject* parent = nullptr);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    // Changes the number of rows; kept rows keep their cells, new rows are empty.
    void setRows(int n);

    // A cell outside the grid reads empty and ignores writes.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // The alignment of every cell of a column (left by default); a cell's own alignment, once set,
    // holds over its column's.
    void setColAlignment(int col, Qt::Alignment a);
    void setCellAlignment(int row, int col, Qt::Alignment a);
    Qt::Alignment alignment(int row, int col) const;
    // A cell's background; an invalid colour gives back the normal background (white for
    // scrollable cells, the button face for fixed ones), which backColor() then reports.
    void setBackColor(int row, int col, const QColor& c);
    // A picture the cell shows centred over its ground (CellPicture); a null one shows none.
    void setPicture(int row, int col, const QImage& picture);
    QImage picture(int row, int col) const;
    QColor backColor(int row, int col) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    struct Cell {
        QString text;
        Qt::Alignment align; // 0: the column's
        QColor back;         // invalid: the normal background
        QImage picture;      // null: none
    };
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
    Cell& at(int row, int col) { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
    const Cell& at(int row, int col) const { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
    void changed(int row, int col, int role);

    int rows_;
    int cols_;
    int fixedRows_;
    int fixedCols_;
    std::vector<Cell> cells_;
    std::vector<Qt::Alignment> colAlign_;
};

class FlexGrid : public QTableView {
    Q_OBJECT
  public:
    // Which scroll bars the grid may show (ScrollBars); both by default.
    enum class ScrollBars { None, Horizontal, Vertical, Both };

    FlexGrid(QWidget* parent, const QString& name, int rows, int cols, int fixedRows, int fixedCols);

    FlexGridModel* cells() const { return cells_; }

    int rows() const { return cells_->rows(); }
    int cols() const { return cells_->cols(); }
    int fixedRows() const { return cells_->fixedRows(); }
    int fixedCols() const { return cells_->fixedCols(); }
    void setRows(int n) { cells_->setRows(n); }

    QString textMatrix(int row, int col) const { return cells_->text(row, col); }
    void setTextMatrix(int row, int col, const QString& text) { cells_->setText(row, col, text); }

    void setColWidthTw(int col, int tw);
    // The height of every row, present and future.
    void setRowHeightTw(int tw);
    void setColAlignment(int col, Qt::Alignment a) { cells_->setColAlignment(col, a); }
    void setCellAlignment(int row, int col, Qt::Alignment a) { cells_->setCellAlignment(row, col, a); }
    void setCellBackColor(int row, int col, const QColor& c) { cells_->setBackColor(row, col, c); }
    QColor cellBackColor(int row, int col) const { return cells_->backColor(row, col); }
    void setCellPicture(int row, int col, const QPixmap& picture) {
        cells_->setPicture(row, col, picture.toImage());
    }
    QPixmap cellPicture(int row, int col) const { return QPixmap::fromImage(cells_->picture(row, col)); }
    // The colour of the area past the last row and column.
    void setBackColorBkg(const QColor& c);

    void setScrollBars(ScrollBars bars);
    // The first scrollable column and row shown (LeftCol, TopRow).
    int leftCol() const { return fixedCols() + left_; }
    int topRow() const { return fixedRows() + top_; }
    void setLeftCol(int col);
    void setTopRow(int row);
    QScrollBar* hScrollBar() const { return hbar_; }
    QScrollBar* vScrollBar() const { return vbar_; }
    // Brings the cell into view by whole columns and rows.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // The current cell (Row, Col), -1 while there is none; only a scrollable cell can be current.
    int row() const { return currentIndex().row(); }
    int col() const { return currentIndex().column(); }
    void setCurrent(int row, int col);

  signals:
    // A character typed on the grid (KeyPress); the grid itself does nothing with it.
    void keyPress(const QString& text);
    // A key pressed on the grid (KeyDown), before its own handling of the arrow keys.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    // A cell became the current cell (EnterCell), by the user or by code.
    void enterCell();
    // A click and a double click anywhere on the grid (Click, DblClick).
    void click();
    void dblClick();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

  private:
    // The sizes the columns and rows have when shown.
    int colWidth(int col) const;
    int rowHeightPx(int row) const;
    // Shows the scrollable columns from fixedCols + left_ and rows from fixedRows + top_ on.
    void applyScroll();
    // The scroll bars' visibility, ranges and places for the grid's size.
    void layoutBars();

    FlexGridModel* cells_;
    QScrollBar* hbar_;
    QScrollBar* vbar_;
    ScrollBars bars_ = ScrollBars::Both;
    std::vector<int> widths_; // px; a column never sized keeps the default
    int left_ = 0, top_ = 0;
    bool laying_ = false;
};

} // namespace forms
