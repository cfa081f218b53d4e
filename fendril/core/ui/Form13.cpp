/*
 * Draws a fixed grid of prize texts as an array of bordered labels. The texts come from one
 * constant table, which prizeCell() also hands out by row and column, so the labels and the
 * function agree. Row number decides position, height and colours: row 0 is the heading, odd rows
 * are prizes and even rows are combination counts. The labels are built once in the constructor,
 * and loading just centres the window.
 */
#include "fendril/core/ui/Form13.h"

#include "fendril/core/ui/PressedPointer.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QLabel>

namespace fendril {

namespace {

// One pays the class's multiple divided by the combinations, cut to one decimal; "83.3" keeps the
// decimal point it was always printed with.
const char* const kCells[kPrizeRows][kPrizeColumns] = {
    {"Tipo di giocata", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
    {"Ambata", "11,2", "-", "-", "-", "-", "-", "-", "-", "-", "-"},
    {"Combinazioni", "1", "-", "-", "-", "-", "-", "-", "-", "-", "-"},
    {"Ambo", "-", "250", "83.3", "41,6", "25", "16,6", "11,9", "8,9", "6,9", "5,5"},
    {"Combinazioni", "-", "1", "3", "6", "10", "15", "21", "28", "36", "45"},
    {"Terno", "-", "-", "4250", "1062,5", "425", "212,5", "121,4", "75,8", "50,5", "35,4"},
    {"Combinazioni", "-", "-", "1", "4", "10", "20", "35", "56", "84", "120"},
    {"Quaterna", "-", "-", "-", "80000", "16000", "5333,3", "2285,7", "1142,8", "634,9", "380,9"},
    {"Combinazioni", "-", "-", "-", "1", "5", "15", "35", "70", "126", "210"},
    {"Cinquina", "-", "-", "-", "-", "1000000", "166666,6", "47619", "17857,1", "7936,5", "3968,2"},
    {"Combinazioni", "-", "-", "-", "-", "1", "6", "21", "56", "126", "252"},
};

const QColor kLightYellow(255, 255, 128);
const QColor kDarkBlue(0, 0, 128);
const QColor kClassBlue(0, 0, 192);
const QColor kPrizeBlue(0, 0, 255);

// The whole division pairs a class's two rows: rows 3 and 4 both give k = 1, with tops 795 + 735 =
// 1530 and 1215 + 735 = 1950.
int rowTop(int row) {
    if (row == 0) return 480;
    const int k = (row - 1) / 2; // the class 0..4
    return row % 2 == 1 ? 795 + 735 * k : 1215 + 735 * k;
}

// A prize row is 435 high but the next row starts 420 below it, so the two overlap by 15 twips.
int rowHeight(int row) {
    return row == 0 || row % 2 == 0 ? 330 : 435;
}

} // namespace

// A position outside the table yields an empty text instead of reading past the array; the pointer
// is to constant text that the caller must not free.
const char* prizeCell(int row, int column) {
    if (row < 0 || row >= kPrizeRows || column < 0 || column >= kPrizeColumns) return "";
    return kCells[row][column];
}

Form13::Form13(QWidget* parent) : forms::Form(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QString());
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::defaultFont());
    setWindowModality(Qt::ApplicationModal);
    // The client area holds the whole grid: the title ends at 9165 and the last row at 4485.
    forms::setClientSizeTw(this, 9165, 4485);

    Label1 = forms::label(this, QStringLiteral("Label1"), QStringLiteral("Prontuario vincite"), 0, 0, 9165,
                          510, Qt::AlignCenter);
    Label1->setFont(forms::font(QStringLiteral("Times New Roman"), 24));
    Label1->setAutoFillBackground(true);
    forms::setBackColor(Label1, kDarkBlue);
    forms::setForeColor(Label1, kLightYellow);
    forms::setBorder(Label1, true);

    const QFont sans12b = forms::font(QStringLiteral("MS Sans Serif"), 12, true);
    const QFont times12b = forms::font(QStringLiteral("Times New Roman"), 12, true);
    for (int r = 0; r < kPrizeRows; ++r) {
        for (int c = 0; c < kPrizeColumns; ++c) {
            // The heading column is 1680 wide and the first number column starts at 1665, which
            // gives the same 15 twips of overlap as between the rows.
            const int left = c == 0 ? 0 : 1665 + 750 * (c - 1);
            const int width = c == 0 ? 1680 : 750;
            auto* l = forms::label(this, {}, QString::fromUtf8(kCells[r][c]), left, rowTop(r), width,
                                   rowHeight(r), c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            // The index runs row by row, eleven to a row, so row 3, column 3 is label 36; cell()
            // uses the same formula, and the two must change together.
            Label2.add(r * kPrizeColumns + c, l);
            l->setAutoFillBackground(true);
            forms::setBorder(l, true);
            l->setMargin(0);
            l->setIndent(c == 0 ? 2 : 0);
            // White and black stay for the heading row and for the first cell of a combinations
            // row; the branches below replace them elsewhere.
            QColor back = Qt::white, fore = Qt::black;
            if (r == 0) {
                l->setFont(c == 0 ? times12b : sans12b);
            } else if (r % 2 == 1) {
                if (c == 0) {
                    back = kLightYellow;
                    fore = kClassBlue;
                    l->setFont(sans12b);
                } else {
                    // No font is set in this branch, so the prizes keep the one the label was
                    // created with.
                    back = kPrizeBlue;
                    fore = kLightYellow;
                }
            } else if (c == 0) {
                l->setFont(times12b);
            } else {
                back = kLightYellow;
                l->setFont(sans12b);
            }
            forms::setBackColor(l, back);
            forms::setForeColor(l, fore);
            PressedPointer::watch(this, {l}, false);
        }
    }
    PressedPointer::watch(this, {Label1}, false);
}

// Does not check its arguments, unlike prizeCell(): the caller must stay within the eleven rows
// and columns.
QLabel* Form13::cell(int row, int column) const {
    return Label2[row * kPrizeColumns + column];
}

void Form13::Form_Load() {
    forms::centreOnScreen(this);
}

} // namespace fendril
