#pragma once
// Positions and sizes in twips, the unit every window description uses.
//
// A twip is 1/1440 inch: 15 twips make a pixel at 96 dpi. Conversions follow the screen's
// logical dpi (px = twips * dpi / 1440, rounded half away from zero), so a window keeps its
// proportions to the fonts, which Qt scales with the same dpi.
//
// Window geometry. The Left, Top, Width and Height of a window in its description are those of
// the outer window, frame included, while controls sit in the client area. Qt positions a
// top-level window by its frame (move()) but sizes its client area (resize()). The client size
// is therefore the outer size less a nominal frame: the classic caption and borders of the
// chosen border style (frameTw). With a QMainWindow the menu bar lies inside the Qt client
// area, just as the menu lay outside the classic client area: what is left below it is the
// area the controls were placed in. frameTw() is the single place to tune these numbers.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace forms {

// Logical dpi used for the conversions: the primary screen's, 96 without a screen, or the value
// set by setDpiOverride (0 clears it; tests pin 96 so that pixel values are exact).
int screenDpi();
void setDpiOverride(int dpi);

int twipsToPx(int twips, int dpi);
int twipsToPx(int twips);
int pxToTwips(int px, int dpi);
int pxToTwips(int px);

// A rectangle given as left, top, width and height in twips, each converted on its own.
QRect twipsRect(int leftTw, int topTw, int widthTw, int heightTw);
QPoint twipsPoint(int xTw, int yTw);
QSize twipsSize(int widthTw, int heightTw);

// Places a control inside its parent at twips.
void placeTw(QWidget* control, int leftTw, int topTw, int widthTw, int heightTw);

enum class FormBorder {
    Sizable,     // the default window border, with minimise and maximise boxes
    Fixed,       // a fixed dialog: no minimise or maximise box, cannot be resized
    FixedSingle, // a fixed window with a minimise box and no maximise box (main windows)
    None,        // no caption and no border (splash windows); cannot be resized either
};

// The nominal frame of a border style: caption height (with the top border) and the width of
// each of the other three borders, in twips. Sizable: 19 px caption and 4 px borders at 96 dpi
// (285 + 60 on top, 60 on the sides and below), Fixed and FixedSingle: 19 px caption and 3 px
// borders.
struct FrameTw {
    int captionTw;
    int borderTw;
};
FrameTw frameTw(FormBorder border);

// Sets a window's border style: stored on the widget (the geometry functions read it) and
// applied to its window flags. Call it before the window is shown.
void setBorderStyle(QWidget* form, FormBorder border);
FormBorder borderStyle(const QWidget* form);

// Sets a top-level window's outer position and size in twips. A window of any border but
// Sizable keeps that size: it cannot be resized, nor maximised.
void setFormGeometryTw(QWidget* form, int leftTw, int topTw, int widthTw, int heightTw);
void setFormSizeTw(QWidget* form, int widthTw, int heightTw);
// Sets a top-level window's client area (inside its frame) in twips, for windows described by
// their client area; kept fixed as setFormSizeTw keeps it.
void setClientSizeTw(QWidget* form, int widthTw, int heightTw);
void moveFormTw(QWidget* form, int leftTw, int topTw);
// The outer geometry of a window in twips (frame position, client size plus the nominal frame).
QRect formGeometryTw(const QWidget* form);
// Outer size in pixels: the client size plus the nominal frame.
QSize formOuterSizePx(const QWidget* form);

// The screen's size in twips (Screen.Width, Screen.Height), 0 x 0 without a screen.
QSize screenSizeTw();

} // namespace forms
