#pragma once
// TSevenSegment: a display that draws a number, or a time of day, as a row of seven-segment
// digits: lit segments in OnColor, unlit ones in OffColor, on the background Color. It paints
// every pixel of its rectangle and knows nothing of what it shows.
//
// Number mode: Value is read as a number ("." the decimal separator) and shown right-aligned in
// NumberOfDigit cells; a text longer than the cells loses its leftmost characters. A minus
// shows as the middle bar; a whole number may be padded with zeros to the cells (LeadingZeros),
// the minus of a negative one taking the first cell. ShowDecimalPoint draws an unlit point
// between the cells and lights the one before the first decimal; ShowPlusMinus keeps a sign
// cell on the left (a plus lit for 0 and above, a minus below it lit for negative values) and
// shows the digits without their sign. A Value that reads as no number shows every cell blank
// and the sign cell unlit.
//
// Time mode: Value is "hh:mm:ss" (fields split at ":" or blank; a missing field or one that is
// no whole number counts 0, one outside 0..99 shows blank cells) in six cells with a colon
// after the hours and the minutes, lit on even seconds and unlit on odd ones, so it blinks.
//
// Every setter stores its value and schedules a repaint.

#include "drawn/graphiccontrol.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <array>

class QPainter;

namespace drawn {

class TSevenSegment : public GraphicControl {
    Q_OBJECT
    Q_PROPERTY(QString Value READ Value WRITE setValue)
    Q_PROPERTY(int Thickness READ Thickness WRITE setThickness)
    Q_PROPERTY(int Space READ Space WRITE setSpace)
    Q_PROPERTY(int HorzSpace READ HorzSpace WRITE setHorzSpace)
    Q_PROPERTY(int VertSpace READ VertSpace WRITE setVertSpace)
    Q_PROPERTY(int ColonSpace READ ColonSpace WRITE setColonSpace)
    Q_PROPERTY(int NumberOfDigit READ NumberOfDigit WRITE setNumberOfDigit)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(QColor OnColor READ OnColor WRITE setOnColor)
    Q_PROPERTY(QColor OffColor READ OffColor WRITE setOffColor)
    Q_PROPERTY(TSSType ValueType READ ValueType WRITE setValueType)
    Q_PROPERTY(bool ShowDecimalPoint READ ShowDecimalPoint WRITE setShowDecimalPoint)
    Q_PROPERTY(bool ShowPlusMinus READ ShowPlusMinus WRITE setShowPlusMinus)
    Q_PROPERTY(bool LeadingZeros READ LeadingZeros WRITE setLeadingZeros)

  public:
    enum TSSType { ssNumber, ssTime };
    Q_ENUM(TSSType)

    // The segments in drawing order.
    enum Segment { Top, LowerRight, UpperRight, Bottom, UpperLeft, LowerLeft, Middle };

    // A digit cell by its edges; right and bottom lie just past its last pixel.
    struct Cell {
        int left, top, right, bottom;
    };

    // Sized 150 x 50, with the defaults of the accessors below.
    explicit TSevenSegment(QWidget* parent = nullptr);

    // "0"; at most 25 characters are kept in number mode, 8 in time mode.
    QString Value() const { return value_; }
    void setValue(const QString& v);
    int Thickness() const { return thickness_; } // 5: width of a segment stroke
    void setThickness(int v) { assign(thickness_, v); }
    int Space() const { return space_; } // 2: gap between the segments of a digit
    void setSpace(int v) { assign(space_, v); }
    int HorzSpace() const { return horzSpace_; } // 8: gap between digit cells
    void setHorzSpace(int v) { assign(horzSpace_, v); }
    int VertSpace() const { return vertSpace_; } // 2: margin above and below the digits
    void setVertSpace(int v) { assign(vertSpace_, v); }
    int ColonSpace() const { return colonSpace_; } // 4: distance of a colon dot from the middle
    void setColonSpace(int v) { assign(colonSpace_, v); }
    int NumberOfDigit() const { return numberOfDigit_; } // 5; stored within 1..20
    void setNumberOfDigit(int v);
    QColor Color() const { return color_; } // black: the background
    void setColor(const QColor& c) { assign(color_, c); }
    QColor OnColor() const { return onColor_; } // red
    void setOnColor(const QColor& c) { assign(onColor_, c); }
    QColor OffColor() const { return offColor_; } // dark grey (64, 64, 64)
    void setOffColor(const QColor& c) { assign(offColor_, c); }
    // ssNumber. Setting it resets Value to "0" or "00:00:00"; time mode has six cells.
    TSSType ValueType() const { return valueType_; }
    void setValueType(TSSType t);
    bool ShowDecimalPoint() const { return showDecimalPoint_; } // true
    void setShowDecimalPoint(bool on) { assign(showDecimalPoint_, on); }
    bool ShowPlusMinus() const { return showPlusMinus_; } // false
    void setShowPlusMinus(bool on) { assign(showPlusMinus_, on); }
    bool LeadingZeros() const { return leadingZeros_; } // false
    void setLeadingZeros(bool on) { assign(leadingZeros_, on); }

    // The corners of the seven segments of `cell`, four a segment in drawing order; the middle
    // bar as a rectangle (it is painted with pointed ends).
    std::array<QPoint, 28> SegmentPoints(const Cell& cell) const;

  protected:
    // Qt paints every widget into its window's back buffer and shows the result at once, so the
    // display never flickers.
    void paintEvent(QPaintEvent* e) override;

  private:
    void drawDigit(QPainter& p, const Cell& cell, int symbol) const;
    void drawSign(QPainter& p, const Cell& cell, bool plusLit, bool minusLit) const;
    // Stores a property and schedules a repaint.
    template <class T> void assign(T& field, const T& value) {
        field = value;
        update();
    }

    QString value_ = QStringLiteral("0");
    int thickness_ = 5;
    int space_ = 2;
    int horzSpace_ = 8;
    int vertSpace_ = 2;
    int colonSpace_ = 4;
    int numberOfDigit_ = 5;
    QColor color_ = Qt::black;
    QColor onColor_ = QColor(255, 0, 0);
    QColor offColor_ = QColor(64, 64, 64);
    TSSType valueType_ = ssNumber;
    bool showDecimalPoint_ = true;
    bool showPlusMinus_ = false;
    bool leadingZeros_ = false;
};

} // namespace drawn
