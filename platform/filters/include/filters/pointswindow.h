#pragma once
// The small points windows of the filter windows: fourteen toggle buttons "0" to "13" (Arial 8.25,
// grey face) in rows of six, six and two, and a wider bold toggle "On" beside "12" and "13".
// Toggle c stands for the value c of the row the window edits, "On" for the row's own switch.
// The toggles are the members 0 to 13 of Check1; "On" is Check2, or member 14 of Check1 where the
// window's design has it so.
//
// Modeless: it leaves its filter window enabled (which registers it with addPointsWindow, so it
// closes with it) and stays above it. When it loads it places itself at an offset from its filter
// window. A click on a toggle stores its state (0 or 1) at once through setCell(); showRow() sets
// the fifteen toggles from cell() and stores nothing.

#include "forms/controlarray.h"
#include "forms/form.h"

#include <QPointer>
#include <QString>

class QPushButton;

namespace filters {

struct PointsLayout {
    QString name; // the window's objectName
    int widthTw = 0;
    int heightTw = 0;
    int dxTw = 0; // offset from the filter window's Left and Top at load
    int dyTw = 0;
    bool onInArray = false; // "On" is Check1(14), not Check2
};

class PointsWindow : public forms::Form {
    Q_OBJECT
  public:
    PointsWindow(QWidget* filter, PointsLayout layout);

    forms::ControlArray<QPushButton> Check1{QStringLiteral("Check1")};
    QPushButton* Check2 = nullptr;

    // Toggle i: the value i for i = 0..13, "On" for i = 14.
    QPushButton* toggle(int i) const;
    QWidget* filter() const { return filter_; }

  protected:
    // The row's cell of toggle i and its storing.
    virtual int cell(int i) const = 0;
    virtual void setCell(int i, int value) = 0;
    // Sets the toggles from the row's cells.
    void showRow();

    void Form_Load() override;

  private:
    PointsLayout layout_;
    QPointer<QWidget> filter_;
    bool showing_ = false;
};

} // namespace filters
