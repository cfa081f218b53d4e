// Corvane, the Totocalcio system tool.

#include "core/ui/Main.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    // The program speaks Italian whatever the user's language: the toolkit's own texts too
    // (file dialogs), when its Italian translation is installed.
    QTranslator qtItalian;
    if (qtItalian.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtItalian);
    if (!corvane::Main(QCoreApplication::applicationDirPath())) return 1;
    return QApplication::exec();
}
