// Pallisk, the Super Enalotto system tool.

#include "pallisk/core/ui/Main.h"
#include "dialogs/dialogs.h"

#include <QApplication>

// A false result from Main ends the process with code 1 before the event loop starts; the
// translation is installed first.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pallisk"));
    dialogs::installItalianTranslation();
    if (!pallisk::Main(QCoreApplication::applicationDirPath())) return 1;
    return QApplication::exec();
}
