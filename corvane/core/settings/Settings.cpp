#include "core/settings/Settings.h"

#include "core/Module1.h"
#include "db/database.h"
#include "db/recordset.h"
#include "vb/number.h"
#include "vb/strings.h"

#include <array>
#include <optional>

namespace corvane {
namespace {

constexpr int kRows = 14;

std::string fail(const std::string& path, const std::string& what) {
    return "Impossibile leggere le impostazioni dal file \"" + path + "\": " + what;
}

} // namespace

void read_settings(Module1& m, const std::string& iniPath, const std::string& password) {
    std::array<std::optional<vb::Variant>, kRows + 1> rows;
    try {
        db::Database d = db::Database::open(iniPath, db::connectString(password));
        db::Recordset rs = d.table("tab_ini");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const vb::Variant id = rs.field("ID_param");
            if (!id.isNumeric() || id.isNull() || id.isEmpty()) continue;
            const double n = id.toDouble();
            if (n < 1 || n > kRows || n != static_cast<int>(n)) continue;
            auto& slot = rows[static_cast<std::size_t>(n)];
            if (!slot) slot = rs.field("param"); // the first row with an ID counts, as a find would
        }
    } catch (const db::Error&) {
        throw StartupError(
            fail(iniPath, "il file manca, non è un database valido o la password non è corretta."));
    }

    auto text = [&](int id) -> std::string {
        const auto& v = rows[static_cast<std::size_t>(id)];
        if (!v)
            throw StartupError(
                fail(iniPath, "manca la riga " + std::to_string(id) + " della tabella tab_ini."));
        if (v->isNull())
            throw StartupError(
                fail(iniPath, "la riga " + std::to_string(id) + " della tabella tab_ini è vuota."));
        return v->toString();
    };
    auto bad = [&](int id) {
        return StartupError(fail(iniPath, "il valore della riga " + std::to_string(id) + " non è valido."));
    };
    // "number, then Long/Integer/Byte": the locale-free reading, rounded half to even into the type.
    auto asLong = [&](int id) {
        try {
            return vb::toLong(vb::val(text(id)));
        } catch (const vb::ConversionError&) {
            throw bad(id);
        }
    };
    auto asInteger = [&](int id) {
        try {
            return vb::toInteger(vb::val(text(id)));
        } catch (const vb::ConversionError&) {
            throw bad(id);
        }
    };
    auto asByte = [&](int id) {
        try {
            return vb::toByte(vb::val(text(id)));
        } catch (const vb::ConversionError&) {
            throw bad(id);
        }
    };

    // Convert everything first, then store: a failure leaves the model untouched.
    const auto prezzo = asLong(1);
    const auto arc_sqd = vb::trim(text(2));
    const auto arc_def = asByte(3);
    const auto stag_in = asInteger(4);
    const auto sch_x = asInteger(5);
    const auto sch_y = asInteger(6);
    const auto sch_dist = asInteger(7);
    const auto sch_hdist = asInteger(8);
    const auto sch_conc = asByte(9);
    const auto msg1_show = asByte(10);
    const auto msg2_show = asByte(11);
    const auto sch_marc = asInteger(12);
    // The factor is written with "." on every machine; older files hold the regional form.
    float fatt_euro = 0;
    try {
        fatt_euro = vb::toSingle(vb::readStored(text(13)));
    } catch (const vb::ConversionError&) {
        throw bad(13);
    }
    const auto int_file = text(14);

    m.prezzo = prezzo;
    m.arc_sqd = arc_sqd;
    m.arc_def = arc_def;
    m.stag_in = stag_in;
    m.sch_x = sch_x;
    m.sch_y = sch_y;
    m.sch_dist = sch_dist;
    m.sch_hdist = sch_hdist;
    m.sch_conc = sch_conc;
    m.msg1_show = msg1_show;
    m.msg2_show = msg2_show;
    m.sch_marc = sch_marc;
    m.fatt_euro = fatt_euro;
    m.int_file = int_file;
}

} // namespace corvane
