// The win check over invented draws: the prize texts for each hit count and stake, the lines of a
// development over the chosen wheels, the draw boxes' rules, the last-draw file and the saving
// of a draw into the shipped archive layout.

#include "db/database.h"
#include "db/recordset.h"
#include "fendril/core/settings/Passwords.h"
#include "fendril/core/tests/ShippedDatabase.h"
#include "fendril/engine/WinCheck.h"
#include "fendril/filters/Fills.h"
#include "testing/vb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fendril {
namespace {

// The flags stand in the order estratto, ambo, terno, quaterna, cinquina.
constexpr StakeFlags kAll{true, true, true, true, true};

TEST(WinCheck, PrizeTextForEachHitCountAndStake) {
    struct Case {
        int hits;
        StakeFlags stakes;
        const char* expected;
    };
    // With h hits, a prize on k numbers is won as often as k can be chosen from h: 5 hits give 10
    // terni and 10 ambi. The largest prize comes first, one of a kind takes the singular, and
    // prizes without a stake are left out, which can leave the text empty.
    const Case cases[] = {
        {0, kAll, ""},
        {1, kAll, "1 estratto"},
        {1, {false, true, true, true, true}, ""},
        {2, {true, true, false, false, false}, "1 ambo, 2 estratti"},
        {2, {false, false, true, true, true}, ""},
        {3, kAll, "1 terno, 3 ambi, 3 estratti"},
        {3, {false, true, false, false, false}, "3 ambi"},
        {4, kAll, "1 quaterna, 4 terni, 6 ambi, 4 estratti"},
        {4, {false, false, true, false, true}, "4 terni"},
        {5, kAll, "1 cinquina, 5 quaterne, 10 terni, 10 ambi, 5 estratti"},
        {5, {false, false, false, false, true}, "1 cinquina"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(prizeText(c.hits, c.stakes), c.expected) << c.hits << " hits";
}

TEST(WinCheck, LinesFollowWheelOrderThenDevelopmentOrder) {
    DrawNumbers draw{};
    for (std::size_t i = 0; i < draw.size(); ++i)
        draw[i] = static_cast<std::uint8_t>(i + 1); // Bari 1..5, Cagliari 6..10, .. Venezia 46..50
    draw[45] = 1;                                   // Venezia also draws 1 and 2
    draw[46] = 2;
    // Two numbers are played per row and zeros fill the rest. Row 1 (1,2) has both on Bari and
    // Venezia, row 2 hits nothing, and row 3 (2,7) has the 2 on those wheels and the 7 on
    // Cagliari: five lines in all.
    const std::vector<PlayRow> rows = {{1, 2, 0, 0, 0}, {60, 70, 0, 0, 0}, {2, 7, 0, 0, 0}};
    std::array<bool, kDrawWheels> chosen{};
    // The flags are indexed by wheel, so the order of ticking leaves no trace and the lines come
    // out from Bari to Venezia.
    chosen[9] = true; // Venezia ticked first in the main window, then Bari and Cagliari
    chosen[0] = true;
    chosen[1] = true;
    const auto lines = checkWins(rows, 2, {true, true, false, false, false}, draw, chosen);
    ASSERT_EQ(lines.size(), 5u);
    // Wheel and row numbers both count from 1, unlike the indexes of `chosen` and `rows`.
    const std::pair<int, int> order[] = {{1, 1}, {1, 3}, {2, 3}, {10, 1}, {10, 3}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].wheel, order[i].first) << i;
        EXPECT_EQ(lines[i].riga, order[i].second) << i;
    }
    EXPECT_EQ(lines[0].vincita, "1 ambo, 2 estratti");
    EXPECT_EQ(lines[1].vincita, "1 estratto");
    // Only the first `giocata` numbers of a row count.
    EXPECT_EQ(countHits({1, 2, 3, 4, 5}, 3, draw.data()), 3);
    // Nothing chosen, nothing checked.
    EXPECT_TRUE(checkWins(rows, 2, kAll, draw, {}).empty());
}

TEST(WinCheck, BoxValuesAndDrawFaults) {
    struct Case {
        const char* text;
        int expected; // 0: refused
    };
    // Fractions are rounded with halves going to the even number, and the range is checked
    // afterwards: 2.5 becomes 2, 3.5 becomes 4, and 0.5 becomes 0 and is refused. Trailing letters
    // refuse the whole text.
    const Case cases[] = {{"7", 7}, {"90", 90}, {" 45", 45}, {"0", 0},   {"91", 0},  {"-5", 0},
                          {"", 0},  {"ab", 0},  {"2.5", 2},  {"3.5", 4}, {"0.5", 0}, {"7a", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(boxValue(c.text).value_or(0), c.expected) << '"' << c.text << '"';

    DrawTexts texts;
    // All wheels draw 1 to 5. The same number on different wheels is no fault; repeats count
    // within one wheel.
    for (int b = 0; b < kDrawBoxes; ++b)
        texts[static_cast<std::size_t>(b)] = std::to_string(b % 5 + 1);
    std::array<bool, kDrawWheels> bariOnly{};
    bariOnly[0] = true;
    DrawNumbers values{};
    // The third argument asks for all wheels, as saving needs; with false the chosen ones alone
    // are looked at. The numbers read are returned in `values`.
    EXPECT_FALSE(validateDraw(texts, bariOnly, false, values));
    EXPECT_EQ(values[4], 5);

    texts[12] = "91"; // Firenze, not chosen: the check passes, saving does not
    EXPECT_FALSE(validateDraw(texts, bariOnly, false, values));
    auto fault = validateDraw(texts, bariOnly, true, values);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, DrawFault::Kind::Range);
    EXPECT_EQ(fault->box, 12);
    EXPECT_EQ(fault->message(), "Inserire un numero compreso tra uno e novanta.");

    // Puts back the original value, 12 % 5 + 1 = 3, so that the repeat on Venezia is the one
    // remaining fault.
    texts[12] = "3";
    // Box 48 is the fourth of Venezia, whose first box, 45, already holds 1.
    texts[48] = "1"; // Venezia draws 1 twice
    fault = validateDraw(texts, bariOnly, true, values);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, DrawFault::Kind::Duplicate);
    EXPECT_EQ(fault->message(), "Errore di inserimento sulla ruota di  Venezia");
    texts[1] = "1"; // and so does Bari: the chosen wheel is the one the check names
    EXPECT_EQ(validateDraw(texts, bariOnly, false, values)->message(),
              "Errore di inserimento sulla ruota di  Bari");
}

TEST(WinCheck, LastDrawFileRoundTrip) {
    const auto folder = vb::testing::freshTestFolder("fendril-tnum");
    const std::string path = (folder / "tnum.rnd").string();
    // Without a file the boxes read a bare "0", one character, while values read from a file have
    // two.
    for (const std::string& t : readLastDraw(path))
        EXPECT_EQ(t, "0"); // missing file

    DrawTexts texts;
    texts.fill("12");
    texts[0] = "7";
    texts[1] = "ab";
    texts[2] = "-3";
    texts[3] = "456"; // cut to two characters
    texts[49] = "";
    writeLastDraw(path, texts);
    EXPECT_EQ(std::filesystem::file_size(path), 100u);
    std::ifstream f(path, std::ios::binary);
    std::ostringstream raw;
    raw << f.rdbuf();
    // Each box takes two characters: "7" is padded to "7 ", "ab" and "-3" become "0 ", and "456"
    // is cut to "45".
    EXPECT_EQ(raw.str().substr(0, 8), "7 0 0 45");
    const DrawTexts back = readLastDraw(path);
    EXPECT_EQ(back[0], "7 ");
    EXPECT_EQ(back[1], "0 ");
    EXPECT_EQ(back[3], "45");
    EXPECT_EQ(back[10], "12");
    EXPECT_EQ(back[49], "0 ");
    // The trailing blank does not stop a value that was read back from being a valid box number.
    EXPECT_EQ(boxValue(back[0]), 7);
}

TEST(WinCheck, DrawDates) {
    struct Case {
        const char* text;
        QDate expected;
    };
    // Day, month and year may be separated by a slash, hyphen or dot. Two-digit years fall in
    // either century, 99 in 1999 and 29 in 2029, and three digits are refused. Input that is no
    // date gives an invalid QDate, which equals the default one.
    const Case cases[] = {
        {"1/2/99", {1999, 2, 1}},
        {"01/02/1999", {1999, 2, 1}},
        {"4-9-2026", {2026, 9, 4}},
        {"31.12.29", {2029, 12, 31}},
        {"30/2/2000", {}},
        {"1/2", {}},
        {"01/02/199", {}},
        {"", {}},
        {"a/b/c", {}},
        {"1//99", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseDrawDate(c.text), c.expected) << c.text;
}

TEST(WinCheck, SavingADrawComparesDates) {
    const auto folder = vb::testing::freshTestFolder("fendril-savedraw");
    const std::string percorso = folder.string() + "/";
    load_passwords(percorso);
    testing::createShippedDatabase(percorso + kLottoFile, "lotto1.sql", connect(PasswordKey::Lotto));
    const auto before = readArchive(percorso).size();

    DrawNumbers values{};
    // Counts down from 90 to 90 - 49 = 41, so the fifty numbers are in range and all different.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::uint8_t>(90 - i);
    EXPECT_EQ(saveDraw(percorso, parseDrawDate("1/2/99"), values), SaveResult::Saved);
    EXPECT_EQ(saveDraw(percorso, parseDrawDate("01/02/1999"), values), SaveResult::DatePresent);
    // A date the shipped archive already holds.
    EXPECT_EQ(saveDraw(percorso, QDate(1999, 9, 4), values), SaveResult::DatePresent);

    const auto draws = readArchive(percorso);
    // Three calls added one row: the two refused saves wrote nothing.
    ASSERT_EQ(draws.size(), before + 1);
    // The new draw was stored last but is older than the shipped ones, so it comes first when the
    // archive is read.
    EXPECT_EQ(draws.front().data, QDate(1999, 2, 1)); // oldest first
    EXPECT_EQ(draws.front().ruota[0], 90);
    EXPECT_EQ(draws.front().ruota[49], 41);
}

TEST(WinCheck, WinsListIsRewrittenEachCheck) {
    const auto folder = vb::testing::freshTestFolder("fendril-vincite");
    const std::string percorso = folder.string() + "/";
    testing::createShippedDatabase(percorso + kVinciteFile, "vincite.sql");
    writeWins(percorso, {{1, "1 estratto", 4}, {10, "1 ambo, 2 estratti", 1}});
    // Wheel number, prize text and row of the development. The second list differs from the first
    // in length and content, so lines left over from the first would show.
    writeWins(percorso, {{8, "3 ambi", 2}, {10, "1 terno, 3 ambi, 3 estratti", 3}, {10, "1 estratto", 7}});
    db::Database d = db::Database::open(percorso + kVinciteFile);
    db::Recordset rs = d.table("vincita");
    std::vector<std::string> got;
    for (; !rs.eof(); rs.moveNext())
        got.push_back(rs.field("RUOTA").toString() + "|" + rs.field("vincita").toString() + "|" +
                      rs.field("riga").toString());
    // The lines keep the order in which they were given, and the wheel number is stored as a name:
    // 8 as Roma, 10 as Venezia.
    EXPECT_EQ(got, (std::vector<std::string>{"Roma|3 ambi|2", "Venezia|1 terno, 3 ambi, 3 estratti|3",
                                             "Venezia|1 estratto|7"}));
    // An empty list still clears the table, so a check without wins does not leave the previous
    // ones standing.
    writeWins(percorso, {});
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM vincita").toDouble(), 0);
}

} // namespace
} // namespace fendril
