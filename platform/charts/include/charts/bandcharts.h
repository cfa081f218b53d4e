#pragma once
// The band history charts of the interruptions and consecutiveness windows: four charts, one for
// each fixed band (top left, top right, bottom left, bottom right), each under its caption
// ("Fascia 1-3" ...), and at the bottom the frame "Fascia definita dall'utente" where the user
// spins a band of their own ("Da:" Text6 with UpDown4, "A:" Text9 with UpDown6, both read-only)
// and counts its history with the picture button Command1 ("Traccia grafico"), shown in a further
// window over this one. Every load starts at Da 1 and A the last position with the spinners'
// design ranges; a change of Da makes it A's minimum, and raises A to it when A lay below, so the
// band never ends before it starts.

#include "charts/chartwindow.h"
#include "forms/controlarray.h"
#include "forms/spinner.h"

#include <QIcon>
#include <QSize>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace charts {

// The captions of the four fixed bands 1-3, 4-6, 7-9 and 10-`last`: "Fascia 1-3" ...
std::array<QString, 4> fixedBands(int last);

class BandChartsWindow : public ChartWindow {
    Q_OBJECT
  public:
    ~BandChartsWindow() override;

    // ---- Controls (MSChart1 is the first band)
    std::array<BarChart*, 4> bandCharts{};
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
    ChartWindow* bandChart() const { return band_.get(); }

    // Command1: the history of the user's band, then its chart.
    void Command1_Click();

  protected:
    struct Design {
        QSize chartTw;                // each band chart
        std::array<int, 2> leftTw;    // the left and right charts
        std::array<int, 2> topTw;     // the top and bottom charts
        std::array<int, 4> rows;      // the rows of each band's chart
        std::array<QString, 4> bands; // the band captions
        QRect frameTw;                // the user's band frame
        int fromMin, fromMax, toMin, toMax;
        QIcon picture; // of Command1
    };
    BandChartsWindow(QWidget* opener, ChartLayout layout, Design design);

    // The history of the user's band a..b into its histogram, its failures reported; true when
    // the band's chart may open.
    virtual bool countBand(int a, int b) = 0;
    // The window that shows it, made on its first use.
    virtual std::unique_ptr<ChartWindow> makeBandChart() = 0;

    void Form_Load() override;

  private:
    Design design_;
    std::unique_ptr<ChartWindow> band_;
};

// The chart of the user's band, over the band charts window that counted it: its caption is the
// design's followed by the band as the boxes show it ("1-12").
class UserBandChart : public ChartWindow {
    Q_OBJECT
  public:
    UserBandChart(BandChartsWindow* band, ChartLayout layout);

  protected:
    QString captionAtLoad() const override;
    const BandChartsWindow* band() const { return band_; }

  private:
    const BandChartsWindow* band_;
};

} // namespace charts
