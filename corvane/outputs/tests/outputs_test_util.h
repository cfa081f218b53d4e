#pragma once
// Helpers of the outputs tests: a temporary folder, a column list database and a winning-columns
// archive made from rows given as text.

#include "db/database.h"
#include "vb/variant.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvane::testing {

// The integral of a forecast (each match's signs in the order 1, X, 2), in development order.
inline std::vector<std::string> integral(const std::vector<std::string>& signs) {
    std::vector<std::string> out{""};
    for (const std::string& m : signs) {
        std::vector<std::string> next;
        for (const std::string& prefix : out)
            for (char c : m)
                next.push_back(prefix + c);
        out.swap(next);
    }
    return out;
}

class TempFolder {
  public:
    TempFolder() {
        char tmpl[] = "/tmp/corvane_outputs_XXXXXX";
        if (::mkdtemp(tmpl)) path_ = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// "stampa.mdb" with table colonne holding `columns` in order (IDcol 1, 2, ...).
inline std::string make_column_list(const TempFolder& t, const std::vector<std::string>& columns) {
    const std::string path = t.file("stampa.mdb");
    std::filesystem::remove(path);
    db::Database d = db::Database::create(path);
    d.execute(
        "CREATE TABLE colonne (IDcol INTEGER PRIMARY KEY AUTOINCREMENT, posizione INTEGER, colonna TEXT, "
        "percentuale TEXT)");
    d.beginTransaction();
    for (const std::string& c : columns)
        d.execute("INSERT INTO colonne (posizione, colonna, percentuale) VALUES (0, ?, '0,000')", {c});
    d.commit();
    return path;
}

struct ArchiveRow {
    std::string data;
    long long conc;
    std::string colonna;
    std::optional<long long> quota13;
    std::optional<long long> quota12;
};

inline vb::Variant opt(const std::optional<long long>& v) {
    return v ? vb::Variant(*v) : vb::Variant::null();
}

// A winning-columns archive "colonne.mdb" keyed with `password`, table col holding `rows`.
inline std::string make_archive(const TempFolder& t, const std::vector<ArchiveRow>& rows,
                                const std::string& password = "arc") {
    const std::string path = t.file("colonne.mdb");
    std::filesystem::remove(path);
    db::Database d = db::Database::create(path, db::connectString(password));
    d.execute("CREATE TABLE col (data TEXT, conc INTEGER, colonna TEXT, quota13 NUMERIC, quota12 NUMERIC)");
    for (const ArchiveRow& r : rows)
        d.execute("INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES (?, ?, ?, ?, ?)",
                  {r.data, r.conc, r.colonna, opt(r.quota13), opt(r.quota12)});
    return path;
}

} // namespace corvane::testing
