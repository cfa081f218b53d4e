// The masked two-digit box and its spinner: what can be typed and what the box reads, and a
// spinner that steps from its buddy's text, writes it back, stops at its limits and takes a new
// minimum while it runs.

#include "forms/spinner.h"
#include "testing/testapp.h"

#include <QTest>
#include <QToolButton>

namespace {

using forms::testing::FormsTest;

TEST_F(FormsTest, MaskedBoxTakesDigitsOverItsPlacesAndReadsItsLeadingNumber) {
    QWidget w;
    auto [box, spin] = forms::spinBox(&w, QStringLiteral("text1_0"), QStringLiteral("UpDown1_0"), 0, 0, 360,
                                      300, 240, 1, 13);
    EXPECT_EQ(box->objectName(), QStringLiteral("text1_0"));
    EXPECT_EQ(spin->objectName(), QStringLiteral("UpDown1_0"));
    EXPECT_EQ(spin->buddy(), box);
    EXPECT_EQ(spin->x(), box->geometry().right() + 1);

    w.show();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("a7x"));
    EXPECT_EQ(box->displayText(), QStringLiteral("7_"));
    EXPECT_EQ(box->value(), 7);
    QTest::keyClicks(box, QStringLiteral("25"));
    EXPECT_EQ(box->displayText(), QStringLiteral("72")) << "two places only";
    // Over a selected value a letter, a blank or a sign is refused as anywhere else: the value and
    // its selection stay, and a digit then replaces it.
    for (const char* refused : {"a", "X", " ", "-", ","}) {
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(refused));
        EXPECT_EQ(box->displayText(), QStringLiteral("72")) << refused;
        EXPECT_EQ(box->selectedText(), QStringLiteral("72")) << refused;
    }
    QTest::keyClicks(box, QStringLiteral("5"));
    EXPECT_EQ(box->displayText(), QStringLiteral("5_"));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->value(), 0);

    struct Case {
        const char* text;
        int value;
    };
    for (const Case& c : {Case{"13", 13}, Case{"1_", 1}, Case{"_5", 0}, Case{" 5", 0}, Case{"", 0},
                          Case{"0", 0}, Case{"09", 9}})
        EXPECT_EQ(forms::MaskEdBox::leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;

    // A value above the box's largest is written back as the largest.
    for (const Case& c : {Case{"15", 12}, Case{"12", 12}, Case{"7", 7}, Case{"", 0}}) {
        box->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(box->cappedValue(12), c.value) << c.text;
        EXPECT_EQ(box->value(), c.value) << c.text;
    }
}

TEST_F(FormsTest, SpinnerStepsFromItsBuddysTextWithinItsRange) {
    QWidget w;
    auto [box, spin] = forms::spinBox(&w, {}, {}, 0, 0, 360, 300, 240, 1, 13);
    int changes = 0;
    QObject::connect(spin, &forms::UpDown::change, [&] { ++changes; });

    box->setText(QStringLiteral("5"));
    spin->stepUp();
    EXPECT_EQ(box->text(), QStringLiteral("6"));
    EXPECT_EQ(spin->value(), 6);
    EXPECT_EQ(changes, 1);
    // Typing into the box is where the next step starts from.
    box->setText(QStringLiteral("12"));
    spin->stepUp();
    spin->stepUp();
    EXPECT_EQ(box->text(), QStringLiteral("13"));
    EXPECT_EQ(changes, 2) << "nothing happens at the maximum";
    // A number below the range steps into it; the value reads within the range.
    box->setText(QStringLiteral("0"));
    EXPECT_EQ(spin->value(), 1);
    spin->stepDown();
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    EXPECT_EQ(changes, 3);

    // The minimum changes while it runs; one above the maximum is refused.
    EXPECT_TRUE(spin->setMinimum(7));
    spin->stepDown();
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    EXPECT_FALSE(spin->setMinimum(14));
    EXPECT_EQ(spin->minimum(), 7);
    EXPECT_FALSE(spin->setMaximum(6));
    EXPECT_EQ(spin->maximum(), 13);

    // The arrows are the steps, held down they repeat.
    w.show();
    auto arrows = spin->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    box->setText(QStringLiteral("9"));
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    EXPECT_EQ(box->text(), QStringLiteral("10"));
    QTest::mouseClick(arrows[1], Qt::LeftButton);
    QTest::mouseClick(arrows[1], Qt::LeftButton);
    EXPECT_EQ(box->text(), QStringLiteral("8"));
    EXPECT_TRUE(arrows[0]->autoRepeat());
}

} // namespace
