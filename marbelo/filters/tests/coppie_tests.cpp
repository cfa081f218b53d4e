// "SEGNI PARALLELI" and "SEGNI SIMMETRICI": one design under two sets of names, each opened from
// the main window, switched off on leaving with every count admitted or none, a development and
// Salva then Apri bringing the admitted counts back.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/filters/ui/Coppie.h"

#include "forms/twips.h"

namespace marbelo::testing {
namespace {

// Runs the same two tests over two dialogs by looping over a table whose entries name the widgets,
// point to the model fields behind them and supply a function that counts a column's pairs. The
// fixture finds a dialog by its caption and a box by its name. Dialogs and model keep their state
// between openings, so a step clicks only what must differ from the step before. The condition
// left on for the first entry is still on while the second is handled.
struct Dialog {
    const char* button;
    const char* caption;
    const char* box;
    const char* enable;
    const char* ok;
    Arr<Integer, 4> Condizioni::*ammessi;
    Integer Condizioni::*on;
    // Pairs of a column: x and x + 16, or numbers summing to 33 at mirrored places.
    int (*pairs)(const std::array<int, 8>&);
};

// Only the lower number of a pair looks for its partner, so a pair counts once: 1, 2, 3, 4, 17,
// 18, 20, 29 gives 3 (1-17, 2-18, 4-20).
int paralleli(const std::array<int, 8>& c) {
    int n = 0;
    for (const int x : c)
        n += x <= 16 && std::count(c.begin(), c.end(), x + 16) > 0;
    return n;
}
// Needs the column in ascending order, since it compares places and not values alone. In 1, 2, 3,
// 4, 5, 17, 18, 31 the numbers 2 and 31 sum to 33 but do not stand at mirrored places, so the
// result is 0.
int simmetrici(const std::array<int, 8>& c) {
    int n = 0;
    for (std::size_t k = 0; k < 4; ++k)
        n += c[k] + c[7 - k] == 33;
    return n;
}

const Dialog kDialogs[] = {
    {"cmdpar", "SEGNI PARALLELI", "par", "parenable", "cmdparok", &Condizioni::par, &Condizioni::paron,
     paralleli},
    {"cmdsimm", "SEGNI SIMMETRICI", "simm", "simmenable", "cmdsimmok", &Condizioni::simm, &Condizioni::simmon,
     simmetrici},
};

class CoppieTest : public MarbeloWindowTest {
  protected:
    QWidget* open(Form1* f, const Dialog& g) {
        press(f, g.button);
        // Hidden dialogs are top-level widgets too, hence the visibility test before the caption.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QString::fromLatin1(g.caption)) return w;
        ADD_FAILURE() << g.caption << " not shown";
        return nullptr;
    }
    static QCheckBox* count(QWidget* d, const Dialog& g, int k) {
        return child<QCheckBox>(d, (std::string(g.box) + std::to_string(k)).c_str());
    }
};

TEST_F(CoppieTest, LeavingWithEveryCountOrNoneSwitchesOffAndReopeningKeepsTheTicks) {
    Form1* f = start();
    tick(f, 9);
    for (const Dialog& g : kDialogs) {
        QWidget* d = open(f, g);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(f->isEnabled()) << g.caption;
        // Measured from the main window's corner, so the place of that window on the screen does
        // not matter.
        EXPECT_EQ(forms::formGeometryTw(d).topLeft() - forms::formGeometryTw(f).topLeft(),
                  QPoint(3030, 1965));
        QCheckBox* enable = child<QCheckBox>(d, g.enable);
        enable->click();
        ok(d, g.ok); // none admitted
        EXPECT_FALSE(enable->isChecked()) << g.caption;
        open(f, g);
        for (int k = 0; k <= 4; ++k)
            count(d, g, k)->click();
        enable->click();
        ok(d, g.ok); // all admitted
        EXPECT_FALSE(enable->isChecked()) << g.caption;
        EXPECT_EQ(m().condizioni.*g.on, 0) << g.caption;
        open(f, g);
        // The five ticks of the last opening are still there, so this click takes 4 away and
        // leaves 0 to 3. The switch went off on leaving and needs its own click again.
        count(d, g, 4)->click();
        enable->click();
        ok(d, g.ok);
        EXPECT_TRUE(enable->isChecked()) << g.caption;
        EXPECT_EQ(m().condizioni.*g.on, 1) << g.caption;
        open(f, g);
        for (int k = 0; k <= 4; ++k) {
            EXPECT_EQ(count(d, g, k)->isChecked(), k < 4) << g.caption << k;
            EXPECT_EQ((m().condizioni.*g.ammessi)(static_cast<std::size_t>(k)), k < 4 ? 1 : 0)
                << g.caption << k;
        }
        ok(d, g.ok);
        EXPECT_TRUE(f->isEnabled());
    }
}

TEST_F(CoppieTest, ADevelopmentKeepsTheAdmittedCountsAndApriBringsThemBackAsSaved) {
    Form1* f = start();
    // Chosen to allow up to four pairs of both kinds: 1 to 4 pair with 17 to 20 at a distance of
    // 16, and with 32 down to 29 for a sum of 33. The 5 has no partner of either kind.
    for (const int k : {1, 2, 3, 4, 5, 17, 18, 19, 20, 29, 30, 31, 32})
        f->segno(k)->click();
    const std::array<int, 13> numbers{1, 2, 3, 4, 5, 17, 18, 19, 20, 29, 30, 31, 32};
    for (const Dialog& g : kDialogs) {
        QWidget* d = open(f, g);
        for (const int k : {0, 2})
            count(d, g, k)->click();
        child<QCheckBox>(d, g.enable)->click();
        ok(d, g.ok);
    }
    const std::int64_t expected = direct(13, [&numbers](const std::array<int, 8>& idx) {
        std::array<int, 8> c{};
        // The lambda gets positions 1 to 13, not the numbers themselves. The list is ascending, so
        // the mapping keeps the order that the mirrored comparison relies on.
        for (std::size_t i = 0; i < 8; ++i)
            c[i] = numbers[static_cast<std::size_t>(idx[i] - 1)];
        const int p = paralleli(c), s = simmetrici(c);
        // Both conditions are on, so a column must pass both. 1, 2, 3, 5, 17, 18, 31, 32 has two
        // pairs of each kind and stays; 1, 2, 3, 4, 5, 17, 18, 32 has two parallel pairs but one
        // symmetrical, and goes.
        return (p == 0 || p == 2) && (s == 0 || s == 2);
    });
    EXPECT_EQ(develop(f), expected);

    // The boxes already ticked before the opening: the counts still come back as saved.
    salvaNuovoApri(f, "coppie.ttg");
    for (const Dialog& g : kDialogs) {
        for (std::size_t k = 0; k <= 4; ++k)
            EXPECT_EQ((m().condizioni.*g.ammessi)(k), k == 0 || k == 2 ? 1 : 0) << g.caption << k;
        QWidget* d = open(f, g);
        EXPECT_TRUE(count(d, g, 2)->isChecked()) << g.caption;
        EXPECT_FALSE(count(d, g, 1)->isChecked()) << g.caption;
        EXPECT_TRUE(child<QCheckBox>(d, g.enable)->isChecked()) << g.caption;
        ok(d, g.ok);
    }
    {
        dialogs::DialogResponder r{dialogs::Answer::ofFile(QString::fromStdString(file("coppie.ttg")))};
        f->cmdopen_Click(); // over the same, unchanged system: no question
    }
    // Loading over values already in place must set them again, not flip them.
    EXPECT_EQ(m().condizioni.par(2), 1);
    EXPECT_EQ(m().condizioni.simm(0), 1);
    EXPECT_EQ(develop(f), expected);
}

} // namespace
} // namespace marbelo::testing
