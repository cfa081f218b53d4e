/*
 * Feeds the shared options form with this program's values and takes the user's changes back.
 * shown and fillOwnTab read the model for the controls, refusedOwn checks the header field, commit
 * pairs table rows with model updates, and closed hands the path of the archive in use to the main
 * window. Module1 is the state they share; Text7 is the one control this class keeps itself.
 */
#include "corvane/core/ui/frmopt.h"

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/settings/Settings.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "vb/number.h"

#include <utility>

namespace corvane {

namespace {

sidewin::OptionsLayout optionsLayout() {
    sidewin::OptionsLayout l;
    l.widthTw = 5115;
    l.heightTw = 4275;
    l.dxTw = 1830;
    l.dyTw = 1270;
    l.slipTab = QStringLiteral(" S&tampa Schedine");
    l.ownTab = QStringLiteral("Files NTP");
    l.markSign = QStringLiteral("1");
    l.defaultDist0 = 800;
    l.settingsFile = "ttc.ini";
    l.connect = corvane::connect(PasswordKey::Settings);
    return l;
}

} // namespace

frmopt::frmopt(QWidget* mainWindow, std::function<void(const QString&)> refreshTeams)
    : sidewin::OptionsForm(mainWindow, model().app_path, optionsLayout()),
      refreshTeams_(std::move(refreshTeams)) {
    // ---- Tab 4: column text files.
    forms::label(ownPage(), QString(), QStringLiteral("Intestazione file:"), 240, 480, 1455, 225);
    Text7 = forms::textBox(ownPage(), QStringLiteral("Text7"), 1710, 435, 2850, 300, 20);
    Text7->setSelectAllOnFocus(true);
}

sidewin::OptionsShown frmopt::shown() const {
    const Module1& m = model();
    sidewin::OptionsShown v;
    v.price = m.prezzo;
    v.factor = m.fatt_euro;
    v.archive = m.arc_sqd;
    v.archiveDefault = m.arc_def != 0;
    v.season = m.stag_in;
    v.x = m.sch_x;
    v.y = m.sch_y;
    v.dist = m.sch_dist;
    v.dist0 = m.sch_hdist;
    v.conc = m.sch_conc != 0;
    return v;
}

void frmopt::fillOwnTab() {
    Text7->setText(QString::fromStdString(model().int_file));
}

bool frmopt::refusedOwn() {
    // The header is one line of the column text file.
    if (!is_header_line(Text7->text().toStdString())) {
        // The tab is brought forward first so that the field can be seen and can take the focus,
        // which is set last, after the message.
        setTab(4);
        warn(QStringLiteral("L'intestazione del file non può andare a capo."));
        Text7->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

// Most settings are given twice: as a row under its ID for the table, and inside a function that
// sets the model. The functions capture copies, so they depend neither on typed nor on the
// controls when they run. Price, factor and slip are optional: without a value, their rows and
// model fields are left alone.
void frmopt::commit(const sidewin::OptionsTyped& typed, sidewin::OptionsCommit& c) {
    if (typed.price) {
        const std::int32_t whole = *typed.price;
        c.row(1, std::to_string(whole));
        c.then([whole] { model().prezzo = whole; });
    }
    if (typed.factor) {
        // Stored with "." whatever the regional settings, so it reads back on any machine.
        const float single = *typed.factor;
        c.row(13, vb::storedSingle(single));
        c.then([single] { model().fatt_euro = single; });
    }
    const std::string archive = typed.archive;
    const bool asDefault = typed.archiveDefault;
    // Without the tick, rows 2 and 3 are not written: the chosen archive goes into the model
    // alone.
    if (asDefault) {
        c.row(2, archive);
        c.row(3, "1");
    }
    c.then([archive, asDefault] {
        model().arc_sqd = archive;
        model().arc_def = asDefault ? 1 : 0;
    });

    const std::int16_t season = typed.season;
    c.row(4, std::to_string(season));
    c.then([season] { model().stag_in = season; });

    if (typed.slip) {
        const sidewin::OptionsTyped::Slip s = *typed.slip;
        c.row(5, std::to_string(s.x));
        c.row(6, std::to_string(s.y));
        c.row(7, std::to_string(s.dist));
        c.row(8, std::to_string(s.dist0));
        c.row(9, s.conc ? "1" : "0");
        c.then([s] {
            Module1& m = model();
            m.sch_x = s.x;
            m.sch_y = s.y;
            m.sch_dist = s.dist;
            m.sch_hdist = s.dist0;
            m.sch_conc = s.conc ? 1 : 0;
        });
    }

    // An empty header becomes a single space before it is read, so the box, row 14 and the model
    // get the same text.
    if (Text7->text().isEmpty()) Text7->setText(QStringLiteral(" "));
    const std::string header = Text7->text().toStdString();
    c.row(14, header);
    c.then([header] { model().int_file = header; });
}

void frmopt::closed() {
    // The team pickers of the main window list the archive now in use, changed or not.
    if (refreshTeams_) {
        const Module1& m = model();
        refreshTeams_(QString::fromStdString(m.app_path + m.arc_sqd));
    }
}

} // namespace corvane
