/*
 * Puts rows of checkable buttons above a stack of pages. A button's id in the group equals the
 * index of its page, and setTab relies on this to keep the two in step. A click arrives through
 * idClicked; checking a button by code does not raise that signal, so setTab cannot call itself in
 * a circle.
 */
#include "forms/tabstrip.h"

#include "forms/twips.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QStackedWidget>

namespace forms {

TabStrip::TabStrip(QWidget* parent, const QString& name, const std::vector<QString>& captions,
                   const std::vector<int>& rows, int leftTw, int topTw, int widthTw, int heightTw,
                   int rowHeightTw)
    : QWidget(parent) {
    setObjectName(name);
    placeTw(this, leftTw, topTw, widthTw, heightTw);
    tabs_ = new QButtonGroup(this);
    tabs_->setExclusive(true);
    std::size_t index = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Avoids a division by zero. A row of 0 gets no buttons but still takes up its height.
        const int perRow = rows[row] > 0 ? rows[row] : 1;
        const int w = widthTw / perRow;
        // The index runs on from row to row: five captions in rows of 3 and 2 get ids 0 to 2, then
        // 3 and 4.
        for (int col = 0; col < rows[row] && index < captions.size(); ++col, ++index) {
            auto* b = new QPushButton(captions[index], this);
            b->setObjectName(name + QStringLiteral("_tab%1").arg(index));
            b->setCheckable(true);
            // Reached by Tab and by its access key, not by a click's focus.
            b->setFocusPolicy(Qt::TabFocus);
            placeTw(b, col * w, static_cast<int>(row) * rowHeightTw, w, rowHeightTw);
            tabs_->addButton(b, static_cast<int>(index));
        }
    }
    const int top = static_cast<int>(rows.size()) * rowHeightTw;
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(name + QStringLiteral("_pages"));
    pages_->setFrameShape(QFrame::StyledPanel);
    placeTw(pages_, 0, top, widthTw, heightTw - top);
    // Pages follow the buttons made, so captions beyond the rows' places get neither.
    for (std::size_t i = 0; i < index; ++i) {
        auto* p = new QWidget(pages_);
        p->setObjectName(name + QStringLiteral("_page%1").arg(i));
        pages_->addWidget(p);
    }
    connect(tabs_, &QButtonGroup::idClicked, this, [this](int id) { setTab(id); });
    setTab(0);
}

int TabStrip::count() const {
    return pages_->count();
}

QWidget* TabStrip::page(int index) const {
    return pages_->widget(index);
}

int TabStrip::tab() const {
    return pages_->currentIndex();
}

void TabStrip::setTab(int index) {
    if (index < 0 || index >= count()) return;
    // The stack selects its first page by itself, so the constructor's setTab(0) checks the button
    // without emitting tabChanged.
    const bool changed = index != pages_->currentIndex();
    pages_->setCurrentIndex(index);
    if (QAbstractButton* b = tabs_->button(index)) b->setChecked(true);
    if (changed) emit tabChanged(index);
}

} // namespace forms
