/*
 * Prints the teams of the ticked series. The position of a code in the fixed list is also the
 * index of its check box, and Command1_Click turns the ticked boxes into bound values for one
 * query. The "Tutte" box only sets the other boxes, so printing needs no separate case for it.
 */
#include "vendaro/outputs/ui/frmprtms.h"

#include "db/database.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/settings/Passwords.h"

#include <QCheckBox>
#include <QGroupBox>

namespace vendaro {

const QStringList& frmprtms::series() {
    static const QStringList s{QStringLiteral("A"),   QStringLiteral("B"),   QStringLiteral("C1A"),
                               QStringLiteral("C1B"), QStringLiteral("C2A"), QStringLiteral("C2B"),
                               QStringLiteral("C2C")};
    return s;
}

frmprtms::frmprtms(QWidget* archiveWindow)
    : ListingWindow(archiveWindow, QStringLiteral("frmprtms"), QStringLiteral("Stampa archivio squadre"),
                    QStringLiteral("Stampa serie selezionate"),
                    {3300, 3795, 1200, 550, 1755, 120, 1425, 1335, 1860, 1695, 1860, 2235}) {
    Frame1 = forms::frame(this, QStringLiteral("Frame1"), QStringLiteral("Serie"), 120, 120, 1515, 3015);
    // The count 7 here and in the loops below must match the length of series(). The boxes stand
    // 315 apart, so the last is at 330 + 6 x 315 = 2220, above "Tutte" at 2595.
    for (int i = 0; i < 7; ++i)
        Check1.add(
            i, forms::checkBox(Frame1, {}, QStringLiteral(" ") + series()[i], 240, 330 + i * 315, 1095, 255));
    chkall =
        forms::checkBox(Frame1, QStringLiteral("chkall"), QStringLiteral(" Tutte"), 240, 2595, 1095, 255);
    forms::onClick(chkall, [this] { chkall_Click(); });
}

void frmprtms::Form_Load() {
    ListingWindow::Form_Load();
    chkall->setChecked(false);
    // Called directly because setChecked does not raise a click, so the boxes would otherwise keep
    // their earlier ticks and locks.
    chkall_Click();
}

void frmprtms::chkall_Click() {
    // " Tutte" ticks and locks the seven series; clearing it clears and frees them.
    const bool all = chkall->isChecked();
    for (int i = 0; i < 7; ++i) {
        Check1[i]->setChecked(all);
        // A disabled box still reports its tick, so locked series are printed.
        Check1[i]->setEnabled(!all);
    }
}

bool frmprtms::Command1_Click() {
    // The codes of the fixed list, bound: only the ticked ones, in the list's order.
    std::vector<vb::Variant> chosen;
    std::string marks;
    for (int i = 0; i < 7; ++i)
        if (Check1[i]->isChecked()) {
            chosen.emplace_back(series()[i].toStdString());
            // Adds one placeholder per chosen code, keeping both in step: with B and C2A ticked,
            // chosen holds those two and marks is "?, ?".
            marks += marks.empty() ? "?" : ", ?";
        }
    const Module1& m = model();
    // With nothing ticked the query is skipped, as its IN list would be empty, but the template
    // still runs. Since upper() is applied to the stored code, the codes in series() must stay in
    // capitals to match. Within a series the teams come by falling pti.
    return list(m.app_path + m.sqd_file, vendaro::connect(PasswordKey::Teams), "reptms.rpt",
                [&](db::Database& d) {
                    // No series ticked lists no team.
                    if (chosen.empty()) return;
                    d.execute("INSERT INTO tabprn (nome, serie, pti, vc, pc, sc, vf, pf, sf, rfc, rsc, rff, "
                              "rsf) SELECT nome, serie, pti, vc, pc, sc, vf, pf, sf, rfc, rsc, rff, rsf "
                              "FROM teams WHERE upper(serie) IN (" +
                                  marks + ") ORDER BY serie, pti DESC",
                              chosen);
                });
}

} // namespace vendaro
