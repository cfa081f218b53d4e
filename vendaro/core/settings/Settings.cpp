#include "vendaro/core/settings/Settings.h"

#include "vendaro/core/Module1.h"

namespace vendaro {

std::string ini_load(Module1& m, const std::string& app_path) {
    // "vds.ini" carries no database password.
    const program::SettingsRows rows = program::SettingsRows::read(app_path + "vds.ini", std::string(), 16);

    // Everything is converted first and stored at the end: a failure leaves the model untouched.
    // Rows 10 and 11 are carried by the table and used nowhere.
    const program::CommonSettings c = rows.common(app_path);
    const auto xls_cella = rows.leadingSwitch(14);
    const auto xls_righe = rows.boolean(15);
    const auto xls_vis = rows.leadingSwitch(16);

    m.prezzo = c.price;
    m.sqd_file = c.teams;
    m.sqd_def = c.teamsDefault;
    m.stag_ini = c.season;
    m.sch_x = c.x;
    m.sch_y = c.y;
    m.sch_dist = c.dist;
    m.sch_dist0 = c.dist0;
    m.sch_conc = c.conc;
    m.marcatura = c.marks;
    m.prezzo_euro = c.factor;
    m.xls_cella = xls_cella;
    m.xls_righe = xls_righe;
    m.xls_vis = xls_vis;
    return c.teamsNotice;
}

} // namespace vendaro
