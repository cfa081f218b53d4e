// The workbook export: the cells of each layout read back from the file at the limits of 230 and
// 65535 columns, the refusals, and a workbook that replaces the user's file only when complete.

#include "testing/sheet.h"
#include "testing/vb.h"
#include "vb/textfile.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/WorkbookExport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace vendaro {
namespace {

using std::size_t;

class WorkbookTest : public vb::testing::FolderTest {
  protected:
    WorkbookTest() : FolderTest("vendaro-xlsx") {}

    void SetUp() override {
        FolderTest::SetUp();
        m_ = std::make_unique<Module1>();
        const char* txt[] = {"0", "1", "2", "M"};
        for (size_t k = 1; k <= 4; ++k)
            m_->segni_txt(k) = txt[k - 1];
        m_->rst_startup();
        // Every sign at every position: column n is n - 1 written in base 4, position 1 first.
        m_->base.fill(1);
        m_->base_scan();
        m_->cond_snap();
        m_->da_elab = false;
    }
    // n developed columns spread over the whole integral system; column 1 is the last one
    // ("MMMMMMMMMMMM") and column 2 has "M" at position 12 only.
    void develop(Long n) {
        m_->n_col = n;
        m_->redim_col(static_cast<size_t>(n) + 1, false);
        for (Long i = 1; i <= n; ++i)
            m_->col_num[static_cast<size_t>(i)] = i == 1 ? 16777216
                                                  : i == 2
                                                      ? 4
                                                      : static_cast<Long>((i * 2654435761LL) % 16777216 + 1);
    }
    // The signs of column number n, worked out by hand.
    static std::string signs(Long n) {
        std::string s(12, '0');
        long long x = n - 1;
        for (int p = 11; p >= 0; --p, x /= 4)
            s[static_cast<size_t>(p)] = "012M"[x % 4];
        return s;
    }
    void layout(Byte cella, bool righe) {
        m_->xls_cella = cella;
        m_->xls_righe = righe;
    }

    std::unique_ptr<Module1> m_;
};

TEST_F(WorkbookTest, EachLayoutAtItsLimit) {
    struct Case {
        Byte cella;
        bool righe;
        Long limit;
    };
    const Case cases[] = {{1, false, 230}, {1, true, 65535}, {0, true, 65535}, {0, false, 65535}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cella) + (c.righe ? " by rows" : " by columns"));
        layout(c.cella, c.righe);
        develop(c.limit + 1);
        try {
            export_workbook(*m_, at("troppe.xlsx"));
            ADD_FAILURE() << "exported";
        } catch (const ExportError& e) {
            EXPECT_EQ(e.kind(), ExportError::Kind::TooMany);
            EXPECT_EQ(std::string(e.what()), "Attenzione: in questa modalità non si possono salvare più di " +
                                                 std::to_string(c.limit) + " colonne.");
        }
        EXPECT_TRUE(files().empty());

        develop(c.limit);
        EXPECT_EQ(export_workbook(*m_, at("nuovo")), at("nuovo.xlsx"));
        const sheet::testing::Sheet s = sheet::testing::readFirstSheet(at("nuovo.xlsx"));
        EXPECT_EQ(s.names, std::vector<std::string>{"Foglio1"});
        EXPECT_TRUE(s.other.empty());
        const bool text = c.cella != 1;
        const auto n = static_cast<size_t>(c.limit);
        ASSERT_EQ(s.text.size(), text ? n : 12 * n);
        EXPECT_EQ(s.rows, c.righe || text ? n : 12u);
        EXPECT_EQ(s.columns, text ? 1u : c.righe ? 12u : n);
        for (size_t i = 1; i <= n; ++i) {
            const std::string col = signs(m_->col_num[i]);
            const auto r = static_cast<std::uint32_t>(i);
            if (text) {
                ASSERT_EQ(s.text.at({r, 1}), col) << i;
                continue;
            }
            for (std::uint32_t j = 1; j <= 12; ++j)
                ASSERT_EQ((c.righe ? s.text.at({r, j}) : s.text.at({j, r})), col.substr(j - 1, 1))
                    << i << ", " << j;
        }
        // The column with "M" at position 12 ends with the text M.
        EXPECT_EQ(text      ? s.text.at({2, 1})
                  : c.righe ? s.text.at({2, 12})
                            : s.text.at({12, 2}),
                  text ? "00000000000M" : "M");
        fs::remove(at("nuovo.xlsx"));
    }
}

TEST_F(WorkbookTest, ADevelopmentWithoutColumnsSavesAnEmptyWorkbook) {
    develop(0);
    m_->col_num.clear(); // lists never sized, as before any column was kept
    export_workbook(*m_, at("vuoto.xlsx"));
    const sheet::testing::Sheet s = sheet::testing::readFirstSheet(at("vuoto.xlsx"));
    EXPECT_EQ(s.names, std::vector<std::string>{"Foglio1"});
    EXPECT_TRUE(s.text.empty());
    EXPECT_TRUE(s.other.empty());
}

