// Vendaro's system files: the round trip of every block and its snapshot, the row of each block,
// the golden file, damaged files refused whole with the model as it was, the teams file a file
// names, the contest and date, and the refusals and failures of a save.

#include "db/database.h"
#include "db/statement.h"
#include "testing/sysfile.h"
#include "vb/number.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/SystemFile.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/tests/program_folder.h"
#include "vendaro/engine/Development.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace vendaro {
namespace {

using std::size_t;

// Fixture with a program folder of its own for each test and a developed model, a_, in which the
// stored variables are filled. Tests save a_ and open the file into a second model from started(),
// so that a value opening leaves out keeps its start-up setting and shows as a difference.
class SystemFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = testing::freshRun("sysfile");
        program::loadPasswords<vendaro::PasswordKey>(app());
        // A second teams file, equal to the first but under another name. a_ names this one, so
        // opening has to replace the "Squadre.mdb" that a started model uses.
        fs::copy_file(dir_ / "Squadre.mdb", dir_ / "SquadreB.mdb");
        a_ = started();
        fill(*a_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Ends in a slash because the program forms file names by putting app_path directly before
    // them.
    std::string app() const { return dir_.string() + "/"; }
    std::string at(const std::string& name) const { return (dir_ / name).string(); }

    // A model as start-up leaves it, in the test's program folder.
    std::unique_ptr<Module1> started() {
        // Start-up values with the default teams file. da_elab stays true, meaning that no
        // development has been run, so a model from here cannot be saved until that changes.
        auto m = std::make_unique<Module1>();
        m->app_path = app();
        m->sqd_file = "Squadre.mdb";
        m->sqd_def = 1;
        m->rst_startup();
        m->da_elab = true;
        return m;
    }

    // Every stored variable gets a value of its own, within its range, as a finished development
    // leaves it: the snapshot taken, five columns.
    static void fill(Module1& m) {
        m.sqd_file = "SquadreB.mdb";
        for (size_t p = 1; p <= 12; ++p) {
            // Positions 4, 8 and 12 get 1, the value for no team; the others get 101 to 111, which
            // the teams file has to hold, or opening would turn them into 1.
            m.sqd_id(p) = p % 4 == 0 ? 1 : static_cast<Long>(100 + p);
            // Positions cycle through two, three and one chosen signs: 1296 integral columns.
            for (size_t s = 1; s <= 4; ++s) {
                // Four positions play "0" and "1", four play "1", "2" and "M", and four play "M"
                // alone: 2^4 * 3^4 * 1^4 = 1296. Several checks below rely on this product.
                const bool chosen = p % 3 == 0 ? s <= 2 : p % 3 == 1 ? s >= 2 : s == 4;
                m.base(p, s) = chosen ? 1 : 0;
                m.picchetto(p, s) = static_cast<Integer>((p * 7 + s * 11) % 60);
            }
            // The remainder picks the letter: 1 gives "0", 2 gives "1", 3 gives "2" and 4 gives
            // "M". Positions 5 and 10 keep no reference sign, so the empty text is stored and read
            // too.
            m.distc_rif(p) = p % 5 == 0 ? "" : std::string(1, "0012M"[p % 5]);
        }
        // Replaces the 8 the loop put there, so that a negative percentage goes through the file
        // as well.
        m.picchetto(12, 4) = -5;
        for (size_t b = 1; b <= 10; ++b) {
            // Halves and quarters are exact in a float, so the round trip can be compared with ==.
            // The values stay within the limit of 100: the tenth band runs from 15 to 60.25. The
            // first one, 1.5, is used again by the test of the decimal sign.
            m.picc_fasce(b, 1) = 1.5f * static_cast<float>(b);
            m.picc_fasce(b, 2) = 50.25f + static_cast<float>(b);
            m.picc_fasce(b, 3) = static_cast<float>(b % 2);
        }
        m.picc_on = 1;
        m.picc_nouguali = 1;
        m.rid_gar = 2;
        m.rid_on = 1;
        for (size_t s = 1; s <= 4; ++s)
            for (size_t v = 1; v <= 14; ++v) {
                m.cons_ptigen(s, v) = static_cast<Byte>((s + v) % 2);
                m.pres(v, s) = static_cast<Byte>((s * v + 1) % 2);
            }
        for (size_t r = 1; r <= 16; ++r)
            for (size_t v = 1; v <= 14; ++v)
                m.cons_ptifasce(r, v) = static_cast<Byte>((r * v) % 2);
        for (size_t b = 1; b <= 4; ++b) {
            // The bands run from b to b + 6, at most 4 to 10, and the interruption bands from b +
            // 1 to b + 5. They start before they end and stay within positions 1 to 12, so opening
            // neither refuses nor limits them.
            m.cons_fasce(b, 1) = static_cast<Byte>(b);
            m.cons_fasce(b, 2) = static_cast<Byte>(b + 6);
            m.int_fasce(b, 1) = static_cast<int>(b + 1);
            m.int_fasce(b, 2) = static_cast<int>(b + 5);
            m.int_fasce(b, 3) = static_cast<int>(b - 1);
            m.int_fasce(b, 4) = static_cast<int>(b + 2);
            m.int_fasce(b, 5) = static_cast<int>(b % 2);
        }
        m.cons_on = 1;
        m.int_min = 2;
        m.int_max = 9;
        m.int_gen = 1;
        m.int_on = 1;
        m.pres_on = 1;
        for (size_t f = 1; f <= 20; ++f) {
            for (size_t p = 1; p <= 12; ++p)
                for (size_t k = 1; k <= 3; ++k) {
                    // The remainder by 5 gives codes 0 to 4, the range a file may hold; a 5 is
                    // refused on opening. The factors differ per index, so that rows stored in the
                    // wrong order would be noticed.
                    m.qand_mat(p, f, k) = static_cast<Byte>((p + 2 * f + 3 * k) % 5);
                    m.qor_mat(p, f, k) = static_cast<Byte>((2 * p + f + k) % 5);
                }
            for (size_t q = 1; q <= 14; ++q) {
                m.ptiand_mat(f, q) = static_cast<Byte>((f * q) % 2);
                m.ptior_mat(f, q) = static_cast<Byte>((f + q) % 2);
                m.seq_pres(f, q) = static_cast<Byte>((f + q + 1) % 2);
            }
            for (size_t j = 1; j <= 12; ++j)
                m.seq(j, f) = static_cast<double>((f + j) % 5);
        }
        m.qand_on = 1;
        m.qor_on = 1;
        m.seq_on = 1;
        // Three links: link l joins filters l..2l-1 and admits l-1 and l of them.
        for (size_t l = 1; l <= 3; ++l) {
            std::string text = "Filtri: ";
            // Column 1 holds the number of filters and the filters follow. Link 3 gets 3, then 3,
            // 4, 5; its counts are 2, then 2 and 3; its text is "Filtri: 3 4 5 Punti: 2 3 ". The
            // table and the text describe the same link.
            m.link_mat(l, 1) = static_cast<Byte>(l);
            for (size_t k = 2; k <= l + 1; ++k) {
                m.link_mat(l, k) = static_cast<Byte>(l + k - 2);
                text += std::to_string(l + k - 2) + " ";
            }
            m.ptilink_mat(l, 1) = 2;
            m.ptilink_mat(l, 2) = static_cast<Byte>(l - 1);
            m.ptilink_mat(l, 3) = static_cast<Byte>(l);
            m.link_txt(l) = text + "Punti: " + std::to_string(l - 1) + " " + std::to_string(l) + " ";
        }
        for (size_t r = 1; r <= 455; ++r) {
            for (size_t c = 1; c <= 4; ++c)
                m.fder(r, c) = static_cast<Byte>((r + c) % 13);
            m.fder(r, 5) = static_cast<Byte>(r % 2);
        }
        m.fder_on = 1;
        for (size_t s = 1; s <= 4; ++s)
            for (size_t b = 1; b <= 12; ++b)
                m.dists(s, b) = static_cast<Byte>((s + b) % 2);
        m.dists_on = 1;
        for (size_t n = 0; n <= 6; ++n) {
            // These two tables start at index 0, unlike the others here. Their flags are opposite,
            // so that the two blocks could not be exchanged unnoticed.
            m.par(n) = static_cast<Byte>(n % 2);
            m.simm(n) = static_cast<Byte>((n + 1) % 2);
        }
        m.par_on = 1;
        m.simm_on = 1;
        m.distc_rifperc = 777;
        m.distc_sim = 2.5f;
        m.distc_sx = 1.25f;
        m.distc_dx = 3.75f;
        m.distc_modo = 0;
        m.distc_on = 1;
        m.concorso = "12";
        m.data_conc = "21/12/26";
        // Has to run after the base is set, as the number of signs per position that the file
        // stores depends on it.
        m.base_scan();
        m.n_col = 5;
        m.redim_col(10, false);
        // 1 and 1296 are the two ends of the integral system, and 42 after 1296 shows that the
        // order of the list is kept. The values are 103, 203 and so on up to 503.
        const Long cols[] = {1, 7, 300, 1296, 42};
        for (size_t k = 1; k <= 5; ++k) {
            m.col_num[k] = cols[k - 1];
            m.col_perc[k] = static_cast<Integer>(100 * k + 3);
        }
        // Taken last, because a save refuses a system whose conditions differ from the snapshot.
        m.cond_snap();
        m.da_elab = false;
    }

    db::Database openFile(const std::string& name) { return db::Database::open(at(name)); }
    // Texts of the table in row order: row n of the file is element n - 1. A missing value is
    // returned as "<null>", so that it cannot be taken for an empty text.
    std::vector<std::string> rows(const std::string& name) {
        db::Database d = openFile(name);
        db::Statement st = d.prepare("SELECT prosp FROM prospetto ORDER BY rowid");
        std::vector<std::string> out;
        while (st.step())
            out.push_back(st.columnIsNull(0) ? std::string("<null>") : st.columnText(0));
        return out;
    }
    std::vector<std::pair<long long, long long>> finale(const std::string& name) {
        db::Database d = openFile(name);
        db::Statement st = d.prepare("SELECT perc, pos FROM finale ORDER BY rowid");
        std::vector<std::pair<long long, long long>> out;
        while (st.step())
            out.emplace_back(st.columnInt64(0), st.columnInt64(1));
        return out;
    }
    void exec(const std::string& name, const std::string& sql) { openFile(name).executeScript(sql); }
    // Names in the test folder. Comparing them before and after a call shows work copies and
    // temporary files left behind.
    std::set<std::string> files() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_))
            out.insert(e.path().filename().string());
        return out;
    }

    fs::path dir_;
    std::unique_ptr<Module1> a_;
};

