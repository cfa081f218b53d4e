// The A4 report's lines without windows: golden row tables for a few systems (neither option,
// the listing alone, every filter section enabled, the sections' corner cases), the listing of a
// range (four cells to a line, "A:" beyond the last column), numbers written out in full, the
// typed range, a cost beyond 32 bits, and the report database rebuilt from its template for
// every print, which a failed or killed build leaves as it was.

#include "corvane/outputs/A4Report.h"

#include "corvane/outputs/tests/outputs_test_util.h"
#include "db/database.h"
#include "db/recordset.h"
#include "sysfile/safefile.h"
#include "vb/number.h"

#include "testing/reportlines.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace corvane {
namespace {

using testing::make_column_list;
using testing::TempFolder;

// A line written as its fields joined by '|' ("~" a null field).
ReportLine L(std::string_view text) {
    return report::testing::parse_line<ReportLine>(text);
}
const ReportLine B = L(" "); // a blank line
using report::testing::expect_lines;
using report::testing::show_line;

// A fresh model as after start-up, with the contest and a forecast: match 1 "1X2" at 40/30/30,
// match 2 "1X" at 60/40, match 3 "X" fixed, every other match "1" fixed; 6 integral columns.
std::unique_ptr<Module1> system_model(const std::string& app_path) {
    vb::setRegional({U',', U'.'});
    auto m = std::make_unique<Module1>();
    m->reset_all();
    m->app_path = app_path;
    m->conc_n = "12";
    m->conc_data = "01/02/2003";
    const auto choose = [&](int mt, int s, int perc) {
        m->pron(mt, s) = 1;
        m->picc(mt, s) = perc;
    };
    choose(1, 1, 40);
    choose(1, 2, 30);
    choose(1, 3, 30);
    choose(2, 1, 60);
    choose(2, 2, 40);
    choose(3, 2, 100);
    for (int mt = 4; mt <= 13; ++mt)
        choose(mt, 1, 100);
    m->n_int = 6.0;
    m->n_fin(0) = 6;
    m->prezzo = 800;
    return m;
}

TeamNames teams() {
    TeamNames t;
    t(1, 1) = "MILAN";
    t(1, 2) = "INTER";
    t(2, 2) = "ROMA"; // match 2 has no home team, match 3 no team at all
    for (int mt = 4; mt <= 13; ++mt) {
        t(mt, 1) = "CASA" + std::to_string(mt);
        t(mt, 2) = "OSPITE" + std::to_string(mt);
    }
    return t;
}

std::vector<ReportLine> run(Module1& m, const A4Options& o, Long* listed = nullptr) {
    std::vector<ReportLine> out;
    const Long n = write_a4_report(m, teams(), o, [&](const ReportLine& l) { out.push_back(l); });
    if (listed) *listed = n;
    return out;
}

const std::vector<ReportLine> kHeading = {L("CONC. N.12|DEL 01/02/2003"), B, B, B};

const std::vector<ReportLine> kMatches = {
    L("SQUADRE:|PRONOSTICO:|PICCHETTO:"),
    B,
    L("MILAN - INTER|1X2|40%  30%  30%  "),
    L("*     - ROMA|1X|60%  40%  0%  "),
    L("*     -     *|X|100%  0%  0%  "),
    L("CASA4 - OSPITE4|1|100%  0%  0%  "),
    L("CASA5 - OSPITE5|1|100%  0%  0%  "),
    L("CASA6 - OSPITE6|1|100%  0%  0%  "),
    L("CASA7 - OSPITE7|1|100%  0%  0%  "),
    L("CASA8 - OSPITE8|1|100%  0%  0%  "),
    L("CASA9 - OSPITE9|1|100%  0%  0%  "),
    L("CASA10 - OSPITE10|1|100%  0%  0%  "),
    L("CASA11 - OSPITE11|1|100%  0%  0%  "),
    L("CASA12 - OSPITE12|1|100%  0%  0%  "),
    L("CASA13 - OSPITE13|1|100%  0%  0%  "),
    B,
    B,
};

std::vector<ReportLine> join(std::initializer_list<std::vector<ReportLine>> parts) {
    std::vector<ReportLine> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Every filter enabled, each with rows on and off.
void enable_every_filter(Module1& m) {
    m.pres_on = 1;
    m.pres(1, 15) = 1;
    for (int c : {3, 4, 5})
        m.pres(1, c + 1) = 1;
    m.pres(2, 4) = 1; // sign X is off: its values are not shown
    m.pres(3, 15) = 1;
    m.pres(3, 1) = 1;

    m.cons_on = 1;
    m.cons_gen(1, 15) = 1;
    m.cons_gen(1, 2) = 1;
    m.cons_gen(1, 3) = 1;
    m.cons_gen(2, 15) = 1;
    m.cons_gen(2, 1) = 1;
    m.cons_gen(2, 2) = 1;
    m.cons_pti(1, 15) = 1; // band 1, sign 1: 1, 2, 3
    for (int l : {1, 2, 3})
        m.cons_pti(1, l + 1) = 1;
    m.cons_pti(3, 15) = 1; // band 1, sign 2: on, nothing allowed
    m.cons_pti(5, 3) = 1;  // band 2: every row off, not written
    m.cons_pti(8, 15) = 1; // band 3, sign X: 0, 1
    m.cons_pti(8, 1) = 1;
    m.cons_pti(8, 2) = 1;

    m.par_on = 1;
    m.par(0) = 1;
    m.par(2) = 1;
    m.simm_on = 1;
    m.simm(1) = m.simm(3) = m.simm(6) = 1;

    m.dists_on = 1;
    m.dists(1, 13) = 1;
    m.dists(1, 1) = m.dists(1, 2) = m.dists(1, 3) = 1;
    m.dists(2, 13) = 1;
    m.dists(2, 2) = m.dists(2, 12) = 1;

    m.qand_on = 1;
    m.qand_pti(1, 15) = 1;
    m.qand_pti(1, 3) = m.qand_pti(1, 4) = 1;
    m.qand(1, 1, 1) = 1;
    m.qand(2, 1, 1) = 1;
    m.qand(2, 1, 2) = 2;
    m.qand(3, 1, 2) = 3; // only the second slot: no member of the filter
    m.qand(1, 2, 1) = 3; // filter 2 holds signs but is off
    m.qand_pti(5, 15) = 1;
    m.qand_pti(5, 1) = m.qand_pti(5, 2) = 1;
    m.qand(13, 5, 1) = 3;
    m.qand_ltxt(1) = "Filtri: 1 5 Punti: 1 2 ";
    m.qand_ltxt(3) = "Filtri: 1 Punti: 1 ";

    m.qor_on = 1;
    m.qor_pti(3, 15) = 1;
    m.qor_pti(3, 2) = 1;
    m.qor(1, 3, 1) = 2;
    m.qor(1, 3, 2) = 3;
    m.qor(2, 3, 1) = 1;
    m.qor_pti(4, 15) = 1; // on, no points allowed
    m.qor(4, 4, 1) = 2;

    m.fder_on = 1;
    const int formulas[][4] = {{7, 5, 4, 4}, {8, 6, 4, 3}, {9, 6, 5, 2}};
    for (const auto& f : formulas)
        for (int i = 1; i <= 3; ++i)
            m.fder(f[0], i) = static_cast<Byte>(f[i]);
    m.fder(7, 4) = 1;
    m.fder(8, 4) = 1;

    m.int_on = 1;
    m.int_gen = 1;
    m.int_min = 2;
    m.int_max = 9;
    m.int_fasce(2, 5) = 1;
    m.int_fasce(4, 3) = 1;
    m.int_fasce(4, 5) = 1;

    m.picc_on = 1;
    m.prange(2, 1) = 35.5f;
    m.prange(2, 2) = 60.25f;
    m.prange(2, 3) = 1.0f;
    m.prange(4, 1) = 10.0f; // off
    m.picc_escl = 1;

    m.distc_on = 1;
    m.distc_simm = 0;
    m.distc_rif(1) = "1";
    m.distc_rif(2) = "X";
    for (int mt = 4; mt <= 13; ++mt)
        m.distc_rif(mt) = "2";
    m.distc_sx = 1.5f;
    m.distc_dx = 2.0f;

    m.seq_on = 1;
    m.seq_pti(1, 15) = 1;
    m.seq_pti(1, 1) = m.seq_pti(1, 2) = 1;
    m.seq(1, 1) = 1;
    m.seq(2, 1) = 2;
    m.seq(4, 1) = 3; // after the first empty cell: not part of the sequence
    m.seq(1, 2) = 2; // sequence 2 is off

    m.rid_tipo = 2;
}

TEST(A4Report, NeitherOptionGivesTheContestLineAndThreeBlankLines) {
    TempFolder t;
    auto m = system_model(t.file(""));
    m->conc_n = "7";
    m->conc_data = "";
    expect_lines(run(*m, {false, false, 0, 0}), {L("CONC. N.7|DEL "), B, B, B});
}

TEST(A4Report, TheSummaryOfAnUnfilteredSystem) {
    TempFolder t;
    auto m = system_model(t.file(""));
    expect_lines(
        run(*m, {true, false, 0, 0}),
        join({kHeading, kMatches, {B, B, L("COL. INTEGRALI: 6"), L("COL. FINALI: 6"), L("COSTO  £4800")}}));
    // The tables of chosen signs and percentages were rebuilt from the forecast.
    EXPECT_EQ(m->lsegni(2, 2), 2);
    EXPECT_EQ(m->lperc(1, 3), 30);
}

TEST(A4Report, EveryEnabledFilterIsWrittenInItsWords) {
    TempFolder t;
    auto m = system_model(t.file(""));
    enable_every_filter(*m);
    const std::vector<ReportLine> filters = {
        L("PRESENZE: |SEGNO '1'|SEGNO 'X'|SEGNO '2'"),
        L("~|3,4,5|*|0"),
        B,
        B,
        L("CONSECUTIVITA' GEN.:|SEGNO '1'|SEGNO 'X'|SEGNO '2'"),
        L("~|1,2|0,1|*"),
        B,
        B,
        L("CONSEC. FASCIA 1-3:|SEGNO '1'|SEGNO 'X'|SEGNO '2'"),
        L("~|1,2,3|*|*"),
        L("CONSEC. FASCIA 7-9:|SEGNO '1'|SEGNO 'X'|SEGNO '2'"),
        L("~|*|0,1|*"),
        B,
        B,
        L("PARALLELI:|AMMESSI"),
        L("~|0,2"),
        B,
        B,
        L("SIMMETRIE:|AMMESSE"),
        L("~|1,3,6"),
        B,
        B,
        L("DISTANZE SEGNI: |SEGNO '1'|SEGNO 'X'|SEGNO '2'"),
        L("~|1,2,3|2,12|*"),
        B,
        B,
        L("QUADRI AND:|COL. FILTRO|PUNTI"),
        L("~|1]  1 (1X) _ _ _ _ _ _ _ _ _ _ _ |2,3"),
        L("~|5]  _ _ _ _ _ _ _ _ _ _ _ _ 2 |0,1"),
        B,
        L("LINK DEI FILTRI AND:|Filtri: 1 5 Punti: 1 2 "),
        L("~|Filtri: 1 Punti: 1 "),
        B,
        B,
        L("QUADRI OR:|COL. FILTRO|PUNTI"),
        L("~|(X2)1-----------|1"),
        L("~|---X---------|"),
        B,
        B,
        L("FORMULE AMMESSE:|5 - 4 - 4 "),
        L("~|6 - 4 - 3 "),
        B,
        B,
        L("INTERRUZIONI GEN.:|2 - 9"),
        L("INTERR. FASCIA 4-6|0 - 2"),
        L("INTERR. FASCIA 10-13|1 - 3"),
        B,
        B,
        L("PICCHETTO: |ESTRAI FASCE"),
        L("~|0% - 100%"),
        L("~|35,5% - 60,25%"),
        L("~|ESCLUDI PERCENTUALI UGUALI"),
        L("~|Sì"),
        B,
        B,
        L("DISTANZA COLONNE: |RIFERIMENTO|DISTANZA ASIMMETRICA"),
        L("~|1 X  2 2 2 2 2 2 2 2 2 2 |SX: 1,5 / DX: 2"),
        B,
        B,
        L("SEQUELE: |SEQ.|PRESENZE AMMESSE"),
        L("~|1X|0,1"),
        B,
        B,
        L("RIDUZIONE: |GARANZIA N-1"),
        B,
        B,
        B,
        B,
        L("COL. INTEGRALI: 6"),
        L("COL. FINALI: 6"),
        L("COSTO  £4800"),
    };
    expect_lines(run(*m, {true, false, 0, 0}), join({kHeading, kMatches, filters}));
}

TEST(A4Report, SectionsWithNothingOnAndTheOtherModes) {
    TempFolder t;
    auto m = system_model(t.file(""));
    // Enabled sign tables with no sign on: no heading, a star for every sign. Consecutiveness
    // with no band row on writes no band. The symmetric distance, the first-N mode, N-2.
    m->pres_on = 1;
    m->cons_on = 1;
    m->dists_on = 1;
    m->qand_on = 1; // no filter on, no LINK line
    m->fder_on = 1; // no formula allowed
    m->int_on = 1;  // neither the general range nor a band on
    m->picc_on = 1;
    m->picc_mfasce = 0;
    m->picc_mprime = 1;
    m->picc_n = 250;
    m->distc_on = 1;
    m->distc_d = 0.125f;
    m->rid_tipo = 3;
    const std::vector<ReportLine> stars = {L("~|*|*|*"), B, B};
    expect_lines(
        run(*m, {true, false, 0, 0}),
        join({kHeading,
              kMatches,
              stars,
              stars,
              {B, B},
              stars,
              {L("QUADRI AND:|COL. FILTRO|PUNTI"), B, B, B},
              {B, B},
              {B, B},
              {L("PICCHETTO: |ESTRAI PRIME"), L("~|250"), B, B},
              {L("DISTANZA COLONNE: |RIFERIMENTO|DISTANZA SIMMETRICA"), L("~|             |0,125"), B, B},
              {L("RIDUZIONE: |GARANZIA N-2"), B, B},
              {B, B, L("COL. INTEGRALI: 6"), L("COL. FINALI: 6"), L("COSTO  £4800")}}));
}

// The percentage bounds and the column distances are written out in full with the regional
// separator, never in exponent form, from the digits of the Single the window stored.
TEST(A4Report, SmallAndWholeValuesAreWrittenOutInFull) {
    TempFolder t;
    auto m = system_model(t.file(""));
    m->picc_on = 1;
    m->distc_on = 1;
    const auto after = [](const std::vector<ReportLine>& lines, const std::string& heading) {
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].campo[0] == heading) return show_line(lines[i + 1]);
        return std::string("no ") + heading;
    };
    struct Case {
        Single v;
        const char* text;
    };
    const Case cases[] = {{0.00001f, "0,00001"}, {0.00005f, "0,00005"}, {0.5f, "0,5"}, {12, "12"},
                          {100, "100"},          {33.333f, "33,333"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string v = c.text;
        m->prange(1, 1) = c.v;
        m->prange(1, 2) = 50;
        m->distc_simm = 1;
        m->distc_d = c.v;
        EXPECT_EQ(after(run(*m, {true, false, 0, 0}), "PICCHETTO: "), show_line(L("~|" + v + "% - 50%")));
        EXPECT_EQ(after(run(*m, {true, false, 0, 0}), "DISTANZA COLONNE: "),
                  show_line(L("~|             |" + v)));
        m->distc_simm = 0;
        m->distc_sx = c.v;
        m->distc_dx = 0.5f;
        EXPECT_EQ(after(run(*m, {true, false, 0, 0}), "DISTANZA COLONNE: "),
                  show_line(L("~|             |SX: " + v + " / DX: 0,5")));
    }
}

TEST(A4Report, TheListingHoldsFourColumnsALineThenTheTotals) {
    TempFolder t;
    auto m = system_model(t.file(""));
    std::vector<std::string> cols;
    for (int i = 1; i <= 9; ++i)
        cols.push_back(std::string(12, '1') + std::to_string(i % 3 == 0 ? 2 : 1));
    make_column_list(t, cols);
    m->n_fin(0) = 9;
    const auto cell = [&](int id) {
        return std::to_string(id) + ":  " + cols[static_cast<std::size_t>(id - 1)];
    };

    // Only "Colonne": the listing of columns 1 to 7, a line of four and a line of three.
    Long listed = 0;
    const auto got = run(*m, {false, true, 1, 7}, &listed);
    EXPECT_EQ(listed, 7);
    expect_lines(got, join({kHeading,
                            {B, B, L("SVILUPPO COLONNARE:"), B},
                            {L(cell(1) + "|" + cell(2) + "|" + cell(3) + "|" + cell(4)),
                             L(cell(5) + "|" + cell(6) + "|" + cell(7))},
                            {B, B, L("COL. INTEGRALI: 6"), L("COL. FINALI: 9"), L("COL. STAMPATE: 7"),
                             L("COSTO  £7200")}}));

    // Both options: the summary without its totals, then the listing and its totals.
    const auto both = run(*m, {true, true, 2, 2});
    expect_lines(std::vector<ReportLine>(both.begin() + 4, both.end()),
                 join({kMatches,
                       {B, B},
                       {B, B, L("SVILUPPO COLONNARE:"), B, L(cell(2))},
                       {B, B, L("COL. INTEGRALI: 6"), L("COL. FINALI: 9"), L("COL. STAMPATE: 1"),
                        L("COSTO  £7200")}}));

    // "A:" beyond the last column lists up to the last one and counts what it listed.
    struct Case {
        Long da, a, listed, lines;
    };
    for (const Case c : {Case{1, 9, 9, 3}, Case{5, 100, 5, 2}, Case{9, 9, 1, 1}, Case{8, 1000000, 2, 1}}) {
        const auto lines = run(*m, {false, true, c.da, c.a}, &listed);
        EXPECT_EQ(listed, c.listed) << c.da << "-" << c.a;
        ASSERT_EQ(lines.size(), 4u + 4u + static_cast<std::size_t>(c.lines) + 6u) << c.da << "-" << c.a;
        EXPECT_EQ(lines[8].campo[0], cell(c.da));
        EXPECT_EQ(lines[lines.size() - 7].campo[(c.listed - 1) % 4], cell(c.da + c.listed - 1));
        EXPECT_EQ(lines[lines.size() - 2], L("COL. STAMPATE: " + std::to_string(c.listed)));
    }
}

TEST(A4Report, ACostBeyondThirtyTwoBits) {
    TempFolder t;
    auto m = system_model(t.file(""));
    // The full integral of 13 triples at 1500 lire a column.
    m->n_int = 1594323.0;
    m->n_fin(0) = 1594323;
    m->prezzo = 1500;
    EXPECT_EQ(cost_of(m->n_fin(0), m->prezzo), 2391484500LL);
    const auto lines = run(*m, {true, false, 0, 0});
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], L("COL. INTEGRALI: 1594323"));
    EXPECT_EQ(lines.back(), L("COSTO  £2391484500"));
}

