// System files: save and open round trip, the row layout, refusal of bad files without touching
// the current system, the teams archive named by a file, the regional rows, and "Nuovo".

#include "corvane/core/Module1.h"
#include "corvane/core/SystemFile.h"
#include "corvane/core/settings/Passwords.h"
#include "db/database.h"
#include "db/statement.h"
#include "testing/sysfile.h"
#include "testing/vb.h"
#include "vb/number.h"
#include "vb/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace corvane {
namespace {

// Exercises saving, opening and resetting on the model alone, with no window. The fixture builds a
// small program folder; fill() gives the model recognisable values, takes the snapshot and puts
// matching columns into "sist.mdb". save_system() turns that into numbered rows of prospetto plus
// the finale table, and open_system() reads them into a second model and into the working
// database. A save needs the order values, sist_snap(), annulla false, then as many finale rows as
// n_fin(0) says. Refusal tests compare the model, the bytes of "sist.mdb" and the folder listing
// before and after.
constexpr const char* kWork = "wk-test";
constexpr const char* kSettings = "st-test";
// Plain tables with no index, trigger or check. Opening refuses a file whose schema has more than
// that, so something added here would make the files saved by these tests fail to open.
constexpr const char* kSchema = "CREATE TABLE prospetto (prosp TEXT); CREATE TABLE sviluppo (pos INTEGER, "
                                "perc INTEGER); CREATE TABLE finale (pos INTEGER, perc INTEGER);";

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The line of the AND links' list of link l of the filled system: filters l to 2l - 1, of which
// l - 1 or l are satisfied.
std::string link_text(std::size_t l) {
    // For link 2 this gives "Filtri: 2 3 Punti: 1 2 ". The space after the last number belongs to
    // the form, and the stored row is compared with it included.
    std::string t = "Filtri: ";
    for (std::size_t f = l; f <= 2 * l - 1; ++f)
        t += std::to_string(f) + " ";
    return t + "Punti: " + std::to_string(l - 1) + " " + std::to_string(l) + " ";
}

// On an Italian machine.
class SystemFileTest : public vb::testing::FolderTest {
  protected:
    SystemFileTest() : FolderTest("corvane-sysfile", true) {}

    void SetUp() override {
        FolderTest::SetUp();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when the next line loads the passwords from it. Both must come before the program code
        // under test opens a database.
        std::ofstream(dir_ / "passwords.conf") << "work=" << kWork << "\nsettings=" << kSettings << "\n";
        program::loadPasswords<corvane::PasswordKey>(app());
        for (const char* name : {"sist.bak", "sist.mdb"})
            makeDb(name, kWork, kSchema);
        // Row 2 has spaces around the name on purpose: "Nuovo" must come back with "Squadre.mdb"
        // without them. Row 3 holds the 1 that arc_def takes when the archive of row 2 is used.
        makeDb("ttc.ini", kSettings,
               "CREATE TABLE tab_ini (ID_param INTEGER, param TEXT);"
               "INSERT INTO tab_ini VALUES (1, '800'); INSERT INTO tab_ini VALUES (2, ' Squadre.mdb ');"
               "INSERT INTO tab_ini VALUES (3, '1');");
        // The two archives contain plain text. These tests need them to exist as regular files
        // under their names and do not read teams from them.
        std::ofstream(dir_ / "Squadre.mdb") << "teams";
        std::ofstream(dir_ / "SquadreB.mdb") << "teams";
        a_ = fresh();
    }

    std::string app() const { return dir_.string() + "/"; }

    void makeDb(const std::string& name, const std::string& pwd, const std::string& sql) {
        // Removes an earlier file of that name first, so that the script meets an empty database
        // and its CREATE TABLE statements cannot collide with old tables.
        fs::remove(dir_ / name);
        db::Database d = db::Database::create(at(name), db::connectString(pwd));
        d.executeScript(sql);
    }
    db::Database openWork(const std::string& name) {
        return db::Database::open(at(name), db::connectString(kWork));
    }

    // A model as start-up leaves it, in the test's program folder.
    std::unique_ptr<Module1> fresh() {
        // The folder is set first, because save_system(), open_system() and new_system() get just
        // the model and find "sist.mdb" and "ttc.ini" through it. The model has no valid result
        // yet: annulla is true until a test clears it.
        auto m = std::make_unique<Module1>();
        m->app_path = app();
        m->reset_all();
        m->set_start_flags();
        m->init_segni();
        return m;
    }

    // Every stored variable gets a value of its own, within its range; the result is 5 columns
    // in finale of "sist.mdb", as a finished development leaves it.
    void fill(Module1& m) {
        m.arc_sqd = "SquadreB.mdb";
        for (std::size_t i = 1; i <= 13; ++i) {
            // Match 1 gets 102 and 103, match 13 gets 126 and 127. The 26 numbers are all
            // different, so two exchanged teams show.
            m.sqd(i, 1) = static_cast<int>(100 + 2 * i);
            m.sqd(i, 2) = static_cast<int>(101 + 2 * i);
            // Matches cycle through two, three and one chosen signs.
            const auto kind = static_cast<int>(i % 3);
            m.pron(i, 1) = kind == 1 ? 0 : 1;
            m.pron(i, 2) = kind == 0 ? 0 : 1;
            m.pron(i, 3) = kind == 0 ? 0 : 1;
            // Must equal the number of signs set above, or the file is refused. Matches 1, 4, 7,
            // 10 and 13 have two signs, matches 2, 5, 8 and 11 have three, and the other four have
            // one. That gives 2^5 x 3^4 = 32 x 81 = 2592 columns, the number the later tests count
            // on.
            m.nsegni(i) = static_cast<Byte>(kind == 1 ? 2 : kind == 2 ? 3 : 1);
            for (std::size_t s = 1; s <= 3; ++s)
                m.picc(i, s) = static_cast<int>((i * 7 + s * 11) % 60);
            m.distc_rif(i) = i % 4 == 0 ? "" : i % 4 == 1 ? "1" : i % 4 == 2 ? "X" : "2";
            m.campo_chk(i) = static_cast<Byte>(i % 2);
        }
        // A half that is not whole, so the test sees both the "." written to the file and the
        // rounding of the snapshot copy, which holds 34.
        m.picc(13, 2) = 33.5;
        for (std::size_t r = 1; r <= 5; ++r) {
            // Multiples of 1.5 and quarters have exact binary forms, so the values read back from
            // text can be compared with ==.
            m.prange(r, 1) = 1.5f * static_cast<float>(r);
            m.prange(r, 2) = 50.25f + static_cast<float>(r);
            m.prange(r, 3) = static_cast<float>(r % 2);
        }
        // With the percentages on, exactly one of picc_mfasce and picc_mprime may be set. Both or
        // neither makes the file unreadable, so a change to one of the next lines needs the other
        // one too.
        m.picc_on = 1;
        m.picc_mfasce = 0;
        m.picc_mprime = 1;
        m.picc_n = 1234;
        m.picc_escl = 1;
        for (std::size_t b = 1; b <= 4; ++b) {
            // Columns 1 and 2 are the start and end of a band, and the end must not lie below the
            // start: band 4 runs from 4 to 9. The same holds for cons_fasce, whose band 1 runs
            // from 2 to 5.
            m.int_fasce(b, 1) = static_cast<Byte>(b);
            m.int_fasce(b, 2) = static_cast<Byte>(b + 5);
            m.int_fasce(b, 3) = static_cast<Byte>(b - 1);
            m.int_fasce(b, 4) = static_cast<Byte>(b + 2);
            m.int_fasce(b, 5) = static_cast<int>(b % 2);
            m.cons_fasce(b, 1) = static_cast<Byte>(b + 1);
            m.cons_fasce(b, 2) = static_cast<Byte>(b + 4);
        }
        m.int_min = 3;
        m.int_max = 11;
        m.int_gen = 1;
        m.int_on = 1;
        for (std::size_t s = 1; s <= 3; ++s)
            for (std::size_t k = 1; k <= 15; ++k) {
                m.pres(s, k) = static_cast<Byte>((s + k) % 2);
                m.cons_gen(s, k) = static_cast<int>((s * k + 1) % 2);
            }
        m.pres_on = 1;
        for (std::size_t f = 1; f <= 105; ++f) {
            // The remainder keeps the values within 0 to 13: formula 13 gets 13, 0 and 1 in its
            // first three columns.
            m.fder(f, 1) = static_cast<Byte>(f % 14);
            m.fder(f, 2) = static_cast<Byte>((f + 1) % 14);
            m.fder(f, 3) = static_cast<Byte>((f + 2) % 14);
            m.fder(f, 4) = static_cast<int>(f % 2);
        }
        m.fder_on = 1;
        for (std::size_t f = 1; f <= 20; ++f) {
            for (std::size_t i = 1; i <= 13; ++i)
                for (std::size_t slot = 1; slot <= 2; ++slot) {
                    // Gives sign codes from 0 to 3 that differ between neighbours: (1, 1, 1) is 6
                    // % 4 = 2, (1, 1, 2) is 9 % 4 = 1 and (2, 1, 1) is 8 % 4 = 0. The round trip
                    // test looks for exactly these in rows 630 to 632. The formula for qor
                    // differs, so the two tables cannot be mistaken for each other.
                    m.qand(i, f, slot) = static_cast<int>((2 * i + f + 3 * slot) % 4);
                    m.qor(i, f, slot) = static_cast<int>((i + 2 * f + slot) % 4);
                }
            for (std::size_t k = 1; k <= 15; ++k) {
                m.qand_pti(f, k) = static_cast<Byte>((f * k) % 2);
                m.qor_pti(f, k) = static_cast<Byte>((f + k + 1) % 2);
                m.seq_pti(f, k) = static_cast<Byte>((f + k) % 2);
            }
            for (std::size_t i = 1; i <= 13; ++i)
                m.seq(i, f) = static_cast<int>((i + f) % 4);
        }
        m.qand_on = 1;
        m.qor_on = 1;
        m.seq_on = 1;
        for (std::size_t l = 1; l <= 3; ++l) {
            // Column 1 holds how many filters follow, and the filters start at column 2. Link 3
            // becomes 3, 5, 6, 7. Links 1 to 3 are used without a gap, because an empty link
            // before a used one is refused.
            m.qand_lfil(l, 1) = static_cast<Byte>(l);
            for (std::size_t k = 2; k <= l + 1; ++k)
                m.qand_lfil(l, k) = static_cast<Byte>(l + k);
            m.qand_lpti(l, 1) = 2;
            m.qand_lpti(l, 2) = static_cast<Byte>(l);
            m.qand_lpti(l, 3) = static_cast<Byte>(l + 1);
            m.qand_ltxt(l) = link_text(l);
        }
        for (std::size_t r = 1; r <= 12; ++r)
            for (std::size_t k = 1; k <= 15; ++k)
                m.cons_pti(r, k) = static_cast<Byte>((r + k) % 2);
        m.cons_on = 1;
        for (std::size_t n = 0; n <= 6; ++n) {
            // par and simm get opposite patterns, so one written into the place of the other is
            // noticed.
            m.par(n) = static_cast<Byte>(n % 2);
            m.simm(n) = static_cast<Byte>((n + 1) % 2);
        }
        m.par_on = 1;
        m.simm_on = 1;
        for (std::size_t s = 1; s <= 3; ++s)
            for (std::size_t d = 1; d <= 13; ++d)
                m.dists(s, d) = static_cast<Byte>((s + d) % 2);
        m.dists_on = 1;
        m.distc_sum = 777;
        m.distc_d = 2.5f;
        m.distc_sx = 1.25f;
        m.distc_dx = 3.75f;
        m.distc_simm = 0;
        m.distc_on = 1;
        // The six weights are ten apart, which leaves room for the golden file test to add up to 4
        // to each without two of them becoming equal.
        m.peso_cls = 10;
        m.peso_reti = 20;
        m.peso_vps = 30;
        m.peso_arcsqd = 40;
        m.peso_arccol = 50;
        m.peso_campo = 60;
        m.auto_cls = 1;
        m.auto_reti = 0;
        m.auto_vps = 1;
        m.auto_arc = 1;
        m.conc_n = "12";
        m.conc_data = "21/12/2026";
        m.rid_tipo = 3;
        // Must follow the last compared value above. What is set later differs from its snapshot
        // copy, and the save is then refused as changed.
        m.sist_snap();
        m.annulla = false;
        // Neither the columns nor their sums are in ascending order, and 640 occurs twice, so a
        // reader that sorted instead of keeping the stored order would be caught. 2592 is the last
        // column the signs allow.
        setFinale({{2592, 700}, {1, 650}, {17, 640}, {400, 640}, {33, 100}});
        m.n_fin(0) = 5;
    }

