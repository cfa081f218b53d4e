#pragma once
// The row layout of a saved system: a table of blocks over one text field, one model value per
// row, in stored order. A program declares its layout once as an array of Block; the same array
// writes the rows (buildRows), reads and checks them into a staging model (readBlocks) and copies
// the staged values into the program's model (copyBlocks), so the three can never disagree. The
// program keeps its own table, names and cross-row checks; this is the machinery they share.
//
// Numbers are written with "." as the decimal separator on every machine (vb::storedNumber);
// the Local* rules read either that form or the regional one, so a file moves between regional
// settings.

#include "vb/model.h"
#include "vb/number.h"
#include "vb/strings.h"

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace sysfile {

using namespace vb::modeltypes;

// A file or model fault, described for the user in Italian (the caller adds the file's name).
class BadData : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// How a row's text becomes a value.
enum class Rule {
    Number,       // locale-free reading ("." decimal, lenient, no number = 0), a double
    Byte,         // Number rounded half to even into 0..255
    Long,         // Number rounded half to even into a 32-bit integer
    LocalSingle,  // the whole text as a number, "." or regional decimal; single precision
    LocalByte,    // as LocalSingle, rounded half to even into 0..255
    LocalInteger, // as LocalSingle, rounded half to even into a 16-bit integer
    LocalLong,    // as LocalSingle, rounded half to even into a 32-bit integer
    Text,         // unchanged
};

// How the snapshot copy is loaded from the same row.
enum class Snap { None, Same, Byte, Long, Number };

// A model variable the layout reads or writes.
using Cell = std::variant<Variant*, Byte*, Integer*, Long*, Single*, String*>;
template <class Model> using Accessor = Cell (*)(Model&, int);

// The range a row's value must lie in. Both copies are checked, since the snapshot may be read
// by another rule from the same text: a whole-number range then refuses a fraction that only one
// of the two rules would round, which would open as a changed system.
struct Check {
    enum class Kind { None, Whole, Real, OneOf, MaxLen, Limited, LinkText };
    Kind kind = Kind::None;
    double lo = 0, hi = 0;
    std::string_view texts{}; // OneOf: the admitted texts, each followed by '|'
};
inline constexpr Check kAny{};
constexpr Check whole(double lo, double hi) {
    return {Check::Kind::Whole, lo, hi, {}};
}
constexpr Check real(double lo, double hi) {
    return {Check::Kind::Real, lo, hi, {}};
}
inline constexpr Check kFlag = whole(0, 1);
// One of the texts of `list`, each followed by '|' ("|1|X|2|" admits "", "1", "X" and "2").
constexpr Check oneOf(std::string_view list) {
    return {Check::Kind::OneOf, 0, 0, list};
}
// A text of at most n characters.
constexpr Check maxLen(int n) {
    return {Check::Kind::MaxLen, 0, static_cast<double>(n), {}};
}
// Any whole number a byte holds (0..255), kept within lo..hi when it is read: a bound that other
// versions of a program stored beyond the range this one uses.
constexpr Check limited(double lo, double hi) {
    return {Check::Kind::Limited, lo, hi, {}};
}
// An empty text or an AND link line (isLinkText).
inline constexpr Check kLinkText{Check::Kind::LinkText, 0, 0, {}};

template <class Model> struct Block {
    const char* name;
    int count;
    Rule rule;
    Snap snap;
    Accessor<Model> work;
    Accessor<Model> el; // nullptr when the variable has no snapshot
    Check check;
};

// ------------------------------------------------------------------ accessors
// Row i (from 0) of a block to the element it holds. M is a pointer to a member of the model.

namespace detail {
template <class T> struct MemberOf;
template <class C, class T> struct MemberOf<T C::*> { using type = C; };
template <auto M> using ModelOf = typename MemberOf<decltype(M)>::type;
inline std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}
} // namespace detail

template <auto M> Cell scalar(detail::ModelOf<M>& m, int) {
    return &(m.*M);
}
template <auto M> Cell from0(detail::ModelOf<M>& m, int i) {
    return &(m.*M)(detail::at(i));
}
template <auto M> Cell from1(detail::ModelOf<M>& m, int i) {
    return &(m.*M)(detail::at(i) + 1);
}
// Two indexes, the first fastest over 1..N1, the second from F on.
template <auto M, int N1, int F = 1> Cell fast1(detail::ModelOf<M>& m, int i) {
    return &(m.*M)(detail::at(i % N1 + 1), detail::at(i / N1 + F));
}
// Two indexes from 1, the second fastest over 1..N2.
template <auto M, int N2> Cell fast2(detail::ModelOf<M>& m, int i) {
    return &(m.*M)(detail::at(i / N2 + 1), detail::at(i % N2 + 1));
}
// Three indexes (a, b, c) from 1: c fastest over 1..NC, then a over 1..NA, then b.
template <auto M, int NA, int NC> Cell grid(detail::ModelOf<M>& m, int i) {
    return &(m.*M)(detail::at(i / NC % NA + 1), detail::at(i / (NC * NA) + 1), detail::at(i % NC + 1));
}

