/*
 * Draws a button from its state, hover flag and properties, and keeps these in step with the
 * mouse, the menu, the access key and enabling. Changes are recorded first and painted later
 * through update(); paintEvent then draws the frame and, over it, the content, with the glyph's
 * rectangle deciding where the caption goes. The glyph is cut into images_ when it or its count
 * changes, so painting only picks an index. The base class calls MouseDown, MouseUp and then
 * Click, and a Down button keeps State::Pressed through all three.
 */
#include "drawn/transparentbutton.h"

#include <QCursor>
#include <QEnterEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcutEvent>

#include <algorithm>

namespace drawn {

namespace {

// Stores `value` into `field`; whether it changed.
template <class T> bool store(T& field, const T& value) {
    // Unlike assign() this leaves the repaint to the caller, for setters with more work to do
    // after a change.
    if (field == value) return false;
    field = value;
    return true;
}

// A 3D frame `width` pixels wide drawn inward from the edge of `r`, top and left edges in `top`,
// bottom and right edges in `bottom` (which own the two corners they share with the others).
// `r` ends as the rectangle inside the frame, where a second frame lies.
void frame3D(QPainter& p, QRect& r, const QColor& top, const QColor& bottom, int width) {
    // Each pass draws one ring and shrinks r by a pixel per side, so a 40 x 40 r with width 2 ends
    // as 36 x 36 at (2, 2). The size test stops a frame too wide for the button once nothing is
    // left inside.
    for (int k = 0; k < width && r.width() > 0 && r.height() > 0; ++k) {
        p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), top);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), top);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottom);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottom);
        r.adjust(1, 1, -1, -1);
    }
}

bool isWhite(QRgb px) {
    // Masks out alpha, so only the colour counts.
    return (px & 0xFFFFFFu) == 0xFFFFFFu;
}

} // namespace

TTransparentButton::TTransparentButton(QWidget* parent) : GraphicControl(parent) {
    // With double clicks off the base class leaves the pending click alone, so the second release
    // clicks as well.
    setDoubleClicks(false);
    resize(40, 40);
}

void TTransparentButton::setBorderWidth(int v) {
    assign(borderWidth_, std::max(v, 0));
}

void TTransparentButton::setCaption(const QString& caption) {
    if (!store(caption_, caption)) return;
    // The old key goes before the new one is grabbed, or it would go on being delivered here. An
    // id of 0 means no key: "&Open" grabs Alt+O, "Open" grabs nothing.
    if (shortcutId_) releaseShortcut(shortcutId_);
    shortcutId_ = 0;
    const QKeySequence key = QKeySequence::mnemonic(caption_);
    if (!key.isEmpty()) shortcutId_ = grabShortcut(key);
    update();
}

QColor TTransparentButton::Color() const {
    // An invalid color_ means none was set, so the background follows the palette.
    return color_.isValid() ? color_ : palette().color(backgroundRole());
}

void TTransparentButton::setDown(bool on) {
    if (!store(down_, on)) return;
    // Written directly, as update() follows in any case. Clearing Down also ends a pressed look.
    state_ = on ? State::Pressed : State::Up;
    update();
}

void TTransparentButton::setGlyph(const QImage& glyph) {
    glyph_ = glyph.copy();
    GlyphChanged();
}

void TTransparentButton::setNumGlyphs(int n) {
    // Clamped before the comparison, so 9 on a strip of 4 changes nothing. The lower bound of 1
    // also keeps the division in BuildGlyphList valid.
    if (!store(numGlyphs_, std::clamp(n, 1, 4))) return;
    BuildGlyphList();
    update();
}

// --- the glyph ------------------------------------------------------------------------------

void TTransparentButton::GlyphChanged() {
    update();
    // The height test guards the remainder against an empty glyph. A 64 x 16 strip gives 4 images
    // and 80 x 16 gives 5, hence 1; 40 x 16 is no whole multiple and keeps the current count.
    if (glyph_.height() > 0 && glyph_.width() % glyph_.height() == 0) {
        const int n = glyph_.width() / glyph_.height();
        numGlyphs_ = n > 4 ? 1 : n;
    }
    BuildGlyphList();
}