    void setFinale(const std::vector<std::pair<int, int>>& rows, const std::string& name = "sist.mdb") {
        db::Database d = openWork(name);
        // The table is emptied before the inserts, so the new rows get ascending rowids in the
        // order of the argument. finale() reads them back by rowid.
        d.execute("DELETE FROM finale");
        for (auto [pos, perc] : rows)
            d.execute("INSERT INTO finale VALUES (?, ?)", {pos, perc});
    }
    std::vector<std::pair<long long, long long>> finale(const std::string& name) {
        db::Database d = openWork(name);
        db::Statement st = d.prepare("SELECT pos, perc FROM finale ORDER BY rowid");
        std::vector<std::pair<long long, long long>> out;
        while (st.step())
            out.emplace_back(st.columnInt64(0), st.columnInt64(1));
        return out;
    }
    // Row n (from 1) of prospetto, in stored order.
    std::string row(const std::string& name, int n) {
        // n counts from 1 and OFFSET from 0, hence n - 1. The row is found by its place in stored
        // order and not by a rowid equal to n, so it does not depend on the rowids being without
        // gaps.
        db::Database d = openWork(name);
        return d.scalar("SELECT prosp FROM prospetto ORDER BY rowid LIMIT 1 OFFSET ?", {n - 1}).toString();
    }
    void setRow(const std::string& name, int n, const vb::Variant& v) {
        db::Database d = openWork(name);
        d.execute("UPDATE prospetto SET prosp = ? WHERE rowid = (SELECT rowid FROM prospetto ORDER BY rowid "
                  "LIMIT 1 OFFSET ?)",
                  {v, n - 1});
    }
    // A set, so that listings compare without regard to directory order. Subfolders are listed by
    // name as well, but not entered.
    std::set<std::string> files() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_))
            out.insert(e.path().filename().string());
        return out;
    }
    // A filled system saved as `name`.
    void saveFilled(const std::string& name) {
        // The values stay in a_ after the save, so a test can open the file into another model and
        // use a_ as the yardstick.
        fill(*a_);
        save_system(*a_, at(name));
    }

    std::unique_ptr<Module1> a_;
};

// Every value stored in a system file, in both copies where a snapshot exists.
void expectSameSystem(const Module1& a, const Module1& b) {
    // The bounds are inclusive, as the model's tables mostly count from 1; the few that start at 0
    // pass it. Failures are not fatal, so one run reports the whole set of differing elements with
    // table name and indices.
    auto same2 = [](const auto& x, const auto& y, std::size_t lo1, std::size_t hi1, std::size_t lo2,
                    std::size_t hi2, const char* name) {
        for (std::size_t i = lo1; i <= hi1; ++i)
            for (std::size_t j = lo2; j <= hi2; ++j)
                EXPECT_TRUE(x(i, j) == y(i, j)) << name << "(" << i << ", " << j << ")";
    };
    auto same1 = [](const auto& x, const auto& y, std::size_t lo, std::size_t hi, const char* name) {
        for (std::size_t i = lo; i <= hi; ++i)
            EXPECT_TRUE(x(i) == y(i)) << name << "(" << i << ")";
    };
    auto same3 = [](const auto& x, const auto& y, const char* name) {
        for (std::size_t i = 1; i <= 13; ++i)
            for (std::size_t f = 1; f <= 20; ++f)
                for (std::size_t s = 1; s <= 2; ++s)
                    EXPECT_TRUE(x(i, f, s) == y(i, f, s))
                        << name << "(" << i << ", " << f << ", " << s << ")";
    };
// The member name is used twice, as the value to compare and, through #v, as the text of the
// failure. The macro is undefined at the end of the function to keep it from the tests below.
#define SAME(v) EXPECT_TRUE(a.v == b.v) << #v
    same2(a.sqd, b.sqd, 1, 13, 1, 2, "sqd");
    same2(a.sqd_el, b.sqd_el, 1, 13, 1, 2, "sqd_el");
    same2(a.pron, b.pron, 1, 13, 1, 3, "pron");
    same2(a.pron_el, b.pron_el, 1, 13, 1, 3, "pron_el");
    same1(a.nsegni, b.nsegni, 1, 13, "nsegni");
    same2(a.picc, b.picc, 1, 13, 1, 3, "picc");
    same2(a.picc_el, b.picc_el, 1, 13, 1, 3, "picc_el");
    same2(a.prange, b.prange, 1, 5, 1, 3, "prange");
    same2(a.prange_el, b.prange_el, 1, 5, 1, 3, "prange_el");
    SAME(picc_on);
    SAME(picc_on_el);
    SAME(picc_mfasce);
    SAME(picc_mfasce_el);
    SAME(picc_n);
    SAME(picc_n_el);
    SAME(picc_mprime);
    SAME(picc_mprime_el);
    SAME(picc_escl);
    SAME(picc_escl_el);
    same2(a.int_fasce, b.int_fasce, 1, 4, 1, 5, "int_fasce");
    same2(a.int_fasce_el, b.int_fasce_el, 1, 4, 1, 5, "int_fasce_el");
    SAME(int_min);
    SAME(int_min_el);
    SAME(int_max);
    SAME(int_max_el);
    SAME(int_gen);
    SAME(int_gen_el);
    SAME(int_on);
    SAME(int_on_el);
    same2(a.pres, b.pres, 1, 3, 1, 15, "pres");
    same2(a.pres_el, b.pres_el, 1, 3, 1, 15, "pres_el");
    SAME(pres_on);
    SAME(pres_on_el);
    same2(a.fder, b.fder, 1, 105, 1, 4, "fder");
    same2(a.fder_el, b.fder_el, 1, 105, 1, 4, "fder_el");
    SAME(fder_on);
    SAME(fder_on_el);
    same3(a.qand, b.qand, "qand");
    same3(a.qand_el, b.qand_el, "qand_el");
    same2(a.qand_pti, b.qand_pti, 1, 20, 1, 15, "qand_pti");
    same2(a.qand_pti_el, b.qand_pti_el, 1, 20, 1, 15, "qand_pti_el");
    SAME(qand_on);
    SAME(qand_on_el);
    same2(a.qand_lfil, b.qand_lfil, 1, 50, 1, 21, "qand_lfil");
    same2(a.qand_lfil_el, b.qand_lfil_el, 1, 50, 1, 21, "qand_lfil_el");
    same2(a.qand_lpti, b.qand_lpti, 1, 50, 1, 22, "qand_lpti");
    same2(a.qand_lpti_el, b.qand_lpti_el, 1, 50, 1, 22, "qand_lpti_el");
    same1(a.qand_ltxt, b.qand_ltxt, 1, 50, "qand_ltxt");
    same1(a.qand_ltxt_el, b.qand_ltxt_el, 1, 50, "qand_ltxt_el");
    same3(a.qor, b.qor, "qor");
    same3(a.qor_el, b.qor_el, "qor_el");
    same2(a.qor_pti, b.qor_pti, 1, 20, 1, 15, "qor_pti");
    same2(a.qor_pti_el, b.qor_pti_el, 1, 20, 1, 15, "qor_pti_el");
    SAME(qor_on);
    SAME(qor_on_el);
    same2(a.cons_gen, b.cons_gen, 1, 3, 1, 15, "cons_gen");
    same2(a.cons_gen_el, b.cons_gen_el, 1, 3, 1, 15, "cons_gen_el");
    same2(a.cons_fasce, b.cons_fasce, 1, 4, 1, 2, "cons_fasce");
    same2(a.cons_fasce_el, b.cons_fasce_el, 1, 4, 1, 2, "cons_fasce_el");
    same2(a.cons_pti, b.cons_pti, 1, 12, 1, 15, "cons_pti");
    same2(a.cons_pti_el, b.cons_pti_el, 1, 12, 1, 15, "cons_pti_el");
    SAME(cons_on);
    SAME(cons_on_el);
    same2(a.seq, b.seq, 1, 13, 1, 20, "seq");
    same2(a.seq_el, b.seq_el, 1, 13, 1, 20, "seq_el");
    same2(a.seq_pti, b.seq_pti, 1, 20, 1, 15, "seq_pti");
    same2(a.seq_pti_el, b.seq_pti_el, 1, 20, 1, 15, "seq_pti_el");
    SAME(seq_on);
    SAME(seq_on_el);
    same1(a.par, b.par, 0, 6, "par");
    same1(a.par_el, b.par_el, 0, 6, "par_el");
    same1(a.simm, b.simm, 0, 6, "simm");
    same1(a.simm_el, b.simm_el, 0, 6, "simm_el");
    SAME(par_on);
    SAME(par_on_el);
    SAME(simm_on);
    SAME(simm_on_el);
    same2(a.dists, b.dists, 1, 3, 1, 13, "dists");
    same2(a.dists_el, b.dists_el, 1, 3, 1, 13, "dists_el");
    SAME(dists_on);
    SAME(dists_on_el);
    same1(a.distc_rif, b.distc_rif, 1, 13, "distc_rif");
    same1(a.distc_rif_el, b.distc_rif_el, 1, 13, "distc_rif_el");
    // No "_el" copy is compared for the distance sum. The same goes for the sign counts, the
    // weights, the auto switches, the campo_chk marks, the contest and the reduction type.
    SAME(distc_sum);
    SAME(distc_d);
    SAME(distc_d_el);
    SAME(distc_sx);
    SAME(distc_sx_el);
    SAME(distc_dx);
    SAME(distc_dx_el);
    SAME(distc_simm);
    SAME(distc_simm_el);
    SAME(distc_on);
    SAME(distc_on_el);
    SAME(peso_cls);
    SAME(peso_reti);
    SAME(peso_vps);
    SAME(peso_arcsqd);
    SAME(peso_arccol);
    SAME(peso_campo);
    SAME(auto_cls);
    SAME(auto_reti);
    SAME(auto_vps);
    SAME(auto_arc);
    same1(a.campo_chk, b.campo_chk, 1, 13, "campo_chk");
    SAME(conc_n);
    SAME(conc_data);
    SAME(rid_tipo);
    // Just the first counter is stored with the system. arc_sqd, nome_sist and annulla are not
    // compared in this function, so tests that depend on them check them separately.
    EXPECT_EQ(a.n_fin(0), b.n_fin(0));
#undef SAME
}

