/*
 * Builds the standard child widgets of a form, each with an object name and a position and size in
 * twips. Most go through named(), which sets both and hands back the same pointer; makeLabel()
 * does its own placing because a label may size itself. The parent passed in owns the widget, so a
 * caller that passes null has to delete it.
 */
#include "forms/make.h"

#include "forms/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace forms {

namespace {

template <class W> W* named(W* w, const QString& name, int l, int t, int wTw, int hTw) {
    w->setObjectName(name);
    placeTw(w, l, t, wTw, hTw);
    return w;
}

} // namespace

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w,
                     int h) {
    return named(new QGroupBox(caption, parent), name, l, t, w, h);
}

QFrame* makePanel(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    auto* p = named(new QFrame(parent), name, l, t, w, h);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(2);
    return p;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* lbl = new QLabel(caption, parent);
    lbl->setObjectName(name);
    // Both sizes must be positive to count: with w = 1200 and h = 0 the width is ignored too, and
    // the label takes the size of its text.
    if (w > 0 && h > 0) {
        placeTw(lbl, l, t, w, h);
    } else {
        lbl->move(twipsPoint(l, t));
        lbl->adjustSize();
    }
    return lbl;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip,
                        int l, int t, int w, int h) {
    auto* b = named(new QPushButton(caption, parent), name, l, t, w, h);
    b->setToolTip(tooltip);
    return b;
}

QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w,
                     int h) {
    return named(new QCheckBox(caption, parent), name, l, t, w, h);
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w,
                         int h) {
    return named(new QRadioButton(caption, parent), name, l, t, w, h);
}

QProgressBar* makeProgressBar(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    auto* p = named(new QProgressBar(parent), name, l, t, w, h);
    p->setTextVisible(false);
    // A range of 0 to 0 would make Qt show a busy indicator; 0 to 1 with value 0 gives an empty
    // bar.
    p->setRange(0, 1);
    p->setValue(0);
    return p;
}

} // namespace forms
