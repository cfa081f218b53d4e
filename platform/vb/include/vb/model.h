#pragma once
// What the programs' models are made of: the language's data types, arrays with the declared
// index ranges, the element-wise copy and comparison over index ranges that the elaborated
// snapshots use (the one program-wide instance of a model is program/model.h).
//
// Arr<T, N> is declared (0..N), Arr2<T, N1, N2> (0..N1, 0..N2), Arr3 likewise; a model that
// declares (1..12, 1..4) leaves index 0 unused. Elements are zero (or empty) when constructed.
// They read like the original code: a(i), a(i, j), a(i, j, k).
//
// A program's model brings the types in with `using namespace vb::modeltypes;`.

#include "vb/number.h"
#include "vb/variant.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vb {

template <class T, std::size_t N> struct Arr : std::array<T, N + 1> {
    static constexpr std::size_t last = N;
    T& operator()(std::size_t i) {
        assert(i <= N);
        return (*this)[i];
    }
    const T& operator()(std::size_t i) const {
        assert(i <= N);
        return (*this)[i];
    }
};

template <class T, std::size_t N1, std::size_t N2> struct Arr2 {
    static constexpr std::size_t last1 = N1;
    static constexpr std::size_t last2 = N2;
    std::array<T, (N1 + 1) * (N2 + 1)> d{};

    T& operator()(std::size_t i, std::size_t j) {
        assert(i <= N1 && j <= N2);
        return d[i * (N2 + 1) + j];
    }
    const T& operator()(std::size_t i, std::size_t j) const {
        assert(i <= N1 && j <= N2);
        return d[i * (N2 + 1) + j];
    }
    void fill(const T& v) { d.fill(v); }
    bool operator==(const Arr2&) const = default;
};

template <class T, std::size_t N1, std::size_t N2, std::size_t N3> struct Arr3 {
    static constexpr std::size_t last1 = N1;
    static constexpr std::size_t last2 = N2;
    static constexpr std::size_t last3 = N3;
    std::array<T, (N1 + 1) * (N2 + 1) * (N3 + 1)> d{};

    T& operator()(std::size_t i, std::size_t j, std::size_t k) {
        assert(i <= N1 && j <= N2 && k <= N3);
        return d[(i * (N2 + 1) + j) * (N3 + 1) + k];
    }
    const T& operator()(std::size_t i, std::size_t j, std::size_t k) const {
        assert(i <= N1 && j <= N2 && k <= N3);
        return d[(i * (N2 + 1) + j) * (N3 + 1) + k];
    }
    void fill(const T& v) { d.fill(v); }
};

// ---- Snapshot helpers

// Equality as the language compares: plain values exactly, variants by value (numbers whatever
// their kind, texts exactly). A comparison that cannot be made counts as a difference.
template <class T> bool same(const T& a, const T& b) {
    return a == b;
}
inline bool same(const Variant& a, const Variant& b) {
    try {
        return a == b;
    } catch (const ConversionError&) {
        return false;
    }
}

// dst(i) := src(i) for i = lo..hi, and the same over two and three index ranges.
template <class A, class B> void copyRange(A& dst, const B& src, std::size_t lo, std::size_t hi) {
    for (std::size_t i = lo; i <= hi; ++i)
        dst(i) = src(i);
}
template <class A, class B>
void copyRange(A& dst, const B& src, std::size_t lo1, std::size_t hi1, std::size_t lo2, std::size_t hi2) {
    for (std::size_t i = lo1; i <= hi1; ++i)
        for (std::size_t j = lo2; j <= hi2; ++j)
            dst(i, j) = src(i, j);
}
template <class A, class B>
void copyRange(A& dst, const B& src, std::size_t lo1, std::size_t hi1, std::size_t lo2, std::size_t hi2,
               std::size_t lo3, std::size_t hi3) {
    for (std::size_t i = lo1; i <= hi1; ++i)
        for (std::size_t j = lo2; j <= hi2; ++j)
            for (std::size_t k = lo3; k <= hi3; ++k)
                dst(i, j, k) = src(i, j, k);
}

// True when a(i) and b(i) are the same (see same()) for every i = lo..hi; likewise over two and
// three index ranges.
template <class A> bool sameRange(const A& a, const A& b, std::size_t lo, std::size_t hi) {
    for (std::size_t i = lo; i <= hi; ++i)
        if (!same(a(i), b(i))) return false;
    return true;
}
template <class A>
bool sameRange(const A& a, const A& b, std::size_t lo1, std::size_t hi1, std::size_t lo2, std::size_t hi2) {
    for (std::size_t i = lo1; i <= hi1; ++i)
        for (std::size_t j = lo2; j <= hi2; ++j)
            if (!same(a(i, j), b(i, j))) return false;
    return true;
}
template <class A>
bool sameRange(const A& a, const A& b, std::size_t lo1, std::size_t hi1, std::size_t lo2, std::size_t hi2,
               std::size_t lo3, std::size_t hi3) {
    for (std::size_t i = lo1; i <= hi1; ++i)
        for (std::size_t j = lo2; j <= hi2; ++j)
            for (std::size_t k = lo3; k <= hi3; ++k)
                if (!same(a(i, j, k), b(i, j, k))) return false;
    return true;
}

} // namespace vb

namespace vb::modeltypes {
using Byte = std::uint8_t;
using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using String = std::string; // UTF-8
using Variant = vb::Variant;
using vb::Arr;
using vb::Arr2;
using vb::Arr3;
} // namespace vb::modeltypes
