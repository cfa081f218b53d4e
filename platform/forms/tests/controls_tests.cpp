/*
 * Tests the form controls: control arrays, change and click handlers, focus events, refused input,
 * default buttons, colours, the factory functions, fonts and yielding to the event loop. Most
 * tests build a few controls on a local widget, attach handlers that count or record, then act by
 * code or by simulated events and compare the record. Where focus matters, the window is shown and
 * activated by hand first, since focus events depend on the active window. Message boxes are
 * answered by a responder object, so none waits for a user.
 */
#include "dialogs/dialogs.h"
#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/eventloop.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "testing/testapp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using forms::testing::FormsTest;

TEST_F(FormsTest, ControlArrayNamesMembersAndPassesTheIndex) {
    QWidget w;
    forms::ControlArray<QLineEdit> text1(QStringLiteral("Text1"));
    // Indexes 0 to 12 make 13 members, so the count is one more than the upper bound.
    for (int i = 0; i <= 12; ++i)
        text1.create(i, &w);
    EXPECT_EQ(text1[3]->objectName(), QStringLiteral("Text1_3"));
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Text1_12")), text1[12]);
    EXPECT_EQ(text1.count(), 13);
    EXPECT_EQ(text1.lbound(), 0);
    EXPECT_EQ(text1.ubound(), 12);
    // Reading an index that was never created throws and does not add a member.
    EXPECT_THROW(text1[13], std::out_of_range);

    std::vector<std::pair<int, QString>> changes;
    // A handler gets the member's index first and then the signal's arguments. The second handler,
    // further down, takes the index alone, so the arguments may be left out.
    text1.connect(&QLineEdit::textChanged, [&](int i, const QString& t) { changes.emplace_back(i, t); });
    std::vector<int> indexOnly;
    text1.connect(&QLineEdit::textChanged, [&](int i) { indexOnly.push_back(i); });
    text1[4]->setText(QStringLiteral("50"));
    text1.create(13, &w)->setText(QStringLiteral("7")); // added after connecting
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], std::make_pair(4, QStringLiteral("50")));
    // Member 13 was created after both handlers were connected, and its change arrives all the
    // same: the array wires new members to the handlers it already has.
    EXPECT_EQ(changes[1], std::make_pair(13, QStringLiteral("7")));
    EXPECT_EQ(indexOnly, (std::vector<int>{4, 13}));

    int expected = 0;
    for (const auto& [index, box] : text1) {
        // Counting up alongside the loop shows that the members come in index order without gaps,
        // including the late member 13.
        EXPECT_EQ(index, expected++);
        EXPECT_EQ(box->objectName(),
                  forms::ControlArray<QLineEdit>::memberName(QStringLiteral("Text1"), index));
    }
}

TEST(UpdateLock, RaisesTheFlagForAScopeAndClearsIt) {
    std::int16_t upd_lock = 0;
    {
        forms::UpdateLock lock(upd_lock);
        // The raised flag is -1, the value of True in Visual Basic, so it also compares equal to a
        // VB-style true.
        EXPECT_EQ(upd_lock, -1);
        lock.release();
        EXPECT_EQ(upd_lock, 0);
        // A value that neither raising nor clearing would leave: if the destructor still wrote
        // after release(), the 5 would be gone.
        upd_lock = 5;
    }
    EXPECT_EQ(upd_lock, 5) << "a released lock leaves the flag alone";
    {
        forms::UpdateLock lock(upd_lock);
        EXPECT_EQ(upd_lock, -1);
    }
    // The flag held 5 before this lock, so the lock clears it to 0 and does not restore the
    // earlier value.
    EXPECT_EQ(upd_lock, 0);
}

