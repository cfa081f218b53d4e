// The main window's "Nuovo", "Apri", "Salva" and "Genera file colonnare". The model part of each
// is in SystemFile.cpp and ColumnList.cpp, which refuse a bad file or a bad state before they
// change anything; here are the dialogs, the questions, the messages and the rewriting of the
// window's controls.

#include "corvane/core/ui/SystemCommands.h"

#include "corvane/core/ColumnList.h"
#include "corvane/core/Module1.h"
#include "corvane/core/SystemFile.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Main.h"
#include "corvane/core/ui/Module1_ui.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/events.h"
#include "forms/pointer.h"
#include "program/questions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>

#include <exception>
#include <string>

namespace corvane {

namespace {

const QString kTitle = QStringLiteral("Corvane v2.1");
const QString kSystemFilter = QStringLiteral("File *.cv2|*.cv2");
const QString kColumnFilter = QStringLiteral("File *.col|*.col");
constexpr int kOpenFlags =
    dialogs::cdlOFNFileMustExist | dialogs::cdlOFNPathMustExist | dialogs::cdlOFNHideReadOnly;
constexpr int kSaveFlags =
    dialogs::cdlOFNOverwritePrompt | dialogs::cdlOFNHideReadOnly | dialogs::cdlOFNPathMustExist;

// Each command keeps its dialog for the whole run, as the window kept its common dialogs.
dialogs::FileDialog& openDialog() {
    static dialogs::FileDialog d;
    return d;
}
dialogs::FileDialog& saveDialog() {
    static dialogs::FileDialog d;
    return d;
}
dialogs::FileDialog& columnDialog() {
    static dialogs::FileDialog d;
    return d;
}

using dialogs::fail;
using dialogs::qs;
using dialogs::warn;

// The outcome of a step run under the hourglass, shown once the normal pointer is back.
struct Outcome {
    QString message;
    bool refused = false; // warn() instead of fail()
    bool ok() const { return message.isEmpty(); }
    void show() const {
        if (ok()) return;
        if (refused) {
            warn(message);
        } else {
            fail(message);
        }
    }
};

template <class Fn> Outcome attempt(Fn&& fn) {
    Outcome out;
    try {
        fn();
    } catch (const SystemFileError& e) {
        using K = SystemFileError::Kind;
        out.message = qs(e.what());
        out.refused = e.kind() == K::Changed || e.kind() == K::NoResult || e.kind() == K::BadName;
    } catch (const ColumnListError& e) {
        using K = ColumnListError::Kind;
        out.message = qs(e.what());
        out.refused = e.kind() == K::Changed || e.kind() == K::NoResult;
    } catch (const std::exception& e) {
        out.message = qs(e.what());
    }
    return out;
}

void setCaption(Frmbase& f, const QString& separator) {
    f.setWindowTitle(kTitle + separator + qs(model().nome_sist));
}

void setReductionPanel(Frmbase& f, const QString& caption) {
    if (auto* panel = f.StatusBar1->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel2")))
        panel->setText(caption);
}

QString reductionText(const Module1& m) {
    return m.rid_tipo != 0 ? QStringLiteral("Riduzione: N - %1").arg(m.rid_tipo - 1)
                           : QStringLiteral("Riduzione: -");
}

void emptyPicker(DBCombo* picker) {
    picker->setCurrentIndex(-1);
    picker->setEditText(QString());
}

// The picker shows the name of the team numbered `id` among the rows of Data1. No team (0), or a
// number the archive does not hold, leaves it empty.
void showTeam(Frmbase& f, DBCombo* picker, Long id) {
    dbgrid::RecordsetModel* rows = f.Data1->model();
    const int row = id != 0 ? rows->findRow(QStringLiteral("ID_squadra"), id) : -1;
    if (row < 0) {
        emptyPicker(picker);
        return;
    }
    picker->setCurrentIndex(row);
    picker->setEditText(dbgrid::displayText(rows->value(row, QStringLiteral("nome"))));
}

// The window after an opened system, while upd_lock holds the change handling back.
void showOpenedSystem(Frmbase& f) {
    Module1& m = model();
    f.bind_teams();
    for (int i = 1; i <= 13; ++i)
        for (int side = 1; side <= 2; ++side)
            showTeam(f, f.teamPicker(i, side),
                     m.sqd(static_cast<std::size_t>(i), static_cast<std::size_t>(side)));
    f.base_disp();
    f.picc_disp();
    for (int i = 1; i <= 13; ++i)
        f.box_rule(i);
    f.Checkpicc->setChecked(m.picc_on == 1);
    f.Text4->setText(qs(m.conc_n));
    f.Text5->setText(qs(m.conc_data));
    f.disp_fdtcol();
    setReductionPanel(f, reductionText(m));
    cond_on();
    out_on();
    setCaption(f, QStringLiteral(": "));
    f.Data1_Refresh();
}

// The window after "Nuovo" reset the model. The change handling runs as for any change.
void showNewSystem(Frmbase& f) {
    Module1& m = model();
    cond_off();
    out_off();
    f.Data1->DatabaseName = qs(m.app_path + m.arc_sqd);
    f.Data1_Refresh();
    for (int i = 1; i <= 13; ++i)
        for (int side = 1; side <= 2; ++side)
            emptyPicker(f.teamPicker(i, side));
    f.base_disp();
    f.disp_fdtcol();
    f.Text4->setText(QString());
    f.Text5->setText(QString());
    f.picc_azzera = true;
    for (int i = 1; i <= 13; ++i)
        for (int s = 1; s <= 3; ++s)
            f.percBox(i, s)->setText(QStringLiteral("0"));
    for (int i = 1; i <= 13; ++i)
        for (int s = 1; s <= 3; ++s)
            f.percBox(i, s)->setEnabled(false);
    f.Checkpicc->setChecked(false);
    setReductionPanel(f, QStringLiteral("Riduzione: -"));
    setCaption(f, QStringLiteral(":  "));
    f.picc_azzera = false;
}

void cmdnew_Click() {
    Frmbase* f = windows().frmbase;
    if (!f) return;
    if (!program::confirmNewSystem()) return;
    Outcome out;
    std::string notice;
    {
        forms::HourGlass busy;
        // The settings are read before anything is reset, so a failure leaves the window as it is.
        out = attempt([&] { notice = new_system(model()); });
        if (out.ok()) showNewSystem(*f);
    }
    out.show();
    if (out.ok() && !notice.empty()) warn(qs(notice));
}

void cmdopen_Click() {
    Frmbase* f = windows().frmbase;
    if (!f) return;
    Module1& m = model();
    dialogs::FileDialog& dlg = openDialog();
    dlg.filter = kSystemFilter;
    dlg.filterIndex = 1;
    dlg.initDir = qs(m.app_path);
    dlg.flags = kOpenFlags;
    if (!dlg.showOpen()) return;
    const std::string path = dlg.fileName.toStdString();
    if (!has_cv2_extension(path)) return;

    // The change test sees the percentage boxes as they stand.
    get_perc();
    if (m.sist_cmp() == -1 && !program::confirmReplaceSystem()) return;

    Outcome out;
    OpenResult opened;
    {
        forms::HourGlass busy;
        QCoreApplication::processEvents();
        forms::UpdateLock<Integer> lock(m.upd_lock);
        // A refused file changes neither the model nor "sist.mdb", so the window stays as it is.
        out = attempt([&] { opened = open_system(m, path); });
        if (out.ok()) showOpenedSystem(*f);
    }
    out.show();
    if (out.ok() && opened.archive_replaced) warn(qs(opened.notice));
}

void cmdsave_Click() {
    Frmbase* f = windows().frmbase;
    if (!f) return;
    Module1& m = model();
    dialogs::FileDialog& dlg = saveDialog();
    dlg.filter = kSystemFilter;
    dlg.filterIndex = 1;
    dlg.fileName = qs(m.app_path + m.nome_sist);
    dlg.flags = kSaveFlags;
    // A name typed without ".cv2" gets it in the dialog, so the question before replacing an
    // existing file is asked for the file really written.
    dlg.defaultExt = QStringLiteral(".cv2");
    if (!dlg.showSave()) return;
    const std::string path = dlg.fileName.toStdString();

    // The file pairs the settings with the columns of their development: the change test must
    // see the percentage boxes as they stand.
    get_perc();
    Outcome out;
    {
        forms::HourGlass busy;
        out = attempt([&] { save_system(m, path); });
        if (out.ok()) setCaption(*f, QStringLiteral(": "));
    }
    out.show();
}

void cmdmkcol_Click() {
    Frmbase* f = windows().frmbase;
    if (!f) return;
    Module1& m = model();
    Outcome out = attempt([&] { check_colfile_allowed(m); });
    if (!out.ok()) return out.show();

    dialogs::FileDialog& dlg = columnDialog();
    dlg.filter = kColumnFilter;
    dlg.filterIndex = 1;
    dlg.fileName = qs(m.app_path) + QStringLiteral("nuovo.col");
    dlg.flags = kSaveFlags;
    if (!dlg.showSave()) return;
    const std::string path = dlg.fileName.toStdString();
    {
        forms::HourGlass busy;
        // Repaints go on while the file is written; a click must not start another command.
        const YieldFn yield = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
        out = attempt([&] { genera_file_colonnare(m, path, yield); });
    }
    out.show();
}

} // namespace

void connect_system_commands(Frmbase&) {
    Frmbase::setOpener(Command::cmdnew, cmdnew_Click);
    Frmbase::setOpener(Command::cmdopen, cmdopen_Click);
    Frmbase::setOpener(Command::cmdsave, cmdsave_Click);
    Frmbase::setOpener(Command::cmdmkcol, cmdmkcol_Click);
}

} // namespace corvane
