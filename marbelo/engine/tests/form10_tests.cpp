// The elaboration window: a complete run and its results, a stop by ESCI, the long-reduction
// warning and its thresholds, the close box.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/engine/Riduzione.h"

#include "vb/number.h"

#include <QTimer>

namespace marbelo::testing {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;
using forms::testing::commandEnabled;

class Form10Test : public MarbeloWindowTest {};

QString text(QWidget* w, const char* name) {
    return child<QLabel>(w, name)->text();
}

TEST_F(Form10Test, ACompleteRunShowsItsResultsAndEnablesTheOutputs) {
    Form1* f = start();
    tick(f, 9);
    Form10* w = run(f);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(text(w, "Label6"), QStringLiteral("ELABORAZIONE TERMINATA."));
    EXPECT_EQ(text(w, "colfin"), QStringLiteral(" 9"));
    EXPECT_EQ(text(w, "redfactor"), QStringLiteral("1,"));
    EXPECT_EQ(text(w, "prfin"), QStringLiteral(" 7200"));
    EXPECT_TRUE(text(w, "elabtime").startsWith(QStringLiteral(" 0 MIN. ,   ")));
    EXPECT_FALSE(child<QPushButton>(w, "cmdstartelab")->isEnabled());
    EXPECT_FALSE(m().incompleto);
    EXPECT_FALSE(m().salvato);
    EXPECT_EQ(m().colfin, 9);
    closeRun(w);
    EXPECT_EQ(finestre().form10, nullptr);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(commandEnabled(*f, QStringLiteral("cmdsave")));
    EXPECT_TRUE(commandEnabled(*f, QStringLiteral("mnuopz")));
}

TEST_F(Form10Test, TheFactorAndTheCountsAreWrittenAsTheWindowShowsThem) {
    vb::setRegional({U',', U'.'});
    struct Case {
        double v;
        const char* text;
    };
    for (const Case c :
         {Case{1, "1,"}, Case{0.5, ",5"}, Case{1234.56789, "1234,568"}, Case{10518300, "10518300,"}})
        EXPECT_EQ(testoFattore(c.v), QString::fromLatin1(c.text)) << c.v;
    EXPECT_EQ(strValore(0), QStringLiteral(" 0"));
    EXPECT_EQ(strValore(std::int64_t{8414640000}), QStringLiteral(" 8414640000"));
}

TEST_F(Form10Test, EsciDuringTheDevelopmentStopsTheRunAndLeavesItIncomplete) {
    Form1* f = start();
    tick(f, 22); // 319770 columns: the run yields many times
    f->findChild<QPushButton*>(QStringLiteral("cmdelab"))->click();
    Form10* w = finestre().form10;
    ASSERT_NE(w, nullptr);
    w->setYieldInterval(std::chrono::milliseconds(0));
    // ESCI, then ELABORA at once while the stopped run has not returned yet: the window stays
    // closed.
    QTimer::singleShot(0, w, [w, f] {
        child<QPushButton>(w, "cmdexitel")->click();
        f->findChild<QPushButton*>(QStringLiteral("cmdelab"))->click();
        EXPECT_FALSE(w->isVisible());
    });
    child<QPushButton>(w, "cmdstartelab")->click();
    EXPECT_TRUE(m().incompleto);
    EXPECT_LT(m().colfin, 319770);
    forms::testing::settle();
    EXPECT_EQ(finestre().form10, nullptr);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(commandEnabled(*f, QStringLiteral("cmdsave")));
    EXPECT_FALSE(commandEnabled(*f, QStringLiteral("Frame3D5")));
}

TEST_F(Form10Test, TheLongReductionWarningKeepsItsThresholdsForEachGuarantee) {
    struct Case {
        int gar6;
        std::int64_t colfin;
        bool warns;
    };
    for (const Case c : {Case{0, 6000, false}, Case{0, 6001, true}, Case{1, 6001, false},
                         Case{1, 18000, false}, Case{1, 18001, true}}) {
        Condizioni k;
        k.gar6 = static_cast<Integer>(c.gar6);
        k.gar7 = static_cast<Integer>(1 - c.gar6);
        EXPECT_EQ(riduzioneLunga(k, c.colfin), c.warns) << c.gar6 << " " << c.colfin;
    }
}

TEST_F(Form10Test, CancelToTheWarningKeepsTheConditionedColumnsAndOkReduces) {
    Form1* f = start();
    tick(f, 15); // 6435 columns
    child<QRadioButton>(finestre().form8, "optgar7")->click();
    child<QCheckBox>(finestre().form8, "ridenable")->click();
    {
        DialogResponder r{Answer::cancel()};
        Form10* w = run(f);
        forms::testing::expectMessage(
            r.last(), QStringLiteral("La riduzione a garanzia richiederà parecchi minuti. Continuare ?"),
            QStringLiteral("AVVERTENZA"), dialogs::vbQuestion, dialogs::vbOKCancel);
        EXPECT_EQ(m().colfin, 6435);
        EXPECT_EQ(text(w, "Label6"), QStringLiteral("ELABORAZIONE TERMINATA."));
        closeRun(w);
    }
    // With the warning unticked the reduction runs without asking.
    f->findChild<QPushButton*>(QStringLiteral("cmdelab"))->click();
    Form10* w = finestre().form10;
    child<QCheckBox>(w, "chkshow")->click();
    EXPECT_EQ(m().msgrid, 0);
    child<QPushButton>(w, "cmdstartelab")->click();
    EXPECT_GT(m().colfin, 1);
    EXPECT_LT(m().colfin, 6435);
    EXPECT_FALSE(m().incompleto);
    EXPECT_EQ(text(w, "colfin"), strValore(m().colfin));
    closeRun(w);
}

TEST_F(Form10Test, TheCloseBoxClosesTheWindowAndHandsTheMainWindowBack) {
    Form1* f = start();
    tick(f, 9);
    f->findChild<QPushButton*>(QStringLiteral("cmdelab"))->click();
    Form10* w = finestre().form10;
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(f->isEnabled());
    w->close();
    forms::testing::settle();
    EXPECT_EQ(finestre().form10, nullptr);
    EXPECT_TRUE(f->isEnabled());
}

} // namespace
} // namespace marbelo::testing
