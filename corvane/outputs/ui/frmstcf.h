#pragma once
// The consecutiveness history charts " Consecutività storica a fasce", opened by the
// consecutiveness window after its history: for each fixed band and each sign, the whole
// percentage of the archive columns in which the sign has a run of each length inside the band
// (0: the sign absent from it). Its band of the user's own ("Da:" 1 to 13, "A:" 1 to 13) is
// counted by Command1 and shown in frmstcud: the consecutiveness values 0 to A - Da + 1 there.

#include "charts/bandcharts.h"
#include "corvane/core/Module1.h"

namespace corvane {

class frmstcud;

class frmstcf : public charts::BandChartsWindow {
    Q_OBJECT
  public:
    explicit frmstcf(QWidget* opener);

    // The user's band chart, null before its first history.
    frmstcud* bandChart() const;

  protected:
    void fillChart() override;
    bool countBand(int a, int b) override;
    std::unique_ptr<charts::ChartWindow> makeBandChart() override;
};

class frmstcud : public charts::UserBandChart {
    Q_OBJECT
  public:
    explicit frmstcud(charts::BandChartsWindow* band);

  protected:
    QString labelAtLoad() const override;
    void fillChart() override;
};

} // namespace corvane
