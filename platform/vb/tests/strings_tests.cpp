/*
 * Checks string helpers that work on UTF-8 text but count in characters, with positions starting
 * at 1, and a wildcard matcher with and without regard to case. Lengths and starts beyond the end
 * give shortened or empty results, while position 0 and malformed patterns throw.
 */
#include "vb/strings.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Tabs and line ends count as blanks; blanks between characters stay.
TEST(vbStrings, TrimRemovesBlanksAtTheEnds) {
    EXPECT_EQ(vb::trim("  Squadre.mdb \t\r\n"), "Squadre.mdb");
    EXPECT_EQ(vb::trim(" a b "), "a b");
    EXPECT_EQ(vb::trim("   "), "");
    EXPECT_EQ(vb::ltrim("  a "), "a ");
    EXPECT_EQ(vb::rtrim("  a "), "  a");
}

TEST(vbStrings, PiecesCountCharactersNotBytes) {
    // Nine characters in eleven bytes, since é and ì take two bytes each.
    const std::string s = "perché sì";
    EXPECT_EQ(vb::len(s), 9u);
    EXPECT_EQ(vb::left(s, 6), "perché");
    EXPECT_EQ(vb::left(s, 50), s);
    EXPECT_EQ(vb::left(s, 0), "");
    EXPECT_EQ(vb::right(s, 2), "sì");
    EXPECT_EQ(vb::right(s, 50), s);
    EXPECT_EQ(vb::mid(s, 5, 2), "hé");
    EXPECT_EQ(vb::mid(s, 8), "sì");
    EXPECT_EQ(vb::mid(s, 10), "");
    EXPECT_EQ(vb::mid(s, 9, 5), "ì");
    EXPECT_THROW(vb::mid(s, 0), std::out_of_range);

    // Counting bytes would give 9 here, because é comes before the match.
    EXPECT_EQ(vb::instr(s, "sì"), 8u);
    // The start only skips ahead; the result still counts from the beginning of the string, so it
    // is 6 and not 3.
    EXPECT_EQ(vb::instr("abcabc", "c", 4), 6u);
    EXPECT_EQ(vb::instr("abcabc", "x"), 0u);
    // An empty search text is found right at the start position.
    EXPECT_EQ(vb::instr("abc", "", 2), 2u);
    EXPECT_EQ(vb::instr("abc", "a", 4), 0u);
    EXPECT_THROW(vb::instr("abc", "a", 0), std::out_of_range);
}

TEST(vbStrings, CaseMapping) {
    EXPECT_EQ(vb::upper("perché Squad1"), "PERCHÉ SQUAD1");
    EXPECT_EQ(vb::lower("ÀBC.MDB"), "àbc.mdb");
}

struct LikeCase {
    const char* text;
    const char* pattern;
    bool binary;   // result when case counts
    bool text_cmp; // result when case is ignored
};

// A star may have to take in more: "*bc" against "abcbc" must pass over the first bc to reach the
// end. Inside brackets * and ? are literal, a closing hyphen stands for itself, and an empty []
// uses up no character, so "a[]b" accepts "ab".
TEST(vbLike, Patterns) {
    const LikeCase cases[] = {
        {"Squadre.mdb", "Squad*.mdb", true, true},
        {"Squad.mdb", "Squad*.mdb", true, true},
        {"squadre.MDB", "Squad*.mdb", false, true},
        {"Squadre.mdbx", "Squad*.mdb", false, false},
        {"Squadre.bak", "Squad*.mdb", false, false},
        {"a1b", "a#b", true, true},
        {"axb", "a#b", false, false},
        {"abc", "a?c", true, true},
        {"ac", "a?c", false, false},
        {"aèc", "a?c", true, true}, // one character, two bytes
        {"b", "[a-c]", true, true},
        {"B", "[a-c]", false, true},
        {"d", "[a-c]", false, false},
        {"d", "[!a-c]", true, true},
        {"b", "[!a-c]", false, false},
        {"-", "[a-]", true, true},
        {"*", "[*]", true, true},
        {"x", "[*]", false, false},
        {"a?", "a[?]", true, true},
        {"ab", "a[]b", true, true},
        {"aXbYbZc", "a*b*c", true, true},
        {"abcbc", "*bc", true, true},
        {"abcbd", "*bc", false, false},
        {"", "*", true, true},
        {"", "", true, true},
        {"a", "", false, false},
        {"È", "è", false, true},
        {"x]", "x]", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::likeMatch(c.text, c.pattern), c.binary) << c.text << " Like " << c.pattern;
        EXPECT_EQ(vb::likeMatch(c.text, c.pattern, vb::Compare::Text), c.text_cmp)
            << c.text << " Like " << c.pattern << " (text compare)";
    }
    // A list left open or a range that runs backwards is an error, not a mismatch.
    EXPECT_THROW(vb::likeMatch("a", "[abc"), std::invalid_argument);
    EXPECT_THROW(vb::likeMatch("a", "[c-a]"), std::invalid_argument);
}

} // namespace
