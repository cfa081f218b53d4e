#include "core/settings/Settings.h"

#include "core/Module1.h"
#include "db/database.h"
#include "vb/strings.h"

namespace corvane {

void read_settings(Module1& m, const std::string& iniPath, const std::string& password) {
    const db::SettingsRows rows = db::SettingsRows::read(iniPath, db::connectString(password), 14);

    // Convert everything first, then store: a failure leaves the model untouched.
    const auto prezzo = rows.leadingLong(1);
    const auto arc_sqd = vb::trim(rows.text(2));
    const auto arc_def = rows.leadingByte(3);
    const auto stag_in = rows.leadingInteger(4);
    const auto sch_x = rows.leadingInteger(5);
    const auto sch_y = rows.leadingInteger(6);
    const auto sch_dist = rows.leadingInteger(7);
    const auto sch_hdist = rows.leadingInteger(8);
    const auto sch_conc = rows.leadingByte(9);
    const auto msg1_show = rows.leadingByte(10);
    const auto msg2_show = rows.leadingByte(11);
    const auto sch_marc = rows.leadingInteger(12);
    // The factor is written with "." on every machine; older files hold the regional form.
    const auto fatt_euro = rows.storedSingle(13);
    const auto int_file = rows.text(14);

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
