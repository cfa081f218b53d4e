#include "sysfile/blocks.h"

#include <cmath>

namespace sysfile {

Value readValue(Rule r, const std::string& text) {
    switch (r) {
    case Rule::Number:
        return {vb::val(text), {}};
    case Rule::Byte:
        return {static_cast<double>(vb::toByte(vb::val(text))), {}};
    case Rule::Long:
        return {static_cast<double>(vb::toLong(vb::val(text))), {}};
    case Rule::LocalSingle:
        return {static_cast<double>(vb::toSingle(vb::readStored(text))), {}};
    case Rule::LocalByte:
        return {static_cast<double>(vb::toByte(vb::readStored(text))), {}};
    case Rule::LocalInteger:
        return {static_cast<double>(vb::toInteger(vb::readStored(text))), {}};
    case Rule::LocalLong:
        return {static_cast<double>(vb::toLong(vb::readStored(text))), {}};
    case Rule::Text:
        return {0, text};
    }
    return {};
}

Rule snapRule(Snap s, Rule work) {
    switch (s) {
    case Snap::Byte:
        return Rule::Byte;
    case Snap::Long:
        return Rule::Long;
    case Snap::Number:
        return Rule::Number;
    case Snap::None:
    case Snap::Same:
        break;
    }
    return work;
}

namespace {

std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

bool listed(std::string_view list, std::string_view text) {
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        if (bar == std::string_view::npos) return false;
        if (list.substr(0, bar) == text) return true;
        list.remove_prefix(bar + 1);
    }
    return false;
}

} // namespace

bool passes(const Check& c, const Value& v) {
    switch (c.kind) {
    case Check::Kind::None:
        return true;
    case Check::Kind::Whole:
        return v.num >= c.lo && v.num <= c.hi && v.num == std::floor(v.num);
    case Check::Kind::Real:
        return v.num >= c.lo && v.num <= c.hi; // false for NaN
    case Check::Kind::OneOf:
        return listed(c.texts, v.text);
    case Check::Kind::MaxLen:
        return static_cast<double>(utf8Length(v.text)) <= c.hi;
    }
    return false;
}

void store(Cell cell, Rule r, const Value& v) {
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, Variant>)
                *p = r == Rule::Text ? Variant(v.text) : Variant(v.num);
            else if constexpr (std::is_same_v<T, Byte>)
                *p = vb::toByte(v.num);
            else if constexpr (std::is_same_v<T, Integer>)
                *p = vb::toInteger(v.num);
            else if constexpr (std::is_same_v<T, Long>)
                *p = vb::toLong(v.num);
            else if constexpr (std::is_same_v<T, Single>)
                *p = vb::toSingle(v.num);
            else
                *p = v.text;
        },
        cell);
}

void copyCell(Cell dst, Cell src) {
    std::visit([&](auto* d) { *d = *std::get<decltype(d)>(src); }, dst);
}

std::string writeValue(Cell cell, Rule r) {
    return std::visit(
        [&](auto* p) -> std::string {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, Variant>) {
                if (p->isEmpty()) return r == Rule::Text ? std::string() : std::string("0");
                if (r == Rule::Text) return p->isNull() ? std::string() : p->toString();
                return vb::storedNumber(p->toDouble()); // a box text reads under the regional settings
            } else if constexpr (std::is_same_v<T, String>) {
                return *p;
            } else if constexpr (std::is_same_v<T, Single>) {
                return vb::storedSingle(*p);
            } else {
                return std::to_string(static_cast<long long>(*p));
            }
        },
        cell);
}

std::string rowDetail(int row, const char* name, const std::string& what) {
    return "la riga " + std::to_string(row) + " (" + name + ") " + what;
}

} // namespace sysfile
