// Marbelo, the Totogol system tool.

#include "marbelo/core/ui/Main.h"
#include "dialogs/dialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marbelo"));
    dialogs::installItalianTranslation();
    // If Main fails, the program ends with code 1, without entering the event loop or calling
    // shutdown().
    if (!marbelo::Main(QCoreApplication::applicationDirPath())) return 1;
    const int rc = QApplication::exec();
    marbelo::shutdown();
    return rc;
}
