/*
 * Loads the numbered rows of the table tab_ini into memory and writes chosen rows back. read fills
 * a vector indexed by row id, and the typed getters go through value, which refuses a missing or
 * Null row, so a gap in the table is reported when its setting is asked for, not at load. write
 * works on the database directly and leaves loaded objects as they are. Database errors come out
 * as a SettingsError that names the file.
 */
#include "db/settingsrows.h"

#include "db/database.h"
#include "db/recordset.h"
#include "vb/number.h"
#include "vb/strings.h"

namespace db {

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
    s.path_ = path;
    // Slot 0 stays empty so that a row id is its own index: a count of 13 gives 14 slots, a
    // negative count just slot 0.
    s.rows_.resize(static_cast<std::size_t>(count < 0 ? 0 : count) + 1);
    try {
        Database d = Database::open(path, connect);
        Recordset rs = d.table("tab_ini");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const vb::Variant id = rs.field("ID_param");
            if (id.isNull() || id.isEmpty() || !id.isNumeric()) continue;
            const double n = id.toDouble();
            // Ids outside 1 to count, or with a fraction such as 2.5, are skipped. The range is
            // tested first, which keeps the cast to int within bounds.
            if (n < 1 || n > count || n != static_cast<int>(n)) continue;
            auto& slot = s.rows_[static_cast<std::size_t>(n)];
            // The first row with an id wins over later duplicates. A Null param still fills the
            // slot, which lets value tell an empty row from a missing one.
            if (!slot) slot = rs.field("param");
        }
    } catch (const Error&) {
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
    // Held outside the try so that the handlers below can roll back; a failed open leaves before
    // there is a transaction.
    std::optional<Database> d;
    try {
        d.emplace(Database::open(path, connect));
    } catch (const Error&) {
        throw failed(connect.empty()
                         ? "il file manca o non è un database valido."
                         : "il file manca, non è un database valido o la password non è corretta.");
    }
    try {
        // One transaction covers all the rows: if the third id is missing, the first two changes
        // are undone too.
        d->beginTransaction();
        Recordset rs = d->table("tab_ini");
        for (const auto& [id, value] : rows) {
            if (!rs.findFirst("ID_param = " + std::to_string(id)))
                throw failed("manca la riga " + std::to_string(id) + " della tabella tab_ini.");
            rs.edit();
            rs.setField("param", vb::Variant(value));
            rs.update();
        }
        d->commit();
    } catch (const SettingsError&) {
        // This message already names the file and the row, so it goes on unwrapped.
        abandon(*d);
        throw;
    } catch (const Error& e) {
        abandon(*d);
        throw failed(e.what());
    }
}

CommonSettings SettingsRows::common() const {
    CommonSettings c;
    c.price = leadingLong(1);
    c.teams = vb::trim(text(2));
    c.teamsDefault = leadingByte(3);
    c.season = leadingInteger(4);
    c.x = leadingInteger(5);
    c.y = leadingInteger(6);
    c.dist = leadingInteger(7);
    c.dist0 = leadingInteger(8);
    c.conc = leadingByte(9);
    c.show1 = leadingByte(10);
    c.show2 = leadingByte(11);
    c.marks = leadingInteger(12);
    // Written with "." on every machine; older files hold the regional form.
    c.factor = storedSingle(13);
    return c;
}

void SettingsRows::fail(const std::string& what) const {
    throw SettingsError("Impossibile leggere le impostazioni dal file \"" + path_ + "\": " + what);
}

void SettingsRows::badValue(int id) const {
    fail("il valore della riga " + std::to_string(id) + " non è valido.");
}

const vb::Variant& SettingsRows::value(int id) const {
    // A negative id is mapped to the size, which the range test below refuses like an id that is
    // too large.
    const std::size_t i = id < 0 ? rows_.size() : static_cast<std::size_t>(id);
    if (i == 0 || i >= rows_.size() || !rows_[i])
        fail("manca la riga " + std::to_string(id) + " della tabella tab_ini.");
    if (rows_[i]->isNull()) fail("la riga " + std::to_string(id) + " della tabella tab_ini è vuota.");
    return *rows_[i];
}

std::string SettingsRows::text(int id) const {
    return value(id).toString();
}

std::int32_t SettingsRows::leadingLong(int id) const {
    try {
        return vb::toLong(vb::val(text(id)));
    } catch (const vb::ConversionError&) {
        // badValue ends in fail, which throws, so this path needs no return value.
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

float SettingsRows::storedSingle(int id) const {
    try {
        return vb::toSingle(vb::readStored(text(id)));
    } catch (const vb::ConversionError&) {
        badValue(id);
    }
}

bool SettingsRows::boolean(int id) const {
    try {
        return vb::Variant(text(id)).toBool();
    } catch (const vb::ConversionError&) {
        badValue(id);
    }
}

} // namespace db
