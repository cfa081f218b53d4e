// The column-distance, percentage-bands, statistical-percentages and derived-formulas windows
// off-screen, opened from the main window of a started Vendaro under Italian settings (a decimal
// comma): the whole "&Condizioni" menu, captions, placement and modality, the refusal of a
// percentage that is no whole number, the unseen pass before a development, the boxes' rules, the
// limits and the bands, the threshold and "Acce&tta" over a fixture archive, the typing and the
// ticks of the formula grid, Top N and the chart with its coverage, one development per filter
// against a direct count of the integral, and the settings through "Salva", "Nuovo" and "Apri".

#include "charts/barchart.h"
#include "forms/flexgrid.h"
#include "forms/spinner.h"
#include "vendaro/filters/tests/filter_windows.h"
#include "vendaro/filters/ui/frmauto.h"
#include "vendaro/filters/ui/frmdistc.h"
#include "vendaro/filters/ui/frmfder2.h"
#include "vendaro/filters/ui/frmpicc.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

namespace {

using namespace vendaro_filter_tests;
using vendaro::Command;

class PercWindowsTest : public FilterWindowsTest {
  protected:
    // The percentages of the base: "0", "1", "M" of positions 1 to 6 and "0", "2" of 7 to 12.
    void percentages(const std::array<int, 3>& first, const std::array<int, 2>& second) {
        for (int p = 1; p <= 12; ++p) {
            const std::vector<std::pair<int, int>> boxes =
                p <= 6 ? std::vector<std::pair<int, int>>{{1, first[0]}, {2, first[1]}, {4, first[2]}}
                       : std::vector<std::pair<int, int>>{{1, second[0]}, {3, second[1]}};
            for (const auto& [s, v] : boxes)
                f().percBox(p, s)->setText(QString::number(v));
        }
    }
    // The sum of the percentages of a column of the base (its signs as text).
    static int sum(const std::string& c, const std::array<int, 3>& first, const std::array<int, 2>& second) {
        int total = 0;
        for (std::size_t i = 0; i < 12; ++i)
            total += i < 6 ? (c[i] == '0'   ? first[0]
                              : c[i] == '1' ? first[1]
                                            : first[2])
                           : (c[i] == '0' ? second[0] : second[1]);
        return total;
    }
    static void type(QLineEdit* box, const QString& text) {
        box->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box->window()));
        QApplication::processEvents();
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // A text pasted over the whole box: one change.
    static void paste(QLineEdit* box, const QString& text) {
        box->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box->window()));
        QApplication::processEvents();
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        box->insert(text);
    }
    static void leave(QWidget* w) {
        w->setFocus();
        QApplication::processEvents();
    }

    // A count or the tick of the formula grid typed as the user types it.
    static void typeCell(vendaro::frmfder2* w, int row, int col, const char* keys) {
        w->MSFlexGrid1->setCurrent(row, col);
        for (const char* k = keys; *k; ++k)
            QTest::keyClick(w->MSFlexGrid1, *k);
    }
    static void formula(vendaro::frmfder2* w, int row, const char* counts[4]) {
        for (int c = 1; c <= 4; ++c)
            typeCell(w, row, c, counts[c - 1]);
        w->MSFlexGrid1->setCurrent(row, 5);
        QTest::keyClick(w->MSFlexGrid1, Qt::Key_Space);
    }

    const std::array<int, 3> first_{20, 30, 50};
    const std::array<int, 2> second_{30, 70};
};

