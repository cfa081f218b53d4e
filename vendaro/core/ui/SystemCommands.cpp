// "Apri", "Salva" and "Converti in Excel". The model part of each is in SystemFile.cpp and
// WorkbookExport.cpp, which refuse a bad file or a bad state before they change anything; here
// are the dialogs, the questions, the messages and the rewriting of the window's controls.

#include "vendaro/core/ui/SystemCommands.h"

#include "db/recordset.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/controls.h"
#include "forms/pointer.h"
#include "program/questions.h"
#include "vb/strings.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/SystemFile.h"
#include "vendaro/core/WorkbookExport.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Main.h"
#include "vendaro/core/ui/Module1_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cstddef>
#include <exception>
#include <string>

namespace vendaro {

namespace {

const QString kSystemFilter = QStringLiteral("File *.vdz|*.vdz");
const QString kWorkbookFilter = QStringLiteral("File *.xlsx|*.xlsx");
constexpr int kOpenFlags = 6150; // hide read-only, ask before replacing, folder and file must exist
constexpr int kSaveFlags =
    dialogs::cdlOFNOverwritePrompt | dialogs::cdlOFNHideReadOnly | dialogs::cdlOFNPathMustExist;

// The window's dialog of the system files: the file name it returns stays as the default of its
// next use.
dialogs::FileDialog& CommonDialog1() {
    static dialogs::FileDialog d;
    return d;
}
// The dialog of the workbook export, apart, so that a workbook's name is never proposed for
// opening a system.
dialogs::FileDialog& CommonDialog2() {
    static dialogs::FileDialog d;
    return d;
}

using dialogs::qs;

using dialogs::fail;
using dialogs::warn;

void setCaption(Frmbase& f) {
    const Module1& m = model();
    f.setWindowTitle(qs(m.titolo + ": " + m.sist_nome));
}

// The percentages switch as the model holds it.
void showPercentagesSwitch(Frmbase& f) {
    const bool on = model().picc_on == 1;
    f.Chkpicc->setChecked(on);
    f.Chkpicc->setText(on ? QStringLiteral("Abilitato") : QStringLiteral("Disabilitato"));
    forms::setBackColor(f.Chkpicc, on ? QColor(192, 192, 255) : forms::vbColor(0x8000000Fu));
}

// The window after the model took an opened system, with busy set: the teams, the sign grid,
// the percentages and their totals, the switches, the contest and the date, the commands.
void showOpenedSystem(Frmbase& f) {
    Module1& m = model();
    // The teams database of the file (or the one in use), its teams in every list.
    f.Data1_Refresh();
    f.fill_teams();
    for (std::size_t p = 1; p <= 12; ++p) {
        if (m.sqd_id(p) == 1) continue;
        QComboBox* list = f.teamList(static_cast<int>(p));
        list->setCurrentIndex(list->findData(static_cast<qlonglong>(m.sqd_id(p))));
    }
    if (db::Recordset* rs = f.Data1->Recordset()) rs->moveFirst();

    // Each sign box through its own handler: base, its percentage box, the counts, the commands.
    for (int p = 1; p <= 12; ++p)
        for (int s = 1; s <= 4; ++s) {
            f.signBox(p, s)->setChecked(m.base(static_cast<std::size_t>(p), static_cast<std::size_t>(s)) ==
                                        1);
            f.check1_MouseUp(4 * (p - 1) + s, 0);
        }

    for (int p = 1; p <= 12; ++p) {
        for (int s = 1; s <= 4; ++s) {
            const Integer v = m.picchetto(static_cast<std::size_t>(p), static_cast<std::size_t>(s));
            f.percBox(p, s)->setText(v == 0 ? QString() : QString::number(v));
        }
        f.showTotal(p);
    }
    showPercentagesSwitch(f);
    (m.rid_gar == 2 ? f.Option1 : f.Option2)->setChecked(true);
    f.chkrid->setChecked(m.rid_on == 1);

    // The contest and date boxes show what the model holds and hand back what they show.
    f.TxtConcorso->setText(qs(m.concorso));
    m.concorso = f.TxtConcorso->text().toStdString();
    f.txtdata->setText(m.data_conc == "__/__/__" ? QString() : qs(m.data_conc));
    m.data_conc = f.txtdata->displayText().toStdString();

    out_on();
    m.da_elab = false;
    setCaption(f);
}

void cmdopen_Click() {
    Frmbase* f = windows().frmbase;
    if (!f) return;
    Module1& m = model();
    dialogs::FileDialog& dlg = CommonDialog1();
    dlg.initDir = qs(m.app_path);
    dlg.filter = kSystemFilter;
    dlg.filterIndex = 1;
    dlg.flags = kOpenFlags;
    dlg.defaultExt.clear();
    if (!dlg.showOpen()) return;
    const std::string path = vb::trim(dlg.fileName.toStdString());
    if (!has_vdz_extension(path)) return;

    // The change test sees the boxes and the team lists as they stand.
    picc_leggi();
    sqd_leggi();
    if (m.cond_diff() && !program::confirmReplaceSystem()) return;

    std::string error, notice;
    {
        forms::HourGlass hourglass;
        QCoreApplication::processEvents();
        m.busy = true;
        try {
            // A refused file changes nothing, so the window stays as it is.
            const OpenResult r = open_system(m, path);
            if (r.teams_kept) notice = r.notice;
            showOpenedSystem(*f);
        } catch (const std::exception& e) {
            error = e.what();
        }
        m.busy = false;
    }
    if (!error.empty()) fail(error);
    if (!notice.empty()) warn(notice);
}

void cmdsave_Click() {
    Frmbase* f = windows().frmbase;
    if (!f) return;
    // Saved from the menu, the date box may not have been left.
    if (!f->txtdata_Validate()) return;
    Module1& m = model();
    // The file pairs the settings with the columns of their development.
    picc_leggi();
    sqd_leggi();
    if (m.cond_diff())
        return warn("Il sistema è stato cambiato. Prima di salvarlo è necessaria una nuova elaborazione.");

    dialogs::FileDialog& dlg = CommonDialog1();
    dlg.initDir = qs(m.app_path);
    dlg.fileName = qs(m.sist_nome);
    dlg.filter = kSystemFilter;
    dlg.filterIndex = 1;
    dlg.flags = kSaveFlags;
    // A name typed without ".vdz" gets it in the dialog, so the question before replacing a file
    // is asked for the file really written.
    dlg.defaultExt = QStringLiteral(".vdz");
    if (!dlg.showSave()) return;
    const std::string path = dlg.fileName.toStdString();

    std::string error;
    {
        forms::HourGlass hourglass;
        try {
            save_system(m, path);
            setCaption(*f);
        } catch (const SystemFileError& e) {
            error = e.what();
        }
    }
    if (!error.empty()) fail(error);
}

void Command5_Click() {
    Frmbase* f = windows().frmbase;
    if (!f) return;
    Module1& m = model();
    picc_leggi();
    sqd_leggi();
    try {
        check_export_allowed(m);
    } catch (const ExportError& e) {
        return warn(e.what());
    }

    dialogs::FileDialog& dlg = CommonDialog2();
    dlg.fileName = qs(m.app_path) + QStringLiteral("nuovo.xlsx");
    dlg.filter = kWorkbookFilter;
    dlg.filterIndex = 1;
    dlg.flags = kSaveFlags;
    dlg.defaultExt = QStringLiteral(".xlsx");
    if (!dlg.showSave()) return;
    const std::string path = dlg.fileName.toStdString();

    QCoreApplication::processEvents();
    std::string refusal, error;
    {
        forms::HourGlass hourglass;
        // Repaints go on while the workbook is written; a click must not start another command.
        const auto yield = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
        try {
            export_workbook(m, path, yield);
        } catch (const ExportError& e) {
            (e.kind() == ExportError::Kind::TooMany ? refusal : error) = e.what();
        }
    }
    if (!refusal.empty()) warn(refusal);
    if (!error.empty()) fail(error);
}

} // namespace

void connect_system_commands(Frmbase&) {
    Frmbase::setOpener(Command::cmdopen, cmdopen_Click);
    Frmbase::setOpener(Command::cmdsave, cmdsave_Click);
    Frmbase::setOpener(Command::cmdtoxls, Command5_Click);
}

} // namespace vendaro
