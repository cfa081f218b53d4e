/*
 * Measures the developed columns against results and reads and writes the contests of the archive.
 * Base gives the numbering that the scans rest on: a column number splits into two halves of six
 * positions, and check_columns and column_stats work out each half value once, then only look
 * values up for each column. For the yield, DevelopedSet holds the column numbers as bits, wins()
 * counts the winning ones for a contest from read_contests, and yield_line turns those counts into
 * text and money. Both database functions turn the exceptions they catch into OutputError.
 */
#include "vendaro/outputs/Checking.h"

#include "db/database.h"
#include "db/recordset.h"
#include "vendaro/filters/History.h"
#include "vendaro/outputs/Archive.h"

#include <cmath>
#include <exception>

namespace vendaro {

namespace {

// The index of a character here is its sign code less 1. Base, the packed counts and the presences
// all rely on this order, so it must match the second index of the model's base.
constexpr std::string_view kSignChars = "012M";

// The right matches of the half `half` (the six positions of three matches) against the same
// positions of the result.
int half_right(std::string_view half, std::string_view result) {
    int right = 0;
    // The step of two keeps the positions of a match together: one equal sign out of two earns
    // nothing. The result needs no sign test, as a half holds only chosen signs and so never
    // equals a blank or "-".
    for (std::size_t k = 0; k + 1 < half.size(); k += 2)
        if (half[k] == result[k] && half[k + 1] == result[k + 1]) ++right;
    return right;
}

// The table of right matches of every value of one half.
std::vector<std::uint8_t> half_table(const Base& base, bool high, std::string_view result) {
    const std::int64_t n = high ? base.hiCount() : base.loCount();
    const std::string_view r = result.substr(high ? 0 : 6, 6);
    std::vector<std::uint8_t> t(static_cast<std::size_t>(n));
    for (std::int64_t v = 0; v < n; ++v)
        t[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(half_right(base.half(high, v), r));
    return t;
}

// A null or empty prize stays without a value, which keeps it apart from a prize of 0 lire.
std::optional<std::int64_t> money(const vb::Variant& v) {
    if (v.isNull() || v.isEmpty()) return std::nullopt;
    // Whole lire, an exact half to even.
    return static_cast<std::int64_t>(std::nearbyint(v.toDouble()));
}

} // namespace

int right_matches(std::string_view column, std::string_view result) {
    int right = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        const std::size_t a = 2 * k, b = a + 1;
        // With a text shorter than 12 the matches that are not complete in both are left
        // uncounted.
        if (b >= column.size() || b >= result.size()) break;
        const bool signA = kSignChars.find(result[a]) != std::string_view::npos;
        const bool signB = kSignChars.find(result[b]) != std::string_view::npos;
        if (signA && signB && column[a] == result[a] && column[b] == result[b]) ++right;
    }
    return right;
}

std::string result_text(const Module1& m) {
    std::string r;
    for (std::size_t p = 1; p <= 12; ++p)
        r += m.ris(p).empty() ? ' ' : m.ris(p)[0];
    return r;
}

Base::Base(const Module1& m) {
    // Signs are appended by rising code, so the place of a sign in signs_[p] is its digit in the
    // column number. With "0" and "2" chosen, "2" is digit 1.
    for (std::size_t p = 1; p <= 12; ++p)
        for (std::size_t s = 1; s <= 4; ++s)
            if (m.base(p, s) == 1) signs_[p] += kSignChars[s - 1];
    // Within each half the last position weighs 1, as in the integral's numbering.
    for (int first : {1, 7}) {
        std::int64_t w = 1;
        // Mixed-radix weights, built from the last position back. With 2, 1, 3, 1, 1, 2 signs at
        // positions 1 to 6 the weights are 6, 6, 2, 2, 2, 1 and the half has 12 values. A position
        // with no sign makes the product, and so size(), 0; the scans test for that before they
        // decode a half.
        for (int p = first + 5; p >= first; --p) {
            weight_[static_cast<std::size_t>(p)] = w;
            w *= static_cast<std::int64_t>(signs_[static_cast<std::size_t>(p)].size());
        }
        (first == 1 ? hiCount_ : loCount_) = w;
    }
}

std::string Base::half(bool high, std::int64_t v) const {
    std::string s;
    const int first = high ? 1 : 7;
    for (int p = first; p < first + 6; ++p) {
        const std::string& chosen = signs_[static_cast<std::size_t>(p)];
        const std::int64_t w = weight_[static_cast<std::size_t>(p)];
        if (chosen.empty()) return {};
        // The quotient by the weight is the digit of this position, and the remainder carries the
        // positions after it. v must lie in 0 to the half's count less 1, or the index passes the
        // end of the chosen signs.
        s += chosen[static_cast<std::size_t>(v / w)];
        v %= w;
    }
    return s;
}

std::string Base::column(std::int64_t n) const {
    // This also keeps an empty base away from the divisions below, since its size is 0 and every n
    // is then refused.
    if (n < 1 || n > size()) return {};
    return half(true, (n - 1) / loCount_) + half(false, (n - 1) % loCount_);
}

std::int64_t Base::number(std::string_view column) const {
    if (column.size() != 12) return 0;
    // The reverse of column(): digits times weights are summed for each half, then joined. With
    // loCount 4096, hi 1 and lo 903 give 1 x 4096 + 903 + 1 = 5000.
    std::int64_t hi = 0, lo = 0;
    for (int p = 1; p <= 12; ++p) {
        const std::size_t d =
            signs_[static_cast<std::size_t>(p)].find(column[static_cast<std::size_t>(p - 1)]);
        if (d == std::string::npos) return 0;
        (p <= 6 ? hi : lo) += static_cast<std::int64_t>(d) * weight_[static_cast<std::size_t>(p)];
    }
    return hi * loCount_ + lo + 1;
}

CheckResult check_columns(const Base& base, const std::vector<Long>& col_num, Long n_col,
                          std::string_view result) {
    CheckResult r;
    // A short result or an empty base gives all counts 0 and no ordinals; the half tables need the
    // full 12 characters.
    if (result.size() < 12 || base.size() == 0) return r;
    const std::vector<std::uint8_t> hi = half_table(base, true, result), lo = half_table(base, false, result);
    const std::int64_t loCount = base.loCount(), size = base.size();
    // Entries count from 1, so col_num[0] is never read, and the size test stops the scan if n_col
    // exceeds what the list holds.
    for (Long i = 1; i <= n_col && static_cast<std::size_t>(i) < col_num.size(); ++i) {
        const std::int64_t n = col_num[static_cast<std::size_t>(i)];
        if (n < 1 || n > size) continue; // no column of this base
        // Each half gives 0 to 3 right matches, so the sum always fits the seven counters. With
        // loCount 4096, column 5000 reads hi[1] and lo[903].
        const int right =
            hi[static_cast<std::size_t>((n - 1) / loCount)] + lo[static_cast<std::size_t>((n - 1) % loCount)];
        ++r.count[static_cast<std::size_t>(right)];
        // The ordinal i is stored, not the column number n.
        if (right == 6) r.six.push_back(i);
        if (right == 5) r.five.push_back(i);
        if (right == 4) r.four.push_back(i);
    }
    return r;
}

const std::array<Formula, 455>& formula_rows() {
    // Built once, on the first call. The loops yield 455 rows, exactly the size of the table, and
    // their nesting sets the row order that formula_row computes directly; change both together.
    static const std::array<Formula, 455> rows = [] {
        std::array<Formula, 455> t{};
        std::size_t k = 0;
        for (int n0 = 0; n0 <= 12; ++n0)
            for (int n1 = 0; n1 <= 12 - n0; ++n1)
                for (int n2 = 0; n2 <= 12 - n0 - n1; ++n2)
                    t[k++] = {n0, n1, n2, 12 - n0 - n1 - n2};
        return t;
    }();
    return rows;
}

int formula_row(int n0, int n1, int n2) {
    // The rows before n0 "0", then those before n1 "1" within it, then n2.
    int row = 0;
    // With a signs "0" fixed, the "1" and "2" can share the other 12 - a places in (13 - a)(14 -
    // a) / 2 ways, 91 for a = 0. Row of (1, 1, 0): 91 for n0 = 0, 12 for n1 = 0, then 0 + 1, which
    // makes 104.
    for (int a = 0; a < n0; ++a)
        row += (13 - a) * (14 - a) / 2;
    for (int b = 0; b < n1; ++b)
        row += 13 - n0 - b;
    return row + n2 + 1;
}

bool column_stats(const Base& base, const std::vector<Long>& col_num, Long n_col, ColumnStats& out,
                  const std::function<bool()>& checkpoint) {
    ColumnStats s;
    const std::int64_t hiCount = base.hiCount(), loCount = base.loCount(), size = base.size();
    // An empty base counts as a finished pass, and out stays as the caller passed it.
    if (size == 0) return true;
    // Each half value counted once; the presences and formulas follow from the counts.
    // A half's sign counts packed four bits a sign ("0" lowest): the two halves add up without carry.
    std::vector<std::uint16_t> packHi(static_cast<std::size_t>(hiCount)),
        packLo(static_cast<std::size_t>(loCount));
    // The half "0012MM" packs to 0x2112: two "M", one "2", one "1", two "0". A sign occurs at most
    // 6 times in a half, so a sum of two halves reaches 12 at most and stays within its four bits.
    const auto pack = [](const std::string& half) {
        std::uint16_t v = 0;
        for (char c : half)
            v = static_cast<std::uint16_t>(v + (1u << (4 * kSignChars.find(c))));
        return v;
    };
    for (std::int64_t v = 0; v < hiCount; ++v)
        packHi[static_cast<std::size_t>(v)] = pack(base.half(true, v));
    for (std::int64_t v = 0; v < loCount; ++v)
        packLo[static_cast<std::size_t>(v)] = pack(base.half(false, v));
    // Maps a packed count straight to its formula row. The counts of a full column add up to 12,
    // so the sum of two halves always lands on one of the 455 filled entries.
    std::vector<std::uint16_t> rowOf(1u << 16, 0);
    for (int r = 1; r <= 455; ++r) {
        const Formula& f = formula_rows()[static_cast<std::size_t>(r - 1)];
        rowOf[static_cast<std::size_t>(f.n0 | f.n1 << 4 | f.n2 << 8 | f.nM << 12)] =
            static_cast<std::uint16_t>(r);
    }
    std::vector<std::int64_t> seenHi(static_cast<std::size_t>(hiCount)),
        seenLo(static_cast<std::size_t>(loCount));
    constexpr Long kStep = 4096;
    for (Long i = 1; i <= n_col && static_cast<std::size_t>(i) < col_num.size(); ++i) {
        // Asked at entries 1, 4097, 8193 and so on, so the pass can be stopped before any column
        // is counted. Stopping returns before out is written, and the partial counts are dropped.
        if (checkpoint && i % kStep == 1 && !checkpoint()) return false;
        const std::int64_t n = col_num[static_cast<std::size_t>(i)];
        if (n < 1 || n > size) continue;
        const std::size_t h = static_cast<std::size_t>((n - 1) / loCount),
                          l = static_cast<std::size_t>((n - 1) % loCount);
        ++seenHi[h];
        ++seenLo[l];
        ++s.formule[rowOf[static_cast<std::size_t>(packHi[h] + packLo[l])]];
    }
    // Presences come from the half counts, not from the columns: a half value seen 10 times adds
    // 10 to each of its six signs. This costs at most one decoding for each half value, however
    // long the list is.
    for (bool high : {true, false}) {
        const std::vector<std::int64_t>& seen = high ? seenHi : seenLo;
        for (std::size_t v = 0; v < seen.size(); ++v) {
            if (seen[v] == 0) continue;
            const std::string half = base.half(high, static_cast<std::int64_t>(v));
            for (std::size_t k = 0; k < half.size(); ++k)
                s.presenze(k + (high ? 1 : 7), kSignChars.find(half[k]) + 1) += seen[v];
        }
    }
    out = s;
    return true;
}

// One bit for each number of the integral system, so a number listed twice counts once in wins(),
// while check_columns counts each entry. Number 65 is bit 0 of word 1. The base is held by
// reference and must outlive the set.
DevelopedSet::DevelopedSet(const Base& base, const std::vector<Long>& col_num, Long n_col)
    : base_(base), size_(base.size()), bits_(static_cast<std::size_t>((size_ + 63) / 64), 0) {
    for (Long i = 1; i <= n_col && static_cast<std::size_t>(i) < col_num.size(); ++i) {
        const std::int64_t n = col_num[static_cast<std::size_t>(i)];
        if (n >= 1 && n <= size_)
            bits_[static_cast<std::size_t>((n - 1) >> 6)] |= std::uint64_t{1} << ((n - 1) & 63);
    }
}

Wins DevelopedSet::wins(std::string_view colonna) const {
    Wins w;
    if (colonna.size() != 12 || size_ == 0) return w;
    // Per match: the pairs of chosen signs, the right one (when the result's signs are chosen)
    // first. A column with 4 or more right takes the right pair at 4 or more matches.
    struct Match {
        std::vector<std::int64_t> wrong; // offsets of the wrong pairs within the column number
        std::int64_t right = -1;         // offset of the right pair, -1 when it cannot be right
    };
    std::array<Match, 6> m;
    const std::int64_t loCount = base_.loCount();
    // Offsets are shares of the number less 1, so those of different positions simply add up. A
    // position in the first half is also multiplied by loCount, because that half is the high part
    // of the number.
    const auto offset = [&](int p, std::size_t d) {
        // Where digit d of position p sits in (number - 1).
        std::int64_t within = 1;
        const int last = p <= 6 ? 6 : 12;
        for (int q = p + 1; q <= last; ++q)
            within *= static_cast<std::int64_t>(base_.signs(q).size());
        return static_cast<std::int64_t>(d) * within * (p <= 6 ? loCount : 1);
    };
    int rightable = 0;
    for (int k = 0; k < 6; ++k) {
        const int a = 2 * k + 1, b = a + 1;
        const std::string &sa = base_.signs(a), &sb = base_.signs(b);
        // The digit of the right sign, or npos when the result has no sign here or the base lacks
        // it. An npos never equals a loop index, so all pairs of that match become wrong ones.
        const std::size_t ra =
            kSignChars.find(colonna[static_cast<std::size_t>(a - 1)]) == std::string_view::npos
                ? std::string::npos
                : sa.find(colonna[static_cast<std::size_t>(a - 1)]);
        const std::size_t rb =
            kSignChars.find(colonna[static_cast<std::size_t>(b - 1)]) == std::string_view::npos
                ? std::string::npos
                : sb.find(colonna[static_cast<std::size_t>(b - 1)]);
        for (std::size_t i = 0; i < sa.size(); ++i)
            for (std::size_t j = 0; j < sb.size(); ++j) {
                const std::int64_t off = offset(a, i) + offset(b, j);
                if (i == ra && j == rb)
                    m[static_cast<std::size_t>(k)].right = off;
                else
                    m[static_cast<std::size_t>(k)].wrong.push_back(off);
            }
        if (m[static_cast<std::size_t>(k)].right >= 0) ++rightable;
    }
    // Fewer than four matches can be right, so no column of the base reaches the lowest class.
    if (rightable < 4) return w;
    // Depth-first over the matches: each either right or one of its wrong pairs, while 4 right
    // can still be reached.
    const auto walk = [&](auto&& self, int k, int right, int wrongLeft, std::int64_t at) -> void {
        if (k == 6) {
            if (contains(at + 1)) (right == 6 ? w.w6 : right == 5 ? w.w5 : w.w4) += 1;
            return;
        }
        const Match& mk = m[static_cast<std::size_t>(k)];
        // A match without a right pair can only use up one of the two wrong ones; with none left
        // the path ends here.
        if (mk.right >= 0) self(self, k + 1, right + 1, wrongLeft, at + mk.right);
        if (wrongLeft == 0) return;
        for (std::int64_t off : mk.wrong)
            self(self, k + 1, right, wrongLeft - 1, at + off);
    };
    walk(walk, 0, 0, 2, 0); // at most two wrong matches
    return w;
}

std::vector<Contest> read_contests(const std::string& archivePath, const std::string& connect, int firstYear,
                                   int lastYear) {
    std::vector<Contest> out;
    try {
        db::Database d = db::Database::open(archivePath, connect);
        // The pattern lets only dates that start with four digits and a dash reach the year test,
        // and the order is that of the returned list.
        db::Recordset rs = d.query("SELECT data, conc, colonna, quota6, quota5, quota4 FROM col "
                                   "WHERE data GLOB '[0-9][0-9][0-9][0-9]-*' AND CAST(substr(data, 1, 4) AS "
                                   "INTEGER) BETWEEN ? AND ? "
                                   "ORDER BY data, conc",
                                   {vb::Variant(firstYear), vb::Variant(lastYear)});
        for (; !rs.eof(); rs.moveNext()) {
            Contest c;
            const vb::Variant data = rs.field("data"), conc = rs.field("conc"), col = rs.field("colonna");
            // The required fields are tested for null before they are converted; the prizes may be
            // missing and go through money().
            if (data.isNull() || conc.isNull() || col.isNull()) continue;
            c.data = data.toString();
            c.colonna = col.toString();
            const std::optional<long long> n = contest_number(conc.toString());
            if (!is_history_date(c.data) || !n || !valid_colonna(c.colonna)) continue;
            c.conc = *n;
            c.quota6 = money(rs.field("quota6"));
            c.quota5 = money(rs.field("quota5"));
            c.quota4 = money(rs.field("quota4"));
            out.push_back(std::move(c));
        }
    } catch (const std::exception& e) {
        throw OutputError(std::string("Impossibile leggere l'archivio delle colonne vincenti: ") + e.what());
    }
    return out;
}

std::optional<YieldLine> yield_line(const Wins& w, const Contest& c, bool six, bool five, bool four,
                                    std::int64_t cost) {
    if (w.w6 + w.w5 + w.w4 == 0) return std::nullopt;
    std::string text;
    std::int64_t t = 0;
    if (six && w.w6 > 0) {
        text = "Sei + ";
        // Not multiplied by w6: only one column has all the signs of the result, and the set holds
        // it once at most.
        if (c.quota6) t = *c.quota6;
    }
    if (five && w.w5 > 0) {
        text += std::to_string(w.w5) + " Cinque + ";
        // A class without a prize still appears in the text but adds nothing to the sum. Two fives
        // at 1000 and three fours at 100 give 2300; with a cost of 800 the net is 1500.
        if (c.quota5) t += *c.quota5 * w.w5;
    }
    if (four && w.w4 > 0) {
        text += std::to_string(w.w4) + " Quattro + ";
        if (c.quota4) t += *c.quota4 * w.w4;
    }
    if (text.empty()) return std::nullopt;
    // Each part ends in " + ", so the last three characters are always a separator to remove.
    text.resize(text.size() - 3);
    return YieldLine{text, t, t - cost};
}

std::optional<SaveRefusal> save_result(const std::string& archivePath, const std::string& connect,
                                       const std::string& colonna, const std::string& date,
                                       const std::string& conc) {
    // The input is tested before the database is opened, and the first failing test decides the
    // refusal returned.
    if (!valid_colonna(colonna)) return SaveRefusal::Column;
    const std::optional<std::string> day = archive_date(date);
    if (!day) return SaveRefusal::Date;
    const std::optional<long long> n = contest_number(conc);
    if (!n) return SaveRefusal::Contest;
    try {
        db::Database d = db::Database::open(archivePath, connect);
        d.beginTransaction();
        // The date is bound in the archive's own form, so it compares equal to the stored text.
        // Lookup and insert share one transaction, and a refusal rolls it back.
        if (!d.query("SELECT conc FROM col WHERE data = ?", {vb::Variant(*day)}).eof()) {
            d.rollback();
            return SaveRefusal::Exists;
        }
        d.execute("INSERT INTO col (data, conc, colonna) VALUES (?, ?, ?)",
                  {vb::Variant(*day), vb::Variant(*n), vb::Variant(colonna)});
        d.commit();
    } catch (const std::exception& e) {
        throw OutputError(std::string("Impossibile scrivere nell'archivio delle colonne vincenti: ") +
                          e.what());
    }
    return std::nullopt;
}

} // namespace vendaro
