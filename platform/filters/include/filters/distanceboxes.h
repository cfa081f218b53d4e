#pragma once
// The distance boxes of the column-distance windows: the frame "Scegli colonne con:" with the
// symmetric and the asymmetric option, one box for the distance on both sides and two ("SX:",
// "DX:") for the distances below and above, each box with its "%". A box taking the focus selects
// its option; releasing an option puts the focus in its first box. A program passes its own
// names and places; the rule of the boxes and what they store stay with the window.

#include "forms/controlarray.h"
#include "forms/controls.h"

#include <QString>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace filters {

struct DistanceBoxesLayout {
    QString frameName;
    int leftTw = 0, topTw = 0;
    QString sxName, dxName; // the captions "SX:" and "DX:"
    int sxLeftTw = 0, sxTopTw = 0, dxLeftTw = 0, dxTopTw = 0;
    QString unitNames[3]; // the "%" after each box
};

struct DistanceBoxes {
    QGroupBox* frame = nullptr;
    QRadioButton* symmetric = nullptr;
    QRadioButton* asymmetric = nullptr;
};

// The frame in `parent`, its boxes added to `boxes` as 0 (both sides), 1 ("SX:") and 2 ("DX:"),
// each showing "0", the symmetric option selected.
DistanceBoxes distanceBoxes(QWidget* parent, const DistanceBoxesLayout& layout,
                            forms::ControlArray<forms::TextBox>& boxes);

} // namespace filters
