/*
 * Draws a slip as one job: the first drawing call opens it and endDoc() closes it, with the places
 * computed from the first mark.
 */
#include "print/slipprint.h"

namespace print {

void print_slip(Printer& p, TwPoint first, const SlipTexts& texts, const std::vector<TwPoint>& marks,
                const Picture& marker) {
    if (texts.contest) {
        p.font.size = 10;
        const TwPoint n = contest_number_at(first.x, first.y);
        p.print(n.x, n.y, texts.number);
        const TwPoint d = contest_date_at(first.x, first.y);
        p.print(d.x, d.y, texts.date);
    }
    const TwPoint t = title_at(first.x, first.y);
    p.font.bold = true;
    p.print(t.x, t.y, texts.title);
    // Bold is printer state, so it is cleared before the range text and stays off for later slips.
    p.font.bold = false;
    const TwPoint r = range_at(first.x, first.y);
    p.print(r.x, r.y, texts.range);
    for (const TwPoint& at : marks)
        p.picture(marker, at.x, at.y);
    p.endDoc();
}

} // namespace print
