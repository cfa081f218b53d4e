// Vendaro, the Totosei system tool.

#include "vendaro/core/ui/Main.h"
#include "dialogs/dialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vendaro"));
    dialogs::installItalianTranslation();
    // The program folder is asked for after app exists; a false result ends the program before the
    // event loop starts.
    if (!vendaro::Main(QCoreApplication::applicationDirPath())) return 1;
    return QApplication::exec();
}
