// A program started on the off-screen platform, as an automation or a screenshot job starts it:
// nothing here switches test mode on, so its dialogs are the real ones.
#include "dialogs/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QApplication& offscreenApp() {
    static int argc = 1;
    static char name[] = "tarvel-offscreen";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

TEST(OffscreenProgram, ShowsItsMessageBoxWithNoResponder) {
    offscreenApp();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_FALSE(dialogs::testMode());

    QString shownText;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            shownText = box->text();
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == QStringLiteral("No")) b->click();
            }
        }
    });
    int answer = 0;
    EXPECT_NO_THROW(answer = dialogs::msgBox(QStringLiteral("Sostituire il sistema corrente ?"),
                                             dialogs::vbQuestion | dialogs::vbYesNo, QStringLiteral("Apri")));
    EXPECT_EQ(shownText, QStringLiteral("Sostituire il sistema corrente ?"));
    EXPECT_EQ(answer, dialogs::vbNo);
}

} // namespace