TEST_F(FormsTest, ChangeAndClickHandlersFireOnChangesMadeByCode) {
    QWidget w;
    auto* box = new forms::TextBox(&w);
    int changes = 0;
    forms::onChange(box, [&] { ++changes; });
    box->setText(QStringLiteral("10"));
    box->setText(QStringLiteral("10")); // the same text is no change
    box->setText(QString());
    // Two changes count: from empty to "10" and from "10" back to empty. The repeated "10" does
    // not.
    EXPECT_EQ(changes, 2);

    auto* check = new QCheckBox(&w);
    int clicks = 0;
    forms::onClick(check, [&] { ++clicks; });
    check->setChecked(true);
    check->setChecked(false);
    // A check box reports both directions, ticking and unticking, unlike the option buttons below.
    EXPECT_EQ(clicks, 2);

    auto* option1 = new QRadioButton(&w);
    auto* option2 = new QRadioButton(&w);
    // Selected before its handler is attached, so this first selection is not counted.
    option1->setChecked(true);
    int click1 = 0, click2 = 0;
    forms::onClick(option1, [&] { ++click1; });
    forms::onClick(option2, [&] { ++click2; });
    // Option buttons with the same parent exclude each other, so this also switches option1 off.
    // That change must not reach option1's handler.
    option2->setChecked(true);
    EXPECT_EQ(click1, 0) << "only the option becoming selected fires";
    EXPECT_EQ(click2, 1);

    // Handlers test the model's flag themselves.
    std::int16_t upd_lock = 0;
    int handled = 0;
    forms::onChange(box, [&] {
        if (upd_lock) return;
        ++handled;
    });
    {
        forms::UpdateLock lock(upd_lock);
        box->setText(QStringLiteral("1"));
    }
    box->setText(QStringLiteral("2"));
    // The handler runs for "1" as well, but returns early because the lock has raised the flag.
    // Only "2", set after the lock's scope, is counted.
    EXPECT_EQ(handled, 1);
}

TEST_F(FormsTest, TextBoxReportsFocusMovesBetweenControlsOnly) {
    forms::TextBox box;
    int got = 0, lost = 0;
    QObject::connect(&box, &forms::TextBox::gotFocus, [&] { ++got; });
    QObject::connect(&box, &forms::TextBox::lostFocus, [&] { ++lost; });
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // This reason means that the whole window lost its activation while the focus stayed with the
    // same control, so it must not count as leaving the box.
    QFocusEvent windowOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&box, &in);
    QCoreApplication::sendEvent(&box, &windowOut); // a message box opening
    QCoreApplication::sendEvent(&box, &out);
    EXPECT_EQ(got, 1);
    // Of the two focus-out events, only the one with the Tab reason is reported.
    EXPECT_EQ(lost, 1);

    box.setLocked(true);
    EXPECT_TRUE(box.isReadOnly());
    box.setMaxLengthVb(2);
    // Locking stops only the user: code can still write, and the text is cut to the two characters
    // allowed.
    box.setText(QStringLiteral("123"));
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    box.setMaxLengthVb(0);
    // A limit of 0 means no limit of its own, which is QLineEdit's default maximum of 32767.
    EXPECT_EQ(box.maxLength(), 32767);
}

// A box's previous value is what it held at the focus or what code wrote last, never a part of
// what the user typed since; a refusal brings it back with its message.
TEST_F(FormsTest, ARefusedTextGivesTheBoxItsPreviousValueBack) {
    forms::TextBox box;
    std::vector<QString> seen; // the previous value each change handler sees
    forms::onChange(&box, [&] { seen.push_back(box.previousText()); });
    box.setText(QStringLiteral("12"));
    QTest::keyClicks(&box, QStringLiteral("3."));
    // Three changes, three entries: writing "12" sees the empty start, and the typed "3" and "."
    // both see "12", because typing does not move the previous value.
    EXPECT_EQ(seen, (std::vector<QString>{QString(), QStringLiteral("12"), QStringLiteral("12")}));
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    // Gaining the focus makes the present text, "123.", the previous value. The 5 typed next gives
    // "123.5", but its handler still sees "123.".
    QCoreApplication::sendEvent(&box, &in);
    QTest::keyClick(&box, Qt::Key_5);
    EXPECT_EQ(seen.back(), QStringLiteral("123."));

    // Answers OK to the message box that refuse() opens and keeps what was shown. Without it the
    // test would wait for a user.
    dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
    box.refuse();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
    EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
    EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    EXPECT_EQ(box.text(), QStringLiteral("123."));
    // The restored text is selected, so that the next key typed replaces it.
    EXPECT_EQ(box.selectedText(), QStringLiteral("123."));
    // While the value is put back the box says so, and the value is its own again.
    bool refusing = false;
    // This handler runs while refuse() writes the value back, the only moment at which refusing()
    // is expected to be true.
    forms::onChange(&box, [&] { refusing = box.refusing(); });
    dialogs::DialogResponder r2{dialogs::Answer::ofButton(dialogs::vbOK)};
    // The second argument takes the place of the previous value, so the box gets "7" and not
    // "123.".
    box.refuse(QStringLiteral("Altro messaggio"), QStringLiteral("7"));
    EXPECT_EQ(r2.last().text, QStringLiteral("Altro messaggio"));
    EXPECT_TRUE(refusing);
    EXPECT_FALSE(box.refusing());
    EXPECT_EQ(box.text(), QStringLiteral("7"));
    // End first drops any selection; otherwise the 1 could replace the 7 instead of following it.
    // The change then sees "7" as the previous value, so the one given to refuse() has taken over
    // that role.
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_1);
    EXPECT_EQ(seen.back(), QStringLiteral("7"));
}

