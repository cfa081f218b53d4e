/*
 * Turns a password and the salt at the head of a database file into a raw key, and remembers the
 * result in a table shared by the whole process. rawKeyFor() looks up the pair of password and
 * salt under the lock, derives the key outside it on a miss, then locks again to store it. Once
 * rawKeysDisagree() has set its flag, later calls return nothing, so a caller must be ready to use
 * the password itself.
 */
#include "keycache.h"

#include <openssl/evp.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

namespace db::detail {
namespace {

// The engine's key derivation: PBKDF2 with HMAC-SHA1 over the password and the file's first 16
// bytes, 64000 rounds, a 256-bit key.
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kRounds = 64000;
// Keys kept at most; the oldest goes first. A session opens a handful of distinct files.
constexpr std::size_t kMaxKeys = 64;

using Salt = std::array<unsigned char, kSaltBytes>;
using Key = std::array<unsigned char, kKeyBytes>;

struct Cache {
    std::mutex lock;
    std::map<std::pair<std::string, Salt>, std::pair<Key, unsigned long long>> keys; // key, last use
    unsigned long long clock = 0;
};

Cache& cache() {
    static Cache c;
    return c;
}

std::atomic<bool> disagree{false};

std::optional<Salt> saltOf(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    Salt s{};
    const bool ok = std::fread(s.data(), 1, s.size(), f) == s.size();
    std::fclose(f);
    if (!ok) return std::nullopt;
    return s;
}

std::string rawForm(const Key& k) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "x'";
    // High half first: byte 0x3A becomes "3A", so 32 bytes give 64 digits, 67 characters with the
    // wrapping.
    for (unsigned char b : k) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out + "'";
}

} // namespace

std::optional<std::string> rawKeyFor(const std::string& path, const std::string& password) {
    if (disagree.load() || password.empty()) return std::nullopt;
    const std::optional<Salt> salt = saltOf(path);
    if (!salt) return std::nullopt;
    Cache& c = cache();
    auto id = std::make_pair(password, *salt);
    {
        std::lock_guard<std::mutex> g(c.lock);
        if (auto it = c.keys.find(id); it != c.keys.end()) {
            it->second.second = ++c.clock;
            return rawForm(it->second.first);
        }
    }
    // The slow derivation runs unlocked, so other threads can still fetch their keys; two threads
    // missing the same pair both derive it and store equal keys.
    Key k{};
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt->data(), kSaltBytes,
                               kRounds, kKeyBytes, k.data()) != 1)
        return std::nullopt;
    std::lock_guard<std::mutex> g(c.lock);
    if (c.keys.size() >= kMaxKeys) {
        auto oldest = c.keys.begin();
        // The smallest clock value marks the entry unused for longest, since a hit renews it too.
        for (auto it = c.keys.begin(); it != c.keys.end(); ++it)
            if (it->second.second < oldest->second.second) oldest = it;
        c.keys.erase(oldest);
    }
    c.keys[std::move(id)] = {k, ++c.clock};
    return rawForm(k);
}

void rawKeysDisagree() {
    disagree.store(true);
}

} // namespace db::detail
