/*
 * Reads and writes the numbered rows of the table tab_ini in a settings database and turns them
 * into typed settings. read loads the rows once into memory; teams, common and the typed getters
 * then work on that copy. A getter goes from value through text to a conversion and, where limits
 * apply, through within; a failure on the way ends in fail, which throws a SettingsError naming
 * the file. write opens the file itself and leaves loaded rows alone, so a new read is needed to
 * see what it stored.
 */
#include "program/settingsrows.h"

#include "db/database.h"
#include "db/recordset.h"
#include "program/folder.h"
#include "vb/number.h"
#include "vb/strings.h"

#include <filesystem>

namespace program {

using db::Database;
using db::Error;
using db::Recordset;

namespace {

// Ends a failed write without hiding its cause: a rollback that fails too leaves the transaction
// to the closing of the connection, which drops it all the same.
void abandon(Database& d) {
    try {
        d.rollback();
    } catch (const Error&) {
    }
}

} // namespace

SettingsRows SettingsRows::read(const std::string& path, const std::string& connect, int count) {
    SettingsRows s;
    // Set before anything can go wrong, because fail puts the path in its message.
    s.path_ = path;
    // One slot more than count, so that a row's id is its index: a count of 3 gives slots 0 to 3.
    // Slot 0 stays unset, and a negative count leaves that slot alone.
    s.rows_.resize(static_cast<std::size_t>(count < 0 ? 0 : count) + 1);
    try {
        Database d = Database::open(path, connect);
        Recordset rs = d.table("tab_ini");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const vb::Variant id = rs.field("ID_param");
            if (id.isNull() || id.isEmpty() || !id.isNumeric()) continue;
            const double n = id.toDouble();
            // Rows outside 1 to count and fractional ids such as 2.5 are skipped, not refused. The
            // range is tested first, so a huge number is not cast to int.
            if (n < 1 || n > count || n != static_cast<int>(n)) continue;
            auto& slot = s.rows_[static_cast<std::size_t>(n)];
            // The first row of an id wins, the one findFirst picks in write. A null param still
            // fills the slot, which lets value tell an empty row from a missing one.
            if (!slot) slot = rs.field("param");
        }
    } catch (const Error&) {
        // The database's own error is replaced by a list of likely causes; the password is among
        // them only when a connect string was given.
        s.fail(connect.empty() ? "il file manca o non è un database valido."
                               : "il file manca, non è un database valido o la password non è corretta.");
    }
    return s;
}

void SettingsRows::write(const std::string& path, const std::string& connect,
                         const std::vector<std::pair<int, std::string>>& rows) {
    const auto failed = [&path](const std::string& what) {
        return SettingsError("Impossibile salvare le impostazioni nel file \"" + path + "\": " + what);
    };
    // Declared outside both try blocks: the first opens the database with its own message for a
    // failure, and the handlers of the second still need it for the rollback.
    std::optional<Database> d;
    try {
        d.emplace(Database::open(path, connect));
    } catch (const Error&) {
        throw failed(connect.empty()
                         ? "il file manca o non è un database valido."
                         : "il file manca, non è un database valido o la password non è corretta.");
    }
    try {
        d->beginTransaction();
        // Lives inside the try, so the recordset is already destroyed when a handler rolls back.
        Recordset rs = d->table("tab_ini");
        for (const auto& [id, value] : rows) {
            // A missing row ends the whole write: the rows updated before it are undone with the
            // transaction.
            if (!rs.findFirst("ID_param = " + std::to_string(id)))
                throw failed("manca la riga " + std::to_string(id) + " della tabella tab_ini.");
            rs.edit();
            rs.setField("param", vb::Variant(value));
            rs.update();
        }
        d->commit();
    } catch (const SettingsError&) {
        // Already worded by failed, so it is passed on as it is and not wrapped twice. abandon
        // handles a failing rollback within itself, so the bare throw still carries the first
        // error.
        abandon(*d);
        throw;
    } catch (const Error& e) {
        abandon(*d);
        throw failed(e.what());
    }
}

bool isTeamsArchive(const std::string& app_path, const std::string& name) {
    return program::isProgramFile(app_path, name, kTeamsPattern);
}

// Row 3 is read before the name in row 2 is judged, so a bad switch is refused even when the
// shipped archive ends up being used. In that fallback the switch is not copied: isDefault keeps
// its initial value and notice tells the user why.
TeamsSetting SettingsRows::teams(const std::string& app_path) const {
    TeamsSetting t;
    const std::string named = vb::trim(text(2));
    const std::uint8_t isDefault = leadingSwitch(3);
    // The shipped archive named by row 2 is all there is to fall back to: a missing one is
    // reported when it is opened.
    if (named == kShippedTeams || isTeamsArchive(app_path, named)) {
        t.file = named;
        t.isDefault = isDefault;
        return t;
    }
    t.file = kShippedTeams;
    t.notice = "L'archivio squadre " + vb::quoted(named) + " indicato nel file delle impostazioni \"" +
               std::filesystem::path(path_).filename().string() +
               "\" non è utilizzabile: viene usato l'archivio \"" + kShippedTeams +
               "\" fornito con il programma.";
    return t;
}