// The focus given to a control while its window is not active (a click into an inactive
// window reaches the window before its activation) arrives with the activation: it is an
// entry like any other, and the box that held the focus is left.
TEST_F(FormsTest, ABoxEnteredWhileItsWindowWasAwayGetsTheFocusEvents) {
    QWidget w;
    auto* a = new forms::TextBox(&w);
    auto* b = new forms::TextBox(&w);
    auto* button = new QPushButton(&w);
    b->move(0, 40);
    button->move(0, 80);
    std::vector<std::string> events;
    for (auto [box, name] : {std::pair{a, "a"}, std::pair{b, "b"}}) {
        // Set for both boxes so that a late entry can be checked by its selection as well as by
        // its signal.
        box->setSelectAllOnFocus(true);
        box->setText(QStringLiteral("50"));
        // The name is copied into the handler, which outlives the loop variable. The event list is
        // held by reference, so both boxes write to one list and their order can be compared.
        QObject::connect(box, &forms::TextBox::gotFocus,
                         [&events, n = name] { events.push_back(std::string("got ") + n); });
        QObject::connect(box, &forms::TextBox::lostFocus,
                         [&events, n = name] { events.push_back(std::string("lost ") + n); });
    }
    w.show();
    QApplication::setActiveWindow(&w);
    a->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(events, (std::vector<std::string>{"got a"}));

    // Another program and back: nothing.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&w);
    // The focus was in the same box before and after, so the switch away and back adds nothing to
    // "got a".
    EXPECT_EQ(events.size(), 1u);

    // b clicked while the window is away.
    QApplication::setActiveWindow(nullptr);
    // With the window inactive this only notes which control is to have the focus; the focus event
    // itself follows on activation.
    b->setFocus(Qt::MouseFocusReason);
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(b->hasFocus());
    // The first entry dates from the start. The activation adds the other two, and the box left
    // must report before the one entered.
    EXPECT_EQ(events, (std::vector<std::string>{"got a", "lost a", "got b"}));
    // The late entry selects the text just as a normal one does.
    EXPECT_EQ(b->selectedText(), QStringLiteral("50"));

    // A button clicked while the window is away: b is left.
    QApplication::setActiveWindow(nullptr);
    button->setFocus(Qt::MouseFocusReason);
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(events.back(), "lost b");
    // The four are got a, lost a, got b and lost b. The button records nothing, so leaving for it
    // adds a single entry.
    EXPECT_EQ(events.size(), 4u);

    // A window shown again: its first focus is an entry.
    a->setFocus(Qt::TabFocusReason);
    // Drops the entries logged by moving the focus to a, so that only what the new showing causes
    // is compared.
    events.clear();
    w.hide();
    QApplication::setActiveWindow(nullptr);
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(events, (std::vector<std::string>{"got a"}));
}

