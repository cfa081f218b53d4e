#pragma once
// A window's row or column of command buttons made from one table: each entry names the
// member that keeps the button, its name, caption and tooltip, its place in twips and the
// member function its click runs.

#include "forms/controls.h"
#include "forms/events.h"

#include <QPushButton>
#include <QString>

#include <cstddef>

namespace forms {

template <class W> struct ButtonEntry {
    QPushButton** slot;
    const char* name;
    const char* caption;
    const char* tooltip;
    int leftTw;
    int topTw;
    void (W::*handler)();
};

// Makes the buttons of `entries` on `parent`, all `widthTw` x `heightTw`, with the texts read
// as UTF-8, and connects each click to its handler on `owner`.
template <class W, std::size_t N>
void commandButtons(QWidget* parent, W* owner, const ButtonEntry<W> (&entries)[N], int widthTw,
                    int heightTw) {
    for (const ButtonEntry<W>& b : entries) {
        *b.slot = commandButton(parent, QString::fromUtf8(b.name), QString::fromUtf8(b.caption),
                                QString::fromUtf8(b.tooltip), b.leftTw, b.topTw, widthTw, heightTw);
        onClick(*b.slot, [owner, h = b.handler] { (owner->*h)(); });
    }
}

} // namespace forms
