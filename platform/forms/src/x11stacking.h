#pragma once
// The X11 side of keeping a window above another.

class QWindow;

namespace forms::detail {

// Writes (or, with a null parent, removes) the WM_TRANSIENT_FOR hint of a window that has its
// native window. Qt writes the hint itself only for dialog-like window types and only when it
// maps a window, so ordinary windows kept above their opener get it here, after each show. Does
// nothing outside X11.
void setX11TransientFor(QWindow* window, QWindow* parent);

} // namespace forms::detail
