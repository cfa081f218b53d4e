#pragma once
// Vendaro's band history charts, on the shared band charts window:
// - frmstif " Interruzioni storiche a fasce", opened by frmint after its history: for each fixed
//   band 1-3, 4-6, 7-9, 10-12 the whole percentage of the archive columns with 0, 1 and 2
//   interruptions inside it (st_int1 to st_int4). Its user band ("Da:" 1 to 12, "A:" 2 to 12
//   until Da first changes) is counted into st_intud and shown in frmstiud: the counts 0 to
//   A - Da, the rows after them blank at 0.
// - frmstcf " Consecutività storica a fasce", opened by frmcons: for each fixed band and each sign
//   "0", "1", "2", "M" the percentage of the columns in which the sign shows each value 0 to 3
//   (st_cons1 to st_cons4). Its user band ("A:" 1 to 12) is counted into st_consud and shown in
//   frmstcud: the values 0 to A - Da + 1 of each sign, the rows after them blank at 0.
// Row labels are the values after a blank (" 0"); every value the whole percentage of n_col_arc.

#include "charts/bandcharts.h"

namespace vendaro {

class frmstif : public charts::BandChartsWindow {
    Q_OBJECT
  public:
    explicit frmstif(QWidget* opener);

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

class frmstcf : public charts::BandChartsWindow {
    Q_OBJECT
  public:
    explicit frmstcf(QWidget* opener);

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

} // namespace vendaro