// ------------------------------------------------------------------ round trip

TEST_F(SystemFileTest, SaveThenOpenGivesBackEveryValueBothCopiesAndTheColumns) {
    fill(*a_);
    const SaveResult saved = save_system(*a_, at("giornata.cv2"));
    EXPECT_EQ(saved.path, at("giornata.cv2"));
    EXPECT_EQ(saved.nome_sist, "giornata.cv2");
    EXPECT_EQ(a_->nome_sist, "giornata.cv2");

    // The row layout, spot-checked in the file itself.
    EXPECT_EQ(row("giornata.cv2", 1), "SquadreB.mdb");
    EXPECT_EQ(row("giornata.cv2", 630), "2");    // qand(1, 1, 1)
    EXPECT_EQ(row("giornata.cv2", 631), "1");    // qand(1, 1, 2)
    EXPECT_EQ(row("giornata.cv2", 632), "0");    // qand(2, 1, 1)
    EXPECT_EQ(row("giornata.cv2", 105), "33.5"); // picc(13, 2): "." on an Italian machine too
    EXPECT_EQ(row("giornata.cv2", 119), "1.5");  // prange(1, 1), a regional row, written with "."
    EXPECT_EQ(row("giornata.cv2", 3601), "Filtri: 1 Punti: 0 1 ");
    EXPECT_EQ(row("giornata.cv2", 3604), "");  // an empty link text: a zero-length text, not Null
    EXPECT_EQ(row("giornata.cv2", 5367), "3"); // rid_tipo
    EXPECT_EQ(row("giornata.cv2", 5368), "5"); // n_fin(0)
    // Rows are addressed by position, so the count is as much part of the format as the values. A
    // file one row short is refused.
    EXPECT_EQ(openWork("giornata.cv2").scalar("SELECT COUNT(*) FROM prospetto").toDouble(), kProspettoRows);

    // A second program opens it while its working database holds another result, a reduction
    // in memory and a column list built for it.
    auto b = fresh();
    // Gives the second program leftovers that opening must clear: a foreign column in finale, a
    // reduction marked as made and a column list marked as valid. Without them the checks for 0
    // and for the five columns would pass on a program that did nothing about them.
    setFinale({{9, 9}});
    b->rid_fatta = -1;
    b->stampa_ok = -1;
    const OpenResult opened = open_system(*b, at("giornata.cv2"));
    EXPECT_EQ(opened.nome_sist, "giornata.cv2");
    EXPECT_FALSE(opened.archive_replaced);

    expectSameSystem(*a_, *b);
    EXPECT_EQ(b->picc_el(13, 2), 34); // 33.5 to the even neighbour
    EXPECT_EQ(b->arc_sqd, "SquadreB.mdb");
    EXPECT_EQ(b->arc_def, 0);
    EXPECT_EQ(b->nome_sist, "giornata.cv2");
    EXPECT_FALSE(b->annulla);
    EXPECT_EQ(b->stampa_ok, 0);
    EXPECT_EQ(b->rid_fatta, 0);
    EXPECT_EQ(b->sist_cmp(), 0);
    EXPECT_EQ(b->n_triple, 4); // recounted
    // The number of columns and the number of three-sign matches are not taken over from the first
    // model: they follow from the signs, with five matches of two signs and four of three.
    EXPECT_EQ(b->n_int, 2592);
    EXPECT_EQ(b->lsegni(1, 1), 2); // rebuilt for the file's forecast: match 1 has X and 2
    EXPECT_EQ(finale("sist.mdb"), (std::vector<std::pair<long long, long long>>{
                                      {2592, 700}, {1, 650}, {17, 640}, {400, 640}, {33, 100}}));
    // The complete listing is compared, so a temporary file left by the save or the opening would
    // fail here.
    EXPECT_EQ(files(), (std::set<std::string>{"passwords.conf", "sist.bak", "sist.mdb", "ttc.ini",
                                              "Squadre.mdb", "SquadreB.mdb", "giornata.cv2"}));
}

