/*
 * Keeps the settings record in a per-user store and works out where a saved window may open.
 * Loading takes each field separately, so one unreadable value does not spoil the others, while
 * saving writes the whole record. Each call opens the store anew, so the class itself holds no
 * state.
 */
#include "mindvault/core/GameSettings.h"

#include <QSettings>
#include <QString>

#include <algorithm>

namespace mindvault {

namespace {

QSettings settingsFile() {
    // QSettings cannot be copied; returning the fresh object builds it straight in the caller.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brevant"),
                     QStringLiteral("Mindvault"));
}

int readInt(const QSettings& s, const char* name, int fallback) {
    bool ok = false;
    const int v = s.value(QString::fromLatin1(name)).toInt(&ok);
    return ok ? v : fallback;
}

bool readBool(const QSettings& s, const char* name, bool fallback) {
    return readInt(s, name, fallback ? 1 : 0) != 0;
}

void write(QSettings& s, const TGameSettings& g) {
    s.setValue(QStringLiteral("Left"), g.Left);
    s.setValue(QStringLiteral("Top"), g.Top);
    s.setValue(QStringLiteral("Digit"), g.Digit);
    s.setValue(QStringLiteral("Duplicate"), g.Duplicate ? 1 : 0);
    s.setValue(QStringLiteral("Music"), g.Music ? 1 : 0);
    s.setValue(QStringLiteral("Sound"), g.Sound ? 1 : 0);
    s.setValue(QStringLiteral("Logs"), g.Logs ? 1 : 0);
    s.setValue(QStringLiteral("Option"), g.Option ? 1 : 0);
    // Writes the values out now instead of leaving it to a later point.
    s.sync();
}

} // namespace

GameSettingsFile::GameSettingsFile() {
    QSettings s = settingsFile();
    // Left stands for the whole record here, as write() stores all fields together.
    if (!s.contains(QStringLiteral("Left"))) write(s, TGameSettings{});
}

TGameSettings GameSettingsFile::LoadSettings() const {
    const QSettings s = settingsFile();
    const TGameSettings d;
    TGameSettings g;
    g.Left = readInt(s, "Left", d.Left);
    g.Top = readInt(s, "Top", d.Top);
    g.Digit = std::clamp(readInt(s, "Digit", d.Digit), kMinDigit, kMaxDigit);
    g.Duplicate = readBool(s, "Duplicate", d.Duplicate);
    g.Music = readBool(s, "Music", d.Music);
    g.Sound = readBool(s, "Sound", d.Sound);
    g.Logs = readBool(s, "Logs", d.Logs);
    g.Option = readBool(s, "Option", d.Option);
    return g;
}

void GameSettingsFile::SaveSettings(const TGameSettings& g) const {
    QSettings s = settingsFile();
    write(s, g);
}

QPoint placeOnScreen(QPoint stored, QSize size, const QRect& screen) {
    if (screen.isEmpty()) return stored;
    // A window larger than the screen keeps its top-left corner on it.
    const int x = std::max(screen.left(), std::min(stored.x(), screen.right() + 1 - size.width()));
    // bottom() is the last row inside, hence + 1: on rows 0 to 1079 a window 300 high stored at
    // 900 moves up to 780.
    const int y = std::max(screen.top(), std::min(stored.y(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

} // namespace mindvault
