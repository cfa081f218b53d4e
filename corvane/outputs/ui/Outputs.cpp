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

std::map<QString, QPointer<frmbar>>& bars() {
    static std::map<QString, QPointer<frmbar>> b;
    return b;
}

} // namespace

void connect_outputs(Frmbase& main) {
    connect_frmsp(main);
    connect_frmstat(main);
    connect_frmprnsc(main);
    connect_frmprna4(main);
    struct Twin {
        const char* key;
        const char* target;
        int widthTw;
        bool fullWhenEmpty;
    };
    static const Twin twins[] = {{"frmbar2", "frmstat", 3705, false},
                                 {"frmbar3", "frmsp", 3705, false},
                                 {"frmbar4", "frmprna4", 3720, true},
                                 {"frmbar5", "frmprnsc", 3720, false}};
    Frmbase* f = &main;
    for (const Twin& t : twins) {
        const QString key = QString::fromLatin1(t.key);
        Frmbase::setOpener(key, [f, key, t] {
            QPointer<frmbar>& w = bars()[key];
            if (!w) {
                const QString target = QString::fromLatin1(t.target);
                w = new frmbar(f, {key, t.widthTw, [target] { Frmbase::open(target); }, t.fullWhenEmpty});
                QObject::connect(f, &QObject::destroyed, w.data(), [p = w.data()] { delete p; });
            }
            forms::showAndActivate(w);
        });
    }
}

frmbar* progress_window(const QString& key) {
    auto it = bars().find(key);
    return it == bars().end() ? nullptr : it->second.data();
}

} // namespace corvane
