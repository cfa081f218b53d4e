// Builds Fendril's scheme library "dbschemi.mdb": table `schemi` (one row a system, ordered by
// the count of numbers) and one row table a system (pos1 .. pos<tipo>, rows in stored order).
// The integral systems are generated; the reduced ones are read from the text files of FOLDER
// (schemes::reducedFile). Every system is checked exhaustively first (schemes::check); one that
// fails stops the build and no database is written. The library is keyed with the password of
// KEY in the passwords file.
//
//   mkschemi FOLDER OUTPUT PASSWORDS KEY

#include "schemes.hpp"

#include "db/database.h"
#include "db/statement.h"
#include "program/passwords.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::string readText(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: mkschemi FOLDER OUTPUT PASSWORDS KEY\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path folder = argv[1];
    const fs::path out = argv[2];
    const fs::path tmp = out.string() + ".tmp";
    try {
        std::vector<schemes::Scheme> all;
        for (int tipo = 2; tipo <= 5; ++tipo)
            for (int numeri = tipo; numeri <= schemes::largestIntegral(tipo); ++numeri)
                all.push_back({numeri, tipo, tipo, schemes::integralRows(numeri, tipo)});
        for (const auto& entry : fs::directory_iterator(folder)) {
            int numeri = 0, tipo = 0, garanzia = 0;
            char tail = 0;
            const std::string name = entry.path().filename().string();
            if (std::sscanf(name.c_str(), "v%dk%dg%d.tx%c", &numeri, &tipo, &garanzia, &tail) != 4 ||
                name != schemes::reducedFile(numeri, tipo, garanzia))
                continue;
            schemes::Scheme s{numeri, tipo, garanzia, {}};
            std::string why;
            if (!schemes::parseRows(readText(entry.path()), tipo, s.rows, why))
                throw std::runtime_error(name + ": " + why);
            all.push_back(std::move(s));
        }
        for (const schemes::Scheme& s : all) {
            std::string why;
            if (!schemes::check(s, why)) throw std::runtime_error(schemes::displayName(s) + ": " + why);
        }
        // By the count of numbers; the integral system first, then by row size and guarantee.
        std::sort(all.begin(), all.end(), [](const schemes::Scheme& a, const schemes::Scheme& b) {
            return std::make_tuple(a.numeri, !a.integral(), a.tipo, a.garanzia) <
                   std::make_tuple(b.numeri, !b.integral(), b.tipo, b.garanzia);
        });

        const auto passwords = program::Passwords::parse(readText(argv[3]));
        const auto pw = passwords.find(argv[4]);
        if (pw == passwords.end())
            throw std::runtime_error(std::string("no password for the key ") + argv[4]);

        fs::remove(tmp);
        {
            db::Database d = db::Database::create(tmp.string(), db::connectString(pw->second));
            d.beginTransaction();
            d.execute("CREATE TABLE schemi (id_giocata INTEGER PRIMARY KEY, giocata TEXT NOT NULL, "
                      "numeri INTEGER NOT NULL, nome_tab TEXT NOT NULL, tipo INTEGER NOT NULL, "
                      "righe INTEGER NOT NULL)");
            db::Statement list = d.prepare("INSERT INTO schemi VALUES (?, ?, ?, ?, ?, ?)");
            long long id = 0;
            for (const schemes::Scheme& s : all) {
                // Table names are made here from numbers, never taken from outside.
                const std::string table = schemes::tableName(s);
                std::string columns, typed, marks;
                for (int i = 1; i <= s.tipo; ++i) {
                    const std::string sep = i > 1 ? ", " : "";
                    const std::string field = "pos" + std::to_string(i);
                    columns += sep + field;
                    typed += sep + field + " INTEGER NOT NULL";
                    marks += sep + "?";
                }
                d.execute("CREATE TABLE " + table + " (" + typed + ")");
                db::Statement ins =
                    d.prepare("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")");
                for (const schemes::Row& r : s.rows) {
                    for (int i = 0; i < s.tipo; ++i)
                        ins.bindInt64(i + 1, r[static_cast<std::size_t>(i)]);
                    ins.run();
                    ins.reset();
                }
                list.bindInt64(1, ++id);
                list.bindText(2, schemes::displayName(s));
                list.bindInt64(3, s.numeri);
                list.bindText(4, table);
                list.bindInt64(5, s.tipo);
                list.bindInt64(6, static_cast<long long>(s.rows.size()));
                list.run();
                list.reset();
            }
            d.commit();
        }
        fs::rename(tmp, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkschemi: %s\n", e.what());
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return 1;
    }
    return 0;
}