TEST(A4Report, ATypedRangeIsTwoColumnNumbersFromAColumnOfTheList) {
    vb::setRegional({U',', U'.'});
    struct Case {
        const char* da;
        const char* a;
        Long columns;
        std::optional<A4Range> expected;
    };
    const Case cases[] = {
        {"1", "9", 9, A4Range{1, 9}},
        {" 3 ", "3", 9, A4Range{3, 3}},     // one column, blanks around
        {"2", "5000", 9, A4Range{2, 5000}}, // "A:" has no upper bound
        {"1.000", "1.500", 2000, A4Range{1000, 1500}},
        {"0", "5", 9, std::nullopt},   // before the first column
        {"10", "12", 9, std::nullopt}, // "Da:" beyond the last column
        {"6", "5", 9, std::nullopt},   // "A:" before "Da:"
        {"-1", "3", 9, std::nullopt},
        {"a", "5", 9, std::nullopt}, // not a number
        {"1", "", 9, std::nullopt},
        {"2,5", "4", 9, std::nullopt}, // not a whole number
        {"1", "1", 0, std::nullopt},   // no columns
    };
    for (const Case& c : cases)
        EXPECT_EQ(check_a4_range(c.da, c.a, c.columns), c.expected) << c.da << " / " << c.a;
    EXPECT_EQ(column_number("4,0"), 4);
    EXPECT_EQ(column_number("9999999"), 9999999);
    EXPECT_EQ(column_number("3000000000"), std::nullopt);
}

