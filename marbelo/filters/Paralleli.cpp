/*
 * Decides when an admitted-counts condition has no use, and turns the text of a distance box into
 * a stored value or a spin step without touching the working set.
 */
#include "marbelo/filters/Paralleli.h"

#include "marbelo/filters/Testo.h"

#include "vb/number.h"

#include <cmath>

namespace marbelo {

bool coppie_spegni(const Arr<Integer, 4>& ammessi, Integer on) {
    if (on != 1) return false;
    int n = 0;
    for (std::size_t k = 0; k <= 4; ++k)
        n += ammessi(k) == 1;
    return n == 0 || n == 5;
}

DistLetta dist_letta(std::string_view text) {
    if (text.empty()) return {};
    const std::optional<int> v = numero_letto(text);
    if (!v || *v < 0 || *v > 32) return {0, true};
    return {static_cast<Integer>(*v), false};
}

std::optional<int> dist_passo(std::string_view text, bool up) {
    const double v = std::floor(vb::val(text));
    // The bound is tested on the floored number: "31.5" steps up to 32, while an empty text, read
    // as 0, steps up to 1 and has no step down.
    if (up ? v >= 32 : v <= 1) return std::nullopt;
    return static_cast<int>(v) + (up ? 1 : -1);
}

} // namespace marbelo