// Each element lands on its own row: the first and last element of blocks, and the neighbours
// that show which index runs fastest. Only the rows named differ from a reset system's file.
TEST_F(SystemFileTest, EachElementIsStoredOnItsRow) {
    struct Case {
        // A plain function pointer is enough, since the lambdas below capture nothing. The rows
        // are numbered from 1, in ascending order.
        void (*set)(Module1&);
        std::vector<int> rows;
    };
    // In the two-index tables the first index runs fastest. sqd starts at row 2 and has 13 matches
    // a side, so (i, s) is on row 1 + i + 13 x (s - 1), and (13, 2) on 27. In qand the last index
    // runs fastest, then the match, then the filter: (i, f, slot) is on 629 + slot + 2 x (i - 1) +
    // 26 x (f - 1), so (13, 20, 2) is on 629 + 2 + 24 + 494 = 1149.
    const std::vector<Case> cases = {
        {[](Module1& m) { m.arc_sqd = "SquadreB.mdb"; }, {1}},
        {[](Module1& m) { m.sqd(1, 1) = 7; }, {2}},
        {[](Module1& m) { m.sqd(2, 1) = 7; }, {3}},
        {[](Module1& m) { m.sqd(13, 2) = 7; }, {27}},
        {[](Module1& m) {
             // The sign and the count of its match have to change together, or the save is
             // refused, so this case expects two rows: 27 + 1 + 13 = 41 for the sign and 66 + 1 =
             // 67 for the count.
             m.pron(1, 2) = 1;
             m.nsegni(1) = 1;
         },
         {41, 67}},
        {[](Module1& m) {
             // The last element of both blocks: 27 + 13 + 2 x 13 = 66 for the sign, and 66 + 13 =
             // 79 for the count.
             m.pron(13, 3) = 1;
             m.nsegni(13) = 1;
         },
         {66, 79}},
        {[](Module1& m) { m.picc(1, 1) = 5; }, {80}},
        {[](Module1& m) { m.picc(1, 2) = 5; }, {93}},
        {[](Module1& m) { m.picc(13, 3) = 5; }, {118}},
        {[](Module1& m) { m.prange(2, 1) = 1.5f; }, {120}},
        {[](Module1& m) { m.prange(1, 2) = 1.5f; }, {124}},
        {[](Module1& m) { m.prange(5, 3) = 1; }, {133}},
        {[](Module1& m) { m.picc_n = 9; }, {136}},
        {[](Module1& m) { m.int_fasce(2, 1) = 3; }, {140}},
        {[](Module1& m) { m.int_fasce(1, 2) = 5; }, {143}},
        {[](Module1& m) { m.int_fasce(4, 5) = 1; }, {158}},
        {[](Module1& m) { m.int_max = 5; }, {160}},
        {[](Module1& m) { m.pres(1, 1) = 1; }, {163}},
        {[](Module1& m) { m.pres(2, 1) = 1; }, {164}},
        {[](Module1& m) { m.pres(1, 2) = 1; }, {166}},
        {[](Module1& m) { m.pres(3, 15) = 1; }, {207}},
        {[](Module1& m) { m.fder(2, 1) = 2; }, {210}},
        {[](Module1& m) { m.fder(1, 2) = 2; }, {314}},
        {[](Module1& m) { m.fder(105, 4) = 1; }, {628}},
        {[](Module1& m) { m.fder_on = 1; }, {629}},
        {[](Module1& m) { m.qand(1, 1, 1) = 1; }, {630}},
        {[](Module1& m) { m.qand(1, 1, 2) = 1; }, {631}},
        {[](Module1& m) { m.qand(2, 1, 1) = 1; }, {632}},
        {[](Module1& m) { m.qand(1, 2, 1) = 1; }, {656}},
        {[](Module1& m) { m.qand(13, 20, 2) = 1; }, {1149}},
        {[](Module1& m) { m.qand_pti(2, 1) = 1; }, {1151}},
        {[](Module1& m) { m.qand_pti(1, 2) = 1; }, {1170}},
        {[](Module1& m) { m.qand_pti(20, 15) = 1; }, {1449}},
        {[](Module1& m) { m.qand_on = 1; }, {1450}},
        {[](Module1& m) { m.qand_lfil(1, 2) = 1; }, {1501}},
        {[](Module1& m) { m.qand_lfil(50, 21) = 1; }, {2500}},
        {[](Module1& m) { m.qand_lpti(1, 1) = 1; }, {2501}},
        {[](Module1& m) { m.qand_lpti(2, 1) = 1; }, {2502}},
        {[](Module1& m) { m.qand_lpti(1, 2) = 1; }, {2551}},
        {[](Module1& m) { m.qand_lpti(50, 22) = 1; }, {3600}},
        {[](Module1& m) { m.qand_ltxt(1) = "Filtri: 2 Punti: 1 "; }, {3601}},
        {[](Module1& m) { m.qand_ltxt(50) = "Filtri: 2 Punti: 1 "; }, {3650}},
        {[](Module1& m) { m.qor(1, 1, 1) = 1; }, {3651}},
        {[](Module1& m) { m.qor(1, 1, 2) = 1; }, {3652}},
        {[](Module1& m) { m.qor(13, 20, 2) = 1; }, {4170}},
        {[](Module1& m) { m.qor_pti(1, 1) = 1; }, {4171}},
        {[](Module1& m) { m.qor_pti(20, 15) = 1; }, {4470}},
        {[](Module1& m) { m.cons_gen(2, 1) = 1; }, {4473}},
        {[](Module1& m) { m.cons_gen(3, 15) = 1; }, {4516}},
        {[](Module1& m) { m.cons_fasce(1, 1) = 3; }, {4517}},
        {[](Module1& m) { m.cons_fasce(1, 2) = 5; }, {4521}},
        {[](Module1& m) { m.cons_pti(1, 1) = 1; }, {4525}},
        {[](Module1& m) { m.cons_pti(2, 1) = 1; }, {4526}},
        {[](Module1& m) { m.cons_pti(1, 2) = 1; }, {4537}},
        {[](Module1& m) { m.cons_pti(12, 15) = 1; }, {4704}},
        {[](Module1& m) { m.cons_on = 1; }, {4705}},
        {[](Module1& m) { m.seq(2, 1) = 1; }, {4707}},
        {[](Module1& m) { m.seq(1, 2) = 1; }, {4719}},
        {[](Module1& m) { m.seq(13, 20) = 1; }, {4965}},
        {[](Module1& m) { m.seq_pti(2, 1) = 1; }, {4967}},
        {[](Module1& m) { m.seq_pti(1, 2) = 1; }, {4986}},
        {[](Module1& m) { m.seq_pti(20, 14) = 1; }, {5245}},
        {[](Module1& m) { m.seq_on = 1; }, {5266}},
        {[](Module1& m) { m.par(0) = 1; }, {5267}},
        {[](Module1& m) { m.par(6) = 1; }, {5273}},
        {[](Module1& m) { m.simm(0) = 1; }, {5275}},
        {[](Module1& m) { m.simm_on = 1; }, {5282}},
        {[](Module1& m) { m.dists(1, 1) = 1; }, {5283}},
        {[](Module1& m) { m.dists(2, 1) = 1; }, {5284}},
        {[](Module1& m) { m.dists(3, 13) = 1; }, {5321}},
        {[](Module1& m) { m.distc_rif(1) = "X"; }, {5323}},
        {[](Module1& m) { m.distc_rif(13) = "X"; }, {5335}},
        {[](Module1& m) { m.distc_sum = 650; }, {5336}},
        {[](Module1& m) { m.distc_on = 1; }, {5341}},
        {[](Module1& m) { m.peso_cls = 17; }, {5342}},
        {[](Module1& m) { m.peso_campo = 17; }, {5347}},
        {[](Module1& m) { m.auto_cls = 1; }, {5348}},
        {[](Module1& m) { m.auto_arc = 1; }, {5351}},
        {[](Module1& m) { m.campo_chk(1) = 1; }, {5352}},
        {[](Module1& m) { m.campo_chk(13) = 1; }, {5364}},
        {[](Module1& m) { m.conc_n = "7"; }, {5365}},
        {[](Module1& m) { m.conc_data = "1/1/2027"; }, {5366}},
        {[](Module1& m) { m.rid_tipo = 2; }, {5367}},
    };
    auto saved = [&](Module1& m, const std::string& name) {
        // The case has just changed the model, so the snapshot is taken again and the result
        // marked as valid. Without these two lines the save would be refused.
        m.sist_snap();
        m.annulla = false;
        save_system(m, at(name));
        db::Database d = openWork(name);
        db::Statement st = d.prepare("SELECT prosp FROM prospetto ORDER BY rowid");
        std::vector<std::string> rows;
        while (st.step())
            rows.push_back(st.columnText(0));
        return rows;
    };
    // The yardstick is the file of an untouched system. The model made by fresh() lives until the
    // end of this statement, which covers the whole save.
    const std::vector<std::string> base = saved(*fresh(), "base.cv2");
    ASSERT_EQ(base.size(), static_cast<std::size_t>(kProspettoRows));
    for (const Case& c : cases) {
        auto m = fresh();
        c.set(*m);
        const std::vector<std::string> rows = saved(*m, "case.cv2");
        ASSERT_EQ(rows.size(), base.size());
        std::vector<int> differ;
        // The vector counts from 0 and the layout from 1, hence the + 1. Comparing the complete
        // list of differing rows also catches a value that lands on its own row and on another one
        // too.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i] != base[i]) differ.push_back(static_cast<int>(i) + 1);
        EXPECT_EQ(differ, c.rows) << "expected row " << c.rows.front();
    }
}

