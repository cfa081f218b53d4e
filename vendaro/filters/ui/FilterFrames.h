#pragma once
// What Vendaro's condition windows share beyond the frame of the filters layer: their table
// (caption, offset from the main window, reset question, modality, when the boxes reach the
// model), the picture of "Traccia grafico", and the openers of the main window.

#include "filters/filterwindow.h"

#include <QIcon>
#include <QString>

#include <vector>

namespace vendaro {

class Frmbase;

struct FilterWindowInfo {
    QString window; // the window's name
    QString caption;
    int leftTw, topTw; // offset from the main window
    QString resetText; // the question of the reset button
    bool modal;        // shown modal by the main window, with its help and chart
    bool storeOnClose; // the boxes reach the model only when the window closes
};

// The windows in the order of their table.
const std::vector<FilterWindowInfo>& filter_windows();
// The entry of `window`; throws std::out_of_range for a name not in the table.
const FilterWindowInfo& filter_window(const QString& window);
// The frame settings of `window` at its outer size.
filters::FrameLayout filter_frame(const QString& window, int widthTw, int heightTw);

// The same at the size of its client area (the frame of a fixed window added).
filters::FrameLayout filter_frame_client(const QString& window, int clientWidthTw, int clientHeightTw);

// Whether every chosen sign's percentage box of the main window holds a whole number 0 to 255
// (an empty box counts 0), as the windows that average the percentages need; otherwise, unless
// `quiet`, a message names the position and the sign.
bool percentages_ok(bool quiet);

// The picture of the "Traccia grafico" buttons.
QIcon history_picture();

// Sets the main window's openers of the condition windows and the help of their "?" buttons.
void connect_filters(Frmbase& main);

} // namespace vendaro
