/*
 * Turns a set of ticked series into the rows of a printed team list. The constructor builds the
 * window and wires the buttons, Form_Load places it beside the archive window, and Command1_Click
 * reads the ticks and hands print_listing a callback that fills the table tabprn. The list from
 * series() ties the parts together, because box i is captioned from entry i and the query value is
 * taken from the same entry.
 */
#include "corvane/outputs/ui/frmprtms.h"

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/outputs/ui/ArchiveListing.h"
#include "db/database.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace corvane {

const QStringList& frmprtms::series() {
    // These strings are both the box captions and the values compared with upper(serie) in
    // Command1_Click, so they must stay in upper case. The loops over the boxes run to 7, the
    // length of this list, and must change with it.
    static const QStringList s{QStringLiteral("A"),   QStringLiteral("B"),   QStringLiteral("C1A"),
                               QStringLiteral("C1B"), QStringLiteral("C2A"), QStringLiteral("C2B"),
                               QStringLiteral("C2C")};
    return s;
}

frmprtms::frmprtms(QWidget* archiveWindow) : forms::Form(nullptr, Qt::Window), archive_(archiveWindow) {
    setObjectName(QStringLiteral("frmprtms"));
    setWindowTitle(QStringLiteral("Stampa archivio squadre"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, 3390, 3825);
    setFont(forms::defaultFont());

    Frame1 = forms::frame(this, QStringLiteral("Frame1"), QStringLiteral("Serie"), 120, 60, 1575, 3015);
    // The boxes stand 315 twips apart: box 0 at 300 and box 6 at 300 + 6 * 315 = 2190, which
    // leaves room for chkall at 2565.
    for (int i = 0; i < 7; ++i)
        Check1.add(
            i, forms::checkBox(Frame1, {}, QStringLiteral(" ") + series()[i], 240, 300 + i * 315, 1215, 255));
    chkall =
        forms::checkBox(Frame1, QStringLiteral("chkall"), QStringLiteral(" Tutte"), 240, 2565, 1215, 255);
    Frame2 = forms::frame(this, QStringLiteral("Frame2"), QStringLiteral("Stampa"), 1815, 60, 1455, 1215);
    Option1 = forms::optionButton(Frame2, QStringLiteral("Option1"), QStringLiteral("Anteprima"), 150, 375,
                                  1215, 255);
    Option2 = forms::optionButton(Frame2, QStringLiteral("Option2"), QStringLiteral("Diretta"), 150, 780,
                                  1215, 255);
    Option1->setChecked(true);
    Command1 = forms::commandButton(this, QStringLiteral("Command1"), QStringLiteral("&Stampa"),
                                    QStringLiteral("Stampa"), 2055, 2040, 975, 375);
    Command2 = forms::commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), 2055, 2580, 975, 375);
    forms::onClick(chkall, [this] { chkall_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { unload(); });
}

void frmprtms::Form_Load() {
    if (archive_) forms::placeAtOffset(this, archive_, 1200, 550);
    Option1->setChecked(true);
}

void frmprtms::chkall_Click() {
    // " Tutte" ticks and locks the seven series; clearing it clears and frees them.
    const bool all = chkall->isChecked();
    // Ticks set by hand are not remembered: ticking chkall and clearing it again leaves all seven
    // boxes empty.
    for (int i = 0; i < 7; ++i) {
        Check1[i]->setChecked(all);
        Check1[i]->setEnabled(!all);
    }
}

bool frmprtms::Command1_Click() {
    // The two grow in step, so the query has one placeholder for each bound value. With A and C1A
    // ticked, marks is "?, ?" and chosen holds "A" and "C1A".
    std::vector<vb::Variant> chosen;
    std::string marks;
    for (int i = 0; i < 7; ++i)
        if (Check1[i]->isChecked()) {
            chosen.emplace_back(series()[i].toStdString());
            marks += marks.empty() ? "?" : ", ?";
        }
    const Module1& m = model();
    // The callback captures chosen and marks by reference, so it may run only while this call
    // lasts.
    return print_listing(m.app_path + m.arc_sqd, corvane::connect(PasswordKey::Teams), "reptms.rpt",
                         Option2->isChecked(), [&](db::Database& d) {
                             // No series ticked lists no team.
                             if (chosen.empty()) return;
                             // The series match without regard to case, as the archive compares.
                             d.execute(
                                 "INSERT INTO tabprn (nome, serie, pti, vc, pc, sc, vf, pf, sf, rfc, rsc, "
                                 "rff, rsf) SELECT nome, serie, pti, vc, pc, sc, vf, pf, sf, rfc, rsc, rff, "
                                 "rsf FROM teams WHERE upper(serie) IN (" +
                                     marks + ") ORDER BY serie, pti DESC",
                                 chosen);
                         });
}

} // namespace corvane