void TTransparentButton::BuildGlyphList() {
    images_.clear();
    // Integer division: a strip 50 wide with 4 images gives 12 each, and the last 2 columns are
    // not used. A strip narrower than its count gives 0 and leaves images_ empty, which the
    // drawing code takes as no glyph.
    const int w = glyph_.width() / numGlyphs_, h = glyph_.height();
    if (w == 0 || h == 0) return;
    const QImage strip = glyph_.convertToFormat(QImage::Format_ARGB32);
    for (int k = 0; k < numGlyphs_; ++k) {
        QImage image = strip.copy(k * w, 0, w, h);
        // Read before the loop, which clears this very pixel on the last row. The comparison
        // includes alpha.
        const QRgb transparent = image.pixel(0, h - 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (image.pixel(x, y) == transparent) image.setPixel(x, y, 0);
        images_.push_back(image);
    }
    // The order matters to DrawGlyph: the grey image lies at index numGlyphs_ and the embossed one
    // at numGlyphs_ + 1.
    images_.push_back(GrayBitmap(images_.front()));
    images_.push_back(DisabledBitmap(strip.copy(0, 0, w, h)));
}

// Every pixel as the grey of its colour, (11 red + 59 green + 30 blue) / 100, kept as it always
// was (the usual weights have red and blue the other way round); transparent pixels stay so.
QImage TTransparentButton::GrayBitmap(const QImage& image) const {
    QImage grey = image;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb px = grey.pixel(x, y);
            // The weights add up to 100, so white stays 255, while pure red becomes 28 and pure
            // blue 76.
            const int g = (11 * qRed(px) + 59 * qGreen(px) + 30 * qBlue(px)) / 100;
            grey.setPixel(x, y, qRgba(g, g, g, qAlpha(px)));
        }
    return grey;
}

// The classic disabled look: the shape (every pixel that is neither white nor background: the
// top-left colour, the transparent colour or a transparent pixel) in the highlight colour one
// pixel right and down, then in the shadow colour at its place, on a transparent ground.
QImage TTransparentButton::DisabledBitmap(const QImage& image) const {
    const QRgb background = image.pixel(0, 0);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    auto inShape = [&](int x, int y) {
        const QRgb px = image.pixel(x, y);
        return qAlpha(px) > 0 && px != background && px != transparent && !isWhite(px);
    };
    const QRgb highlight = palette().color(QPalette::Active, QPalette::Light).rgba();
    const QRgb shadow = palette().color(QPalette::Active, QPalette::Dark).rgba();
    QImage out(image.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    // Stops one short of the last row and column, because the highlight is written at x + 1, y +
    // 1.
    for (int y = 0; y + 1 < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x)
            if (inShape(x, y)) out.setPixel(x + 1, y + 1, highlight);
    // A second pass, so that the shadow overwrites highlights falling inside the shape. A lone
    // shape pixel at (2, 2) ends as shadow there and highlight at (3, 3).
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inShape(x, y)) out.setPixel(x, y, shadow);
    return out;
}

// 8 x 8 of button face with white where row and column are both even or both odd.
QImage TTransparentButton::PatternBitmap() const {
    // An even size lets the pattern repeat as a brush without a seam.
    QImage pattern(8, 8, QImage::Format_RGB32);
    const QRgb face = palette().color(QPalette::Active, QPalette::Button).rgb();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pattern.setPixel(x, y, x % 2 == y % 2 ? qRgb(255, 255, 255) : face);
    return pattern;
}

// --- painting -------------------------------------------------------------------------------

void TTransparentButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The frame comes first because DrawFrame also fills the background, which would cover the
    // content.
    DrawFrame(p);
    DrawContent(p);
}

void TTransparentButton::DrawFrame(QPainter& p) {
    if (!transparent_) p.fillRect(rect(), Color());
    const QPalette& pal = palette();
    const QColor face = pal.color(QPalette::Active, QPalette::Button);
    const QColor shadow = pal.color(QPalette::Active, QPalette::Dark);
    const QColor highlight = pal.color(QPalette::Active, QPalette::Light);
    const QColor darkShadow = pal.color(QPalette::Active, QPalette::Shadow);
    const QColor black = Qt::black;
    const QColor lightGrey(223, 223, 223);

    const bool shown = !flat_ || mouseInControl_;
    const bool pressed = state_ == State::Pressed;
    // Without ShowPressed a pressed button looks as it does up.
    const bool pressedLook = pressed && showPressed_;
    QRect r = rect();
    // Captures r by reference, so a second call draws inside the first frame; styles with two
    // frames take twice borderWidth_ on each side.
    auto frame = [&](const QColor& top, const QColor& bottom) { frame3D(p, r, top, bottom, borderWidth_); };
    // A frame of the up look, or of the pressed look.
    auto frames = [&](const QColor& upTop, const QColor& upBottom, const QColor& downTop,
                      const QColor& downBottom) {
        if (pressedLook)
            frame(downTop, downBottom);
        else if (shown)
            frame(upTop, upBottom);
    };
    switch (frameStyle_) {
    case fsRegular:
        frames(highlight, black, black, highlight);
        frames(lightGrey, shadow, shadow, face);
        break;
    case fsIndent:
        frames(shadow, highlight, black, highlight);
        frames(highlight, shadow, shadow, face);
        break;
    case fsExplorer:
        // Does not look at flat_: up, the frame needs the pointer over the button; pressed, it
        // needs the pointer or Down. Without ShowPressed the pressed button keeps the raised
        // colours.
        if (pressed) {
            if (mouseInControl_ || down_) {
                if (showPressed_)
                    frame(shadow, highlight);
                else
                    frame(highlight, shadow);
            }
        } else if (mouseInControl_) {
            frame(highlight, shadow);
        }
        break;
    case fsNone:
        break;
    case fsLight:
        frames(highlight, shadow, shadow, highlight);
        break;
    case fsDark:
        frames(face, darkShadow, darkShadow, face);
        break;
    case fsMono:
        frames(highlight, darkShadow, darkShadow, highlight);
        break;
    }
}

