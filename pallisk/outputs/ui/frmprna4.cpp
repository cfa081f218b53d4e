/*
 * Builds the small report window and turns a source of rows into a report. Form_Load opens the
 * source and greys the range controls when it has no rows. Command1_Click checks the range,
 * gathers the lines in order (summary, sestine, closing lines), has scriviProspetto write them and
 * then runs the report over the file just written. The accepted range travels in stampaDa and
 * stampaA. mostraReport sets the source before it loads the window, because Form_Load reads it.
 */
#include "pallisk/outputs/ui/frmprna4.h"

#include "db/database.h"
#include "db/statement.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/controls.h"
#include "forms/pointer.h"
#include "forms/spinner.h"
#include "forms/twips.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/SystemFile.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/ui/Module1_ui.h"
#include "pallisk/core/ui/frmDocument.h"
#include "pallisk/outputs/Prospetto.h"
#include "report/preview.h"
#include "report/run.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace pallisk {

namespace {

// Twips, 1440 to the inch. The frames at left 4200 are 1815 wide and end at 6015, 120 short of
// this width.
constexpr int kWidthTw = 6135;
constexpr int kHeightTw = 5115;
// About this many lines fill a page of the sheet.
constexpr long long kRighePagina = 50;

void avvertenza(const QString& testo) {
    dialogs::msgBox(testo, dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("AVVERTENZA"));
}

// Replaces the report database with a fresh copy of its template and writes `righe` into its
// table prospetto in one transaction. Throws std::runtime_error or db::Error.
void scriviProspetto(const std::string& folder, const std::vector<RigaProspetto>& righe) {
    // The folder is joined to the names as it stands, so it must already end with a separator.
    const QString modello = QString::fromStdString(folder + "stama4.ris");
    const QString database = QString::fromStdString(folder + "stama4.mdb");
    // Checked before the old database is removed, so a missing template leaves the previous file
    // in place.
    if (!QFile::exists(modello)) throw std::runtime_error("manca il modello \"stama4.ris\".");
    // QFile::copy does not overwrite an existing file, so the old database has to go first.
    if (QFile::exists(database) && !QFile::remove(database))
        throw std::runtime_error("il file \"stama4.mdb\" non si può sostituire.");
    if (!QFile::copy(modello, database))
        throw std::runtime_error("il file \"stama4.mdb\" non si può scrivere.");
    // QFile::copy gives the copy the permissions of its source; without this a read-only template
    // would yield a database that refuses the inserts.
    QFile::setPermissions(database,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    db::Database d = db::Database::open(database.toStdString(), pallisk::connect(PasswordKey::Report));
    db::Statement ins =
        d.prepare("INSERT INTO prospetto (campo1, campo2, campo3, campo4) VALUES (?, ?, ?, ?)");
    // The commit comes after the last row has run; an exception on the way skips it and reaches
    // the caller.
    d.beginTransaction();
    for (const RigaProspetto& r : righe) {
        // Fields count from 0 and placeholders from 1: campo[0] goes to campo1, campo[3] to
        // campo4. All four are bound for every row, an empty one as NULL, so no value of the
        // previous row stays in the reused statement.
        for (int c = 0; c < 4; ++c) {
            const auto& v = r.campo[static_cast<std::size_t>(c)];
            if (v)
                ins.bindText(c + 1, *v);
            else
                ins.bindNull(c + 1);
        }
        ins.run();
    }
    d.commit();
}

} // namespace

frmprna4::frmprna4(QWidget* owner)
    : FinestraStampa(owner, QStringLiteral("frmprna4"), QStringLiteral(" Stampa report")) {
    forms::setFormSizeTw(this, kWidthTw, kHeightTw);
    setFont(QFont(QStringLiteral("Comic Sans MS"), 8));
    creaControlliComuni(120, 120, 3495, 3255, 120, 3495);

    QGroupBox* f1 =
        forms::frame(this, QStringLiteral("Frame1"), QStringLiteral("Opzioni"), 4200, 120, 1815, 975);
    Check1 = forms::checkBox(f1, QStringLiteral("Check1"), QStringLiteral("Prospetto"), 120, 270, 1560, 255);
    Check2 = forms::checkBox(f1, QStringLiteral("Check2"), QStringLiteral("Colonne"), 120, 600, 1560, 255);
    // With Check2 left unticked, the first press prints the summary without checking any range.
    Check1->setChecked(true);
    QGroupBox* f3 =
        forms::frame(this, QStringLiteral("Frame3"), QStringLiteral("Stampa"), 4200, 1200, 1815, 975);
    Option3 =
        forms::optionButton(f3, QStringLiteral("Option3"), QStringLiteral("Anteprima"), 120, 270, 1560, 255);
    Option4 =
        forms::optionButton(f3, QStringLiteral("Option4"), QStringLiteral("Diretta"), 120, 600, 1560, 255);
    Option3->setChecked(true);
    Command1 = forms::commandButton(this, QStringLiteral("Command1"), QStringLiteral("&Stampa"),
                                    QStringLiteral("Inizia stampa"), 3840, 4440, 1035, 375);
    Command2 = forms::commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), 4980, 4440, 1035, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmprna4::Form_Load() {
    if (const frmDocument* t = tavola()) {
        const QRect g = forms::formGeometryTw(t);
        forms::moveFormTw(this, g.left() + 1500, g.top() + 1100);
    }
    const bool letto = apriSorgente();
    // An empty or unreadable source disables the range and Check2 but not Check1 or Command1, so
    // the summary can still be asked for.
    const bool vuoto = !letto || conteggio() == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Command4, Command5, Check2})
        w->setEnabled(!vuoto);
}

