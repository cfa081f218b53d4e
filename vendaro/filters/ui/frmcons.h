#pragma once
// The consecutiveness window "Consecutività": for each sign "0", "1", "2", "M" which lengths of
// its runs a developed column may show over the 12 positions (the general rows, each edited in
// frmpti4 from its button Command3) and inside four bands of positions (the band rows, each
// edited in frmpti3 from its button Command2). A button is light blue while its row is on. Each
// band box stores its position as it changes (a position above 12 is written back as 12; a box
// that reads 0 when the window fills it is written as 1); a band's last position spins no lower
// than its first.
//
// Reset: every row off and empty, the bands back to 1-3, 4-6, 7-9, 10-12, the filter off.
// Closing: an emptied first position becomes 1; a band whose last position lies before its first
// keeps the window open with "C'è un errore nei dati immessi."; a row on without any admitted
// value is switched off, and the filter too when no row is left on. "Traccia grafico" counts the
// runs in the fixed bands 1-3, 4-6, 7-9 and 10-12 of every archive column and shows frmstcf.

#include "filters/filterwindow.h"
#include "forms/controlarray.h"
#include "forms/spinner.h"
#include "vendaro/core/Module1.h"

#include <QPointer>

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;

namespace vendaro {

class Frmbase;
class PointsRow;
class frmstcf;

class frmcons : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmcons(Frmbase* main);
    ~frmcons() override;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QGroupBox* Frame1 = nullptr; // "A fasce"
    // Band b in Text<b> and UpDown<b>: index 0 the first position, 1 the last.
    forms::ControlArray<forms::MaskEdBox> Text1{QStringLiteral("Text1")}, Text2{QStringLiteral("Text2")},
        Text3{QStringLiteral("Text3")}, Text4{QStringLiteral("Text4")};
    forms::ControlArray<forms::UpDown> UpDown1{QStringLiteral("UpDown1")}, UpDown2{QStringLiteral("UpDown2")},
        UpDown3{QStringLiteral("UpDown3")}, UpDown4{QStringLiteral("UpDown4")};
    forms::ControlArray<QPushButton> Command2{QStringLiteral("Command2")}; // band i / 4 + 1, sign i % 4 + 1
    QGroupBox* Frame5 = nullptr;                                           // "Generali"
    forms::ControlArray<QPushButton> Command3{QStringLiteral("Command3")};
    QGroupBox* Frame2 = nullptr;
    QCheckBox* Check12 = nullptr;    // the enable toggle
    QPushButton* Command1 = nullptr; // "C&ancella"
    QPushButton* Command4 = nullptr; // "?"
    QPushButton* Command6 = nullptr; // "Traccia grafico"
    QPushButton* Command5 = nullptr; // "&Chiudi"

    forms::MaskEdBox* bandBox(int band, int index) const;
    forms::UpDown* bandSpin(int band, int index) const;

    // The points windows frmpti3 (band rows) and frmpti4 (general rows), null until first opened.
    PointsRow* bandPoints() const;
    PointsRow* signPoints() const;
    // The chart window, null before the first history.
    frmstcf* chart() const { return chart_.get(); }

    void Command2_Click(int index);
    void Command3_Click(int index);

  protected:
    void Form_Load() override;
    void resetSettings() override;
    void fillControls() override;
    bool settle() override;
    void history() override;

  private:
    void band_Change(int band, int index);
    void paintButtons();

    QPointer<PointsRow> band_;
    QPointer<PointsRow> sign_;
    std::unique_ptr<frmstcf> chart_;
};

} // namespace vendaro
