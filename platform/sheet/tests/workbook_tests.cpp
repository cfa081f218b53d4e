// Text workbooks: the cells read back as a spreadsheet program reads them, and the target file is
// replaced only by a complete workbook.

#include "sheet/workbook.h"
#include "testing/sheet.h"
#include "testing/vb.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

class WorkbookTest : public vb::testing::FolderTest {
  protected:
    WorkbookTest() : FolderTest("sheet") {}
    static std::string bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(WorkbookTest, TextCellsReadBackAsText) {
    {
        sheet::TextWorkbook wb(at("a.xlsx"));
        wb.text(1, 1, "0");
        wb.text(1, 3, "M");
        wb.text(1, 2, "012M012M012M"); // the columns of a row in any order
        wb.text(2, 27, "più");         // column AA, a text beyond ASCII
        wb.text(1048576, 16384, "2");  // the last cell of a sheet
        wb.save();
    }
    const sheet::testing::Sheet s = sheet::testing::readFirstSheet(at("a.xlsx"));
    EXPECT_EQ(s.names, std::vector<std::string>{"Foglio1"});
    using Cells = std::map<std::pair<std::uint32_t, std::uint32_t>, std::string>;
    EXPECT_EQ(s.text, (Cells{{{1, 1}, "0"},
                             {{1, 2}, "012M012M012M"},
                             {{1, 3}, "M"},
                             {{2, 27}, "più"},
                             {{1048576, 16384}, "2"}}));
    EXPECT_TRUE(s.other.empty());
    EXPECT_EQ(files(), std::set<std::string>{"a.xlsx"});
}

TEST_F(WorkbookTest, TheTargetIsReplacedOnlyByACompleteWorkbook) {
    std::ofstream(at("a.xlsx")) << "the user's file";
    {
        sheet::TextWorkbook wb(at("a.xlsx"));
        wb.text(1, 1, "1");
        EXPECT_EQ(bytes(at("a.xlsx")), "the user's file"); // untouched while the workbook is written
        // Abandoned: never saved.
    }
    EXPECT_EQ(bytes(at("a.xlsx")), "the user's file");
    EXPECT_EQ(files(), std::set<std::string>{"a.xlsx"});

    sheet::TextWorkbook wb(at("a.xlsx"));
    wb.text(1, 1, "1");
    wb.save();
    EXPECT_EQ(sheet::testing::readFirstSheet(at("a.xlsx")).text.at({1, 1}), "1");
    EXPECT_EQ(files(), std::set<std::string>{"a.xlsx"});
}

TEST_F(WorkbookTest, MisuseAndFailuresAreReported) {
    sheet::TextWorkbook wb(at("a.xlsx"));
    wb.text(5, 1, "1");
    EXPECT_THROW(wb.text(4, 1, "1"), sheet::SheetError); // a row before one already written
    EXPECT_THROW(wb.text(0, 1, "1"), sheet::SheetError);
    EXPECT_THROW(wb.text(6, 16385, "1"), sheet::SheetError);
    EXPECT_THROW(wb.text(1048577, 1, "1"), sheet::SheetError);

    // A folder that does not exist: nothing is written anywhere.
    sheet::TextWorkbook lost(at("manca/a.xlsx"));
    lost.text(1, 1, "1");
    EXPECT_THROW(lost.save(), sheet::SheetError);
    EXPECT_THROW(lost.save(), sheet::SheetError); // closed once
    EXPECT_TRUE(files().empty());
}

// The library keeps the cells in temporary files of its own and does not check their writes: a
// full temporary folder of the system must not give a workbook without them. Run in a child
// process whose "/tmp" is a full disk of its own; the workbook's folder is reached through a
// handle opened before.
TEST_F(WorkbookTest, AFullSystemTemporaryFolderLosesNoCell) {
    const int folder = ::open(dir_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    const auto outcome = vb::testing::inChild({{"/tmp", 4}}, [&] {
        std::ofstream("/tmp/pieno", std::ios::binary) << std::string(1 << 20, 'x');
        sheet::TextWorkbook wb("/proc/self/fd/" + std::to_string(folder) + "/a.xlsx");
        for (std::uint32_t r = 1; r <= 20000; ++r)
            for (std::uint32_t c = 1; c <= 12; ++c)
                wb.text(r, c, "M");
        wb.save();
        return std::string("saved");
    });
    ::close(folder);
    if (!outcome) GTEST_SKIP() << "this system gives no disk of its own to a test";
    ASSERT_EQ(*outcome, "saved");
    const sheet::testing::Sheet s = sheet::testing::readFirstSheet(at("a.xlsx"));
    EXPECT_EQ(s.text.size(), 240000u);
    EXPECT_EQ(s.text.at({20000, 12}), "M");
    EXPECT_EQ(files(), std::set<std::string>{"a.xlsx"});
}

} // namespace