void TTransparentButton::DrawContent(QPainter& p) {
    const int gw = images_.empty() ? 0 : images_.front().width();
    const int gh = images_.empty() ? 0 : images_.front().height();
    // The glyph makes room on the side opposite to the caption. With a 16 x 16 glyph in a 40 x 40
    // button and spacing 2, ttaTop puts it at y = 22 and ttaLeft at x = 22. The corner alignments
    // move it only vertically.
    int y = (height() - gh) / 2;
    switch (textAlign_) {
    case ttaBottomRight:
    case ttaBottom:
    case ttaBottomLeft:
        y = spacing_;
        break;
    case ttaTopLeft:
    case ttaTop:
    case ttaTopRight:
        y = height() - gh - spacing_;
        break;
    default:
        break;
    }
    int x = (width() - gw) / 2;
    if (textAlign_ == ttaLeft) x = width() - gw - spacing_;
    if (textAlign_ == ttaRight) x = spacing_;
    // Without a glyph this is an empty rectangle, yet its position still places a caption above or
    // below.
    const QRect glyph(x, y, gw, gh);
    if (!images_.empty()) DrawGlyph(glyph, p);
    if (!caption_.isEmpty()) DrawCaption(glyph, p);
}

// Needs a filled images_, which DrawContent checks. The choice is made in steps, later ones
// overriding earlier: the strip's own image, then grey, then embossed.
void TTransparentButton::DrawGlyph(const QRect& glyph, QPainter& p) {
    const bool enabled = isEnabled();
    const bool pressed = state_ == State::Pressed;
    int index = 0;
    if (numGlyphs_ == 2)
        index = enabled ? 0 : 1;
    else if (numGlyphs_ >= 3)
        index = !enabled ? 1 : pressed || down_ ? 2 : 0;
    QPoint at = glyph.topLeft();
    if ((pressed && showPressed_) || down_) at += QPoint(offset_, offset_);

    const QImage* image = &images_[index];
    // Grey while idle; a disabled button shows its disabled image, given or embossed.
    if ((flat_ || frameStyle_ == fsExplorer) && autoGray_ && !mouseInControl_ && !down_ && enabled)
        image = &images_[numGlyphs_];
    if (!enabled && numGlyphs_ == 1) image = &images_[numGlyphs_ + 1];
    if (mouseInControl_ && down_) {
        // Keeps the pattern one pixel clear of a single frame: a border of 1 insets by 2, filling
        // 36 x 36 of a 40 x 40 button. It is drawn before the image, which lies on top.
        const int in = borderWidth_ + 1;
        p.fillRect(rect().adjusted(in, in, -in, -in), QBrush(PatternBitmap()));
    }
    p.drawImage(at, *image);
}