// Every entry of "&Condizioni" opens its window and so does its button; the windows of this
// piece over the disabled main window, with their captions, places and modality.
TEST_F(PercWindowsTest, EveryConditionsEntryAndItsButtonOpenTheirWindow) {
    std::vector<QAction*> entries;
    for (QAction* a : f().mnucond->actions()) {
        if (a->menu()) {
            for (QAction* b : a->menu()->actions())
                entries.push_back(b);
        } else if (!a->isSeparator()) {
            entries.push_back(a);
        }
    }
    ASSERT_EQ(entries.size(), 13u);
    DialogResponder none;
    int windows = 0;
    for (QAction* a : entries) {
        SCOPED_TRACE(a->objectName().toStdString());
        a->trigger();
        QWidget* w = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != &f() && t->isVisible() && qobject_cast<filters::FilterWindow*>(t)) w = t;
        ASSERT_NE(w, nullptr);
        // The results window is modal and leaves the main window's enabled state alone.
        const bool results = a->objectName() == QStringLiteral("mnutwincut");
        EXPECT_EQ(f().isEnabled(), results);
        EXPECT_TRUE(w->close());
        EXPECT_TRUE(f().isEnabled());
        ++windows;
    }
    EXPECT_EQ(windows, 13);

    struct Case {
        QPushButton* button;
        QAction* entry;
        const char* name;
        const char* caption;
        int dx, dy; // twips; frmdistc stands over the main window
        bool modal;
    };
    const Case cases[] = {
        {f().cmddistc, f().mnudistc, "frmdistc", "Distanza colonne", -1, -1, false},
        {f().CmdPicc, f().mnucondpicc, "frmpicc", "Picchetto", 2650, 1600, true},
        {f().cmdauto, f().mnutoolspicc, "frmauto", "Picchetto statistico", 2300, 1750, false},
        {f().cmdform, f().mnucondfder, "frmfder2", "Formule derivate", 1700, 1400, true},
    };
    for (const Case& c : cases) {
        for (int way = 0; way < 2; ++way) {
            SCOPED_TRACE(testing::Message() << c.name << " " << way);
            if (way == 0)
                c.button->click();
            else
                c.entry->trigger();
            auto* w = shown<filters::FilterWindow>(QString::fromLatin1(c.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
            EXPECT_EQ(w->isModal(), c.modal);
            if (c.dx >= 0) {
                EXPECT_EQ(w->pos(), f().pos() + forms::twipsPoint(c.dx, c.dy));
            }
            EXPECT_FALSE(f().isEnabled());
            screenshot(w, c.name);
            EXPECT_TRUE(w->close());
            EXPECT_TRUE(f().isEnabled());
        }
    }
    EXPECT_TRUE(none.shown().empty());
}

// A chosen sign's percentage that is no whole number 0 to 255 keeps the two averaging windows
// shut with a message naming it, and the unseen pass before a development does nothing.
TEST_F(PercWindowsTest, APercentageThatIsNoWholeNumberKeepsTheAveragingWindowsShut) {
    percentages(first_, second_);
    m().distc_rifperc = 77;
    for (const char* text : {"300", "2,5"}) {
        SCOPED_TRACE(text);
        f().percBox(3, 4)->setText(QString::fromLatin1(text));
        for (QPushButton* b : {f().cmddistc, f().CmdPicc}) {
            DialogResponder r{Answer::ofButton(dialogs::vbOK)};
            b->click();
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_EQ(r.last().text,
                      QStringLiteral(
                          "La percentuale del segno M della posizione 3 non è un numero intero da 0 a 255."));
            EXPECT_EQ(shown(QStringLiteral("frmdistc")), nullptr);
            EXPECT_EQ(shown(QStringLiteral("frmpicc")), nullptr);
            EXPECT_TRUE(f().isEnabled());
        }
        DialogResponder none;
        f().open(Command::frmdistc_unseen);
        EXPECT_EQ(m().distc_rifperc, 77);
        EXPECT_TRUE(none.shown().empty());
    }
}

// The net effect of the unseen pass: the reference total recomputed from the chosen signs, the
// distances rounded to three decimals, the mode made 1 or 0, the switch off for an incomplete
// reference.
TEST_F(PercWindowsTest, TheUnseenPassRecomputesTheReferenceAndNormalisesTheDistances) {
    percentages(first_, second_);
    struct Case {
        const char* rif; // the reference of the 12 positions, "." for an empty one
        vendaro::Byte modo, on;
        int total;
        vendaro::Byte modoAfter, onAfter;
    };
    const Case cases[] = {
        {"............", 1, 1, 0, 1, 0},   // an empty reference switches the filter off
        {"M1M1M1222222", 1, 1, 660, 1, 1}, // 3 x 50 + 3 x 30 + 6 x 70
        {"2MMMMM000000", 7, 1, 430, 0, 1}, // "2" is not chosen at position 1: it adds 0
        {"MMMMMM00000.", 1, 1, 450, 1, 0}, // one position empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rif);
        for (std::size_t i = 1; i <= 12; ++i)
            m().distc_rif(i) = c.rif[i - 1] == '.' ? std::string() : std::string(1, c.rif[i - 1]);
        m().distc_modo = c.modo;
        m().distc_on = c.on;
        m().distc_sim = 2.3456f;
        m().distc_sx = 0.0004f;
        m().distc_dx = 100;
        DialogResponder none;
        f().open(Command::frmdistc_unseen);
        EXPECT_EQ(m().distc_rifperc, c.total);
        EXPECT_EQ(m().distc_modo, c.modoAfter);
        EXPECT_EQ(m().distc_on, c.onAfter);
        EXPECT_FLOAT_EQ(m().distc_sim, 2.346f);
        EXPECT_FLOAT_EQ(m().distc_sx, 0.0f);
        EXPECT_FLOAT_EQ(m().distc_dx, 100.0f);
        EXPECT_EQ(m().distc_rif(1), c.rif[0] == '.' ? std::string() : std::string(1, c.rif[0]));
        EXPECT_TRUE(f().isEnabled());
        EXPECT_TRUE(none.shown().empty());
    }
    // A distance no box would accept, as a system file may hold it: the pass keeps it silently.
    m().distc_dx = 150.25f;
    DialogResponder none;
    f().open(Command::frmdistc_unseen);
    EXPECT_FLOAT_EQ(m().distc_dx, 150.25f);
    EXPECT_TRUE(none.shown().empty());
}

// The reference typed in the grid, "Col. &Base", the timer's read-outs, the distance boxes and
// the reset.
TEST_F(PercWindowsTest, TheColumnDistanceWindowEditsItsReferenceAndDistances) {
    percentages(first_, second_);
    auto* w = open<vendaro::frmdistc>(f().cmddistc, "frmdistc");
    ASSERT_NE(w, nullptr);
    w->Timer1.stop();                                       // ticked by hand below
    EXPECT_EQ(w->Label1->text(), QStringLiteral("25,000")); // (6 x 20 + 6 x 30) / 12
    EXPECT_EQ(w->Label2->text(), QStringLiteral("60,000"));
    EXPECT_EQ(w->Grid2->textMatrix(0, 2), QStringLiteral("Rif."));
    EXPECT_EQ(w->Grid2->textMatrix(4, 1), QStringLiteral(" 2"));
    // Typing: a lower-case m writes "M"; a sign not chosen adds its empty box's 0.
    w->Grid2->setCurrent(1, 2);
    QTest::keyClick(w->Grid2, 'm');
    EXPECT_EQ(w->Grid2->textMatrix(1, 2), QStringLiteral("M"));
    EXPECT_EQ(m().distc_rifperc, 50);
    QTest::keyClick(w->Grid2, '2');
    EXPECT_EQ(m().distc_rifperc, 0);
    QTest::keyClick(w->Grid2, 'x'); // no sign: nothing
    EXPECT_EQ(w->Grid2->textMatrix(1, 2), QStringLiteral("2"));
    QTest::keyClick(w->Grid2, '1');
    EXPECT_EQ(w->Label4->text(), QStringLiteral("2,500"));
    w->Timer1_Timer(); // the reference is incomplete: the read-outs keep their text
    EXPECT_EQ(w->Label3->text(), QString());
    QTest::keyClick(w->Grid2, Qt::Key_Delete);
    EXPECT_EQ(m().distc_rifperc, 0);
    EXPECT_EQ(w->Grid2->textMatrix(1, 2), QString());
    // "Col. &Base": the highest percentage of each position, then the timer's distances.
    w->Command4_Click();
    EXPECT_EQ(m().distc_rifperc, 720);
    EXPECT_EQ(w->Grid2->textMatrix(1, 2), QStringLiteral("M"));
    EXPECT_EQ(w->Grid2->textMatrix(12, 2), QStringLiteral("2"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("60,000"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("35,000"));
    w->Timer1_Timer();
    EXPECT_EQ(w->Label5->text(), QStringLiteral("0,000"));

    // The distance boxes: 100 accepted; 100,5 and -1 refused and restored; a lone "-" empties;
    // leaving an empty box asks for a number.
    QLineEdit* box = w->text1[0];
    type(box, QStringLiteral("100"));
    EXPECT_EQ(box->text(), QStringLiteral("100"));
    EXPECT_TRUE(w->Optsimm->isChecked());
    leave(w->Check1); // the box remembers 100 when it takes the focus again
    for (const char* refused : {"100,5", "-1"}) {
        SCOPED_TRACE(refused);
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        // Typed, "-" alone would empty the box: "-1" comes pasted.
        if (refused[0] == '-')
            paste(box, QString::fromLatin1(refused));
        else
            type(box, QString::fromLatin1(refused));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(box->text(), QStringLiteral("100"));
    }
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        type(box, QStringLiteral("-"));
        EXPECT_EQ(box->text(), QString());
        EXPECT_TRUE(r.shown().empty());
        leave(w->text1[1]);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Inserire un valore numerico!"));
        EXPECT_EQ(QApplication::focusWidget(), box);
        type(box, QStringLiteral("5"));
    }
    type(w->text1[1], QStringLiteral("2,3456"));
    type(box, QStringLiteral("5"));
    leave(w->text1[2]);
    EXPECT_TRUE(w->Optasimm->isChecked());
    w->Check1->click();
    EXPECT_EQ(w->Check1->text(), QStringLiteral("Abi&litato"));
    w->close();
    EXPECT_FLOAT_EQ(m().distc_sx, 2.346f);
    EXPECT_FLOAT_EQ(m().distc_sim, 5.0f);
    EXPECT_EQ(m().distc_modo, 0);
    EXPECT_EQ(m().distc_on, 1);
    EXPECT_EQ(m().distc_rif(1), "M");

    // Cancel on the reset changes nothing; OK resets at once and shows it.
    w = open<vendaro::frmdistc>(f().cmddistc, "frmdistc");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->text1[1]->text(), QStringLiteral("2,346"));
    {
        DialogResponder cancel{Answer::ofButton(dialogs::vbCancel)};
        w->reset_Click();
        EXPECT_EQ(m().distc_on, 1);
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        w->reset_Click();
        EXPECT_EQ(ok.last().text, kResetAll);
    }
    EXPECT_EQ(m().distc_on, 0);
    EXPECT_EQ(m().distc_modo, 1);
    EXPECT_EQ(m().distc_rifperc, 0);
    EXPECT_EQ(m().distc_rif(1), "");
    EXPECT_EQ(w->Label4->text(), QStringLiteral("0,000"));
    EXPECT_EQ(w->Label3->text(), QString());
    EXPECT_EQ(w->text1[2]->text(), QStringLiteral("0"));
    EXPECT_TRUE(w->Optsimm->isChecked());
    EXPECT_FALSE(w->Check1->isChecked());
    w->close();
}

// The limits follow the main window on every activation; the bounds' boxes, the switches, the
// reset and the real state of band 1.
TEST_F(PercWindowsTest, TheBandsWindowShowsItsLimitsAndEditsItsBands) {
    // Minimum (6 x 50 + 5 x 33 + 35) / 12 = 41,667; maximum 100 everywhere.
    percentages({100, 50, 50}, {100, 33});
    f().percBox(12, 3)->setText(QStringLiteral("35"));
    auto* w = open<vendaro::frmpicc>(f().CmdPicc, "frmpicc");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("41,667 %"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("100,000 %"));
    EXPECT_FALSE(w->Check1[0]->isVisible());
    EXPECT_FALSE(w->Label7->isVisible());

    QLineEdit* box = w->Text2[1];
    type(box, QStringLiteral("59,5"));
    EXPECT_FLOAT_EQ(m().picc_fasce(2, 2), 59.5f);
    leave(w->Command1); // the box remembers 59,5 when it takes the focus again
    for (const char* refused : {"100,5", "-1"}) {
        SCOPED_TRACE(refused);
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        type(box, QString::fromLatin1(refused));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
        EXPECT_EQ(box->text(), QStringLiteral("59,5"));
        EXPECT_FLOAT_EQ(m().picc_fasce(2, 2), 59.5f);
    }
    type(box, QStringLiteral("100"));
    EXPECT_FLOAT_EQ(m().picc_fasce(2, 2), 100.0f);
    type(w->Text1[1], QStringLiteral("034,50"));
    leave(box);
    EXPECT_EQ(w->Text1[1]->text(), QStringLiteral("34,5"));
    w->Check1[1]->click();
    EXPECT_EQ(w->Check1[1]->text(), QStringLiteral("On"));
    EXPECT_EQ(m().picc_fasce(2, 3), 1.0f);
    w->Check2->click();
    EXPECT_EQ(m().picc_nouguali, 1);

    // The limits are read again when the window becomes active.
    w->close();
    percentages({100, 100, 100}, {100, 100});
    w = open<vendaro::frmpicc>(f().CmdPicc, "frmpicc");
    EXPECT_EQ(w->Label4->text(), QStringLiteral("100,000 %"));
    EXPECT_EQ(w->Text1[1]->text(), QStringLiteral("34,5"));
    EXPECT_TRUE(w->Check1[1]->isChecked());
    {
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        w->reset_Click();
    }
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(w->Text1[i]->text(), QStringLiteral("0"));
        EXPECT_EQ(w->Text2[i]->text(), QStringLiteral("100"));
        EXPECT_EQ(w->Check1[i]->isChecked(), i == 0);
    }
    EXPECT_EQ(m().picc_fasce(1, 3), 1.0f);
    EXPECT_EQ(m().picc_fasce(2, 3), 0.0f);
    EXPECT_EQ(m().picc_nouguali, 0);
    EXPECT_FALSE(w->Check2->isChecked());
    const QImage on = w->Image1->pixmap().toImage();
    w->close();

    // A system whose bands are all off: band 1 shows off and the window says that no band is on.
    m().picc_fasce(1, 3) = 0;
    w = open<vendaro::frmpicc>(f().CmdPicc, "frmpicc");
    EXPECT_FALSE(w->Check1[0]->isChecked());
    EXPECT_NE(w->Image1->pixmap().toImage(), on);
    EXPECT_TRUE(w->Label7->isVisible());
    EXPECT_EQ(w->Label7->text(), QStringLiteral("Nessuna fascia attiva"));
    screenshot(w, "frmpicc_off");
    w->Check1[3]->click();
    EXPECT_FALSE(w->Label7->isVisible());
    w->close();
}

