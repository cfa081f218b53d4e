// Leaks on purpose inside a Qt slot, run from the event loop as every slot of the programs is:
// the sanitized run must report it (its test passes only on the report), so a leak suppression
// wide enough to cover the stack of Qt, glib or fontconfig that calls the programs' code fails
// the suite instead of hiding the programs' own leaks.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstring>

namespace {

// The size the test looks for in the report.
constexpr std::size_t kLeakBytes = 4243;

// The last pointer to the block, dropped at once; volatile, so the allocation stays.
char* volatile lost = nullptr;

class Leaker : public QObject {
    Q_OBJECT
  public slots:
    void leak() {
        char* block = new char[kLeakBytes];
        std::memset(block, 'x', kLeakBytes);
        lost = block;
        lost = nullptr;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A window with text, so that the font stack is loaded as in a program.
    QLabel label(QStringLiteral("Perdita di memoria voluta"));
    label.show();
    Leaker leaker;
    QTimer::singleShot(0, &leaker, &Leaker::leak);
    QTimer::singleShot(50, &app, &QCoreApplication::quit);
    return app.exec();
}

#include "leak_canary.moc"
