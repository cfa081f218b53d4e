/*
 * Scrolls lines of text by a timer whose running state is also the banner's active state: Step
 * raises offset_ and asks for a repaint, and paintEvent works out the lines' places from it.
 */
#include "mindvault/core/ui/TBanner.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

namespace mindvault {

TBanner::TBanner(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
    timer_->setInterval(80);
    connect(timer_, &QTimer::timeout, this, &TBanner::Step);
}

void TBanner::setInterval(int ms) {
    timer_->setInterval(ms);
}

bool TBanner::Active() const {
    return timer_->isActive();
}

void TBanner::setActive(bool on) {
    if (on) {
        timer_->start();
    } else {
        timer_->stop();
    }
}

int TBanner::textHeight() const {
    return QFontMetrics(font()).lineSpacing() * static_cast<int>(Lines.size());
}

void TBanner::Step() {
    ++offset_;
    // At height() + textHeight() the last line has just passed the top; one step later the text
    // waits below the bottom edge again.
    if (offset_ > height() + textHeight()) offset_ = 0;
    update();
}

void TBanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    const QFontMetrics fm(font());
    int y = height() - offset_;
    for (const QString& line : Lines) {
        if (y + fm.lineSpacing() > 0 && y < height())
            p.drawText(QRect(0, y, width(), fm.lineSpacing()), Qt::AlignHCenter | Qt::AlignTop, line);
        y += fm.lineSpacing();
    }
}

} // namespace mindvault
