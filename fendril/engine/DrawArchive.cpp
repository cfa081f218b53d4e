/*
 * Checks and converts the texts of the draw archive's grid and keeps the warning flag on disk.
 * Cells and rows follow the same rules as the draw boxes, through boxValue and validateDraw, and a
 * date not in the stored form falls through to parseDrawDate.
 */
#include "fendril/engine/DrawArchive.h"

#include "fendril/engine/WinCheck.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fendril {

QString archiveCaption(int r) {
    if (r < 1 || r > kDrawBoxes) return {};
    // Five captions per wheel: r = 7 gives index 6 / 5 = 1 and place 6 % 5 + 1 = 2, so
    // "Cagliari2".
    return QString::fromUtf8(kDrawWheelNames[(r - 1) / 5]) + QString::number((r - 1) % 5 + 1);
}

QDate archiveDate(const QString& text) {
    const QString t = text.trimmed();
    const QDate iso = QDate::fromString(t.left(10), Qt::ISODate);
    // A time may follow the stored date after a blank or a T; other trailing text sends the whole
    // string to parseDrawDate.
    if (iso.isValid() && (t.size() == 10 || t.at(10) == QLatin1Char(' ') || t.at(10) == QLatin1Char('T')))
        return iso;
    return parseDrawDate(t.toStdString());
}

QString storedDate(QDate d) {
    return d.toString(Qt::ISODate);
}

std::optional<QString> archiveValueFault(const QString& text) {
    if (text.trimmed().isEmpty() || boxValue(text.toStdString())) return std::nullopt;
    return QString::fromStdString(DrawFault{}.message());
}

std::optional<QString> archiveRowFault(const QString& data, const std::array<QString, 50>& ruote) {
    if (!archiveDate(data).isValid())
        return QStringLiteral("Inserire la data dell'estrazione nella forma giorno/mese/anno.");
    DrawTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = ruote[i].toStdString();
    DrawNumbers values{};
    // With `all` true the wheel choice is not read, so an empty one will do.
    if (const auto fault = validateDraw(texts, {}, true, values))
        return QString::fromStdString(fault->message());
    return std::nullopt;
}

int readWarningFlag(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        writeWarningFlag(path, 0);
        return 0;
    }
    long value = 1;
    if (!(f >> value)) return 1;
    return value == 0 ? 0 : 1;
}

void writeWarningFlag(const std::string& path, int value) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << (value == 0 ? "0" : "1") << "\r\n";
    // Closing flushes the buffer, so a failed write shows in the stream state tested next.
    f.close();
    if (!f) throw std::runtime_error("Impossibile scrivere il file " + path + ".");
}

} // namespace fendril
