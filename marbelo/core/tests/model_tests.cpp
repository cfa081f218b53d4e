// Marbelo's model: the defaults of the resets, the table of combinations and the integral's
// counts, the commit and the comparison by value, the start of a processing, and the reading of
// the patterns file.

#include "marbelo/core/tests/marbelo_test.h"

#include <functional>

namespace marbelo {
namespace {

using testing::MarbeloTest;

using ModelTest = MarbeloTest;

// Checks the model without any window, on a Modsist the fixture has just started with the shipped
// patterns file. The tests edit the set condizioni, commit it to condizioni2 by conferma_cond or
// inizia_elab, and ask sis_cambiato whether the two differ. Counts, price and lists of numbers are
// derived from the selection, so the tests change it and then have it counted again. The last
// tests cover the patterns file, which is taken whole or not at all.
TEST_F(ModelTest, aNewSystemHoldsEveryDefaultAndLeavesTheCommittedSet) {
    Modsist& m = *m_;
    seleziona(12);
    m.condizioni.fisse(3) = 1;
    m.condizioni.conson = 1;
    m.condizioni.dist(4, 33) = 7;
    m.condizioni.somme(2, 5) = 300;
    m.condizioni.gar6 = 0, m.condizioni.gar7 = 1;
    m.conferma_cond();
    const Condizioni committed = m.condizioni2;
    m.file_corrente = "/x/a.ttg";
    m.salvato = m.incompleto = true;

    m.nuovo_sis();

    // The expected set is put together from the separate resets and the built-in patterns, then
    // compared as a whole with what nuovo_sis left.
    Condizioni d; // the single defaults
    Modsist::azz_sez(d);
    Modsist::azz_somme(d);
    Modsist::azz_dist(d);
    d.pcons = patternsBuiltIn();
    EXPECT_TRUE(m.condizioni == d);
    EXPECT_TRUE(m.condizioni2 == committed);
    // By default the six sections admit the full range: distances from 1 to 32, and 32 as the
    // section's second entry.
    for (std::size_t s = 1; s <= 6; ++s) {
        EXPECT_EQ(m.condizioni.dist(s, 33), 1);
        EXPECT_EQ(m.condizioni.dist(s, 34), 32);
        EXPECT_EQ(m.condizioni.sez(s, 2), 32);
    }
    EXPECT_EQ(m.nsegni, 0);
    EXPECT_EQ(m.ncolint, 0);
    EXPECT_EQ(m.przint, 0);
    EXPECT_TRUE(m.file_corrente.empty());
    EXPECT_FALSE(m.salvato);
    EXPECT_FALSE(m.incompleto);
    EXPECT_TRUE(m.cons_ok);
}

TEST_F(ModelTest, theIntegralCountsItsColumnsAndPriceIn64Bits) {
    // Entry i holds the ways to choose 8 of 7 + i numbers: entry 1 is for 8 numbers, entry 4 for
    // 11 (165) and entry 25 for 32 (10518300).
    EXPECT_EQ(m_->tabcol(1), 1);
    EXPECT_EQ(m_->tabcol(2), 9);
    EXPECT_EQ(m_->tabcol(4), 165);
    EXPECT_EQ(m_->tabcol(23), 5852925);
    EXPECT_EQ(m_->tabcol(25), 10518300);
    // Under 8 numbers there is no column and no price. With 14 there are 3003 columns, and 3003 *
    // 800 = 2402400.
    const struct {
        int n;
        std::int64_t colonne, prezzo;
    } cases[] = {{0, 0, 0}, {7, 0, 0}, {8, 1, 800}, {14, 3003, 2402400}, {32, 10518300, 8414640000}};
    for (const auto& c : cases) {
        seleziona(c.n);
        EXPECT_EQ(m_->nsegni, c.n);
        EXPECT_EQ(m_->ncolint, c.colonne) << c.n;
        EXPECT_EQ(m_->przint, c.prezzo) << c.n;
    }
    // The last case left all 32 numbers selected, so the list of selected numbers is full and ends
    // with 32.
    EXPECT_EQ(m_->lsegni(32), 32);
}

TEST_F(ModelTest, theSetsDifferOnlyWhileAValueDiffers) {
    Modsist& m = *m_;
    seleziona(10);
    m.conferma_cond();
    EXPECT_FALSE(m.sis_cambiato());
    // One member of each kind, tables at their last index included.
    const std::vector<std::function<Integer&(Condizioni&)>> members = {
        [](Condizioni& c) -> Integer& { return c.segni(31); },
        [](Condizioni& c) -> Integer& { return c.segni(32); },
        [](Condizioni& c) -> Integer& { return c.fisse(1); },
        [](Condizioni& c) -> Integer& { return c.pcons(8, 21); },
        [](Condizioni& c) -> Integer& { return c.dispcons; },
        [](Condizioni& c) -> Integer& { return c.sez(6, 6); },
        [](Condizioni& c) -> Integer& { return c.filt(34, 5); },
        [](Condizioni& c) -> Integer& { return c.punti(7, 5); },
        [](Condizioni& c) -> Integer& { return c.somme(3, 5); },
        [](Condizioni& c) -> Integer& { return c.par(0); },
        [](Condizioni& c) -> Integer& { return c.simm(4); },
        [](Condizioni& c) -> Integer& { return c.dist(6, 34); },
        [](Condizioni& c) -> Integer& { return c.ridon; },
    };
    for (std::size_t i = 0; i < members.size(); ++i) {
        Integer& v = members[i](m.condizioni);
        const Integer was = v;
        // Picks a value sure to differ from the old one: 0 when it was 1, otherwise 1.
        v = static_cast<Integer>(was == 1 ? 0 : 1);
        EXPECT_TRUE(m.sis_cambiato()) << "member " << i;
        v = was;
        // Putting the old value back is enough to be unchanged again, so the answer must come from
        // comparing and not from a flag that stays set.
        EXPECT_FALSE(m.sis_cambiato()) << "member " << i;
    }
    // Not a condition: the formula being composed.
    m.formula(4) = 1;
    EXPECT_FALSE(m.sis_cambiato());
}

TEST_F(ModelTest, aProcessingDropsUnselectedFixedNumbersBeforeCommitting) {
    Modsist& m = *m_;
    seleziona(10);
    m.condizioni.fisse(2) = 1;
    m.condizioni.fisse(9) = 1;
    m.condizioni.fisse(20) = 1; // not selected
    m.inizia_elab();
    EXPECT_TRUE(m.incompleto);
    // Dropping number 20 after the commit would leave it in condizioni2 alone, and the system
    // would count as changed as soon as it was started.
    EXPECT_FALSE(m.sis_cambiato());
    EXPECT_EQ(m.condizioni.fisse(20), 0);
    EXPECT_EQ(m.condizioni2.fisse(20), 0);
    // The list is filled without gaps in ascending order: 2, then 9, then 0 for the entry after
    // the last.
    EXPECT_EQ(m.nfisse, 2);
    EXPECT_EQ(m.lfisse(1), 2);
    EXPECT_EQ(m.lfisse(2), 9);
    EXPECT_EQ(m.lfisse(3), 0);
    m.fine_elab();
    EXPECT_FALSE(m.incompleto);
    // The end of a processing clears incompleto but does not make the system saved.
    EXPECT_FALSE(m.salvato);
}

TEST_F(ModelTest, theShippedPatternsAreTheBuiltInOnesAllAdmitted) {
    Patterns p{};
    ASSERT_TRUE(readPatterns(at("consec.dat"), p));
    EXPECT_TRUE(p == patternsBuiltIn());
    EXPECT_EQ(p(1, 4), 4);
    EXPECT_EQ(p(7, 21), 1);
    EXPECT_EQ(p(3, 17), 2);
}

TEST_F(ModelTest, aPatternsFileIsReadInFreeFormatOrRefusedWhole) {
    // 21 rows of 8 fields. Row 5 has blanks around its values, CR LF and a last flag of 1; the
    // others end in a bare LF.
    std::string good;
    for (int r = 1; r <= 21; ++r)
        good += r == 5 ? " 1 , 1,0,0,0,0,0, 1\r\n" : "0,0,0,0,0,0,0,0\n";
    std::string oneLine;
    // Field 39, counted from 0, is 4 * 8 + 7, the eighth field of row 5, so this text holds the
    // same table as the one above. Field 167 is the last and has no comma after it.
    for (int i = 0; i < 168; ++i)
        oneLine += i == 39 ? "1," : i == 167 ? "0\n" : "0,";
    // Changes the first match in a copy of the good text. The searched text must occur in it, as
    // replace throws when find gives npos.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        return t.replace(t.find(from), from.size(), to);
    };
    const struct {
        const char* name;
        std::string text;
        bool ok;
    } cases[] = {
        {"blanks, CR LF and LF", good, true},
        {"all on one line", oneLine, true},
        {"167 fields", good.substr(0, good.rfind(',')), false},
        {"a flag of 2", with(" 1\r\n", " 2\r\n"), false},
        {"a run count of 5", with("0,", "5,"), false},
        {"a letter", with("0,", "x,"), false},
        {"an empty field", with("0,", ","), false},
    };
    for (const auto& c : cases) {
        scrivi(at("p.dat"), c.text);
        // Starts from the built-in table, so a refused read that had already stored some fields
        // would show.
        Patterns p = patternsBuiltIn();
        EXPECT_EQ(readPatterns(at("p.dat"), p), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(p(8, 5), 1) << c.name;
        } else {
            EXPECT_TRUE(p == patternsBuiltIn()) << c.name;
        }
    }
    Patterns p{};
    EXPECT_FALSE(readPatterns(at("missing.dat"), p));
}

TEST_F(ModelTest, aMissingPatternsFileLeavesTheBuiltInPatterns) {
    std::filesystem::remove(at("consec.dat"));
    // SetUp has already read the patterns while the file was there, so the reset must run again to
    // find it gone.
    m_->azz_cond();
    EXPECT_FALSE(m_->cons_ok);
    EXPECT_TRUE(m_->condizioni.pcons == patternsBuiltIn());
}

} // namespace
} // namespace marbelo
