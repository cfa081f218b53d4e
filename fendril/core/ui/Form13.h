#pragma once
// The prize table "Prontuario vincite": for each prize class and each count of numbers played on
// one wheel (1 to 10), how many combinations of the class the play holds and what one pays, as a
// multiple of the stake. Fixed texts; modal, closed by its close box.

#include "forms/controlarray.h"
#include "forms/form.h"

#include <QString>

class QLabel;

namespace fendril {

// The table as shown: 11 rows (the heading, then each class and its "Combinazioni") of 11 cells
// (the row heading, then 1 to 10 numbers played).
inline constexpr int kPrizeRows = 11;
inline constexpr int kPrizeColumns = 11;
const char* prizeCell(int row, int column);

class Form13 : public forms::Form {
    Q_OBJECT
  public:
    explicit Form13(QWidget* parent = nullptr);

    // The label of row `row`, column `column` of the table.
    QLabel* cell(int row, int column) const;

    QLabel* Label1 = nullptr;
    forms::ControlArray<QLabel> Label2{QStringLiteral("Label2")};

  protected:
    void Form_Load() override;
};

} // namespace fendril
