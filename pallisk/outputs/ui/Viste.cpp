/*
 * Opens the archive views as grid windows inside the main window's MDI area, and the dream book as
 * a window of its own. connect_views registers an opener for each view; it runs apriVista, which
 * brings forward the window kept in the view's slot or has nuovaGriglia build one, fills in its
 * settings and lets mostraGriglia load and show it. Windows are remembered through QPointer, so a
 * destroyed one reads as null, and isLoaded() tells a usable window from one that merely still
 * exists.
 */
#include "pallisk/outputs/ui/Viste.h"

#include "pallisk/core/Archivio.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/ui/Module1_ui.h"
#include "pallisk/core/ui/frmDocument.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/outputs/ui/frmDataGrid.h"
#include "pallisk/outputs/ui/frmSpoglio.h"
#include "sidewin/dreambookform.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace pallisk {

namespace {

QPointer<frmDataGrid>& condivisa() {
    static QPointer<frmDataGrid> w;
    return w;
}

QPointer<sidewin::DreamBookForm>& smorfia() {
    static QPointer<sidewin::DreamBookForm> w;
    return w;
}

void mostraSmorfia(frmMain& main) {
    if (smorfia() && smorfia()->isLoaded()) {
        smorfia()->activate();
        return;
    }
    // Clears away a window that exists but is no longer loaded; deleting null does nothing.
    delete smorfia().data();
    // No separator is added, so percorso must end with one.
    const std::string path = model().percorso + "smorfia.mdb";
    auto* w = new sidewin::DreamBookForm(QString::fromStdString(path), connect(PasswordKey::Archive),
                                         QStringLiteral("Smorfia Napoletana"), &main);
    w->setObjectName(QStringLiteral("Form5"));
    if (!w->apri()) {
        // Only the dream-book closes: the system on the board stays.
        delete w;
        return;
    }
    smorfia() = w;
    forms::centreOnScreen(w);
    w->show();
    w->activate();
}

} // namespace

frmDataGrid* nuovaGriglia(frmMain& main) {
    auto* w = new frmDataGrid();
    // The views open at their own size over the maximised board.
    main.mdiArea()->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
    QMdiSubWindow* sub = main.mdiArea()->addSubWindow(
        w, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->setObjectName(QStringLiteral("frmDataGrid_window"));
    // The frame stays hidden until mostraGriglia finds the grid loaded, so a failed load shows
    // nothing.
    sub->hide();
    // The frame goes with its grid, but later, because this runs while the grid inside it is still
    // unloading.
    w->onNextUnload([sub](bool) { sub->deleteLater(); });
    QPointer<frmMain> m = &main;
    w->rilasciaBottone = [m](int b) {
        if (m) m->setToolPressed(b, false);
    };
    w->segnaNumero = [](int n) {
        // CliccaNumero counts from 0 and isMarked from 1, hence n - 1. A number already marked is
        // left alone.
        if (frmDocument* t = tavola(); t && !t->tavola().isMarked(n)) t->CliccaNumero(n - 1);
    };
    w->puoSegnare = [] { return !model().svilAperto && !model().condAperto; };
    return w;
}

void mostraGriglia(frmDataGrid* w) {
    w->load();
    if (!w->isLoaded()) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        sub->showNormal();
        if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    }
    w->show();
    w->activate();
}

frmDataGrid* apriVista(frmMain& main, const VistaArchivio& v) {
    Module1& m = model();
    // A reference, so that the assignment further down records the new window in the model itself.
    QPointer<QObject>& slot = m.vista[static_cast<std::size_t>(v.slot)];
    // The view's button stays pressed while the view is open, also when a click on it let it go.
    if (v.bottone > 0) main.setToolPressed(v.bottone, true);
    if (auto* open = qobject_cast<frmDataGrid*>(slot.data()); open && open->isLoaded()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) {
            sub->showNormal();
            if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
        }
        return open;
    }
    frmDataGrid* w = nuovaGriglia(main);
    slot = w;
    // The settings are filled in before mostraGriglia, which loads the window.
    w->titolo = QString::fromUtf8(v.titolo);
    w->icona = QString::fromStdString(m.percorso) + QString::fromUtf8(v.icona);
    w->visButt = v.bottone;
    w->menuArch = main.findChild<QAction*>(QString::fromUtf8(v.menu));
    w->distanze = v.distanze;
    w->distpari = v.distpari;
    w->database = QString::fromStdString(m.percorso + "estraz.mdb");
    w->connessione = connect(PasswordKey::Archive);
    // A view without a query of its own gets the archive's, built from anno0.
    w->sorgente = v.sorgente.empty() ? sorgenteArchivio(m.anno0) : v.sorgente;
    if (v.slot == kSlotArchivio) {
        w->dopoModifica = [] { return CreaSenal8(); };
        w->prossimoId = [] {
            // The database is opened anew at each call, so the number takes account of rows added
            // since the last one.
            db::Database d =
                db::Database::open(model().percorso + "estraz.mdb", connect(PasswordKey::Archive));
            return prossimaEstrazione(d);
        };
    }
    mostraGriglia(w);
    return w;
}

frmDataGrid* grigliaCondivisa() {
    frmDataGrid* w = condivisa().data();
    return w && w->isLoaded() ? w : nullptr;
}

void setGrigliaCondivisa(frmDataGrid* w) {
    condivisa() = w;
}

void connect_views(frmMain& main) {
    QPointer<frmMain> m = &main;
    for (const VistaArchivio& v : visteArchivio()) {
        const Command c = vistaCommand(QString::fromUtf8(v.chiavi.front()));
        // The openers keep this address after the loop has ended, so the list behind
        // visteArchivio() must outlive them.
        const VistaArchivio* view = &v;
        frmMain::setOpener(c, [m, view] {
            if (m) apriVista(*m, *view);
        });
    }
    frmMain::setOpener(Command::frmSpoglio, [m] {
        if (m) mostraSpoglio(*m);
    });
    frmMain::setOpener(Command::Form5, [m] {
        if (m) mostraSmorfia(*m);
    });
}

} // namespace pallisk
