/*
 * Holds the table of condition windows and turns its entries into the frame settings the windows
 * are built with. A window asks for its frame by name, giving either its outer size or its client
 * size, and the table supplies caption, offset, reset question and modality. The main window is
 * wired up once through connect_filters, which registers the help callback and an opener for each
 * command. Two of those openers are also gated by a check of the percentages typed in the main
 * window, and one opener runs a window's load and unload without showing it.
 */
#include "vendaro/filters/ui/FilterFrames.h"

#include "dialogs/messages.h"
#include "filters/windowtable.h"
#include "forms/twips.h"
#include "forms/windowslot.h"
#include "program/openers.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Main.h"
#include "vendaro/core/ui/SideWindows.h"
#include "vendaro/filters/Percentages.h"
#include "vendaro/filters/ui/FrmPres.h"
#include "vendaro/filters/ui/frmand.h"
#include "vendaro/filters/ui/frmauto.h"
#include "vendaro/filters/ui/frmcons.h"
#include "vendaro/filters/ui/frmdistc.h"
#include "vendaro/filters/ui/frmdists.h"
#include "vendaro/filters/ui/frmexp.h"
#include "vendaro/filters/ui/frmfder2.h"
#include "vendaro/filters/ui/frmint.h"
#include "vendaro/filters/ui/frmor.h"
#include "vendaro/filters/ui/frmpar.h"
#include "vendaro/filters/ui/frmpicc.h"
#include "vendaro/filters/ui/frmseq.h"
#include "vendaro/filters/ui/frmsimm.h"

#include <QPointer>

namespace vendaro {

namespace {

// The questions differ in what they say is lost: the AND and OR windows warn that the points go
// with the filters, the sequences window that the presences go with the sequences. The table below
// picks one per window, so a reset that clears more or less needs its wording checked here.
const QString kResetFilters = QStringLiteral(
    "Attenzione: questa operazione cancellerà tutti i filtri ed i relativi punti. Continuare ?");
const QString kResetFormulas =
    QStringLiteral("Attenzione: questa operazione cancellerà tutte le formule.   Continuare ?");
const QString kResetAll =
    QStringLiteral("Attenzione: questa operazione cancellerà tutte le impostazioni. Continuare ?");
const QString kResetSequences = QStringLiteral(
    "Attenzione: questa operazione cancellerà tutte le sequele e le relative presenze. Continuare ?");

} // namespace

const std::vector<FilterWindowInfo>& filter_windows() {
    // Entries are filled by position in the field order of FilterWindowInfo: name, caption, left,
    // top, reset question, modal, storeOnClose. The last two are both plain bools, so swapping
    // them compiles silently. FrmPres is the one entry with storeOnClose set. The table is built
    // on the first call and lives until the program ends, so references into it stay valid.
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
        // Placed over the main window instead of at an offset (its constructor says so).
        {QStringLiteral("frmdistc"), QStringLiteral("Distanza colonne"), 0, 0, kResetAll, false, false},
        {QStringLiteral("frmpicc"), QStringLiteral("Picchetto"), 2650, 1600, kResetAll, true, false},
        {QStringLiteral("frmauto"), QStringLiteral("Picchetto statistico"), 2300, 1750, QString(), false,
         false},
        {QStringLiteral("frmfder2"), QStringLiteral("Formule derivate"), 1700, 1400, kResetFormulas, true,
         false},
    };
    return table;
}

// The name must match the table's spelling, as the lookup throws for an unknown one; the reference
// returned points into the static table.
const FilterWindowInfo& filter_window(const QString& window) {
    return filters::windowRow(filter_windows(), window);
}

// The result is filled by position, and the size comes before the offset. All four are ints in
// twips, so the compiler would not notice width and height exchanged with left and top.
filters::FrameLayout filter_frame(const QString& window, int widthTw, int heightTw) {
    const FilterWindowInfo& w = filter_window(window);
    return {w.window, w.caption, widthTw,     heightTw, false,
            w.leftTw, w.topTw,   w.resetText, w.modal,  w.storeOnClose};
}

// A border lies on both sides of the client area but only once in the height, below it, because
// the caption takes the top. With a border of 60 and a caption of 400, a client area of 1000 by
// 800 gives an outer size of 1120 by 1260.
filters::FrameLayout filter_frame_client(const QString& window, int clientWidthTw, int clientHeightTw) {
    const forms::FrameTw f = forms::frameTw(forms::FormBorder::Fixed);
    return filter_frame(window, clientWidthTw + 2 * f.borderTw, clientHeightTw + f.captionTw + f.borderTw);
}

// The check reads the text in the boxes, not values already stored in the model, so it judges what
// the user sees at that moment. Without a main window there is nothing to read and the answer is
// true. Position 0 in the result means that no bad box was found.
bool percentages_ok(bool quiet) {
    const Frmbase* f = windows().frmbase;
    if (!f) return true;
    const BadPercentage bad =
        bad_percentage(model(), [f](int p, int s) { return f->percBox(p, s)->text().toStdString(); });
    if (bad.position == 0) return true;
    if (!quiet) dialogs::warn(bad_percentage_text(bad));
    return false;
}

// The path is joined without a separator, so app_path has to end with one.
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
    // The opener keeps a plain pointer to the main window, so that window must still exist
    // whenever the opener runs.
    Frmbase::setOpener(Command::frmexp_unseen, [f] { frmexp_unseen(f); });
    // The windows that average the typed percentages open only while they read as whole numbers.
    const auto percentages = [] { return percentages_ok(false); };
    program::connectWindow<frmdistc>(main, Command::frmdistc, percentages);
    program::connectWindow<frmpicc>(main, Command::frmpicc, percentages);
    program::connectWindow<frmauto>(main, Command::frmauto);
    program::connectWindow<frmfder2>(main, Command::frmfder2);
    // Before every development the column-distance window is loaded and unloaded unseen: its load
    // recomputes the reference's total from the current base and percentages, its unload
    // normalises the rest. With a percentage that is no whole number it does nothing.
    Frmbase::setOpener(Command::frmdistc_unseen, [f] {
        // The check is quiet here because the user has not asked for this window, so a message
        // would interrupt the development. Returning at this point also means that the window is
        // not even requested from its slot.
        if (!percentages_ok(true)) return;
        frmdistc* w = forms::windowSlot<frmdistc>().ensureOwned(f, [f] { return new frmdistc(f); });
        w->load();
        w->unload();
    });
}

} // namespace vendaro
