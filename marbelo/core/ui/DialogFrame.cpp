/*
 * Gives dialogs their place beside the main window and a modality made by hand, along with the
 * shared switches and numeric boxes. Activation places the dialog, disables the main window and
 * then calls activated(); okHide and an unload that goes through enable the main window again.
 * Switches and numeric boxes write into Integer variables they hold by reference, so those
 * variables must outlive the widgets. A step of the spin changes the stored value and rewrites the
 * text, and that change comes back through the same handler as typing.
 */
#include "marbelo/core/ui/DialogFrame.h"

#include "marbelo/core/ui/Form1.h"

#include "forms/fonts.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace marbelo {

namespace {
constexpr std::uint32_t kOrange = 0x0080C0FF;
} // namespace

DialogFrame::DialogFrame(QWidget* main, Look look)
    // No parent: a window owned by the main window would be disabled with it.
    : forms::Form(nullptr, Qt::Window), main_(main), look_(std::move(look)) {
    setObjectName(look_.name);
    setWindowTitle(look_.caption);
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, look_.widthTw, look_.heightTw);
    setFont(forms::boldFont());
    if (look_.orange) {
        forms::setBackColor(this, forms::vbColor(kOrange));
        auto* p = forms::panel(this, QStringLiteral("SSPanel1"), 0, 0, forms::pxToTwips(width()),
                               forms::pxToTwips(height()));
        forms::setBackColor(p, forms::vbColor(kOrange));
        area_ = p;
    } else {
        area_ = this;
    }
    // With no parent to delete it, the dialog goes when the main window is destroyed; deleteLater
    // leaves the deletion to the event loop.
    if (main) connect(main, &QObject::destroyed, this, &QObject::deleteLater);
}

void DialogFrame::Form_Activate() {
    // Without placeOnce the dialog returns to its offset at every activation; with it, a position
    // the user chose later is kept.
    if (main_ && (!look_.placeOnce || !placed_)) forms::placeAtOffset(this, main_, look_.dxTw, look_.dyTw);
    placed_ = true;
    if (main_ && look_.disablesMain) {
        forms::keepAboveOpener(this, main_);
        main_->setEnabled(false);
    }
    activated();
}

void DialogFrame::Form_QueryUnload(bool& cancel, int unloadMode) {
    // Only the close box is refused, so a close from code still goes through.
    if (look_.closeRefused && unloadMode == forms::vbFormControlMenu) cancel = true;
}

void DialogFrame::Form_Unload(bool& cancel) {
    // A cancelled unload leaves the dialog open, so the main window has to stay disabled.
    if (!cancel && main_) main_->setEnabled(true);
}

void DialogFrame::okHide() {
    hide();
    if (!main_) return;
    // Enabled first, because a disabled window cannot take the focus.
    main_->setEnabled(true);
    forms::showAndActivate(main_);
}

CondizioneDialog::CondizioneDialog(Form1* main, Look look) : DialogFrame(main, std::move(look)) {
    connect(main, &Form1::sistemaNuovo, this, [this] { nuovo(); });
    connect(main, &Form1::sistemaCaricato, this, [this] { caricato(); });
}

ElabControl DialogFrame::controllo(const bool& stop) const {
    ElabControl ctl;
    ctl.yield_interval = yieldInterval_;
    ctl.yield = [] { QCoreApplication::processEvents(); };
    // The flag is captured by reference and read again at each poll, so it must outlive the
    // returned control. It can change during the run because yield processes events, which lets a
    // click handler set it.
    ctl.stop = [&stop] { return stop; };
    return ctl;
}

QPushButton* DialogFrame::okButton(const QString& name, int leftTw, int topTw, int widthTw, int heightTw) {
    QPushButton* b =
        forms::commandButton(area_, name, QStringLiteral("OK"), {}, leftTw, topTw, widthTw, heightTw);
    if (look_.orange) forms::setBackColor(b, forms::vbColor(0x80000005));
    forms::setDefaultButton(b);
    connect(b, &QPushButton::clicked, this, &DialogFrame::okHide);
    return b;
}

void DialogFrame::bindSwitch(QCheckBox* box, Integer& flag) {
    QObject::connect(box, &QCheckBox::toggled, box, [&flag] { flag = static_cast<Integer>(1 - flag); });
}

