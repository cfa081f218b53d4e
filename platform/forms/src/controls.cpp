#include "forms/controls.h"

#include "dialogs/dialogs.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace forms {

namespace {

QColor systemColor(std::uint32_t index) {
    const QPalette p = QApplication::palette();
    switch (index) {
    case 0x02: // the active title bar: the palette's nearest, the highlight
        return p.color(QPalette::Highlight);
    case 0x05: // window background
        return p.color(QPalette::Base);
    case 0x08: // window text
        return p.color(QPalette::Text);
    case 0x0D: // highlight
        return p.color(QPalette::Highlight);
    case 0x0E: // highlighted text
        return p.color(QPalette::HighlightedText);
    case 0x0F: // button face
        return p.color(QPalette::Button);
    case 0x10: // button shadow
        return p.color(QPalette::Dark);
    case 0x11: // grey text
        return p.color(QPalette::Disabled, QPalette::Text);
    case 0x12: // button text
        return p.color(QPalette::ButtonText);
    case 0x14: // button highlight
        return p.color(QPalette::Light);
    case 0x17: // tooltip text
        return p.color(QPalette::ToolTipText);
    case 0x18: // tooltip background
        return p.color(QPalette::ToolTipBase);
    default:
        return p.color(QPalette::Window);
    }
}

// Presses a window's default button on an Enter that no control of the window took.
class DefaultButtonFilter : public QObject {
  public:
    explicit DefaultButtonFilter(QPushButton* button) : QObject(button), button_(button) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        if (k->modifiers() & ~Qt::KeypadModifier) return false;
        auto* window = static_cast<QWidget*>(watched);
        QPushButton* target = qobject_cast<QPushButton*>(window->focusWidget());
        if (!target || !target->isEnabled() || !target->isVisible()) target = button_;
        if (!target->isEnabled() || !target->isVisible()) return false;
        target->click();
        return true;
    }

  private:
    QPushButton* button_;
};

} // namespace

QColor vbColor(std::uint32_t value) {
    if (value & 0x80000000u) return systemColor(value & 0xFFu);
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

void setBackColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    // The style's greyed text would vanish on a grey back colour (a sign label of a window
    // disabled while a tool window is open): a disabled control writes its text halfway between
    // its own text colour and its back colour instead.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        const QColor text = p.color(QPalette::Active, role);
        p.setColor(
            QPalette::Disabled, role,
            QColor((text.red() + c.red()) / 2, (text.green() + c.green()) / 2, (text.blue() + c.blue()) / 2));
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setForeColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

QColor backColor(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}
QColor foreColor(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

void keepEnabledLook(QWidget* w) {
    QPalette pal = w->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        pal.setColor(QPalette::Disabled, r, pal.color(QPalette::Active, r));
    }
    w->setPalette(pal);
}

void setDefaultButton(QPushButton* button) {
    button->setDefault(true);
    button->window()->installEventFilter(new DefaultButtonFilter(button));
}

void setBorder(QLabel* label, bool on) {
    if (on) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    } else {
        label->setFrameStyle(QFrame::NoFrame);
    }
}

// ---------------------------------------------------------------------------------------------

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setMouseTracking(true);
}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    emit mouseDown(e->button(), e->modifiers(), e->position().toPoint());
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    emit mouseUp(e->button(), e->modifiers(), e->position().toPoint());
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    e->accept();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMove(e->buttons(), e->modifiers(), e->position().toPoint());
    QLabel::mouseMoveEvent(e);
    // A move over the label is the label's own: the window under it does not see it, so a
    // window that resets its labels on a move over its free area leaves this one as it is.
    e->accept();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    emit dblClick();
    e->accept();
}

// ---------------------------------------------------------------------------------------------

namespace {

// An access key (Alt and the underlined letter) moves the focus to its button before the button
// acts, as it always did: the LostFocus of the box being left runs first (a box that rewrites or
// refuses its value on leaving does so before "&Ok" reads it). When that LostFocus keeps the
// focus (a refused value), the button does not act, as with a click.
class AccessKeyFocus : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Shortcut) return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !(button->focusPolicy() & Qt::TabFocus) || button->hasFocus()) return false;
        if (static_cast<QShortcutEvent*>(e)->isAmbiguous()) return false;
        button->setFocus(Qt::ShortcutFocusReason);
        return !button->hasFocus();
    }
};

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // The program-wide rules of the focus, installed with the first box: a focus that lands on
    // any other control of a window settles the boxes that held the window's focus while it was
    // away; an access key moves the focus before its button acts.
    static const bool hooked = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
            if (now) settleAway(now->window(), now);
        });
        qApp->installEventFilter(new AccessKeyFocus(qApp));
        return true;
    }();
    (void)hooked;
    // The user's edits come as textEdited right before their textChanged; any other change is
    // code writing the box, which sets its previous value.
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    // This connection runs before the change handlers of the box's window.
    connect(this, &QLineEdit::textChanged, this, [this] {
        previous_ = value_;
        if (!edited_) value_ = text();
        edited_ = false;
    });
}

QString TextBox::notAllowed() {
    return QStringLiteral("Valore non ammesso!");
}

void TextBox::refuse(const QString& message) {
    refuse(message, previous_);
}

void TextBox::refuse(const QString& message, const QString& previous) {
    dialogs::msgBox(message, dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("AVVERTENZA"));
    refusing_ = true;
    setText(previous);
    refusing_ = false;
    selectAll();
}

void TextBox::setMaxLengthVb(int chars) {
    setMaxLength(chars > 0 ? chars : 32767);
}

