// The settings table "vds.ini" read at start-up: rows found by ID_param, their conversions, and
// the refusals that end start-up.

#include "db/database.h"
#include "testing/db.h"
#include "testing/vb.h"
#include "vb/number.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/settings/Settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using vendaro::Module1;

namespace {

// Keyed by ID_param and kept sorted by the map, so the rows built from it come in ID order and row
// n sits at index n - 1. Tests that edit rows by index rely on this: index 6 is row 7, index 15 is
// row 16. Adding or removing an ID here shifts those indexes.
const std::map<int, std::string> kShipped = {{1, "1000"},     {2, "Squadre.mdb"}, {3, "1"},     {4, "1999"},
                                             {5, "2160"},     {6, "1585"},        {7, "247"},   {8, "1050"},
                                             {9, "1"},        {10, "1"},          {11, "1"},    {12, "1"},
                                             {13, "1936.27"}, {14, "1"},          {15, "True"}, {16, "0"}};

// On an Italian machine, in a program folder holding the teams databases "Squadre.mdb" and
// "Squadre2.mdb".
class SettingsTest : public vb::testing::FolderTest {
  protected:
    SettingsTest() : FolderTest("vendaro-settings", true) {}
    void SetUp() override {
        FolderTest::SetUp();
        // The two files hold plain text, not tables. That is enough because these tests check
        // which name ini_load accepts, and it must accept these without reading teams from them.
        for (const char* name : {"Squadre.mdb", "Squadre2.mdb"})
            std::ofstream(at(name)) << "teams";
    }