// A button must read the value its box settles on when it is left. The lostFocus handler therefore
// has to run before the click, and a box that takes the focus back has to cancel the click
// altogether.
TEST_F(FormsTest, AnAccessKeyLeavesTheBoxBeforeItsButtonActs) {
    QWidget w;
    auto* box = new forms::TextBox(&w);
    auto* ok = new QPushButton(QStringLiteral("&Ok"), &w);
    ok->move(0, 40);
    // Leaving the box cuts its number to the whole number below; "x" is refused and keeps the
    // focus.
    QObject::connect(box, &forms::TextBox::lostFocus, [box] {
        if (box->text() == QStringLiteral("x")) {
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Keeps what stands before the first comma, so "12,7" becomes "12". A text without a comma
        // stays whole.
        box->setText(box->text().section(QLatin1Char(','), 0, 0));
    });
    QStringList read;
    QObject::connect(ok, &QPushButton::clicked, [&] { read << box->text(); });
    w.show();
    QApplication::setActiveWindow(&w);
    box->setFocus(Qt::TabFocusReason);
    box->setText(QStringLiteral("12,7"));
    // Created before the key is sent, so that a click cannot slip by unnoticed.
    QSignalSpy clicks(ok, &QPushButton::clicked);
    // The key goes to the window with Alt held, and the access key is O, from the "&Ok" caption.
    QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(clicks.wait(2000)); // the button shows its press before it acts
    // "12" and not "12,7" shows that the box was left, and its text cut, before the button's
    // handler read it.
    EXPECT_EQ(read, QStringList{QStringLiteral("12")});

    box->setFocus(Qt::TabFocusReason);
    box->setText(QStringLiteral("x"));
    QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    // A press shows on the button before its click comes, so looking at isDown() at once tells
    // that none has begun and no waiting is needed.
    EXPECT_FALSE(ok->isDown()) << "the refused value stops the button";
    EXPECT_TRUE(box->hasFocus());
}

// The default button acts for Enter wherever the focus is, except on another button, which then
// takes the key for itself. Two spies count the clicks of both buttons, so a key that reached the
// wrong one, or both, would show.
TEST_F(FormsTest, EnterPressesTheDefaultButtonUnlessAnotherButtonHasTheFocus) {
    QWidget w;
    auto* check = forms::checkBox(&w, QStringLiteral("Check1"), QStringLiteral("Abilita"), 0, 0, 1200, 255);
    auto* box = forms::textBox(&w, QStringLiteral("Text1"), 0, 300, 1200, 285);
    auto* other =
        forms::commandButton(&w, QStringLiteral("Command1"), QStringLiteral("&Altro"), {}, 0, 700, 1035, 345);
    auto* close = forms::commandButton(&w, QStringLiteral("Command2"), QStringLiteral("&Chiudi"), {}, 1200,
                                       700, 1035, 345);
    forms::setDefaultButton(close);
    QSignalSpy closes(close, &QPushButton::clicked);
    QSignalSpy others(other, &QPushButton::clicked);
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(close->isDefault());

    // The key goes where the user's key goes: to the control with the focus, or to the window.
    const auto enter = [&](QWidget* focus, Qt::Key key = Qt::Key_Return) {
        if (focus) focus->setFocus(Qt::OtherFocusReason);
        // The keypad's Enter is a key of its own and is sent with the keypad modifier, as a real
        // keyboard does.
        QTest::keyClick(focus ? focus : &w, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    };
    // Four cases that must reach the default button: no chosen control, a check box, a text box
    // with the keypad's Enter, and the default button itself. The last must count once, not once
    // for the focus and again for being the default.
    enter(nullptr);
    enter(check);
    enter(box, Qt::Key_Enter);
    enter(close);
    EXPECT_EQ(closes.count(), 4);
    EXPECT_EQ(others.count(), 0);
    enter(other);
    EXPECT_EQ(others.count(), 1) << "the button with the focus";
    EXPECT_EQ(closes.count(), 4);
    // Ctrl+Enter is sent while the button is still enabled, so here the modifier alone has to stop
    // it. The next key comes unmodified after the button is disabled, and the count stays at 4
    // through both.
    QTest::keyClick(check, Qt::Key_Return, Qt::ControlModifier);
    close->setEnabled(false);
    enter(check);
    EXPECT_EQ(closes.count(), 4) << "neither a modified Enter nor a disabled default button";
}

TEST_F(FormsTest, ClickLabelReportsThePress) {
    forms::ClickLabel label;
    label.resize(20, 20);
    std::vector<Qt::MouseButton> downs;
    int clicks = 0;
    QObject::connect(&label, &forms::ClickLabel::mouseDown,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { downs.push_back(b); });
    forms::onClick(&label, [&] { ++clicks; });
    const QPointF at(5, 5);
    // The events are built and sent directly, so the label needs no visible window.
    QMouseEvent press(QEvent::MouseButtonPress, at, label.mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &press);
    EXPECT_EQ(downs, std::vector<Qt::MouseButton>{Qt::RightButton}) << "reported on the press";
    // The right button is reported as a press but makes no click.
    EXPECT_EQ(clicks, 0);
    QMouseEvent lpress(QEvent::MouseButtonPress, at, label.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QMouseEvent lrelease(QEvent::MouseButtonRelease, at, label.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &lpress);
    QCoreApplication::sendEvent(&label, &lrelease);
    EXPECT_EQ(downs.size(), 2u);
    // The left press and release together give one click, while the list of presses grows to two,
    // right and left.
    EXPECT_EQ(clicks, 1);
}

TEST_F(FormsTest, ClassicColoursAreBlueGreenRed) {
    // The bytes run blue, green, red from high to low: 0x0000FFFF has 00 for blue and FF for green
    // and red, which makes yellow.
    EXPECT_EQ(forms::vbColor(0x0000FFFF), QColor(255, 255, 0)); // yellow
    EXPECT_EQ(forms::vbColor(0x00C0C0C0), QColor(192, 192, 192));
    EXPECT_EQ(forms::vbColor(0x00FF0000), QColor(0, 0, 255)); // blue
    EXPECT_EQ(forms::vbColor(0x00E0E0E0), QColor(224, 224, 224));
    // A value with the top bit set does not hold colour bytes but names a system colour, which is
    // looked up in the palette.
    EXPECT_EQ(forms::vbColor(0x80000012), QApplication::palette().color(QPalette::ButtonText));
    // The active title bar, which the palette lacks: the highlight, so a text drawn on it shows.
    EXPECT_EQ(forms::vbColor(0x80000002), QApplication::palette().color(QPalette::Highlight));

    QWidget w;
    QLabel* label = forms::borderedLabel(&w, QStringLiteral("Label7"), {}, 0, 0, 975, 255);
    forms::setBackColor(label, forms::vbColor(0x0000FFFF));
    EXPECT_EQ(forms::backColor(label), QColor(255, 255, 0));
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_NE(label->frameShape(), QFrame::NoFrame);

    // Disabled, a label on a grey back colour still writes its caption, greyed but readable.
    QLabel* grey = forms::borderedLabel(&w, QStringLiteral("Label1"), QStringLiteral("X"), 0, 300, 255, 285);
    forms::setBackColor(grey, forms::vbColor(0x00C0C0C0));
    // Disabling the window disables the label with it, so the label draws with its disabled
    // colours.
    w.setEnabled(false);
    const QColor text = grey->palette().color(QPalette::Disabled, QPalette::WindowText);
    // The back colour has a lightness of 192, so a distance of at least 64 means a text lightness
    // of 128 or less, as 256 cannot be reached.
    EXPECT_GE(std::abs(text.lightness() - 192), 64) << text.name().toStdString();
    const QImage shot = grey->grab().toImage();
    int written = 0;
    // The three outer pixels on each side are left out so that the label's border is not counted
    // as text. A pixel counts when its lightness differs from the background's 192 by more than
    // 48, so below 144 or above 240.
    for (int y = 3; y < shot.height() - 3; ++y)
        for (int x = 3; x < shot.width() - 3; ++x)
            written += std::abs(QColor(shot.pixel(x, y)).lightness() - 192) > 48 ? 1 : 0;
    EXPECT_GT(written, 5) << "the caption is drawn";
}

TEST_F(FormsTest, FactoriesNamePlaceAndKeepTheControlFontInsideABoldFrame) {
    // Fixes the scale whatever the screen: at 96 dpi, 15 twips are one pixel.
    forms::setDpiOverride(96);
    QWidget w;
    w.setFont(forms::font(QStringLiteral("Arial"), 14)); // the window's font reaches no control
    QGroupBox* f =
        forms::frame(&w, QStringLiteral("Frame1"), QStringLiteral("Picchetto %"), 150, 300, 3000, 1500);
    // Made bold before the children are created, so a factory that let its control inherit the
    // frame's font would be caught below.
    f->setFont(forms::boldFont());
    const std::vector<QWidget*> made = {
        forms::label(f, QStringLiteral("Label1"), QStringLiteral("Colonne"), 15, 30, 450, 225,
                     Qt::AlignRight),
        forms::borderedLabel(f, QStringLiteral("Label2"), QStringLiteral("0"), 15, 30, 450, 225),
        forms::clickLabel(f, QStringLiteral("Label3"), QStringLiteral("1"), 15, 30, 450, 225),
        forms::textBox(f, QStringLiteral("Text1"), 15, 30, 450, 225, 3),
        forms::checkBox(f, QStringLiteral("Check1"), QStringLiteral("Abilita"), 15, 30, 450, 225),
        forms::optionButton(f, QStringLiteral("Option1"), QStringLiteral("N-1"), 15, 30, 450, 225),
        forms::commandButton(f, QStringLiteral("Command1"), QStringLiteral("&Ok"), QStringLiteral("Salva"),
                             15, 30, 450, 225),
        forms::pictureButton(f, QStringLiteral("cmdnew"), QIcon(), QStringLiteral("Nuovo"), 15, 30, 450, 225),
        forms::line(f, QStringLiteral("Line1"), 15, 30, 450, 225),
        forms::panel(f, QStringLiteral("SSPanel1"), 15, 30, 450, 225),
        forms::progressBar(f, QStringLiteral("ProgressBar1"), 15, 30, 450, 225),
        forms::grid(f, QStringLiteral("DBGrid1"), nullptr, 15, 30, 450, 225),
    };
    for (QWidget* c : made) {
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_EQ(c->parentWidget(), f);
        // All were placed at 15, 30, 450, 225 twips; divided by 15 that is 1, 2, 30, 15 pixels.
        EXPECT_EQ(c->geometry(), QRect(1, 2, 30, 15));
        EXPECT_FALSE(c->font().bold()) << "a bold frame caption stays on the frame";
        EXPECT_DOUBLE_EQ(c->font().pointSizeF(), 8.25);
    }
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1"))->alignment(), Qt::AlignRight);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label2"))->alignment(), Qt::AlignCenter);
    EXPECT_NE(w.findChild<QLabel*>(QStringLiteral("Label2"))->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(w.findChild<forms::TextBox*>(QStringLiteral("Text1"))->maxLength(), 3);
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("Command1"))->toolTip(), QStringLiteral("Salva"));
    EXPECT_EQ(w.findChild<QFrame*>(QStringLiteral("Line1"))->frameShape(), QFrame::HLine);
    // The same factory draws an upright line when the height is greater than the width, here 600
    // against 15.
    EXPECT_EQ(forms::line(f, {}, 0, 0, 15, 600)->frameShape(), QFrame::VLine);
    auto* bar = w.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_FALSE(bar->isTextVisible());
    auto* grid = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(grid->verticalHeader()->isHidden());
    EXPECT_TRUE(forms::label(f, {}, QStringLiteral("x"), 0, 0, 15, 15)->objectName().isEmpty());
    QLabel* autoSized = forms::label(f, {}, QStringLiteral("Presenze segni"), 30, 45);
    // 30 and 45 twips are 2 and 3 pixels. With no size given, the position alone comes from the
    // arguments.
    EXPECT_EQ(autoSized->pos(), QPoint(2, 3));
    EXPECT_EQ(autoSized->size(), autoSized->sizeHint()) << "no size: sized to its caption";
    // The override is global to the process, so it is removed for the tests that follow.
    forms::setDpiOverride(0);
}

