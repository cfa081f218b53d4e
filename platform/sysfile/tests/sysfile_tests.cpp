// The safe steps of saving and opening a system file: a save that fails at any step leaves the
// target as it was and no temporary file behind; a save clears only what a killed save of its
// own kind left; a file whose schema is not the template's is refused.
#include "db/database.h"
#include "sysfile/safefile.h"
#include "testing/vb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A pid no process can have (above every pid_max Linux allows), as in a temporary of a save
// that was killed.
constexpr long long kDeadPid = 2147483000;

// Every test gets a "template.db" with the table rows(v), and the helpers work on that table. The
// tests that save do so into a subfolder "saves", so that its listing shows exactly what a save
// left there.
class SafeFileTest : public vb::testing::FolderTest {
  protected:
    SafeFileTest() : FolderTest("sysfile") {}
    void SetUp() override {
        FolderTest::SetUp();
        // The template: one table of rows.
        db::Database t = db::Database::create(at("template.db"));
        t.executeScript("CREATE TABLE rows (v TEXT);");
    }
    void TearDown() override {
        // The error is ignored because not every test makes a "saves" folder.
        std::error_code ec;
        // The read-only test takes the write right away from this folder; without it the file
        // inside could not be removed.
        fs::permissions(dir_ / "saves", fs::perms::owner_all, fs::perm_options::add, ec);
        FolderTest::TearDown();
    }

    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file when this returns.
    static void writeText(const std::string& p, const std::string& text) { std::ofstream(p) << text; }
    static std::string readText(const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Lists the direct entries only, subfolders included, as a set because directory order is not
    // fixed.
    static std::set<std::string> names(const fs::path& folder) {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(folder))
            out.insert(e.path().filename().string());
        return out;
    }

    // A folder "saves" holding the target "s.cv2" with the text "old".
    std::string savesWithTarget() {
        fs::create_directory(dir_ / "saves");
        // The text is no database, so a test that later reads a row from the target knows it came
        // from the copy.
        writeText(at("saves/s.cv2"), "old");
        return at("saves/s.cv2");
    }

    // Fixes the template as source and ".cv2" as suffix; without `verify` the save skips that
    // step.
    void save(const std::string& target, const std::function<void(const std::string&)>& fill,
              const std::function<void(const std::string&)>& verify = {}) {
        sysfile::writeThroughTemp(at("template.db"), target, ".cv2", fill, verify);
    }

    // Opens the file for this one statement only, so the save can go on to verify and rename it.
    static void insertRow(const std::string& db, const std::string& v) {
        db::Database d = db::Database::open(db);
        d.execute("INSERT INTO rows (v) VALUES (?)", {vb::Variant(v)});
    }
    // Throws db::Error when the file is no database, which one failing case below uses as its
    // verify step.
    static std::string firstRow(const std::string& db) {
        db::Database d = db::Database::open(db);
        return d.scalar("SELECT v FROM rows").toString();
    }
};

TEST_F(SafeFileTest, ASaveReplacesTheTargetWithTheFilledCopyAndLeavesNothingElse) {
    const std::string target = savesWithTarget();
    // Filled from inside verify, so it shows what the copy held at that moment.
    std::string seen;
    save(
        target, [](const std::string& t) { insertRow(t, "nuovo"); },
        [&](const std::string& t) { seen = firstRow(t); });
    EXPECT_EQ(seen, "nuovo"); // verify reads the filled copy, before the rename
    EXPECT_EQ(firstRow(target), "nuovo");
    EXPECT_EQ(names(dir_ / "saves"), std::set<std::string>{"s.cv2"});
}

