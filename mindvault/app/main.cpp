// Mindvault, the logic game.

#include "mindvault/core/ui/Main.h"
#include "dialogs/dialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mindvault"));
    QApplication::setOrganizationName(QStringLiteral("Brevant"));
    // The game speaks English: its messages, its titles and its buttons.
    dialogs::setAppTitle(QStringLiteral("Mindvault Game"));
    dialogs::setButtonLanguage(dialogs::ButtonLanguage::English);
    mindvault::Main(QCoreApplication::applicationDirPath());
    const int rc = QApplication::exec();
    mindvault::shutdown();
    return rc;
}
