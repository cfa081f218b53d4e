#pragma once
// The parallels window "Paralleli": which counts of parallels (positions i and i + 6, i = 1..6,
// holding the same sign) a developed column may have, 0 to 6. Its twin frmsimm edits the
// symmetries (positions i and 13 - i) the same way, shown modal. Every click reaches the model at
// once. "Traccia grafico" counts the pairs of every archive column and shows the chart.
//
// Reset: every count and the enable flag to 0. Closing: with no count admitted the flag is
// cleared, whatever it was.

#include "filters/filterwindow.h"
#include "forms/controlarray.h"
#include "vendaro/core/Module1.h"
#include "vendaro/filters/History.h"

#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;

namespace vendaro {

class Frmbase;
class HistoryChart;

class frmpar : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmpar(Frmbase* main);
    ~frmpar() override;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QGroupBox* Frame6 = nullptr; // "Ammessi"
    forms::ControlArray<QCheckBox> Check9{QStringLiteral("Check9")};
    QCheckBox* Chkattivo = nullptr;  // the enable toggle
    QPushButton* Command7 = nullptr; // "?"
    QPushButton* Command6 = nullptr; // "Traccia grafico"
    QPushButton* Command1 = nullptr; // "C&ancella"
    QPushButton* Command5 = nullptr; // "&Chiudi"

    // The chart window, null before the first history.
    HistoryChart* chart() const { return chart_.get(); }

  protected:
    // What the twins differ in.
    struct Twin {
        QString window;
        QString frameCaption;
        Arr<Byte, 6> Module1::*counts;
        Byte Module1::*flag;
        Pairs pairs;
        QString chart;
    };
    frmpar(Frmbase* main, const Twin& twin);

    void resetSettings() override;
    bool settle() override;
    void history() override;

  private:
    Twin twin_;
    std::unique_ptr<HistoryChart> chart_;
};

} // namespace vendaro
