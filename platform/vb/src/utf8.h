#pragma once
// UTF-8 decoding and encoding shared by the sources of the library.

#include <string>
#include <string_view>

namespace vb::utf8 {

// Decodes one character starting at s[i] and advances i past it. A malformed sequence yields
// U+FFFD and consumes one byte, so every input decodes to something.
char32_t next(std::string_view s, std::size_t& i);

// Appends the UTF-8 form of c.
void append(std::string& out, char32_t c);

std::u32string decode(std::string_view s);
std::string encode(std::u32string_view s);

// Byte offset of the character with the given index (0-based); s.size() when past the end.
std::size_t offsetOf(std::string_view s, std::size_t chars);

} // namespace vb::utf8
