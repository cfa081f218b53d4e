#pragma once
// What the fuzz targets share: reading the text inputs (targets.h gives their forms) and the
// promises they check.

#include "db/database.h"
#include "sysfile/systemfile.h"
#include "vb/variant.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvel::fuzz {

// Aborts, naming the promise, when it is broken: the fuzzer reports the input.
void check(bool promise, const char* what);
// The input's lines, without their line ends.
std::vector<std::string> lines(const std::uint8_t* data, std::size_t size);
// A line as a database value: "<null>" is Null, anything else the text.
vb::Variant cell(const std::string& text);
// Appends a system file input to tables prospetto (field prosp) and finale (pos, perc) of `d`.
void fillSystem(db::Database& d, const std::uint8_t* data, std::size_t size);

// The promises of a program's system files, for the file `in` (P gives the program's model and
// functions): a file that "Apri" refuses is refused as a bad file and leaves the model as it was;
// one it opens is sound and unchanged, saves as `out`, and opens again unchanged with as many
// columns.
template <class P> void checkSystemFile(const std::string& in, const std::string& out) {
    auto m = P::fresh();
    try {
        P::open(*m, in);
    } catch (const sysfile::SystemFileError& e) {
        check(e.kind() == sysfile::SystemFileError::Kind::BadFile, "a bad file is refused as such");
        check(P::untouched(*m), "a refused file leaves the system as it was");
        return;
    }
    check(P::sound(*m), "an opened system keeps its filters within their bounds");
    check(P::unchanged(*m), "an opened system is unchanged");
    try {
        P::save(*m, out);
    } catch (const sysfile::SystemFileError&) {
        check(false, "an opened system saves");
    }
    auto again = P::fresh();
    P::open(*again, out);
    check(P::columns(*again) == P::columns(*m) && P::unchanged(*again), "a saved system opens unchanged");
}

} // namespace tarvel::fuzz
