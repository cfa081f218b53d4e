/*
 * Tests the program folder's path, the settings rows and the passwords against real files in a
 * test folder. The settings test writes one good set of rows, then tries several writes that must
 * fail and checks after each that the file still holds the good set. The password test loads first
 * without a file and then with one, to show which values come from where.
 */
#include "db/database.h"
#include "db/recordset.h"
#include "program/folder.h"
#include "program/passwords.h"
#include "program/settingsrows.h"
#include "testing/vb.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

class ProgramTest : public vb::testing::FolderTest {
  protected:
    ProgramTest() : FolderTest("program_tests", true) {}
    std::string path(const std::string& name) const { return at(name); }
};

TEST(ProgramFolder, EndsWithOneSeparator) {
    EXPECT_EQ(program::appPath("/opt/vendaro"), "/opt/vendaro/");
    EXPECT_EQ(program::appPath("/opt/vendaro/"), "/opt/vendaro/");
    EXPECT_EQ(program::appPath("/"), "/"); // the root gets no second separator
}

// Settings rows are written by their key, into the first row of a key, all of them or none.
TEST_F(ProgramTest, SettingsRowsAreWrittenByKeyAllOrNone) {
    const std::string file = path("set.ini");
    {
        // The block closes this connection before write opens the file. The ids are stored as 3,
        // 1, 2, 1, out of order and with a duplicate, so a write by position would show.
        db::Database d = db::Database::create(file, ";pwd=k");
        d.executeScript("CREATE TABLE tab_ini (ID_param INTEGER, param TEXT);"
                        "INSERT INTO tab_ini VALUES (3, 'c'); INSERT INTO tab_ini VALUES (1, 'a');"
                        "INSERT INTO tab_ini VALUES (2, 'b'); INSERT INTO tab_ini VALUES (1, 'second');");
    }
    // Opens the file anew at each call, so it sees what was committed, in stored order and with
    // the duplicate row.
    auto values = [&] {
        db::Database d = db::Database::open(file, ";pwd=k");
        db::Recordset rs = d.table("tab_ini");
        std::vector<std::string> out;
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs.field("param").toString());
        return out;
    };
    program::SettingsRows::write(file, ";pwd=k", {{1, " 800"}, {3, "1936.27"}});
    // Id 3 is stored first and id 1 second, so the new texts land in that order; the later row of
    // id 1 keeps "second".
    EXPECT_EQ(values(), (std::vector<std::string>{"1936.27", " 800", "b", "second"}));
    // read picks the same first row of id 1 and keeps the leading space, as text does no trimming.
    EXPECT_EQ(program::SettingsRows::read(file, ";pwd=k", 3).text(1), " 800");

    // One write that must fail: names is a piece of text the error message has to contain, and
    // what labels the case in the test output.
    struct Case {
        const char* what;
        std::string connect;
        std::vector<std::pair<int, std::string>> rows;
        const char* names;
        const char* before = ""; // run on the file first
    };
    // The first and last cases update row 2 before they fail on another row, so an unchanged "b"
    // proves the rollback.
    const Case refused[] = {
        {"a row missing after one written", ";pwd=k", {{2, "x"}, {4, "y"}}, "manca la riga 4"},
        {"wrong password", ";pwd=no", {{2, "x"}}, "la password non è corretta"},
        // SQLite ends the transaction itself, as it does on a full disk: the rows written before
        // are undone all the same and the trigger's own reason is what the message gives.
        {"a trigger rolls the write back",
         ";pwd=k",
         {{2, "x"}, {3, "y"}},
         "la riga 3 è protetta",
         "CREATE TRIGGER keep BEFORE UPDATE ON tab_ini WHEN NEW.ID_param = 3 "
         "BEGIN SELECT RAISE(ROLLBACK, 'la riga 3 è protetta'); END"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        // The trigger stays in the file for whatever runs after it, and from then on an update of
        // row 3 fails; its case stands last.
        if (*c.before) db::Database::open(file, ";pwd=k").executeScript(c.before);
        try {
            program::SettingsRows::write(file, c.connect, c.rows);
            ADD_FAILURE() << "written";
        } catch (const program::SettingsError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Impossibile salvare le impostazioni nel file \"" + file + "\""),
                      std::string::npos)
                << what;
            EXPECT_NE(what.find(c.names), std::string::npos) << what;
        }
        // Still the texts of the one successful write above, whichever case has just failed.
        EXPECT_EQ(values(), (std::vector<std::string>{"1936.27", " 800", "b", "second"}));
    }
}

TEST_F(ProgramTest, PasswordsFromTheFileOrTheirDefaults) {
    const std::map<std::string, std::string> defaults{
        {"settings", "def-s"}, {"work", "def-w"}, {"teams", "def-t"}};
    // No file has been written yet, so every value comes from the defaults.
    program::Passwords none = program::Passwords::load(dir_.string(), defaults);
    EXPECT_EQ(none.get("work"), "def-w");
    EXPECT_EQ(none.connect("teams"), ";pwd=def-t");

    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // load reads it. The file is read in binary, which leaves the "\r" for trim to remove.
    std::ofstream(path("passwords.conf")) << "# database passwords\r\n"
                                             "work = nuova=1 \r\n"
                                             "\n"
                                             "not a line\n"
                                             "columns=solo-nel-file\n"
                                             "teams=\n";
    // The folder ends with a separator here and without one above; both forms must find the file.
    program::Passwords p = program::Passwords::load(dir_.string() + "/", defaults);
    EXPECT_EQ(p.get("work"), "nuova=1");
    EXPECT_EQ(p.get("settings"), "def-s");
    EXPECT_EQ(p.get("columns"), "solo-nel-file");
    // "teams=" sets an empty password, which replaces "def-t" and does not fall back to it.
    EXPECT_EQ(p.get("teams"), "");
    EXPECT_EQ(p.connect("teams"), ""); // no password: a plain file
    EXPECT_FALSE(p.has("nessuna"));
    EXPECT_THROW(p.get("nessuna"), db::Error);
}

} // namespace