// "C&alcola" over a fixture archive: the real shares in the chart, the processed values with
// the threshold; "Acce&tta" writes the main window and leaves the snapshot of the development.
TEST_F(PercWindowsTest, TheStatisticalPercentagesFillTheMainWindow) {
    archive({{"2000-01-02", "000000000000"},
             {"2000-01-09", "000000000000"},
             {"2000-01-16", "111111111111"},
             {"2000-01-23", "MMMMMMMMMMMM"},
             {"2000-01-30", "MMMMMM-MMMMM"}}); // a void match: not counted
    develop();
    ASSERT_FALSE(m().cond_diff());
    const auto snap = m().base_snap;

    struct Case {
        const char* threshold;
        std::array<int, 4> values; // every position
        const char* count;
        bool commands;
    };
    const Case cases[] = {
        {"0", {50, 25, 0, 25}, "Combinazioni integrali: 531.441", true},
        {"30", {100, 0, 0, 0}, "Combinazioni integrali: 1", true},
        {"60", {0, 0, 0, 0}, "Combinazioni integrali: 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        auto* w = open<vendaro::frmauto>(f().cmdauto, "frmauto");
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->Command3->isEnabled());
        type(w->Text1, QString::fromLatin1(c.threshold));
        DialogResponder none;
        w->Command1->click();
        EXPECT_TRUE(w->Command3->isEnabled());
        EXPECT_EQ(m().n_col_arc, 4);
        EXPECT_EQ(w->MSChart1->data(1, 1), 50);
        EXPECT_EQ(w->MSChart1->data(12, 4), 25);
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(w->Grid1->textMatrix(7, s), QString::number(c.values[static_cast<std::size_t>(s - 1)]));
        screenshot(w, "frmauto");
        w->Command3->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(f().isEnabled());
        for (int p = 1; p <= 12; ++p)
            for (int s = 1; s <= 4; ++s) {
                const int v = c.values[static_cast<std::size_t>(s - 1)];
                EXPECT_EQ(f().signBox(p, s)->isChecked(), v != 0);
                EXPECT_EQ(f().percBox(p, s)->text(), v ? QString::number(v) : QString());
                EXPECT_EQ(m().base(static_cast<std::size_t>(p), static_cast<std::size_t>(s)), v ? 1 : 0);
            }
        EXPECT_EQ(f().Label4[0]->text(), c.commands ? QStringLiteral("100%") : QStringLiteral("0%"));
        EXPECT_EQ(f().Label5->text(), QString::fromLatin1(c.count));
        EXPECT_EQ(f().CmdSviluppo->isEnabled(), c.commands);
        EXPECT_EQ(m().picc_on, 0);
        EXPECT_FALSE(f().Chkpicc->isChecked());
        EXPECT_EQ(m().base_snap, snap);
        EXPECT_TRUE(m().cond_diff()) << "a changed base asks for a new development";
        EXPECT_TRUE(none.shown().empty());
    }
    // The threshold box empties on a comma and on a number above 100.
    auto* w = open<vendaro::frmauto>(f().cmdauto, "frmauto");
    for (const char* text : {",", "101", "4,"}) {
        type(w->Text1, QString::fromLatin1(text));
        EXPECT_EQ(w->Text1->text(), QString()) << text;
    }
    // An archive with no column from the first season on: the refusal, "Acce&tta" stays off.
    archive({});
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w->Command1->click();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text, filters::noColumnsText());
    EXPECT_FALSE(w->Command3->isEnabled());
    w->close();
}

