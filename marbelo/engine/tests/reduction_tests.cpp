// The reduction with guarantee: the same bytes as a literal transcription of the block algorithm
// (blocks of 2000, the kept columns compared one by one), the guarantee's threshold on small
// fixtures, a second pass that keeps everything, a stop that keeps "last.tpr", and the files left.

#include "marbelo/core/tests/marbelo_test.h"
#include "marbelo/engine/Riduzione.h"
#include "marbelo/engine/Sviluppo.h"

#include <algorithm>

namespace marbelo {
namespace {

using testing::MarbeloTest;
using testing::Numeri;

// The block algorithm as written: "last.tpr" read line by line into blocks of 2000 columns; each
// block first cleared of the columns that share `soglia` numbers with a column kept in an earlier
// block (rid_file), then reduced within itself (rid_blocco), its survivors appended to the kept
// records; the new file is the header items without blanks, "SIS", and the kept numbers as " n".
std::string literalPass(const std::string& path, int soglia, std::int64_t& kept) {
    std::vector<std::string> lines;
    {
        LineReader in(path);
        std::string_view l;
        while (in.next(l))
            lines.emplace_back(l);
    }
    std::string out;
    std::size_t i = 0;
    for (;; ++i) {
        const std::string& l = lines.at(i);
        const std::size_t a = l.find_first_not_of(' '), b = l.find_last_not_of(' ');
        const std::string item = a == std::string::npos ? "" : l.substr(a, b - a + 1);
        out += item + "\r\n";
        if (item == "SIS") break;
    }
    std::vector<int> lastrnd; // one number a record
    const auto common = [](const int* x, const int* y) {
        int n = 0;
        for (int p = 0; p < 8; ++p)
            for (int q = 0; q < 8; ++q)
                n += x[p] == y[q];
        return n;
    };
    const auto block = [&](std::vector<std::array<int, 8>>& blocco) {
        const std::size_t n = blocco.size();
        // rid_file
        for (std::size_t k = 0; k + 8 <= lastrnd.size(); k += 8)
            for (std::size_t j = 0; j < n; ++j)
                if (blocco[j][0] != 0 && common(&lastrnd[k], blocco[j].data()) >= soglia) blocco[j][0] = 0;
        // rid_blocco
        for (std::size_t a = 0; a + 1 < n; ++a)
            if (blocco[a][0] != 0)
                for (std::size_t j = a + 1; j < n; ++j)
                    if (blocco[j][0] != 0 && common(blocco[a].data(), blocco[j].data()) >= soglia)
                        blocco[j][0] = 0;
        for (std::size_t a = 0; a < n; ++a)
            if (blocco[a][0] != 0) lastrnd.insert(lastrnd.end(), blocco[a].begin(), blocco[a].end());
        blocco.clear();
    };
    std::vector<std::array<int, 8>> blocco;
    std::array<int, 8> col{};
    int p = 0;
    for (++i; i < lines.size(); ++i) {
        col[static_cast<std::size_t>(p)] = std::stoi(lines[i]);
        if (++p < 8) continue;
        p = 0;
        blocco.push_back(col);
        if (blocco.size() == static_cast<std::size_t>(kBlocco)) block(blocco);
    }
    if (!blocco.empty()) block(blocco);
    for (const int x : lastrnd)
        out += " " + std::to_string(x) + "\r\n";
    kept = static_cast<std::int64_t>(lastrnd.size() / 8);
    return out;
}

class ReductionTest : public MarbeloTest {
  protected:
    void sviluppa(const std::vector<int>& numbers, bool gar7) {
        m_->azz_segni();
        for (const int k : numbers)
            m_->condizioni.segni(static_cast<std::size_t>(k)) = 1;
        m_->conta_segni();
        m_->condizioni.gar6 = gar7 ? 0 : 1;
        m_->condizioni.gar7 = gar7 ? 1 : 0;
        m_->condizioni.ridon = 1;
        m_->inizia_elab();
        ASSERT_EQ(sviluppo(*m_, {}).esito, Esito::Completo);
    }
    // A work file of the current header and `cols`.
    void workFile(const std::vector<Numeri>& cols) {
        std::string t = scrivi_testa(m_->condizioni);
        for (const Numeri& c : cols)
            for (const int x : c)
                appendValueLine(t, x);
        scrivi(last(), t);
        m_->colfin = static_cast<std::int64_t>(cols.size());
    }
};

TEST_F(ReductionTest, theFastPassWritesTheBytesOfTheBlockAlgorithm) {
    const struct {
        std::vector<int> numbers;
        bool sumsOn;
    } systems[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, false},
        {{2, 3, 5, 8, 9, 12, 15, 17, 18, 21, 24, 26, 29, 30, 32}, true},
        {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31}, false},
    };
    for (const auto& s : systems)
        for (const bool gar7 : {false, true}) {
            const std::string name = std::to_string(s.numbers.size()) + (gar7 ? " N-1" : " N-2");
            m_->nuovo_sis();
            if (s.sumsOn) {
                m_->condizioni.sumenable = 1;
                m_->condizioni.somme(1, 1) = 110, m_->condizioni.somme(2, 1) = 150,
                                        m_->condizioni.somme(3, 1) = 1;
            }
            sviluppa(s.numbers, gar7);
            ASSERT_GT(m_->colfin, kBlocco) << name;
            std::int64_t kept = 0;
            const std::string expected = literalPass(last(), gar7 ? 7 : 6, kept);
            const EsitoElab e = rid_grande(*m_, {});
            ASSERT_EQ(e.esito, Esito::Completo) << name << e.errore;
            EXPECT_TRUE(leggi(last()) == expected) << name; // no diff of 100 KB on failure
            EXPECT_EQ(m_->colfin, kept) << name;
            EXPECT_EQ(files(), (std::set<std::string>{"consec.dat", "last.tpr"})) << name;
        }
}

