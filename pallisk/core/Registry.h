#pragma once
// What Pallisk keeps in the per-user settings file under the maker's and the program's names: the
// main window's restored place and size (section "Settings") and the list of the system files
// last opened or saved (section "Recent Files").

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

namespace pallisk {

// The program's per-user settings file.
std::unique_ptr<QSettings> programSettings();

// The main window's restored left, top, width and height in twips.
struct Placement {
    int left = 1000;
    int top = 1000;
    int width = 6500;
    int height = 6500;
    friend bool operator==(const Placement&, const Placement&) = default;
};
// "MainLeft", "MainTop", "MainWidth", "MainHeight" of "Settings"; a value that is missing or not a
// whole number gives its default (1000, 1000, 6500, 6500).
Placement readPlacement(QSettings& s);
void writePlacement(QSettings& s, const Placement& p);

inline constexpr int kRecentFiles = 5;
// The entries of the File menu's recent files: when "RecentFile1" is in "Recent Files", the values
// "RecentFile1", "RecentFile2", ... up to the first one missing, at most five; none otherwise,
// whatever else the section holds.
QStringList LeggiRecenti(QSettings& s);
// Puts `path` first in the list, dropping an older entry of the same path and any beyond the fifth.
void AggiungiRecente(QSettings& s, const QString& path);

} // namespace pallisk