// The formula grid: the two-digit typing, the tick and its sum check, Delete, the closing rule.
TEST_F(PercWindowsTest, TheFormulaGridTakesTwoDigitsAndTicksRowsOfTwelve) {
    auto* w = open<vendaro::frmfder2>(f().cmdform, "frmfder2");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MSFlexGrid1->rows(), 456);
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(0, 4), QStringLiteral("M"));
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(455, 0), QStringLiteral("455"));
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(1, 1), QString());
    typeCell(w, 1, 1, "12");
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(1, 1), QStringLiteral("12"));
    EXPECT_EQ(m().fder(1, 1), 12);
    typeCell(w, 1, 1, "123");
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(1, 1), QStringLiteral("3"));
    EXPECT_EQ(m().fder(1, 1), 3);
    typeCell(w, 1, 2, "3");
    typeCell(w, 1, 3, "3");
    typeCell(w, 1, 4, "2");
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->MSFlexGrid1->setCurrent(1, 5);
        QTest::keyClick(w->MSFlexGrid1, Qt::Key_Space);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text,
                  QStringLiteral("La somma dei valori nelle quattro caselle deve essere 12 !"));
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(m().fder(1, 5), 0);
    }
    DialogResponder none;
    typeCell(w, 1, 4, "3");
    w->MSFlexGrid1->setCurrent(1, 5);
    QTest::keyClick(w->MSFlexGrid1, Qt::Key_Space);
    EXPECT_EQ(m().fder(1, 5), 1);
    EXPECT_FALSE(w->MSFlexGrid1->cellPicture(1, 5).isNull());
    QTest::keyClick(w->MSFlexGrid1, Qt::Key_Delete); // does nothing in "On"
    EXPECT_EQ(m().fder(1, 5), 1);
    typeCell(w, 1, 2, "3"); // a digit unticks the row at once
    EXPECT_EQ(m().fder(1, 5), 0);
    EXPECT_TRUE(w->MSFlexGrid1->cellPicture(1, 5).isNull());
    QTest::keyClick(w->MSFlexGrid1, Qt::Key_Delete);
    EXPECT_EQ(m().fder(1, 2), 0);
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(1, 2), QString());
    // Closing with the filter on and no row ticked switches it off.
    w->Check2->click();
    EXPECT_EQ(m().fder_on, 1);
    w->close();
    EXPECT_EQ(m().fder_on, 0);
    EXPECT_TRUE(none.shown().empty());
}

