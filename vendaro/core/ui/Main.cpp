#include "vendaro/core/ui/Main.h"

#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "program/folder.h"
#include "vb/textfile.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/settings/Settings.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/SideWindows.h"
#include "vendaro/core/ui/SystemCommands.h"
#include "vendaro/core/ui/frmSplash.h"
#include "vendaro/engine/ui/Frmelab.h"
#include "vendaro/filters/ui/FilterFrames.h"
#include "vendaro/outputs/ui/Archives.h"
#include "vendaro/outputs/ui/frmshow.h"

namespace vendaro {

bool Main(const QString& programFolder) {
    Module1& m = model();

    // 1-3: the program folder, ending with the separator, and the default file names.
    m.app_path = program::appPath(programFolder.toStdString());
    vb::removeAllStaleTemps(m.app_path); // what commands killed in an earlier run left there
    m.sist_nome = "Nuovo.vdz";
    m.arc_nome = "arc_vd.mdb";

    // 4: the settings. A file that cannot be read is reported and start-up ends before any
    // window appears; nothing is written.
    std::string notice;
    try {
        program::loadPasswords<vendaro::PasswordKey>(m.app_path);
        notice = ini_load(m, m.app_path);
    } catch (const program::SettingsError& e) {
        dialogs::msgBox(QString::fromStdString(e.what()), dialogs::vbCritical | dialogs::vbOKOnly,
                        QStringLiteral("Vendaro"));
        return false;
    }
    // A teams database the settings name but cannot be used: the shipped one is in use.
    if (!notice.empty()) dialogs::warn(QString::fromStdString(notice));

    // 5: the sign tables and the captions of the on/off boxes.
    static const char* const signs[] = {"0", "1", "2", "M"};
    for (std::size_t k = 1; k <= 4; ++k) {
        m.segni_cod(k) = static_cast<Byte>(k);
        m.segni_txt(k) = signs[k - 1];
    }
    m.onoff(0) = "Off";
    m.onoff(1) = "On";

    // 6-7: the model reset (the column distance keeps its initial values), then the run flags.
    m.rst_startup();
    m.da_elab = true;
    m.n_col = 0;
    m.titolo = "Vendaro+ v1.0";

    // 8: the main window is loaded but stays hidden until the splash closes.
    auto* frmbase = new Frmbase();
    windows().frmbase = frmbase;
    frmbase->load();
    connect_side_windows(*frmbase);
    connect_system_commands(*frmbase);
    connect_filters(*frmbase);
    connect_archives(*frmbase);
    connect_frmshow(*frmbase);

    // 9: the splash, not modal; closing it shows the main window.
    windows().showSplash(m.app_path);
    return true;
}

void shutdown() {
    shutdown_frmelab();
    side_windows().close();
    windows().close();
}

} // namespace vendaro
