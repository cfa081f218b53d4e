#pragma once
// Column numbers in a mixed radix: a system of P positions (the matches of a forecast), position i
// offering count(i) signs. A column's number is its 1-based ordinal in development order: the
// nested loops run position 1 outermost, each position over its signs in their order. With the
// weight w(i) = product of count(j) for j = i+1..P (w(P) = 1), the column whose sign indexes are
// k(1..P) (each 1-based) has number 1 + sum over i of (k(i) - 1) * w(i).
//
// Positions are 1-based: index 0 of every array given here is unused. Counts come from a
// function count(i), so each program keeps its own rule for a count it does not accept.

#include <cstddef>

namespace numbering {

// Writes the weights w(1..P) of `count` into w[1..P].
template <std::size_t P, class Weights, class Count> void fill_weights(Weights& w, Count count) {
    typename Weights::value_type acc = 1;
    for (std::size_t i = P; i >= 1; --i) {
        w[i] = acc;
        acc *= count(i);
    }
}

// The number of columns: the product of count(1..P), 0 when a position has no sign.
template <std::size_t P, class Int = long long, class Count> Int total(Count count) {
    Int n = 1;
    for (std::size_t i = 1; i <= P; ++i)
        n *= static_cast<Int>(count(i));
    return n;
}

// The number of the column whose sign indexes are k[1..P], given the weights w.
template <std::size_t P, class Weights, class Indexes>
typename Weights::value_type number(const Weights& w, const Indexes& k) {
    typename Weights::value_type n = 1;
    for (std::size_t i = 1; i <= P; ++i)
        n += static_cast<typename Weights::value_type>(k[i] - 1) * w[i];
    return n;
}

// Decodes column number n digit by digit, position 1 first: put(i, k) receives the 1-based sign
// index k of position i. The index is the remaining rank x (1-based) divided by the weight and
// rounded up; x goes on as the rank within the block of that index (1 .. the weight). A number
// above the total gives position 1 an index above its count; a number below 1, or a weight of 0
// (a later position without signs), gives k = 0.
template <std::size_t P, class Weights, class Put> void digits(const Weights& w, long long n, Put put) {
    long long x = n;
    for (std::size_t i = 1; i <= P; ++i) {
        const long long wi = static_cast<long long>(w[i]);
        if (x < 1 || wi < 1) {
            put(i, 0LL);
            continue;
        }
        const long long k = (x - 1) / wi + 1;
        x -= (k - 1) * wi;
        put(i, k);
    }
}

} // namespace numbering
