// The settings table read at start-up: conversions, rows found by ID_param, and refusals.

#include "core/Module1.h"
#include "core/settings/Settings.h"
#include "db/database.h"
#include "db/testing.h"
#include "vb/number.h"
#include "vb/testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using corvane::Module1;

namespace {

// The values the tests start from, by ID_param. Being a map, it is in ascending order of id, which
// the tests that pick rows by index rely on.
const std::map<int, std::string> kShipped = {
    {1, "800"}, {2, "Squadre.mdb"}, {3, "1"},  {4, "1990"}, {5, "2160"}, {6, "1585"},     {7, "247"},
    {8, "800"}, {9, "1"},           {10, "1"}, {11, "1"},   {12, "1"},   {13, "1936.27"}, {14, " "}};

// On an Italian machine.
class SettingsTest : public vb::testing::FolderTest {
  protected:
    SettingsTest() : FolderTest("corvane-settings", true) {}

    // Writes a tab_ini with the given rows, in the order given, keyed with `pwd`.
    std::string write(const db::testing::TableRows& rows, const std::string& pwd = "k") {
        // Each call writes the table at the same path, so a test can call it once per case and
        // read the result back at once.
        db::testing::writeSettingsTable(at("ttc.ini"), db::connectString(pwd), rows);
        return at("ttc.ini");
    }
    // The shipped rows with some values replaced. A test names only the rows it is about and the
    // others stay valid, so a refusal can be traced to the row changed.
    db::testing::TableRows shipped(const std::map<int, std::string>& overrides = {}) {
        return db::testing::withOverrides(kShipped, overrides);
    }
};

TEST_F(SettingsTest, ShippedValuesFillEveryVariable) {
    Module1 m;
    corvane::read_settings(m, write(shipped()), "k");
    EXPECT_EQ(m.prezzo, 800);
    EXPECT_EQ(m.arc_sqd.toString(), "Squadre.mdb");
    EXPECT_EQ(m.arc_def, 1);
    EXPECT_EQ(m.stag_in, 1990);
    EXPECT_EQ(m.sch_x, 2160);
    EXPECT_EQ(m.sch_y, 1585);
    EXPECT_EQ(m.sch_dist, 247);
    EXPECT_EQ(m.sch_hdist, 800);
    EXPECT_EQ(m.sch_conc, 1);
    EXPECT_EQ(m.msg1_show, 1);
    EXPECT_EQ(m.msg2_show, 1);
    EXPECT_EQ(m.sch_marc, 1);
    EXPECT_FLOAT_EQ(m.fatt_euro, 1936.27f);
    EXPECT_EQ(m.int_file, " "); // a single blank: no header line
}

// Each case changes one row and checks only the variable fed by that row. A case for a further row
// needs its own branch in the switch below, otherwise its expected value is compared with nothing.
TEST_F(SettingsTest, ConversionsOfTheRows) {
    struct Case {
        int row;
        std::string text;
        long expected;
    };
    // The expected number is not used for row 2, whose result is text and is compared in the
    // switch.
    const Case cases[] = {
        {1, "800.4", 800},          {1, "800.5", 800}, {1, "801.5", 802},   // halves to even
        {5, "2160 abc", 2160},      {4, "abcd", 0},    {6, " 1 585", 1585}, // reading stops / skips blanks
        {2, "  Squadre2.mdb  ", 0},                                         // trimmed text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " '" + c.text + "'");
        Module1 m;
        corvane::read_settings(m, write(shipped({{c.row, c.text}})), "k");
        switch (c.row) {
        case 1:
            EXPECT_EQ(m.prezzo, c.expected);
            break;
        case 2:
            EXPECT_EQ(m.arc_sqd.toString(), "Squadre2.mdb");
            break;
        case 4:
            EXPECT_EQ(m.stag_in, c.expected);
            break;
        case 5:
            EXPECT_EQ(m.sch_x, c.expected);
            break;
        case 6:
            EXPECT_EQ(m.sch_y, c.expected);
            break;
        }
    }
}

// The factor is stored with "." and read under any regional settings; the regional form of an
// older file reads under the settings it was written with.
TEST_F(SettingsTest, FactorReadsInEitherForm) {
    // The decimal sign comes first, then the grouping sign. French groups with a narrow no-break
    // space, so neither of its signs is a point.
    const vb::Regional italian{U',', U'.'}, english{U'.', U','}, french{U',', U'\u202F'};
    struct Case {
        vb::Regional regional;
        const char* text;
        std::optional<float> expected; // none: start-up refuses the row
    };
    // The stored form is tried under every setting: "1.936" on an Italian machine is 1.936, not
    // 1936, although the point groups digits there. "1.936,27" cannot be the stored form and reads
    // regionally as 1936.27. In English settings "1936,27" fits neither form and is refused.
    const Case cases[] = {
        {italian, "1936.27", 1936.27f},  {english, "1936.27", 1936.27f},  {french, "1936.27", 1936.27f},
        {italian, "1.936", 1.936f},      {english, "1.936", 1.936f},      {italian, "1936,27", 1936.27f},
        {italian, "1.936,27", 1936.27f}, {english, "1,936.27", 1936.27f}, {english, "1936,27", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Replaces the Italian settings of the fixture before the row is read.
        vb::setRegional(c.regional);
        const std::string path = write(shipped({{13, c.text}}));
        Module1 m;
        if (c.expected) {
            corvane::read_settings(m, path, "k");
            EXPECT_FLOAT_EQ(m.fatt_euro, *c.expected);
        } else {
            EXPECT_THROW(corvane::read_settings(m, path, "k"), corvane::StartupError);
        }
    }
}

// Reversed, the table begins with row 14 and ends with row 1, so reading by position would take
// the blank header line for the price. The two overrides differ from the shipped values, which
// shows that the figures come from this table.
TEST_F(SettingsTest, RowsAreFoundByIdNotByPosition) {
    auto rows = shipped({{1, "900"}, {4, "2001"}});
    std::reverse(rows.begin(), rows.end());
    Module1 m;
    corvane::read_settings(m, write(rows), "k");
    EXPECT_EQ(m.prezzo, 900);
    EXPECT_EQ(m.stag_in, 2001);
    EXPECT_EQ(m.int_file, " ");
}

TEST_F(SettingsTest, RefusalsNameTheFileAndLeaveTheModelAlone) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, vb::Variant>> rows;
        std::string password;
    };
    auto missing = shipped();
    // Ids start at 1 and indexes at 0, so index 6 is row 7, and index 13 below is row 14.
    missing.erase(missing.begin() + 6); // row 7
    auto nullRow = shipped();
    nullRow[13].second = vb::Variant::null();
    // Each case has a single reason to be refused. 300 is above 255, the largest byte, and 40000
    // is above 32767, the largest 16-bit integer. The last case has valid rows and differs only in
    // the password used for reading.
    const Case cases[] = {
        {"missing row", missing, "k"},
        {"null row", nullRow, "k"},
        {"byte out of range", shipped({{3, "300"}}), "k"},
        {"integer out of range", shipped({{5, "40000"}}), "k"},
        {"factor not regional", shipped({{13, "abc"}}), "k"},
        {"empty factor", shipped({{13, ""}}), "k"},
        {"wrong password", shipped(), "other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = write(c.rows);
        Module1 m;
        // A mark that no table here contains. Row 1 holds 800 in every case, so if values were
        // stored before the refusal, 800 would show up in place of 123.
        m.prezzo = 123;
        try {
            corvane::read_settings(m, path, c.password);
            ADD_FAILURE() << "accepted";
        } catch (const corvane::StartupError& e) {
            // The message must contain the full path, so the user can tell which file was refused.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        EXPECT_EQ(m.prezzo, 123);
    }
}

TEST_F(SettingsTest, MissingFileIsRefused) {
    Module1 m;
    EXPECT_THROW(corvane::read_settings(m, (dir_ / "ttc.ini").string(), "k"), corvane::StartupError);
    // The failed reading must not leave a new file behind, which a later start would find in place
    // of a missing one.
    EXPECT_FALSE(fs::exists(dir_ / "ttc.ini")); // nothing is written
}

} // namespace
