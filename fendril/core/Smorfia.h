#pragma once
// The dream-book's searches: by number, by description or both, as patterns with the archive's
// wildcards ('*' any run, '?' one character, '#' one digit, "[abc]" and "[!abc]" lists); without
// a wildcard the whole field must match. The texts reach SQL as bound values.

#include "vb/variant.h"

#include <string>
#include <vector>

namespace fendril {

inline constexpr const char* kSmorfiaFile = "smorfia.mdb";

struct SmorfiaQuery {
    std::string sql;
    std::vector<vb::Variant> params;
};

enum class SmorfiaFault { None, NotANumber };

// The statement of a search: `byText` false by number, true by description; `both` combines the
// two whichever button ran it. Throws db::Error for a malformed pattern (a list left open).
// `fault` becomes NotANumber when the number searched for is a text with no wildcard that is no
// whole number.
SmorfiaQuery smorfiaSearch(const std::string& numero, const std::string& descrizione, bool byText, bool both,
                           SmorfiaFault* fault = nullptr);

// What the data control shows after a search that found `found` entries.
std::string smorfiaCaption(long long found);

// The description with its first character in capitals (UTF-8), the rest unchanged.
std::string raiseFirst(const std::string& text);

} // namespace fendril