// Every failing step: the target keeps its bytes and the folder holds nothing new.
TEST_F(SafeFileTest, AFailingStepLeavesTheTargetAndNoTemporary) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> fill, verify;
        bool writeFailed; // WriteFailed with `detail`, or the fill's own exception unchanged
        const char* detail;
    };
    // The first three cases fail in fill, the last two in verify after a fill that succeeds.
    // std::logic_error is neither db::Error nor BadData, so it stands for the exceptions that must
    // come through unwrapped.
    const Case cases[] = {
        {"the fill fails in the database",
         [](const std::string&) { throw db::Error("disco pieno"); },
         {},
         true,
         "disco pieno"},
        {"the fill finds bad data",
         [](const std::string&) { throw sysfile::BadData("valore errato"); },
         {},
         true,
         "valore errato"},
        {"the fill fails otherwise",
         [](const std::string&) { throw std::logic_error("guasto"); },
         {},
         false,
         "guasto"},
        {"the copy does not read back", [](const std::string& t) { insertRow(t, "nuovo"); },
         [](const std::string&) { throw sysfile::BadData("la copia non si rilegge"); }, true,
         "la copia non si rilegge"},
        {"the copy is no database", [](const std::string& t) { writeText(t, "non un database"); },
         [](const std::string& t) { firstRow(t); }, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new folder, so what one leaves behind cannot change the result
        // of the next.
        fs::remove_all(dir_ / "saves");
        const std::string target = savesWithTarget();
        try {
            save(target, c.fill, c.verify);
            // Records the failure without throwing, so the checks after the handlers still run.
            ADD_FAILURE() << "the save did not fail";
        } catch (const sysfile::WriteFailed& e) {
            EXPECT_TRUE(c.writeFailed) << e.what();
            // Searches for the detail instead of comparing the whole message, so other words may
            // stand around it.
            EXPECT_NE(std::string(e.what()).find(c.detail), std::string::npos) << e.what();
        } catch (const std::logic_error& e) {
            EXPECT_FALSE(c.writeFailed) << e.what();
            EXPECT_STREQ(e.what(), c.detail);
        }
        // Compares the raw bytes, since "old" cannot be opened as a database.
        EXPECT_EQ(readText(target), "old");
        EXPECT_EQ(names(dir_ / "saves"), std::set<std::string>{"s.cv2"});
    }
}

TEST_F(SafeFileTest, ARenameThatFailsIsAWriteFailureAndRemovesTheCopy) {
    // A folder stands at the target's name: the filled copy cannot be renamed over it.
    fs::create_directories(dir_ / "saves" / "s.cv2");
    // A file inside shows afterwards that the folder was neither replaced nor emptied.
    writeText(at("saves/s.cv2/inside"), "kept");
    try {
        save(at("saves/s.cv2"), [](const std::string& t) { insertRow(t, "nuovo"); });
        ADD_FAILURE() << "the save did not fail";
    } catch (const sysfile::WriteFailed& e) {
        // The exact text ties the failure to the rename, the only step that reports it.
        EXPECT_STREQ(e.what(), "il file non può essere scritto in quella cartella");
    }
    EXPECT_EQ(names(dir_ / "saves"), std::set<std::string>{"s.cv2"});
    EXPECT_EQ(readText(at("saves/s.cv2/inside")), "kept");
}

