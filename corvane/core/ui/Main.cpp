#include "corvane/core/ui/Main.h"

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/settings/Settings.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Module1_ui.h"
#include "corvane/core/ui/SideWindows.h"
#include "corvane/core/ui/SystemCommands.h"
#include "corvane/core/ui/frmSplash.h"
#include "corvane/engine/ui/frmauto.h"
#include "corvane/engine/ui/frmelab.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/outputs/ui/Outputs.h"
#include "corvane/outputs/ui/frmcol.h"
#include "corvane/outputs/ui/frmteams.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "program/folder.h"
#include "vb/textfile.h"

namespace corvane {

namespace {

// Connects the windows the main window opens to its commands.
void connect_windows(Frmbase& main) {
    connect_system_commands(main);
    connect_side_windows(main);
    connect_frmauto(main);
    connect_outputs(main);
    connect_frmteams(main);
    connect_frmcol(main);
    connect_filters(main);
    Frmbase::setOpener(Command::frmelab, [] {
        show_frmelab(windows().frmbase,
                     {reduction_with_guarantee(), [] { side_windows().showHelp(); }, [] { get_perc(); }});
    });
}

} // namespace

bool Main(const QString& programFolder) {
    Module1& m = model();

    // 1-3: the program folder always ends with the separator; default file names.
    const std::string app_path = program::appPath(programFolder.toStdString());
    vb::removeAllStaleTemps(app_path); // what commands killed in an earlier run left there

    // 4-6: the settings. A failure is reported and start-up ends before any window appears.
    std::string notice;
    try {
        program::loadPasswords<corvane::PasswordKey>(app_path);
        notice = ini_load(m, app_path, password(PasswordKey::Settings));
    } catch (const StartupError& e) {
        dialogs::msgBox(QString::fromStdString(e.what()), dialogs::vbCritical | dialogs::vbOKOnly,
                        QStringLiteral("Corvane"));
        return false;
    }
    // A teams archive the settings name but cannot be used: the shipped one is in use.
    if (!notice.empty()) dialogs::warn(QString::fromStdString(notice));
    m.app_path = app_path;
    m.nome_sist = "nuovo.cv2";
    m.arc_col = "colonne.mdb";

    // 7-8: every part of the model reset, then the run flags.
    m.reset_all();
    m.col_cap = 3000;
    m.annulla = true;
    m.rid_fatta = 0;
    m.upd_lock = 0;
    m.stampa_ok = 0;

    // 9: the main window is loaded but stays hidden until the splash closes.
    auto* frmbase = new Frmbase();
    windows().frmbase = frmbase;
    frmbase->load();
    connect_windows(*frmbase);

    // 10: the splash, not modal; closing it shows the main window.
    windows().showSplash(app_path);
    return true;
}

void shutdown() {
    shutdown_frmelab();
    side_windows().close();
    windows().close();
}

} // namespace corvane
