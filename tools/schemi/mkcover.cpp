// Generates the rows of the reduced systems of the Lotto scheme library into FOLDER, one file a
// system (schemes::reducedFile), each checked before it is written; a file already there that
// checks and has no more rows is kept. Run by hand, with other seeds or more tries, when the
// generator improves; the build only checks and ships what the files hold.
//
//   mkcover FOLDER [TRIES [SEED]]

#include "schemes.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The rows of the system's file at `path` when it is there and checks; else none.
std::vector<schemes::Row> kept(const std::string& path, int numeri, int tipo, int garanzia) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    schemes::Scheme s{numeri, tipo, garanzia, {}};
    std::string why;
    if (!schemes::parseRows(text.str(), tipo, s.rows, why) || !schemes::check(s, why)) return {};
    return s.rows;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: mkcover FOLDER [TRIES [SEED]]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int tries = argc >= 3 ? std::atoi(argv[2]) : 12;
    const int improve = 200 * tries; // rounds of the search after the greedy covers
    std::mt19937 rng(argc == 4 ? static_cast<unsigned>(std::atoi(argv[3])) : 20261227u);
    for (const auto& [tipo, garanzia] : schemes::reducedKinds()) {
        for (int numeri = tipo + 1; numeri <= schemes::kMaxReduced; ++numeri) {
            schemes::Scheme s{numeri, tipo, garanzia,
                              schemes::generateCover(numeri, tipo, garanzia, tries, rng)};
            s.rows = schemes::improveCover(numeri, tipo, garanzia, std::move(s.rows), improve, rng);
            // A reduction no smaller than the integral system is no reduction.
            if (static_cast<long long>(s.rows.size()) >= schemes::binomial(numeri, tipo)) continue;
            std::string why;
            if (!schemes::check(s, why)) {
                std::fprintf(stderr, "mkcover: %s: %s\n", schemes::displayName(s).c_str(), why.c_str());
                return 1;
            }
            const std::string path = folder + "/" + schemes::reducedFile(numeri, tipo, garanzia);
            const std::vector<schemes::Row> old = kept(path, numeri, tipo, garanzia);
            if (!old.empty() && old.size() <= s.rows.size()) {
                std::printf("%-50s %6zu (kept)\n", schemes::displayName(s).c_str(), old.size());
                continue;
            }
            std::ofstream out(path, std::ios::binary);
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
