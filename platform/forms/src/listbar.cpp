/*
 * Draws a bar of stacked group headers in which one group's page of icon buttons is open at a
 * time. addGroup() must come before addItem(), because items go into an existing group's page. A
 * click on a header leads to setCurrentGroup(), and a click on an item leaves the bar as the
 * itemClick signal. Groups and items are numbered from 1, while the vectors behind them are
 * indexed from 0.
 */
#include "forms/listbar.h"

#include "forms/fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace forms {

ListBar::ListBar(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    setFont(defaultFont());
}

int ListBar::addGroup(const QString& caption) {
    const int number = groupCount() + 1;
    Group g;
    g.header = new QPushButton(caption, this);
    // Uses the bar's object name as it is now, so a name set on the bar later does not reach
    // existing buttons.
    g.header->setObjectName(QStringLiteral("%1_group%2").arg(objectName()).arg(number));
    g.header->setFocusPolicy(Qt::NoFocus);
    g.page = new QWidget(this);
    g.items = new QVBoxLayout(g.page);
    g.items->setContentsMargins(4, 8, 4, 8);
    g.items->setSpacing(6);
    g.items->addStretch(1);
    layout_->addWidget(g.header);
    layout_->addWidget(g.page, 1);
    connect(g.header, &QPushButton::clicked, this, [this, number] { setCurrentGroup(number); });
    groups_.push_back(g);
    if (current_ == 0) {
        current_ = number;
    } else {
        g.page->hide();
    }
    restyle();
    return number;
}

int ListBar::addItem(int group, const QString& caption, const QIcon& picture) {
    if (group < 1 || group > groupCount()) return 0;
    Group& g = groups_[static_cast<std::size_t>(group - 1)];
    // Taken before the button is added: with two buttons present the new one is number 3 and goes
    // in at layout index 2, which pushes the stretch to index 3.
    const int number = static_cast<int>(g.buttons.size()) + 1;
    auto* b = new QToolButton(g.page);
    b->setObjectName(QStringLiteral("%1_item%2_%3").arg(objectName()).arg(group).arg(number));
    b->setText(caption);
    b->setIcon(picture);
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Before the stretch that keeps the items at the top.
    g.items->insertWidget(number - 1, b);
    connect(b, &QToolButton::clicked, this, [this, group, number] { emit itemClick(group, number); });
    g.buttons.push_back(b);
    restyle();
    return number;
}

void ListBar::setColors(const QColor& top, const QColor& bottom, const QColor& text) {
    top_ = top;
    bottom_ = bottom;
    text_ = text;
    restyle();
    update();
}

int ListBar::itemCount(int group) const {
    if (group < 1 || group > groupCount()) return 0;
    return static_cast<int>(groups_[static_cast<std::size_t>(group - 1)].buttons.size());
}

void ListBar::setCurrentGroup(int group) {
    // A group that passes the range test means addGroup() has run, so current_ is at least 1 and
    // current_ - 1 is a valid index below.
    if (group < 1 || group > groupCount() || group == current_) return;
    groups_[static_cast<std::size_t>(current_ - 1)].page->hide();
    current_ = group;
    groups_[static_cast<std::size_t>(current_ - 1)].page->show();
}

QPushButton* ListBar::groupButton(int group) const {
    if (group < 1 || group > groupCount()) return nullptr;
    return groups_[static_cast<std::size_t>(group - 1)].header;
}

QToolButton* ListBar::itemButton(int group, int item) const {
    // itemCount() gives 0 for an unknown group, so this one test also guards the group index.
    if (item < 1 || item > itemCount(group)) return nullptr;
    return groups_[static_cast<std::size_t>(group - 1)].buttons[static_cast<std::size_t>(item - 1)];
}

// Walks the buttons already stored in groups_, so addItem() calls it after push_back; otherwise
// the new button would miss the text colour.
void ListBar::restyle() {
    const QString text = text_.name();
    for (const Group& g : groups_)
        for (QToolButton* b : g.buttons)
            b->setStyleSheet(QStringLiteral("QToolButton { color: %1; background: transparent; border: none; "
                                            "padding: 2px; } QToolButton:hover { border: 1px solid %1; }")
                                 .arg(text));
}

void ListBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, top_);
    gradient.setColorAt(1, bottom_);
    p.fillRect(rect(), gradient);
}

} // namespace forms
