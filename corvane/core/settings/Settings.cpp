#include "corvane/core/settings/Settings.h"

#include "corvane/core/Module1.h"
#include "db/database.h"

namespace corvane {

bool is_header_line(const std::string& header) {
    return header.find_first_of("\r\n") == std::string::npos;
}

std::string ini_load(Module1& m, const std::string& app_path, const std::string& password) {
    const program::SettingsRows rows =
        program::SettingsRows::read(app_path + "ttc.ini", db::connectString(password), 14);

    // Convert everything first, then store: a failure leaves the model untouched.
    const program::CommonSettings c = rows.common(app_path);
    // The warnings of the two archives are shown while their switch is 1; they write 0.
    const auto msg1_show = rows.leadingSwitch(10);
    const auto msg2_show = rows.leadingSwitch(11);
    const auto int_file = rows.text(14);
    if (!is_header_line(int_file)) rows.refuse(14, "va a capo: l'intestazione del file è una riga sola.");

    m.prezzo = c.price;
    m.arc_sqd = c.teams;
    m.arc_def = c.teamsDefault;
    m.stag_in = c.season;
    m.sch_x = c.x;
    m.sch_y = c.y;
    m.sch_dist = c.dist;
    m.sch_hdist = c.dist0;
    m.sch_conc = c.conc;
    m.msg1_show = msg1_show;
    m.msg2_show = msg2_show;
    m.sch_marc = c.marks;
    m.fatt_euro = c.factor;
    m.int_file = int_file;
    return c.teamsNotice;
}

} // namespace corvane
