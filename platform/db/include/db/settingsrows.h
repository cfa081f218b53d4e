#pragma once
// The settings table of a program ("ttc.ini", "vds.ini", ...): a database whose table tab_ini
// holds one row per setting, ID_param (the row's number) and param (its value as text). Start-up
// reads the rows by their ID_param, so a table stored out of order still gives every setting its
// own value, and converts each value into its variable's type. The settings windows write rows
// back by their ID_param too, all of them or none.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "vb/variant.h"

namespace db {

// The settings cannot be read: the message, in Italian, names the file and what is wrong with
// it, ready to be shown to the user.
class SettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Rows 1 to 13, which every program's settings table holds alike, as start-up converts them.
struct CommonSettings {
    std::int32_t price = 0;           // 1: the price of a column, its leading number
    std::string teams;                // 2: the teams archive in use, without blanks around it
    std::uint8_t teamsDefault = 0;    // 3: 1 when it is also the default one
    std::int16_t season = 0;          // 4: the first season of the calculations on the archive
    std::int16_t x = 0, y = 0;        // 5, 6: the bet slip's first mark
    std::int16_t dist = 0, dist0 = 0; // 7, 8: between the signs, and between the first sign's marks
    std::uint8_t conc = 0;            // 9: 1 when the contest and its date are printed
    std::uint8_t show1 = 0;           // 10, 11: two message switches (a program may not use them)
    std::uint8_t show2 = 0;
    std::int16_t marks = 0; // 12: the marks of the bet slip
    float factor = 0;       // 13: the lire/euro factor, a stored number
};

class SettingsRows {
  public:
    // Reads rows 1..count of tab_ini from the database at `path`, opened with `connect` (";pwd="
    // and the password, or "" for a file without one). A row whose ID_param is no whole number in
    // 1..count is ignored; of two rows with the same ID_param the first counts, as a search by key
    // finds it. Throws SettingsError when the file is missing, is no database, the password is
    // wrong or it holds no table tab_ini.
    static SettingsRows read(const std::string& path, const std::string& connect, int count);

    // The value of row `id` as text. Throws SettingsError when the table has no such row or its
    // value is Null.
    std::string text(int id) const;
    // The leading number of the value ("." as decimal point whatever the locale, blanks skipped,
    // reading stops at the first character that cannot continue it; no number gives 0), stored
    // into the type rounded half to even. Throws SettingsError when it does not fit the type.
    std::int32_t leadingLong(int id) const;
    std::int16_t leadingInteger(int id) const;
    std::uint8_t leadingByte(int id) const;
    // The whole value as a stored number (vb::readStored: "." as the decimal separator, or the
    // regional form older files hold), in single precision. Throws SettingsError when it is not
    // one (an empty value included).
    float storedSingle(int id) const;
    // The value as a Boolean, as the language reads a text: True or False (also Vero or Falso,
    // in any letter case), or a number, true when not 0. Throws SettingsError for any other text.
    bool boolean(int id) const;
    // Rows 1 to 13 read in order, each as CommonSettings says; throws SettingsError for the first
    // that cannot be read.
    CommonSettings common() const;

    const std::string& path() const { return path_; }

    // Writes each (ID_param, param) pair of `rows` into tab_ini of the database at `path`, in the
    // order given, each into the first row with that ID_param, in one transaction: every row is
    // written or none. Throws SettingsError, naming the file, when it cannot be opened or written
    // or a row is not in the table (nothing is written then).
    static void write(const std::string& path, const std::string& connect,
                      const std::vector<std::pair<int, std::string>>& rows);

  private:
    SettingsRows() = default;
    [[noreturn]] void fail(const std::string& what) const;
    [[noreturn]] void badValue(int id) const;
    const vb::Variant& value(int id) const;

    std::string path_;
    std::vector<std::optional<vb::Variant>> rows_; // index = ID_param; 0 unused
};

} // namespace db
