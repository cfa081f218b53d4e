#pragma once
// The game's settings record and the per-user settings file that keeps it between runs (under
// the maker's and the game's names: ~/.config/Brevant/Mindvault.conf). One value a field, named
// as the field; Booleans are stored as 0 and 1 and any other whole number reads as true.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace mindvault {

struct TGameSettings {
    int Left = 300; // the window's left and top edges on the screen, pixels
    int Top = 132;
    int Digit = 4; // code length of the next game, 4..6
    bool Duplicate = false;
    bool Music = true;
    bool Sound = true;
    bool Logs = true;    // the Tries Log panel is shown
    bool Option = false; // the Options panel is shown

    bool operator==(const TGameSettings&) const = default;
};

constexpr int kMinDigit = 4;
constexpr int kMaxDigit = 6;

// The settings file of the game, as the window keeps it open for the whole run.
class GameSettingsFile {
  public:
    // On the first run (no "Left" stored yet) writes the defaults of TGameSettings.
    GameSettingsFile();

    // Reads every field. A value that is missing or no whole number keeps its default; "Digit" is
    // kept within 4..6 (a longer code without repeats could never be drawn).
    TGameSettings LoadSettings() const;
    // Writes all eight fields.
    void SaveSettings(const TGameSettings& s) const;
};

// Where a window of `size` whose top-left corner was stored at `stored` opens on a screen whose
// free area is `screen`: moved back inside it where it would lie past an edge.
QPoint placeOnScreen(QPoint stored, QSize size, const QRect& screen);

} // namespace mindvault