namespace {
// The focus leaving or coming back with the window: another window or a message box taking the
// activation, another program, a menu opening or closing.
bool withTheWindow(const QFocusEvent* e) {
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}
} // namespace

void TextBox::settleAway(QWidget* window, const QWidget* now) {
    for (TextBox* box : window->findChildren<TextBox*>()) {
        if (box == now || !box->away_ || box->hasFocus()) continue;
        box->away_ = false;
        emit box->lostFocus();
    }
}

void TextBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (withTheWindow(e) && away_) {
        away_ = false; // the focus came back with the window
        return;
    }
    away_ = false;
    value_ = previous_ = text();
    settleAway(window(), this);
    if (selectAllOnFocus_) {
        selectAll();
        // A mouse press that gave the focus places the cursor after this event: select again
        // once it has been handled.
        if (e->reason() == Qt::MouseFocusReason || e->reason() == Qt::ActiveWindowFocusReason)
            QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }
    emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (withTheWindow(e)) {
        away_ = true;
        return;
    }
    away_ = false;
    emit lostFocus();
}

void TextBox::showEvent(QShowEvent* e) {
    QLineEdit::showEvent(e);
    // A window shown again starts afresh: its first focus is a GotFocus. (A restore from the
    // task bar is no new showing.)
    if (!e->spontaneous()) away_ = false;
}

// ---------------------------------------------------------------------------------------------
// Factories.

namespace {

template <class W> W* made(W* w, const QString& name, int leftTw, int topTw, int widthTw, int heightTw) {
    if (!name.isEmpty()) w->setObjectName(name);
    w->setFont(defaultFont());
    placeTw(w, leftTw, topTw, widthTw, heightTw);
    return w;
}

} // namespace

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int leftTw, int topTw,
              int widthTw, int heightTw, Qt::Alignment align) {
    auto* l = made(new QLabel(caption, parent), name, leftTw, topTw, widthTw, heightTw);
    l->setAlignment(align);
    if (widthTw <= 0 || heightTw <= 0) l->adjustSize();
    return l;
}

QLabel* borderedLabel(QWidget* parent, const QString& name, const QString& caption, int leftTw, int topTw,
                      int widthTw, int heightTw) {
    QLabel* l = label(parent, name, caption, leftTw, topTw, widthTw, heightTw, Qt::AlignCenter);
    setBorder(l, true);
    return l;
}

ClickLabel* clickLabel(QWidget* parent, const QString& name, const QString& caption, int leftTw, int topTw,
                       int widthTw, int heightTw, Qt::Alignment align) {
    auto* l = made(new ClickLabel(caption, parent), name, leftTw, topTw, widthTw, heightTw);
    l->setAlignment(align);
    return l;
}

TextBox* textBox(QWidget* parent, const QString& name, int leftTw, int topTw, int widthTw, int heightTw,
                 int maxLength) {
    auto* box = made(new TextBox(parent), name, leftTw, topTw, widthTw, heightTw);
    box->setMaxLengthVb(maxLength);
    return box;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, int leftTw, int topTw,
                    int widthTw, int heightTw) {
    return made(new QCheckBox(caption, parent), name, leftTw, topTw, widthTw, heightTw);
}

QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& caption, int leftTw,
                           int topTw, int widthTw, int heightTw) {
    return made(new QRadioButton(caption, parent), name, leftTw, topTw, widthTw, heightTw);
}

QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& tooltip, int leftTw, int topTw, int widthTw, int heightTw) {
    auto* b = made(new QPushButton(caption, parent), name, leftTw, topTw, widthTw, heightTw);
    b->setToolTip(tooltip);
    return b;
}

QPushButton* pictureButton(QWidget* parent, const QString& name, const QIcon& picture, const QString& tooltip,
                           int leftTw, int topTw, int widthTw, int heightTw) {
    QPushButton* b = commandButton(parent, name, QString(), tooltip, leftTw, topTw, widthTw, heightTw);
    b->setIcon(picture);
    // The picture fills the button inside a margin for the 3D edge.
    const int margin = 6;
    b->setIconSize(QSize(std::max(1, b->width() - margin), std::max(1, b->height() - margin)));
    return b;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int leftTw, int topTw,
                 int widthTw, int heightTw) {
    return made(new QGroupBox(caption, parent), name, leftTw, topTw, widthTw, heightTw);
}

QFrame* panel(QWidget* parent, const QString& name, int leftTw, int topTw, int widthTw, int heightTw) {
    auto* p = made(new QFrame(parent), name, leftTw, topTw, widthTw, heightTw);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(2);
    return p;
}

QFrame* line(QWidget* parent, const QString& name, int leftTw, int topTw, int widthTw, int heightTw) {
    auto* l = made(new QFrame(parent), name, leftTw, topTw, widthTw, heightTw);
    l->setFrameStyle((widthTw >= heightTw ? QFrame::HLine : QFrame::VLine) | QFrame::Plain);
    return l;
}

QProgressBar* progressBar(QWidget* parent, const QString& name, int leftTw, int topTw, int widthTw,
                          int heightTw) {
    auto* p = made(new QProgressBar(parent), name, leftTw, topTw, widthTw, heightTw);
    p->setRange(0, 100);
    p->setValue(0);
    p->setTextVisible(false);
    return p;
}

QTableView* grid(QWidget* parent, const QString& name, QAbstractItemModel* model, int leftTw, int topTw,
                 int widthTw, int heightTw) {
    auto* g = made(new QTableView(parent), name, leftTw, topTw, widthTw, heightTw);
    g->setModel(model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(twipsToPx(255));
    g->verticalHeader()->hide();
    g->horizontalHeader()->setHighlightSections(false);
    return g;
}

} // namespace forms
