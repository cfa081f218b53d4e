/*
 * Builds the splash window over forms::SplashForm, which receives the picture, the size and the
 * main window to show afterwards. A timer inside the strip moves the lit ball and asks for a
 * repaint; the strip lets mouse clicks through to the window below it. Key presses without a text
 * are stopped here, and the others go on to the base class.
 */
#include "fendril/core/ui/Form1.h"

#include "fendril/core/ui/PressedPointer.h"
#include "forms/controls.h"
#include "forms/twips.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace fendril {

namespace {

// The splash's animation: a light running along a row of balls, as long as the window is open.
class Strip : public QWidget {
  public:
    explicit Strip(QWidget* parent) : QWidget(parent) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            // The remainder brings the light back to the first ball: after step 9 comes 0.
            step_ = (step_ + 1) % kBalls;
            update();
        });
        timer->start(120);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(0x06, 0x1f, 0x1a));
        // The balls share the width with eleven equal gaps, one before each ball and one after the
        // last.
        const qreal d = height() * 0.7, gap = (width() - kBalls * d) / (kBalls + 1);
        for (int i = 0; i < kBalls; ++i) {
            p.setBrush(i == step_ ? QColor(0xf4, 0xd0, 0x3f) : QColor(0x1e, 0x84, 0x49));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(gap + i * (d + gap), (height() - d) / 2, d, d));
        }
    }

  private:
    static constexpr int kBalls = 10;
    int step_ = 0;
};

} // namespace

Form1::Form1(const QString& picturePath, QWidget* main)
    : forms::SplashForm(picturePath, QSize(9600, 7200), QColor(0x0b, 0x53, 0x45), main) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Gioco del lotto"));
    Animation1 = new Strip(this);
    Animation1->setObjectName(QStringLiteral("Animation1"));
    forms::placeTw(Animation1, (9600 - 3510) / 2, 6180, 3510, 375);
    Command1 = forms::commandButton(this, QStringLiteral("Command1"), QStringLiteral("&AVVIO"),
                                    QStringLiteral("Avvia il programma"), 4200, 6645, 1200, 375);
    Command1->hide();
    // A click on the strip reaches the picture below it, which closes the splash.
    Animation1->setAttribute(Qt::WA_TransparentForMouseEvents);
    PressedPointer::watch(this, {Command1});
}

void Form1::keyPressEvent(QKeyEvent* e) {
    // Accepting the event ends its journey here, so the base class never sees it.
    if (e->text().isEmpty()) {
        e->accept();
        return;
    }
    forms::SplashForm::keyPressEvent(e);
}

} // namespace fendril