// The whole row layout, pinned by the golden file prospetto.golden: the rows of five saved
// systems, compared row by row. The five differ in their single values only: every flag takes
// its own pattern of 0 and 1 over the five, so no two single-value rows hold the same value in
// all of them and any two exchanged rows show.
TEST_F(SystemFileTest, TheRowLayoutMatchesTheGoldenFile) {
    constexpr int kSystems = 5;
    // Flags in layout order, each with its bits over the five systems; picc_on holds in the first
    // two, with exactly one percentage mode in each.
    struct Flag {
        // A pointer to member lets one loop set flags that are separate fields of the model.
        Byte Module1::*flag;
        // Bit k is the value in system k, counted from the right: 0b00010 for picc_mprime is on in
        // system 1 alone, since (2 >> 1) & 1 is 1.
        int bits;
    };
    // The patterns are the numbers 1 to 21, each used once, so no two flags agree over the five
    // systems. picc_on is 3 = 1 + 2, with picc_mfasce in system 0 and picc_mprime in system 1,
    // which keeps to one mode wherever the percentages are on. A new flag needs an unused pattern
    // other than 0.
    const Flag flags[] = {
        {&Module1::picc_on, 0b00011},    {&Module1::picc_mfasce, 0b00001}, {&Module1::picc_mprime, 0b00010},
        {&Module1::picc_escl, 0b00100},  {&Module1::int_gen, 0b00101},     {&Module1::int_on, 0b00110},
        {&Module1::pres_on, 0b00111},    {&Module1::fder_on, 0b01000},     {&Module1::qand_on, 0b01001},
        {&Module1::qor_on, 0b01010},     {&Module1::cons_on, 0b01011},     {&Module1::seq_on, 0b01100},
        {&Module1::par_on, 0b01101},     {&Module1::simm_on, 0b01110},     {&Module1::dists_on, 0b01111},
        {&Module1::distc_simm, 0b10000}, {&Module1::distc_on, 0b10001},    {&Module1::auto_cls, 0b10010},
        {&Module1::auto_reti, 0b10011},  {&Module1::auto_vps, 0b10100},    {&Module1::auto_arc, 0b10101},
    };
    std::vector<std::vector<std::string>> saved;
    for (int k = 0; k < kSystems; ++k) {
        auto m = fresh();
        fill(*m);
        // Overwrites the flags fill() has set. The tables keep the values of fill() in all five
        // systems, so the single values are what sets the systems apart.
        for (const Flag& f : flags) {
            const int bit = (f.bits >> k) & 1;
            (*m).*f.flag = static_cast<Byte>(bit);
        }
        // No archive of these names exists in the folder. Saving stores the name as it stands;
        // whether it can be used is settled when the file is opened.
        m->arc_sqd = "Squadre" + std::to_string(k) + ".mdb";
        m->picc_n = 1000 + k;
        // The two limits move together, from 3 and 8 to 7 and 12, so the maximum stays above the
        // minimum and within the 12 of its box.
        m->int_min = static_cast<Byte>(3 + k);
        m->int_max = static_cast<Byte>(8 + k);
        m->distc_sum = static_cast<Integer>(700 + k);
        m->distc_d = 2.5f + static_cast<float>(k);
        m->distc_sx = 20.25f + static_cast<float>(k);
        m->distc_dx = 40.75f + static_cast<float>(k);
        for (Byte Module1::*peso : {&Module1::peso_cls, &Module1::peso_reti, &Module1::peso_vps,
                                    &Module1::peso_arcsqd, &Module1::peso_arccol, &Module1::peso_campo})
            (*m).*peso = static_cast<Byte>((*m).*peso + k);
        m->conc_n = std::to_string(70 + k);
        m->conc_data = std::to_string(10 + k) + "/05/2027";
        // Alternates 3 and 2 over the systems. The flags hold 0 and 1, so this row cannot be
        // confused with one of theirs.
        m->rid_tipo = static_cast<Byte>(k % 2 == 0 ? 3 : 2);
        // fill() took its snapshot before the changes above. Without a new one the save would
        // report the system as changed since its development.
        m->sist_snap();
        const std::string name = "golden" + std::to_string(k) + ".cv2";
        save_system(*m, at(name));
        db::Database d = openWork(name);
        db::Statement st = d.prepare("SELECT prosp FROM prospetto ORDER BY rowid");
        std::vector<std::string> rows;
        while (st.step())
            rows.push_back(st.columnText(0));
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(kProspettoRows));
        saved.push_back(std::move(rows));
    }

    // Lines "row<TAB>element<TAB>value of system 1<TAB>...": the element as the format names it.
    std::ifstream in(CORVANE_TESTS_DIR "/prospetto.golden");
    ASSERT_TRUE(in) << "prospetto.golden";
    std::vector<std::string> singles;
    // Counts the data lines of the golden file, without blank lines and those starting with '#'.
    // The number written in the line must equal it, so a missing, doubled or displaced line stops
    // the test at that place.
    int row = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        // Splits the line at its tabs and keeps empty fields, which stand for empty stored texts.
        // After the last tab find() gives npos, the length npos - at reaches past the end, and
        // substr() cuts it to the rest of the line.
        for (std::size_t at = 0;;) {
            const std::size_t tab = line.find('\t', at);
            f.push_back(line.substr(at, tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        ++row;
        ASSERT_EQ(f.size(), 2u + kSystems) << "line of row " << row;
        ASSERT_EQ(f[0], std::to_string(row));
        for (int k = 0; k < kSystems; ++k)
            EXPECT_EQ(saved[static_cast<std::size_t>(k)][static_cast<std::size_t>(row - 1)], f[2u + k])
                << "row " << row << " (" << f[1] << "), system " << k + 1;
        // An element of a table is named with its indices in brackets, so a name without "(" marks
        // a single value.
        if (f[1].find('(') == std::string::npos) {
            std::string values;
            // The separator keeps different lists apart that would run together without it, such
            // as "1", "23" and "12", "3".
            for (int k = 0; k < kSystems; ++k)
                values += f[2u + k] + '\x1F';
            singles.push_back(values);
        }
    }
    // The loop above ends quietly when the golden file does, so a file that stops early is caught
    // here.
    EXPECT_EQ(row, kProspettoRows);
    // The fixture's own strength: the single-value rows are told apart by their values.
    EXPECT_EQ(std::set<std::string>(singles.begin(), singles.end()).size(), singles.size());
}

// Every kind of state the windows can leave in the model, saved and opened into a fresh model:
// every value comes back in both copies, the opened system is unchanged and saves again.
TEST_F(SystemFileTest, EveryStateTheWindowsCanStoreOpensAsItWasSaved) {
    // Link l of the AND tables: its filters as ordinals and its admitted counts.
    const auto setLink = [](Module1& m, std::size_t l, const std::vector<int>& ordinals,
                            const std::vector<int>& counts) {
        // Column 1 holds the number of entries and the entries start at column 2, hence k + 2 for
        // a k that starts at 0. An empty list of filters with the single count 0 is the implicit
        // link.
        m.qand_lfil(l, 1) = static_cast<Byte>(ordinals.size());
        for (std::size_t k = 0; k < ordinals.size(); ++k)
            m.qand_lfil(l, k + 2) = static_cast<Byte>(ordinals[k]);
        m.qand_lpti(l, 1) = static_cast<Byte>(counts.size());
        for (std::size_t k = 0; k < counts.size(); ++k)
            m.qand_lpti(l, k + 2) = static_cast<Byte>(counts[k]);
    };
    struct State {
        const char* what;
        // Needs std::function, because some of the states capture setLink.
        std::function<void(Module1&)> set;
    };
    const std::vector<State> states = {
        {"the reset of a new system", [](Module1&) {}},
        {"no AND filter on: the implicit link of no filter stands first",
         [&](Module1& m) { setLink(m, 1, {}, {0}); }},
        {"an unticked line before a ticked one, every filter linked",
         [&](Module1& m) {
             m.qand_on = 1;
             for (std::size_t f : {3, 8}) {
                 m.qand(1, f, 1) = 1;
                 m.qand_pti(f, 2) = m.qand_pti(f, 15) = 1;
             }
             m.qand_ltxt(2) = "Filtri: 3 8 Punti: 0 2 ";
             setLink(m, 1, {1, 2}, {0, 2});
             setLink(m, 2, {}, {0});
         }},
        {"49 lines of every filter and every count, then the implicit link",
         [&](Module1& m) {
             m.qand_on = 1;
             std::string line = "Filtri: ";
             // The counts start with 0 and end with 20, one more than the filters. With the
             // leading number a link then takes 1 + 20 = 21 columns of qand_lfil and 1 + 21 = 22
             // of qand_lpti, the full width of both tables.
             std::vector<int> filters, counts{0};
             for (int f = 1; f <= 20; ++f) {
                 m.qand(static_cast<std::size_t>(f % 13 + 1), static_cast<std::size_t>(f), 1) =
                     static_cast<Byte>(f % 3 + 1);
                 m.qand_pti(static_cast<std::size_t>(f), 15) = 1;
                 line += std::to_string(f) + " ";
                 filters.push_back(f);
                 counts.push_back(f);
             }
             line += "Punti: ";
             for (int c : counts)
                 line += std::to_string(c) + " ";
             for (std::size_t l = 1; l <= 49; ++l) {
                 m.qand_ltxt(l) = line;
                 setLink(m, l, filters, counts);
             }
             setLink(m, 50, {}, {0});
         }},
        {"bands and limits at the ends of their boxes",
         [](Module1& m) {
             // The first pair of a band may be equal, as in 13 and 13, but not reversed. The third
             // band shows that the second pair has no such rule: 12 and 0 are accepted.
             const int ints[4][5] = {
                 {0, 13, 0, 12, 1}, {13, 13, 12, 12, 0}, {5, 5, 12, 0, 1}, {1, 1, 0, 0, 0}};
             for (std::size_t b = 1; b <= 4; ++b)
                 for (std::size_t k = 1; k <= 5; ++k)
                     m.int_fasce(b, k) = static_cast<Byte>(ints[b - 1][k - 1]);
             m.int_min = 12;
             m.int_max = 12;
             m.int_gen = 1;
             m.int_on = 1;
             m.cons_fasce(1, 1) = 0;
             m.cons_fasce(4, 1) = 13;
         }},
        {"the first N at the top of its box",
         [](Module1& m) {
             m.picc_on = 1;
             m.picc_mfasce = 0;
             m.picc_mprime = 1;
             m.picc_n = 9999999;
         }},
        {"ranges at the ends of their boxes, one upside down",
         [](Module1& m) {
             m.picc_on = 1;
             // Runs from 100 down to 34.555. Unlike an interruption band, a percentage range may
             // end below its start. 34.555 has no exact binary form, so this also checks that the
             // text in the file keeps enough digits to give the same float back.
             m.prange(2, 1) = 100;
             m.prange(2, 2) = 34.555f;
             m.prange(2, 3) = 1;
             m.prange(5, 1) = m.prange(5, 2) = 0;
         }},
        {"formulas as the grid holds them",
         [](Module1& m) {
             m.fder_on = 1;
             const int rows[][4] = {{99, 99, 0, 0}, {13, 0, 0, 1}, {0, 6, 7, 1}};
             // Spreads the three formulas over rows 1, 51 and 101 of the 105. Their values include
             // 99, above the 13 matches, and zeros between numbers, so a stricter range check on
             // opening would fail here.
             for (std::size_t r = 0; r < std::size(rows); ++r)
                 for (std::size_t c = 1; c <= 4; ++c)
                     m.fder(r * 50 + 1, c) = static_cast<Byte>(rows[r][c - 1]);
         }},
        {"the column distance at the ends of its boxes",
         [](Module1& m) {
             for (std::size_t i = 1; i <= 13; ++i)
                 m.distc_rif(i) = "1";
             // 1300 is thirteen matches at 100, the highest sum a column can reach. The other
             // limits are set to both ends of 0.001 to 100.
             m.distc_sum = 1300;
             m.distc_d = 100;
             m.distc_sx = 0.001f;
             m.distc_dx = 99.999f;
             m.distc_on = 1;
         }},
    };
    for (const State& st : states) {
        SCOPED_TRACE(st.what);
        // One sign a match, "1" at 100: the integral of one column.
        auto m = fresh();
        for (std::size_t i = 1; i <= 13; ++i) {
            m->pron(i, 1) = 1;
            m->nsegni(i) = 1;
            m->picc(i, 1) = 100;
        }
        // Runs after the common signs and percentages, so a state can overwrite them, and before
        // the snapshot, so that its values are in both copies.
        st.set(*m);
        m->sist_snap();
        m->annulla = false;
        // One sign a match leaves a single column, number 1, whose sum is 13 x 100 = 1300. Row and
        // count have to agree with the signs for the save to be accepted.
        setFinale({{1, 1300}});
        m->n_fin(0) = 1;
        save_system(*m, at("stato.cv2"));

        auto opened = fresh();
        open_system(*opened, at("stato.cv2"));
        expectSameSystem(*m, *opened);
        EXPECT_EQ(opened->sist_cmp(), 0);
        // A file that opens must also be accepted by the next save without a new development, so
        // the opening has to leave the snapshot, the result and the counts in order.
        EXPECT_NO_THROW(save_system(*opened, at("di_nuovo.cv2")));
    }
}

TEST_F(SystemFileTest, SaveAfterAReductionHoldsTheReducedColumnsInOrder) {
    fill(*a_);
    // Makes room for the reduced columns before they are written. The arrays are used from index
    // 1, which is why the loop reads reduced[c - 1].
    a_->redim_rid(10, false);
    const std::vector<std::pair<int, int>> reduced = {{400, 600}, {2, 500}, {2591, 400}};
    for (std::size_t c = 1; c <= reduced.size(); ++c) {
        a_->rid_pos[c] = reduced[c - 1].first;
        a_->rid_perc[c] = static_cast<Integer>(reduced[c - 1].second);
    }
    a_->n_fin(0) = 3;
    a_->n_fin(1) = 3;
    // Marks the reduction in memory as the current result. finale of "sist.mdb" still holds the
    // five columns of fill(), so a save that took them from there would be noticed by their number
    // and their values.
    a_->rid_fatta = -1;
    const std::string before = readBytes(dir_ / "sist.mdb");
    save_system(*a_, at("rid.cv2"));

    EXPECT_EQ(finale("rid.cv2"),
              (std::vector<std::pair<long long, long long>>{{400, 600}, {2, 500}, {2591, 400}}));
    EXPECT_EQ(row("rid.cv2", 5368), "3");
    EXPECT_EQ(readBytes(dir_ / "sist.mdb"), before); // the working database is left alone
    auto b = fresh();
    open_system(*b, at("rid.cv2"));
    EXPECT_EQ(b->n_fin(0), 3);
    // The reduced columns now stand in the working database like those of a development, so the
    // opened model has no reduction in memory to refer to.
    EXPECT_EQ(b->rid_fatta, 0);
}

TEST_F(SystemFileTest, ASavedReductionLeavesTheSpaceOfAnEarlierLargeResultBehind) {
    // The working database still holds a large development (the reduction was made straight
    // from the integral after "Nuovo"): the saved file holds the two reduced columns and is no
    // larger than the same system saved over an empty working database.
    const auto reduceToTwo = [this] {
        fill(*a_);
        a_->redim_rid(10, false);
        a_->rid_pos[1] = 1;
        a_->rid_perc[1] = 300;
        a_->rid_pos[2] = 2592;
        a_->rid_perc[2] = 200;
        a_->n_fin(0) = 2;
        a_->n_fin(1) = 2;
        a_->rid_fatta = -1;
    };
    reduceToTwo();
    // The yardstick for the size: the same system, saved while the working database has held no
    // more than five columns.
    save_system(*a_, at("piccolo.cv2"));
    {
        db::Database d = openWork("sist.mdb");
        // One transaction and one prepared statement for the 60000 rows, since a commit for each
        // row would make the test very slow. Many of the numbers lie beyond column 2592, which
        // does not matter: they are there to make the file grow.
        d.beginTransaction();
        db::Statement ins = d.prepare("INSERT INTO finale VALUES (?, ?)");
        for (int pos = 1; pos <= 60000; ++pos) {
            ins.bindInt64(1, pos);
            ins.bindInt64(2, 500);
            ins.run();
        }
        d.commit();
    }
    a_ = fresh();
    // fill() empties finale again and writes its five rows. SQLite normally keeps the freed pages
    // in the file, so "sist.mdb" stays large. The comparison below shows that the saved file does
    // not take this space over.
    reduceToTwo();
    save_system(*a_, at("due.cv2"));

    EXPECT_LE(fs::file_size(at("due.cv2")), fs::file_size(at("piccolo.cv2")));
    EXPECT_EQ(finale("due.cv2"), (std::vector<std::pair<long long, long long>>{{1, 300}, {2592, 200}}));
    auto b = fresh();
    open_system(*b, at("due.cv2"));
    expectSameSystem(*a_, *b);
    EXPECT_EQ(finale("sist.mdb"), (std::vector<std::pair<long long, long long>>{{1, 300}, {2592, 200}}));
}

TEST_F(SystemFileTest, SaveNamesAndRefusals) {
    fill(*a_);
    EXPECT_EQ(save_system(*a_, at("senza")).path, at("senza.cv2")); // no extension: ".cv2" added
    EXPECT_TRUE(fs::exists(dir_ / "senza.cv2"));

    struct Case {
        const char* what;
        void (*change)(Module1&);
        std::string name;
        // The kind is checked and not just the throw, because the cases fail for different
        // reasons: the name, a change since the development, no result, or a value that no file
        // may hold.
        SystemFileError::Kind kind;
    };
    const std::vector<Case> cases = {
        {"other extension", [](Module1&) {}, "ttc.ini", SystemFileError::Kind::BadName},
        {"changed since the development",
         [](Module1& m) {
             // Match 1 had "X" and "2". Adding "1" and raising the count to 3 keeps the model
             // consistent, so the refusal can only be for the change and not for a wrong count.
             m.pron(1, 1) = 1;
             m.nsegni(1) = 3;
         },
         "x.cv2", SystemFileError::Kind::Changed},
        {"no valid result", [](Module1& m) { m.annulla = true; }, "x.cv2", SystemFileError::Kind::NoResult},
        // A value no file may hold: Open would refuse the file, so Save refuses to write it.
        {"link with a gap",
         [](Module1& m) {
             // Both copies are changed alike, so the model still equals its snapshot and gets past
             // the check for changes. What stops the save is the empty link 2 before the used link
             // 3.
             m.qand_lfil(2, 1) = 0;
             m.qand_lfil_el(2, 1) = 0;
         },
         "x.cv2", SystemFileError::Kind::Failed},
        {"value out of its range", [](Module1& m) { m.auto_cls = 2; }, "x.cv2",
         SystemFileError::Kind::Failed},
    };
    for (const Case& c : cases) {
        // Each case works on its own copy of the filled model, so one change does not reach the
        // next case. The copy is made on the heap, as the model is large.
        auto m = std::make_unique<Module1>(*a_);
        c.change(*m);
        const auto before = files();
        const std::string ttc = readBytes(dir_ / "ttc.ini");
        sysfile::testing::expectSystemFileError([&] { save_system(*m, at(c.name)); }, c.kind, {}, c.what);
        EXPECT_EQ(files(), before) << c.what; // no file made, none left behind
        // The first case names the settings file as the target, so its bytes are compared to show
        // that the name was refused before something was written.
        EXPECT_EQ(readBytes(dir_ / "ttc.ini"), ttc) << c.what;
    }
}

TEST_F(SystemFileTest, AFailedSaveLeavesTheGoodFileInPlace) {
    saveFilled("buono.cv2");
    const std::string good = readBytes(dir_ / "buono.cv2");
    // finale no longer matches the forecast: the copy does not read back, so it is not renamed.
    setFinale({{999999, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    // Column 999999 lies outside the 2592 of the signs, while the number of rows is still the five
    // of n_fin(0). The copy is written and read back, and the error comes before it takes the
    // place of the good file.
    EXPECT_THROW(save_system(*a_, at("buono.cv2")), SystemFileError);
    EXPECT_EQ(readBytes(dir_ / "buono.cv2"), good);
    EXPECT_EQ(files().count("buono.cv2"), 1u);
    // Six files from SetUp() and "buono.cv2": the copy that did not read back is gone.
    EXPECT_EQ(files().size(), 7u);
}

// ------------------------------------------------------------------ bad files

TEST_F(SystemFileTest, ABadFileIsRefusedWholeAndTheCurrentSystemStays) {
    saveFilled("buono.cv2");
    struct Case {
        const char* what;
        std::vector<std::pair<int, vb::Variant>> rows; // rows set before opening
        const char* sql;                               // or a statement run on the file
    };
    // A case spoils one thing in a file that is otherwise good, so the refusal is due to that one.
    // The row numbers follow the layout: 70 is 66 + 4, the count of match 4, and 1452 is 1450 + 2,
    // the number of filters in link 2. Rows hold text, so a number is spoiled by writing another
    // text.
    const std::vector<Case> cases = {
        {"short file", {}, "DELETE FROM prospetto WHERE rowid = (SELECT MAX(rowid) FROM prospetto)"},
        {"null row", {{4000, vb::Variant::null()}}, nullptr},
        {"out of range byte", {{70, "300"}}, nullptr},        // nsegni(4)
        {"flag out of range", {{28, "2"}}, nullptr},          // pron(1, 1)
        {"sign code out of range", {{630, "4"}}, nullptr},    // qand(1, 1, 1)
        {"fractional count", {{139, "1.5"}}, nullptr},        // int_fasce(1, 1)
        {"regional row no number", {{5337, "abc"}}, nullptr}, // distc_d
        {"regional row empty", {{5367, ""}}, nullptr},        // rid_tipo
        {"unknown reduction", {{5367, "1"}}, nullptr},
        {"distance text", {{5323, "Z"}}, nullptr},            // distc_rif(1)
        {"counts disagree with signs", {{28, "1"}}, nullptr}, // pron(1, 1) chosen, nsegni(1) still 2
        {"two percentage modes", {{135, "1"}}, nullptr},      // picc_mfasce with picc_mprime
        {"no percentage mode", {{137, "0"}}, nullptr},
        {"AND links with a gap", {{1452, "0"}}, nullptr}, // link 2 empty, link 3 used
        {"link filter missing", {{1501, "0"}}, nullptr},  // qand_lfil(1, 2)
        // What the windows never write.
        {"fractional N of the first columns", {{136, "280.9"}}, nullptr},         // picc_n
        {"general maximum below the minimum", {{160, "2"}}, nullptr},             // int_max, int_min 3
        {"interruption band ending before its start", {{143, "0"}}, nullptr},     // int_fasce(1, 2)
        {"consecutiveness band ending before its start", {{4521, "1"}}, nullptr}, // cons_fasce(1, 2)
        {"link text that is no link line", {{3601, "Link 1"}}, nullptr},
        {"link line naming a filter twice", {{3601, "Filtri: 1 1 Punti: 1 "}}, nullptr},
        {"link text of 1 MB",
         {},
         "UPDATE prospetto SET prosp = 'Filtri: ' || replace(hex(zeroblob(524288)), '00', '1 ') || "
         "'Punti: 1 ' WHERE rowid = 3601"},
        {"column number with letters", {}, "UPDATE finale SET pos = '17abc' WHERE pos = 17"},
        {"percentage sum that is no number", {}, "UPDATE finale SET perc = 'abc' WHERE pos = 17"},
        // seq(1..13, 2); sequence 2 is switched on.
        {"switched-on sequence empty",
         {},
         "UPDATE prospetto SET prosp = '0' WHERE rowid BETWEEN 4719 AND 4731"},
        {"finale longer than n_fin", {{5368, "4"}}, nullptr},
        {"column outside the integral", {}, "UPDATE finale SET pos = 2593 WHERE pos = 17"},
        {"no prospetto table", {}, "DROP TABLE prospetto"},
        {"fractional column number", {}, "UPDATE finale SET pos = 17.5 WHERE pos = 17"},
        // A file brings rows, never schema: each of these would make a later save of the
        // opened system write no columns, or other columns than the result's.
        {"trigger on finale", {}, "CREATE TRIGGER t BEFORE INSERT ON finale BEGIN SELECT RAISE(IGNORE); END"},
        {"finale a view",
         {},
         "CREATE TABLE f2 AS SELECT * FROM finale; DROP TABLE finale; CREATE VIEW finale AS SELECT * FROM "
         "f2"},
        {"index on finale", {}, "CREATE INDEX i ON finale (pos)"},
        {"table with a check",
         {},
         "CREATE TABLE f2 AS SELECT * FROM finale; DROP TABLE finale;"
         "CREATE TABLE finale (pos INTEGER, perc INTEGER CHECK (perc >= 0)); INSERT INTO finale SELECT * "
         "FROM f2;"
         "DROP TABLE f2"},
    };
    for (const Case& c : cases) {
        // Starts again from the good file for each case, so that the damage of the cases does not
        // add up.
        fs::copy_file(dir_ / "buono.cv2", dir_ / "cattivo.cv2", fs::copy_options::overwrite_existing);
        for (const auto& [n, v] : c.rows)
            setRow("cattivo.cv2", n, v);
        if (c.sql) openWork("cattivo.cv2").executeScript(c.sql);

        auto m = fresh();
        // Gives the current system marks of its own, which loading a file would overwrite. The
        // team is set in both copies, so the model still counts as unchanged.
        m->conc_n = "7";
        m->sqd(3, 1) = 55;
        m->sqd_el(3, 1) = 55;
        const auto before = std::make_unique<Module1>(*m);
        const std::string work = readBytes(dir_ / "sist.mdb");
        const auto names = files();
        // The message must contain the name of the file in quotes, so that the user can tell which
        // file was refused.
        sysfile::testing::expectSystemFileError([&] { open_system(*m, at("cattivo.cv2")); },
                                                SystemFileError::Kind::BadFile, "\"cattivo.cv2\"", c.what);
        expectSameSystem(*before, *m);
        // Name and validity are checked here because expectSameSystem() does not cover them.
        // annulla stays true, as start-up set it.
        EXPECT_EQ(m->nome_sist, before->nome_sist) << c.what;
        EXPECT_TRUE(m->annulla) << c.what;
        EXPECT_EQ(readBytes(dir_ / "sist.mdb"), work) << c.what;
        EXPECT_EQ(files(), names) << c.what;
    }
}

TEST_F(SystemFileTest, NotADatabaseOrAMissingFileIsRefused) {
    std::ofstream(dir_ / "testo.cv2") << "not a database";
    auto m = fresh();
    const std::string work = readBytes(dir_ / "sist.mdb");
    EXPECT_THROW(open_system(*m, at("testo.cv2")), SystemFileError);
    // Opening a name that does not exist must not create a database of that name. The count at the
    // end allows for it: six files from SetUp() and "testo.cv2" make 7.
    EXPECT_THROW(open_system(*m, at("manca.cv2")), SystemFileError);
    EXPECT_EQ(readBytes(dir_ / "sist.mdb"), work);
    EXPECT_EQ(files().size(), 7u);
}

// Only a regular file of a plausible size is read; a pipe or a device is refused at once.
TEST_F(SystemFileTest, WhatIsNoPlausibleFileIsRefusedAtOnce) {
    // Opening a pipe for reading waits until somebody writes to it, and nobody does here. The test
    // would hang if the file were opened before its type is checked.
    ASSERT_EQ(::mkfifo(at("tubo.cv2").c_str(), 0600), 0);
    // Reading the device would not come to an end, so it must be refused by its type. The link
    // gives it a valid system file name.
    fs::create_symlink("/dev/zero", dir_ / "zero.cv2");
    { std::ofstream(dir_ / "grande.cv2") << "x"; }
    // One byte above the limit is the smallest size that must be refused.
    fs::resize_file(dir_ / "grande.cv2", kMaxSystemFileBytes + 1); // sparse: nothing is written
    const std::string work = readBytes(dir_ / "sist.mdb");
    for (const char* name : {"tubo.cv2", "zero.cv2", "grande.cv2"}) {
        SCOPED_TRACE(name);
        auto m = fresh();
        sysfile::testing::expectSystemFileError([&] { open_system(*m, at(name)); },
                                                SystemFileError::Kind::BadFile);
        EXPECT_TRUE(m->annulla);
    }
    EXPECT_EQ(readBytes(dir_ / "sist.mdb"), work);
    EXPECT_EQ(files().size(), 9u); // nothing left behind
}

TEST_F(SystemFileTest, TheWholeRangeOfAColumnOpens) {
    saveFilled("limiti.cv2");
    // The first and last column of the 2592 of the integral, with the sums 0 and 1300.
    openWork("limiti.cv2")
        .executeScript("UPDATE finale SET perc = 1300 WHERE pos = 1;"
                       "UPDATE finale SET perc = 0 WHERE pos = 2592");
    // The new sums are the two ends of the range, 0 and 13 x 100 = 1300, on the last and the first
    // column. An opening that treated either end as outside would throw here.
    auto m = fresh();
    EXPECT_NO_THROW(open_system(*m, at("limiti.cv2")));
    EXPECT_EQ(finale("sist.mdb"), (std::vector<std::pair<long long, long long>>{
                                      {2592, 0}, {1, 1300}, {17, 640}, {400, 640}, {33, 100}}));
}

// A save killed before its rename leaves its temporary files; the next save into that folder
// removes them, and leaves the files of a save still running and everything else.
TEST_F(SystemFileTest, SaveRemovesWhatAKilledSaveLeft) {
    fs::create_directories(dir_ / "archivio");
    // The number after ".tmp" is the process that made the file. 99999999 is above the highest
    // number Linux gives to a process, so none can be running. The list covers the journal beside
    // a temporary file, a suffix of six characters, and a name in capitals.
    const std::vector<std::string> stale = {"vecchio.cv2.tmp99999999-3", "vecchio.cv2.tmp99999999-3-journal",
                                            "vecchio.cv2.tmp99999999-3.Ab12cD", "ALTRO.CV2.tmp99999999-1"};
    const std::vector<std::string> kept = {"vecchio.cv2.tmp1-2",          // pid 1 runs
                                           "elenco.col.tmp99999999-1",    // another kind of file
                                           "vecchio.cv2.tmp99999999-x",   // not such a name
                                           "vecchio.cv2.tmp99999999-3.b", // nor this
                                           "note.cv2"};
    for (const auto& n : stale)
        std::ofstream(dir_ / "archivio" / n) << "resto";
    for (const auto& n : kept)
        std::ofstream(dir_ / "archivio" / n) << "resto";
    fill(*a_);
    // The cleaning takes place in the folder saved into, which here is not the program folder. The
    // new file must be all that the save adds.
    save_system(*a_, (dir_ / "archivio" / "nuovo.cv2").string());

    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_ / "archivio"))
        left.insert(e.path().filename().string());
    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert("nuovo.cv2");
    EXPECT_EQ(left, expected);
}

// An opening killed before it was done leaves its copy beside "sist.mdb"; the next opening removes
// it, and leaves the copy of an opening still running and the temporary files of other kinds.
TEST_F(SystemFileTest, OpenRemovesWhatAKilledOpeningLeft) {
    saveFilled("buono.cv2");
    const std::vector<std::string> stale = {"sist.mdb.tmp99999999-1",
                                            "sist.mdb.tmp99999999-1.tmp99999999-2.Ab12cD"};
    // tempPathBeside() builds the name with the number of the process that calls it, which is this
    // test and therefore running. The second name is that of a killed save and not of an opening,
    // so it stays until something is saved into this folder.
    const std::vector<std::string> kept = {fs::path(vb::tempPathBeside(at("sist.mdb"))).filename().string(),
                                           "buono.cv2.tmp99999999-3"};
    for (const auto* names : {&stale, &kept})
        for (const std::string& n : *names)
            std::ofstream(dir_ / n) << "resto";
    auto m = fresh();
    open_system(*m, at("buono.cv2"));
    EXPECT_EQ(vb::testing::tempNames(dir_), std::set<std::string>(kept.begin(), kept.end()));
}

TEST_F(SystemFileTest, RowsAfterTheLastAreIgnored) {
    saveFilled("lungo.cv2");
    // The extra row is Null on purpose: within the layout a Null is refused, so the file opens
    // only if reading stops after the last row of the layout.
    openWork("lungo.cv2").execute("INSERT INTO prospetto (prosp) VALUES (NULL)");
    auto m = fresh();
    EXPECT_NO_THROW(open_system(*m, at("lungo.cv2")));
    EXPECT_EQ(m->n_fin(0), 5);
}

// ------------------------------------------------------------------ teams archive of row 1

TEST_F(SystemFileTest, RowOneIsUsedOnlyWhenItNamesATeamsArchiveOfTheProgramFolder) {
    saveFilled("buono.cv2");
    fs::create_directories(dir_ / "sub");
    std::ofstream(dir_ / "sub" / "Squadre9.mdb") << "teams";
    // The target exists and is readable, so the archive can be turned down only because the name
    // is a link.
    fs::create_symlink("/etc/passwd", dir_ / "SquadreLink.mdb");
    struct Case {
        std::string row1;
        std::string archive;
        bool replaced;
    };
    // A name that is not used does not make the file bad. The system opens with the shipped
    // "Squadre.mdb", and the result says so in archive_replaced and in its notice. A path is
    // turned down even when it leads to a file that exists, as "sub/Squadre9.mdb" does.
    const std::vector<Case> cases = {
        {"SquadreB.mdb", "SquadreB.mdb", false},
        {"squadreb.MDB", "Squadre.mdb", true}, // matches the pattern, but no such file
        {"sub/Squadre9.mdb", "Squadre.mdb", true},
        {"/etc/passwd", "Squadre.mdb", true},
        {"SquadreLink.mdb", "Squadre.mdb", true}, // a link, whatever it points to
        {"../SquadreB.mdb", "Squadre.mdb", true},
        {"C:\\Corvane\\SquadreB.mdb", "Squadre.mdb", true},
        {"ttc.ini", "Squadre.mdb", true},
        {"", "Squadre.mdb", true},
    };
    for (const Case& c : cases) {
        setRow("buono.cv2", 1, c.row1);
        auto m = fresh();
        // Set to 1 so that the check for 0 means something: after an opening the archive comes
        // from the file or is its replacement, and no longer counts as the one of the settings.
        m->arc_def = 1;
        const OpenResult r = open_system(*m, at("buono.cv2"));
        EXPECT_EQ(m->arc_sqd, c.archive) << c.row1;
        EXPECT_EQ(r.archive_replaced, c.replaced) << c.row1;
        EXPECT_EQ(m->arc_def, 0) << c.row1;
        if (c.replaced)
            EXPECT_NE(r.notice.find("\"Squadre.mdb\""), std::string::npos) << r.notice;
        else
            EXPECT_TRUE(r.notice.empty());
        EXPECT_EQ(m->conc_n, "12") << c.row1; // the system itself opens
    }
}

// ------------------------------------------------------------------ regional rows

TEST_F(SystemFileTest, RegionalRowsReadInEitherForm) {
    saveFilled("buono.cv2");
    struct Case {
        vb::Regional regional;
        const char* text;
        float value;
    };
    // The first character is the decimal sign and the second the one that groups thousands. In the
    // Italian setting "." groups, yet "12.5" must be read as 12.5 and not as 125, because files
    // are written with ".".
    const vb::Regional italian{U',', U'.'}, english{U'.', U','};
    const std::vector<Case> cases = {
        {italian, "12.5", 12.5f}, {italian, "12,5", 12.5f}, {italian, " 7 ", 7.0f},
        {english, "12.5", 12.5f}, {english, "0.25", 0.25f},
    };
    for (const Case& c : cases) {
        // Set before the opening, as the text is turned into a number while the file is read. The
        // row is rewritten for each case, so the cases do not influence one another.
        vb::setRegional(c.regional);
        setRow("buono.cv2", 5337, c.text); // distc_d
        auto m = fresh();
        open_system(*m, at("buono.cv2"));
        EXPECT_EQ(m->distc_d, c.value) << c.text;
        EXPECT_EQ(m->distc_d_el, c.value) << c.text;
    }
}

TEST_F(SystemFileTest, AFileSavedUnderOneRegionalSettingOpensUnderAnother) {
    vb::setRegional({U'.', U','});
    saveFilled("a.cv2");
    // Changes the setting between writing and reading, as when a file moves to another machine.
    // Both copies of the fractional values must still be equal.
    vb::setRegional({U',', U'.'});
    auto m = fresh();
    open_system(*m, at("a.cv2"));
    expectSameSystem(*a_, *m);
}

// ------------------------------------------------------------------ file names

TEST(SystemFileNames, Extensions) {
    EXPECT_TRUE(has_cv2_extension("/home/u/giornata.cv2"));
    EXPECT_TRUE(has_cv2_extension("GIORNATA.CV2")); // any letter case
    EXPECT_TRUE(has_cv2_extension("a.Cv2"));
    EXPECT_FALSE(has_cv2_extension("a.cv"));
    EXPECT_FALSE(has_cv2_extension("a.cv2.bak"));
    EXPECT_EQ(with_cv2_extension("/home/u/giornata"), "/home/u/giornata.cv2");
    // The dot in the folder name is no extension, so ".cv2" is added after the last part of the
    // path.
    EXPECT_EQ(with_cv2_extension("/home/u.d/giornata"), "/home/u.d/giornata.cv2");
    EXPECT_EQ(with_cv2_extension("/home/u/giornata.CV2"), "/home/u/giornata.CV2");
    // Another extension is left as it is and not extended to ".txt.cv2". save_system() then
    // refuses such a name.
    EXPECT_EQ(with_cv2_extension("/home/u/giornata.txt"), "/home/u/giornata.txt");
    EXPECT_EQ(file_title("/home/u/giornata.cv2"), "giornata.cv2");
}

// ------------------------------------------------------------------ Nuovo

TEST_F(SystemFileTest, NewResetsTheSystemAndTakesTheArchiveFromTheSettings) {
    fill(*a_);
    // The next lines set what "Nuovo" must reset, such as the selected reduction, and what it must
    // leave alone, such as the price and the list of signs. Values unlike those of a new model are
    // needed to tell the two apart.
    a_->arc_def = 0;
    a_->rid_sel = 2;
    a_->stampa_ok = -1;
    a_->rid_fatta = -1;
    a_->mk_lsegni();
    a_->prezzo = 900;
    const std::string work = readBytes(dir_ / "sist.mdb");
    new_system(*a_);

    // The yardstick is a model made as at start-up, with the archive named in the settings and no
    // columns. expectSameSystem() then covers the stored values in one call.
    auto start = fresh();
    start->arc_sqd = "Squadre.mdb";
    start->n_fin(0) = 0;
    expectSameSystem(*start, *a_);
    EXPECT_EQ(a_->arc_sqd, "Squadre.mdb");
    EXPECT_EQ(a_->arc_def, 1);
    EXPECT_EQ(a_->nome_sist, "nuovo.cv2");
    EXPECT_TRUE(a_->annulla);
    EXPECT_EQ(a_->rid_sel, 0);
    EXPECT_EQ(a_->auto_rest, -1);
    EXPECT_EQ(a_->sist_cmp(), 0);
    // Left as they were.
    EXPECT_EQ(a_->stampa_ok, -1);
    EXPECT_EQ(a_->rid_fatta, -1);
    EXPECT_EQ(a_->lsegni(1, 1), 2);
    EXPECT_EQ(a_->prezzo, 900);
    // Only the model is reset. The columns of the last result stay in the working database, and
    // n_fin(0) = 0 with annulla true says that they do not count.
    EXPECT_EQ(readBytes(dir_ / "sist.mdb"), work);
}

// "Nuovo" takes rows 2 and 3 as start-up does: a teams archive of the program folder only.
TEST_F(SystemFileTest, NewTakesTheShippedArchiveForOneOutsideTheFolder) {
    db::Database::open(at("ttc.ini"), db::connectString(kSettings))
        .execute("UPDATE tab_ini SET param = '/etc/Squadre.mdb' WHERE ID_param = 2");
    // A name different from the shipped one, so the check below shows that the archive was
    // replaced and not simply kept.
    a_->arc_sqd = "SquadreB.mdb";
    // The file name itself would be acceptable; it is the path to another folder that rules it
    // out. The reset still takes place, and the notice is returned as text for the caller to show.
    EXPECT_EQ(new_system(*a_), "L'archivio squadre \"/etc/Squadre.mdb\" indicato nel file delle impostazioni "
                               "\"ttc.ini\" non è utilizzabile: viene usato l'archivio \"Squadre.mdb\" "
                               "fornito con il programma.");
    EXPECT_EQ(a_->arc_sqd, "Squadre.mdb");
    // Row 3 of the settings still says 1, but that mark goes with the archive of row 2, which is
    // not in use.
    EXPECT_EQ(a_->arc_def, 0);

    db::Database::open(at("ttc.ini"), db::connectString(kSettings))
        .execute("UPDATE tab_ini SET param = 'SquadreB.mdb' WHERE ID_param = 2");
    // An empty text means that the archive of the settings was taken as named. arc_def is then the
    // 1 of row 3.
    EXPECT_EQ(new_system(*a_), "");
    EXPECT_EQ(a_->arc_sqd, "SquadreB.mdb");
    EXPECT_EQ(a_->arc_def, 1);
}

TEST_F(SystemFileTest, NewWithoutReadableSettingsChangesNothing) {
    fill(*a_);
    const auto before = std::make_unique<Module1>(*a_);
    fs::remove(dir_ / "ttc.ini");
    // The settings have to be read before the reset begins. In the other order the user would lose
    // the current system to a command that then fails.
    sysfile::testing::expectSystemFileError([&] { new_system(*a_); }, SystemFileError::Kind::Failed,
                                            "ttc.ini", "no settings, yet reset");
    expectSameSystem(*before, *a_);
    // Checked separately, because the archive name is not among the values expectSameSystem()
    // compares.
    EXPECT_EQ(a_->arc_sqd, "SquadreB.mdb");
}

} // namespace
} // namespace corvane
