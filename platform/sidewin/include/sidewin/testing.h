#pragma once
// Support for the tests of the programs' settings windows (header only; include it from test
// sources, which link GoogleTest).

#include "forms/controls.h"
#include "forms/dialogs.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace sidewin::testing {

// One entry of a table of box inputs: the box holds `before`, receives the focus and takes
// `typed`; `after` is what it then holds and `message` the warning shown (title "AVVERTENZA",
// exclamation icon, OK button), or nullptr when the text is accepted without a message.
struct BoxCase {
    const char* box;
    const char* before;
    const char* typed;
    const char* after;
    const char* message;
};

// Runs one entry on `window`. `leaving`: the box's check runs when it loses the focus, which it
// then does; otherwise the check runs on the change itself.
inline void checkBox(QWidget* window, const BoxCase& c, bool leaving) {
    SCOPED_TRACE(std::string(c.box) + " <- \"" + c.typed + "\"");
    auto* box = window->findChild<forms::TextBox*>(QString::fromUtf8(c.box));
    ASSERT_NE(box, nullptr);
    box->setText(QString::fromUtf8(c.before));
    emit box->gotFocus();
    forms::DialogResponder r{forms::Answer::ofButton(forms::vbOK)};
    box->setText(QString::fromUtf8(c.typed));
    if (leaving) emit box->lostFocus();
    EXPECT_EQ(box->text(), QString::fromUtf8(c.after));
    if (!c.message) {
        EXPECT_TRUE(r.shown().empty());
        return;
    }
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text, QString::fromUtf8(c.message));
    EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
    EXPECT_EQ(r.last().icon, forms::vbExclamation);
    EXPECT_EQ(r.last().buttons, forms::vbOKOnly);
    // The remembered value comes back wholly selected.
    EXPECT_EQ(box->selectedText(), box->text());
}

} // namespace sidewin::testing
