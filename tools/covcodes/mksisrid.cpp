// Builds Corvane's prepared reduced systems "sisridsw.mdb" from the text tables of a folder:
// one table d<D>t<T>g12 (field N1, rows in file order) per shape with 1 <= D + T <= 13.
// Every table is checked first (well-formed distinct rows covering the whole integral of its
// shape within one sign); a table that fails stops the build and no database is written.
//
//   mksisrid FOLDER OUTPUT

#include "covcodes.hpp"
#include "db/database.h"
#include "db/statement.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mksisrid FOLDER OUTPUT\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::filesystem::path out = argv[2];
    const std::filesystem::path tmp = out.string() + ".tmp";

    struct Table {
        covcodes::Shape shape;
        std::vector<std::string> rows;
    };
    std::vector<Table> tables;
    for (const covcodes::Shape& s : covcodes::allShapes()) {
        const std::string path = covcodes::shapeFile(folder, s);
        const covcodes::CheckResult r = covcodes::checkFile(s, path);
        if (!r.ok) {
            std::fprintf(stderr, "mksisrid: %s\n", r.message.c_str());
            return 1;
        }
        Table t{s, {}};
        std::string why;
        if (!covcodes::readRows(path, t.rows, why)) {
            std::fprintf(stderr, "mksisrid: %s\n", why.c_str());
            return 1;
        }
        tables.push_back(std::move(t));
    }

    try {
        std::filesystem::remove(tmp);
        db::Database d = db::Database::create(tmp.string());
        d.beginTransaction();
        for (const Table& t : tables) {
            // Shape names are generated here ("d5t2g12"), never taken from outside.
            d.execute("CREATE TABLE " + t.shape.name() + " (N1 TEXT NOT NULL)");
            db::Statement ins = d.prepare("INSERT INTO " + t.shape.name() + " (N1) VALUES (?)");
            for (const std::string& row : t.rows) {
                ins.bindText(1, row);
                ins.run();
                ins.reset();
            }
        }
        d.commit();
        d.close();
        std::filesystem::rename(tmp, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mksisrid: %s\n", e.what());
        std::filesystem::remove(tmp);
        return 1;
    }
    return 0;
}
