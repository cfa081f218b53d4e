/*
 * Lays four arrow buttons around a centred caption and passes their clicks on. The constructor
 * ties each button to the bar's matching move member, so no position in a record set is kept here.
 * The caption text lives only in the label, which both setCaption and caption use. No layout
 * object is involved: resizeEvent places the children by hand.
 */
#include "forms/navbar.h"

#include <QLabel>
#include <QToolButton>

namespace forms {

namespace {

QToolButton* arrow(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setAutoRaise(false);
    return b;
}

} // namespace

NavigationBar::NavigationBar(QWidget* parent, const QString& name, const QString& caption) : QFrame(parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    first_ = arrow(this, QStringLiteral("First"), QStringLiteral("|◀"));
    previous_ = arrow(this, QStringLiteral("Previous"), QStringLiteral("◀"));
    next_ = arrow(this, QStringLiteral("Next"), QStringLiteral("▶"));
    last_ = arrow(this, QStringLiteral("Last"), QStringLiteral("▶|"));
    caption_ = new QLabel(caption, this);
    caption_->setObjectName(QStringLiteral("Caption"));
    caption_->setAlignment(Qt::AlignCenter);
    connect(first_, &QToolButton::clicked, this, &NavigationBar::moveFirst);
    connect(previous_, &QToolButton::clicked, this, &NavigationBar::movePrevious);
    connect(next_, &QToolButton::clicked, this, &NavigationBar::moveNext);
    connect(last_, &QToolButton::clicked, this, &NavigationBar::moveLast);
}

void NavigationBar::setCaption(const QString& caption) {
    caption_->setText(caption);
}

QString NavigationBar::caption() const {
    return caption_->text();
}

// The buttons are squares as high as the bar, and the caption gets what is left between the pairs.
// A bar of 200 x 20 has buttons at 0, 20, 160 and 180 and a caption 120 wide from 40.
void NavigationBar::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    const int h = height();
    const int w = width();
    first_->setGeometry(0, 0, h, h);
    previous_->setGeometry(h, 0, h, h);
    next_->setGeometry(w - 2 * h, 0, h, h);
    last_->setGeometry(w - h, 0, h, h);
    caption_->setGeometry(2 * h, 0, w - 4 * h, h);
}

} // namespace forms
