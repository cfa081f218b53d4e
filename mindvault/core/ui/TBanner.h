#pragma once
// TBanner: lines of text scrolling from the bottom to the top of the control, one pixel a step;
// after the last line has left the top the text comes in again from the bottom. It scrolls while
// Active and keeps its place when stopped.

#include <QStringList>
#include <QWidget>

class QTimer;

namespace mindvault {

class TBanner : public QWidget {
    Q_OBJECT
  public:
    explicit TBanner(QWidget* parent = nullptr);

    QStringList Lines;
    void setInterval(int ms); // the time between two steps
    bool Active() const;
    void setActive(bool on);
    // How far the text has moved up from its start below the bottom edge, pixels.
    int Offset() const { return offset_; }
    // One step; the timer runs it.
    void Step();

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    int textHeight() const;

    QTimer* timer_;
    int offset_ = 0;
};

} // namespace mindvault
