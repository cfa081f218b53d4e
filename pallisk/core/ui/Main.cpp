#include "pallisk/core/ui/Main.h"

#include "dialogs/dialogs.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/settings/Settings.h"
#include "pallisk/core/ui/Module1_ui.h"
#include "pallisk/core/ui/Module3.h"
#include "pallisk/core/ui/SideWindows.h"
#include "pallisk/core/ui/StampaSviluppo.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmSplash.h"
#include "pallisk/core/ui/frmWait.h"
#include "pallisk/core/ui/frmopt.h"
#include "pallisk/engine/ui/frmSviluppo.h"
#include "pallisk/filters/ui/frmCondizioni.h"
#include "pallisk/outputs/ui/FinestraStampa.h"
#include "pallisk/outputs/ui/Viste.h"
#include "program/folder.h"

#include <QDir>

namespace pallisk {

Windows& windows() {
    static Windows w;
    return w;
}

bool Main(const QString& programFolder) {
    Module1& m = model();
    m.percorso = program::appPath(programFolder.toStdString());
    // Every data file is opened by its full path; the current folder is the program folder too,
    // as the program always had it.
    QDir::setCurrent(programFolder);

    // The settings come before any window: a file that cannot be read is reported and start-up
    // ends, writing nothing.
    try {
        load_passwords(m.percorso);
        ini_load(m, m.percorso);
    } catch (const program::SettingsError& e) {
        dialogs::msgBox(QString::fromStdString(e.what()), dialogs::vbCritical | dialogs::vbOKOnly,
                        QStringLiteral("Pallisk"));
        return false;
    }

    // 1: the main window, loaded but not shown.
    auto* main = new frmMain();
    windows().frmbase = main;
    main->load();
    connect_side_windows(*main);
    connect_stampa();
    connect_stampe(main);
    connect_sviluppo(*main);
    connect_conditions(*main);
    connect_views(*main);
    // The settings' OK rebuilds the working draw table from the new start year.
    frmopt::setRicreaArchivio([] { CreaSenal8(); });
    connect_file_commands();

    // 2: the splash, not modal; closing it shows the main window.
    windows().splash = new frmSplash(m.percorso, main);
    windows().splash->present();
    return true;
}

void shutdown() {
    destroyWaitWindow();
    side_windows().close();
    windows().close();
    // The openers of a run end with it.
    frmMain::clearOpeners();
}

} // namespace pallisk