TEST_F(WorkbookTest, TheColumnsAreDecodedWithTheirDevelopmentsSigns) {
    layout(0, true);
    develop(3);
    // The base changed afterwards, snapshot and all, without a development.
    m_->base.fill(0);
    m_->base_snap.fill(0);
    for (size_t p = 1; p <= 12; ++p)
        m_->base(p, 2) = m_->base_snap(p, 2) = 1;
    export_workbook(*m_, at("sviluppo.xlsx"));
    const sheet::testing::Sheet s = sheet::testing::readFirstSheet(at("sviluppo.xlsx"));
    EXPECT_EQ(s.text.at({1, 1}), "MMMMMMMMMMMM");
    EXPECT_EQ(s.text.at({3, 1}), signs(m_->col_num[3]));
}

TEST_F(WorkbookTest, RefusalsAndFailuresLeaveTheUsersFile) {
    std::ofstream(at("mio.xlsx")) << "the user's workbook";
    const auto bytes = [&] {
        std::ifstream in(at("mio.xlsx"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    develop(3);
    // A change since the development: the gate of every output.
    m_->pres(1, 1) = 1;
    try {
        check_export_allowed(*m_);
        ADD_FAILURE() << "allowed";
    } catch (const ExportError& e) {
        EXPECT_EQ(e.kind(), ExportError::Kind::Changed);
        EXPECT_EQ(std::string(e.what()),
                  "Il sistema è stato cambiato. Prima di esportarlo è necessaria una nuova elaborazione.");
    }
    m_->pres(1, 1) = 0;
    EXPECT_NO_THROW(check_export_allowed(*m_));

    // A column that belongs to no system of the development fails before the file is replaced.
    m_->col_num[3] = 16777217;
    EXPECT_THROW(export_workbook(*m_, at("mio.xlsx")), ExportError);
    EXPECT_EQ(bytes(), "the user's workbook");
    // A folder that does not exist.
    m_->col_num[3] = 5;
    EXPECT_THROW(export_workbook(*m_, at("manca/mio.xlsx")), ExportError);
    EXPECT_EQ(files(), std::set<std::string>{"mio.xlsx"});

    // Chosen again, the file is replaced by the new workbook.
    EXPECT_EQ(export_workbook(*m_, at("MIO.XLSX")), at("MIO.XLSX"));
    EXPECT_EQ(export_workbook(*m_, at("mio.xlsx")), at("mio.xlsx"));
    EXPECT_EQ(sheet::testing::readFirstSheet(at("mio.xlsx")).text.size(), 3u);
}

// An export killed before its workbook took its name leaves the temporary file; the next export
// into that folder removes it, and keeps what is not a workbook's and what a run still going writes.
TEST_F(WorkbookTest, TheNextExportRemovesWhatAKilledExportLeft) {
    layout(1, true);
    develop(65535);
    ASSERT_TRUE(vb::testing::killWhenMade(dir_.string(), "ucciso.xlsx.tmp",
                                          [&] { export_workbook(*m_, at("ucciso.xlsx")); }));
    ASSERT_EQ(vb::testing::tempNames(dir_).size(), 1u);
    const std::string other = "sistema.vdz.tmp99999999-1";
    std::ofstream(at(other)) << "resto";
    const std::string running = fs::path(vb::tempPathBeside(at("ucciso.xlsx"))).filename().string();
    std::ofstream(at(running)) << "in corso";

    develop(3);
    export_workbook(*m_, at("altro.xlsx"));
    EXPECT_EQ(vb::testing::tempNames(dir_), (std::set<std::string>{other, running}));
    EXPECT_EQ(files().count("ucciso.xlsx"), 0u);
}

// A disk that fills while the workbook is written: the message says so, and the user's workbook
// stays as it was with nothing beside it. Run in a child process whose folder is a small disk of
// its own.
TEST_F(WorkbookTest, AFullDiskIsReportedAndTheUsersWorkbookStays) {
    layout(1, true);
    develop(65535);
    const fs::path disk = dir_ / "disco";
    fs::create_directory(disk);
    const auto outcome = vb::testing::inChild({{disk.string(), 64}}, [&] {
        std::ofstream((disk / "mio.xlsx").string()) << "the user's workbook";
        std::string out = "written";
        try {
            export_workbook(*m_, (disk / "mio.xlsx").string());
        } catch (const ExportError& e) {
            out = e.what();
        }
        for (const auto& e : fs::directory_iterator(disk))
            out += "\n" + e.path().filename().string();
        std::ifstream in(disk / "mio.xlsx", std::ios::binary);
        return out + "\n" + std::string(std::istreambuf_iterator<char>(in), {});
    });
    if (!outcome) GTEST_SKIP() << "this system gives no disk of its own to a test";
    EXPECT_EQ(*outcome, "Impossibile salvare le colonne nel file \"mio.xlsx\": il disco è pieno.\n"
                        "mio.xlsx\nthe user's workbook");
}

} // namespace
} // namespace vendaro
