// The string functions of Access SQL that the programs' statements use, on SQLite: Left, Right
// and Mid. They count characters (UTF-8 code points), give Null for a Null argument and refuse
// a negative length, as the language does. LEFT and RIGHT are join keywords to SQLite's parser,
// so calls to them are renamed before a statement is prepared.

#include "internal.h"
#include "vb/number.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

namespace db::detail {
namespace {

// Byte offset of the n-th character (or the end).
std::size_t offsetOf(std::string_view s, long long n) {
    std::size_t i = 0;
    for (long long k = 0; k < n && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}

long long charCount(std::string_view s) {
    long long n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool anyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    return false;
}

std::string_view textArg(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string_view();
}

// A length or position argument, rounded half to even as a Long.
bool wholeArg(sqlite3_context* ctx, sqlite3_value* v, long long& out) {
    const double d = sqlite3_value_double(v);
    if (!std::isfinite(d) || std::fabs(d) > 2147483647.0) {
        sqlite3_result_error(ctx, "Overflow.", -1);
        return false;
    }
    out = vb::roundHalfEven(d);
    return true;
}

void result(sqlite3_context* ctx, std::string_view s) {
    sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

void invalidCall(sqlite3_context* ctx) {
    sqlite3_result_error(ctx, "Chiamata di routine o argomento non validi.", -1);
}

void leftFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    long long n = 0;
    if (!wholeArg(ctx, argv[1], n)) return;
    if (n < 0) return invalidCall(ctx);
    const std::string_view s = textArg(argv[0]);
    result(ctx, s.substr(0, offsetOf(s, n)));
}

void rightFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    long long n = 0;
    if (!wholeArg(ctx, argv[1], n)) return;
    if (n < 0) return invalidCall(ctx);
    const std::string_view s = textArg(argv[0]);
    const long long len = charCount(s);
    result(ctx, n >= len ? s : s.substr(offsetOf(s, len - n)));
}

void midFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    long long start = 0, len = -1;
    if (!wholeArg(ctx, argv[1], start)) return;
    if (argc == 3 && !wholeArg(ctx, argv[2], len)) return;
    if (start < 1 || (argc == 3 && len < 0)) return invalidCall(ctx);
    const std::string_view s = textArg(argv[0]);
    const std::size_t b = offsetOf(s, start - 1);
    const std::string_view rest = s.substr(b);
    result(ctx, argc == 3 ? rest.substr(0, offsetOf(rest, len)) : rest);
}

// `text` with each occurrence of `pattern`, left to right, replaced, appended to `out` (a
// std::string, or a fixed buffer known to be large enough).
template <class Out>
void replaceInto(std::string_view text, std::string_view pattern, std::string_view rep, Out& out) {
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == pattern[0] && text.compare(i, pattern.size(), pattern) == 0) {
            out.append(rep.data(), rep.size());
            i += pattern.size();
        } else {
            out.push_back(text[i++]);
        }
    }
}

// A fixed buffer for replaceInto.
struct FixedOut {
    char* p;
    std::size_t n = 0;
    void append(const char* s, std::size_t k) {
        std::memcpy(p + n, s, k);
        n += k;
    }
    void push_back(char c) { p[n++] = c; }
};

// replace(text, pattern, replacement) as the engine's own: Null for a Null argument, the first
// argument itself for an empty pattern, otherwise the text with the pattern replaced. A short
// result is built on the stack and copied by the engine into its result cell, so such a call
// takes no memory of its own.
void leanReplaceFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (!sqlite3_value_text(argv[0])) return;
    const std::string_view text = textArg(argv[0]);
    const auto* p = sqlite3_value_text(argv[1]);
    if (!p) return;
    if (p[0] == 0) return sqlite3_result_value(ctx, argv[0]);
    const std::string_view pattern = textArg(argv[1]);
    if (!sqlite3_value_text(argv[2])) return;
    const std::string_view rep = textArg(argv[2]);
    char small[64];
    if (rep.size() <= pattern.size() && text.size() <= sizeof small) {
        FixedOut out{small};
        replaceInto(text, pattern, rep, out);
        return sqlite3_result_text(ctx, small, static_cast<int>(out.n), SQLITE_TRANSIENT);
    }
    try {
        std::string out;
        out.reserve(text.size());
        replaceInto(text, pattern, rep, out);
        if (out.size() >
            static_cast<std::size_t>(sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1)))
            return sqlite3_result_error_toobig(ctx);
        sqlite3_result_text(ctx, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    }
}

} // namespace

void registerLeanReplace(sqlite3* h) {
    sqlite3_create_function_v2(h, "replace", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, leanReplaceFn,
                               nullptr, nullptr, nullptr);
}

std::string accessSql(const std::string& sql) {
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::string out;
    out.reserve(sql.size() + 16);
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        if (c == '\'' || c == '"' || c == '[' || c == '`') { // literals and quoted names stay as they are
            const char close = c == '[' ? ']' : c;
            std::size_t e = sql.find(close, i + 1);
            e = e == std::string::npos ? sql.size() : e + 1;
            out.append(sql, i, e - i);
            i = e;
            continue;
        }
        if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') { // comments too
            std::size_t e = sql.find('\n', i);
            e = e == std::string::npos ? sql.size() : e;
            out.append(sql, i, e - i);
            i = e;
            continue;
        }
        if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            std::size_t e = sql.find("*/", i + 2);
            e = e == std::string::npos ? sql.size() : e + 2;
            out.append(sql, i, e - i);
            i = e;
            continue;
        }
        if (!isWord(c)) {
            out += c;
            ++i;
            continue;
        }
        std::size_t e = i;
        while (e < sql.size() && isWord(sql[e]))
            ++e;
        const std::string word = sql.substr(i, e - i);
        std::size_t k = e;
        while (k < sql.size() && std::isspace(static_cast<unsigned char>(sql[k])))
            ++k;
        const bool call = k < sql.size() && sql[k] == '(';
        if (call && iequals(word, "left"))
            out += "access_left";
        else if (call && iequals(word, "right"))
            out += "access_right";
        else
            out += word;
        i = e;
    }
    return out;
}

void registerFunctions(sqlite3* h) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(h, "access_left", 2, flags, nullptr, leftFn, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "access_right", 2, flags, nullptr, rightFn, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "Mid", 2, flags, nullptr, midFn, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "Mid", 3, flags, nullptr, midFn, nullptr, nullptr, nullptr);
}

} // namespace db::detail