// Rows are read in order of id, so with several bad ones the lowest is reported. Rows 10, 11 and
// 12 have no limits beyond the range of their type.
CommonSettings SettingsRows::common(const std::string& app_path) const {
    CommonSettings c;
    c.price = leadingLong(1, kPriceLimits);
    TeamsSetting t = teams(app_path);
    c.teams = std::move(t.file);
    c.teamsDefault = t.isDefault;
    c.teamsNotice = std::move(t.notice);
    c.season = leadingInteger(4, kSeasonLimits);
    c.x = leadingInteger(5, kSlipOriginLimits);
    c.y = leadingInteger(6, kSlipOriginLimits);
    c.dist = leadingInteger(7, kSignDistanceLimits);
    c.dist0 = leadingInteger(8, kMarkDistanceLimits);
    c.conc = leadingSwitch(9);
    c.show1 = leadingByte(10);
    c.show2 = leadingByte(11);
    c.marks = leadingInteger(12);
    // Written with "." on every machine; older files hold the regional form.
    c.factor = storedSingle(13);
    return c;
}

void SettingsRows::refuse(int id, const std::string& what) const {
    fail("il valore della riga " + std::to_string(id) + " " + what);
}

// Gives the value back unchanged or throws through refuse. The comparison in double is exact for
// the integer types used here.
template <class T> T SettingsRows::within(int id, T value, const RowLimits& limits) const {
    if (!limits.admits(static_cast<double>(value))) {
        // Goes through long long because to_string of a double would write 800 as "800.000000".
        const auto whole = [](double v) { return std::to_string(static_cast<long long>(v)); };
        refuse(id, "(" + whole(static_cast<double>(value)) + ") è fuori dall'intervallo ammesso, da " +
                       whole(limits.min) + " a " + whole(limits.max) + ".");
    }
    return value;
}

std::int32_t SettingsRows::leadingLong(int id, const RowLimits& limits) const {
    return within(id, leadingLong(id), limits);
}

std::int16_t SettingsRows::leadingInteger(int id, const RowLimits& limits) const {
    return within(id, leadingInteger(id), limits);
}

std::uint8_t SettingsRows::leadingSwitch(int id) const {
    return within(id, leadingByte(id), kSwitchLimits);
}

void SettingsRows::fail(const std::string& what) const {
    throw SettingsError("Impossibile leggere le impostazioni dal file \"" + path_ + "\": " + what);
}

void SettingsRows::badValue(int id) const {
    refuse(id, "non è valido.");
}

// The gate to the loaded rows: a negative id is mapped past the end, so it fails the same test as
// id 0, an id too large or a slot never filled. The reference returned points into this object and
// must not outlive it.
const vb::Variant& SettingsRows::value(int id) const {
    const std::size_t i = id < 0 ? rows_.size() : static_cast<std::size_t>(id);
    if (i == 0 || i >= rows_.size() || !rows_[i])
        fail("manca la riga " + std::to_string(id) + " della tabella tab_ini.");
    if (rows_[i]->isNull()) fail("la riga " + std::to_string(id) + " della tabella tab_ini è vuota.");
    return *rows_[i];
}

std::string SettingsRows::text(int id) const {
    return value(id).toString();
}

// Only a failed conversion is reworded here; a missing or null row has its own message from value.
// badValue ends in fail, which throws, so the path without a return is not reached. The getters
// below work the same way.
std::int32_t SettingsRows::leadingLong(int id) const {
    try {
        return vb::toLong(vb::val(text(id)));
    } catch (const vb::ConversionError&) {
        badValue(id);
    }
}

std::int16_t SettingsRows::leadingInteger(int id) const {
    try {
        return vb::toInteger(vb::val(text(id)));
    } catch (const vb::ConversionError&) {
        badValue(id);
    }
}

std::uint8_t SettingsRows::leadingByte(int id) const {
    try {
        return vb::toByte(vb::val(text(id)));
    } catch (const vb::ConversionError&) {
        badValue(id);
    }
}

// Uses readStored where the integer getters use val, since this text may carry decimals in either
// stored form.
float SettingsRows::storedSingle(int id) const {
    try {
        return vb::toSingle(vb::readStored(text(id)));
    } catch (const vb::ConversionError&) {
        badValue(id);
    }
}

// Converts a new Variant made from the text, so a row stored as a number and one stored as text
// are judged alike.
bool SettingsRows::boolean(int id) const {
    try {
        return vb::Variant(text(id)).toBool();
    } catch (const vb::ConversionError&) {
        badValue(id);
    }
}

} // namespace program
