#pragma once
// The interruptions history charts " Interruzioni storiche a fasce", opened by the interruptions
// window after its history: for each fixed band, the whole percentage of the archive columns with
// each interruption count inside it. Its band of the user's own ("Da:" 1 to 12, "A:" 2 to 13) is
// counted by Command1 and shown in frmstiud: the counts 0 to A - Da there.

#include "charts/bandcharts.h"
#include "corvane/core/Module1.h"

namespace corvane {

class frmstiud;

class frmstif : public charts::BandChartsWindow {
    Q_OBJECT
  public:
    explicit frmstif(QWidget* opener);

    // The user's band chart, null before its first history.
    frmstiud* bandChart() const;

  protected:
    void fillChart() override;
    bool countBand(int a, int b) override;
    std::unique_ptr<charts::ChartWindow> makeBandChart() override;
};

class frmstiud : public charts::UserBandChart {
    Q_OBJECT
  public:
    explicit frmstiud(charts::BandChartsWindow* band);

  protected:
    QString labelAtLoad() const override;
    void fillChart() override;
};

} // namespace corvane
