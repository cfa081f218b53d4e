#pragma once
// How the condition dialogs read the text of a numeric box as a whole.

#include <optional>
#include <string_view>

namespace marbelo {

// The whole part (towards minus infinity) of `text` when the whole text reads as a number (blanks
// around it, an optional sign, digits, an optional decimal part after '.' or ',') that fits 16
// bits; nullopt otherwise ("", "-", "40x", "70000").
std::optional<int> numero_letto(std::string_view text);

} // namespace marbelo
