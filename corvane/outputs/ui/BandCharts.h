#pragma once
// What the band history charts of the consecutiveness and interruptions windows share: four
// charts, one for each fixed band (top left 1-3, top right 4-6, bottom left 7-9, bottom right
// 10-13), each under its caption "Fascia 1-3" ..., and at the bottom the frame "Fascia definita
// dall'utente" where the user spins a band of their own ("Da:" Text6 with UpDown4, "A:" Text9
// with UpDown6, both read-only) and computes its history with the picture button Command1
// ("Traccia grafico"), shown in a further window over this one. Every load starts at Da 1 and
// A 13 with the spinners' design ranges; a change of Da makes it A's minimum, and raises A to it
// when A lay below, so the band never ends before it starts.

#include "charts/chartwindow.h"
#include "forms/controlarray.h"
#include "forms/spinner.h"

#include "corvane/core/Module1.h"

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace corvane {

class BandChartsWindow : public charts::ChartWindow {
    Q_OBJECT
  public:
    ~BandChartsWindow() override;

    // ---- Controls (MSChart1 is the band 1-3)
    std::array<charts::BarChart*, 4> bandCharts{};
    forms::ControlArray<QLabel> Picture2{QStringLiteral("Picture2")}; // the band captions
    QGroupBox* Frame1 = nullptr;                                      // "Fascia definita dall'utente"
    forms::TextBox* Text6 = nullptr;                                  // Da
    forms::UpDown* UpDown4 = nullptr;
    forms::TextBox* Text9 = nullptr; // A
    forms::UpDown* UpDown6 = nullptr;
    QPushButton* Command1 = nullptr; // "Traccia grafico"

    // The user's band as the boxes show it.
    int from() const;
    int to() const;
    // The band as the band chart's caption writes it: the two boxes' texts joined by "-".
    QString bandText() const;
    // The user's band chart, null before its first history.
    charts::ChartWindow* bandChart() const { return band_.get(); }

  protected:
    struct Design {
        QSize chartTw;             // each band chart
        std::array<int, 2> leftTw; // the left and right charts
        std::array<int, 2> topTw;  // the top and bottom charts
        int seriesRows;            // the rows of the bands 1-3, 4-6 and 7-9 (the last has one more)
        QRect frameTw;             // the user's band frame
        int fromMin, fromMax, toMin, toMax;
    };
    BandChartsWindow(QWidget* opener, charts::ChartLayout layout, const Design& design);

    // The history of the user's band a..b into its histogram, returning st_ncol (Command1).
    virtual Long countBand(int a, int b) = 0;
    // The window that shows it, made on its first use.
    virtual std::unique_ptr<charts::ChartWindow> makeBandChart() = 0;

    void Form_Load() override;

  private:
    void Command1_Click();

    Design design_;
    std::unique_ptr<charts::ChartWindow> band_;
};

// The chart of the user's band, over the band charts window that counted it: its caption is the
// design's followed by the band as the boxes show it ("1-13").
class UserBandChart : public charts::ChartWindow {
    Q_OBJECT
  public:
    UserBandChart(BandChartsWindow* band, charts::ChartLayout layout);

  protected:
    QString captionAtLoad() const override;
    const BandChartsWindow* band() const { return band_; }

  private:
    const BandChartsWindow* band_;
};

} // namespace corvane
