/*
 * Registers with Frmbase how each output window is opened. The progress-window openers share one
 * map keyed by command: an opener looks its window up there, makes it when the entry is null, and
 * shows it, while progress_window reads the same map and creates nothing.
 */
#include "corvane/outputs/ui/Outputs.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/frmbar.h"
#include "corvane/outputs/ui/frmprna4.h"
#include "corvane/outputs/ui/frmprnsc.h"
#include "corvane/outputs/ui/frmsp.h"
#include "corvane/outputs/ui/frmstat.h"

#include <QPointer>
#include <QString>

#include <map>

namespace corvane {

namespace {

std::map<Command, QPointer<frmbar>>& bars() {
    static std::map<Command, QPointer<frmbar>> b;
    return b;
}

} // namespace

void connect_outputs(Frmbase& main) {
    connect_frmsp(main);
    connect_frmstat(main);
    connect_frmprnsc(main);
    connect_frmprna4(main);
    struct Twin {
        Command command;
        const char* name;
        Command target;
        int widthTw;
        bool fullWhenEmpty;
    };
    static const Twin twins[] = {{Command::frmbar2, "frmbar2", Command::frmstat, 3705, false},
                                 {Command::frmbar3, "frmbar3", Command::frmsp, 3705, false},
                                 {Command::frmbar4, "frmbar4", Command::frmprna4, 3720, true},
                                 {Command::frmbar5, "frmbar5", Command::frmprnsc, 3720, false}};
    Frmbase* f = &main;
    for (const Twin& t : twins) {
        // The row is captured by value, so each opener keeps its own copy of the settings.
        Frmbase::setOpener(t.command, [f, t] {
            QPointer<frmbar>& w = bars()[t.command];
            // The QPointer turns null when its window is destroyed, so the next opening builds a
            // new one.
            if (!w) {
                const Command target = t.target;
                w = new frmbar(f, {QString::fromLatin1(t.name), t.widthTw,
                                   [target] { Frmbase::open(target); }, t.fullWhenEmpty});
                // With the window as context object, the connection ends if the window goes first,
                // so it is not deleted twice.
                QObject::connect(f, &QObject::destroyed, w.data(), [p = w.data()] { delete p; });
            }
            forms::showAndActivate(w);
        });
    }
}

frmbar* progress_window(Command command) {
    // find avoids the empty entry that operator[] would insert.
    auto it = bars().find(command);
    return it == bars().end() ? nullptr : it->second.data();
}

} // namespace corvane
