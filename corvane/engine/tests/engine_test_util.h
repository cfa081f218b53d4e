#pragma once
// Helpers shared by the engine tests: a model after start-up's resets, forecasts and columns
// written as text.

#include "corvane/core/ColumnNumber.h"
#include "corvane/core/Module1.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvane::testing {

// A model as start-up leaves it: every reset procedure run, the start flags set.
inline std::unique_ptr<Module1> fresh_model() {
    auto m = std::make_unique<Module1>();
    m->reset_all();
    m->set_start_flags();
    return m;
}

inline int sign_code(char c) {
    switch (c) {
    case '1':
        return 1;
    case 'X':
        return 2;
    case '2':
        return 3;
    }
    throw std::invalid_argument(std::string("no sign: ") + c);
}

// "1X2..." (13 characters) as sign codes 1..13.
inline Column column_of(const std::string& text) {
    if (text.size() != 13) throw std::invalid_argument("a column has 13 signs: " + text);
    Column c{};
    for (int m = 1; m <= 13; ++m)
        c[m] = static_cast<Byte>(sign_code(text[m - 1]));
    return c;
}

// The chosen signs of each match, e.g. {"1X2", "X2", "1", ...}, with the same percentage for
// every chosen sign of a match given in `perc` (or 0).
inline void set_forecast(Module1& m, const std::vector<std::string>& signs,
                         const std::vector<int>& perc = {}) {
    for (int mm = 1; mm <= 13; ++mm) {
        int n = 0;
        for (int s = 1; s <= 3; ++s) {
            m.pron(mm, s) = 0;
            m.picc(mm, s) = 0;
        }
        for (char c : signs.at(mm - 1)) {
            const int s = sign_code(c);
            m.pron(mm, s) = 1;
            m.picc(mm, s) = perc.empty() ? 0 : perc.at(mm - 1) + 10 * s;
            ++n;
        }
        m.nsegni(mm) = static_cast<Byte>(n);
    }
    m.calc_fdt();
    m.mk_lsegni();
}

} // namespace corvane::testing
