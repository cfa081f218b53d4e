#pragma once
// The base of the history chart windows: a fixed window on a raised panel holding a bordered box
// that frames the chart, a "%" caption left of the chart for its value axis, an explanatory label
// and the button "&Chiudi" (tooltip "Esci"). Modeless made modal by hand: when it loads it
// disables the window that opened it, places itself at an offset from it, takes its caption and
// its explanatory text and fills the chart; when it unloads (its button or the close box) the
// opener is enabled again. It keeps nothing: showing it again after a new computation fills it
// again. A window may hold further charts, each framed with its "%" caption as the first.

#include "charts/barchart.h"
#include "forms/form.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace charts {

// Everything a chart window of the family sets in its design. Rectangles are left, top, width
// and height in twips inside the panel, which covers the client area.
struct ChartLayout {
    QString name;    // the window's objectName
    QString caption; // the caption set at load (captionAtLoad() may build another)
    int widthTw = 0; // outer size of the window
    int heightTw = 0;
    int dxTw = 0; // offset from the opener's Left and Top
    int dyTw = 0;
    int rows = 0;                // categories of the chart
    QStringList series;          // series names; empty for one unnamed series
    QRect chartTw;               // the chart
    QString label;               // the explanatory text
    QRect labelTw;               // its place
    QRect closeTw;               // the button "&Chiudi"
    bool closeIsDefault = false; // Enter closes the window
    bool modal = false;          // shown modal (opened by a window that is itself modal)
};

class ChartWindow : public forms::Form {
    Q_OBJECT
  public:
    ChartWindow(QWidget* opener, ChartLayout layout);

    const ChartLayout& layout() const { return layout_; }
    QWidget* opener() const { return opener_; }

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QFrame* Shape1 = nullptr; // the box framing the chart
    BarChart* MSChart1 = nullptr;
    QLabel* Picture1 = nullptr; // "%"
    QLabel* Label3 = nullptr;
    QPushButton* Command2 = nullptr;

  protected:
    // Fills every cell of the chart from the program's counts (called by Form_Load).
    virtual void fillChart() = 0;
    // The caption the window takes when it loads; by default the layout's.
    virtual QString captionAtLoad() const { return layout_.caption; }
    // The explanatory text it takes when it loads; by default the layout's.
    virtual QString labelAtLoad() const { return layout_.label; }
    // A further chart at twips in the panel, framed and captioned as the first. Like the first it
    // is cleared before fillChart() and its value axis fitted after.
    BarChart* addChart(const QString& name, int rows, const QStringList& series, const QRect& chartTw);
    // One cell as the chart control took it: the current row and column, the row's label, then
    // the value.
    void setCell(int row, int column, const QString& label, double value) {
        setCell(MSChart1, row, column, label, value);
    }
    void setCell(BarChart* chart, int row, int column, const QString& label, double value);

    void Form_Load() override;

  private:
    // The bordered box, the chart and its "%" caption.
    BarChart* framedChart(const QString& name, int rows, const QStringList& series, const QRect& chartTw,
                          QFrame*& box, QLabel*& percent);

    ChartLayout layout_;
    std::vector<BarChart*> charts_;
    QPointer<QWidget> opener_;
};

} // namespace charts
