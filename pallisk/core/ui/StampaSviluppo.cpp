/*
 * Decides what a print command prints and hands it to the print window registered for the kind.
 * StampaSviluppo stops a running development, settles on the one on screen or a chosen file, fills
 * a SorgenteStampa and calls the registered function. The registrations live in function-local
 * statics, so they last for the whole run.
 */
#include "pallisk/core/ui/StampaSviluppo.h"

#include "pallisk/core/Module1.h"
#include "pallisk/core/ui/frmMain.h"

#include <map>
#include <stdexcept>

namespace pallisk {

namespace {

std::map<QString, std::function<void(const SorgenteStampa&)>>& finestre() {
    static std::map<QString, std::function<void(const SorgenteStampa&)>> f;
    return f;
}
std::function<void()>& fermaSviluppo() {
    static std::function<void()> fn;
    return fn;
}

const QString kTitolo = QStringLiteral("STAMPA");

} // namespace

void setFinestraStampa(const QString& tipo, std::function<void(const SorgenteStampa&)> fn) {
    // A second registration for the same kind replaces the first.
    finestre()[tipo] = std::move(fn);
}

void setFermaSviluppo(std::function<void()> fn) {
    fermaSviluppo() = std::move(fn);
}

QString sorgenteSviluppo() {
    return QStringLiteral(
        "SELECT num1 || ' ' || num2 || ' ' || num3 || ' ' || num4 || ' ' || num5 || ' ' || num6 "
        "AS Giocata, Sestina FROM Sviluppo ORDER BY rowid");
}

void StampaSviluppo(const QString& tipo, dialogs::FileDialog& dlg) {
    if (tipo != QStringLiteral("foglio") && tipo != QStringLiteral("schedina")) return;
    // Any failure ends the command with its message; no later step runs after one.
    try {
        Module1& m = model();
        if (m.svilAperto && fermaSviluppo()) fermaSviluppo()();
        // With no development in memory the question is skipped and this value leads straight to
        // the choice of a file.
        int risposta = dialogs::vbNo;
        if (m.totSestine != 0)
            risposta = dialogs::msgBox(
                QStringLiteral("Vuoi stampare lo sviluppo corrente ?"),
                dialogs::vbYesNoCancel | dialogs::vbQuestion | dialogs::vbDefaultButton3, kTitolo);
        SorgenteStampa s;
        if (risposta == dialogs::vbYes) {
            s.dblink = 1;
        } else if (risposta == dialogs::vbNo) {
            dlg.fileName = QStringLiteral("*.svi");
            dlg.filter = QStringLiteral("Sviluppo (*.svi)|*.svi");
            dlg.dialogTitle = QStringLiteral("Apri lo sviluppo per la stampa");
            if (!dlg.showOpen()) return;
            // The filter does not bind a typed name, so the ending is checked again, in any letter
            // case.
            if (dlg.fileName.right(3).toUpper() != QStringLiteral("SVI")) {
                dialogs::msgBox(QStringLiteral("File non valido"), dialogs::vbInformation, kTitolo);
                return;
            }
            s.dblink = 0;
            s.dbStampa = dlg.fileName;
            s.rsStampa = sorgenteSviluppo();
        } else {
            // Cancel, the default button, prints nothing.
            return;
        }
        const auto f = finestre().find(tipo);
        // Both a kind never registered and one registered with an empty function end here without
        // a message.
        if (f != finestre().end() && f->second) f->second(s);
    } catch (const dialogs::UnexpectedDialog&) {
        // Passed on to the caller; the handler below would turn it into one more message box.
        throw;
    } catch (const std::exception& e) {
        dialogs::msgBox(QStringLiteral("Error: ") + QString::fromStdString(e.what()), dialogs::vbExclamation,
                        kTitolo);
    }
}

void connect_stampa() {
    // Static, so the lambdas use it without a capture and both kinds of print share the last file.
    static dialogs::FileDialog dlg; // the board's dialog: it keeps the last file chosen
    frmMain::setOpener(Command::StampaFoglio, [] { StampaSviluppo(QStringLiteral("foglio"), dlg); });
    frmMain::setOpener(Command::StampaSchedina, [] { StampaSviluppo(QStringLiteral("schedina"), dlg); });
}

} // namespace pallisk
