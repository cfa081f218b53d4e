/*
 * Reads the draw archive and ranks the numbers 1 to 90 by how often or how long ago they came up,
 * to pick a requested count of them. readArchive returns the draws in date order, and positions in
 * that vector are the p0 and p1 of the statistics. chooseNumbers runs one statistic and sorts its
 * keys. A bad stored number becomes -1 on reading and raises FillError only when a flagged wheel
 * reaches it. The other functions turn wheel boxes into flags or text and handle dates.
 */
#include "fendril/filters/Fills.h"

#include "db/database.h"
#include "db/recordset.h"
#include "fendril/core/Module1.h"
#include "fendril/core/settings/Passwords.h"

#include <utility>

namespace fendril {

namespace {

// A p1 below p0 is an accepted empty range: the keys stay 0 and the ranking is simply 1 to 90.
void checkRange(const std::vector<Draw>& draws, int p0, int p1) {
    const int n = static_cast<int>(draws.size());
    // The first draw of the range is always looked up; the last only when the range holds any.
    if (p0 < 0 || p0 >= n || (p1 >= p0 && p1 >= n))
        throw FillError("Posizione non valida nell'archivio delle estrazioni.");
}

// Each field of the flagged wheels of one draw, "Tutte" first, then Bari to Venezia.
template <class F> void eachField(const Draw& d, const WheelFlags& wheels, F&& f) {
    auto field = [&](int i) {
        const int v = d.ruota[static_cast<std::size_t>(i)];
        if (v < 0) throw FillError("Valore non valido nell'archivio delle estrazioni.");
        f(v);
    };
    // The two passes are independent: a wheel flagged besides "Tutte" is visited twice, which
    // doubles its frequencies but leaves both delay statistics unchanged.
    if (wheels[0])
        for (int i = 0; i < 50; ++i)
            field(i);
    for (int k = 1; k <= 10; ++k)
        if (wheels[static_cast<std::size_t>(k)])
            for (int i = 5 * k - 5; i < 5 * k; ++i)
                field(i);
}

} // namespace

std::vector<Draw> readArchive(const std::string& percorso) {
    try {
        db::Database d = db::Database::open(percorso + kLottoFile, connect(PasswordKey::Lotto));
        db::Recordset rs = d.query("SELECT * FROM lotto ORDER BY data");
        std::vector<Draw> out;
        for (; !rs.eof(); rs.moveNext()) {
            Draw draw;
            // The first ten characters are the date, so "2004-03-05 00:00:00" reads as 2004-03-05.
            draw.data =
                QDate::fromString(QString::fromStdString(rs.field("data").toString()).left(10), Qt::ISODate);
            for (int i = 0; i < 50; ++i) {
                const vb::Variant v = rs.field("Ruota" + std::to_string(i + 1));
                const double x = v.isNumeric() ? v.toDouble() : -1;
                // Fractions, non-numbers and values outside 0..90 become -1. The range is tested
                // first, so the conversion to int never meets a huge value. A 0 is kept and counts
                // in key 0, which the ranking does not read.
                draw.ruota[static_cast<std::size_t>(i)] =
                    x >= 0 && x <= 90 && x == static_cast<int>(x) ? static_cast<std::int16_t>(x) : -1;
            }
            out.push_back(draw);
        }
        return out;
    } catch (const db::Error&) {
        throw FillError("Il file " + std::string(kLottoFile) + " non può essere letto.");
    }
}

WheelFlags wheelFlags(const std::array<bool, 11>& boxes) {
    WheelFlags f{};
    f[0] = boxes[0];
    // Boxes run opposite to the wheels: wheel 1 is box 10, wheel 10 is box 1.
    for (int k = 1; k <= 10; ++k)
        f[static_cast<std::size_t>(k)] = boxes[static_cast<std::size_t>(11 - k)];
    return f;
}

Keys frequencies(const std::vector<Draw>& draws, int p0, int p1, const WheelFlags& wheels) {
    checkRange(draws, p0, p1);
    Keys count{};
    for (int p = p0; p <= p1; ++p)
        eachField(draws[static_cast<std::size_t>(p)], wheels,
                  [&](int v) { ++count[static_cast<std::size_t>(v)]; });
    return count;
}

Keys currentDelays(const std::vector<Draw>& draws, int p0, int p1, const WheelFlags& wheels) {
    checkRange(draws, p0, p1);
    Keys latest{};
    for (int d = p1; d >= p0; --d)
        eachField(draws[static_cast<std::size_t>(d)], wheels, [&](int v) {
            // Going backwards, the first hit is the latest draw. The key is that draw's position,
            // not a distance, so small keys mean long absent; a number not drawn in the range
            // keeps 0.
            if (latest[static_cast<std::size_t>(v)] == 0) latest[static_cast<std::size_t>(v)] = d;
        });
    return latest;
}

Keys largestDelays(const std::vector<Draw>& draws, int p0, int p1, const WheelFlags& wheels) {
    checkRange(draws, p0, p1);
    Keys last{}, gap{};
    for (int d = p0; d <= p1; ++d) {
        const int rel = d - p0;
        eachField(draws[static_cast<std::size_t>(d)], wheels, [&](int v) {
            const auto i = static_cast<std::size_t>(v);
            // The first gap counts from the start of the range: hits at 3 and 10 give gaps 3 and
            // 7, so the key is 7.
            gap[i] = std::max(gap[i], rel - last[i]);
            last[i] = rel;
        });
    }
    return gap;
}

std::array<int, 90> exchangeRanking(const Keys& keys, bool descending) {
    std::array<std::pair<int, std::int32_t>, 90> t;
    for (int i = 0; i < 90; ++i)
        t[static_cast<std::size_t>(i)] = {i + 1, keys[static_cast<std::size_t>(i + 1)]};
    // Every pair is compared in both directions, and the order of equal keys comes from these
    // exchanges: keys 3, 3, 1 descending give 2, 1, 3. Another sort could choose different numbers
    // on ties.
    for (auto& p : t)
        for (auto& q : t)
            if (descending ? q.second < p.second : q.second > p.second) std::swap(p, q);
    std::array<int, 90> out{};
    for (int i = 0; i < 90; ++i)
        out[static_cast<std::size_t>(i)] = t[static_cast<std::size_t>(i)].first;
    return out;
}

std::vector<int> chooseNumbers(Fill fill, const std::vector<Draw>& draws, int p0, int p1,
                               const WheelFlags& wheels, int numeri) {
    std::array<int, 90> ranked{};
    switch (fill) {
    case Fill::MostFrequent:
        ranked = exchangeRanking(frequencies(draws, p0, p1, wheels), true);
        break;
    case Fill::LeastFrequent:
        ranked = exchangeRanking(frequencies(draws, p0, p1, wheels), false);
        break;
    case Fill::CurrentDelay:
        // Ascending, because these keys are positions and the smallest was drawn longest ago.
        ranked = exchangeRanking(currentDelays(draws, p0, p1, wheels), false);
        break;
    case Fill::LargestDelay:
        ranked = exchangeRanking(largestDelays(draws, p0, p1, wheels), true);
        break;
    }
    numeri = std::clamp(numeri, 0, 90);
    return {ranked.begin(), ranked.begin() + numeri};
}

std::string wheelsLine(const std::array<bool, 11>& boxes) {
    if (boxes[0]) return "Su tutte le ruote";
    std::string names;
    int count = 0;
    for (int j = 10; j >= 1; --j)
        if (boxes[static_cast<std::size_t>(j)]) {
            names += std::string(kWheelNames[j]) + " , ";
            ++count;
        }
    if (count == 0) return {};
    if (count == 1) return "Sulla ruota di " + names.substr(0, names.size() - 3);
    return "Sulle ruote di " + names.substr(0, names.size() - 2);
}

QDate parseShortDate(const QString& text) {
    const QString t = text.trimmed();
    for (const char* f : {"d/M/yyyy", "d/M/yy", "d-M-yyyy", "d.M.yyyy"}) {
        QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) {
            // Qt reads a two-digit year as 19xx, so 29 becomes 2029 while 30 stays 1930. The slash
            // in the test keeps "yyyy" formats out, so a typed 1929 is not moved.
            if (QString::fromLatin1(f).endsWith(QLatin1String("/yy")) && d.year() < 1930) d = d.addYears(100);
            return d;
        }
    }
    return {};
}

QString shortDate(QDate d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

int positionOnOrBefore(const std::vector<Draw>& draws, QDate d, QDate* moved) {
    if (draws.empty() || !d.isValid() || d < draws.front().data) return -1;
    // Steps back one day at a time: with draws on 3 and 10 March, 12 March ends at the second,
    // position 1, and moved gets 10 March. Of several draws on one date the first is taken.
    for (;; d = d.addDays(-1)) {
        for (std::size_t i = 0; i < draws.size(); ++i)
            if (draws[i].data == d) {
                if (moved) *moved = d;
                return static_cast<int>(i);
            }
        if (d < draws.front().data) return -1;
    }
}

} // namespace fendril
