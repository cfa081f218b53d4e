#include "core/settings/Settings.h"

#include "core/Module1.h"
#include "db/database.h"

namespace corvane {

void read_settings(Module1& m, const std::string& iniPath, const std::string& password) {
    const db::SettingsRows rows = db::SettingsRows::read(iniPath, db::connectString(password), 14);

    // Convert everything first, then store: a failure leaves the model untouched.
    const db::CommonSettings c = rows.common();
    const auto int_file = rows.text(14);

    m.prezzo = c.price;
    m.arc_sqd = c.teams;
    m.arc_def = c.teamsDefault;
    m.stag_in = c.season;
    m.sch_x = c.x;
    m.sch_y = c.y;
    m.sch_dist = c.dist;
    m.sch_hdist = c.dist0;
    m.sch_conc = c.conc;
    m.msg1_show = c.show1;
    m.msg2_show = c.show2;
    m.sch_marc = c.marks;
    m.fatt_euro = c.factor;
    m.int_file = int_file;
}

} // namespace corvane
