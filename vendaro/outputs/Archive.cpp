/*
 * Turns typed text into values fit for an archive row, or refuses it: a column of signs, a date, a
 * contest number. Dates and numbers are trimmed of blanks, tested for their shape as digits and
 * only then converted. A date in either accepted form ends at the same calendar test in
 * is_history_date, so the typed order makes no difference to the result.
 */
#include "vendaro/outputs/Archive.h"

#include "vendaro/filters/History.h"

#include <charconv>
#include <cstdio>

namespace vendaro {

namespace {

bool digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Callers test the text with digits() and limit its length first, because the outcome of
// from_chars is not looked at here.
int number(std::string_view s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

bool valid_colonna(std::string_view colonna) {
    if (colonna.size() != 12) return false;
    for (std::size_t k = 0; k < 12; k += 2) {
        const char home = colonna[k], away = colonna[k + 1];
        // A void match takes both places: "1-" is refused, while "--" passes without the sign
        // test.
        if ((home == '-') != (away == '-')) return false;
        if (home == '-') continue;
        for (char c : {home, away})
            if (c != '0' && c != '1' && c != '2' && c != 'M') return false;
    }
    return true;
}

std::optional<std::string> archive_date(std::string_view typed) {
    typed = trimmed(typed);
    std::string iso;
    if (is_history_date(typed)) {
        iso = std::string(typed);
    } else {
        const std::size_t a = typed.find('/');
        const std::size_t b = a == std::string_view::npos ? a : typed.find('/', a + 1);
        if (b == std::string_view::npos) return std::nullopt;
        const std::string_view d = typed.substr(0, a), mo = typed.substr(a + 1, b - a - 1),
                               y = typed.substr(b + 1);
        if (!digits(d) || !digits(mo) || !digits(y) || d.size() > 2 || mo.size() > 2) return std::nullopt;
        if (y.size() != 2 && y.size() != 4) return std::nullopt;
        int year = number(y);
        if (y.size() == 2) year += year < 30 ? 2000 : 1900;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, number(mo), number(d));
        iso = buf;
    }
    // "31/2/99" has a good shape and becomes "1999-02-31"; only this test refuses it.
    if (!is_history_date(iso)) return std::nullopt;
    return iso;
}

std::optional<long long> contest_number(std::string_view typed) {
    typed = trimmed(typed);
    // Nine digits always fit a long long, so the conversion below cannot overflow.
    if (!digits(typed) || typed.size() > 9) return std::nullopt;
    long long v = 0;
    std::from_chars(typed.data(), typed.data() + typed.size(), v);
    if (v < 1) return std::nullopt;
    return v;
}

} // namespace vendaro
