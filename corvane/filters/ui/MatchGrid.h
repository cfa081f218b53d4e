#pragma once
// The grid of matches of the AND, OR and sequences windows: 14 rows by 26 columns, row 0 and
// columns 0 to 5 fixed. Columns 0 and 1 show the home and away teams of the main window's
// pickers, columns 2 to 4 the forecast signs "1", "X", "2" on light cyan, column 5 the match
// number; columns 6 to 25 are the twenty filters (or sequences), numbered in row 0, and their
// rows 1 to 13 hold the signs of matches 1 to 13, centred.

#include <QString>

class QWidget;

namespace forms {
class FlexGrid;
}

namespace corvane {

class Frmbase;

// The first and last filter columns; filter n stands in column n + kFirstFilterCol - 1.
inline constexpr int kFirstFilterCol = 6;
inline constexpr int kLastFilterCol = 25;

// The grid `Grid1` in `parent` at twips, with its widths, its row 0 texts of columns 0 to 5 and the
// centring of the sign columns.
forms::FlexGrid* match_grid(QWidget* parent, int leftTw, int topTw, int widthTw, int heightTw);
// Columns 0 to 5 of rows 1 to 13: the teams of `main` (empty without one), the forecast of the
// model, the match numbers.
void fill_matches(forms::FlexGrid* grid, const Frmbase* main);
// The row 0 cell of a filter column: light cyan with the bare number while the filter is on, else
// the fixed cells' colour with the number after a blank.
void show_header(forms::FlexGrid* grid, int col, bool on);
// Only the colour of that cell, its text as it is.
void colour_header(forms::FlexGrid* grid, int col, bool on);

} // namespace corvane