void DialogFrame::setSwitch(QCheckBox* box, Integer& flag, bool on) {
    if (box->isChecked() == on) {
        flag = on ? 1 : 0; // no change of the box, so no toggle
        return;
    }
    // For on = true the flag is put at 0, and the toggle then makes it 1 - 0 = 1. This relies on
    // bindSwitch having connected the box to the same flag.
    flag = on ? 0 : 1;
    box->setChecked(on);
}

QWidget* spinButton(QWidget* parent, const QString& name, int leftTw, int topTw, int heightTw,
                    std::function<void()> up, std::function<void()> down) {
    auto* spin = new QWidget(parent);
    spin->setObjectName(name);
    spin->setGeometry(forms::twipsToPx(leftTw), forms::twipsToPx(topTw), 16, forms::twipsToPx(heightTw));
    auto* u = new QToolButton(spin);
    auto* d = new QToolButton(spin);
    u->setArrowType(Qt::UpArrow);
    d->setArrowType(Qt::DownArrow);
    const int h = spin->height();
    u->setGeometry(0, 0, 16, h / 2);
    // The lower half takes the odd pixel: a height of 17 gives 8 and 9.
    d->setGeometry(0, h / 2, 16, h - h / 2);
    QObject::connect(u, &QToolButton::clicked, spin, std::move(up));
    QObject::connect(d, &QToolButton::clicked, spin, std::move(down));
    return spin;
}

SpinNumber::SpinNumber(QWidget* parent, const QString& boxName, const QString& spinName, int leftTw,
                       int topTw, int widthTw, int heightTw, int maxLength, Integer& stored, Bound lo,
                       Bound hi)
    : QObject(parent), box_(forms::textBox(parent, boxName, leftTw, topTw, widthTw, heightTw, maxLength)),
      stored_(stored), lo_(std::move(lo)), hi_(std::move(hi)) {
    box_->setSelectAllOnFocus(true);
    spinButton(
        parent, spinName, leftTw + widthTw, topTw, heightTw, [this] { spinUp(); }, [this] { spinDown(); });
    connect(box_, &QLineEdit::textChanged, this, &SpinNumber::changed);
    connect(box_, &forms::TextBox::lostFocus, this, &SpinNumber::show);
    box_->installEventFilter(this);
}

void SpinNumber::spinUp() {
    if (rules_.up) {
        if (rules_.up()) show();
        return;
    }
    // The bound is evaluated at each press, and >= also stops a value that a moved bound has left
    // above it.
    if (stored_ >= hi_()) return;
    ++stored_;
    show();
}

void SpinNumber::spinDown() {
    if (rules_.down) {
        if (rules_.down()) show();
        return;
    }
    if (stored_ <= lo_()) return;
    --stored_;
    show();
}

void SpinNumber::show() {
    // setText signals only a text that differs, and changed() then reads the same number back.
    box_->setText(QString::number(stored_));
}

double SpinNumber::leadingNumber(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) ++i;
    while (i < t.size() && t[i].isDigit())
        ++i;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && t[i].isDigit())
            ++i;
    }
    bool ok = false;
    // "12abc" gives 12 and "-3.7x" gives -3.7; "abc" leaves an empty prefix, which fails to
    // convert and gives 0.
    const double v = t.left(i).toDouble(&ok);
    return ok ? v : 0.0;
}

void SpinNumber::changed(const QString& text) {
    if (rules_.typed) {
        rules_.typed(text.toStdString());
        return;
    }
    // An empty text would otherwise read as 0 and be stored wherever the bounds admit 0.
    if (text.isEmpty()) return;
    const double v = std::floor(leadingNumber(text));
    // An out-of-range text stays in the box but is not stored. With bounds 1 to 20, typing 25
    // stores 2 at the first digit and refuses 25, and show() puts 2 back when the focus leaves.
    if (v < lo_() || v > hi_()) return;
    stored_ = static_cast<Integer>(v);
}

bool SpinNumber::eventFilter(QObject* watched, QEvent* e) {
    if (watched == box_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Up) {
            spinUp();
            return true;
        }
        if (key == Qt::Key_Down) {
            spinDown();
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}

} // namespace marbelo
