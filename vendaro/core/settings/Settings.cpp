#include "core/settings/Settings.h"

#include "core/Module1.h"
#include "vb/strings.h"

namespace vendaro {

void ini_load(Module1& m, const std::string& iniPath) {
    // "vds.ini" carries no database password.
    const db::SettingsRows rows = db::SettingsRows::read(iniPath, std::string(), 16);

    // Everything is converted first and stored at the end: a failure leaves the model untouched.
    const auto prezzo = rows.leadingLong(1);
    const auto sqd_file = vb::trim(rows.text(2));
    const auto sqd_def = rows.leadingByte(3);
    const auto stag_ini = rows.leadingInteger(4);
    const auto sch_x = rows.leadingInteger(5);
    const auto sch_y = rows.leadingInteger(6);
    const auto sch_dist = rows.leadingInteger(7);
    const auto sch_dist0 = rows.leadingInteger(8);
    const auto sch_conc = rows.leadingByte(9);
    (void)rows.leadingByte(10); // carried by the table, used nowhere
    (void)rows.leadingByte(11);
    const auto marcatura = rows.leadingInteger(12);
    // The factor: "." on every machine, or the regional form of older files.
    const auto prezzo_euro = rows.storedSingle(13);
    const auto xls_cella = rows.leadingByte(14);
    const auto xls_righe = rows.boolean(15);
    const auto xls_vis = rows.leadingByte(16);

    m.prezzo = prezzo;
    m.sqd_file = sqd_file;
    m.sqd_def = sqd_def;
    m.stag_ini = stag_ini;
    m.sch_x = sch_x;
    m.sch_y = sch_y;
    m.sch_dist = sch_dist;
    m.sch_dist0 = sch_dist0;
    m.sch_conc = sch_conc;
    m.marcatura = marcatura;
    m.prezzo_euro = prezzo_euro;
    m.xls_cella = xls_cella;
    m.xls_righe = xls_righe;
    m.xls_vis = xls_vis;
}

} // namespace vendaro
