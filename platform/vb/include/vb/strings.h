#pragma once
// String helpers with the language's semantics. Texts are UTF-8; lengths and positions count
// characters, not bytes, as the language counts them.

#include <cstddef>
#include <string>
#include <string_view>

namespace vb {

// A text in double quotes, cut after 40 characters, as a message shows a value read from a file.
std::string quoted(const std::string& text);

// Removes blanks (space, tab, CR, LF) from both ends / the start / the end.
std::string trim(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);

// Number of characters.
std::size_t len(std::string_view s);
// The first / last n characters (the whole text when it is shorter).
std::string left(std::string_view s, std::size_t n);
std::string right(std::string_view s, std::size_t n);
// At most `length` characters from the 1-based character `start` on (to the end when npos).
// A start past the end gives ""; a start of 0 throws std::out_of_range, as the language refuses it.
std::string mid(std::string_view s, std::size_t start, std::size_t length = std::string_view::npos);
// 1-based character position of the first `find` in `s` at or after character `start`; 0 when
// absent, and 0 when `start` is past the end; an empty `find` gives `start`. A start of 0 throws
// std::out_of_range.
std::size_t instr(std::string_view s, std::string_view find, std::size_t start = 1);

// Upper / lower case, one character for one (accented letters too: "è" gives "È").
std::string upper(std::string_view s);
std::string lower(std::string_view s);

// How two characters compare: as they are, or ignoring case.
enum class Compare { Binary, Text };

// The Like operator: '*' any run of characters, '?' any one character, '#' one digit 0-9,
// "[list]" one character of the list (ranges such as "a-z"; "[!list]" one character not in it;
// '-' first or last in the list stands for itself; "[]" matches nothing and takes no character),
// "[*]", "[?]", "[#]" and "[[]" the character itself; every other character matches itself.
// The whole text must match. Throws std::invalid_argument for a '[' without ']' or a range whose
// ends are reversed.
bool likeMatch(std::string_view text, std::string_view pattern, Compare compare = Compare::Binary);

} // namespace vb
