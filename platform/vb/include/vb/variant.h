#pragma once
// A dynamically typed value with the semantics the programs' models rely on:
// it holds nothing (Empty), a database Null, a whole number, a real number, a Boolean or a text,
// and keeps the kind of the value last stored. A text that reads as a number computes and
// compares as that number; Empty counts as 0 (and as "" in text use).

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace vb {

class Variant {
  public:
    enum class Kind { Empty, Null, Integer, Real, Boolean, Text };

    Variant() = default;
    Variant(int v) : v_(static_cast<std::int64_t>(v)) {}
    Variant(long v) : v_(static_cast<std::int64_t>(v)) {}
    Variant(long long v) : v_(static_cast<std::int64_t>(v)) {}
    Variant(unsigned v) : v_(static_cast<std::int64_t>(v)) {}
    // Whole numbers past the signed 64-bit range are kept as real numbers.
    Variant(unsigned long v);
    Variant(unsigned long long v);
    Variant(double v) : v_(v) {}
    // A single is kept as the real number of its shortest decimal text (0.1f holds 0.1), so it
    // prints and compares as the value the user saw.
    Variant(float v);
    Variant(bool v) : v_(v) {}
    Variant(std::string v) : v_(std::move(v)) {}
    Variant(const char* v) : v_(std::string(v)) {}

    static Variant null();

    Kind kind() const;
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isText() const { return kind() == Kind::Text; }

    // True when the value computes as a number: a number, a Boolean, Empty, or a text that
    // reads as a number under the regional settings.
    bool isNumeric() const;

    // The value as a number. Empty is 0, true is -1, a text is converted under the regional
    // settings; throws vb::ConversionError for Null or a text that is not a number.
    double toDouble() const;
    // Rounded half to even and range-checked into the whole-number types (vb::ConversionError).
    std::uint8_t toByte() const;
    std::int16_t toInteger() const;
    std::int32_t toLong() const;
    float toSingle() const;
    // Numbers are true when not 0; a text is true/false when it reads as a number, or is
    // "True"/"False"/"Vero"/"Falso" in any case; Empty is false. Throws for Null and other texts.
    bool toBool() const;
    // toDouble() and toBool(), or `fallback` for a value that does not convert (Null, a text that
    // is no number or no truth value, a number out of range). Only that error is caught: any
    // other one (std::bad_alloc) goes on to the caller.
    double toDoubleOr(double fallback) const;
    bool toBoolOr(bool fallback) const;
    // The value as text: numbers in the regional format (as the language prints them),
    // true/false as "Vero"/"Falso", Empty as ""; throws for Null.
    std::string toString() const;
    // The same, with a real number written out in full as vb::plainNumber writes it (never in
    // exponent form): the text of a value in a report, a listing or a label.
    std::string toPlainString() const;
    // A number formatted with a Format pattern (vb::format): a whole number from its own digits,
    // so an amount keeps every digit of its 64 bits. Other kinds as toDouble() gives them.
    std::string format(std::string_view pattern) const;

    // Comparison as the language does it: numbers (and numeric texts against numbers)
    // compare as numbers, two texts compare as texts (byte order of their UTF-8, which is
    // character order), Empty equals 0 and "".
    // A text that does not read as a number never equals a number and orders after every number.
    // == never throws: Null equals only Null. The orderings throw vb::ConversionError when
    // either side is Null.
    friend bool operator==(const Variant& a, const Variant& b);
    friend bool operator!=(const Variant& a, const Variant& b) { return !(a == b); }
    friend bool operator<(const Variant& a, const Variant& b);
    friend bool operator>(const Variant& a, const Variant& b) { return b < a; }
    friend bool operator<=(const Variant& a, const Variant& b) { return !(b < a); }
    friend bool operator>=(const Variant& a, const Variant& b) { return !(a < b); }

  private:
    // Orders two values that are not Null; see operator== for `comparable`.
    static int compare(const Variant& a, const Variant& b, bool& comparable);

    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };
    std::variant<std::monostate, NullTag, std::int64_t, double, bool, std::string> v_;
};

} // namespace vb
