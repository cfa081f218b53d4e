/*
 * Turns raw fuzzer bytes into database rows and stops the process when a promise fails. The bytes
 * are split into lines, each line or part of one becomes a cell, and the cells are inserted inside
 * one transaction.
 */
#include "input.h"

#include "db/statement.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tarvel::fuzz {

void check(bool promise, const char* what) {
    if (promise) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    // Abort raises a signal the fuzzer catches, and unlike assert it stays active in release
    // builds.
    std::abort();
}

std::vector<std::string> lines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> out;
    std::string_view all(reinterpret_cast<const char*>(data), size);
    while (!all.empty()) {
        // "a\n\nb" gives "a", "" and "b", while a final line end adds no empty line.
        const std::size_t nl = all.find('\n');
        out.emplace_back(all.substr(0, nl));
        if (nl == std::string_view::npos) break;
        all.remove_prefix(nl + 1);
    }
    return out;
}

vb::Variant cell(const std::string& text) {
    return text == "<null>" ? vb::Variant::null() : vb::Variant(text);
}

void fillSystem(db::Database& d, const std::uint8_t* data, std::size_t size) {
    d.beginTransaction();
    db::Statement prosp = d.prepare("INSERT INTO prospetto (prosp) VALUES (?)");
    db::Statement fin = d.prepare("INSERT INTO finale (pos, perc) VALUES (?, ?)");
    bool inFinale = false;
    for (const std::string& l : lines(data, size)) {
        // Switches tables for good; a repeated marker is skipped and not stored as a row.
        if (l == "[finale]") {
            inFinale = true;
        } else if (!inFinale) {
            prosp.bind(1, cell(l));
            prosp.run();
        } else {
            // Splits at the first space only: "3 40 x" gives pos "3" and perc "40 x", and "3"
            // alone gives a Null perc.
            const std::size_t sp = l.find(' ');
            fin.bind(1, cell(l.substr(0, sp)));
            fin.bind(2, sp == std::string::npos ? vb::Variant::null() : cell(l.substr(sp + 1)));
            fin.run();
        }
    }
    d.commit();
}

} // namespace tarvel::fuzz