// Runs `op` in a child process without the rights of root (which writes into any folder), and
// returns its exit code.
int unprivileged(const std::function<int()>& op) {
    // A child is used because rights once given up could not be taken back for the tests that
    // follow. Failures recorded in it would not reach the parent, so `op` must answer with its
    // return value.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once the user has changed, the process may no longer change its
        // group. _exit ends the child without running the parent's exit handlers; 90 means the
        // rights could not be dropped.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
        ::_exit(op());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // 99 means that a signal ended the child. Only the low 8 bits of an exit code arrive, so `op`
    // should return small values other than 90 and 99.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(SafeFileTest, ASaveIntoAReadOnlyFolderFailsAndLeavesTheTarget) {
    const std::string target = savesWithTarget();
    // The child may run as another user, so it needs to read and enter this folder to reach the
    // template and "saves".
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    // The child has to be able to read the template, or the save would fail for that reason and
    // not because of the folder.
    fs::permissions(at("template.db"), fs::perms::owner_read | fs::perms::owner_write |
                                           fs::perms::group_read | fs::perms::others_read);
    // No write right for anyone: the target can be read, but no temporary can be created next to
    // it.
    fs::permissions(dir_ / "saves", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
    const int code = unprivileged([&] {
        try {
            save(target, [](const std::string& t) { insertRow(t, "nuovo"); });
            return 1;
        } catch (const sysfile::WriteFailed&) {
            return 0;
        } catch (...) {
            // Catches the rest so that no exception leaves the child's copy of the test; code 2
            // tells it from a save that went through.
            return 2;
        }
    });
    EXPECT_EQ(code, 0) << "1: the save went through, 2: another exception";
    // Runs in the parent after the child has ended, on the files both of them see.
    EXPECT_EQ(readText(target), "old");
    EXPECT_EQ(names(dir_ / "saves"), std::set<std::string>{"s.cv2"});
}

TEST_F(SafeFileTest, ASaveRemovesOnlyTheLeftoversOfAKilledSaveOfItsKind) {
    const std::string target = savesWithTarget();
    // A temporary's name is the file's name, ".tmp", the process id, a dash and a number. This id
    // belongs to no running process, so the sweep may take the file.
    const std::string dead = ".tmp" + std::to_string(kDeadPid) + "-1";
    // The same form with the id of this running process, which must protect the file.
    const std::string mine = ".tmp" + std::to_string(::getpid()) + "-999";
    const std::set<std::string> kept = {
        "s.cv2",
        "s.vd2" + dead,       // another program's save
        "altro.cv2" + mine,   // a save of this process still running
        "note.txt",           // no temporary at all
        "s.cv2" + dead + "x", // not a temporary's name
    };
    // The sweep goes by suffix and not by the target's name, ignores case, and takes along a
    // database's journal and the temporary of a temporary.
    const std::set<std::string> removed = {"s.cv2" + dead, "altro.CV2" + dead + "-journal",
                                           "s.cv2" + dead + ".tmp" + std::to_string(kDeadPid) + "-2"};
    // savesWithTarget has already written "s.cv2".
    for (const std::string& n : kept)
        if (n != "s.cv2") writeText(at("saves/" + n), "x");
    for (const std::string& n : removed)
        writeText(at("saves/" + n), "x");
    save(target, [](const std::string& t) { insertRow(t, "nuovo"); });
    // An exact comparison, so it also fails if the save leaves its own temporary behind.
    EXPECT_EQ(names(dir_ / "saves"), kept);
}

TEST_F(SafeFileTest, OnlyTheTemplatesOwnSchemaIsTakenFromAFile) {
    struct Case {
        const char* what;
        const char* sql; // run on a copy of the template
        bool refused;
    };
    // Rows are not part of the schema, so the first case passes. The changed table keeps its name
    // and is caught only by the comparison of the SQL, while the missing one already fails the
    // lookup by name.
    const Case cases[] = {
        {"the template's tables", "INSERT INTO rows (v) VALUES ('a');", false},
        {"a trigger", "CREATE TRIGGER wipe AFTER INSERT ON rows BEGIN DELETE FROM rows; END;", true},
        {"a view", "CREATE VIEW every AS SELECT v FROM rows;", true},
        {"an index", "CREATE INDEX by_v ON rows (v);", true},
        {"a table more", "CREATE TABLE more (w TEXT);", true},
        {"a changed table", "DROP TABLE rows; CREATE TABLE rows (v TEXT, w TEXT);", true},
        {"a missing table", "DROP TABLE rows;", true},
    };
    const sysfile::Schema schema = sysfile::templateSchema(at("template.db"), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case alters a copy made anew from the template, so the changes do not add up.
        db::copyTemplate(at("template.db"), at("copy.db"));
        db::Database d = db::Database::open(at("copy.db"));
        d.executeScript(c.sql);
        if (c.refused) {
            EXPECT_THROW(sysfile::checkSchema(d, schema, {"rows"}), sysfile::BadData);
        } else {
            EXPECT_NO_THROW(sysfile::checkSchema(d, schema, {"rows"}));
        }
    }
}

TEST_F(SafeFileTest, OpeningRefusesWhatIsNoRegularFileOrTooLargeAndReadsACopy) {
    // Nothing ever writes to this pipe, so opening it for reading would hang the test; the refusal
    // has to come from its kind alone.
    ASSERT_EQ(::mkfifo(at("pipe.cv2").c_str(), 0600), 0);
    fs::create_directory(dir_ / "folder.cv2");
    const std::string beside = at("work.db");
    for (const char* name : {"pipe.cv2", "folder.cv2"}) {
        SCOPED_TRACE(name);
        // The limit of 1048576 bytes is ample, which leaves the kind as the reason for the
        // refusal.
        EXPECT_THROW(sysfile::copyForReading(at(name), beside, 1 << 20), sysfile::BadData);
    }
    const auto size = fs::file_size(at("template.db"));
    // One byte below the size is refused, while the same file with its exact size as the limit is
    // read further down.
    EXPECT_THROW(sysfile::copyForReading(at("template.db"), beside, size - 1), sysfile::BadData);
    // A missing file is no BadData: it gets past the checks of kind and size and fails in the
    // copying.
    EXPECT_THROW(sysfile::copyForReading(at("none.cv2"), beside, size), db::Error);
    {
        vb::TempFile copy = sysfile::copyForReading(at("template.db"), beside, size);
        EXPECT_NE(copy.path(), at("template.db"));
        // Written to the copy only; the count at the end shows that the template still has no row.
        insertRow(copy.path(), "letto");
        EXPECT_EQ(firstRow(copy.path()), "letto");
    }
    // The copy goes with its object; the file read stays as it was.
    EXPECT_EQ(files(), (std::set<std::string>{"folder.cv2", "pipe.cv2", "template.db"}));
    db::Database t = db::Database::open(at("template.db"));
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM rows").toDouble(), 0);
}

} // namespace
