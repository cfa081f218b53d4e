#pragma once
// The result entry of a checking window: one column of a grid where the user types the signs of
// a contest's result (or deletes one with Del), and the archive list that a button shows over it
// to copy a stored result, whose signs are then marked light cyan. Each program gives its grid
// column, its number of rows, the signs it accepts and where its model keeps them.

#include <QColor>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace forms {
class FlexGrid;
} // namespace forms

namespace dbgrid {

class DataControl;
class DBGrid;

// Light cyan, colour 11 of the classic palette: the mark of a sign taken from the archive.
QColor archiveMark();

struct ResultEntryParts {
    forms::FlexGrid* grid = nullptr; // the result is in `column`, rows 1 to `rows`
    int column = 0;
    int rows = 0;
    QString signs;          // the accepted signs, in capitals (typed letters are raised)
    DBGrid* list = nullptr; // the archive list, its data control and the hint above it
    DataControl* data = nullptr;
    QLabel* hint = nullptr;
    QPushButton* toggle = nullptr; // shows and hides the list, captioned `load` / `unload`
    QPushButton* save = nullptr;   // the list opens only while this button is enabled
    QString load;
    QString unload;
    QString field; // the archive field that holds the result's signs
};

class ResultEntry {
  public:
    // Keeps a sign of row `row` (1-based) in the model: empty when deleted, `fromArchive` when
    // copied from the archive list.
    using Store = std::function<void(std::size_t row, const std::string& sign, bool fromArchive)>;

    ResultEntry(ResultEntryParts parts, Store store);

    // Shows a sign in the grid, light cyan when taken from the archive (the model is untouched).
    void show(int row, const QString& sign, bool fromArchive) const;
    // A key typed in the grid: an accepted sign on a result cell is shown and stored.
    void keyPress(const QString& text) const;
    // Del without Shift, Ctrl or Alt on a result cell empties it.
    void keyDown(int key, Qt::KeyboardModifiers shift) const;
    // The list hidden and the button captioned `load`, as at every opening.
    void closeList() const;
    // The button: opens the list (when closed and the save button is enabled) or closes it.
    void toggleList() const;
    // The current row of the list into the result, as the archive holds it, "-" included, its
    // first `rows` characters; then a beep and the list closes. No row: nothing happens.
    void copyCurrent() const;

  private:
    bool onResultCell() const;

    ResultEntryParts p_;
    Store store_;
};

} // namespace dbgrid
