#include "vb/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void spit(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(vbCp1252, ItalianLettersAndTheEuroRoundTrip) {
    const std::string utf8 = "à è é ì ò ù €";
    const std::string bytes = vb::utf8ToCp1252(utf8);
    EXPECT_EQ(bytes, "\xE0 \xE8 \xE9 \xEC \xF2 \xF9 \x80");
    EXPECT_EQ(vb::cp1252ToUtf8(bytes), utf8);
}

TEST(vbCp1252, EveryByteRoundTripsAndForeignCharactersBecomeQuestionMarks) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(vb::utf8ToCp1252(vb::cp1252ToUtf8(all)), all);
    EXPECT_EQ(vb::cp1252ToUtf8("\x93\x9F"), "\u201C\u0178");
    EXPECT_EQ(vb::utf8ToCp1252("ā中"), "??");
    EXPECT_EQ(vb::utf8ToCp1252("a\xFF"
                               "b"),
              "a?b"); // malformed UTF-8
}

class vbTextFiles : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    std::string path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
};

TEST_F(vbTextFiles, WriterPutsWindows1252AndCrLf) {
    const std::string p = path("colonne.col");
    {
        vb::TextFileWriter w(p);
        w.writeLine("Città");
        w.writeLine();
        w.write("€ ");
        w.writeLine("5");
        w.close();
    }
    EXPECT_EQ(slurp(p), "Citt\xE0\r\n\r\n\x80 5\r\n");

    vb::TextFileWriter a(p, vb::TextFileWriter::Mode::Append);
    a.writeLine("20");
    a.close();
    EXPECT_EQ(slurp(p), "Citt\xE0\r\n\r\n\x80 5\r\n20\r\n");

    vb::writeTextFile(p, {"0", "20"});
    EXPECT_EQ(slurp(p), "0\r\n20\r\n");
    vb::writeTextFile(p, {"è"}, vb::Encoding::Utf8);
    EXPECT_EQ(slurp(p), "\xC3\xA8\r\n");
}

TEST_F(vbTextFiles, ReaderSplitsCrLfLfAndCr) {
    const std::string p = path("in.txt");
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
        {"x", {"x"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"", {}},
        {"Citt\xE0\r\n\x80", {"Città", "€"}},
    };
    for (const auto& [bytes, lines] : cases) {
        spit(p, bytes);
        EXPECT_EQ(vb::readTextLines(p), lines);
    }
    spit(p, "\xEF\xBB\xBFperch\xC3\xA9\n");
    EXPECT_EQ(vb::readTextLines(p, vb::Encoding::Utf8), std::vector<std::string>{"perché"});
}

TEST_F(vbTextFiles, MissingFilesAndFoldersAreReported) {
    EXPECT_THROW(vb::readTextLines(path("missing.txt")), vb::FileError);
    EXPECT_THROW(vb::TextFileWriter(path("no/such/folder.txt")), vb::FileError);
}

// A process killed while it wrote its temporary files leaves them; the next writer into the folder
// removes them, and leaves those of a process that still runs (this one).
TEST_F(vbTextFiles, TemporaryFilesOfAKilledWriterAreRemoved) {
    const std::string target = path("sistema.cv2");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string t = vb::tempPathBeside(target);
        spit(t, "half a copy");
        spit(t + "-journal", "journal");
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string mine = vb::tempPathBeside(target);
    spit(mine, "being written");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);

    vb::removeStaleTemps(dir.path().toStdString(), ".CV2");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QString::fromStdString(std::filesystem::path(mine).filename().string())});
}

// What killed commands leave in the program folder: every temporary name of a process that no
// longer runs goes at start-up, and at the next command of its kind those of its kind; the files
// of a running process (this one) and every other file stay.
TEST_F(vbTextFiles, StaleTemporaryFilesOfEveryKindAreRemoved) {
    namespace fs = std::filesystem;
    const std::string dead = "99999999"; // above any process id the system gives
    const std::string live = std::to_string(::getpid());
    const std::vector<std::string> staleMdb = {
        "sist.mdb.tmp" + dead + "-1",                                            // the copy of an opening
        "sist.mdb.tmp" + dead + "-1.tmp" + dead + "-2.Ab12cD",                   // killed while it was copied
        "stama4.MDB.tmp" + dead + "-3-journal",                                  // a report database
        "stampa.mdb.tmp" + dead + "-4.XyZ789"};                                  // a template being copied
    const std::vector<std::string> staleOther = {"nuovo.xlsx.tmp" + dead + "-5", // a workbook
                                                 "a.tmp.cv2.tmp" + dead +
                                                     "-6-wal"}; // ".tmp" in the target's name
    const std::vector<std::string> kept = {"sist.mdb.tmp" + live + "-1",
                                           "sist.mdb.tmp" + live + "-1.tmp" + live + "-2.Ab12cD",
                                           "sist.mdb",
                                           "note.tmp",
                                           ".tmp" + dead + "-1",
                                           "x.tmp" + dead + "-",
                                           "x.tmp" + dead + "-1.b",
                                           "x.tmp" + dead + "-1-old",
                                           "x.tmp" + dead + "-1.tmp",
                                           "x.tmp" + dead + "-1.sist.mdb"};
    for (const auto* names : {&staleMdb, &staleOther, &kept})
        for (const std::string& n : *names)
            spit(path(n.c_str()), "resto");
    // Neither a folder nor a link is removed, nor what the link points to.
    fs::create_directory(path(("cartella.mdb.tmp" + dead + "-7").c_str()));
    fs::create_symlink(path("sist.mdb"), path(("link.mdb.tmp" + dead + "-8").c_str()));
    const auto names = [&] {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir.path().toStdString()))
            out.insert(e.path().filename().string());
        return out;
    };
    std::set<std::string> expected = names();

    vb::removeStaleTempsBeside(path("sist.mdb"));
    for (const std::string& n : staleMdb)
        expected.erase(n);
    EXPECT_EQ(names(), expected);

    vb::removeAllStaleTemps(dir.path().toStdString());
    for (const std::string& n : staleOther)
        expected.erase(n);
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(slurp(path("sist.mdb")), "resto");
}

} // namespace
