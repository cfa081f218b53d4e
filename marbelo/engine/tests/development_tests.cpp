// The development into "last.tpr": the exact bytes of a small system, every column in
// lexicographic order across blocks, blocks whose columns are all deleted, a stop in the middle
// of a block, and the failures of writing.

#include "marbelo/core/tests/marbelo_test.h"
#include "marbelo/engine/Sviluppo.h"

#include <algorithm>

namespace marbelo {
namespace {

using testing::MarbeloTest;
using testing::Numeri;

// Every 8-number column of `numbers` (ascending) in lexicographic order, by an independent walk.
std::vector<Numeri> allColumns(const std::vector<int>& numbers) {
    std::vector<Numeri> out;
    std::vector<bool> pick(numbers.size(), false);
    std::fill(pick.begin(), pick.begin() + 8, true);
    do {
        Numeri c{};
        std::size_t p = 0;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            if (pick[i]) c[p++] = numbers[i];
        out.push_back(c);
    } while (std::prev_permutation(pick.begin(), pick.end()));
    return out;
}

std::vector<int> upTo(int n) {
    std::vector<int> v;
    for (int k = 1; k <= n; ++k)
        v.push_back(k);
    return v;
}

class DevelopmentTest : public MarbeloTest {
  protected:
    EsitoElab sviluppa(const ElabControl& ctl = {}) {
        m_->inizia_elab();
        const EsitoElab e = sviluppo(*m_, ctl);
        if (e.esito == Esito::Completo) m_->fine_elab();
        return e;
    }
    std::string header() const { return scrivi_testa(m_->condizioni); }
};

TEST_F(DevelopmentTest, aNineNumberSystemWritesTheExpectedBytes) {
    for (const int k : {2, 5, 7, 11, 16, 20, 23, 28, 32})
        m_->condizioni.segni(static_cast<std::size_t>(k)) = 1;
    m_->conta_segni();
    m_->condizioni.fisse(5) = 1;
    m_->condizioni.fisse(6) = 1; // fixed but not selected: dropped
    m_->condizioni.fixon = 1;
    const EsitoElab e = sviluppa();
    ASSERT_EQ(e.esito, Esito::Completo) << e.errore;
    EXPECT_EQ(leggi(last()), leggi(std::string(MARBELO_TESTS_DIR) + "/nine.tpr"));
    EXPECT_EQ(m_->colfin, 8);
    EXPECT_FALSE(m_->sis_cambiato());
    EXPECT_FALSE(m_->incompleto);
}

TEST_F(DevelopmentTest, everyColumnComesInLexicographicOrderAcrossBlocks) {
    // 14 numbers: a full block and 1003 columns; 9 numbers: one partial block.
    for (const int n : {9, 14}) {
        seleziona(n);
        ASSERT_EQ(sviluppa().esito, Esito::Completo);
        EXPECT_EQ(colonne(last()), allColumns(upTo(n))) << n;
        EXPECT_EQ(m_->colfin, m_->ncolint) << n;
        EXPECT_EQ(leggi(last()).substr(0, header().size()), header());
    }
}

TEST_F(DevelopmentTest, theSurvivorsOfTheConditionsKeepTheirOrder) {
    const std::vector<int> numbers = {1, 3, 4, 6, 9, 10, 15, 16, 17, 20, 22, 25, 31, 32};
    for (const int k : numbers)
        m_->condizioni.segni(static_cast<std::size_t>(k)) = 1;
    m_->conta_segni();
    Condizioni& c = m_->condizioni;
    c.sumenable = 1, c.somme(1, 2) = 100, c.somme(2, 2) = 130, c.somme(3, 2) = 1;
    c.paron = 1, c.par(1) = c.par(2) = 1;
    ASSERT_EQ(sviluppa().esito, Esito::Completo);
    std::vector<Numeri> expected;
    for (const Numeri& col : allColumns(numbers)) {
        int sum = 0, pairs = 0;
        for (const int x : col) {
            sum += x;
            pairs += x <= 16 && std::find(col.begin(), col.end(), x + 16) != col.end();
        }
        if (sum >= 100 && sum <= 130 && (pairs == 1 || pairs == 2)) expected.push_back(col);
    }
    ASSERT_GT(expected.size(), 100u);
    EXPECT_EQ(colonne(last()), expected);
    EXPECT_EQ(m_->colfin, static_cast<std::int64_t>(expected.size()));
}

TEST_F(DevelopmentTest, conditionsThatDeleteEveryColumnLeaveTheHeaderOnly) {
    seleziona(14);
    m_->condizioni.sumenable = 1; // no range enabled
    ASSERT_EQ(sviluppa().esito, Esito::Completo);
    EXPECT_EQ(leggi(last()), header());
    EXPECT_EQ(m_->colfin, 0);
}

TEST_F(DevelopmentTest, aStopLeavesTheHeaderAndWholeBlocks) {
    // 15 numbers: three full blocks and 435 columns; stopped at several yields.
    const std::vector<Numeri> all = allColumns(upTo(15));
    std::int64_t most = 0;
    for (const int at : {1, 900, 2000, 3000}) {
        seleziona(15);
        int yields = 0;
        const ElabControl ctl{
            {[&] { ++yields; }, [&] { return yields == at; }, {}, std::chrono::milliseconds(0)}};
        ASSERT_EQ(sviluppa(ctl).esito, Esito::Interrotto) << at;
        EXPECT_TRUE(m_->incompleto);
        const std::vector<Numeri> got = colonne(last());
        EXPECT_EQ(got.size() % kBlocco, 0u) << at;
        EXPECT_TRUE(std::equal(got.begin(), got.end(), all.begin())) << at;
        EXPECT_EQ(m_->colfin, static_cast<std::int64_t>(got.size())) << at;
        EXPECT_EQ(leggi(last()).substr(0, header().size()), header());
        most = std::max(most, m_->colfin);
    }
    EXPECT_GE(most, 2 * kBlocco);
}

TEST_F(DevelopmentTest, aFileThatCannotBeWrittenEndsTheRunAsFailed) {
    seleziona(10);
    m_->dirprog = at("missing") + "/";
    const EsitoElab e = sviluppa();
    EXPECT_EQ(e.esito, Esito::ErroreFile);
    EXPECT_EQ(e.errore, "Impossibile scrivere il file last.tpr.");
    EXPECT_TRUE(m_->incompleto);
}

TEST_F(DevelopmentTest, aDiskThatFillsUpEndsTheRunAsFailed) {
    // 16 numbers write about 400 KB onto a disk of 128 KB.
    const std::string disk = at("disk");
    std::filesystem::create_directory(disk);
    const std::optional<std::string> r = vb::testing::inChild({{disk, 128}}, [&] {
        seleziona(16);
        m_->dirprog = disk + "/";
        const EsitoElab e = sviluppa();
        return std::to_string(static_cast<int>(e.esito)) + (m_->incompleto ? " incompleto" : "");
    });
    if (!r) GTEST_SKIP() << "the system refuses a disk of the test's own";
    EXPECT_EQ(*r, std::to_string(static_cast<int>(Esito::ErroreFile)) + " incompleto");
}

} // namespace
} // namespace marbelo
