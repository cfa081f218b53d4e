#include "mindvault/core/ui/Main.h"

#include "mindvault/core/ui/TfAbout.h"
#include "mindvault/core/ui/TfMain.h"
#include "mindvault/core/ui/TfViewer.h"
#include "program/folder.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace mindvault {

namespace {

std::function<void(const QUrl&)>& urlOpener() {
    static std::function<void(const QUrl&)> fn = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return fn;
}

// The viewer in `slot`, made on first use over `owner`. The read-me is opened from the about box,
// which is modal: it must be the read-me's owner, or the read-me could not be used.
TfViewer* viewer(QPointer<TfViewer>& slot, const char* name, const QString& title, QWidget* owner) {
    if (!slot) slot = new TfViewer(QString::fromLatin1(name), title, owner);
    return slot;
}

// Every file the game opens is found in its program folder, whatever the working folder.
QString folderOf(const QString& programFolder) {
    return QString::fromStdString(program::appPath(programFolder.toStdString()));
}

} // namespace

Windows& windows() {
    static Windows w;
    return w;
}

void setUrlOpener(std::function<void(const QUrl&)> open) {
    urlOpener() = std::move(open);
}

void Main(const QString& programFolder, std::unique_ptr<GameAudio> audio,
          std::function<DigitSource()> digits) {
    const QString folder = folderOf(programFolder);
    if (!audio) audio = systemAudio(folder, defaultSoundFont());

    Windows& w = windows();
    w.fMain = new TfMain({folder, std::move(audio), systemTicks(), std::move(digits)});
    w.fAbout = new TfAbout(folder, w.fMain);
    TfMain* main = w.fMain;

    QObject::connect(main, &TfMain::ending, main, [] { QCoreApplication::exit(0); });
    TfMain::setOpener(Command::fAbout, [] { windows().fAbout->present(); });
    TfMain::setOpener(Command::fHelp, [folder] {
        const int topic = windows().fMain->requestedHelpTopic();
        viewer(windows().fHelp, "fHelp", QStringLiteral("Mindvault Game Help"), windows().fMain)
            ->showFile(folder + QString::fromLatin1(kHelpFile), true,
                       topic > 0 ? QStringLiteral("context%1").arg(topic) : QString());
    });
    QObject::connect(w.fAbout, &TfAbout::readmeRequested, w.fAbout, [folder] {
        viewer(windows().fReadme, "fReadme", QStringLiteral("Mindvault Game - Readme"), windows().fAbout)
            ->showFile(folder + QString::fromLatin1(kReadmeFile), false);
    });
    QObject::connect(w.fAbout, &TfAbout::homePageRequested, w.fAbout,
                     [] { urlOpener()(QUrl(TfAbout::homePage())); });

    forms::showAndActivate(main);
}

void shutdown() {
    Windows& w = windows();
    delete w.fHelp.data();
    delete w.fReadme.data();
    delete w.fAbout;
    w.fAbout = nullptr;
    delete w.fMain; // writes the settings
    w.fMain = nullptr;
    TfMain::clearOpeners();
}

} // namespace mindvault
