#pragma once
// Printing one bet slip on the printer object: the header texts at their places from the slip's
// first mark and a marker picture at every mark, one print job a slip.

#include "print/printer.h"
#include "print/slips.h"

#include <QString>

#include <vector>

namespace print {

struct SlipTexts {
    bool contest = false; // print the contest number and date
    QString number;       // contest number
    QString date;         // contest date
    QString title;        // the program's title, in bold
    QString range;        // the slip's range text (slip_range_text)
};

// Prints the contest number and date (at 10 points, only when asked; the font size is left as
// it is otherwise), the title in bold and the range text at their places from `first`, then
// `marker` at its natural size at each of `marks`, and ends the job.
void print_slip(Printer& printer, TwPoint first, const SlipTexts& texts, const std::vector<TwPoint>& marks,
                const Picture& marker);

} // namespace print
