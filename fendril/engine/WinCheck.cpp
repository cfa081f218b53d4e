/*
 * Compares developed rows with a draw and words the prizes, and also reads, checks and stores the
 * draw itself. Typed boxes pass through validateDraw, which fills the DrawNumbers that checkWins
 * and saveDraw take. checkWins counts the hits of each row on each chosen wheel, turns them into
 * text and keeps the rows that won, ready for writeWins. The boxes, the saved draw and the archive
 * fields share one order: five numbers per wheel, wheels 1 to 10.
 */
#include "fendril/engine/WinCheck.h"

#include "db/database.h"
#include "db/recordset.h"
#include "fendril/core/Library.h"
#include "fendril/core/settings/Passwords.h"
#include "fendril/filters/Fills.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fendril {

int countHits(const PlayRow& row, int giocata, const std::uint8_t* wheelDraw) {
    int hits = 0;
    // Only the first `giocata` entries count; the rest of a PlayRow is zero filling. The bound of
    // 5 keeps a larger `giocata` inside the row.
    for (int i = 0; i < giocata && i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (row[static_cast<std::size_t>(i)] == wheelDraw[j]) ++hits;
    return hits;
}

namespace {

struct Piece {
    int size; // the class: 1 estratto .. 5 cinquina
    const char* singular;
    const char* plural;
};

// The order from the highest class down is the order in which prizeText lists the prizes.
constexpr Piece kPieces[] = {{5, "cinquina", "cinquine"},
                             {4, "quaterna", "quaterne"},
                             {3, "terno", "terni"},
                             {2, "ambo", "ambi"},
                             {1, "estratto", "estratti"}};

bool staked(const StakeFlags& s, int size) {
    switch (size) {
    case 1:
        return s.estratto;
    case 2:
        return s.ambo;
    case 3:
        return s.terno;
    case 4:
        return s.quaterna;
    default:
        return s.cinquina;
    }
}

long long choose(int n, int k) {
    long long c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The value of a numeric text (blanks around allowed, ',' or '.' as decimal mark).
std::optional<double> numericValue(const std::string& text) {
    std::string t = trimmed(text);
    if (t.empty()) return std::nullopt;
    std::replace(t.begin(), t.end(), ',', '.');
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // strtod stops at the first character it cannot use, so the whole text counts as numeric only
    // if it stopped at the end. The finite test drops "inf" and "nan", which strtod accepts.
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace

std::string prizeText(int hits, const StakeFlags& stakes) {
    std::string text;
    for (const Piece& p : kPieces) {
        if (p.size > hits || !staked(stakes, p.size)) continue;
        // Every group of `size` numbers among the hits is a prize of its own. Four hits with
        // stakes on terno and ambo alone give "4 terni, 6 ambi".
        const long long n = choose(hits, p.size);
        text += std::to_string(n) + ' ' + (n == 1 ? p.singular : p.plural) + ", ";
    }
    // Each entry ends in a comma and a blank, so the last two characters go.
    if (!text.empty()) text.resize(text.size() - 2);
    return text;
}

std::vector<WinLine> checkWins(const std::vector<PlayRow>& rows, int giocata, const StakeFlags& stakes,
                               const DrawNumbers& draw, const std::array<bool, kDrawWheels>& chosen) {
    std::vector<WinLine> lines;
    for (int k = 1; k <= kDrawWheels; ++k) {
        if (!chosen[static_cast<std::size_t>(k - 1)]) continue;
        // Wheel k starts at box 5(k - 1): Firenze, k = 3, reads boxes 10 to 14.
        const std::uint8_t* wheelDraw = draw.data() + 5 * (k - 1);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::string text = prizeText(countHits(rows[r], giocata, wheelDraw), stakes);
            if (!text.empty()) lines.push_back({k, std::move(text), static_cast<std::int32_t>(r + 1)});
        }
    }
    return lines;
}

void writeWins(const std::string& percorso, const std::vector<WinLine>& lines) {
    // The old lines are removed before the transaction starts, so the rollback below takes back
    // the new inserts but does not restore them.
    runStoredQuery(percorso + kVinciteFile, "query1");
    db::Database d = db::Database::open(percorso + kVinciteFile);
    d.beginTransaction();
    try {
        for (const WinLine& l : lines)
            d.execute("INSERT INTO vincita (RUOTA, vincita, riga) VALUES (?, ?, ?)",
                      {kDrawWheelNames[l.wheel - 1], l.vincita, l.riga});
        d.commit();
    } catch (...) {
        d.rollback();
        throw;
    }
}

std::optional<std::uint8_t> boxValue(const std::string& text) {
    const auto v = numericValue(text);
    if (!v) return std::nullopt;
    const double r = std::nearbyint(*v); // the default rounding mode: halves to the even number
    // The range is tested after rounding: 90.5 becomes 90 and is accepted, while 0.5 becomes 0 and
    // is refused.
    if (r < 1 || r > 90) return std::nullopt;
    return static_cast<std::uint8_t>(r);
}

std::string DrawFault::message() const {
    if (kind == Kind::Range) return "Inserire un numero compreso tra uno e novanta.";
    return std::string("Errore di inserimento sulla ruota di  ") + kDrawWheelNames[wheel - 1];
}

std::optional<DrawFault> validateDraw(const DrawTexts& texts, const std::array<bool, kDrawWheels>& chosen,
                                      bool all, DrawNumbers& values) {
    auto testBox = [&](int box) -> bool {
        const auto v = boxValue(texts[static_cast<std::size_t>(box)]);
        if (v) values[static_cast<std::size_t>(box)] = *v;
        return v.has_value();
    };
    // Works on `values`, so the five boxes of the wheel must have passed testBox first. It sorts a
    // copy, which brings equal numbers together and leaves the draw in box order.
    auto hasRepeat = [&](int k) {
        std::array<std::uint8_t, 5> w{};
        std::copy_n(values.begin() + 5 * (k - 1), 5, w.begin());
        std::sort(w.begin(), w.end());
        return std::adjacent_find(w.begin(), w.end()) != w.end();
    };
    if (all) {
        // All boxes are tested before any wheel is searched for repeats, so an invalid box of
        // Venezia is reported ahead of a repeat on Bari. The branch for chosen wheels finishes one
        // wheel before the next.
        for (int b = 0; b < kDrawBoxes; ++b)
            if (!testBox(b)) return DrawFault{DrawFault::Kind::Range, b, 0};
        for (int k = 1; k <= kDrawWheels; ++k)
            if (hasRepeat(k)) return DrawFault{DrawFault::Kind::Duplicate, -1, k};
        return std::nullopt;
    }
    for (int k = 1; k <= kDrawWheels; ++k) {
        if (!chosen[static_cast<std::size_t>(k - 1)]) continue;
        for (int b = 5 * (k - 1); b < 5 * k; ++b)
            if (!testBox(b)) return DrawFault{DrawFault::Kind::Range, b, 0};
        if (hasRepeat(k)) return DrawFault{DrawFault::Kind::Duplicate, -1, k};
    }
    return std::nullopt;
}

void writeLastDraw(const std::string& path, const DrawTexts& texts) {
    std::string out;
    out.reserve(2 * kDrawBoxes);
    for (const std::string& t : texts) {
        // The text is cut or padded to the fixed record length before it is judged: "7" is kept as
        // "7 ", "123" as "12", and an empty text becomes "0 ".
        std::string rec = t.substr(0, 2);
        rec.resize(2, ' ');
        const auto v = numericValue(rec);
        if (!v || *v < 0) rec = "0 ";
        out += rec;
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
}

DrawTexts readLastDraw(const std::string& path) {
    DrawTexts texts;
    texts.fill("0");
    std::ifstream f(path, std::ios::binary);
    for (std::string& t : texts) {
        char rec[2] = {' ', ' '};
        // A file that ends early leaves the remaining boxes at the "0" set above.
        if (!f.read(rec, 2)) break;
        const std::string s(rec, 2);
        if (numericValue(s)) t = s;
    }
    return texts;
}

QDate parseDrawDate(const std::string& text) {
    int part[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    std::size_t n = 0;
    const std::string t = trimmed(text);
    for (const char c : t) {
        if (c >= '0' && c <= '9') {
            // At most four digits per part, which also keeps the sum far from overflow.
            if (digits[n] == 4) return {};
            part[n] = part[n] * 10 + (c - '0');
            ++digits[n];
        } else if ((c == '/' || c == '-' || c == '.') && n < 2 && digits[n] > 0) {
            ++n;
        } else {
            return {};
        }
    }
    // Needs both separators, one or two digits for day and month, and a year of one, two or four
    // digits. "1/2/99" passes and becomes 1 February 1999; "1/2/999" does not.
    if (n != 2 || digits[2] == 0 || digits[2] == 3 || digits[0] > 2 || digits[1] > 2) return {};
    int year = part[2];
    if (digits[2] <= 2) year += year < 30 ? 2000 : 1900;
    return QDate(year, part[1], part[0]); // null when no such day
}

SaveResult saveDraw(const std::string& percorso, const QDate& data, const DrawNumbers& values) {
    db::Database d = db::Database::open(percorso + kLottoFile, connect(PasswordKey::Lotto));
    const std::string iso = data.toString(Qt::ISODate).toStdString();
    // Only the first ten characters of the stored date are compared, so a time stored behind it
    // does not hide a draw of the same day.
    if (d.scalar("SELECT COUNT(*) FROM lotto WHERE Left(data, 10) = ?", {iso}).toDouble() > 0)
        return SaveResult::DatePresent;
    std::string sql = "INSERT INTO lotto (data";
    std::string marks = "?";
    std::vector<vb::Variant> params{iso};
    // Builds the column list, the marks and the parameters in step: field Ruota r takes values[r -
    // 1], and the date comes first, which makes 51 of each.
    for (int r = 1; r <= kDrawBoxes; ++r) {
        sql += ", Ruota" + std::to_string(r);
        marks += ", ?";
        params.emplace_back(static_cast<int>(values[static_cast<std::size_t>(r - 1)]));
    }
    d.execute(sql + ") VALUES (" + marks + ")", params);
    return SaveResult::Saved;
}

} // namespace fendril
