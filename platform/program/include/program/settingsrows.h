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

namespace program {

// The settings cannot be read: the message, in Italian, names the file and what is wrong with
// it, ready to be shown to the user.
class SettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The values the settings windows let the user store in a row, within its type. Start-up takes
// no other value, so a table changed by hand or by another program cannot give the program a
// setting its windows would refuse.
struct RowLimits {
    double min = 0;
    double max = 0;
    constexpr bool admits(double v) const { return v >= min && v <= max; }
};
inline constexpr RowLimits kPriceLimits{0, 2147483647.0};  // row 1: lire, a Long
inline constexpr RowLimits kSeasonLimits{0, 32767};        // row 4: a year, an Integer
inline constexpr RowLimits kSlipOriginLimits{-8000, 8000}; // rows 5 and 6: twips
inline constexpr RowLimits kSignDistanceLimits{0, 400};    // row 7: twips
inline constexpr RowLimits kMarkDistanceLimits{0, 2000};   // row 8: twips
inline constexpr RowLimits kFactorLimits{-3.4028234663852886e38, 3.4028234663852886e38}; // row 13: a Single
inline constexpr RowLimits kSwitchLimits{0, 1}; // a switch: rows 3 and 9, a program's own

// The teams archives are the files of the program folder whose name matches this pattern; the
// programs ship one.
inline constexpr const char* kTeamsPattern = "Squad*.mdb";
inline constexpr const char* kShippedTeams = "Squadre.mdb";
// Whether `name` may be used as a teams archive: a bare name matching kTeamsPattern of a regular
// file (not a link) of the program folder `app_path`.
bool isTeamsArchive(const std::string& app_path, const std::string& name);

// Rows 2 and 3 as start-up and "Nuovo" take them.
struct TeamsSetting {
    std::string file;           // the teams archive to use
    std::uint8_t isDefault = 0; // 1: it is the default one (row 3 of a usable row 2)
    // When row 2 names no teams archive of the program folder, what to tell the user: the file is
    // then the shipped one, not the default. Empty otherwise.
    std::string notice;
};

// Rows 1 to 13, which every program's settings table holds alike, as start-up converts them.
struct CommonSettings {
    std::int32_t price = 0;           // 1: the price of a column, its leading number
    std::string teams;                // 2: the teams archive in use, without blanks around it
    std::uint8_t teamsDefault = 0;    // 3: 1 when it is also the default one
    std::string teamsNotice;          // 2: what replaced a row 2 that cannot be used (TeamsSetting)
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
    // finds it and as write() writes it, so what the settings window stored is what is read back.
    // Throws SettingsError when the file is missing, is no database, the password is wrong or it
    // holds no table tab_ini.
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
    // The same, and throws SettingsError naming the row when the whole number is outside `limits`.
    std::int32_t leadingLong(int id, const RowLimits& limits) const;
    std::int16_t leadingInteger(int id, const RowLimits& limits) const;
    // A switch: the leading number, 0 or 1 (kSwitchLimits).
    std::uint8_t leadingSwitch(int id) const;
    // The whole value as a stored number (vb::readStored: "." as the decimal separator, or the
    // regional form older files hold), in single precision. Throws SettingsError when it is not
    // one (an empty value included).
    float storedSingle(int id) const;
    // The value as a Boolean, as the language reads a text: True or False (also Vero or Falso,
    // in any letter case), or a number, true when not 0. Throws SettingsError for any other text.
    bool boolean(int id) const;
    // Rows 2 and 3, for the program folder `app_path`: row 2 when isTeamsArchive, with row 3 (a
    // switch); otherwise the shipped archive, not the default, with a notice naming the file and
    // the row's value. A row 2 naming the shipped archive itself is taken as it is, with no
    // notice: there is nothing else to fall back to, and opening a missing one reports it. Throws
    // SettingsError when a row cannot be read.
    TeamsSetting teams(const std::string& app_path) const;
    // Rows 1 to 13 read in order, each as CommonSettings says and within the limits above (rows 1,
    // 3 to 9; row 2 as teams() takes it, for the program folder `app_path`); throws SettingsError
    // for the first that cannot be read or is out of its limits.
    CommonSettings common(const std::string& app_path) const;
    // Refuses the value of row `id`: throws SettingsError naming the file and the row, followed by
    // `what` ("non è valido.").
    [[noreturn]] void refuse(int id, const std::string& what) const;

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
    template <class T> T within(int id, T value, const RowLimits& limits) const;
    const vb::Variant& value(int id) const;

    std::string path_;
    std::vector<std::optional<vb::Variant>> rows_; // index = ID_param; 0 unused
};

} // namespace program
