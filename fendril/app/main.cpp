// Fendril, the Lotto system tool.

#include "fendril/core/ui/Main.h"
#include "dialogs/dialogs.h"

#include <QApplication>

// The translation is installed before Main, which may already show dialogs. A failed start returns
// 1 without entering the event loop.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fendril"));
    dialogs::installItalianTranslation();
    if (!fendril::Main(QCoreApplication::applicationDirPath())) return 1;
    return QApplication::exec();
}
