// covcheck FOLDER [--max N] [--quiet]
//
// Checks the prepared reduced systems held in FOLDER: for every shape with
// 1 <= D + T <= N (13 by default) the file d<D>t<T>g12.txt must exist, hold
// well-formed distinct rows, and every word of the shape's integral must lie
// within distance 1 of some row. Exits 0 when all shapes pass, 1 otherwise.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "covcodes.hpp"

int main(int argc, char** argv) {
    std::string folder;
    int maxLength = covcodes::kMaxLength;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--max" && i + 1 < argc) {
            maxLength = std::atoi(argv[++i]);
        } else if (a == "--quiet") {
            quiet = true;
        } else if (!a.empty() && a[0] != '-' && folder.empty()) {
            folder = a;
        } else {
            std::fprintf(stderr, "usage: covcheck FOLDER [--max N] [--quiet]\n");
            return 2;
        }
    }
    if (folder.empty() || maxLength < 1 || maxLength > covcodes::kMaxLength) {
        std::fprintf(stderr, "usage: covcheck FOLDER [--max N] [--quiet]  (1 <= N <= %d)\n",
                     covcodes::kMaxLength);
        return 2;
    }
    int failures = 0;
    unsigned long long total = 0;
    for (const covcodes::Shape& s : covcodes::allShapes(maxLength)) {
        const covcodes::CheckResult r = covcodes::checkFile(s, covcodes::shapeFile(folder, s));
        if (!r.ok) {
            ++failures;
            std::fprintf(stderr, "FAIL %s\n", r.message.c_str());
            continue;
        }
        total += r.rows;
        if (!quiet) std::printf("ok   %-10s %7u rows of %8u words\n", s.name().c_str(), r.rows, s.size());
    }
    if (failures) {
        std::fprintf(stderr, "covcheck: %d shape(s) failed\n", failures);
        return 1;
    }
    std::printf("covcheck: all %zu shapes pass, %llu rows in total\n", covcodes::allShapes(maxLength).size(),
                total);
    return 0;
}