TEST_F(ReductionTest, exactlyOneFullBlockIsReducedAsTheBlockAlgorithmDoes) {
    sviluppa({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, true);
    std::vector<Numeri> cols = colonne(last());
    cols.resize(kBlocco);
    workFile(cols);
    std::int64_t kept = 0;
    const std::string expected = literalPass(last(), 7, kept);
    ASSERT_EQ(rid_grande(*m_, {}).esito, Esito::Completo);
    EXPECT_EQ(leggi(last()), expected);
    EXPECT_EQ(m_->colfin, kept);
}

TEST_F(ReductionTest, theGuaranteeDropsAColumnSharingItsThreshold) {
    const Numeri first{1, 2, 3, 4, 5, 6, 7, 8};
    const struct {
        Numeri second;
        bool gar7;
        std::int64_t kept;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 9}, true, 1},                                            // 7 common
        {{1, 2, 3, 4, 5, 6, 7, 9}, false, 1},                                           // 7 >= 6
        {{1, 2, 3, 4, 5, 6, 10, 11}, true, 2},                                          // 6 common
        {{1, 2, 3, 4, 5, 6, 10, 11}, false, 1}, {{1, 2, 3, 4, 5, 9, 10, 11}, false, 2}, // 5 common
        {{1, 2, 3, 4, 5, 6, 7, 8}, true, 1}, // the same column again
    };
    for (const auto& c : cases) {
        m_->condizioni.gar6 = c.gar7 ? 0 : 1;
        m_->condizioni.gar7 = c.gar7 ? 1 : 0;
        workFile({first, c.second});
        ASSERT_EQ(rid_grande(*m_, {}).esito, Esito::Completo);
        EXPECT_EQ(m_->colfin, c.kept);
        const std::vector<Numeri> got = colonne(last());
        ASSERT_EQ(static_cast<std::int64_t>(got.size()), c.kept);
        EXPECT_EQ(got[0], first); // the first column is always kept
    }
}

TEST_F(ReductionTest, aSecondPassKeepsEverything) {
    for (const bool gar7 : {false, true}) {
        sviluppa({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, gar7);
        ASSERT_EQ(rid_grande(*m_, {}).esito, Esito::Completo);
        const std::string once = leggi(last());
        const std::int64_t kept = m_->colfin;
        ASSERT_EQ(rid_grande(*m_, {}).esito, Esito::Completo);
        EXPECT_EQ(m_->colfin, kept);
        EXPECT_EQ(leggi(last()), once);
    }
}

TEST_F(ReductionTest, fewerThanTwoColumnsLeaveEverythingAsItWas) {
    for (const std::size_t n : {0u, 1u}) {
        workFile(std::vector<Numeri>(n, Numeri{1, 2, 3, 4, 5, 6, 7, 8}));
        const std::string before = leggi(last());
        ASSERT_EQ(rid_grande(*m_, {}).esito, Esito::Completo);
        EXPECT_EQ(leggi(last()), before);
        EXPECT_EQ(m_->colfin, static_cast<std::int64_t>(n));
        EXPECT_EQ(files(), (std::set<std::string>{"consec.dat", "last.tpr"}));
    }
}

TEST_F(ReductionTest, aStopKeepsTheWorkFileAndItsCount) {
    sviluppa({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, true);
    const std::string before = leggi(last());
    const std::int64_t colfin = m_->colfin;
    int yields = 0;
    const ElabControl ctl{
        {[&] { ++yields; }, [&] { return yields == 3000; }, {}, std::chrono::milliseconds(0)}};
    EXPECT_EQ(rid_grande(*m_, ctl).esito, Esito::Interrotto);
    EXPECT_EQ(leggi(last()), before);
    EXPECT_EQ(m_->colfin, colfin);
    EXPECT_TRUE(files().count("lastrnd.tpr"));
    // The next pass starts afresh.
    ASSERT_EQ(rid_grande(*m_, {}).esito, Esito::Completo);
    EXPECT_FALSE(files().count("lastrnd.tpr"));
}

TEST_F(ReductionTest, aDamagedWorkFileFailsThePassAndStaysAsItWas) {
    workFile({{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 9}});
    const std::string good = leggi(last());
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"no SIS", good.substr(0, good.find("SIS"))},
        {"a number of 33", good.substr(0, good.size() - 5) + " 33 \r\n"},
        {"a repeated number", good.substr(0, good.size() - 5) + " 7 \r\n"},
        {"a partial column", good.substr(0, good.size() - 5)},
    };
    for (const auto& c : cases) {
        scrivi(last(), c.text);
        m_->colfin = 2;
        const EsitoElab e = rid_grande(*m_, {});
        EXPECT_EQ(e.esito, Esito::ErroreFile) << c.name;
        EXPECT_FALSE(e.errore.empty()) << c.name;
        EXPECT_EQ(leggi(last()), c.text) << c.name;
        EXPECT_EQ(m_->colfin, 2) << c.name;
        EXPECT_FALSE(files().count("postrid.tpr")) << c.name;
    }
}

} // namespace
} // namespace marbelo
