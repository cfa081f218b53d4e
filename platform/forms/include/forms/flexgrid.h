#pragma once
// The flexible grid of the classic programs: a grid of text cells whose first rows and columns
// are fixed (headers, painted in the button face and never current), with column widths and row
// heights in twips, a per-column alignment, cell colours, and the key events of the classic
// control. Rows and columns count from 0 and include the fixed ones, as the programs address
// them (TextMatrix(row, col)). The area past the last cell shows the grid's background colour.

#include <QColor>
#include <QString>
#include <QTableWidget>

namespace forms {

class FlexGrid : public QTableWidget {
    Q_OBJECT
  public:
    FlexGrid(QWidget* parent, const QString& name, int rows, int cols, int fixedRows, int fixedCols);

    int rows() const { return rowCount(); }
    int cols() const { return columnCount(); }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    // Changes the number of rows; kept rows keep their text, new rows are empty.
    void setRows(int n);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    void setColWidthTw(int col, int tw);
    // The height of every row, present and future.
    void setRowHeightTw(int tw);
    // The alignment of every cell of a column (Qt::AlignLeft by default).
    void setColAlignment(int col, Qt::Alignment a);
    void setCellAlignment(int row, int col, Qt::Alignment a);
    // A cell's background; an invalid colour gives back the normal background (white for
    // scrollable cells, the button face for fixed ones).
    void setCellBackColor(int row, int col, const QColor& c);
    QColor cellBackColor(int row, int col) const;
    // The colour of the area past the last row and column.
    void setBackColorBkg(const QColor& c);

    // The current cell (Row, Col); only a scrollable cell can be current.
    int row() const { return currentRow(); }
    int col() const { return currentColumn(); }
    void setCurrent(int row, int col);

  signals:
    // A character typed on the grid (KeyPress); the grid itself does nothing with it.
    void keyPress(const QString& text);
    // A key pressed on the grid (KeyDown), before its own handling of the arrow keys.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QTableWidgetItem* cell(int row, int col);
    void prepareRow(int row);
    bool fixedCell(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    int fixedRows_;
    int fixedCols_;
    std::vector<Qt::Alignment> colAlign_;
    int rowHeightPx_ = 0;
};

} // namespace forms