void TTransparentButton::DrawCaption(const QRect& glyph, QPainter& p) {
    const int flags = Qt::TextShowMnemonic | (wordWrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
    p.setFont(font());
    // Only the size of this box is used. Wrapped text is measured against the full button width,
    // without the spacing.
    const QRect measured =
        p.fontMetrics().boundingRect(rect(), flags | Qt::AlignLeft | Qt::AlignTop, caption_);
    const int tw = measured.width(), th = measured.height();
    const int w = width(), h = height();
    const int above = glyph.top() - th - spacing_;
    const int below = glyph.top() + glyph.height() + spacing_;
    const int right = w - tw - spacing_;
    // Each half is rounded down by itself: w = 40 and tw = 25 give 20 - 12 = 8.
    const int centreX = w / 2 - tw / 2, centreY = h / 2 - th / 2;
    QPoint at;
    switch (textAlign_) {
    case ttaTopLeft:
        at = {spacing_, above};
        break;
    case ttaTop:
        at = {centreX, above};
        break;
    case ttaTopRight:
        at = {right, above};
        break;
    case ttaRight:
        at = {right, centreY};
        break;
    case ttaBottomRight:
        at = {right, below};
        break;
    case ttaBottom:
        at = {centreX, below};
        break;
    case ttaBottomLeft:
        at = {spacing_, below};
        break;
    case ttaLeft:
        at = {spacing_, centreY};
        break;
    case ttaCenter:
        at = {centreX, centreY};
        break;
    }
    // The caption moves with the pressed look, not for Down alone.
    if (state_ == State::Pressed && showPressed_) at += QPoint(offset_, offset_);
    const QRect box(at, QSize(tw, th));
    const int drawFlags = flags | Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip;
    if (isEnabled()) {
        p.setPen(palette().color(foregroundRole()));
        p.drawText(box, drawFlags, caption_);
    } else {
        // Embossed like the glyph: the highlight goes one pixel right and down, then the shadow
        // over it. The Active group is named because a disabled widget would otherwise get its
        // Disabled colours.
        p.setPen(palette().color(QPalette::Active, QPalette::Light));
        p.drawText(box.translated(1, 1), drawFlags, caption_);
        p.setPen(palette().color(QPalette::Active, QPalette::Dark));
        p.drawText(box, drawFlags, caption_);
    }
}

// --- the mouse and the keyboard -------------------------------------------------------------

void TTransparentButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) {
    GraphicControl::MouseDown(button, shift, pos);
    if (!IsInside(pos.x(), pos.y())) return;
    // Any mouse button starts a press; only the left one opens the menu.
    tracking_ = true;
    setState(State::Pressed);
    if (dropDownMenu_ && button == Qt::LeftButton) {
        // The menu takes the release, and a click that closes it does not reach the button;
        // the release runs here, and is no click.
        // The button keeps its look while the menu is open (the menu takes the pointer), and
        // follows the pointer again when it closes.
        const QPointer<TTransparentButton> self(this);
        dropDownMenu_->setAttribute(Qt::WA_NoMouseReplay);
        menuOpen_ = true;
        dropDownMenu_->exec(mapToGlobal(QPoint(0, height())));
        // exec() runs its own event loop, in which the button may be destroyed. No member may be
        // touched after that, and the base class then only accepts the event.
        if (!self) return;
        menuOpen_ = false;
        setMouseInControl(isEnabled() && rect().contains(mapFromGlobal(QCursor::pos())));
        // The base class marked a click as pending before calling MouseDown; withdrawn here, a
        // later release cannot click.
        cancelClick();
        MouseUp(button, shift, pos);
    }
}

void TTransparentButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) {
    GraphicControl::MouseUp(button, shift, pos);
    tracking_ = false;
    if (!down_) setState(State::Up);
}

void TTransparentButton::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos) {
    GraphicControl::MouseMove(buttons, shift, pos);
    // Acts only between a press and its release, so plain hovering never changes the state;
    // setState repaints only when the edge is crossed.
    if (tracking_ && !down_) setState(IsInside(pos.x(), pos.y()) ? State::Pressed : State::Up);
}

void TTransparentButton::setMouseInControl(bool in) {
    // Repeated calls with the same value emit nothing, which keeps the enter and exit signals
    // alternating when the menu code and the events report the same position.
    if (!store(mouseInControl_, in)) return;
    if (in)
        emit mouseEnter();
    else
        emit mouseExit();
    update();
}

void TTransparentButton::enterEvent(QEnterEvent* e) {
    GraphicControl::enterEvent(e);
    if (isEnabled() && !menuOpen_) setMouseInControl(true);
}

void TTransparentButton::leaveEvent(QEvent* e) {
    GraphicControl::leaveEvent(e);
    if (isEnabled() && !menuOpen_) setMouseInControl(false);
}

void TTransparentButton::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            // Reset here because leaveEvent is ignored while disabled; otherwise the button could
            // be enabled again still looking hovered or pressed. The flag is written directly, so
            // mouseExit is not emitted.
            state_ = down_ ? State::Pressed : State::Up;
            mouseInControl_ = false;
            tracking_ = false;
        }
        update();
    }
    GraphicControl::changeEvent(e);
}

bool TTransparentButton::event(QEvent* e) {
    if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(e)->shortcutId() == shortcutId_) {
        // The key clicks directly, without a pressed look. A disabled button still consumes the
        // event.
        if (isEnabled()) Click();
        return true;
    }
    return GraphicControl::event(e);
}

void TTransparentButton::Click() {
    try {
        GraphicControl::Click();
    } catch (...) {
        // Members are touched only on this path; after a normal return nothing here uses the
        // button again.
        state_ = down_ ? State::Pressed : State::Up;
        mouseInControl_ = false;
        tracking_ = false;
        update();
        throw;
    }
}

} // namespace drawn
