#pragma once
// TTransparentButton: a button drawn over whatever lies behind it. A caption and an optional
// glyph, a 3D frame in one of seven styles that a flat button draws only while the pointer is
// over it, a pressed look, a grey glyph while idle, an embossed look when disabled, and an
// optional drop-down menu opened by a left press.
//
// The glyph is a strip of NumGlyphs images side by side (1 normal, 2 disabled, 3 pressed, the
// 4th unused); a glyph whose width is a whole multiple of its height sets NumGlyphs to that
// multiple, or to 1 beyond 4. In each image the colour of its bottom-left pixel is transparent.
// From the first image the button makes a grey image (shown idle when AutoGray) and an embossed
// one (shown disabled when the strip has no disabled image). Setting NumGlyphs cuts the strip
// again.
//
// The mouse: a press inside shows the pressed look, leaving the button with the mouse button
// held drops it and coming back shows it again; a left release inside clicks. A Down button
// stays pressed. A double click is two clicks. A left press on a button with a drop-down menu
// opens the menu below it; the button looks pressed while the menu is open, and the menu's
// closing ends the press without a click. The caption's "&" letter is an access key (Alt
// and the letter clicks the button). Every setter that changes a value schedules a repaint.

#include "drawn/graphiccontrol.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

class QPainter;

namespace drawn {

class TTransparentButton : public GraphicControl {
    Q_OBJECT
    Q_PROPERTY(bool AutoGray READ AutoGray WRITE setAutoGray)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(bool Down READ Down WRITE setDown)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(bool Flat READ Flat WRITE setFlat)
    Q_PROPERTY(TFrameStyle FrameStyle READ FrameStyle WRITE setFrameStyle)
    Q_PROPERTY(QImage Glyph READ Glyph WRITE setGlyph)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE setNumGlyphs)
    Q_PROPERTY(int Offset READ Offset WRITE setOffset)
    Q_PROPERTY(QMenu* DropDownMenu READ DropDownMenu WRITE setDropDownMenu)
    Q_PROPERTY(bool ShowPressed READ ShowPressed WRITE setShowPressed)
    Q_PROPERTY(int Spacing READ Spacing WRITE setSpacing)
    Q_PROPERTY(TTextAlign TextAlign READ TextAlign WRITE setTextAlign)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE setWordWrap)

  public:
    enum TFrameStyle { fsRegular, fsIndent, fsExplorer, fsNone, fsLight, fsDark, fsMono };
    Q_ENUM(TFrameStyle)
    // Where the caption stands relative to the glyph.
    enum TTextAlign {
        ttaTopLeft,
        ttaTop,
        ttaTopRight,
        ttaRight,
        ttaBottomRight,
        ttaBottom,
        ttaBottomLeft,
        ttaLeft,
        ttaCenter
    };
    Q_ENUM(TTextAlign)

    // Sized 40 x 40, with the defaults of the accessors below.
    explicit TTransparentButton(QWidget* parent = nullptr);

    bool AutoGray() const { return autoGray_; } // true: grey glyph while idle (flat or explorer)
    void setAutoGray(bool on) { assign(autoGray_, on); }
    int BorderWidth() const { return borderWidth_; } // 1: frame width in pixels, 0 or more
    void setBorderWidth(int v);
    QString Caption() const { return caption_; } // empty
    void setCaption(const QString& caption);
    // The background when not Transparent; by default the parent's background.
    QColor Color() const;
    void setColor(const QColor& c) { assign(color_, c); }
    bool Down() const { return down_; } // false; a Down button stays pressed
    void setDown(bool on);
    bool Flat() const { return flat_; } // true: the frame only while the pointer is over it
    void setFlat(bool on) { assign(flat_, on); }
    TFrameStyle FrameStyle() const { return frameStyle_; } // fsExplorer
    void setFrameStyle(TFrameStyle s) { assign(frameStyle_, s); }
    QImage Glyph() const { return glyph_; }      // empty
    void setGlyph(const QImage& glyph);          // copies it, and may set NumGlyphs
    int NumGlyphs() const { return numGlyphs_; } // 1; stored within 1..4
    void setNumGlyphs(int n);
    int Offset() const { return offset_; } // 1: how far the content moves while pressed
    void setOffset(int v) { assign(offset_, v); }
    QMenu* DropDownMenu() const { return dropDownMenu_; } // none
    void setDropDownMenu(QMenu* menu) { dropDownMenu_ = menu; }
    bool ShowPressed() const { return showPressed_; } // true: draw the pressed look
    void setShowPressed(bool on) { assign(showPressed_, on); }
    int Spacing() const { return spacing_; } // 2: between glyph, caption and edges
    void setSpacing(int v) { assign(spacing_, v); }
    TTextAlign TextAlign() const { return textAlign_; } // ttaCenter
    void setTextAlign(TTextAlign a) { assign(textAlign_, a); }
    bool Transparent() const { return transparent_; } // true: the background is not filled
    void setTransparent(bool on) { assign(transparent_, on); }
    bool WordWrap() const { return wordWrap_; } // false
    void setWordWrap(bool on) { assign(wordWrap_, on); }

    bool MouseInControl() const { return mouseInControl_; }
    bool IsInside(int x, int y) const { return rect().contains(x, y); }

    // Fires OnClick; when a handler throws, the button is drawn up and idle before the error
    // goes on.
    void Click() override;

  signals:
    void mouseEnter();
    void mouseExit();

  protected:
    virtual void DrawFrame(QPainter& p);
    virtual void DrawContent(QPainter& p);
    // Both take the glyph's rectangle.
    virtual void DrawCaption(const QRect& glyph, QPainter& p);
    virtual void DrawGlyph(const QRect& glyph, QPainter& p);

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos) override;

    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;

  private:
    enum class State { Up, Pressed };

    // Stores a property and schedules a repaint when it changes.
    template <class T> void assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        update();
    }
    void setState(State s) { assign(state_, s); }
    // Fires MouseEnter or MouseExit when it changes.
    void setMouseInControl(bool in);
    void GlyphChanged();
    void BuildGlyphList();
    QImage GrayBitmap(const QImage& image) const;
    QImage DisabledBitmap(const QImage& image) const;
    QImage PatternBitmap() const;

    bool autoGray_ = true;
    int borderWidth_ = 1;
    QString caption_;
    QColor color_;
    bool down_ = false;
    bool flat_ = true;
    TFrameStyle frameStyle_ = fsExplorer;
    QImage glyph_;
    int numGlyphs_ = 1;
    int offset_ = 1;
    QPointer<QMenu> dropDownMenu_;
    bool showPressed_ = true;
    int spacing_ = 2;
    TTextAlign textAlign_ = ttaCenter;
    bool transparent_ = true;
    bool wordWrap_ = false;

    State state_ = State::Up;
    bool mouseInControl_ = false;
    bool tracking_ = false; // a press inside is under way
    bool menuOpen_ = false; // the drop-down menu is open
    int shortcutId_ = 0;
    // The NumGlyphs images of the glyph with their transparent colour cleared, then the grey and
    // the embossed copy of the first.
    std::vector<QImage> images_;
};

} // namespace drawn
