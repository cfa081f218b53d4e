// The settings table read at start-up: conversions, rows found by ID_param, the teams archive
// row, and the refusals of what the program's windows never store.

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Settings.h"
#include "db/database.h"
#include "testing/db.h"
#include "testing/vb.h"
#include "vb/number.h"
#include "vb/strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using corvane::Module1;

namespace {

const std::map<int, std::string> kShipped = {
    {1, "800"}, {2, "Squadre.mdb"}, {3, "1"},  {4, "1990"}, {5, "2160"}, {6, "1585"},     {7, "247"},
    {8, "800"}, {9, "1"},           {10, "1"}, {11, "1"},   {12, "1"},   {13, "1936.27"}, {14, " "}};

// On an Italian machine, in a program folder holding the teams archives "Squadre.mdb" and
// "Squadre2.mdb".
class SettingsTest : public vb::testing::FolderTest {
  protected:
    SettingsTest() : FolderTest("corvane-settings", true) {}
    void SetUp() override {
        FolderTest::SetUp();
        for (const char* name : {"Squadre.mdb", "Squadre2.mdb"})
            std::ofstream(at(name)) << "teams";
    }

    // Writes a tab_ini with the given rows, in the order given, keyed with `pwd`, into the
    // program folder, whose path it returns.
    std::string write(const db::testing::TableRows& rows, const std::string& pwd = "k") {
        db::testing::writeSettingsTable(at("ttc.ini"), db::connectString(pwd), rows);
        return app();
    }
    std::string app() const { return dir_.string() + "/"; }
    db::testing::TableRows shipped(const std::map<int, std::string>& overrides = {}) {
        return db::testing::withOverrides(kShipped, overrides);
    }
};

TEST_F(SettingsTest, ShippedValuesFillEveryVariable) {
    Module1 m;
    EXPECT_EQ(corvane::ini_load(m, write(shipped()), "k"), ""); // nothing to tell
    EXPECT_EQ(m.prezzo, 800);
    EXPECT_EQ(m.arc_sqd, "Squadre.mdb");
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

TEST_F(SettingsTest, ConversionsOfTheRows) {
    struct Case {
        int row;
        std::string text;
        long expected;
    };
    const Case cases[] = {
        {1, "800.4", 800},          {1, "800.5", 800}, {1, "801.5", 802},   // halves to even
        {5, "2160 abc", 2160},      {4, "abcd", 0},    {6, " 1 585", 1585}, // reading stops / skips blanks
        {2, "  Squadre2.mdb  ", 0},                                         // trimmed text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " '" + c.text + "'");
        Module1 m;
        corvane::ini_load(m, write(shipped({{c.row, c.text}})), "k");
        switch (c.row) {
        case 1:
            EXPECT_EQ(m.prezzo, c.expected);
            break;
        case 2:
            EXPECT_EQ(m.arc_sqd, "Squadre2.mdb");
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

// The ends of what the windows store are taken.
TEST_F(SettingsTest, ValuesAtTheEndsOfTheirLimitsAreTaken) {
    Module1 m;
    corvane::ini_load(m,
                      write(shipped({{1, "-0.4"},
                                     {3, "0"},
                                     {4, "0"},
                                     {5, "-8000"},
                                     {6, "8000"},
                                     {7, "400"},
                                     {8, "2000"},
                                     {9, "0"},
                                     {10, "0"},
                                     {11, "0"}})),
                      "k");
    EXPECT_EQ(m.prezzo, 0);
    EXPECT_EQ(m.arc_def, 0);
    EXPECT_EQ(m.stag_in, 0);
    EXPECT_EQ(m.sch_x, -8000);
    EXPECT_EQ(m.sch_y, 8000);
    EXPECT_EQ(m.sch_dist, 400);
    EXPECT_EQ(m.sch_hdist, 2000);
    EXPECT_EQ(m.sch_conc, 0);
    EXPECT_EQ(m.msg1_show, 0);
    EXPECT_EQ(m.msg2_show, 0);
    corvane::ini_load(m, write(shipped({{5, "8000"}, {6, "-8000"}, {7, "0"}, {8, "0"}})), "k");
    EXPECT_EQ(m.sch_x, 8000);
    EXPECT_EQ(m.sch_y, -8000);
    EXPECT_EQ(m.sch_dist, 0);
    EXPECT_EQ(m.sch_hdist, 0);
}

// The factor is stored with "." and read under any regional settings; the regional form of an
// older file reads under the settings it was written with.
TEST_F(SettingsTest, FactorReadsInEitherForm) {
    const vb::Regional italian{U',', U'.'}, english{U'.', U','}, french{U',', U'\u202F'};
    struct Case {
        vb::Regional regional;
        const char* text;
        std::optional<float> expected; // none: start-up refuses the row
    };
    const Case cases[] = {
        {italian, "1936.27", 1936.27f},  {english, "1936.27", 1936.27f},  {french, "1936.27", 1936.27f},
        {italian, "1.936", 1.936f},      {english, "1.936", 1.936f},      {italian, "1936,27", 1936.27f},
        {italian, "1.936,27", 1936.27f}, {english, "1,936.27", 1936.27f}, {english, "1936,27", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        vb::setRegional(c.regional);
        const std::string path = write(shipped({{13, c.text}}));
        Module1 m;
        if (c.expected) {
            corvane::ini_load(m, path, "k");
            EXPECT_FLOAT_EQ(m.fatt_euro, *c.expected);
        } else {
            EXPECT_THROW(corvane::ini_load(m, path, "k"), corvane::StartupError);
        }
    }
}

// Of two rows with one ID_param the first counts: the one the settings window writes.
TEST_F(SettingsTest, RowsAreFoundByIdNotByPosition) {
    auto rows = shipped({{1, "900"}, {4, "2001"}});
    std::reverse(rows.begin(), rows.end());
    rows.emplace_back(1, vb::Variant("-5"));
    Module1 m;
    corvane::ini_load(m, write(rows), "k");
    EXPECT_EQ(m.prezzo, 900);
    EXPECT_EQ(m.stag_in, 2001);
    EXPECT_EQ(m.int_file, " ");

    program::SettingsRows::write(at("ttc.ini"), db::connectString("k"), {{1, "950"}});
    corvane::ini_load(m, app(), "k");
    EXPECT_EQ(m.prezzo, 950);
}

// Only a teams archive of the program folder is used; any other name gives the shipped one, not
// as the default, and a notice naming what row 2 held.
TEST_F(SettingsTest, TeamsArchiveOfTheProgramFolderOnly) {
    const fs::path outside = dir_ / "altro";
    fs::create_directory(outside);
    std::ofstream(outside / "Squadre.mdb") << "teams";
    std::ofstream(at("colonne.mdb")) << "columns";
    fs::create_directory(at("Squadre3.mdb"));
    fs::create_symlink(outside / "Squadre.mdb", at("SquadreLink.mdb"));
    fs::create_symlink("/etc/hostname", at("Squadre4.mdb"));
    struct Case {
        std::string row2;
        const char* used;
        bool notice;
    };
    const Case cases[] = {
        {"Squadre2.mdb", "Squadre2.mdb", false},
        {"altro/Squadre.mdb", "Squadre.mdb", true},
        {"../x/Squadre.mdb", "Squadre.mdb", true},
        {(outside / "Squadre.mdb").string(), "Squadre.mdb", true},
        {"colonne.mdb", "Squadre.mdb", true},
        {"Squadre9.mdb", "Squadre.mdb", true}, // missing
        {"Squadre3.mdb", "Squadre.mdb", true}, // a folder
        {"SquadreLink.mdb", "Squadre.mdb", true},
        {"Squadre4.mdb", "Squadre.mdb", true},
        {"", "Squadre.mdb", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row2);
        Module1 m;
        const std::string notice = corvane::ini_load(m, write(shipped({{2, c.row2}})), "k");
        EXPECT_EQ(m.arc_sqd, c.used);
        EXPECT_EQ(m.arc_def, c.notice ? 0 : 1);
        if (c.notice) {
            EXPECT_EQ(notice, "L'archivio squadre " + vb::quoted(c.row2) +
                                  " indicato nel file delle impostazioni \"ttc.ini\" non è utilizzabile: "
                                  "viene usato l'archivio \"Squadre.mdb\" fornito con il programma.");
        } else {
            EXPECT_EQ(notice, "");
        }
    }

    // The shipped archive named and missing is what there is: opening it reports it.
    fs::remove(at("Squadre.mdb"));
    Module1 m;
    EXPECT_EQ(corvane::ini_load(m, write(shipped()), "k"), "");
    EXPECT_EQ(m.arc_sqd, "Squadre.mdb");
    EXPECT_EQ(m.arc_def, 1);
}

TEST_F(SettingsTest, RefusalsNameTheFileAndLeaveTheModelAlone) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, vb::Variant>> rows;
        std::string password;
        const char* names; // in the message
    };
    auto missing = shipped();
    missing.erase(missing.begin() + 6); // row 7
    auto nullRow = shipped();
    nullRow[13].second = vb::Variant::null();
    // What the settings window and the other windows never store is refused as a missing row is.
    const Case cases[] = {
        {"missing row", missing, "k", "manca la riga 7"},
        {"null row", nullRow, "k", "la riga 14 della tabella tab_ini è vuota"},
        {"byte out of range", shipped({{3, "300"}}), "k", "riga 3"},
        {"integer out of range", shipped({{5, "40000"}}), "k", "riga 5"},
        {"factor not regional", shipped({{13, "abc"}}), "k", "riga 13"},
        {"empty factor", shipped({{13, ""}}), "k", "riga 13"},
        {"wrong password", shipped(), "other", "la password non è corretta"},
        {"negative price", shipped({{1, "-800"}}), "k",
         "riga 1 (-800) è fuori dall'intervallo ammesso, da 0 a"},
        {"default flag of 200", shipped({{3, "200"}}), "k",
         "riga 3 (200) è fuori dall'intervallo ammesso, da 0 a 1"},
        {"negative season", shipped({{4, "-1"}}), "k", "riga 4 (-1)"},
        {"X beyond the slip", shipped({{5, "8001"}}), "k",
         "riga 5 (8001) è fuori dall'intervallo ammesso, da -8000 a 8000"},
        {"Y beyond the slip", shipped({{6, "-8001"}}), "k", "riga 6 (-8001)"},
        {"sign distance", shipped({{7, "401"}}), "k",
         "riga 7 (401) è fuori dall'intervallo ammesso, da 0 a 400"},
        {"mark distance", shipped({{8, "2001"}}), "k",
         "riga 8 (2001) è fuori dall'intervallo ammesso, da 0 a 2000"},
        {"contest switch", shipped({{9, "2"}}), "k", "riga 9 (2)"},
        {"first warning switch", shipped({{10, "200"}}), "k", "riga 10 (200)"},
        {"second warning switch", shipped({{11, "2"}}), "k", "riga 11 (2)"},
        {"header of two lines", shipped({{14, "Sistema\nA"}}), "k", "riga 14 va a capo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.rows);
        Module1 m;
        m.prezzo = 123;
        try {
            corvane::ini_load(m, app(), c.password);
            ADD_FAILURE() << "accepted";
        } catch (const corvane::StartupError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("\"" + at("ttc.ini") + "\""), std::string::npos) << what;
            EXPECT_NE(what.find(c.names), std::string::npos) << what;
        }
        EXPECT_EQ(m.prezzo, 123);
    }
}

TEST_F(SettingsTest, MissingFileIsRefused) {
    Module1 m;
    EXPECT_THROW(corvane::ini_load(m, app(), "k"), corvane::StartupError);
    EXPECT_FALSE(fs::exists(dir_ / "ttc.ini")); // nothing is written
}

} // namespace