// Every value the file holds, working copy and snapshot, and the developed columns.
void expectSameSystem(const Module1& a, const Module1& b) {
// The macros print the name of the variable and the indexes that differ. They use EXPECT, so one
// run reports all differences, and they are undefined again after the function.
#define SAME(v) EXPECT_TRUE(a.v == b.v) << #v
#define SAME1(v, lo, hi)                                                                                     \
    for (size_t i = lo; i <= hi; ++i)                                                                        \
        EXPECT_TRUE(a.v(i) == b.v(i)) << #v << "(" << i << ")";
#define SAME2(v, n1, n2)                                                                                     \
    for (size_t i = 1; i <= n1; ++i)                                                                         \
        for (size_t j = 1; j <= n2; ++j)                                                                     \
            EXPECT_TRUE(a.v(i, j) == b.v(i, j)) << #v << "(" << i << ", " << j << ")";
#define SAME3(v)                                                                                             \
    for (size_t i = 1; i <= 12; ++i)                                                                         \
        for (size_t j = 1; j <= 20; ++j)                                                                     \
            for (size_t k = 1; k <= 3; ++k)                                                                  \
                EXPECT_TRUE(a.v(i, j, k) == b.v(i, j, k)) << #v << "(" << i << ", " << j << ", " << k << ")";
// Runs a check on a variable and again on its snapshot: BOTH(SAME1, par, 0, 6) compares par and
// par_snap. SAME3 takes no bounds and does not fit this form, so its two calls are written out.
#define BOTH(macro, v, ...)                                                                                  \
    macro(v, __VA_ARGS__);                                                                                   \
    macro(v##_snap, __VA_ARGS__)
// Expands to two statements, like BOTH, so neither may stand under an if or a loop without braces.
#define BOTH0(v)                                                                                             \
    SAME(v);                                                                                                 \
    SAME(v##_snap)
    SAME(sqd_file);
    BOTH(SAME1, sqd_id, 1, 12);
    BOTH(SAME2, base, 12, 4);
    BOTH(SAME2, picchetto, 12, 4);
    BOTH(SAME2, picc_fasce, 10, 3);
    BOTH0(picc_on);
    BOTH0(picc_nouguali);
    BOTH0(rid_gar);
    BOTH0(rid_on);
    BOTH(SAME2, cons_ptigen, 4, 14);
    BOTH(SAME2, cons_fasce, 4, 2);
    BOTH(SAME2, cons_ptifasce, 16, 14);
    BOTH0(cons_on);
    BOTH(SAME2, int_fasce, 4, 5);
    BOTH0(int_min);
    BOTH0(int_max);
    BOTH0(int_gen);
    BOTH0(int_on);
    BOTH(SAME2, pres, 14, 4);
    BOTH0(pres_on);
    SAME3(qand_mat);
    SAME3(qand_mat_snap);
    BOTH(SAME2, ptiand_mat, 20, 14);
    BOTH0(qand_on);
    BOTH(SAME2, link_mat, 50, 21);
    BOTH(SAME2, ptilink_mat, 50, 22);
    BOTH(SAME1, link_txt, 1, 50);
    SAME3(qor_mat);
    SAME3(qor_mat_snap);
    BOTH(SAME2, ptior_mat, 20, 14);
    BOTH0(qor_on);
    BOTH(SAME2, fder, 455, 5);
    BOTH0(fder_on);
    BOTH(SAME2, dists, 4, 12);
    BOTH0(dists_on);
    BOTH(SAME1, par, 0, 6);
    BOTH0(par_on);
    BOTH(SAME1, simm, 0, 6);
    BOTH0(simm_on);
    BOTH(SAME2, seq, 12, 20);
    BOTH(SAME2, seq_pres, 20, 14);
    BOTH0(seq_on);
    BOTH(SAME1, distc_rif, 1, 12);
    // Compared in the working copy alone, as are the teams file, contest, date, number of columns
    // and signs per position.
    SAME(distc_rifperc);
    BOTH0(distc_sim);
    BOTH0(distc_sx);
    BOTH0(distc_dx);
    BOTH0(distc_modo);
    BOTH0(distc_on);
    SAME(concorso);
    SAME(data_conc);
    SAME(n_col);
    SAME1(nsegni, 1, 12);
    // Goes as far as n_col and not to the end of the lists, which may be longer: the filled model
    // has room for 10 columns and uses 5.
    for (size_t k = 1; k <= static_cast<size_t>(a.n_col); ++k) {
        EXPECT_EQ(a.col_num[k], b.col_num[k]) << k;
        EXPECT_EQ(a.col_perc[k], b.col_perc[k]) << k;
    }
#undef SAME
#undef SAME1
#undef SAME2
#undef SAME3
#undef BOTH
#undef BOTH0
}

TEST_F(SystemFileTest, SaveThenOpenGivesBackEveryBlockBothCopiesAndTheColumns) {
    // A work copy an earlier save kept goes with the next save.
    std::ofstream(dir_ / kSystemWork) << "copia di un salvataggio precedente";
    // The list is taken with the old work copy present, and the copy is then struck from it: after
    // the save the folder must hold the earlier files, the new one and nothing more.
    std::set<std::string> before = files();
    before.erase(kSystemWork);
    const SaveResult saved = save_system(*a_, at("giornata.vdz"));
    EXPECT_EQ(saved.path, at("giornata.vdz"));
    EXPECT_EQ(saved.sist_nome, "giornata.vdz");
    EXPECT_EQ(a_->sist_nome, "giornata.vdz");
    EXPECT_EQ(rows("giornata.vdz").size(), static_cast<size_t>(kProspettoRows));
    EXPECT_EQ(finale("giornata.vdz"), (std::vector<std::pair<long long, long long>>{
                                          {103, 1}, {203, 7}, {303, 300}, {403, 1296}, {503, 42}}));
    // Nothing else is left in the program folder: no work copy, no temporary file.
    before.insert("giornata.vdz");
    EXPECT_EQ(files(), before);

    // Opened over a system with other settings, and an exclusion of results changed since its
    // development, which the file does not hold.
    auto b = started();
    // exp_ris gets a value other than its snapshot. The entries with index 0 of seq and seq_pres
    // lie outside the blocks the file holds, so opening has to leave them alone.
    b->exp_ris(2, 5) = 0;
    b->seq(0, 3) = 9.0;
    b->seq_pres(4, 0) = 1;
    // Cleared so that the comparison proves the counts come from the opening and not from
    // start-up.
    b->nsegni.fill(0);
    const OpenResult opened = open_system(*b, at("giornata.vdz"));
    EXPECT_EQ(opened.sist_nome, "giornata.vdz");
    EXPECT_FALSE(opened.teams_kept);
    EXPECT_EQ(opened.teams_dropped, 0);
    expectSameSystem(*a_, *b);
    // The file names "SquadreB.mdb", which is in the folder, so the opened system no longer uses
    // the default teams.
    EXPECT_EQ(b->sqd_def, 0);
    EXPECT_EQ(b->sist_nome, "giornata.vdz");
    EXPECT_FALSE(b->da_elab);
    EXPECT_EQ(b->comb_int, 1296);
    EXPECT_EQ(b->lsegni(1, 1), 2); // rebuilt from the base: position 1 plays "1", "2", "M"
    // What the file does not hold stays: the exclusion of results keeps its change.
    EXPECT_EQ(b->exp_ris(2, 5), 0);
    EXPECT_EQ(b->exp_ris_snap(2, 5), 1);
    EXPECT_EQ(b->seq(0, 3), vb::Variant(9.0));
    EXPECT_EQ(b->seq_pres(4, 0), 1);
    // The changed exp_ris is the one difference left: once it is put back, the system equals its
    // snapshot. The entries with index 0 still hold their odd values then, so the comparison does
    // not look at them.
    EXPECT_TRUE(b->cond_diff());
    b->exp_ris(2, 5) = 1;
    EXPECT_FALSE(b->cond_diff());
}

// Fixes the layout of the table. A block starts where the one before it ends: base at 14 has 12 *
// 4 values, so picchetto starts at 62, and qand_mat at 514 has 12 * 20 * 3, so ptiand_mat starts
// at 1234. Inserting or resizing a block moves those after it and breaks existing files.
TEST_F(SystemFileTest, EveryBlockStartsOnItsRow) {
    // Changing the first element of a block changes exactly the block's first row.
    struct Case {
        int row;
        const char* name;
        std::function<void(Module1&)> change;
    };
    const Case cases[] = {
        {1, "sqd_file", [](Module1& m) { m.sqd_file = "Squadre.mdb"; }},
        {2, "sqd_id", [](Module1& m) { m.sqd_id(1) = 2; }},
        {14, "base", [](Module1& m) { m.base(1, 1) = 1; }},
        {62, "picchetto", [](Module1& m) { m.picchetto(1, 1) = 99; }},
        {110, "picc_fasce", [](Module1& m) { m.picc_fasce(1, 1) = 7; }},
        {140, "picc_on", [](Module1& m) { m.picc_on = 0; }},
        {141, "picc_nouguali", [](Module1& m) { m.picc_nouguali = 0; }},
        {142, "rid_gar", [](Module1& m) { m.rid_gar = 3; }},
        {143, "rid_on", [](Module1& m) { m.rid_on = 0; }},
        {144, "cons_ptigen", [](Module1& m) { m.cons_ptigen(1, 1) = 1; }},
        {200, "cons_fasce", [](Module1& m) { m.cons_fasce(1, 1) = 2; }},
        {208, "cons_ptifasce", [](Module1& m) { m.cons_ptifasce(1, 1) = 0; }},
        {432, "cons_on", [](Module1& m) { m.cons_on = 0; }},
        {433, "int_fasce", [](Module1& m) { m.int_fasce(1, 1) = 1; }},
        {453, "int_min", [](Module1& m) { m.int_min = 0; }},
        {454, "int_max", [](Module1& m) { m.int_max = 12; }},
        {455, "int_gen", [](Module1& m) { m.int_gen = 0; }},
        {456, "int_on", [](Module1& m) { m.int_on = 0; }},
        {457, "pres", [](Module1& m) { m.pres(1, 1) = 1; }},
        {513, "pres_on", [](Module1& m) { m.pres_on = 0; }},
        {514, "qand_mat", [](Module1& m) { m.qand_mat(1, 1, 1) = 0; }},
        {1234, "ptiand_mat", [](Module1& m) { m.ptiand_mat(1, 1) = 0; }},
        {1514, "qand_on", [](Module1& m) { m.qand_on = 0; }},
        {1515, "link_mat", [](Module1& m) { m.link_mat(1, 1) = 2, m.link_mat(1, 3) = 5; }},
        {2565, "ptilink_mat", [](Module1& m) { m.ptilink_mat(1, 1) = 1; }},
        {3665, "link_txt", [](Module1& m) { m.link_txt(1) = "Filtri: 9 Punti: 1 "; }},
        {3715, "qor_mat", [](Module1& m) { m.qor_mat(1, 1, 1) = 0; }},
        {4435, "ptior_mat", [](Module1& m) { m.ptior_mat(1, 1) = 1; }},
        {4715, "qor_on", [](Module1& m) { m.qor_on = 0; }},
        {4716, "fder", [](Module1& m) { m.fder(1, 1) = 0; }},
        {6991, "fder_on", [](Module1& m) { m.fder_on = 0; }},
        {6992, "dists", [](Module1& m) { m.dists(1, 1) = 1; }},
        {7040, "dists_on", [](Module1& m) { m.dists_on = 0; }},
        {7041, "par", [](Module1& m) { m.par(0) = 1; }},
        {7048, "par_on", [](Module1& m) { m.par_on = 0; }},
        {7049, "simm", [](Module1& m) { m.simm(0) = 0; }},
        {7056, "simm_on", [](Module1& m) { m.simm_on = 0; }},
        {7057, "seq", [](Module1& m) { m.seq(1, 1) = 0.0; }},
        {7297, "seq_pres", [](Module1& m) { m.seq_pres(1, 1) = 0; }},
        {7577, "seq_on", [](Module1& m) { m.seq_on = 0; }},
        {7578, "distc_rif", [](Module1& m) { m.distc_rif(1) = "M"; }},
        {7590, "distc_rifperc", [](Module1& m) { m.distc_rifperc = 1; }},
        {7591, "distc_sim", [](Module1& m) { m.distc_sim = 1; }},
        {7592, "distc_sx", [](Module1& m) { m.distc_sx = 1; }},
        {7593, "distc_dx", [](Module1& m) { m.distc_dx = 1; }},
        {7594, "distc_modo", [](Module1& m) { m.distc_modo = 1; }},
        {7595, "distc_on", [](Module1& m) { m.distc_on = 0; }},
        {7596, "concorso", [](Module1& m) { m.concorso = "7"; }},
        {7597, "data_conc", [](Module1& m) { m.data_conc = "__/__/__"; }},
        {7598, "n_col", [](Module1& m) { m.n_col = 4; }},
        {7599, "nsegni", [](Module1& m) { m.nsegni(1) = 1; }},
    };
    save_system(*a_, at("prima.vdz"));
    const std::vector<std::string> before = rows("prima.vdz");
    for (const Case& c : cases) {
        // Each case starts from a copy of the filled model, so changes do not add up, and the
        // value it sets differs from the one fill() gave.
        auto m = std::make_unique<Module1>(*a_);
        c.change(*m);
        // The change has to reach the snapshot too, or the save would refuse the system as changed
        // since its development.
        m->cond_snap();
        save_system(*m, at("dopo.vdz"));
        const std::vector<std::string> after = rows("dopo.vdz");
        std::vector<int> differ;
        for (size_t r = 0; r < after.size(); ++r)
            if (after[r] != before[r]) differ.push_back(static_cast<int>(r) + 1);
        // The link's second filter moves with its count.
        const std::vector<int> expected =
            c.row == 1515 ? std::vector<int>{1515, 1615} : std::vector<int>{c.row};
        EXPECT_EQ(differ, expected) << c.name;
    }
}

// Compares the stored texts themselves. A round trip cannot notice a new way of writing a value if
// the reader changes along with the writer; files saved earlier would then no longer fit.
TEST_F(SystemFileTest, TheSavedRowsMatchTheGoldenFile) {
    save_system(*a_, at("oro.vdz"));
    // Lines "row<TAB>block variable<TAB>"text"", in row order.
    std::ifstream in(VENDARO_TESTS_DIR "/prospetto.golden");
    std::vector<std::string> golden;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        // Row numbers must run from 1 without a gap, so a line lost or doubled in the golden file
        // is reported where it happens.
        ASSERT_EQ(std::stoi(line.substr(0, tab)), static_cast<int>(golden.size()) + 1) << line;
        // The search starts after the second tab, so a quote in the name of the variable does not
        // count. Only the outer quotes are taken off and those within the text stay: in a line of
        // 8 characters with the quote at index 4, 8 - 4 - 2 = 2 characters are kept.
        const size_t open = line.find('"', line.find('\t', tab + 1));
        ASSERT_TRUE(open != std::string::npos && line.back() == '"' && line.size() > open + 1) << line;
        golden.push_back(line.substr(open + 1, line.size() - open - 2));
    }
    ASSERT_EQ(golden.size(), static_cast<size_t>(kProspettoRows));
    EXPECT_EQ(rows("oro.vdz"), golden);
}

// Each case damages one thing in a copy of a good file. Opening has to refuse the whole file, name
// it in the message, and leave the model and the folder as they were, even when the damage is in
// the last row or in the second table.
TEST_F(SystemFileTest, ADamagedFileIsRefusedWholeAndTheModelStays) {
    save_system(*a_, at("buono.vdz"));
    struct Case {
        const char* what;
        std::string sql; // run on a copy of the good file
    };
    // The text is put into the statement as it is, so it must be an SQL expression: a quoted
    // literal, NULL, or a computed text like the one of 1 MB.
    const auto row = [](int r, const std::string& text) {
        return "UPDATE prospetto SET prosp = " + text + " WHERE rowid = " + std::to_string(r) + ";";
    };
    // Many values are judged against others in the file: a general maximum of 1 is below the
    // stored minimum of 2, a start of 11 is after the band's end of 7, and 1297 columns exceed the
    // 1296 of the base. finale must have as many rows as n_col says, five here.
    const Case cases[] = {
        {"a missing row", "DELETE FROM prospetto WHERE rowid = 7610;"},
        {"a row without a value", row(140, "NULL")},
        {"a non-numeric value", row(14, "'x'")},
        {"a base value of 2", row(14, "'2'")},
        {"a guarantee of 4", row(142, "'4'")},
        {"a band end no byte holds", row(201, "'256'")},
        {"an interruption band end of 256", row(437, "'256'")},
        {"a fractional interruption band end", row(437, "'6.5'")},
        {"a band starting after its end", row(200, "'11'")},
        {"an interruption band starting after its end", row(433, "'12'")},
        {"a general maximum below the minimum", row(454, "'1'")},
        {"filter 25 in a link", row(1565, "'25'")},
        {"filter 25 in a link text", row(3665, "'Filtri: 25 Punti: 1 '")},
        {"a link text that is no link", row(3665, "'Filtri: 1 2'")},
        {"a link text with its filters out of order", row(3665, "'Filtri: 2 1 Punti: 1 '")},
        {"a link text admitting more filters than it joins", row(3665, "'Filtri: 1 Punti: 2 '")},
        {"a link text of 1 MB",
         row(3665, "'Filtri: ' || replace(hex(zeroblob(524288)), '00', '1 ') || 'Punti: 1 '")},
        {"a formula count of three digits", row(4716, "'100'")},
        {"a link with a missing filter", row(1565, "'0'")},
        {"a link of 21 filters", row(1515, "'21'")},
        {"an admitted count of 21", row(2615, "'21'")},
        {"sign code 5 in an AND filter", row(514, "'5'")},
        {"sign code 5 in a sequence", row(7057, "'5'")},
        {"a reference sign X", row(7578, "'X'")},
        {"a percentage band above 100", row(110, "'100.5'")},
        {"a percentage a box cannot hold", row(62, "'1000'")},
        {"more columns than the integral", row(7598, "'1297'")},
        {"one column fewer in finale", "DELETE FROM finale WHERE rowid = 5;"},
        {"one column more in finale", "INSERT INTO finale (perc, pos) VALUES (1, 2);"},
        {"a column outside the integral", "UPDATE finale SET pos = 1297 WHERE rowid = 2;"},
        {"a column without a value", "UPDATE finale SET perc = NULL WHERE rowid = 2;"},
        {"a column number with letters", "UPDATE finale SET pos = '7abc' WHERE rowid = 2;"},
        {"a column value that is no number", "UPDATE finale SET perc = 'abc' WHERE rowid = 2;"},
        {"a column value above 3060", "UPDATE finale SET perc = 3061 WHERE rowid = 2;"},
        {"a trigger", "CREATE TRIGGER t AFTER INSERT ON finale BEGIN DELETE FROM prospetto; END;"},
        {"another table", "CREATE TABLE altro (x);"},
        {"no table finale", "DROP TABLE finale;"},
    };
    // One model serves all the cases, so a value let in by one would also show in the next. The
    // contest "5" sets it apart from a model that opening has merely reset.
    auto m = started();
    m->concorso = "5";
    const auto before = std::make_unique<Module1>(*m);
    for (const Case& c : cases) {
        fs::copy_file(dir_ / "buono.vdz", dir_ / "cattivo.vdz", fs::copy_options::overwrite_existing);
        exec("cattivo.vdz", c.sql);
        // Listed after the copy has been damaged, so that a difference can come from the opening
        // alone.
        const std::set<std::string> names = files();
        sysfile::testing::expectSystemFileError([&] { open_system(*m, at("cattivo.vdz")); },
                                                SystemFileError::Kind::BadFile, "\"cattivo.vdz\"", c.what);
        expectSameSystem(*before, *m);
        EXPECT_EQ(m->sist_nome, before->sist_nome) << c.what;
        EXPECT_EQ(m->sqd_file, "Squadre.mdb") << c.what;
        EXPECT_TRUE(m->da_elab) << c.what;
        EXPECT_EQ(files(), names) << c.what; // no copy left behind
    }

    // Not a database, no file, a folder: refused the same way.
    std::ofstream(dir_ / "testo.vdz") << "not a database";
    fs::create_directory(dir_ / "cartella.vdz");
    // Here the type of the error is checked and not its kind or text.
    for (const char* name : {"testo.vdz", "manca.vdz", "cartella.vdz"})
        EXPECT_THROW(open_system(*m, at(name)), SystemFileError) << name;
    expectSameSystem(*before, *m);
}

// ------------------------------------------------------------------ what the program can store

// A line of the AND links' list: "Filtri: " and the filters, "Punti: " and the counts.
std::string linkLine(const std::vector<int>& filters, const std::vector<int>& counts) {
    // A space follows each number, the last one too: filters 1 and 2 with counts 1 and 2 give
    // "Filtri: 1 2 Punti: 1 2 ".
    std::string t = "Filtri: ";
    for (int f : filters)
        t += std::to_string(f) + " ";
    t += "Punti: ";
    for (int c : counts)
        t += std::to_string(c) + " ";
    return t;
}

// Link l of the AND tables: its filters as ordinals and its admitted counts.
void setLink(Module1& m, size_t l, const std::vector<int>& ordinals, const std::vector<int>& counts) {
    // Column 1 holds the length and the values start at column 2, hence k + 2. With no filters and
    // the count 0, link_mat gets 0 and ptilink_mat gets 1, 0. Columns past the length are not
    // cleared, so the link has to be unused before.
    m.link_mat(l, 1) = static_cast<Byte>(ordinals.size());
    for (size_t k = 0; k < ordinals.size(); ++k)
        m.link_mat(l, k + 2) = static_cast<Byte>(ordinals[k]);
    m.ptilink_mat(l, 1) = static_cast<Byte>(counts.size());
    for (size_t k = 0; k < counts.size(); ++k)
        m.ptilink_mat(l, k + 2) = static_cast<Byte>(counts[k]);
}

// AND or OR filter f scoring a point for sign code `sign` at position p, admitting `points`.
void setGridFilter(Arr3<Byte, 12, 20, 3>& mat, Arr2<Byte, 20, 14>& pti, size_t f, size_t p, Byte sign,
                   const std::vector<size_t>& points) {
    // Column q + 1 stands for q points, so {0, 1} sets columns 1 and 2. Column 14 switches the
    // filter on.
    mat(p, f, 1) = sign;
    for (size_t q : points)
        pti(f, q + 1) = 1;
    pti(f, 14) = 1;
}

// What opening makes of the band ends of a model: the nearest position 1..12.
void limitBands(Module1& m) {
    // Applied to the expected model, never to the one that was saved. A band of 0 to 99 becomes 1
    // to 12 and one of 0 to 0 becomes 1 to 1. The snapshot is limited too, since a difference
    // between the copies would make an opened system look changed.
    for (size_t b = 1; b <= 4; ++b)
        for (size_t k = 1; k <= 2; ++k) {
            // std::clamp returns a reference to one of its arguments, which may be a temporary;
            // the value is copied within the same statement, before the temporaries end.
            for (Byte* v : {&m.cons_fasce(b, k), &m.cons_fasce_snap(b, k)})
                *v = std::clamp<Byte>(*v, 1, 12);
            for (Variant* v : {&m.int_fasce(b, k), &m.int_fasce_snap(b, k)})
                *v = Variant(std::clamp(v->toDouble(), 1.0, 12.0));
        }
}

// Every kind of state the windows and the engine can leave in the model, each developed, saved and
// opened into a fresh model: every value comes back in both copies (band ends beyond the
// positions as the nearest position), the opened system is unchanged and saves again, and its
// second development keeps the same columns.
TEST_F(SystemFileTest, EveryStateTheProgramCanStoreOpensAsItWasSaved) {
    // A named change to a new system. It runs before the development, so it sets conditions and no
    // results.
    struct State {
        const char* what;
        std::function<void(Module1&)> set;
    };
    const State states[] = {
        {"the reset of a new system", [](Module1&) {}},
        {"the bands as other versions reset them, the fourth bands on, and the link of the remaining "
         "filters when every filter that is on is linked",
         [](Module1& m) {
             // An end of 13 lies beyond the 12 positions. It is saved as it stands and comes back
             // as 12, which limitBands allows for.
             m.cons_fasce(4, 2) = 13;
             m.int_fasce(4, 2) = 13;
             m.cons_on = 1;
             // The 16 rows are four bands of four signs, so the first sign of the fourth band is
             // row 3 * 4 + 1 = 13.
             m.cons_ptifasce(13, 1) = m.cons_ptifasce(13, 2) = m.cons_ptifasce(13, 14) = 1; // "0": 0, 1
             m.int_on = 1;
             m.int_fasce(4, 4) = 1;
             m.int_fasce(4, 5) = 1;
             m.qand_on = 1;
             setGridFilter(m.qand_mat, m.ptiand_mat, 1, 7, 1, {1});
             setGridFilter(m.qand_mat, m.ptiand_mat, 2, 8, 1, {1});
             m.link_txt(1) = linkLine({1, 2}, {1, 2});
             setLink(m, 1, {1, 2}, {1, 2});
             setLink(m, 2, {}, {0}); // points and no filter: not used
         }},
        {"band ends at the limits of their boxes",
         [](Module1& m) {
             const int cons[4][2] = {{0, 99}, {12, 12}, {1, 1}, {0, 0}};
             const int ints[4][4] = {{0, 12, 0, 11}, {12, 12, 0, 0}, {0, 3, 2, 1}, {13, 13, 11, 11}};
             for (size_t b = 1; b <= 4; ++b) {
                 for (size_t k = 1; k <= 2; ++k)
                     m.cons_fasce(b, k) = static_cast<Byte>(cons[b - 1][k - 1]);
                 for (size_t k = 1; k <= 4; ++k)
                     m.int_fasce(b, k) = static_cast<Integer>(ints[b - 1][k - 1]);
             }
             m.int_min = 11;
             m.int_max = 12;
             m.int_gen = 1;
         }},
        {"the interruptions on, general limits and bands at their ends",
         [](Module1& m) {
             m.int_on = m.int_gen = 1;
             m.int_min = m.int_max = 0;
             m.int_max = 2;
             m.int_fasce(1, 1) = 7;
             m.int_fasce(1, 2) = 12;
             m.int_fasce(1, 4) = 11;
             m.int_fasce(1, 5) = 1;
             m.int_fasce(2, 1) = m.int_fasce(2, 2) = 12; // no pair: 0 interruptions
             m.int_fasce(2, 5) = 1;
         }},
        {"no AND filter on: the link of the remaining filters stands first",
         [](Module1& m) { setLink(m, 1, {}, {0}); }},
        {"49 links of every filter and every count, then the link of the remaining filters",
         [](Module1& m) {
             m.qand_on = 1;
             // Uses the tables to their full width: 20 filters after the length reach column 21 of
             // link_mat, and the 21 counts from 0 to 20 reach column 22 of ptilink_mat. Link 50 is
             // the last row.
             std::vector<int> filters, counts{0};
             for (size_t f = 1; f <= 20; ++f) {
                 // The filters are spread over positions 7 to 12 and sign codes 1 to 4: filter 20
                 // looks at position 9 for code 1. Looking at a single position, a filter scores 0
                 // or 1, and as both are admitted no column is lost.
                 setGridFilter(m.qand_mat, m.ptiand_mat, f, 7 + f % 6, static_cast<Byte>(1 + f % 4), {0, 1});
                 filters.push_back(static_cast<int>(f));
                 counts.push_back(static_cast<int>(f));
             }
             for (size_t l = 1; l <= 49; ++l) {
                 m.link_txt(l) = linkLine(filters, counts);
                 setLink(m, l, filters, counts);
             }
             setLink(m, 50, {}, {0});
         }},
        {"the OR filters, the sequences and the sign filters admitting everything",
         [](Module1& m) {
             m.qor_on = 1;
             setGridFilter(m.qor_mat, m.ptior_mat, 20, 12, 4, {0, 1});
             m.seq_on = 1;
             for (size_t i = 1; i <= 12; ++i)
                 m.seq(i, 1) = static_cast<Integer>(4); // "M" at every position
             for (size_t c = 1; c <= 14; ++c)
                 m.seq_pres(1, c) = 1;
             m.pres_on = m.dists_on = m.par_on = m.simm_on = 1;
             for (size_t s = 1; s <= 4; ++s) {
                 for (size_t c = 1; c <= 14; ++c)
                     m.pres(c, s) = 1;
                 for (size_t d = 1; d <= 12; ++d)
                     m.dists(s, d) = 1;
                 m.cons_ptigen(s, 14) = 1;
                 for (size_t v = 1; v <= 13; ++v)
                     m.cons_ptigen(s, v) = 1;
             }
             m.cons_on = 1;
             m.par.fill(1);
             m.simm.fill(1);
         }},
        {"percentages at the ends of their boxes and bands in any order",
         [](Module1& m) {
             m.picchetto(1, 2) = 999;
             m.picchetto(8, 1) = -99;
             m.picc_on = 1;
             m.picc_nouguali = 1;
             // 34.555 has no exact float, so the stored text must carry enough digits to give back
             // the same one. The band also starts above its end of 12.5, which is accepted for
             // percentages, while a band of positions like that is refused.
             m.picc_fasce(2, 1) = 34.555f;
             m.picc_fasce(2, 2) = 12.5f;
             m.picc_fasce(2, 3) = 1;
             m.picc_fasce(10, 1) = m.picc_fasce(10, 2) = 100;
         }},
        {"the column distance on",
         [](Module1& m) {
             for (size_t p = 1; p <= 12; ++p)
                 m.distc_rif(p) = p <= 6 ? "1" : "0";
             // The percentages of the reference column itself: six positions at 100 and six at 70
             // make 600 + 420 = 1020.
             m.distc_rifperc = 1020;
             m.distc_sim = 5;
             m.distc_on = 1;
         }},
        {"the column distance off at the ends of its boxes",
         [](Module1& m) {
             for (size_t p = 1; p <= 12; ++p)
                 m.distc_rif(p) = "M";
             m.distc_rifperc = -1188; // the window adds and takes off typed percentages
             m.distc_sim = 100;
             m.distc_sx = 0.001f;
             m.distc_dx = 99.999f;
             m.distc_modo = 0;
         }},
        {"the derived formulas as their grid holds them",
         [](Module1& m) {
             m.fder_on = 1;
             const Byte rows[][5] = {{99, 99, 0, 0, 0}, {2, 10, 0, 0, 1}, {3, 9, 0, 0, 1}, {12, 0, 0, 0, 1}};
             // The formulas go to rows 1, 101, 201 and 301, so they lie far apart in the block. 99
             // is the largest count accepted, as three digits are refused.
             for (size_t r = 0; r < std::size(rows); ++r)
                 for (size_t c = 1; c <= 5; ++c)
                     m.fder(r * 100 + 1, c) = rows[r][c - 1];
         }},
        {"the reduction N-1, a contest and its date",
         [](Module1& m) {
             m.rid_on = 1;
             m.rid_gar = 2;
             m.concorso = "99";
             m.data_conc = "29/02/00";
         }},
    };
    for (const State& st : states) {
        SCOPED_TRACE(st.what);
        // A new system whose positions 7 to 12 play "0" and "1": 64 columns.
        auto m = started();
        m->rst_distc();
        m->data_conc = "__/__/__"; // the date box when no date was typed
        for (size_t p = 1; p <= 12; ++p) {
            // Positions 1 to 6 play "1" alone at 100%; the other six add "0" at 70% to "1" at 30%,
            // so 2^6 = 64 and each position adds up to 100.
            m->base(p, 2) = 1;
            m->picchetto(p, 2) = p <= 6 ? 100 : 30;
            if (p > 6) {
                m->base(p, 1) = 1;
                m->picchetto(p, 1) = 70;
            }
        }
        st.set(*m);
        // A real development takes the snapshot and keeps the columns, unlike fill(), which writes
        // them by hand.
        elab_esegui(*m, {});
        ASSERT_FALSE(m->da_elab);
        save_system(*m, at("stato.vdz"));

        auto opened = started();
        open_system(*opened, at("stato.vdz"));
        // The saved model is copied before its bands are limited, because m itself is still needed
        // for its columns.
        auto expected = std::make_unique<Module1>(*m);
        limitBands(*expected);
        expectSameSystem(*expected, *opened);
        EXPECT_FALSE(opened->cond_diff());
        // An opened system counts as developed, so it can be saved again without another run.
        EXPECT_NO_THROW(save_system(*opened, at("di_nuovo.vdz")));

        elab_esegui(*opened, {});
        // An ASSERT, as the loop reads both lists up to the same number.
        ASSERT_EQ(opened->n_col, m->n_col);
        for (size_t k = 1; k <= static_cast<size_t>(m->n_col); ++k) {
            EXPECT_EQ(opened->col_num[k], m->col_num[k]) << k;
            EXPECT_EQ(opened->col_perc[k], m->col_perc[k]) << k;
        }
    }
}

// The name in row 1 is accepted when it is exactly that of a .mdb file in the program folder and
// the file opens as a teams database. Otherwise the teams in use stay and the rest of the system
// opens with a notice.
TEST_F(SystemFileTest, TheTeamsFileOfAFileIsUsedOnlyWhenItIsATeamsFileOfTheProgramFolder) {
    struct Case {
        std::string row1;
        bool used;
    };
    std::ofstream(dir_ / "Squadre.txt") << "x";
    // Right in name and place but not a database, so checking the name and that the file exists is
    // not enough.
    std::ofstream(dir_ / "SquadreRotto.mdb") << "no database";
    const Case cases[] = {
        {"SquadreB.mdb", true},
        {"squadreb.MDB", false}, // the name must be the file's own
        {"../SquadreB.mdb", false},
        {app() + "SquadreB.mdb", false},
        {"Squadre.txt", false},
        {"SquadreX.mdb", false},     // no such file
        {"SquadreRotto.mdb", false}, // a file that is no teams database
        {"", false},
    };
    save_system(*a_, at("base.vdz"));
    for (const Case& c : cases) {
        fs::copy_file(dir_ / "base.vdz", dir_ / "squadre.vdz", fs::copy_options::overwrite_existing);
        db::Statement st = openFile("squadre.vdz").prepare("UPDATE prospetto SET prosp = ? WHERE rowid = 1");
        // Bound as a parameter, so the folder's path needs no quoting.
        st.bindText(1, c.row1);
        st.run();
        auto m = started();
        const OpenResult r = open_system(*m, at("squadre.vdz"));
        EXPECT_EQ(r.teams_kept, !c.used) << c.row1;
        EXPECT_EQ(m->sqd_file, c.used ? "SquadreB.mdb" : "Squadre.mdb") << c.row1;
        EXPECT_EQ(m->sqd_def, c.used ? 0 : 1) << c.row1;
        if (!c.used) {
            // The notice names the teams file that stays in use and the system file that was
            // opened.
            EXPECT_NE(r.notice.find("\"Squadre.mdb\""), std::string::npos) << r.notice;
            EXPECT_NE(r.notice.find("\"squadre.vdz\""), std::string::npos) << r.notice;
        }
        EXPECT_EQ(m->concorso, "12") << c.row1; // the system itself opens
        EXPECT_FALSE(m->cond_diff()) << c.row1;
    }
}

TEST_F(SystemFileTest, ATeamTheTeamsFileDoesNotHoldOpensAsNoTeam) {
    // Both copies are set, or the save would refuse the system as changed. The teams file holds
    // 129 but not 5000.
    a_->sqd_id(1) = a_->sqd_id_snap(1) = 5000;
    a_->sqd_id(2) = a_->sqd_id_snap(2) = 129;
    save_system(*a_, at("squadre.vdz"));
    auto m = started();
    const OpenResult r = open_system(*m, at("squadre.vdz"));
    // One position counts once, although its identifier is replaced in the working copy and in the
    // snapshot. Replacing it in just one of them would make the opened system look changed.
    EXPECT_EQ(r.teams_dropped, 1);
    EXPECT_EQ(m->sqd_id(1), 1);
    EXPECT_EQ(m->sqd_id_snap(1), 1);
    EXPECT_EQ(m->sqd_id(2), 129);
    EXPECT_EQ(m->sqd_id_snap(2), 129);
    EXPECT_FALSE(m->cond_diff());
}

TEST_F(SystemFileTest, TheContestIsANumberAndTheDateADate) {
    struct Case {
        std::string stored, shown;
    };
    const Case contests[] = {{"12", "12"}, {"7", "7"}, {"ab", ""}, {"", ""}};
    const Case dates[] = {
        {"21/12/26", "21/12/26"},   {"1/2/2026", "01/02/26"}, {"29/02/00", "29/02/00"},
        {"31/02/26", "__/__/__"},   {"__/__/__", "__/__/__"}, {"12/__/26", "__/__/__"},
        {"2026-12-21", "__/__/__"}, {"", "__/__/__"},
    };
    for (const Case& c : contests) {
        // The contest can be changed without a new snapshot, because it is not among the
        // conditions a save compares. Text that is no number is stored as it is and dropped on
        // opening.
        a_->concorso = c.stored;
        save_system(*a_, at("concorso.vdz"));
        auto m = started();
        open_system(*m, at("concorso.vdz"));
        EXPECT_EQ(m->concorso, c.shown) << c.stored;
    }
    // The dates go through date_text directly, without a file. A four-digit year is shortened and
    // single digits are padded, so "1/2/2026" gives "01/02/26"; a day that does not exist, such as
    // 31/02/26, gives the empty mask.
    for (const Case& c : dates)
        EXPECT_EQ(date_text(c.stored), c.shown) << c.stored;
}

TEST_F(SystemFileTest, ASystemWithoutColumnsSavesAnEmptyFinale) {
    a_->n_col = 0;
    a_->col_num.clear(); // lists never sized, as before any column was kept
    a_->col_perc.clear();
    save_system(*a_, at("vuoto.vdz"));
    EXPECT_TRUE(finale("vuoto.vdz").empty());
    auto m = started();
    open_system(*m, at("vuoto.vdz"));
    // No columns is a result too: the opened system counts as developed.
    EXPECT_EQ(m->n_col, 0);
    EXPECT_FALSE(m->da_elab);
}

TEST_F(SystemFileTest, DecimalsOpenUnderEitherRegionalSetting) {
    save_system(*a_, at("decimali.vdz"));
    // Row 110 is element 109 of the list.
    EXPECT_EQ(rows("decimali.vdz")[109], "1.5"); // picc_fasce(1, 1), "." on an Italian machine too
    // From here the point is the decimal sign. The file was written under the other setting and
    // has to give the same numbers.
    vb::setRegional({U'.', U','});
    auto m = started();
    open_system(*m, at("decimali.vdz"));
    EXPECT_EQ(m->picc_fasce(1, 1), 1.5f);
    EXPECT_EQ(m->distc_sx, 1.25f);
    // A band written the regional way opens under that setting.
    vb::setRegional({U',', U'.'});
    exec("decimali.vdz", "UPDATE prospetto SET prosp = '12,5' WHERE rowid = 110;");
    open_system(*m, at("decimali.vdz"));
    EXPECT_EQ(m->picc_fasce(1, 1), 12.5f);
    EXPECT_EQ(m->picc_fasce_snap(1, 1), 12.5f);
}

TEST_F(SystemFileTest, SaveNamesAndRefusals) {
    EXPECT_TRUE(has_vdz_extension("/home/u/giornata.vdz"));
    EXPECT_TRUE(has_vdz_extension("GIORNATA.VDZ"));
    EXPECT_FALSE(has_vdz_extension("giornata.vd"));
    // ".vdz" is added unless the name already ends in it, in capitals or not; another extension
    // stays part of the name, so "punto.txt" becomes "punto.txt.vdz". The result carries the name
    // really written.
    EXPECT_EQ(save_system(*a_, at("senza")).path, at("senza.vdz"));
    EXPECT_EQ(save_system(*a_, at("punto.txt")).path, at("punto.txt.vdz"));
    EXPECT_EQ(save_system(*a_, at("MAIUSCOLO.VDZ")).path, at("MAIUSCOLO.VDZ"));
    for (const char* name : {"senza.vdz", "punto.txt.vdz", "MAIUSCOLO.VDZ"})
        EXPECT_TRUE(fs::exists(dir_ / name)) << name;

    const std::set<std::string> before = files();
    auto changed = std::make_unique<Module1>(*a_);
    // One flag is turned over without a new snapshot, which gives the refusal Changed. The other
    // model equals its snapshot but is marked as not developed, which gives NoResult.
    changed->pres(3, 2) = 1 - changed->pres(3, 2);
    auto undeveloped = std::make_unique<Module1>(*a_);
    undeveloped->da_elab = true;
    const std::pair<Module1*, SystemFileError::Kind> refused[] = {
        {changed.get(), SystemFileError::Kind::Changed},
        {undeveloped.get(), SystemFileError::Kind::NoResult},
    };
    for (const auto& [m, kind] : refused) {
        sysfile::testing::expectSystemFileError([&] { save_system(*m, at("rifiutato.vdz")); }, kind);
    }
    EXPECT_EQ(files(), before);
}

// A save reads its copy back before it replaces the file. Column 5000 is beyond the 1296 of the
// base, so the reading fails, and the earlier file must remain with its rows unchanged.
TEST_F(SystemFileTest, AFailedSaveLeavesTheFileInPlaceAndNothingBehind) {
    save_system(*a_, at("buono.vdz"));
    const auto good = rows("buono.vdz");
    // What a killed save left beside a system file goes at the next save.
    std::ofstream(dir_ / "buono.vdz.tmp999999999-1") << "left";
    // A column that belongs to no system of the base: the copy does not read back, the file stays.
    a_->col_num[3] = 5000;
    sysfile::testing::expectSystemFileError([&] { save_system(*a_, at("buono.vdz")); },
                                            SystemFileError::Kind::Failed, "\"buono.vdz\"");
    EXPECT_EQ(rows("buono.vdz"), good);
    // Lists the folder after the failed save: neither the old temporary file nor one from this
    // attempt may be in it.
    std::set<std::string> expected = files();
    EXPECT_EQ(expected.count("buono.vdz.tmp999999999-1"), 0u);
    for (const std::string& f : expected)
        EXPECT_EQ(f.find(".tmp"), std::string::npos) << f;
}

} // namespace
} // namespace vendaro