TEST_F(FormsTest, FontsMapToInstalledFamiliesOfCloseMetrics) {
    // These compare only the names that the mapping returns.
    EXPECT_EQ(forms::fontFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(forms::fontFamily(QStringLiteral("MS Sans Serif")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(forms::fontFamily(QStringLiteral("Small Fonts")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(forms::fontFamily(QStringLiteral("Courier New")), QStringLiteral("Liberation Mono"));
    const QFont f = forms::font(QStringLiteral("Arial"), 11.25, true, false, true);
    // The fractional size has to survive, which a size held in whole points would not allow.
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 11.25);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.underline());
    EXPECT_FALSE(f.italic());
    // QFontInfo tells which font is really used, so this also needs the Liberation fonts on the
    // machine; otherwise Qt substitutes another family.
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans")) << "fonts-liberation installed";
}

TEST_F(FormsTest, YieldingRunsPendingEventsAtMostOncePerInterval) {
    int fired = 0;
    // A timer of 0 fires as soon as events are processed, so the counter shows whether a call let
    // them run.
    QTimer::singleShot(0, [&] { ++fired; });
    forms::doEvents();
    EXPECT_EQ(fired, 1);

    // The interval is far longer than the test, so after the first poll no later one can fall due.
    forms::YieldTimer yielder(3'600'000);
    QTimer::singleShot(0, [&] { ++fired; });
    EXPECT_TRUE(yielder.poll()) << "the first poll yields";
    EXPECT_EQ(fired, 2);
    QTimer::singleShot(0, [&] { ++fired; });
    EXPECT_FALSE(yielder.poll());
    // The refused poll processed no events, so the third timer is still waiting.
    EXPECT_EQ(fired, 2);
    // Runs the events regardless of the interval, which fires the waiting timer and brings the
    // count to 3.
    yielder.yieldNow();
    EXPECT_EQ(fired, 3);
}

} // namespace
