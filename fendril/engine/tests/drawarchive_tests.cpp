// The draw archive editor's rules: the grid's captions, the dates and numbers it stores, and the
// warning file "t77.dat".

#include "fendril/engine/DrawArchive.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fendril {
namespace {

TEST(DrawArchive, ColumnsAreCaptionedByWheelAndPlace) {
    // Number r lies at place (r - 1) % 5 + 1 of wheel (r - 1) / 5, counted from zero. For 23 that
    // is 22 / 5 = 4, the fifth wheel, and 22 % 5 + 1 = 3, hence "Milano3".
    const struct {
        int r;
        const char* caption;
    } cases[] = {{1, "Bari1"},    {5, "Bari5"},     {6, "Cagliari1"},
                 {23, "Milano3"}, {46, "Venezia1"}, {50, "Venezia5"}};
    for (const auto& c : cases)
        EXPECT_EQ(archiveCaption(c.r), QString::fromUtf8(c.caption)) << c.r;
    // The numbers run from 1 to 50; the first value past either end gives an empty caption.
    EXPECT_TRUE(archiveCaption(0).isEmpty());
    EXPECT_TRUE(archiveCaption(51).isEmpty());
}

TEST(DrawArchive, DatesTypedInAnyFormAreStoredAlike) {
    // Day comes before month unless the year leads, 99 stands for 1999, and blanks around the date
    // are dropped.
    for (const char* typed : {"1/2/99", "01/02/1999", "1-2-1999", "1999-02-01", " 01.02.1999 "})
        EXPECT_EQ(storedDate(archiveDate(QString::fromUtf8(typed))), QStringLiteral("1999-02-01")) << typed;
    // Both parts could be a month here, so this pins the order: 3 April, not 4 March.
    EXPECT_EQ(archiveDate(QStringLiteral("3/4/05")), QDate(2005, 4, 3));
    for (const char* bad : {"31/02/1999", "ab", "", "1999-13-01", "12/1999"})
        EXPECT_FALSE(archiveDate(QString::fromUtf8(bad)).isValid()) << bad;
}

TEST(DrawArchive, NumbersOutsideOneToNinetyAreRefused) {
    // An empty or blank cell is no fault by itself. The row check is what refuses it, as the
    // cleared number in ARowIsStoredOnlyWhole shows.
    for (const char* ok : {"1", "7", "90", "", " "})
        EXPECT_FALSE(archiveValueFault(QString::fromUtf8(ok))) << ok;
    for (const char* bad : {"0", "91", "95", "300", "-5", "ab"}) {
        const auto fault = archiveValueFault(QString::fromUtf8(bad));
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(fault) << bad;
        EXPECT_EQ(*fault, QStringLiteral("Inserire un numero compreso tra uno e novanta."));
    }
}

TEST(DrawArchive, ARowIsStoredOnlyWhole) {
    std::array<QString, 50> ruote;
    // The formula comes to i + 1, so the row holds 1 to 50 and no wheel repeats a number: i = 17
    // gives 3 + 15 = 18.
    for (int i = 0; i < 50; ++i)
        ruote[static_cast<std::size_t>(i)] = QString::number(i % 5 + 1 + 5 * (i / 5));
    EXPECT_FALSE(archiveRowFault(QStringLiteral("04/09/1999"), ruote));

    EXPECT_TRUE(archiveRowFault(QStringLiteral("31/02/1999"), ruote));
    auto missing = ruote;
    missing[17].clear();
    EXPECT_EQ(archiveRowFault(QStringLiteral("1999-09-04"), missing),
              QStringLiteral("Inserire un numero compreso tra uno e novanta."));
    auto repeated = ruote;
    // Places 45 and 49 are the first and fifth numbers of Venezia, so 46 now stands twice on one
    // wheel. The expected message has two blanks before the name.
    repeated[49] = repeated[45];
    EXPECT_EQ(archiveRowFault(QStringLiteral("1999-09-04"), repeated),
              QStringLiteral("Errore di inserimento sulla ruota di  Venezia"));
}

class WarningFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of this test's own: ctest runs the cases of this file side by side.
        dir = std::filesystem::temp_directory_path() /
              ("fendril_t77_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        path = (dir / "t77.dat").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test reads it back.
    void write(const char* text) const { std::ofstream(path, std::ios::binary) << text; }
    std::string contents() const {
        std::ifstream f(path, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    std::filesystem::path dir;
    std::string path;
};

TEST_F(WarningFile, AMissingFileIsCreatedAskingForTheWarning) {
    EXPECT_EQ(readWarningFlag(path), 0);
    EXPECT_EQ(contents(), "0\r\n");
}

TEST_F(WarningFile, AnyValueButZeroStopsTheWarning) {
    // An empty file counts as 1, while a missing one is created and counts as 0.
    const struct {
        const char* text;
        int flag;
    } cases[] = {{"0\r\n", 0}, {"  0  ", 0}, {"1\r\n", 1}, {" 1", 1}, {"7", 1}, {"x", 1}, {"", 1}};
    for (const auto& c : cases) {
        write(c.text);
        EXPECT_EQ(readWarningFlag(path), c.flag) << '"' << c.text << '"';
    }
}

TEST_F(WarningFile, WritingReplacesTheFile) {
    // The old text is longer than the new, so a write that did not truncate would leave a tail
    // behind.
    write("0 and more text\r\n");
    writeWarningFlag(path, 1);
    EXPECT_EQ(contents(), "1\r\n");
    EXPECT_EQ(readWarningFlag(path), 1);
    writeWarningFlag(path, 0);
    EXPECT_EQ(readWarningFlag(path), 0);
    // The folder "no" does not exist, so the file cannot be opened and the failure must reach the
    // caller.
    EXPECT_THROW(writeWarningFlag((dir / "no" / "t77.dat").string(), 1), std::runtime_error);
}

} // namespace
} // namespace fendril
