#pragma once
// Where the main window's controls lie over the bet-slip picture, in twips of the client area
// (below the menu bar). The picture "Schedvdc.jpg" is drawn for exactly these places by
// tools/icons/make_vendaro_pictures.py (its cells, match numbers, panels and printed headings),
// at the client's size, 15 twips to a pixel: a change here is a change there.

#include <QColor>

namespace vendaro::layout {

struct Box {
    int l, t, w, h;
};

// The client area the picture covers, and the slip's paper where no picture is drawn.
constexpr int kClientWidthTw = 10590;
constexpr int kClientHeightTw = 6780;
inline const QColor kPaper(255, 251, 238);

// The 12 rows of the positions: position 2k-1 (home goals of match k) above 2k (away goals).
constexpr int kFirstRowTw = 1230;
constexpr int kRowTw = 345;
constexpr int kRowHeightTw = 315;
constexpr int rowTop(int p) {
    return kFirstRowTw + (p - 1) * kRowTw;
}

// Columns: the team lists, the sign grid ("BASE"), the percentage boxes ("PICCHETTO") and the
// totals.
constexpr int kTeamLeftTw = 795;
constexpr int kTeamWidthTw = 2100;
constexpr int kGridLeftTw = 3030;
constexpr int kGridStepTw = 360;
constexpr int kGridCellTw = 330;
constexpr int kPercLeftTw = 4620;
constexpr int kPercStepTw = 450;
constexpr int kPercWidthTw = 420;
constexpr int kTotalLeftTw = 6510;
constexpr int kTotalWidthTw = 600;

constexpr Box teamList(int p) {
    return {kTeamLeftTw, rowTop(p), kTeamWidthTw, kRowHeightTw};
}
// The sign box stands in its cell of the picture, the tick mark in the middle.
constexpr Box signBox(int p, int s) {
    return {kGridLeftTw + (s - 1) * kGridStepTw + 75, rowTop(p) + 30, 240, 255};
}
constexpr Box percBox(int p, int s) {
    return {kPercLeftTw + (s - 1) * kPercStepTw, rowTop(p), kPercWidthTw, kRowHeightTw};
}
constexpr Box totalLabel(int p) {
    return {kTotalLeftTw, rowTop(p), kTotalWidthTw, kRowHeightTw};
}
constexpr Box signLabel(int s) {
    return {kGridLeftTw + (s - 1) * kGridStepTw, 915, kGridCellTw, 270};
}

// The contest number and date, the headings and the percentages switch.
constexpr Box kContest{kTeamLeftTw, 150, 465, 330};
constexpr Box kDateHeading{1350, 150, 1110, 330};
constexpr Box kDate{2475, 150, 930, 330};
constexpr Box kTeamsHeading{kTeamLeftTw, 915, kTeamWidthTw, 270};
constexpr Box kBaseHeading{kGridLeftTw, 600, 4 * kGridStepTw - 30, 270};
constexpr Box kPiccSwitch{kPercLeftTw, 150, 4 * kPercStepTw - 30, 360};
constexpr Box kPiccHeading{kPercLeftTw, 600, 4 * kPercStepTw - 30, 270};

// Under the grid: the clear and select commands, then the counts.
constexpr int kClearTopTw = 5445;
constexpr Box kClearTeams{kTeamLeftTw + kTeamWidthTw - 450, kClearTopTw, 450, 420};
constexpr Box kSelectAll{kGridLeftTw, kClearTopTw, 870, 420};
constexpr Box kClearBase{kGridLeftTw + 4 * kGridStepTw - 30 - 450, kClearTopTw, 450, 420};
constexpr Box kClearPerc{kPercLeftTw + 4 * kPercStepTw - 30 - 450, kClearTopTw, 450, 420};
constexpr Box kCount{kTeamLeftTw, 6030, 5700, 285};
constexpr Box kCost{kTeamLeftTw, 6360, 5700, 285};

// The right-hand block: the reduction, then the command buttons in panels of rows of six.
constexpr int kPanelLeftTw = 7230;
constexpr int kPanelWidthTw = 3240;
constexpr Box kReductionPanel{kPanelLeftTw, 60, kPanelWidthTw, 1170};
constexpr Box kReductionHeading{7350, 180, 1500, 285};
constexpr Box kReductionSwitch{8880, 135, 1470, 375};
constexpr Box kGuarantee5{7350, 600, 2900, 270};
constexpr Box kGuarantee4{7350, 870, 2900, 270};

constexpr int kButtonTw = 495;
constexpr int kButtonStepTw = 525;
constexpr int buttonLeft(int column) {
    return 7290 + column * kButtonStepTw;
}
// Row tops: the system, archives and settings; three rows of conditions; the development and
// its outputs; help, information and exit at the foot.
constexpr int kRowSystemTw = 1395;
constexpr int kRowConditionsTw[3] = {2160, 2685, 3210};
constexpr int kRowOutputsTw = 3975;
constexpr int kRowFootTw = 6090;
constexpr Box kSystemPanel{kPanelLeftTw, 1320, kPanelWidthTw, 645};
constexpr Box kConditionsPanel{kPanelLeftTw, 2085, kPanelWidthTw, 1695};
constexpr Box kOutputsPanel{kPanelLeftTw, 3900, kPanelWidthTw, 645};
constexpr Box kExit{9240, kRowFootTw, 1170, 495};

} // namespace vendaro::layout
