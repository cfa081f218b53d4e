// The settings of the percentage-range, derived-formulas and column-distance windows through the
// main window's "Salva", "Nuovo" and "Apri": every setting of the three filters compared, the
// windows showing the initial settings after "Nuovo" and the saved ones after "Apri".

#include "corvane/filters/tests/filter_windows.h"
#include "corvane/filters/ui/frmdistc.h"
#include "corvane/filters/ui/frmfder2.h"
#include "corvane/filters/ui/frmpicc.h"
#include "forms/flexgrid.h"

#include <QCheckBox>
#include <QRadioButton>

#include <string>
#include <vector>

namespace {

using corvane::Long;
using corvane::model;
using corvane::Module1;
using dialogs::Answer;
using dialogs::DialogResponder;

class SavedFiltersTest : public corvane::testing::FilterWindowsFixture {
  protected:
    // The focus moves first and its events are delivered before the text changes, so the box being
    // filled is already the focused one. The text is then replaced whole in a single step, unlike
    // typeCell, which sends a key click for each character.
    static void type(forms::TextBox* box, const char* text) {
        box->setFocus();
        QApplication::processEvents();
        box->setText(QString::fromUtf8(text));
    }
    // The cell is made current before the first key, because key clicks go to the grid and not to
    // a cell.
    static void typeCell(forms::FlexGrid* g, int row, int col, const char* text) {
        g->setCurrent(row, col);
        for (const char* c = text; *c; ++c)
            QTest::keyClick(g, *c);
    }
    // The tick of a formula row is a picture in column 4, not a text, so textMatrix cannot tell
    // whether it is set.
    static bool ticked(corvane::frmfder2* w, int row) {
        return !w->MSFlexGrid1->cellPicture(row, 4).isNull();
    }
};

// Every setting of the three filters, as text.
std::vector<std::string> settings() {
    // The order of the entries is fixed, so two snapshots can be compared with == and a difference
    // shows its position. The list has 458 entries: 15 range values, 4 switches, N, 420 formula
    // values, 13 reference signs, 3 distances and 2 more switches. Numbers become text with six
    // decimals, 45.5 as "45.500000".
    const Module1& m = model();
    const auto num = [](double v) { return std::to_string(v); };
    std::vector<std::string> out;
    for (std::size_t r = 1; r <= 5; ++r)
        for (std::size_t f = 1; f <= 3; ++f)
            out.push_back(num(m.prange(r, f)));
    for (corvane::Byte v : {m.picc_mfasce, m.picc_mprime, m.picc_escl, m.fder_on})
        out.push_back(num(v));
    out.push_back(num(m.picc_n));
    for (std::size_t r = 1; r <= 105; ++r)
        for (std::size_t f = 1; f <= 4; ++f)
            out.push_back(num(m.fder(r, f)));
    for (std::size_t i = 1; i <= 13; ++i)
        out.push_back(m.distc_rif(i));
    for (double v : {double(m.distc_d), double(m.distc_sx), double(m.distc_dx)})
        out.push_back(num(v));
    out.push_back(num(m.distc_simm));
    out.push_back(num(m.distc_on));
    return out;
}

TEST_F(SavedFiltersTest, SettingsComeBackThroughSalvaNuovoAndApri) {
    Module1& m = model();
    // The forecast comes before the first snapshot, so the differences found later come from the
    // filter windows alone.
    chooseForecast();
    const std::vector<std::string> initial = settings();
    {
        // The responder lives only in this block, so it is gone before saveThenNew runs. Its list
        // must still be empty at the end: no window may answer these entries with a message.
        DialogResponder none;
        auto* p = open<corvane::frmpicc>(main_->cmdpicc, "frmpicc");
        type(p->Text1[1], "45,5");
        // Numbers are typed with a decimal comma.
        type(p->Text2[1], "60");
        p->Check1[1]->click();
        // Typing N also decides between the two options: Option2 is expected after "Apri", whereas
        // Option1 is the choice after "Nuovo".
        type(p->Text3, "300");
        p->Check2->click();
        p->close();
        auto* f = open<corvane::frmfder2>(main_->cmdform, "frmfder2");
        // Row 3 gets 5, 4, 4 and a tick, row 8 a single 7 and no tick. Values and ticks must
        // therefore come back independently of each other.
        typeCell(f->MSFlexGrid1, 3, 1, "5");
        typeCell(f->MSFlexGrid1, 3, 2, "4");
        typeCell(f->MSFlexGrid1, 3, 3, "4");
        f->MSFlexGrid1->setCurrent(3, 4);
        QTest::keyClick(f->MSFlexGrid1, Qt::Key_Space);
        typeCell(f->MSFlexGrid1, 8, 2, "7");
        f->Check2->click();
        f->close();
        auto* d = open<corvane::frmdistc>(main_->cmddistc, "frmdistc");
        // Odd rows get "1" and even rows a small "x", which the window is expected to show as "X"
        // later.
        for (int i = 1; i <= 13; ++i)
            typeCell(d->Grid2, i, 3, i % 2 ? "1" : "x");
        d->Optasimm->setChecked(true);
        d->text1[1]->setText(QStringLiteral("1,5"));
        d->text1[2]->setText(QStringLiteral("2,25"));
        d->Check1->click();
        d->close();
        ASSERT_TRUE(none.shown().empty());
    }
    const std::vector<std::string> set = settings();
    // Without this difference the later comparisons would prove nothing, as unchanged settings
    // would also survive "Nuovo" and "Apri".
    ASSERT_NE(set, initial);
    EXPECT_FALSE(elaborate().empty());

    const QString file = QString::fromStdString((folder_ / "percentuali.cv2").string());
    saveThenNew(file);
    // Equality here shows that "Nuovo" cleared everything, so the values found after "Apri" can
    // only come from the file.
    EXPECT_EQ(settings(), initial);
    main_->Command3->click(); // every sign again, for the filter commands
    {
        DialogResponder none;
        auto* p = open<corvane::frmpicc>(main_->cmdpicc, "frmpicc");
        EXPECT_EQ(p->Text1[1]->text(), QStringLiteral("0"));
        EXPECT_EQ(p->Text2[1]->text(), QStringLiteral("100"));
        EXPECT_FALSE(p->Check1[1]->isChecked());
        EXPECT_EQ(p->Text3->text(), QStringLiteral("0"));
        EXPECT_TRUE(p->Option1->isChecked());
        EXPECT_FALSE(p->Check2->isChecked());
        p->close();
        auto* f = open<corvane::frmfder2>(main_->cmdform, "frmfder2");
        // An unset cell shows no text, not a 0. A default QString compares equal to an empty one.
        EXPECT_EQ(f->MSFlexGrid1->textMatrix(3, 1), QString());
        EXPECT_FALSE(ticked(f, 3));
        EXPECT_FALSE(f->Check2->isChecked());
        f->close();
        auto* d = open<corvane::frmdistc>(main_->cmddistc, "frmdistc");
        EXPECT_EQ(d->Grid2->textMatrix(1, 3), QString());
        EXPECT_TRUE(d->Optsimm->isChecked());
        EXPECT_EQ(d->text1[1]->text(), QStringLiteral("0"));
        EXPECT_FALSE(d->Check1->isChecked());
        d->close();
        EXPECT_TRUE(none.shown().empty());
    }
    // The signs chosen since "Nuovo" changed the system: Open asks before replacing it.
    openOverChanged(file);
    // The model is compared before a window is opened again, so that no window's loading or
    // closing can have touched what was read from the file.
    EXPECT_EQ(settings(), set);

    // Declared only after the Open command, whose question is an expected dialog. It stays alive
    // to the end and so covers all three windows.
    DialogResponder none;
    auto* p = open<corvane::frmpicc>(main_->cmdpicc, "frmpicc");
    EXPECT_EQ(p->Text1[1]->text(), QStringLiteral("45,5"));
    EXPECT_EQ(p->Text2[1]->text(), QStringLiteral("60"));
    EXPECT_TRUE(p->Check1[1]->isChecked());
    EXPECT_EQ(p->Text3->text(), QStringLiteral("300"));
    EXPECT_TRUE(p->Option2->isChecked()) << "N was typed last";
    EXPECT_TRUE(p->Check2->isChecked());
    p->close();
    auto* f = open<corvane::frmfder2>(main_->cmdform, "frmfder2");
    // The cells hold 5, 4 and 4, joined into "544" to check them with one expectation.
    EXPECT_EQ(f->MSFlexGrid1->textMatrix(3, 1) + f->MSFlexGrid1->textMatrix(3, 2) +
                  f->MSFlexGrid1->textMatrix(3, 3),
              QStringLiteral("544"));
    EXPECT_TRUE(ticked(f, 3));
    EXPECT_EQ(f->MSFlexGrid1->textMatrix(8, 2), QStringLiteral("7"));
    EXPECT_FALSE(ticked(f, 8));
    EXPECT_TRUE(f->Check2->isChecked());
    f->close();
    auto* d = open<corvane::frmdistc>(main_->cmddistc, "frmdistc");
    EXPECT_EQ(d->Grid2->textMatrix(1, 3) + d->Grid2->textMatrix(2, 3), QStringLiteral("1X"));
    EXPECT_TRUE(d->Optasimm->isChecked());
    EXPECT_EQ(d->text1[1]->text(), QStringLiteral("1,5"));
    EXPECT_EQ(d->text1[2]->text(), QStringLiteral("2,25"));
    EXPECT_TRUE(d->Check1->isChecked());
    d->close();
    // Each window has turned its numbers into text and been closed again by now; 45.5 shown as
    // "45,5" must still be 45.5 in the model.
    EXPECT_EQ(settings(), set) << "opening and closing the windows changes nothing";
    EXPECT_EQ(m.sist_cmp(), 0);
    EXPECT_TRUE(none.shown().empty());
}

} // namespace
