/*
 * Reads and writes the window placement and the recent-file list through the QSettings object the
 * caller passes in. Both writers end with sync, so the change is stored at once rather than at
 * some later moment.
 */
#include "pallisk/core/Registry.h"

namespace pallisk {

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kRecent = QStringLiteral("Recent Files");

QString recentKey(int n) {
    return kRecent + QStringLiteral("/RecentFile") + QString::number(n);
}

int wholeOr(QSettings& s, const QString& key, int fallback) {
    bool ok = false;
    // A missing value reads as empty text, which toInt rejects just as it rejects "12.5", so both
    // give the fallback.
    const int v = s.value(kSettings + QLatin1Char('/') + key).toString().trimmed().toInt(&ok);
    return ok ? v : fallback;
}

} // namespace

std::unique_ptr<QSettings> programSettings() {
    // The two names decide where the settings are kept, so changing either would leave the stored
    // values behind.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Tarvel"), QStringLiteral("Pallisk"));
}

Placement readPlacement(QSettings& s) {
    const Placement d;
    // Each field falls back by itself: a bad "MainTop" does not discard a good "MainLeft".
    return {wholeOr(s, QStringLiteral("MainLeft"), d.left), wholeOr(s, QStringLiteral("MainTop"), d.top),
            wholeOr(s, QStringLiteral("MainWidth"), d.width),
            wholeOr(s, QStringLiteral("MainHeight"), d.height)};
}

void writePlacement(QSettings& s, const Placement& p) {
    // Kept as text, as the values always were.
    s.setValue(kSettings + QStringLiteral("/MainLeft"), QString::number(p.left));
    s.setValue(kSettings + QStringLiteral("/MainTop"), QString::number(p.top));
    s.setValue(kSettings + QStringLiteral("/MainWidth"), QString::number(p.width));
    s.setValue(kSettings + QStringLiteral("/MainHeight"), QString::number(p.height));
    s.sync();
}

QStringList LeggiRecenti(QSettings& s) {
    QStringList out;
    // Reading stops at the first gap: with entries 1, 2 and 4 stored, only the first two are
    // returned.
    for (int n = 1; n <= kRecentFiles && s.contains(recentKey(n)); ++n)
        out.push_back(s.value(recentKey(n)).toString());
    return out;
}

void AggiungiRecente(QSettings& s, const QString& path) {
    QStringList list = LeggiRecenti(s);
    // Adding B to A, B, C gives B, A, C. The comparison is exact, so paths that differ only in
    // case stay separate entries.
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > kRecentFiles)
        list.removeLast();
    // The whole section goes first, since a leftover entry beyond a gap could otherwise join the
    // list again once the gap is filled.
    s.remove(kRecent);
    for (int i = 0; i < list.size(); ++i)
        s.setValue(recentKey(i + 1), list[i]);
    s.sync();
}

} // namespace pallisk
