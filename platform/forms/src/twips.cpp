/*
 * Converts between twips, 1440 to the inch, and pixels, and uses this to place controls and size
 * forms. A form's border style is stored on the widget as a property, and the sizing functions
 * read it back to allow for the frame. Set the border before the size: a later change of style
 * does not resize the form.
 */
#include "forms/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace forms {

namespace {
int g_dpiOverride = 0;
constexpr char kBorderProperty[] = "forms_border";
} // namespace

// The override wins, then the primary screen's logical resolution; 96 serves when there is no GUI
// application or usable screen.
int screenDpi() {
    if (g_dpiOverride > 0) return g_dpiOverride;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
            if (dpi > 0) return dpi;
        }
    }
    return 96;
}

void setDpiOverride(int dpi) {
    // Zero or a negative number removes the override.
    g_dpiOverride = dpi > 0 ? dpi : 0;
}

int twipsToPx(int twips, int dpi) {
    // At 96 dpi 15 twips make one pixel: 450 gives 30, and 100 gives 6.67, rounded to 7.
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / 1440.0));
}
int twipsToPx(int twips) {
    return twipsToPx(twips, screenDpi());
}

int pxToTwips(int px, int dpi) {
    // Rounding makes a round trip inexact: 100 twips become 7 pixels at 96 dpi, and these come
    // back as 105.
    return static_cast<int>(std::lround(static_cast<double>(px) * 1440.0 / dpi));
}
int pxToTwips(int px) {
    return pxToTwips(px, screenDpi());
}

QRect twipsRect(int leftTw, int topTw, int widthTw, int heightTw) {
    const int dpi = screenDpi();
    return QRect(twipsToPx(leftTw, dpi), twipsToPx(topTw, dpi), twipsToPx(widthTw, dpi),
                 twipsToPx(heightTw, dpi));
}

QPoint twipsPoint(int xTw, int yTw) {
    return QPoint(twipsToPx(xTw), twipsToPx(yTw));
}
QSize twipsSize(int widthTw, int heightTw) {
    return QSize(twipsToPx(widthTw), twipsToPx(heightTw));
}

void placeTw(QWidget* control, int leftTw, int topTw, int widthTw, int heightTw) {
    control->setGeometry(twipsRect(leftTw, topTw, widthTw, heightTw));
}

FrameTw frameTw(FormBorder border) {
    switch (border) {
    case FormBorder::Sizable:
        return {345, 60};
    case FormBorder::Fixed:
    case FormBorder::FixedSingle:
        return {330, 45};
    case FormBorder::None:
        break;
    }
    return {0, 0};
}

void setBorderStyle(QWidget* form, FormBorder border) {
    form->setProperty(kBorderProperty, static_cast<int>(border));
    // The window type (window, dialog, splash screen, tool) is kept; only the frame hints change.
    const Qt::WindowType type = form->isWindow() ? form->windowType() : Qt::Window;
    Qt::WindowFlags flags = form->windowFlags() & ~Qt::WindowType_Mask;
    flags &= ~(Qt::FramelessWindowHint | Qt::CustomizeWindowHint | Qt::WindowMinMaxButtonsHint |
               Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
               Qt::MSWindowsFixedSizeDialogHint);
    // A widget that was no window until now becomes a plain one here.
    flags |= type;
    switch (border) {
    case FormBorder::Sizable:
        // With no hints set, the window gets the platform's usual title bar and buttons.
        break;
    case FormBorder::Fixed:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        break;
    case FormBorder::FixedSingle:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    case FormBorder::None:
        flags |= Qt::FramelessWindowHint;
        break;
    }
    // Qt hides a visible window when its flags change, so the form has to be shown again
    // afterwards.
    form->setWindowFlags(flags);
}

FormBorder borderStyle(const QWidget* form) {
    const QVariant v = form->property(kBorderProperty);
    // A form that was never given a style counts as sizable.
    return v.isValid() ? static_cast<FormBorder>(v.toInt()) : FormBorder::Sizable;
}

void setFormSizeTw(QWidget* form, int widthTw, int heightTw) {
    const FormBorder border = borderStyle(form);
    const FrameTw f = frameTw(border);
    // The size asked for includes the frame: the width loses a border on both sides, the height
    // the caption and one border.
    const QSize client(twipsToPx(widthTw - 2 * f.borderTw), twipsToPx(heightTw - f.captionTw - f.borderTw));
    if (border == FormBorder::Sizable) {
        form->resize(client);
    } else {
        // Fixing the size also stops the user and layouts from changing it.
        form->setFixedSize(client);
    }
}

void setClientSizeTw(QWidget* form, int widthTw, int heightTw) {
    const FrameTw f = frameTw(borderStyle(form));
    // Adds exactly what setFormSizeTw takes off. Both work in twips, so the client size is rounded
    // only once.
    setFormSizeTw(form, widthTw + 2 * f.borderTw, heightTw + f.captionTw + f.borderTw);
}

void moveFormTw(QWidget* form, int leftTw, int topTw) {
    form->move(twipsPoint(leftTw, topTw));
}

void setFormGeometryTw(QWidget* form, int leftTw, int topTw, int widthTw, int heightTw) {
    setFormSizeTw(form, widthTw, heightTw);
    moveFormTw(form, leftTw, topTw);
}

QSize formOuterSizePx(const QWidget* form) {
    const FrameTw f = frameTw(borderStyle(form));
    // The frame comes from the table in frameTw, not from the real window decoration.
    return form->size() + QSize(twipsToPx(2 * f.borderTw), twipsToPx(f.captionTw + f.borderTw));
}

QRect formGeometryTw(const QWidget* form) {
    const QSize outer = formOuterSizePx(form);
    return QRect(pxToTwips(form->x()), pxToTwips(form->y()), pxToTwips(outer.width()),
                 pxToTwips(outer.height()));
}

QSize screenSizeTw() {
    // The default QSize is invalid, -1 x -1, so callers can tell it from a real screen.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize s = screen->geometry().size();
    return QSize(pxToTwips(s.width()), pxToTwips(s.height()));
}

} // namespace forms
