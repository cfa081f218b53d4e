// The signs of a developed column and the marks of a slip: decoding column numbers with the base
// that produced them, against the model's own column text, and the places of the marks with the
// default slip geometry.

#include "vendaro/core/Module1.h"
#include "vendaro/outputs/Slips.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using vendaro::Byte;
using vendaro::ColumnSigns;
using vendaro::Module1;

// Each position's chosen signs as text ("01M"): the base of a model.
void setBase(Module1& m, const std::vector<const char*>& signs) {
    for (std::size_t i = 1; i <= 12; ++i)
        for (std::size_t j = 1; j <= 4; ++j) {
            const char c = "012M"[j - 1];
            const std::string s = signs[i - 1];
            m.base(i, j) = s.find(c) != std::string::npos ? 1 : 0;
        }
}

std::string text(const ColumnSigns& s) {
    std::string out;
    for (Byte c : s)
        out += c == 0 ? '?' : "012M"[c - 1];
    return out;
}

// Every column of a mixed base decodes as the model's own column text does, in development
// order; a number beyond the integral names no sign of position 1.
TEST(SlipsTest, ColumnNumbersDecodeIntoTheSignsOfTheirBase) {
    Module1 m;
    static const char* const signs[] = {"0", "1", "2", "M", "01M", "02", "012M", "1", "2M", "0", "0", "12"};
    static const char* const digits[] = {"0", "1", "2", "M"};
    for (std::size_t k = 1; k <= 4; ++k)
        m.segni_txt(k) = digits[k - 1];
    setBase(m, std::vector<const char*>(std::begin(signs), std::end(signs)));
    m.base_scan();
    m.col_pesi();
    const vendaro::Long total = 3 * 2 * 4 * 2 * 2;
    for (vendaro::Long n = 1; n <= total; ++n)
        ASSERT_EQ(text(vendaro::column_signs(m.base, n)), m.col_str(n)) << n;
    EXPECT_EQ(text(vendaro::column_signs(m.base, 1)), "012M0001200"
                                                      "1");
    EXPECT_EQ(text(vendaro::column_signs(m.base, total)), "012MM2M1M002");
    EXPECT_EQ(vendaro::column_signs(m.base, total + 1)[0], 0);
}

// The developed columns are read with the base of the development, not with a base changed since.
TEST(SlipsTest, TheDisplayDecodesWithTheBaseOfTheDevelopment) {
    Module1 m;
    std::vector<const char*> all(12, "01");
    setBase(m, all);
    m.base_snap = m.base;
    m.col_num = {0, 1, 4096};
    m.n_col = 2;
    all[0] = "2"; // the base changed after the development
    setBase(m, all);
    EXPECT_EQ(text(vendaro::developed_signs(m, 1)), "000000000000");
    EXPECT_EQ(text(vendaro::developed_signs(m, 2)), "111111111111");
}

TEST(SlipsTest, MarksStandAtTheSlipGeometry) {
    const vendaro::SlipLayout l{2160, 1585, 247, 1050, true};
    ColumnSigns c{};
    c.fill(4);
    c[0] = 1, c[1] = 2, c[2] = 3, c[3] = 4;
    const std::vector<print::TwPoint> marks = vendaro::slip_marks(l, {c, c});
    ASSERT_EQ(marks.size(), 24u);
    const std::vector<print::TwPoint> first4(marks.begin(), marks.begin() + 4);
    EXPECT_EQ(first4, (std::vector<print::TwPoint>{{2160, 1585}, {2407, 1832}, {2654, 2079}, {2901, 2326}}));
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(marks[12 + i], (print::TwPoint{marks[i].x + 1050, marks[i].y})) << i;
    // A column of "M" only: one vertical line three steps right of the "0" line.
    for (std::size_t i = 4; i < 12; ++i)
        EXPECT_EQ(marks[i], (print::TwPoint{2160 + 3 * 247, 1585 + static_cast<int>(i) * 247})) << i;
    // A position without a sign has no mark.
    c[5] = 0;
    EXPECT_EQ(vendaro::slip_marks(l, {c}).size(), 11u);
}

} // namespace
