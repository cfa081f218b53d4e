#pragma once
// The parallels filter window "Paralleli": which counts of parallels (pairs of matches i and
// i + 7, i = 1..6, carrying the same sign) a developed column may have, 0 to 6. Its twin frmsimm
// edits the symmetries the same way. "Traccia grafico" counts the pairs of every archive column
// and shows the chart.
//
// Reset: every count and the enable flag to 0. Closing: with no count allowed the flag is
// cleared, whatever it was.

#include "corvane/core/Module1.h"
#include "corvane/filters/History.h"
#include "filters/filterwindow.h"
#include "forms/controlarray.h"

#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace corvane {

class Frmbase;
class frmstpar;

class frmpar : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmpar(Frmbase* main);
    ~frmpar() override;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QGroupBox* Frame6 = nullptr; // "Ammessi"
    forms::ControlArray<QCheckBox> Check9{QStringLiteral("Check9")};
    forms::ControlArray<QLabel> Label1{QStringLiteral("Label1")};
    QFrame* Shape1 = nullptr;
    QCheckBox* Check12 = nullptr;    // "Abilita"
    QPushButton* Command7 = nullptr; // "?"
    QPushButton* Command6 = nullptr; // "Traccia grafico"
    QPushButton* Command1 = nullptr; // "C&ancella"
    QPushButton* Command5 = nullptr; // "&Chiudi"

    // The chart window, null before the first history.
    virtual frmstpar* chart() const { return chart_.get(); }

  protected:
    // What the twins differ in.
    struct Twin {
        QString window;
        int widthTw;
        int heightTw;
        QString frameCaption;
        Arr<Byte, 6> Module1::*counts;
        Byte Module1::*flag;
        Pairs pairs;
    };
    frmpar(Frmbase* main, const Twin& twin);

    // Counts the pairs of the archive columns into st_ps; returns st_ncol.
    Long count() const;

    void resetSettings() override;
    bool settle() override;
    void history() override;

  private:
    Twin twin_;
    std::unique_ptr<frmstpar> chart_;
};

} // namespace corvane
