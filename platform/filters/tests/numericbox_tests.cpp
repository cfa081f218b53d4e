// The rule of the numeric input boxes: a number outside the range is refused and the text at
// focus time comes back (and is stored again), a number inside it reaches the window, a text
// that is no number is the window's own while typing and is refused on leaving the box, and a
// number is rewritten in its plain form when the box loses the focus.

#include "dialogs/dialogs.h"
#include "filters/numericbox.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "testing/testapp.h"
#include "vb/number.h"

#include <QApplication>
#include <QTest>

#include <vector>

namespace {

using dialogs::Answer;
using dialogs::DialogResponder;
using forms::testing::FormsTest;

class NumericBoxTest : public FormsTest {
  protected:
    void SetUp() override {
        vb::setRegional({U',', U'.'});
        a = forms::textBox(&w, QStringLiteral("Text1"), 120, 120, 900, 300);
        b = forms::textBox(&w, QStringLiteral("Text2"), 120, 600, 900, 300);
        rule = new filters::NumericBox(a, 0, 100);
        rule->onValue = [this](double v) { stored.push_back(v); };
        rule->onText = [this] { ++texts; };
        w.show();
        w.activate();
        b->setFocus();
        QApplication::processEvents();
    }

    forms::Form w;
    forms::TextBox* a = nullptr;
    forms::TextBox* b = nullptr;
    filters::NumericBox* rule = nullptr;
    std::vector<double> stored;
    int texts = 0;
};

TEST_F(NumericBoxTest, ANumberOutsideTheRangeIsRefusedAndTheTextAtFocusComesBack) {
    a->setText(QStringLiteral("12"));
    a->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(a->selectedText(), QStringLiteral("12"));
    a->setText(QStringLiteral("30,5"));
    EXPECT_EQ(stored, (std::vector<double>{12, 30.5}));
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    a->setText(QStringLiteral("101"));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
    EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
    EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    EXPECT_EQ(a->text(), QStringLiteral("12"));
    EXPECT_EQ(a->selectedText(), QStringLiteral("12"));
    EXPECT_EQ(stored.back(), 12) << "the text that came back is stored again";
}

TEST_F(NumericBoxTest, LeavingTheBoxRewritesANumberOrRefusesAText) {
    a->setFocus();
    QApplication::processEvents();
    a->setText(QStringLiteral("050,50"));
    b->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(a->text(), QStringLiteral("50,5"));

    a->setFocus();
    QApplication::processEvents();
    a->setText(QStringLiteral("abc"));
    EXPECT_EQ(texts, 1) << "a text is the window's own while typing";
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    b->setFocus();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text, QStringLiteral("Inserire un valore numerico!"));
    EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
    EXPECT_TRUE(a->hasFocus()) << "the focus returns to the box";
}

TEST_F(NumericBoxTest, AWholeNumberBoxStoresAndShowsTheRoundedNumberAndARememberedValueComesBack) {
    auto* n = new filters::NumericBox(b, 0, 8, filters::NumericBox::Type::Whole);
    std::vector<double> whole;
    n->onValue = [&whole](double v) { whole.push_back(v); };
    // One value for both boxes, as a window that remembers a number rather than a text keeps it.
    double memory = 0;
    n->remember = [&memory](const QString& text) { filters::NumericBox::value(text, memory); };
    n->recall = [&memory] { return filters::NumericBox::text(memory); };
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    b->setText(QStringLiteral("7,6"));
    b->setText(QStringLiteral("8,4")); // 8 once rounded: inside the range
    b->setText(QStringLiteral("9"));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(b->text(), QStringLiteral("0")) << "nothing remembered yet: 0";
    EXPECT_EQ(whole, (std::vector<double>{8, 8, 0}));
    a->setText(QStringLiteral("1"));
    a->setFocus();
    b->setFocus();
    QApplication::processEvents();
    b->setText(QStringLiteral("2,5"));
    a->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(b->text(), QStringLiteral("2")) << "its plain form is the whole number, a half to even";
    EXPECT_EQ(whole.back(), 2);
}

TEST_F(NumericBoxTest, ALockedBoxDoesNothingWhileCodeFillsIt) {
    bool locked = true;
    rule->locked = [&locked] { return locked; };
    a->setText(QStringLiteral("500"));
    a->setText(QStringLiteral("x"));
    EXPECT_TRUE(stored.empty());
    EXPECT_EQ(texts, 0);
}

} // namespace