// ------------------------------------------------------------------ values

struct Value {
    double num = 0;
    std::string text;
};

// The value of a row's text. Throws vb::ConversionError when it does not convert.
Value readValue(Rule r, const std::string& text);
// The rule the snapshot is read with.
Rule snapRule(Snap s, Rule work);
// True when the value lies within the check's range.
bool passes(const Check& c, const Value& v);
// The value as it is stored: a Limited check keeps it within its range; any other leaves it.
Value limit(const Check& c, Value v);
// True for a line of the AND filters' link list as their window writes it: "Filtri: " and each
// linked filter (1..20, ascending), then "Punti: " and each admitted number of satisfied filters
// (0 up to the number of linked filters, ascending), every number followed by one blank.
bool isLinkText(std::string_view text);
// Stores a value read with rule r into the cell.
void store(Cell cell, Rule r, const Value& v);
// *dst = *src; both cells hold the same type.
void copyCell(Cell dst, Cell src);
// The row's text of a cell. Throws vb::ConversionError for a number that has no text (NaN).
std::string writeValue(Cell cell, Rule r);

// "la riga <row> (<name>) <what>".
std::string rowDetail(int row, const char* name, const std::string& what);
using vb::quoted;

// ------------------------------------------------------------------ the layout as a whole

template <class Model> constexpr int layoutRows(std::span<const Block<Model>> layout) {
    int n = 0;
    for (const Block<Model>& b : layout)
        n += b.count;
    return n;
}

// Reads rows[0..] (one per row of the layout; std::nullopt for a row without a value) into both
// copies of `staged`, checking every value against its block's rule and range. Throws BadData
// naming the first bad row.
template <class Model>
void readBlocks(std::span<const Block<Model>> layout, const std::vector<std::optional<std::string>>& rows,
                Model& staged) {
    int row = 0;
    for (const Block<Model>& b : layout) {
        for (int i = 0; i < b.count; ++i, ++row) {
            const auto& text = rows.at(static_cast<std::size_t>(row));
            if (!text) throw BadData(rowDetail(row + 1, b.name, "non ha alcun valore"));
            Value v, el;
            try {
                v = readValue(b.rule, *text);
                if (b.el) el = b.snap == Snap::Same ? v : readValue(snapRule(b.snap, b.rule), *text);
            } catch (const vb::ConversionError&) {
                throw BadData(rowDetail(row + 1, b.name, "ha un valore non valido (" + quoted(*text) + ")"));
            }
            if (!passes(b.check, v) || (b.el && b.snap != Snap::Same && !passes(b.check, el)))
                throw BadData(rowDetail(
                    row + 1, b.name, "ha un valore fuori dall'intervallo ammesso (" + quoted(*text) + ")"));
            store(b.work(staged, i), b.rule, limit(b.check, v));
            if (b.el) store(b.el(staged, i), snapRule(b.snap, b.rule), limit(b.check, el));
        }
    }
}

// The texts of the model's values, in layout order. Throws BadData for a value with no text.
template <class Model> std::vector<std::string> buildRows(std::span<const Block<Model>> layout, Model& m) {
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(layoutRows(layout)));
    for (const Block<Model>& b : layout) {
        for (int i = 0; i < b.count; ++i) {
            try {
                rows.push_back(writeValue(b.work(m, i), b.rule));
            } catch (const vb::ConversionError&) {
                throw BadData(
                    rowDetail(static_cast<int>(rows.size()) + 1, b.name, "non ha un valore numerico"));
            }
        }
    }
    return rows;
}

// Copies every value the layout holds (both copies) from `src` into `dst`.
template <class Model> void copyBlocks(std::span<const Block<Model>> layout, Model& dst, Model& src) {
    for (const Block<Model>& b : layout) {
        for (int i = 0; i < b.count; ++i) {
            copyCell(b.work(dst, i), b.work(src, i));
            if (b.el) copyCell(b.el(dst, i), b.el(src, i));
        }
    }
}

} // namespace sysfile
