// The A4 report's lines without windows: golden row tables for both options off, the summary with
// every condition off and with every condition on, the column block of an interval, the corner
// cases of the sections (a list that admits nothing, an AND and an OR pattern, the reduction,
// the exclusion of equal percentages, the exact results never written), the two number forms,
// the typed interval, a cost beyond 32 bits, and the report database rebuilt from its template
// while a reader still holds the last report.

#include "vendaro/outputs/A4Report.h"

#include "db/database.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "vb/number.h"

#include "testing/reportlines.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro {
namespace {

namespace fs = std::filesystem;

// A line written as its fields joined by '|' ("~" a null field).
ReportLine L(std::string_view text) {
    return report::testing::parse_line<ReportLine>(text);
}
const ReportLine B = L(" "); // a blank line
using report::testing::expect_lines;

// A model as after start-up with the contest "12" of "01/02/03" and a base: position 1 "0" and
// "1" at 60 and 40, position 2 "M" at 100, position 3 "1", "2" and "M" at 20, 30 and 50, every
// other position "1" at 100; 12 integral columns, all developed, at 1000 lire.
std::unique_ptr<Module1> system_model() {
    vb::setRegional({U',', U'.'});
    auto m = std::make_unique<Module1>();
    static const char* const digits[] = {"0", "1", "2", "M"};
    for (std::size_t k = 1; k <= 4; ++k) {
        m->segni_cod(k) = static_cast<Byte>(k);
        m->segni_txt(k) = digits[k - 1];
    }
    m->rst_startup();
    m->concorso = "12";
    m->data_conc = "01/02/03";
    m->prezzo = 1000;
    const auto choose = [&](std::size_t i, std::size_t s, Integer perc) {
        m->base(i, s) = 1;
        m->picchetto(i, s) = perc;
    };
    choose(1, 1, 60);
    choose(1, 2, 40);
    choose(2, 4, 100);
    choose(3, 2, 20);
    choose(3, 3, 30);
    choose(3, 4, 50);
    for (std::size_t i = 4; i <= 12; ++i)
        choose(i, 2, 100);
    m->base_snap = m->base;
    m->comb_int = 6;
    m->n_col = 6;
    m->col_num = {0, 1, 2, 3, 4, 5, 6};
    return m;
}

TeamNames teams() {
    TeamNames t;
    for (std::size_t i = 1; i <= 12; ++i)
        t(i) = "Squadra " + std::to_string(i);
    t(2) = "   "; // no team
    return t;
}

std::vector<ReportLine> lines(Module1& m, const A4Options& o) {
    std::vector<ReportLine> out;
    write_a4_report(m, teams(), o, [&](const ReportLine& l) { out.push_back(l); });
    return out;
}

const std::vector<ReportLine> kHeading{L("CONC. N.12|DEL 01/02/03"), B, B, B};

std::vector<ReportLine> positions() {
    std::vector<ReportLine> out{L("SQUADRE:|PRONOSTICO:|PICCHETTO:"), B,
                                L("Squadra 1|01| 60%   40%   0%   0%  "), L("*|M| 100%   0%   0%   0%  "),
                                L("Squadra 3|12M| 20%   30%   50%   0%  ")};
    for (int i = 4; i <= 12; ++i)
        out.push_back(L("Squadra " + std::to_string(i) + "|1| 100%   0%   0%   0%  "));
    out.insert(out.end(), {B, B});
    return out;
}

template <class... Parts> std::vector<ReportLine> join(const Parts&... parts) {
    std::vector<ReportLine> out;
    (out.insert(out.end(), parts.begin(), parts.end()), ...);
    return out;
}

const std::vector<ReportLine> kTotals{L("COL. INTEGRALI:  6"), L("COL. FINALI:  6"), L("COSTO  £ 6000")};

TEST(A4ReportTest, BothOptionsOffWriteTheHeadingAlone) {
    auto m = system_model();
    expect_lines(lines(*m, {false, false, 0, 0}), kHeading);
    // An empty contest number gives the heading text alone.
    m->concorso.clear();
    EXPECT_EQ(lines(*m, {false, false, 0, 0}).front(), L("CONC. N.|DEL 01/02/03"));
}

TEST(A4ReportTest, WithEveryConditionOffTheSummaryHoldsThePositionsAndTheTotals) {
    auto m = system_model();
    m->exp_on = 1; // the exclusion of exact results is never written
    m->exp_ris(1, 3) = 0;
    expect_lines(lines(*m, {true, false, 0, 0}),
                 join(kHeading, positions(), std::vector<ReportLine>{B, B}, kTotals));
}

TEST(A4ReportTest, TheColumnBlockListsTheIntervalFourToALine) {
    auto m = system_model();
    const std::vector<ReportLine> head =
        join(kHeading, std::vector<ReportLine>{B, B, L("SVILUPPO COLONNARE:"), B});
    // The columns of the base in development order: position 1 then 3 vary.
    expect_lines(lines(*m, {false, true, 5, 5}),
                 join(head, std::vector<ReportLine>{L("5:  1M2111111111"), B, B, L("COL. INTEGRALI:  6"),
                                                    L("COL. FINALI:  6"), L("COL. STAMPATE:  1"),
                                                    L("COSTO  £ 6000")}));
    expect_lines(lines(*m, {false, true, 1, 6}),
                 join(head, std::vector<ReportLine>{
                                L("1:  0M1111111111|2:  0M2111111111|3:  0MM111111111|4:  1M1111111111"),
                                L("5:  1M2111111111|6:  1MM111111111"), B, B, L("COL. INTEGRALI:  6"),
                                L("COL. FINALI:  6"), L("COL. STAMPATE:  6"), L("COSTO  £ 6000")}));
    // With the summary, its totals give way to those after the columns.
    const std::vector<ReportLine> both = lines(*m, {true, true, 1, 2});
    EXPECT_EQ(std::count(both.begin(), both.end(), L("COL. FINALI:  6")), 1);
    EXPECT_EQ(both[both.size() - 2], L("COL. STAMPATE:  2"));
}

TEST(A4ReportTest, EveryConditionOnIsWrittenInItsOrder) {
    auto m = system_model();
    // Presences: sign "1" admits 0 and 12; the sign "M" is on with nothing admitted.
    m->pres_on = 1;
    m->pres(14, 2) = 1;
    m->pres(1, 2) = 1;
    m->pres(13, 2) = 1;
    m->pres(14, 4) = 1;
    // Consecutiveness: sign "0" general 1 and 2; band 2 with only the row of sign "1" on.
    m->cons_on = 1;
    m->cons_ptigen(1, 14) = 1;
    m->cons_ptigen(1, 2) = 1;
    m->cons_ptigen(1, 3) = 1;
    m->cons_ptifasce(4 + 2, 14) = 1;
    m->cons_ptifasce(4 + 2, 1) = 1;
    // Parallels 0, 3 and 6; symmetries on with nothing admitted.
    m->par_on = 1;
    m->par(0) = m->par(3) = m->par(6) = 1;
    m->simm_on = 1;
    // Sign distances: sign "2" admits 1 and 11.
    m->dists_on = 1;
    m->dists(3, 12) = 1;
    m->dists(3, 1) = 1;
    m->dists(3, 11) = 1;
    // AND filter 3: position 1 "0", position 2 "0" and "1"; points 2 and 3. Filter 7: position 3
    // "1", "2" and "M", no points admitted. Filter 5 is off.
    m->qand_on = 1;
    m->qand_mat(1, 3, 1) = 1;
    m->qand_mat(2, 3, 1) = 1;
    m->qand_mat(2, 3, 2) = 2;
    m->ptiand_mat(3, 14) = 1;
    m->ptiand_mat(3, 3) = 1;
    m->ptiand_mat(3, 4) = 1;
    m->qand_mat(1, 5, 1) = 1;
    m->qand_mat(3, 7, 1) = 2;
    m->qand_mat(3, 7, 2) = 3;
    m->qand_mat(3, 7, 3) = 4;
    m->ptiand_mat(7, 14) = 1;
    m->link_txt(1) = "Filtri: 3 - Punti: 1";
    m->link_txt(3) = "Filtri: 3, 5 - Punti: 2";
    // OR filter 1, the same positions 1 and 2; no points admitted.
    m->qor_on = 1;
    m->qor_mat(1, 1, 1) = 1;
    m->qor_mat(2, 1, 1) = 1;
    m->qor_mat(2, 1, 2) = 2;
    m->ptior_mat(1, 14) = 1;
    // Formulas: 2 "0", 3 "1", 4 "2", 3 "M" admitted.
    m->fder_on = 1;
    m->fder(7, 1) = 2, m->fder(7, 2) = 3, m->fder(7, 3) = 4, m->fder(7, 4) = 3, m->fder(7, 5) = 1;
    // Interruptions: general 1 to 9, band 4 on.
    m->int_on = 1;
    m->int_gen = 1;
    m->int_min = 1;
    m->int_max = 9;
    m->int_fasce(4, 5) = Variant(1);
    // Percentage bands: band 1 (0 to 100) and band 2 (33.3 to 45.5), equal percentages excluded.
    m->picc_on = 1;
    m->picc_fasce(2, 1) = 33.3f, m->picc_fasce(2, 2) = 45.5f, m->picc_fasce(2, 3) = 1;
    m->picc_nouguali = 1;
    // Column distance: asymmetric, 1.5 below and 2 above.
    m->distc_on = 1;
    m->distc_modo = 0;
    m->distc_sx = 1.5f;
    m->distc_dx = 2;
    for (std::size_t i = 1; i <= 12; ++i)
        m->distc_rif(i) = i % 2 ? "1" : "M";
    // Sequence 2 "0", "M", "1" with 1 or 2 presences.
    m->seq_on = 1;
    m->seq(1, 2) = Variant(Integer{1}), m->seq(2, 2) = Variant(Integer{4}),
              m->seq(3, 2) = Variant(Integer{2});
    m->seq_pres(2, 14) = 1;
    m->seq_pres(2, 2) = 1;
    m->seq_pres(2, 3) = 1;
    // Reduction N-2.
    m->rid_on = 1;
    m->rid_gar = 3;
    m->exp_on = 1;

    const std::vector<ReportLine> conditions{
        L("PRESENZE: |SEGNO '0'|SEGNO '1'|SEGNO '2'|SEGNO 'M'"),
        L("~|*| 0, 12|*|*"),
        B,
        B,
        L("CONSECUTIVITA' GEN.:|SEGNO '0'|SEGNO '1'|SEGNO '2'|SEGNO 'M'"),
        L("~| 1, 2|*|*|*"),
        B,
        B,
        L("CONSEC. FASCIA 4-6:|SEGNO '0'|SEGNO '1'|SEGNO '2'|SEGNO 'M'"),
        L("~|*| 0|*|*"),
        B,
        B,
        L("PARALLELI:|AMMESSI"),
        L("~|0,3,6"),
        B,
        B,
        L("SIMMETRIE:|AMMESSE"),
        L("~|*"),
        B,
        B,
        L("DISTANZE SEGNI: |SEGNO '0'|SEGNO '1'|SEGNO '2'|SEGNO 'M'"),
        L("~|*|*| 1, 11|*"),
        B,
        B,
        L("QUADRI AND:|COL. FILTRO|~|~|~| PUNTI"),
        L("~|3] 0(01)----------|~|~|~| 2, 3"),
        L("~|7] --(12M)---------|~|~|~|*"),
        B,
        L("LINK DEI FILTRI AND:|Filtri: 3 - Punti: 1"),
        L("~|Filtri: 3, 5 - Punti: 2"),
        B,
        B,
        L("QUADRI OR:|COL. FILTRO|~|~|~| PUNTI"),
        L("~|0(01)----------|~|~|~|*"),
        B,
        B,
        L("FORMULE AMMESSE:| 2 -  3 -  4 -  3 "),
        B,
        B,
        L("INTERRUZIONI GEN.:| 1 -  9"),
        L("INTERR. FASCIA  10- 12| 0 -  3"),
        B,
        B,
        L("PICCHETTO: |ESTRAI FASCE"),
        L("~| 0% -  100%"),
        L("~| 33.3% -  45.5%"),
        L("~|ESCLUDI PERCENTUALI UGUALI"),
        L("~|Sì"),
        B,
        B,
        L("DISTANZA COLONNE: |RIFERIMENTO|~|DISTANZA ASIMMETRICA"),
        L("~|1 M 1 M 1 M 1 M 1 M 1 M |~|SX: 1,5 / DX: 2"),
        B,
        B,
        L("SEQUELE: |SEQ.|PRESENZE AMMESSE"),
        L("~|0M1| 1, 2"),
        B,
        B,
        L("RIDUZIONE: |GARANZIA N-2"),
        B,
        B,
    };
    expect_lines(lines(*m, {true, false, 0, 0}),
                 join(kHeading, positions(), conditions, std::vector<ReportLine>{B, B}, kTotals));

    // A symmetric distance, and the reduction N-1.
    m->distc_modo = 1;
    m->distc_sim = 2.5f;
    m->rid_gar = 2;
    const std::vector<ReportLine> again = lines(*m, {true, false, 0, 0});
    EXPECT_NE(
        std::find(again.begin(), again.end(), L("DISTANZA COLONNE: |RIFERIMENTO|~|DISTANZA SIMMETRICA")),
        again.end());
    EXPECT_NE(std::find(again.begin(), again.end(), L("~|1 M 1 M 1 M 1 M 1 M 1 M |~|2,5")), again.end());
    EXPECT_NE(std::find(again.begin(), again.end(), L("RIDUZIONE: |GARANZIA N-1")), again.end());
}

TEST(A4ReportTest, NumbersHaveTheirTwoFormsAndCostsPass32Bits) {
    vb::setRegional({U',', U'.'});
    struct Case {
        double v;
        const char* blankLed;
        const char* bare;
    };
    const Case cases[] = {{7, " 7", "7"},
                          {0, " 0", "0"},
                          {2.5, " 2.5", "2,5"},
                          {-4, "-4", "-4"},
                          {0.00001, " 0.00001", "0,00001"}};
    for (const Case& c : cases) {
        EXPECT_EQ(blank_led(c.v), c.blankLed);
        EXPECT_EQ(bare(c.v), c.bare);
    }
    EXPECT_EQ(blank_led_single(33.3f), " 33.3");
    EXPECT_EQ(bare_single(1.5f), "1,5");

    // Every column of four signs on all twelve positions at 1000 lire.
    auto m = system_model();
    m->comb_int = m->n_col = 16777216;
    EXPECT_EQ(cost_of(m->n_col, m->prezzo), 16777216000LL);
    const std::vector<ReportLine> l = lines(*m, {true, false, 0, 0});
    EXPECT_EQ(l.back(), L("COSTO  £ 16777216000"));
}

TEST(A4ReportTest, TheIntervalIsTwoNumbersWithinTheColumns) {
    vb::setRegional({U',', U'.'});
    struct Case {
        const char* da;
        const char* a;
        std::optional<A4Range> expected;
    };
    const Case cases[] = {
        {" 1", " 6", A4Range{1, 6}}, {"5", "5", A4Range{5, 5}},     {"0", "4", std::nullopt},
        {"4", "3", std::nullopt},    {"1", "7", std::nullopt},      {"x", "3", std::nullopt},
        {"", "3", std::nullopt},     {"2,5", "3,5", A4Range{2, 4}}, {"1", "6,2", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check_a4_range(c.da, c.a, 6), c.expected) << c.da << " / " << c.a;
}

// The database is rebuilt from its template at every report, one row a line in print order;
// a reader still holding the last report (a preview) neither stops it nor sees it change.
TEST(A4ReportTest, TheDatabaseIsRebuiltFromItsTemplateWhileTheLastReportIsStillRead) {
    const fs::path dir = fs::temp_directory_path() / ("vendaro-a4-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        db::Database t = db::Database::create((dir / "stama4.bak").string(), ";pwd=prova");
        t.execute("CREATE TABLE prospetto (campo1 TEXT, campo2 TEXT, campo3 TEXT, campo4 TEXT, campo5 TEXT, "
                  "campo6 TEXT)");
    }
    auto m = system_model();
    m->app_path = dir.string() + "/";
    build_a4_database(*m, teams(), {true, false, 0, 0}, ";pwd=prova");

    db::Database reader = db::Database::open((dir / "stama4.mdb").string(), ";pwd=prova");
    db::Statement rows = reader.prepare("SELECT campo1, campo2, campo6 FROM prospetto");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.columnTextView(0), "CONC. N.12");
    EXPECT_EQ(rows.columnTextView(1), "DEL 01/02/03");
    EXPECT_TRUE(rows.columnIsNull(2));

    build_a4_database(*m, teams(), {false, false, 0, 0}, ";pwd=prova");
    int more = 0;
    while (rows.step())
        ++more;
    EXPECT_EQ(more, static_cast<int>(lines(*m, {true, false, 0, 0}).size()) - 1)
        << "the reader keeps its report";
    rows.reset();
    reader.close();
    db::Database d = db::Database::open((dir / "stama4.mdb").string(), ";pwd=prova");
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM prospetto").toLong(), 4);
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM prospetto WHERE campo1 = ' ' AND campo2 IS NULL").toLong(), 3);
    d.close();
    fs::remove_all(dir);
}

} // namespace
} // namespace vendaro
