#pragma once
// Checking a developed system against a winning column, and reading the two databases the
// checking and statistics windows work on: the column list "stampa.mdb" (table colonne) and the
// winning-columns archive (table col). Plain C++, no widgets.
//
// A developed column is a text of 13 characters "1", "X", "2", match 1 first. An archive column
// is 13 characters "1", "X", "2" or "-" (a void match); the season text of an archive row starts
// with its four-digit year. Archive rows that break either rule are skipped by every reader here.

#include "corvane/core/Module1.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Database;
class Statement;
} // namespace db

namespace corvane {

// A database of the outputs could not be opened or read. what() is the Italian text for the user.
class OutputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// 0 for "1", 1 for "X", 2 for "2"; -1 for any other character.
inline int sign_index(char c) {
    switch (c) {
    case '1':
        return 0;
    case 'X':
        return 1;
    case '2':
        return 2;
    default:
        return -1;
    }
}

bool is_developed_column(std::string_view s);
bool is_archive_column(std::string_view s);
// The first four characters of a season text are digits.
bool is_season(std::string_view data);

// The year of a contest date typed as day, month and year ("12/05/2002"; "/", "-" or "." between
// them; a two-digit year 00..29 is 2000..2029, 30..99 is 1930..1999); 0 when the text is no valid
// date.
int date_year(std::string_view text);

// The hits of a developed column against the winning column vinc(1..13): the positions whose
// characters are equal. An empty entry never matches, and neither does a "-".
int hits(std::string_view colonna, const Arr<String, 13>& vinc);

// What a check counts over the column list.
struct CheckResult {
    std::array<Long, 14> count{}; // developed columns by hits 0..13
    Long id13 = 0;                // IDcol of the column with 13 hits, 0 when none
    std::vector<Long> id12;       // IDcol of the columns with 12 hits, in list order
};
void add_to_check(CheckResult& r, Long idcol, std::string_view colonna, const Arr<String, 13>& vinc);

// Walks table colonne of the column list database in stored order (IDcol ascending).
class ColumnListReader {
  public:
    // Opens the database (no password). Throws OutputError when it cannot be read.
    explicit ColumnListReader(const std::string& stampaPath);
    ~ColumnListReader();
    ColumnListReader(const ColumnListReader&) = delete;
    ColumnListReader& operator=(const ColumnListReader&) = delete;

    // Moves to the next row; false after the last one. Throws OutputError.
    bool next();
    Long idcol() const { return id_; }
    // Valid until the next call of next() or rewind().
    std::string_view colonna() const { return col_; }
    // Starts again from the first row.
    void rewind();

  private:
    struct Impl;
    Impl* d_;
    Long id_ = 0;
    std::string_view col_;
};

// The whole check: every row of the column list against vinc.
CheckResult check_column_list(const std::string& stampaPath, const Arr<String, 13>& vinc);

// One contest of the archive.
struct Contest {
    std::string data; // the season text
    std::string conc; // the contest number as text
    std::string colonna;
    std::optional<std::int64_t> quota13; // lire; none for Null
    std::optional<std::int64_t> quota12;
};

// The archive's record source for a list of contests: data, conc and colonna of every valid row,
// ordered by data, then conc.
std::string archive_list_query();

// The contests of the seasons firstYear..lastYear (by the season's first four characters), in
// the order of data, then conc. Rows holding "-" are kept; rows that break the archive's rules
// are skipped. The years are bound, never spliced. Throws OutputError.
std::vector<Contest> read_contests(const std::string& archivePath, const std::string& connect, int firstYear,
                                   int lastYear);

// Why an entered winning column cannot be saved into the archive; nullopt when it can.
enum class SaveRefusal { Column, Season, Contest, Exists };
// Appends the contest to the archive: colonna of 13 signs ("1", "X", "2" or "-"), the season
// "year-year+1" of a four-digit year, a contest number from 1; the prizes stay Null. Refuses
// (returns the reason, writing nothing) an entry that breaks these rules or whose season and
// contest are already in the archive. Throws OutputError when the archive cannot be written.
std::optional<SaveRefusal> save_contest(const std::string& archivePath, const std::string& connect,
                                        const std::string& colonna, int year, int conc);

} // namespace corvane
