/*
 * Sets or removes the WM_TRANSIENT_FOR property of a window over Qt's own xcb connection.
 */
#include "x11stacking.h"

#include <QGuiApplication>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace forms::detail {

void setX11TransientFor(QWindow* window, QWindow* parent) {
#if QT_CONFIG(xcb)
    // Calling winId() on a window without a handle would create its native window, so such windows
    // stop here.
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || !window->handle()) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (parent && parent->handle()) {
        const auto parentId = static_cast<xcb_window_t>(parent->winId());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                            &parentId);
    } else {
        xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    // xcb buffers requests; without the flush the change could wait for later traffic.
    xcb_flush(c);
#else
    (void)window;
    (void)parent;
#endif
}

} // namespace forms::detail