    // Writes a tab_ini without a password holding the given rows, in the order given, into the
    // program folder, whose path it returns.
    std::string write(const db::testing::TableRows& rows) {
        db::testing::writeSettingsTable(at("vds.ini"), std::string(), rows);
        return app();
    }
    // ini_load takes the program folder with its trailing slash, not the path of "vds.ini".
    std::string app() const { return dir_.string() + "/"; }
    // Overrides go by ID_param, not by position, and replace the shipped text of that row, so a
    // case states just the row it is about and the others stay valid.
    db::testing::TableRows shipped(const std::map<int, std::string>& overrides = {}) {
        return db::testing::withOverrides(kShipped, overrides);
    }
};

// Position must not matter. After the reversal index i holds row 16 - i, so the swap of indexes 3
// and 11 exchanges rows 13 and 5, and the order is no longer sorted either way. The second row 8
// holds 5000, beyond the limit of 2000 for that row, so a loader that let the last duplicate win
// would refuse the table instead of giving 900.
TEST_F(SettingsTest, RowsStoredOutOfOrderFeedTheirOwnVariables) {
    auto rows = shipped({{8, "900"}});
    std::reverse(rows.begin(), rows.end());
    std::swap(rows[3], rows[11]);
    rows.emplace_back(8, vb::Variant("5000")); // of two rows 8 the first counts
    Module1 m;
    EXPECT_EQ(vendaro::ini_load(m, write(rows)), ""); // nothing to tell
    EXPECT_EQ(m.prezzo, 1000);
    EXPECT_EQ(m.sqd_file, "Squadre.mdb");
    EXPECT_EQ(m.sqd_def, 1);
    EXPECT_EQ(m.stag_ini, 1999);
    EXPECT_EQ(m.sch_x, 2160);
    EXPECT_EQ(m.sch_y, 1585);
    EXPECT_EQ(m.sch_dist, 247);
    EXPECT_EQ(m.sch_dist0, 900);
    EXPECT_EQ(m.sch_conc, 1);
    EXPECT_EQ(m.marcatura, 1);
    EXPECT_FLOAT_EQ(m.prezzo_euro, 1936.27f);
    EXPECT_EQ(m.xls_cella, 1);
    EXPECT_TRUE(m.xls_righe);
    EXPECT_EQ(m.xls_vis, 0);
}

TEST_F(SettingsTest, ConversionsOfTheRows) {
    struct Case {
        int row;
        const char* text;
        std::function<void(const Module1&)> check;
        // Loads the case with "." as decimal separator and "," for grouping, instead of the
        // Italian settings.
        bool english = false;
    };
    // A whole-number row takes its leading number, and a text without one counts as 0, which row 9
    // accepts because 0 is in its range. Row 13 is stricter: "abc" is refused there. "2.5" is no
    // number in the Italian form, where "." groups thousands, so it passes through the fixed "."
    // form, while "1.936,27" needs the regional one.
    const Case cases[] = {
        // Leading numbers: "." is the decimal point whatever the locale, halves go to even.
        {1, "800.5", [](const Module1& m) { EXPECT_EQ(m.prezzo, 800); }},
        {1, "801.5", [](const Module1& m) { EXPECT_EQ(m.prezzo, 802); }},
        {1, " 1000", [](const Module1& m) { EXPECT_EQ(m.prezzo, 1000); }}, // the settings window's blank
        {4, "2001abc", [](const Module1& m) { EXPECT_EQ(m.stag_ini, 2001); }},
        {5, "-8000", [](const Module1& m) { EXPECT_EQ(m.sch_x, -8000); }},
        {9, "abc", [](const Module1& m) { EXPECT_EQ(m.sch_conc, 0); }},
        {10, "255", [](const Module1&) {}}, // rows 10 and 11: any whole number 0..255, no effect
        {11, "0", [](const Module1&) {}},
        {2, "  Squadre2.mdb ", [](const Module1& m) { EXPECT_EQ(m.sqd_file, "Squadre2.mdb"); }},
        // The factor is read whole: with "." on every machine, or in the regional form.
        {13, "2.5", [](const Module1& m) { EXPECT_FLOAT_EQ(m.prezzo_euro, 2.5f); }},
        {13, "2.5", [](const Module1& m) { EXPECT_FLOAT_EQ(m.prezzo_euro, 2.5f); }, true},
        {13, "2,5", [](const Module1& m) { EXPECT_FLOAT_EQ(m.prezzo_euro, 2.5f); }},
        {13, "1.936,27", [](const Module1& m) { EXPECT_FLOAT_EQ(m.prezzo_euro, 1936.27f); }},
        {15, "False", [](const Module1& m) { EXPECT_FALSE(m.xls_righe); }},
        {15, "true", [](const Module1& m) { EXPECT_TRUE(m.xls_righe); }},
        {15, "0", [](const Module1& m) { EXPECT_FALSE(m.xls_righe); }},
        {15, "-1", [](const Module1& m) { EXPECT_TRUE(m.xls_righe); }},
        // The ends of what the settings window stores.
        {1, "0", [](const Module1& m) { EXPECT_EQ(m.prezzo, 0); }},
        {5, "8000", [](const Module1& m) { EXPECT_EQ(m.sch_x, 8000); }},
        {6, "-8000", [](const Module1& m) { EXPECT_EQ(m.sch_y, -8000); }},
        {7, "400", [](const Module1& m) { EXPECT_EQ(m.sch_dist, 400); }},
        {8, " 2000", [](const Module1& m) { EXPECT_EQ(m.sch_dist0, 2000); }},
        {14, "0", [](const Module1& m) { EXPECT_EQ(m.xls_cella, 0); }},
        {16, "1", [](const Module1& m) { EXPECT_EQ(m.xls_vis, 1); }},
        {2, "Squadre2.mdb", [](const Module1& m) { EXPECT_EQ(m.sqd_file, "Squadre2.mdb"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " '" + c.text + "'");
        if (c.english) vb::setRegional({U'.', U','});
        // A new model for each case, so a value left by the case before cannot satisfy the check.
        Module1 m;
        vendaro::ini_load(m, write(shipped({{c.row, c.text}})));
        c.check(m);
        // Back to the Italian settings, or the cases after an English one would read "2,5" and
        // "1.936,27" with the wrong separators.
        vb::setRegional({U',', U'.'});
    }
}

TEST_F(SettingsTest, UnreadableTablesAreRefusedNamingTheFile) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, vb::Variant>> rows;
        const char* names = "riga"; // in the message
    };
    auto missing = shipped();
    missing.erase(missing.begin() + 15); // row 16
    auto nullRow = shipped();
    nullRow[6].second = vb::Variant::null();
    auto duplicateKeys = shipped();
    // The table still has 16 rows, so counting them would not reveal the gap. A repeated ID alone
    // is accepted, as the second row 8 above shows; what is refused here is the absence of row 3.
    duplicateKeys[2].first = 2; // two rows 2, no row 3
    // Two kinds of refusal meet here. Some texts do not fit the type: 300 in a byte, 40000 in an
    // integer (at most 32767), 3E9 in a long (at most 2147483647). Others convert but leave the
    // row's range: 200 fits a byte, yet row 3 takes 0 to 1. The range messages quote the converted
    // number, so " -1" appears as (-1).
    const Case cases[] = {
        {"missing row", missing},
        {"null row", nullRow},
        {"row 3 taken twice", duplicateKeys},
        {"byte out of range", shipped({{3, "300"}})},
        {"unused byte out of range", shipped({{10, "256"}})},
        {"integer out of range", shipped({{5, "40000"}})},
        {"long out of range", shipped({{1, "3E9"}})},
        {"factor not a number", shipped({{13, "abc"}})},
        {"empty factor", shipped({{13, ""}})},
        {"not a Boolean", shipped({{15, "forse"}})},
        // What the settings window never stores is refused as a missing row is.
        {"negative price", shipped({{1, "-800"}}), "riga 1 (-800) è fuori dall'intervallo ammesso"},
        {"default switch of 200", shipped({{3, "200"}}),
         "riga 3 (200) è fuori dall'intervallo ammesso, da 0 a 1"},
        {"negative season", shipped({{4, " -1"}}), "riga 4 (-1)"},
        {"X beyond the slip", shipped({{5, "-8001"}}), "riga 5 (-8001)"},
        {"sign distance", shipped({{7, "-1"}}), "riga 7 (-1)"},
        {"mark distance", shipped({{8, "2001"}}),
         "riga 8 (2001) è fuori dall'intervallo ammesso, da 0 a 2000"},
        {"contest switch", shipped({{9, " 2"}}), "riga 9 (2)"},
        {"one sign per cell", shipped({{14, "200"}}), "riga 14 (200)"},
        {"spreadsheet shown", shipped({{16, "3"}}), "riga 16 (3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.rows);
        Module1 m;
        m.prezzo = 123;
        try {
            vendaro::ini_load(m, app());
            ADD_FAILURE() << "accepted";
        } catch (const program::SettingsError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("\"" + at("vds.ini") + "\""), std::string::npos) << what;
            EXPECT_NE(what.find(c.names), std::string::npos) << what;
        }
        // 123 differs from the shipped price of 1000. With a bad row 16 the price row is still
        // valid, so finding 123 afterwards proves that ini_load assigns the price after the later
        // rows have been checked, not as it reads them.
        EXPECT_EQ(m.prezzo, 123);
    }
}

// Only a teams database of the program folder is used; any other name gives the shipped one, not
// as the default, and a notice naming what row 2 held.
TEST_F(SettingsTest, TeamsDatabaseOfTheProgramFolderOnly) {
    // The link's own name fits the teams pattern and lies in the program folder, so it must be
    // turned down for being a link that leads outside.
    fs::create_symlink("/etc/hostname", at("SquadreLink.mdb"));
    for (const std::string row2 : {"../x/Squadre.mdb", "/etc/Squadre.mdb", "SquadreLink.mdb", "arc_vd.mdb"}) {
        SCOPED_TRACE(row2);
        Module1 m;
        EXPECT_EQ(vendaro::ini_load(m, write(shipped({{2, row2}}))),
                  "L'archivio squadre \"" + row2 +
                      "\" indicato nel file delle impostazioni \"vds.ini\" non è utilizzabile: viene usato "
                      "l'archivio \"Squadre.mdb\" fornito con il programma.");
        EXPECT_EQ(m.sqd_file, "Squadre.mdb");
        // Row 3 still holds 1 in this table. The replacement database must clear the switch, and
        // unlike a bad number it yields a notice rather than an exception.
        EXPECT_EQ(m.sqd_def, 0);
    }
}

TEST_F(SettingsTest, MissingOrForeignFilesAreRefusedAndNothingIsWritten) {
    const fs::path path = dir_ / "vds.ini";
    Module1 m;
    EXPECT_THROW(vendaro::ini_load(m, app()), program::SettingsError);
    // Opening an SQLite database can create the file when it is absent, so a failed start must not
    // leave an empty "vds.ini" behind.
    EXPECT_FALSE(fs::exists(path));

    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ini_load opens the file.
    std::ofstream(path) << "[settings]\nprezzo=1000\n";
    EXPECT_THROW(vendaro::ini_load(m, app()), program::SettingsError);
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    // The foreign file must survive the refusal, not be replaced by a fresh table.
    EXPECT_EQ(first, "[settings]");
}

} // namespace