// The report database of the program folder and its template "stama4.bak" (with `extra`, SQL
// run on the template after its table is made).
class A4Database : public ::testing::Test {
  protected:
    void SetUp() override {
        m_ = system_model(t_.file(""));
        makeTemplate();
    }

    void makeTemplate(const std::string& extra = {}) {
        std::filesystem::remove(t_.file("stama4.bak"));
        db::Database d = db::Database::create(t_.file("stama4.bak"), connect_);
        d.execute("CREATE TABLE prospetto (campo1 TEXT, campo2 TEXT, campo3 TEXT, campo4 TEXT)");
        if (!extra.empty()) d.executeScript(extra);
    }

    void build(const A4Options& o) { build_a4_database(*m_, teams(), o, connect_); }

    std::vector<ReportLine> rows() const {
        std::vector<ReportLine> out;
        db::Database d = db::Database::open(t_.file("stama4.mdb"), connect_);
        for (db::Recordset rs = d.query("SELECT * FROM prospetto ORDER BY rowid"); !rs.eof(); rs.moveNext()) {
            ReportLine l;
            for (std::size_t c = 0; c < 4; ++c) {
                const vb::Variant v = rs.field("CAMPO" + std::to_string(c + 1));
                if (!v.isNull()) l.campo[c] = v.toString();
            }
            out.push_back(l);
        }
        return out;
    }

