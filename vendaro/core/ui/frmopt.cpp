#include "vendaro/core/ui/frmopt.h"

#include "forms/controls.h"
#include "forms/events.h"
#include "forms/twips.h"
#include "vb/number.h"
#include "vb/strings.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/PercBoxes.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Main.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <utility>

namespace vendaro {

namespace {

// The window's client area is 5385 x 4515 twips.
sidewin::OptionsLayout optionsLayout() {
    const forms::FrameTw frame = forms::frameTw(forms::FormBorder::Fixed);
    sidewin::OptionsLayout l;
    l.widthTw = 5385 + 2 * frame.borderTw;
    l.heightTw = 4515 + frame.captionTw + frame.borderTw;
    l.dxTw = 2700;
    l.dyTw = 1500;
    l.slipTab = QStringLiteral("S&tampa Schedine");
    l.ownTab = QStringLiteral("Convertitore Excel");
    l.markSign = QStringLiteral("0");
    l.defaultDist0 = 1050;
    l.concBoxRight = true;
    l.settingsFile = "vds.ini";
    l.connect = std::string(); // "vds.ini" carries no password
    return l;
}

} // namespace

QString cost_caption(Long comb_int, Long prezzo) {
    if (comb_int == 0 || prezzo == 0) return QStringLiteral("Costo integrale: 0");
    return QStringLiteral("Costo integrale: ") +
           QString::fromStdString(vb::formatWhole(integral_cost(comb_int, prezzo), "#,###"));
}

frmopt::frmopt(QWidget* mainWindow, std::function<void(bool)> teamsClosed)
    : sidewin::OptionsForm(mainWindow, model().app_path, optionsLayout()),
      teamsClosed_(std::move(teamsClosed)) {
    // ---- Tab 4: the workbook export.
    QWidget* page = ownPage();
    auto* f5 = forms::frame(page, QStringLiteral("Frame5"), QStringLiteral("Disposizione segni"), 90, 30,
                            frameWidthTw(), 1500);
    Check2 = forms::checkBox(f5, QStringLiteral("Check2"), QStringLiteral("Salva un segno per cella"), 240,
                             330, 3000, 255);
    Option2 = forms::optionButton(f5, QStringLiteral("Option2"), QStringLiteral("Segni per colonne"), 600,
                                  720, 2700, 255);
    Option1 = forms::optionButton(f5, QStringLiteral("Option1"), QStringLiteral("Segni per righe"), 600, 1050,
                                  2700, 255);
    Check3 = forms::checkBox(page, QStringLiteral("Check3"), QStringLiteral("Rendi visibile Excel"), 330,
                             1770, 3000, 255);
    forms::onClick(Check2, [this] { Check2_Click(); });
}

void frmopt::Form_Load() {
    sidewin::OptionsForm::Form_Load();
    sqd_cambio = false;
}

sidewin::OptionsShown frmopt::shown() const {
    const Module1& m = model();
    sidewin::OptionsShown v;
    v.price = m.prezzo;
    v.factor = m.prezzo_euro;
    v.archive = m.sqd_file;
    v.archiveDefault = m.sqd_def != 0;
    v.season = m.stag_ini;
    v.x = m.sch_x;
    v.y = m.sch_y;
    v.dist = m.sch_dist;
    v.dist0 = m.sch_dist0;
    v.conc = m.sch_conc != 0;
    return v;
}

void frmopt::fillOwnTab() {
    const Module1& m = model();
    Check2->setChecked(m.xls_cella == 1);
    if (m.xls_righe) {
        Option1->setChecked(true);
    } else {
        Option2->setChecked(true);
    }
    Check3->setChecked(m.xls_vis == 1);
    // The layout can be chosen only with one sign per cell; otherwise it shows the stored one.
    Option1->setEnabled(m.xls_cella == 1);
    Option2->setEnabled(m.xls_cella == 1);
}

void frmopt::Check2_Click() {
    // Without one sign per cell the signs go by rows.
    if (!Check2->isChecked()) Option1->setChecked(true);
    Option1->setEnabled(Check2->isChecked());
    Option2->setEnabled(Check2->isChecked());
}

void frmopt::commit(const sidewin::OptionsTyped& typed, sidewin::OptionsCommit& c) {
    // Whole numbers are written as the program always wrote them, with the sign place before a
    // number that is not negative; start-up reads their leading number.
    if (typed.price) {
        const Long price = *typed.price;
        c.row(1, sidewin::signPlace(price));
        c.then([price] { model().prezzo = price; });
    }
    if (typed.factor) {
        // Stored with "." whatever the regional settings, so it reads back on any machine.
        const Single factor = *typed.factor;
        c.row(13, vb::storedSingle(factor));
        c.then([factor] { model().prezzo_euro = factor; });
    }
    const std::string archive = typed.archive;
    const bool asDefault = typed.archiveDefault;
    const bool changed = vb::trim(model().sqd_file) != vb::trim(archive);
    if (asDefault) {
        c.row(2, archive);
        c.row(3, "1");
    }
    c.then([this, archive, asDefault, changed] {
        Module1& m = model();
        m.sqd_file = archive;
        m.sqd_def = asDefault ? 1 : 0;
        if (changed) sqd_cambio = true;
    });

    const Integer season = typed.season;
    c.row(4, sidewin::signPlace(season));
    c.then([season] { model().stag_ini = season; });

    // Without X, Y and the sign distance none of the five slip rows changes, the flag included.
    if (typed.slip) {
        const sidewin::OptionsTyped::Slip s = *typed.slip;
        c.row(5, sidewin::signPlace(s.x));
        c.row(6, sidewin::signPlace(s.y));
        c.row(7, sidewin::signPlace(s.dist));
        c.row(8, sidewin::signPlace(s.dist0));
        c.row(9, sidewin::signPlace(s.conc ? 1 : 0));
        c.then([s] {
            Module1& m = model();
            m.sch_x = s.x;
            m.sch_y = s.y;
            m.sch_dist = s.dist;
            m.sch_dist0 = s.dist0;
            m.sch_conc = s.conc ? 1 : 0;
        });
    }

    const Byte cella = Check2->isChecked() ? 1 : 0;
    const bool righe = Option1->isChecked();
    const Byte vis = Check3->isChecked() ? 1 : 0;
    c.row(14, cella ? "1" : "0");
    c.row(15, righe ? "True" : "False");
    c.row(16, vis ? "1" : "0");
    c.then([cella, righe, vis] {
        Module1& m = model();
        m.xls_cella = cella;
        m.xls_righe = righe;
        m.xls_vis = vis;
    });
}

void frmopt::closed() {
    Module1& m = model();
    if (teamsClosed_) teamsClosed_(sqd_cambio);
    // Another teams database: no position keeps a team of the old one.
    // Its snapshot stays, so a system developed with teams reports the change.
    if (sqd_cambio) m.sqd_id.fill(1);
    sqd_cambio = false;
    if (Frmbase* f = windows().frmbase) f->Label9->setText(cost_caption(m.comb_int, m.prezzo));
}

} // namespace vendaro