// Command2 is not in the list, so the close button keeps its state while the report is prepared.
void frmprna4::abilita(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command4, Command5, Check1, Check2, Text1,
                                                      Text2, Option3, Option4})
        w->setEnabled(on);
}

bool frmprna4::Command1_Click() {
    const bool prospetto = Check1->isChecked();
    // Form_Load disables Check2 without unticking it, so the tick alone does not prove that there
    // are rows.
    const bool colonne = Check2->isChecked() && Check2->isEnabled();
    if (!prospetto && !colonne) return false;
    if (colonne) {
        const std::optional<Intervallo> r =
            intervalloAccettato(Text1->text().toStdString(), Text2->text().toStdString(), conteggio());
        if (!r) {
            avvertenza(QString::fromUtf8(kIntervalloErrato));
            ripristinaIntervallo();
            return false;
        }
        stampaDa = r->da;
        stampaA = r->a;
        // Four sestine make a line, rounded up, and the pages are rounded down: 401 sestine give
        // 404 / 4 = 101 lines, counted as 2 pages. The question appears only above kMoltePagine.
        if ((r->quante() + 3) / 4 / kRighePagina > kMoltePagine &&
            dialogs::msgBox(QStringLiteral("Il report occuperà più di ") + QString::number(kMoltePagine) +
                                QStringLiteral(" pagine. Vuoi continuare?"),
                            dialogs::vbYesNo | dialogs::vbQuestion,
                            QStringLiteral("STAMPA")) != dialogs::vbYes)
            return false;
    }
    if (conteggio() > 0) ripristinaIntervallo();

    const Module1& m = model();
    std::vector<RigaProspetto> linee;
    if (prospetto) {
        // With dblink 1 the summary describes the system held in the model; any other source takes
        // it from a file the user picks.
        if (sorgente_.dblink == 1) {
            linee = righeRiepilogo(giocatiDi(m), m.cond, m.garanzia);
        } else {
            // The summary of a development file comes from a system file, read apart from the
            // system on the board.
            Dialog1.fileName = QStringLiteral("*.se8");
            Dialog1.filter = QStringLiteral("Sviluppo (*.se8)|*.se8");
            Dialog1.dialogTitle = QStringLiteral("Apri il prospetto per la stampa");
            if (!Dialog1.showOpen()) return false;
            // The dialog's filter does not bind what comes back, so the last three letters are
            // tested, in either case.
            if (Dialog1.fileName.right(3).toUpper() != QStringLiteral("SE8")) {
                dialogs::msgBox(QStringLiteral("File non valido"), dialogs::vbInformation | dialogs::vbOKOnly,
                                QStringLiteral("STAMPA"));
                return false;
            }
            try {
                forms::HourGlass busy;
                const Sistema s = leggiSistema(Dialog1.fileName.toStdString());
                linee = righeRiepilogo(s.giocati, s.cond, s.garanzia);
            } catch (const std::exception& e) {
                dialogs::warn(QStringLiteral("Impossibile leggere il sistema \"") + Dialog1.fileName +
                              QStringLiteral("\": ") + QString::fromUtf8(e.what()));
                return false;
            }
        }
    }
    if (colonne) {
        StatoBarra(QStringLiteral("Attendi: formattazione di stampa in corso"));
        // Comes after the last early return, so a cancelled dialog or an unreadable system cannot
        // leave the controls disabled.
        abilita(false);
        const std::vector<RigaProspetto> lista = righeColonne(righe(), stampaDa, stampaA);
        linee.insert(linee.end(), lista.begin(), lista.end());
    }
    // The closing lines get the number of sestine printed, both ends included: 11 to 20 gives 10.
    // Without the sestine they get nullopt, not 0.
    const std::vector<RigaProspetto> fine = righeFinali(
        conteggio(), colonne ? std::optional<long long>(stampaA - stampaDa + 1) : std::nullopt, m.prezzo);
    linee.insert(linee.end(), fine.begin(), fine.end());

    // Stays false if the write throws, which keeps the report from running over a missing or
    // half-written database.
    bool fatto = false;
    try {
        forms::HourGlass busy;
        scriviProspetto(m.percorso, linee);
        fatto = true;
    } catch (const std::exception& e) {
        dialogs::warn(QStringLiteral("Impossibile preparare il report \"stama4.mdb\": ") +
                      QString::fromUtf8(e.what()));
    }
    // Inside a QObject class plain connect means QObject::connect, so the database's connect needs
    // its namespace.
    if (fatto)
        fatto = report::run_report(QString::fromStdString(m.percorso + "repa4.rpt"),
                                   QString::fromStdString(m.percorso + "stama4.mdb"),
                                   pallisk::connect(PasswordKey::Report), Option4->isChecked());
    StatoBarra(QString());
    // Enabling everything restores the state before the run: colonne requires Check2 enabled,
    // which Form_Load grants only to a source with rows.
    if (colonne) abilita(true);
    return fatto;
}

void frmprna4::Command2_Click() {
    unload();
}

// The window deletes itself through deleteLater, once control is back in the event loop, so a
// click handler that calls unload can still finish. The caller must not keep the pointer after the
// window closes.
frmprna4* mostraReport(QWidget* owner, const SorgenteStampa& s) {
    auto* w = new frmprna4(owner);
    w->setSorgente(s);
    w->onNextUnload([w](bool) { w->deleteLater(); });
    w->load();
    forms::showAndActivate(w);
    return w;
}

} // namespace pallisk
