#include "vendaro/filters/ui/FilterFrames.h"

#include "filters/windowtable.h"
#include "program/openers.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/SideWindows.h"
#include "vendaro/filters/ui/FrmPres.h"
#include "vendaro/filters/ui/frmand.h"
#include "vendaro/filters/ui/frmcons.h"
#include "vendaro/filters/ui/frmdists.h"
#include "vendaro/filters/ui/frmexp.h"
#include "vendaro/filters/ui/frmint.h"
#include "vendaro/filters/ui/frmor.h"
#include "vendaro/filters/ui/frmpar.h"
#include "vendaro/filters/ui/frmseq.h"
#include "vendaro/filters/ui/frmsimm.h"

#include <QPointer>

namespace vendaro {

namespace {

const QString kResetFilters = QStringLiteral(
    "Attenzione: questa operazione cancellerà tutti i filtri ed i relativi punti. Continuare ?");
const QString kResetAll =
    QStringLiteral("Attenzione: questa operazione cancellerà tutte le impostazioni. Continuare ?");
const QString kResetSequences = QStringLiteral(
    "Attenzione: questa operazione cancellerà tutte le sequele e le relative presenze. Continuare ?");

} // namespace

const std::vector<FilterWindowInfo>& filter_windows() {
    static const std::vector<FilterWindowInfo> table = {
        {QStringLiteral("FrmPres"), QStringLiteral("Presenze"), 4845, 750, kResetAll, false, true},
        {QStringLiteral("frmdists"), QStringLiteral("Distanze segni"), 4600, 1000, kResetAll, false, false},
        {QStringLiteral("frmpar"), QStringLiteral("Paralleli"), 4200, 2000, kResetAll, false, false},
        {QStringLiteral("frmsimm"), QStringLiteral("Simmetrie"), 4200, 2000, kResetAll, true, false},
        {QStringLiteral("frmand"), QStringLiteral("Filtri AND"), 1800, 1450, kResetFilters, false, false},
        {QStringLiteral("frmor"), QStringLiteral(" Filtri OR"), 1800, 1450, kResetFilters, false, false},
        {QStringLiteral("frmint"), QStringLiteral(" Interruzioni"), 3100, 1800, kResetAll, false, false},
        {QStringLiteral("frmcons"), QStringLiteral("Consecutività"), 4150, 2600, kResetAll, false, false},
        {QStringLiteral("frmseq"), QStringLiteral(" Sequele"), 1800, 2000, kResetSequences, false, false},
        {QStringLiteral("frmexp"), QStringLiteral(" Filtra per risultato"), 0, 0, kResetAll, true, false},
    };
    return table;
}

const FilterWindowInfo& filter_window(const QString& window) {
    return filters::windowRow(filter_windows(), window);
}

filters::FrameLayout filter_frame(const QString& window, int widthTw, int heightTw) {
    const FilterWindowInfo& w = filter_window(window);
    return {w.window, w.caption, widthTw,     heightTw, false,
            w.leftTw, w.topTw,   w.resetText, w.modal,  w.storeOnClose};
}

QIcon history_picture() {
    return QIcon(QString::fromStdString(model().app_path) + QStringLiteral("icons/grafico.svg"));
}

void connect_filters(Frmbase& main) {
    // Every "?" shows the help on its index of topics, modal from a modal window.
    filters::FilterWindow::setHelp([](bool modal) { side_windows().showHelp(modal); });
    program::connectWindow<FrmPres>(main, Command::FrmPres);
    program::connectWindow<frmdists>(main, Command::frmdists);
    program::connectWindow<frmpar>(main, Command::frmpar);
    program::connectWindow<frmsimm>(main, Command::frmsimm);
    program::connectWindow<frmand>(main, Command::frmand);
    program::connectWindow<frmor>(main, Command::frmor);
    program::connectWindow<frmint>(main, Command::frmint);
    program::connectWindow<frmcons>(main, Command::frmcons);
    program::connectWindow<frmseq>(main, Command::frmseq);
    program::connectWindow<frmexp>(main, Command::frmexp);
    Frmbase* f = &main;
    Frmbase::setOpener(Command::frmexp_unseen, [f] { frmexp_unseen(f); });
}

} // namespace vendaro
