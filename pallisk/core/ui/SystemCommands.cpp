/*
 * Runs the File menu's open and save commands around the two procedures handed in. Each command
 * settles on a path, calls the procedure and, only if that returns true, makes the path the
 * current file and puts it in the recent files. A failed or cancelled command therefore leaves
 * both as they were.
 */
#include "pallisk/core/ui/SystemCommands.h"

#include "pallisk/core/Module1.h"
#include "pallisk/core/Registry.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/frmMain.h"

#include <memory>
#include <utility>

namespace pallisk {

namespace {

// The main window's open dialog, kept so that a chosen file is the default of the next use.
dialogs::FileDialog& openDialog() {
    static dialogs::FileDialog d;
    return d;
}
dialogs::FileDialog& saveDialog() {
    static dialogs::FileDialog d;
    return d;
}

// The file just read or written: the current system file, first in the recent files of the
// main window's File menu.
void becomesCurrent(const QString& path) {
    model().fileCorrente = path.toStdString();
    AggiungiRecente(*programSettings(), path);
    // After the settings have the new entry, since the menu reads its list again here.
    if (frmMain* f = windows().frmbase) f->LeggiRecenti();
}

} // namespace

QString DialogoSalva(const QString& proposed, dialogs::FileDialog& dlg) {
    dlg.fileName = proposed;
    dlg.flags = dialogs::cdlOFNOverwritePrompt;
    // "NoTitolo.se8" gives ".se8", hence the filter "*.se8|*.se8" and the default extension "se8",
    // without its dot.
    const QString ext = proposed.right(4);
    dlg.filter = QLatin1Char('*') + ext + QStringLiteral("|*") + ext;
    // A name typed without an extension gets the proposed one, so the file opens again.
    dlg.defaultExt = ext.mid(1);
    if (!dlg.showSave()) return {};
    return dlg.fileName;
}

void mnuFileOpen_Click(const SystemFileProcedures& p) {
    dialogs::FileDialog& d = openDialog();
    d.fileName = QStringLiteral("*.se8");
    d.filter = QStringLiteral("*.se8|*.se8");
    d.dialogTitle = QStringLiteral("Apri sistema e condizioni");
    if (!d.showOpen()) return;
    const QString path = d.fileName;
    // A name typed in the dialog can have any ending, so the filter alone is not enough.
    if (!path.toUpper().endsWith(QStringLiteral("SE8"))) {
        dialogs::msgBox(
            QStringLiteral("Il file scelto non è un sistema di Pallisk (.se8): non viene aperto."),
            dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("Apri sistema e condizioni"));
        return;
    }
    if (p.apriSistema && p.apriSistema(path)) becomesCurrent(path);
}

void mnuFileSaveAs_Click(const SystemFileProcedures& p) {
    const std::string& current = model().fileCorrente;
    // A system that already has a file proposes its full path, so the dialog starts from that
    // file.
    const QString proposed =
        current.empty() ? QStringLiteral("NoTitolo.se8") : QString::fromStdString(current);
    const QString path = DialogoSalva(proposed, saveDialog());
    if (path.isEmpty()) return;
    if (p.salvaFile && p.salvaFile(path)) becomesCurrent(path);
}

void mnuFileSave_Click(const SystemFileProcedures& p) {
    const std::string& current = model().fileCorrente;
    // A system never read or saved has no path yet, so plain save asks for one.
    if (current.empty()) {
        mnuFileSaveAs_Click(p);
        return;
    }
    const QString path = QString::fromStdString(current);
    if (p.salvaFile && p.salvaFile(path)) becomesCurrent(path);
}

void connect_system_files(SystemFileProcedures procedures) {
    // The four closures share one copy of the procedures, which lives as long as any of them is
    // registered.
    auto p = std::make_shared<const SystemFileProcedures>(std::move(procedures));
    frmMain::setOpener(Command::mnuFileOpen, [p] { mnuFileOpen_Click(*p); });
    frmMain::setOpener(Command::mnuFileSave, [p] { mnuFileSave_Click(*p); });
    frmMain::setOpener(Command::mnuFileSaveAs, [p] { mnuFileSaveAs_Click(*p); });
    frmMain::setApriSistema([p](const QString& path) {
        if (p->apriSistema && p->apriSistema(path)) becomesCurrent(path);
    });
}

} // namespace pallisk
