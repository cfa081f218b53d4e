// Corvane, the Totocalcio system tool.

#include "corvane/core/ui/Main.h"
#include "dialogs/dialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    dialogs::installItalianTranslation();
    // A false result from Main ends the process with exit code 1 before the event loop starts, so
    // exec runs only after successful start-up.
    if (!corvane::Main(QCoreApplication::applicationDirPath())) return 1;
    return QApplication::exec();
}
