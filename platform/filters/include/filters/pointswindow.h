#pragma once
// The small points windows of the filter windows: a toggle button for each value "0" up to "13"
// (or "12"; Arial 8.25, grey face) in rows of six, and a wider bold toggle "On" beside the last
// ones. Toggle c stands for the value c of the row the window edits, "On" for the row's own
// switch. The value toggles are the members 0 up of Check1; "On" is Check2 (Check1 then always
// has a member 13, hidden where the values end at 12), or the member after the last value where
// the window's design has it so.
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
    bool onInArray = false; // "On" is Check1(values), not Check2
    int values = 14;        // the values 0 .. values - 1
};

class PointsWindow : public forms::Form {
    Q_OBJECT
  public:
    PointsWindow(QWidget* filter, PointsLayout layout);

    forms::ControlArray<QPushButton> Check1{QStringLiteral("Check1")};
    QPushButton* Check2 = nullptr;

    // Toggle i: the value i for i below values(), "On" for i = values().
    QPushButton* toggle(int i) const;
    int values() const { return layout_.values; }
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
