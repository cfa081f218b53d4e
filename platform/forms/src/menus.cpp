#include "forms/menus.h"

#include "forms/fonts.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace forms {

namespace {

// The style of the programs' menus: an entry that can be ticked shows a bare tick while it is
// ticked and nothing beside it otherwise, where the toolkit's styles draw a box, empty or ticked.
class MenuStyle : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorCheckBox || !qobject_cast<const QMenu*>(widget)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (option->state & State_On) drawTick(*option, *painter);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && item && item->checkType != QStyleOptionMenuItem::NotCheckable &&
            !item->checked) {
            QStyleOptionMenuItem unticked(*item);
            unticked.checkType = QStyleOptionMenuItem::NotCheckable;
            QProxyStyle::drawControl(element, &unticked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

  private:
    // A tick in the middle of the box's place, in the colour of the entry's text.
    static void drawTick(const QStyleOption& option, QPainter& painter) {
        const qreal side = std::min(option.rect.width(), option.rect.height());
        const QRectF box(QRectF(option.rect).center() - QPointF(side, side) / 2, QSizeF(side, side));
        const QPalette::ColorGroup group =
            option.state & State_Enabled ? QPalette::Active : QPalette::Disabled;
        const QPalette::ColorRole role =
            option.state & State_Selected ? QPalette::HighlightedText : QPalette::Text;
        QPainterPath tick;
        tick.moveTo(box.left() + side * 0.22, box.top() + side * 0.52);
        tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.72);
        tick.lineTo(box.left() + side * 0.80, box.top() + side * 0.30);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(option.palette.color(group, role), std::max(1.5, side / 7), Qt::SolidLine,
                            Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
        painter.restore();
    }
};

// One style serves every menu of the application and goes with it.
QStyle* menuStyle() {
    static QPointer<MenuStyle> style;
    if (!style) {
        style = new MenuStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

QMenu* addMenu(QWidget* parent, const QString& name, const QString& caption) {
    auto* m = new QMenu(caption, parent);
    m->setObjectName(name);
    m->setStyle(menuStyle());
    m->menuAction()->setObjectName(name);
    m->setFont(defaultFont());
    if (auto* bar = qobject_cast<QMenuBar*>(parent)) {
        bar->addMenu(m);
    } else if (auto* menu = qobject_cast<QMenu*>(parent)) {
        menu->addMenu(m);
    }
    return m;
}

QAction* addMenuEntry(QWidget* parent, const QString& name, const QString& caption) {
    QAction* a = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(parent)) {
        a = bar->addAction(caption);
    } else if (auto* menu = qobject_cast<QMenu*>(parent)) {
        a = menu->addAction(caption);
    } else {
        a = new QAction(caption, parent);
        parent->addAction(a);
    }
    a->setObjectName(name);
    return a;
}

void setMenuEnabled(QMenu* menu, bool on) {
    // The menu's own state: a menu disabled by code stays so when its window comes back to
    // life, and it passes its state on to its entry.
    menu->setEnabled(on);
    if (menu->isEnabled() == on) menu->menuAction()->setEnabled(on);
}

} // namespace forms
