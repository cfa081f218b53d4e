/*
 * Carries systems and developments between files and windows and turns the expected failures into
 * messages. Opening goes from the file to a local Sistema, then to the board, the model, the menu
 * and last the conditions window. Saving goes by the ending of the name: a system is built from
 * the marked numbers and the model, while a development comes from the function given to
 * setSviluppoCorrente and is written as the wait window follows it.
 */
#include "pallisk/core/ui/Module3.h"

#include "dialogs/dialogs.h"
#include "forms/eventloop.h"
#include "forms/pointer.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/SystemFile.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/Module1_ui.h"
#include "pallisk/core/ui/SystemCommands.h"
#include "pallisk/core/ui/frmDocument.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmWait.h"
#include "pallisk/filters/ui/frmCondizioni.h"
#include "sysfile/systemfile.h"
#include "vb/number.h"
#include "vb/textfile.h"

#include <QPushButton>

#include <utility>

namespace pallisk {

namespace {

// Empty until setSviluppoCorrente is called, so SalvaFile tests the function before calling it.
std::function<std::optional<RigheSviluppo>()>& sviluppoCorrente() {
    static std::function<std::optional<RigheSviluppo>()> fn;
    return fn;
}

const QString kTitolo = QStringLiteral("Pallisk");

void avvisa(const QString& text, int icon = dialogs::vbExclamation) {
    dialogs::msgBox(text, icon | dialogs::vbOKOnly, kTitolo);
}

void didascalia(const QString& name) {
    if (frmMain* f = windows().frmbase) f->setWindowTitle(QStringLiteral("Pallisk - ") + name);
}

// A bare name goes into the program folder.
std::string percorsoDi(const QString& name) {
    const std::string n = name.toStdString();
    return name.contains(QLatin1Char('/')) ? n : model().percorso + n;
}

// Looks at the last three characters only, without the dot: "prova.SVI" is a development,
// "prova.se8" is not.
bool diSviluppo(const QString& name) {
    return name.right(3).compare(QStringLiteral("svi"), Qt::CaseInsensitive) == 0;
}

// The played numbers as the board marks them, ascending.
std::vector<int> giocatiDellaTavola() {
    std::vector<int> v;
    // The scan ends once nGiocati numbers are found, or at 90; without a board the list stays
    // empty.
    if (const frmDocument* t = tavola())
        for (int n = 1; n <= 90 && static_cast<Long>(v.size()) < model().nGiocati; ++n)
            if (t->tavola().isMarked(n)) v.push_back(n);
    return v;
}

} // namespace

bool ApriSistema(const QString& path) {
    const std::string file = path.toStdString();
    Sistema s;
    try {
        // Destroyed before a handler runs, so the hourglass object is gone when the message opens.
        // Reading into the local `s` keeps the board and the model untouched until the whole file
        // has been accepted.
        forms::HourGlass wait;
        s = leggiSistema(file);
    } catch (const vb::FileError&) {
        avvisa(QStringLiteral("Non posso aprire il file: ") + path, 0);
        return false;
    } catch (const sysfile::BadData& e) {
        avvisa(QString::fromStdString(sysfile::badFile(sysfile::fileTitle(file), e.what()).what()));
        return false;
    }
    frmDocument* board = tavola();
    frmMain* main = windows().frmbase;
    if (!board || !main) return false;

    forms::HourGlass wait;
    // Has to come before the clicks below, which add the new numbers to a cleared board.
    board->bAzzera_Click(); // closes the conditions window too
    Module1& m = model();
    // The board counts its cells from 0, so number 90 is cell 89.
    for (int n : s.giocati)
        board->CliccaNumero(n - 1);
    // The model's list starts at 1: the first number read goes to giocati(1).
    for (std::size_t i = 0; i < s.giocati.size(); ++i)
        m.giocati(i + 1) = static_cast<Integer>(s.giocati[i]);
    m.garanzia = s.garanzia;
    m.cond = s.cond;
    // The total that came with the file's conditions is dropped before the menu marks and the OK
    // click below work on the set.
    m.cond.condTot = 0;
    SegnaCondizioni();
    didascalia(QString::fromStdString(sysfile::fileTitle(file)));
    // The set read passes the same checks and packing as a typed one.
    caricaCondizioni(*main).bOkCondizioni->click();
    return true;
}

bool SalvaFile(const QString& name) {
    if (diSviluppo(name)) {
        const std::optional<RigheSviluppo> righe = sviluppoCorrente() ? sviluppoCorrente()() : std::nullopt;
        if (!righe) {
            avvisa(QStringLiteral("Non c'è uno sviluppo da salvare."), dialogs::vbInformation);
            return false;
        }
        salvaSviluppo(name, *righe);
        // False even when the file was written: the File menu commands take true as the sign to
        // make the path the current system file.
        return false; // a development is no system file
    }
    const std::string path = percorsoDi(name);
    try {
        forms::HourGlass wait;
        scriviSistema(path, righeSistema(giocatiDellaTavola(), model()));
    } catch (const sysfile::WriteFailed& e) {
        avvisa(QString::fromStdString(sysfile::saveFailed(sysfile::fileTitle(path), e.what()).what()));
        return false;
    }
    didascalia(name);
    return true;
}

bool SalvaFile(const QString& name, const RigheSviluppo& righe) {
    const std::string path = percorsoDi(name);
    Module1& m = model();
    StatoBarra(QStringLiteral("Attendi: salvataggio dello sviluppo in corso"));
    frmWait& w = waitWindow();
    forms::doEvents();
    w.setProgress(0.001);
    const long long n = righe.n;
    // Called back with the rows done so far; returning false asks for the save to stop. Handling
    // events first lets a click on "&Annulla" set annullaAttesa before it is read. With 200 rows,
    // 50 done shows 25 per cent; with one row or none the bar is left alone, which also avoids
    // dividing by zero.
    auto avanti = [&](long long done) {
        forms::doEvents();
        if (n > 1) w.setProgress(100.0 * static_cast<double>(done) / static_cast<double>(n));
        return !m.annullaAttesa;
    };
    EsitoSalvataggio esito = EsitoSalvataggio::Annullato;
    try {
        forms::HourGlass wait;
        esito = scriviSviluppo(path, connect(PasswordKey::Archive), righe, avanti);
    } catch (const SviluppoTroppoGrande& e) {
        // Each way out clears the status text itself, here before the message, so that "Attendi"
        // does not stay behind it.
        StatoBarra(QString());
        avvisa(QStringLiteral("Lo sviluppo di %1 sestine è troppo grande per un file di sviluppo, che ne "
                              "contiene al massimo %2: il file non è stato scritto.")
                   .arg(QString::fromStdString(vb::formatWhole(e.rows(), "#,###")),
                        QString::fromStdString(vb::formatWhole(kMaxRigheSviluppo, "#,###"))));
        return false;
    } catch (const sysfile::WriteFailed& e) {
        StatoBarra(QString());
        avvisa(QStringLiteral("Impossibile salvare lo sviluppo nel file \"%1\": %2.")
                   .arg(QString::fromStdString(sysfile::fileTitle(path)), QString::fromStdString(e.what())));
        return false;
    }
    StatoBarra(QString());
    // When salvaSviluppo is the caller, it calls chiudiAttesa once more after this.
    if (esito == EsitoSalvataggio::Annullato) chiudiAttesa();
    return esito == EsitoSalvataggio::Scritto;
}

bool salvaSviluppo(const QString& name, const RigheSviluppo& righe) {
    // Set before the window is shown, since this save reports real progress. SalvaFile expects the
    // window to be up already, and it is closed whether the file was written, refused or
    // cancelled.
    model().soloAnimazione = false;
    waitWindow().mostra();
    const bool ok = SalvaFile(name, righe);
    chiudiAttesa();
    return ok;
}

void setSviluppoCorrente(std::function<std::optional<RigheSviluppo>()> fn) {
    sviluppoCorrente() = std::move(fn);
}

void connect_file_commands() {
    // The lambdas pick the SalvaFile that takes a name alone, the one that chooses between system
    // and development.
    connect_system_files({[](const QString& path) { return ApriSistema(path); },
                          [](const QString& path) { return SalvaFile(path); }});
}

} // namespace pallisk