    // The names of the files in the program folder.
    std::set<std::string> files() const {
        std::set<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(t_.file("")))
            out.insert(e.path().filename().string());
        return out;
    }

    TempFolder t_;
    std::unique_ptr<Module1> m_;
    const std::string connect_ = db::connectString("a4");
};

// Its rows are the writer's lines, null cells kept; every print starts again from the empty
// template.
TEST_F(A4Database, EachPrintRebuildsTheReportDatabaseFromItsTemplate) {
    enable_every_filter(*m_);
    build({true, false, 0, 0});
    expect_lines(rows(), run(*m_, {true, false, 0, 0}));

    build({false, false, 0, 0});
    expect_lines(rows(), kHeading);
    EXPECT_EQ(files(), (std::set<std::string>{"stama4.bak", "stama4.mdb"}));
}

// A build that fails halfway reports its own cause, also when the failure has already ended the
// transaction (a trigger's rollback here, a full disk in use), and leaves the last report whole
// with no temporary file beside it.
TEST_F(A4Database, AFailedBuildReportsItsCauseAndKeepsTheLastReport) {
    build({false, false, 0, 0});

    // A listing that cannot be read (no column list).
    try {
        build({false, true, 1, 2});
        ADD_FAILURE() << "the build went through";
    } catch (const sysfile::WriteFailed& e) {
        EXPECT_NE(std::string(e.what()).find("stampa.mdb"), std::string::npos) << e.what();
    }
    expect_lines(rows(), kHeading);

    makeTemplate("CREATE TRIGGER pieno BEFORE INSERT ON prospetto WHEN NEW.campo1 = 'SQUADRE:' "
                 "BEGIN SELECT RAISE(ROLLBACK, 'database or disk is full'); END;");
    try {
        build({true, false, 0, 0});
        ADD_FAILURE() << "the build went through";
    } catch (const sysfile::WriteFailed& e) {
        EXPECT_NE(std::string(e.what()).find("database or disk is full"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("rollback"), std::string::npos) << e.what();
    }
    expect_lines(rows(), kHeading);
    EXPECT_EQ(files(), (std::set<std::string>{"stama4.bak", "stama4.mdb"}));
}

// A build killed while it writes (here while its listing waits for a column list that another
// connection holds locked) leaves the last report whole; the next build removes what it left.
TEST_F(A4Database, ABuildKilledHalfwayKeepsTheLastReportAndTheNextBuildRemovesWhatItLeft) {
    build({false, false, 0, 0});
    make_column_list(t_, {"1111111111111", "111111111111X"});
    m_->n_fin(0) = 2;
    db::Database lock = db::Database::open(t_.file("stampa.mdb"));
    lock.executeScript("BEGIN EXCLUSIVE");

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            build({true, true, 1, 2});
        } catch (...) {
        }
        ::_exit(0);
    }
    // The child's temporary copy holds rows of its transaction once its journal is there.
    const std::string temp = "stama4.mdb.tmp" + std::to_string(child) + "-";
    const auto left = [&] {
        std::set<std::string> out;
        for (const std::string& f : files())
            if (f.starts_with(temp)) out.insert(f);
        return out;
    };
    const auto journal = [&] {
        for (const std::string& f : left())
            if (f.ends_with("-journal")) return true;
        return false;
    };
    for (int i = 0; i < 400 && !journal(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the build ended before it was killed";
    EXPECT_EQ(left().size(), 2u) << "the copy and its journal";
    expect_lines(rows(), kHeading);

    lock.rollback();
    lock.close();
    build({false, true, 1, 2});
    EXPECT_EQ(files(), (std::set<std::string>{"stama4.bak", "stama4.mdb", "stampa.mdb"}));
    EXPECT_EQ(rows().size(), 4u + 4u + 1u + 6u);
}

} // namespace
} // namespace corvane