// Top N over a fixture archive with fewer formulas than N, a second Top N, the chart list with
// its coverage, widening and hiding, the scroll bar, and the reset.
TEST_F(PercWindowsTest, TopNAndTheChartOfTheTickedFormulas) {
    // (12, 0, 0, 0) five times, (6, 0, 6, 0) three times, (0, 6, 0, 6) three times.
    std::vector<std::pair<std::string, std::string>> rows;
    for (int k = 0; k < 5; ++k)
        rows.push_back({"2001-01-07", "000000000000"});
    for (int k = 0; k < 3; ++k) {
        rows.push_back({"2001-02-04", "000000222222"});
        rows.push_back({"2001-03-04", "1M1M1M1M1M1M"});
    }
    archive(rows);
    auto* w = open<vendaro::frmfder2>(f().cmdform, "frmfder2");
    ASSERT_NE(w, nullptr);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK), Answer::ofButton(dialogs::vbOK)};
        w->Command4_Click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Inserire un valore tra 1 e 455 nella casella 'Top N'"));
        w->msktopn->setFocus();
        QTest::keyClicks(w->msktopn, QStringLiteral("600"));
        w->Command4_Click();
        ASSERT_EQ(r.shown().size(), 2u);
        EXPECT_EQ(
            r.last().text,
            QStringLiteral(
                "Attenzione: è stato possibile mostrare solo le prime 3 formule derivate più frequenti."));
        EXPECT_EQ(w->msktopn->value(), 455);
    }
    const char* expected[3][4] = {{"12", "0", "0", "0"}, {"6", "0", "6", "0"}, {"0", "6", "0", "6"}};
    const auto grid = [w] {
        std::vector<QString> cells;
        for (int r = 1; r <= 455; ++r)
            for (int c = 1; c <= 4; ++c)
                cells.push_back(w->MSFlexGrid1->textMatrix(r, c));
        return cells;
    };
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(w->MSFlexGrid1->textMatrix(r, c), QString::fromLatin1(expected[r - 1][c - 1]));
        EXPECT_EQ(m().fder(static_cast<std::size_t>(r), 5), 1);
    }
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(4, 1), QString());
    EXPECT_EQ(vendaro::ticked_rows(m()), 3);
    // A second Top N on the same archive leaves the grid unchanged.
    const std::vector<QString> before = grid();
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command4_Click();
    }
    EXPECT_EQ(grid(), before);

    // The chart of the ticked formulas: 5 of 11 covered once row 1 alone is ticked.
    m().fder(2, 5) = 0;
    m().fder(3, 5) = 0;
    DialogResponder none;
    EXPECT_FALSE(w->widened());
    w->history_Click();
    EXPECT_TRUE(w->widened());
    EXPECT_EQ(w->Label6->text(), QStringLiteral("45,45"));
    EXPECT_EQ(w->MSChart1->rowLabel(1), QStringLiteral(" 1"));
    EXPECT_NEAR(w->MSChart1->data(1, 1), 500.0 / 11, 1e-9);
    EXPECT_EQ(w->MSChart1->rowLabel(2), QString());
    EXPECT_FALSE(w->HScroll1->isEnabled());
    screenshot(w, "frmfder2");
    // Eleven ticked rows: the scroll bar runs to 1, which shows entries 2 to 11.
    for (std::size_t r = 4; r <= 13; ++r) {
        m().fder(r, 1) = 12;
        m().fder(r, 5) = 1;
    }
    {
        // The same formula in eleven rows: the question for each of the 55 pairs, answered Yes.
        DialogResponder yes([](const dialogs::ShownDialog&) { return Answer::ofButton(dialogs::vbYes); });
        w->history_Click();
        EXPECT_EQ(yes.shown().size(), 55u);
    }
    ASSERT_TRUE(w->HScroll1->isEnabled());
    EXPECT_EQ(w->HScroll1->maximum(), 1);
    w->HScroll1->setValue(1);
    EXPECT_EQ(w->MSChart1->rowLabel(1), QStringLiteral(" 4"));
    EXPECT_EQ(w->MSChart1->rowLabel(10), QStringLiteral(" 13"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("500,")); // one formula ticked in eleven rows
    w->Command5_Click();
    EXPECT_FALSE(w->widened());
    EXPECT_TRUE(none.shown().empty());

    // No to the question ends the chart.
    {
        DialogResponder no{Answer::ofButton(dialogs::vbNo)};
        w->Label6->clear();
        w->history_Click();
        ASSERT_EQ(no.shown().size(), 1u);
        EXPECT_EQ(no.last().text,
                  QStringLiteral("Attenzione: ci sono delle formule duplicate. Il risultato del "
                                 "calcolo potrebbe non avere senso. Continuare?"));
        EXPECT_EQ(w->Label6->text(), QString());
    }
    {
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        w->reset_Click();
        EXPECT_EQ(
            ok.last().text,
            QStringLiteral("Attenzione: questa operazione cancellerà tutte le formule.   Continuare ?"));
    }
    EXPECT_EQ(vendaro::ticked_rows(m()), 0);
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(1, 1), QString());
    EXPECT_EQ(w->Label6->text(), QString());
    // An archive with no column: the refusal twice and "?".
    archive({});
    {
        DialogResponder ok{Answer::ofButton(dialogs::vbOK), Answer::ofButton(dialogs::vbOK)};
        w->history_Click();
        ASSERT_EQ(ok.shown().size(), 2u);
        EXPECT_EQ(ok.last().text, filters::noColumnsText());
        EXPECT_EQ(w->Label6->text(), QStringLiteral("?"));
    }
    w->close();
}

