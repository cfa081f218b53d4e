// Generates the rows of the reduced systems of the Lotto scheme library into FOLDER, one file a
// system (schemes::reducedFile), each checked before it is written. Run by hand when the
// generator improves; the build only checks and ships what the files hold.
//
//   mkcover FOLDER [TRIES]

#include "schemes.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: mkcover FOLDER [TRIES]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int tries = argc == 3 ? std::atoi(argv[2]) : 12;
    std::mt19937 rng(20261227);
    for (const auto& [tipo, garanzia] : schemes::reducedKinds()) {
        for (int numeri = tipo + 1; numeri <= schemes::kMaxReduced; ++numeri) {
            schemes::Scheme s{numeri, tipo, garanzia,
                              schemes::generateCover(numeri, tipo, garanzia, tries, rng)};
            // A reduction no smaller than the integral system is no reduction.
            if (static_cast<long long>(s.rows.size()) >= schemes::binomial(numeri, tipo)) continue;
            std::string why;
            if (!schemes::check(s, why)) {
                std::fprintf(stderr, "mkcover: %s: %s\n", schemes::displayName(s).c_str(), why.c_str());
                return 1;
            }
            std::ofstream out(folder + "/" + schemes::reducedFile(numeri, tipo, garanzia), std::ios::binary);
            out << "# " << schemes::displayName(s) << ": " << s.rows.size() << " righe\n"
                << schemes::formatRows(s.rows, tipo);
            if (!out) {
                std::fprintf(stderr, "mkcover: cannot write into %s\n", folder.c_str());
                return 1;
            }
            std::printf("%-50s %6zu\n", schemes::displayName(s).c_str(), s.rows.size());
        }
    }
    return 0;
}
