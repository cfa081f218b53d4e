// The work file and the saved systems: the header's layout, its round trip, the checks that
// refuse a damaged system with the current one kept, saving and opening.

#include "marbelo/core/tests/marbelo_test.h"

namespace marbelo {
namespace {

using testing::MarbeloTest;

// A system whose sections, distance sections, formulas and sums all differ from one another.
Condizioni distinct() {
    // Starts from the resets, so whatever is not set below keeps a valid default.
    Condizioni c;
    Modsist::azz_sez(c);
    Modsist::azz_somme(c);
    Modsist::azz_dist(c);
    c.pcons = patternsBuiltIn();
    for (std::size_t k = 1; k <= 14; ++k)
        c.segni(k) = 1;
    // Both fixed numbers lie within the selected 1 to 14.
    c.fisse(2) = c.fisse(11) = 1;
    c.fixon = 1;
    c.pcons(8, 3) = c.pcons(8, 20) = 1;
    c.cgenmin = 2, c.cgenmax = 5, c.ccon = 1, c.conson = 1;
    c.parimin = 1, c.parimax = 7, c.dispmin = 2, c.dispmax = 6, c.paricons = 3, c.dispcons = 4;
    c.pdlimen = c.pdenable = 1;
    // The values depend on the section, so an entry read into the wrong section or place shows up.
    // Section 3, for instance, gets 3, 23, 0, 7, 3 and 1 here, before its fourth entry becomes 9
    // below.
    for (std::size_t s = 1; s <= 6; ++s) {
        const auto v = static_cast<Integer>(s);
        c.sez(s, 1) = v, c.sez(s, 2) = static_cast<Integer>(20 + s),
                 c.sez(s, 3) = static_cast<Integer>(s % 3);
        c.sez(s, 4) = static_cast<Integer>(8 - s % 2), c.sez(s, 5) = v,
                 c.sez(s, 6) = static_cast<Integer>(s % 2);
        for (std::size_t d = 1; d <= 31; ++d)
            c.dist(s, d) = static_cast<Integer>((s + d) % 2);
        c.dist(s, 32) = static_cast<Integer>(s % 2);
        c.dist(s, 33) = v;
        // Section 6 reaches 32, the highest end a file may hold; 33 is refused.
        c.dist(s, 34) = static_cast<Integer>(26 + s);
    }
    // Values only typing stores: a section's most numbers of 9, a distance range from 0.
    c.sez(3, 4) = 9;
    c.dist(6, 33) = 0;
    c.secenable = 1;
    // Formula f has f + 1 ascending numbers and stores that count in entry 33: formula 1 holds 4
    // and 7 with a count of 2, formula 5 holds 8 to 23 in steps of 3 with a count of 6. A count
    // that goes beyond the filled entries, or numbers out of order, would make the file invalid.
    for (std::size_t f = 1; f <= 5; ++f) {
        for (std::size_t i = 1; i <= f + 1; ++i)
            c.filt(i, f) = static_cast<Integer>(3 * i + f);
        c.filt(33, f) = static_cast<Integer>(f + 1);
        c.filt(34, f) = static_cast<Integer>(f % 2);
        c.punti(f, f) = 1;
        c.somme(1, f) = static_cast<Integer>(36 + f);
        c.somme(2, f) = static_cast<Integer>(200 + f);
        c.somme(3, f) = static_cast<Integer>(f % 2);
    }
    c.filton = c.delfilt = c.sumenable = 1;
    c.par(1) = c.par(4) = 1, c.paron = 1;
    c.simm(0) = c.simm(2) = 1, c.simmon = 1;
    c.distsenable = 1;
    // One guarantee on and the other off, since a file with both is refused.
    c.gar6 = 0, c.gar7 = 1, c.ridon = 1;
    return c;
}

// A system file of `c` with the columns 1..8 and 1..7 9 of its numbers.
std::string systemFile(const Condizioni& c) {
    // The header ends with the line SIS, and the columns follow with one number to a line, eight
    // lines to a column.
    std::string t = scrivi_testa(c);
    for (const int x : {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 9})
        appendValueLine(t, x);
    return t;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        // The text must end each line with CR LF, the last one too, because the next line is
        // looked for two characters after the end found.
        const std::size_t end = text.find("\r\n", at);
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

using WorkFileTest = MarbeloTest;

TEST_F(WorkFileTest, theHeaderIsWrittenFieldByFieldAndEntryByEntry) {
    const Condizioni c = distinct();
    const std::vector<std::string> l = lines(scrivi_testa(c));
    // 732 values and the line SIS, which is therefore at index 732.
    ASSERT_EQ(l.size(), 733u);
    EXPECT_EQ(l[732], "SIS");
    EXPECT_EQ(l[0], " 1 ");    // segni(1)
    EXPECT_EQ(l[32], " 0 ");   // fisse(1)
    EXPECT_EQ(l[33], " 1 ");   // fisse(2)
    EXPECT_EQ(l[64], " 1 ");   // fixon
    EXPECT_EQ(l[233], " 2 ");  // cgenmin
    EXPECT_EQ(l[247], " 1 ");  // sez(1, 1)
    // In the tables the first index runs fastest. The sections' entries start at 247, so entry 2
    // of section 1 comes six lines later, at 253, and is 20 + 1 = 21.
    EXPECT_EQ(l[248], " 2 ");  // sez(2, 1): the six starts come first
    EXPECT_EQ(l[253], " 21 "); // sez(1, 2)
    EXPECT_EQ(l[284], " 4 ");  // filt(1, 1)
    // The formulas go one after the other: 32 numbers from index 284, then the count at 284 + 32 =
    // 316.
    EXPECT_EQ(l[316], " 2 ");  // filt(33, 1)
    EXPECT_EQ(l[496], " 37 "); // somme(1, 1)
    EXPECT_EQ(l[524], " 0 ");  // dist(1, 1)
    EXPECT_EQ(l[525], " 1 ");  // dist(2, 1): the six sections' entry 1 first
    // Entry 34 comes after 33 groups of six: 524 + 33 * 6 = 722, with the value 26 + 1.
    EXPECT_EQ(l[722], " 27 "); // dist(1, 34)
    EXPECT_EQ(l[729], " 0 ");  // gar6
    EXPECT_EQ(l[731], " 1 ");  // ridon
}

TEST_F(WorkFileTest, aHeaderReadsBackIntoTheSameSections) {
    const Condizioni c = distinct();
    scrivi(at("a.ttg"), systemFile(c));
    std::string why;
    const std::optional<SistemaLetto> s = leggi_sistema(at("a.ttg"), why);
    ASSERT_TRUE(s) << why;
    EXPECT_TRUE(s->cond == c);
    // The 16 number lines make two columns of eight.
    EXPECT_EQ(s->colonne, 2);
}

TEST_F(WorkFileTest, aReducedFileWithoutBlanksReadsBackTheSame) {
    const Condizioni c = distinct();
    // The header items without their blanks, the numbers as " n".
    std::string t;
    const std::vector<std::string> l = lines(systemFile(c));
    for (std::size_t i = 0; i < l.size(); ++i) {
        const std::size_t a = l[i].find_first_not_of(' '), b = l[i].find_last_not_of(' ');
        // Index 733 is the first line after SIS. From there a line keeps one blank in front; the
        // lines before lose theirs on both sides.
        t += (i >= 733 ? " " : "") + l[i].substr(a, b - a + 1) + "\r\n";
    }
    scrivi(at("a.ttg"), t);
    std::string why;
    const std::optional<SistemaLetto> s = leggi_sistema(at("a.ttg"), why);
    ASSERT_TRUE(s) << why;
    EXPECT_TRUE(s->cond == c);
}

TEST_F(WorkFileTest, aDamagedSystemIsRefusedAndTheCurrentOneStays) {
    const std::string good = systemFile(distinct());
    const std::vector<std::string> l = lines(good);
    const auto with = [&](std::size_t line, const std::string& text) {
        std::vector<std::string> v = l;
        v[line - 1] = text;
        std::string t;
        for (const std::string& s : v)
            t += s + "\r\n";
        return t;
    };
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"header cut short", good.substr(0, good.find("SIS") - 10)},
        {"no SIS", with(733, "SYS")},
        {"a selection of 2", with(1, " 2 ")},
        {"a text value", with(234, " due ")},
        {"a negative value", with(240, "-1")},
        {"a formula count over 32", with(317, " 33 ")},
        {"a formula count beyond its numbers", with(317, " 3 ")},
        {"a formula out of order", with(286, " 3 ")},
        {"a least sum over the greatest", with(497, " 300 ")},
        {"a distance range end of 33", with(723, " 33 ")},
        {"a section's most numbers of 10", with(266, " 10 ")},
        {"both guarantees", with(730, " 1 ")},
        {"a column of an unselected number", with(741, " 20 ")},
        {"a column out of order", with(735, " 1 ")},
        {"a partial column", good.substr(0, good.size() - 4 * 5)},
        {"a blank line", with(736, "")},
    };
    // The current system: a processed 9-number system.
    seleziona(9);
    m_->inizia_elab();
    m_->fine_elab();
    // A marker in place of real contents: any write to the work file by a refused opening would
    // change it.
    scrivi(last(), "current");
    const Condizioni before = m_->condizioni;
    for (const auto& c : cases) {
        scrivi(at("bad.ttg"), c.text);
        std::string why;
        // The reading is tried alone and then through apri_sis, which must pass the refusal on
        // before it touches the model or the work file.
        EXPECT_FALSE(leggi_sistema(at("bad.ttg"), why)) << c.name;
        EXPECT_FALSE(apri_sis(*m_, at("bad.ttg"), why)) << c.name;
        EXPECT_NE(why.find("bad.ttg non è un sistema valido"), std::string::npos) << c.name << ": " << why;
        EXPECT_TRUE(m_->condizioni == before) << c.name;
        EXPECT_EQ(m_->nsegni, 9) << c.name;
        EXPECT_EQ(leggi(last()), "current") << c.name;
        // No temporary file may stay behind in the folder either.
        EXPECT_TRUE(vb::testing::tempNames(dir_).empty()) << c.name;
    }
    std::string why;
    EXPECT_FALSE(apri_sis(*m_, dir_.string(), why)) << "a folder";
    EXPECT_FALSE(apri_sis(*m_, at("missing.ttg"), why));
    EXPECT_EQ(leggi(last()), "current");
}

TEST_F(WorkFileTest, anOpenedSystemReplacesTheWorkFileAndCountsAsProcessed) {
    const Condizioni c = distinct();
    scrivi(at("a.ttg"), systemFile(c));
    // A state unlike the expected one, with 20 numbers and an incomplete run, so the counts and
    // flags checked below must come from the opening.
    seleziona(20);
    m_->incompleto = true;
    std::string why;
    ASSERT_TRUE(apri_sis(*m_, at("a.ttg"), why)) << why;
    EXPECT_EQ(leggi(last()), systemFile(c));
    EXPECT_TRUE(m_->condizioni2 == c);
    EXPECT_FALSE(m_->sis_cambiato());
    EXPECT_TRUE(m_->salvato);
    EXPECT_FALSE(m_->incompleto);
    EXPECT_EQ(m_->file_corrente, at("a.ttg"));
    // Counted again from the opened set: 14 numbers, 3003 columns, and the fixed numbers 2 and 11
    // as the list's two entries.
    EXPECT_EQ(m_->nsegni, 14);
    EXPECT_EQ(m_->ncolint, 3003);
    EXPECT_EQ(m_->nfisse, 2);
    EXPECT_EQ(m_->lfisse(2), 11);
    // An opened system saves again at once.
    EXPECT_FALSE(salva_rifiuto(*m_));
    ASSERT_TRUE(salva_sis(*m_, at("b.ttg"), why)) << why;
    EXPECT_EQ(leggi(at("b.ttg")), systemFile(c));
}

TEST_F(WorkFileTest, savingRefusesAChangedOrIncompleteSystem) {
    seleziona(9);
    // Between inizia_elab and fine_elab the system counts as incomplete, which is the first reason
    // to refuse.
    m_->inizia_elab();
    EXPECT_EQ(salva_rifiuto(*m_), std::string(kMsgSalvaIncompleto));
    m_->fine_elab();
    EXPECT_FALSE(salva_rifiuto(*m_));
    // Changed without a commit, so it differs from the set that was processed.
    m_->condizioni.segni(32) = 1;
    EXPECT_EQ(salva_rifiuto(*m_), std::string(kMsgSalvaCambiato));
    // The refusal also leaves the change noted in the model.
    EXPECT_TRUE(m_->cambiato);
}

TEST_F(WorkFileTest, aFailedSaveChangesNeitherTheFileNorTheState) {
    // Any text will do, since saving copies the work file's bytes without reading them as a
    // system.
    scrivi(last(), "system");
    scrivi(at("old.ttg"), "old");
    m_->file_corrente = at("old.ttg");
    std::string why;
    EXPECT_FALSE(salva_sis(*m_, at("no/such/folder/x.ttg"), why));
    // The message names the file without its folders.
    EXPECT_EQ(why, "Impossibile salvare il sistema nel file x.ttg.");
    EXPECT_FALSE(m_->salvato);
    // After a failed save the model still points to the former file, so the window would not show
    // a name that was never written.
    EXPECT_EQ(m_->file_corrente, at("old.ttg"));
    // A work file that cannot be read leaves the target as it was.
    std::filesystem::remove(last());
    EXPECT_FALSE(salva_sis(*m_, at("old.ttg"), why));
    EXPECT_EQ(leggi(at("old.ttg")), "old");
    // Neither failure may leave a temporary file beside the target.
    EXPECT_TRUE(vb::testing::tempNames(dir_).empty());
    EXPECT_FALSE(m_->salvato);

    scrivi(last(), "system");
    // The same target succeeds once the work file is back, and its old contents are replaced.
    ASSERT_TRUE(salva_sis(*m_, at("old.ttg"), why));
    EXPECT_EQ(leggi(at("old.ttg")), "system");
    EXPECT_TRUE(m_->salvato);
}

TEST_F(WorkFileTest, openingAsksOnlyOverAnUnsavedOrChangedSystemOfMoreThan8Numbers) {
    // With 8 numbers there is no question even when the system is unsaved and changed. From 9 on,
    // being unsaved or changed is enough for one; the row with both salvato and cambiato set shows
    // that a change counts after a save too.
    const struct {
        int numeri;
        bool salvato, cambiato, chiede;
    } cases[] = {
        {8, false, true, false}, {9, false, false, true},  {9, true, false, false},
        {9, true, true, true},   {32, true, false, false},
    };
    for (const auto& c : cases) {
        seleziona(c.numeri);
        // Makes the two sets equal, so that a difference can come only from the ridon line below.
        m_->conferma_cond();
        m_->salvato = c.salvato;
        if (c.cambiato) m_->condizioni.ridon = 1;
        EXPECT_EQ(apri_chiede(*m_), c.chiede) << c.numeri << c.salvato << c.cambiato;
        // Must be undone before the next round. Otherwise its commit would take in ridon = 1, and
        // setting it to 1 again would be no change.
        m_->condizioni.ridon = 0;
    }
}

} // namespace
} // namespace marbelo
