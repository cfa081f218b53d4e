#pragma once
// Mindvault's start: the game window and the about box, which live for the whole run, and the
// windows of the read-me and the help, made on first use.

#include "mindvault/core/Game.h"
#include "mindvault/core/ui/GameAudio.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace mindvault {

class TfMain;
class TfAbout;
class TfViewer;

struct Windows {
    TfMain* fMain = nullptr;
    TfAbout* fAbout = nullptr;
    QPointer<TfViewer> fHelp;
    QPointer<TfViewer> fReadme;
};
Windows& windows();

// The help file and the read-me of the program folder.
constexpr const char* kHelpFile = "mindvault.html";
constexpr const char* kReadmeFile = "readme.txt";

// Starts the game on the program folder `programFolder`: creates the game window and the about
// box and shows the game window, which starts the first game. `audio` and `digits` stand in for
// the machine's audio and the clock-seeded digits when given (tests).
void Main(const QString& programFolder, std::unique_ptr<GameAudio> audio = {},
          std::function<DigitSource()> digits = {});

// Closes and deletes the windows of a run; the game window writes its settings.
void shutdown();

// What opens the maker's web page: by default the desktop's browser.
void setUrlOpener(std::function<void(const QUrl&)> open);

} // namespace mindvault
