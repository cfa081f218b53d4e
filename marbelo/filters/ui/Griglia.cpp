/*
 * Tells the user's ticks from those made by a refresh. Qt emits toggled for both, so every toggle
 * asks griglia_click, which judges by the counter in the model, before it is handed on. All grids
 * share that one counter, and aggiorna restarts it and counts each box it writes.
 */
#include "marbelo/filters/ui/Griglia.h"

#include "marbelo/core/ui/Form1.h"
#include "marbelo/filters/Griglie.h"

#include "forms/controls.h"

#include <QCheckBox>

namespace marbelo {

Griglia::Griglia(QWidget* frame, const char* name, int leftTw, int topTw, std::function<void(int)> clicked)
    : QObject(frame) {
    for (int k = 1; k <= 32; ++k) {
        // Box 18 gives row 1 and the right-hand column, level with box 2.
        const int row = (k - 1) % 16;
        QCheckBox* b =
            forms::checkBox(frame, QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(k),
                            QString::number(k), leftTw + (k <= 16 ? 0 : 615), topTw + 240 * row, 555, 240);
        // The callback is copied into the connection, so it outlives the constructor's argument.
        connect(b, &QCheckBox::toggled, this, [k, clicked] {
            if (griglia_click(model().nclick)) clicked(k);
        });
        box_[static_cast<std::size_t>(k - 1)] = b;
    }
}

void Griglia::aggiorna(Arr<Integer, 32>& flags, const Form1& main) {
    Integer& nclick = model().nclick;
    griglia_inizio(nclick);
    for (int k = 1; k <= 32; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const bool on = flags(kk) == 1 && main.segno(k)->isChecked();
        box(k)->setChecked(on);
        flags(kk) = on ? 1 : 0;
        // Counted only after the write: setChecked emits toggled before it returns, so
        // griglia_click must judge box k before its write is counted.
        griglia_scritta(nclick);
    }
    for (int k = 1; k <= 32; ++k)
        box(k)->setEnabled(main.segno(k)->isChecked());
}

} // namespace marbelo
