/*
 * Connects the filter windows to the main window's commands and supplies what they share. A static
 * table describes each window, and filter_frame joins its row with the size the caller gives.
 * connect_filters registers the openers; those of frmpicc and frmdistc, and the unseen run of
 * frmdistc, first go through refresh_percentages, which renews the percentages in the model or
 * reports failure. The other functions are thin passages between the model and the general helpers
 * of the filters namespace.
 */
#include "corvane/filters/ui/FilterFrames.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Module1_ui.h"
#include "corvane/core/ui/SideWindows.h"
#include "corvane/filters/ui/Frmpres.h"
#include "corvane/filters/ui/frmand.h"
#include "corvane/filters/ui/frmcons.h"
#include "corvane/filters/ui/frmdistc.h"
#include "corvane/filters/ui/frmdists.h"
#include "corvane/filters/ui/frmfder2.h"
#include "corvane/filters/ui/frmint.h"
#include "corvane/filters/ui/frmor.h"
#include "corvane/filters/ui/frmpar.h"
#include "corvane/filters/ui/frmpicc.h"
#include "corvane/filters/ui/frmseq.h"
#include "corvane/filters/ui/frmsimm.h"
#include "corvane/outputs/Checking.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "filters/history.h"
#include "filters/percentages.h"
#include "filters/windowtable.h"
#include "forms/pointer.h"
#include "forms/windowslot.h"

#include "vb/number.h"

#include <algorithm>