// One development per window against a direct count of what its settings mean.
TEST_F(PercWindowsTest, EachFilterChangesTheDevelopmentAsItMeans) {
    percentages(first_, second_);
    // Column distance: the column of highest percentages (sum 720) and 2,51 on both sides.
    auto* d = open<vendaro::frmdistc>(f().cmddistc, "frmdistc");
    ASSERT_NE(d, nullptr);
    d->Command4_Click();
    type(d->text1[0], QStringLiteral("2,51"));
    d->Check1->click();
    d->close();
    const auto within = [this](const std::string& c) {
        return std::abs(sum(c, first_, second_) - 720) <= 30;
    };
    std::set<std::string> expected = direct(within);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(develop(), expected);
    m().distc_on = 0;

    // Percentage bands: 40 to 45 and 58 to 59,5, the engine taking 59,5 as 60 (half to even).
    {
        DialogResponder none;
        QTest::mouseClick(f().Chkpicc, Qt::LeftButton);
        ASSERT_EQ(m().picc_on, 1);
        EXPECT_TRUE(none.shown().empty());
    }
    auto* p = open<vendaro::frmpicc>(f().CmdPicc, "frmpicc");
    ASSERT_NE(p, nullptr);
    type(p->Text1[0], QStringLiteral("40"));
    type(p->Text2[0], QStringLiteral("45"));
    type(p->Text1[1], QStringLiteral("58"));
    type(p->Text2[1], QStringLiteral("59,5"));
    p->Check1[1]->click();
    p->close();
    expected = direct([this](const std::string& c) {
        const int s = sum(c, first_, second_);
        return (s >= 480 && s <= 540) || (s >= 696 && s <= 720);
    });
    EXPECT_EQ(develop(), expected);
    QTest::mouseClick(f().Chkpicc, Qt::LeftButton);
    ASSERT_EQ(m().picc_on, 0);

    // Derived formulas: six "0" and six "2", or three of each sign.
    auto* w = open<vendaro::frmfder2>(f().cmdform, "frmfder2");
    ASSERT_NE(w, nullptr);
    const char* f1[4] = {"6", "0", "6", "0"};
    const char* f2[4] = {"3", "3", "3", "3"};
    formula(w, 1, f1);
    formula(w, 7, f2);
    w->Check2->click();
    w->close();
    ASSERT_EQ(m().fder_on, 1);
    expected = direct([](const std::string& c) {
        const int z = count(c, '0'), o = count(c, '1'), t = count(c, '2');
        return (z == 6 && o == 0 && t == 6) || (z == 3 && o == 3 && t == 3);
    });
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(develop(), expected);
}

