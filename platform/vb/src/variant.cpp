#include "vb/variant.h"

#include "vb/number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vb {
namespace {

[[noreturn]] void nullUse() {
    throw ConversionError("Uso non valido di Null");
}

// Values that fit keep their exact form as a signed 64-bit number. From 2^63 upwards they become a
// double, which may round them.
template <typename T> Variant fromUnsigned(T v) {
    if (v <= static_cast<T>(std::numeric_limits<std::int64_t>::max()))
        return Variant(static_cast<long long>(v));
    return Variant(static_cast<double>(v));
}

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// -1, 0, 1 for a < b, a == b, a > b.
template <typename T> int cmp(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

Variant::Variant(unsigned long v) : Variant(fromUnsigned(v)) {}
Variant::Variant(unsigned long long v) : Variant(fromUnsigned(v)) {}

// Goes through decimal text so that the double shows the same digits as the float: 0.1f is stored
// as 0.1, where a plain cast would give 0.10000000149011612.
Variant::Variant(float v) {
    if (!std::isfinite(v)) {
        v_ = static_cast<double>(v);
        return;
    }
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v); // shortest text that reads back as v
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    v_ = d;
}

Variant Variant::null() {
    Variant v;
    v.v_ = NullTag{};
    return v;
}

Variant::Kind Variant::kind() const {
    // Relies on the alternatives of v_ being in the same order as the enumerators of Kind; adding
    // or moving one means changing both.
    return static_cast<Kind>(v_.index());
}

// Empty and booleans count as numeric too, and text counts when tryRegional can read it.
bool Variant::isNumeric() const {
    switch (kind()) {
    case Kind::Null:
        return false;
    case Kind::Text: {
        double d = 0;
        return tryRegional(std::get<std::string>(v_), d);
    }
    default:
        return true;
    }
}

double Variant::toDouble() const {
    switch (kind()) {
    case Kind::Empty:
        return 0;
    case Kind::Null:
        // nullUse does not return, so control does not run on into the next case.
        nullUse();
    case Kind::Integer:
        return static_cast<double>(std::get<std::int64_t>(v_));
    case Kind::Real:
        return std::get<double>(v_);
    case Kind::Boolean:
        // True is -1 as a number, not 1.
        return std::get<bool>(v_) ? -1 : 0;
    case Kind::Text:
        return cdblRegional(std::get<std::string>(v_));
    }
    return 0;
}

std::uint8_t Variant::toByte() const {
    // A whole number is tested as it is, without passing through a double; other kinds are rounded
    // half to even first, so a real 2.5 gives 2.
    if (kind() == Kind::Integer) {
        const auto i = std::get<std::int64_t>(v_);
        if (i < 0 || i > 255) throw ConversionError("Overflow");
        return static_cast<std::uint8_t>(i);
    }
    return vb::toByte(toDouble());
}

std::int16_t Variant::toInteger() const {
    if (kind() == Kind::Integer) {
        const auto i = std::get<std::int64_t>(v_);
        if (i < INT16_MIN || i > INT16_MAX) throw ConversionError("Overflow");
        return static_cast<std::int16_t>(i);
    }
    return vb::toInteger(toDouble());
}

std::int32_t Variant::toLong() const {
    if (kind() == Kind::Integer) {
        const auto i = std::get<std::int64_t>(v_);
        if (i < INT32_MIN || i > INT32_MAX) throw ConversionError("Overflow");
        return static_cast<std::int32_t>(i);
    }
    return vb::toLong(toDouble());
}

float Variant::toSingle() const {
    return vb::toSingle(toDouble());
}

// Text is tried as a number first, so "0" is false and "-1" true, and then as one of four words in
// any ASCII letter case. The words are not trimmed, so " true" throws although " 1" is accepted.
// Empty is false, and Null throws.
bool Variant::toBool() const {
    if (kind() == Kind::Text) {
        const std::string& t = std::get<std::string>(v_);
        double d = 0;
        if (tryRegional(t, d)) return d != 0;
        const std::string l = lowerAscii(t);
        if (l == "true" || l == "vero") return true;
        if (l == "false" || l == "falso") return false;
        throw ConversionError("Tipo non corrispondente: \"" + t + "\" non è un valore logico");
    }
    return toDouble() != 0;
}

// Null gives the fallback as well, since it is reported by the same ConversionError as unreadable
// text.
double Variant::toDoubleOr(double fallback) const {
    try {
        return toDouble();
    } catch (const ConversionError&) {
        return fallback;
    }
}

bool Variant::toBoolOr(bool fallback) const {
    try {
        return toBool();
    } catch (const ConversionError&) {
        return fallback;
    }
}

std::string Variant::toString() const {
    switch (kind()) {
    case Kind::Empty:
        return {};
    case Kind::Null:
        nullUse();
    case Kind::Integer:
        return std::to_string(std::get<std::int64_t>(v_));
    case Kind::Real:
        return str(std::get<double>(v_));
    case Kind::Boolean:
        // toBool accepts both words, so a boolean survives the trip through text.
        return std::get<bool>(v_) ? "Vero" : "Falso";
    case Kind::Text:
        return std::get<std::string>(v_);
    }
    return {};
}

std::string Variant::toPlainString() const {
    return kind() == Kind::Real ? plainNumber(std::get<double>(v_)) : toString();
}

std::string Variant::format(std::string_view pattern) const {
    if (kind() == Kind::Integer) return formatWhole(std::get<std::int64_t>(v_), pattern);
    return vb::format(toDouble(), pattern);
}

namespace {

using K = Variant::Kind;

bool isNumberKind(K k) {
    return k == K::Empty || k == K::Integer || k == K::Real || k == K::Boolean;
}

} // namespace

// `comparable` is false when a number meets a text that is not a number: they are never equal,
// and the number orders first.
int Variant::compare(const Variant& a, const Variant& b, bool& comparable) {
    comparable = true;
    const K ka = a.kind(), kb = b.kind();
    // Two texts are compared byte by byte even if both look like numbers, so "10" comes before
    // "9".
    if (ka == K::Text && kb == K::Text) return cmp(a.toString(), b.toString());
    // Empty meets a text as "".
    if (ka == K::Empty && kb == K::Text) return cmp(std::string(), b.toString());
    if (ka == K::Text && kb == K::Empty) return cmp(a.toString(), std::string());
    if (ka == K::Integer && kb == K::Integer) {
        // Exact for whole numbers beyond a double's 53 bits.
        return cmp(std::get<std::int64_t>(a.v_), std::get<std::int64_t>(b.v_));
    }
    // From here at least one side is a number, and a text on the other side is read as one: "10"
    // against 9 compares 10 with 9. Empty counts as 0. Null is expected to have been handled by
    // the caller.
    double x = 0, y = 0;
    if (isNumberKind(ka)) {
        x = a.toDouble();
    } else if (!tryRegional(a.toString(), x)) {
        comparable = false;
        // The text is on the left here, so 1 puts it after the number; the -1 below gives the same
        // order with the sides swapped.
        return 1;
    }
    if (isNumberKind(kb)) {
        y = b.toDouble();
    } else if (!tryRegional(b.toString(), y)) {
        comparable = false;
        return -1;
    }
    return cmp(x, y);
}

// Null equals only Null, and testing for it does not throw, unlike in operator<.
bool operator==(const Variant& a, const Variant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    bool comparable = true;
    const int c = Variant::compare(a, b, comparable);
    return comparable && c == 0;
}

bool operator<(const Variant& a, const Variant& b) {
    if (a.isNull() || b.isNull()) nullUse();
    bool comparable = true;
    // `comparable` is not consulted, so a number and a text that is no number still have an order:
    // 5 < "abc" is true and "abc" < 5 is false.
    return Variant::compare(a, b, comparable) < 0;
}

} // namespace vb