namespace corvane {

namespace {

// The question belonging to a window's reset. Each row of the table picks the text that fits what
// its reset clears.
const QString kResetAll =
    QStringLiteral("Attenzione: questa operazione cancellerà tutte le impostazioni. Continuare ?");
const QString kResetFilters = QStringLiteral(
    "Attenzione: questa operazione cancellerà tutti i filtri ed i relativi punti. Continuare ?");
const QString kResetSequences = QStringLiteral(
    "Attenzione: questa operazione cancellerà tutte le sequele e le relative presenze. Continuare ?");
const QString kResetFormulas =
    QStringLiteral("Attenzione: questa operazione cancellerà tutte le formule.   Continuare ?");

} // namespace

const std::vector<FilterWindowInfo>& filter_windows() {
    const QString abilita = QStringLiteral("Abilita");
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid. The values of a row are positional: where a window lacks a control or a chart window,
    // {} must hold the place, as the four in the first row do.
    static const std::vector<FilterWindowInfo> table = {
        {QStringLiteral("frmpicc"),
         QStringLiteral("Picchetto"),
         false,
         1500,
         1400,
         {},
         {},
         {},
         {},
         kResetAll},
        {QStringLiteral("Frmpres"), QStringLiteral(" Presenze"), false, 1830, 1270, QStringLiteral("Check12"),
         abilita, QStringLiteral("Command4"), QStringLiteral("frmstpr"), kResetAll},
        {QStringLiteral("frmint"), QStringLiteral(" Interruzioni"), false, 1300, 1200,
         QStringLiteral("Check3"), abilita, QStringLiteral("Command6"), QStringLiteral("frmstif"), kResetAll},
        {QStringLiteral("frmand"), QStringLiteral(" Filtri AND"), false, 600, 700, QStringLiteral("Check1"),
         abilita, QStringLiteral("Command5"), QStringLiteral("frmstand"), kResetFilters},
        {QStringLiteral("frmcons"), QStringLiteral("Consecutività"), false, 2190, 1285,
         QStringLiteral("Check12"), abilita, QStringLiteral("Command6"), QStringLiteral("frmstcf"),
         kResetAll},
        {QStringLiteral("frmor"), QStringLiteral(" Filtri OR"), false, 600, 1500, QStringLiteral("Check1"),
         abilita, QStringLiteral("Command5"), QStringLiteral("frmstor"), kResetFilters},
        {QStringLiteral("frmseq"), QStringLiteral(" Sequele"), false, 600, 1500, QStringLiteral("Check1"),
         QStringLiteral("&Abilita"), QStringLiteral("Command5"), QStringLiteral("frmstseq"), kResetSequences},
        // The derived formulas window draws its chart inside itself.
        {QStringLiteral("frmfder2"),
         QStringLiteral("Formule derivate"),
         false,
         1000,
         1300,
         QStringLiteral("Check2"),
         abilita,
         QStringLiteral("Command2"),
         {},
         kResetFormulas},
        {QStringLiteral("frmdistc"),
         QStringLiteral("Distanza colonne"),
         true,
         0,
         0,
         QStringLiteral("Check1"),
         abilita,
         {},
         {},
         kResetAll},
        {QStringLiteral("frmdists"), QStringLiteral("Distanze segni"), false, 1500, 1150,
         QStringLiteral("Check12"), abilita, QStringLiteral("Command4"), QStringLiteral("frmstds"),
         kResetAll},
        {QStringLiteral("frmpar"), QStringLiteral("Paralleli"), false, 1500, 1150, QStringLiteral("Check12"),
         abilita, QStringLiteral("Command6"), QStringLiteral("frmstpar"), kResetAll},
        {QStringLiteral("frmsimm"), QStringLiteral("Simmetrie"), false, 1500, 1150, QStringLiteral("Check12"),
         abilita, QStringLiteral("Command6"), QStringLiteral("frmstsim"), kResetAll},
    };
    return table;
}

// The name is the key into the table and must be written as in the row, capitals included:
// "Frmpres" but "frmpar".
const FilterWindowInfo& filter_window(const QString& window) {
    return filters::windowRow(filter_windows(), window);
}

// The table holds no sizes, so width and height come from the caller. The centred window has 0, 0
// as its position in the table.
filters::FrameLayout filter_frame(const QString& window, int widthTw, int heightTw) {
    const FilterWindowInfo& w = filter_window(window);
    return {w.window, w.caption, widthTw, heightTw, w.centred, w.leftTw, w.topTw, w.resetText};
}

// The inner function converts Long to the long long that runHistory works with. It holds compute
// by reference and is therefore meant to be called only while runHistory runs.
bool run_history(const std::function<Long()>& compute) {
    return filters::runHistory([&compute]() -> long long { return compute(); });
}

void warn_no_columns() {
    filters::warnNoColumns();
}

bool refresh_percentages(bool quiet) {
    Module1& m = model();
    // A full copy, taken before get_perc can change the percentages, so that a failure can put
    // them back.
    const Arr2<Variant, 13, 3> before = m.picc;
    get_perc();
    // Only a PercentageError from mk_lperc is turned into a false result; other exceptions pass
    // through to the caller.
    try {
        m.mk_lperc();
    } catch (const PercentageError& e) {
        m.picc = before;
        // Quiet suppresses the message only. The old values are back and the result is false in
        // either case, so callers must test it.
        if (!quiet) warn(QString::fromStdString(percentage_error_text(e)) + QStringLiteral("."));
        return false;
    }
    return true;
}

AverageBounds average_bounds(const Module1& m) {
    // The helper knows nothing of the model and asks for the 13 matches through two functions: how
    // many signs a match has, and the percentage of its k-th sign. The limit of 3 keeps a larger
    // count from leading past the third percentage.
    const filters::AverageBounds b = filters::averageBounds(
        13, [&m](int i) { return std::min<int>(m.nsegni(static_cast<std::size_t>(i)), 3); },
        [&m](int i, int k) { return m.lperc(static_cast<std::size_t>(i), static_cast<std::size_t>(k)); });
    return {b.lowest, b.highest};
}

QString average_text(double v) {
    return QString::fromStdString(filters::averageText(v));
}

QIcon history_picture() {
    // The two parts are joined without a separator, so app_path must already end with one.
    return QIcon(QString::fromStdString(model().app_path) + QStringLiteral("icons/grafico.svg"));
}

void connect_filters(Frmbase& main) {
    // The side windows are looked up at each call for help, not when the connection is made. The
    // flag passed in is ignored.
    filters::FilterWindow::setHelp([](bool) { side_windows().showHelp(); });
    // The windows that show averages of the percentages open only once the percentages read.
    const auto percentages = [] { return refresh_percentages(false); };
    // Here the check is not quiet: a user asking for the window is told why it does not open. The
    // unseen run below asks quietly.
    program::connectWindow<frmpicc>(main, Command::frmpicc, percentages);
    program::connectWindow<frmdistc>(main, Command::frmdistc, percentages);
    program::connectWindow<frmfder2>(main, Command::frmfder2);
    // Before every development the column-distance window is loaded and unloaded unseen: its
    // load recomputes the reference's sum from the current forecast and percentages, its unload
    // stores the rest as it stands. With a percentage that reads as no number it does nothing,
    // and the development refuses the run with its own message before anything changes.
    Frmbase* f = &main;
    // The opener is kept after this function has returned, so it captures the pointer by value,
    // and the main window must outlive it.
    Frmbase::setOpener(Command::frmdistc_unseen, [f] {
        if (!refresh_percentages(true)) return;
        // The function passed along makes the window with the main window as its parent, for when
        // the slot has none yet.
        frmdistc* w = forms::windowSlot<frmdistc>().ensureOwned(f, [f] { return new frmdistc(f); });
        // The order matters: unload stores what the window holds, so load must have recomputed the
        // sum first.
        w->load();
        w->unload();
    });
    // From here on no check is passed, so these windows do not depend on readable percentages; the
    // same goes for frmfder2 above.
    program::connectWindow<Frmpres>(main, Command::Frmpres);
    program::connectWindow<frmand>(main, Command::frmand);
    program::connectWindow<frmor>(main, Command::frmor);
    program::connectWindow<frmdists>(main, Command::frmdists);
    program::connectWindow<frmpar>(main, Command::frmpar);
    program::connectWindow<frmsimm>(main, Command::frmsimm);
    program::connectWindow<frmseq>(main, Command::frmseq);
    program::connectWindow<frmcons>(main, Command::frmcons);
    program::connectWindow<frmint>(main, Command::frmint);
}

} // namespace corvane