// "Salva", "Nuovo" and "Apri" bring every setting of the three filter windows back.
TEST_F(PercWindowsTest, SalvaNuovoApriBringTheSettingsBack) {
    percentages(first_, second_);
    auto* d = open<vendaro::frmdistc>(f().cmddistc, "frmdistc");
    ASSERT_NE(d, nullptr);
    d->Command4_Click();
    type(d->text1[1], QStringLiteral("1,25"));
    type(d->text1[2], QStringLiteral("3"));
    d->Check1->click();
    d->close();
    auto* p = open<vendaro::frmpicc>(f().CmdPicc, "frmpicc");
    type(p->Text1[2], QStringLiteral("12,5"));
    p->Check1[2]->click();
    p->Check2->click();
    p->close();
    auto* w = open<vendaro::frmfder2>(f().cmdform, "frmfder2");
    const char* f1[4] = {"6", "0", "6", "0"};
    formula(w, 2, f1);
    w->Check2->click();
    w->close();
    develop();
    const Module1 saved = m();
    {
        DialogResponder r{Answer::ofFile(QString::fromStdString((folder / "perc.vdz").string()))};
        QTest::mouseClick(f().cmdsave, Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u) << dialogs::describe(r.last()).toStdString();
    }
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        QTest::mouseClick(f().CmdNew, Qt::LeftButton);
    }
    EXPECT_EQ(m().distc_on + m().fder_on + m().picc_nouguali, 0);
    {
        DialogResponder r{Answer::ofFile(QString::fromStdString((folder / "perc.vdz").string()))};
        QTest::mouseClick(f().CmdOpen, Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u) << dialogs::describe(r.last()).toStdString();
    }
    EXPECT_EQ(m().distc_rif, saved.distc_rif);
    EXPECT_FLOAT_EQ(m().distc_sx, 1.25f);
    EXPECT_FLOAT_EQ(m().distc_dx, 3.0f);
    EXPECT_EQ(m().distc_modo, 0);
    EXPECT_EQ(m().distc_on, 1);
    EXPECT_EQ(m().picc_fasce, saved.picc_fasce);
    EXPECT_EQ(m().picc_nouguali, 1);
    EXPECT_EQ(m().fder, saved.fder);
    EXPECT_EQ(m().fder_on, 1);
    EXPECT_FALSE(m().cond_diff()) << "an opened system counts as developed";

    DialogResponder none;
    d = open<vendaro::frmdistc>(f().cmddistc, "frmdistc");
    EXPECT_EQ(d->Grid2->textMatrix(1, 2), QStringLiteral("M"));
    EXPECT_EQ(d->text1[1]->text(), QStringLiteral("1,25"));
    EXPECT_TRUE(d->Optasimm->isChecked());
    EXPECT_TRUE(d->Check1->isChecked());
    d->close();
    p = open<vendaro::frmpicc>(f().CmdPicc, "frmpicc");
    EXPECT_EQ(p->Text1[2]->text(), QStringLiteral("12,5"));
    EXPECT_TRUE(p->Check1[2]->isChecked());
    EXPECT_TRUE(p->Check2->isChecked());
    p->close();
    w = open<vendaro::frmfder2>(f().cmdform, "frmfder2");
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(2, 3), QStringLiteral("6"));
    EXPECT_FALSE(w->MSFlexGrid1->cellPicture(2, 5).isNull());
    EXPECT_TRUE(w->Check2->isChecked());
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

} // namespace
