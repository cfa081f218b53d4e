#pragma once
// The automatic percentages window " Picchetto automatico": the user ticks the bases of the
// computation and their weights, marks the matches played on a heavy pitch, computes a
// proposal of signs and percentages for the 13 matches and, on "Acc&etta", copies it into the
// main window's forecast and percentage boxes. Every edit of a setting goes into the model at
// once, so closing the window loses nothing. The window disables the main window while it is
// loaded and opens centred on the screen.
//
// One window lives for the whole run of its main window; its proposal tables keep their values
// between openings, but "Acc&etta" is disabled at every load, so only a proposal computed in the
// same opening can be accepted.

#include "corvane/engine/AutoPerc.h"
#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <QPointer>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace corvane {

class Frmbase;

class frmauto : public forms::Form {
    Q_OBJECT
  public:
    explicit frmauto(Frmbase* main);

    // The computation's tables; picc_auto is the proposal shown and accepted.
    AutoPerc calc;
    Arr2<Byte, 13, 3> pron_auto;
    Arr<Byte, 13> nsegni_auto{};
    Byte peso_prec = 0;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    forms::ControlArray<QCheckBox> chkbase{QStringLiteral("chkbase")};
    forms::TextBox* Text4 = nullptr;
    forms::TextBox* Text5 = nullptr;
    forms::TextBox* Text6 = nullptr;
    QFrame* Line1 = nullptr;
    QGroupBox* Frame6 = nullptr;
    forms::TextBox* Text2 = nullptr;
    forms::TextBox* Text3 = nullptr;
    QGroupBox* Frame9 = nullptr;
    forms::TextBox* Text1 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLabel* Image1 = nullptr;
    forms::ControlArray<QCheckBox> Check1{QStringLiteral("Check1")};
    QGroupBox* Frame7 = nullptr;
    forms::ControlArray<QLabel> Label4{QStringLiteral("Label4")};
    forms::ControlArray<QLabel> Label5{QStringLiteral("Label5")};
    QGroupBox* frame3 = nullptr;
    forms::ControlArray<QLabel> label1{QStringLiteral("label1")};
    forms::ControlArray<QLabel> Label2{QStringLiteral("Label2")};
    forms::ControlArray<QLabel> Label3{QStringLiteral("Label3")};
    QGroupBox* Frame2 = nullptr;
    forms::ControlArray<QLabel> Label6{QStringLiteral("Label6")};
    forms::ControlArray<QLabel> Label7{QStringLiteral("Label7")};
    forms::ControlArray<QLabel> Label8{QStringLiteral("Label8")};
    QGroupBox* Frame8 = nullptr;
    QPushButton* Command8 = nullptr; // "?"
    QPushButton* Command1 = nullptr; // "C&alcola"
    QPushButton* Command2 = nullptr; // "Ca&ncella"
    QPushButton* Command3 = nullptr; // "Acc&etta"
    QPushButton* Command4 = nullptr; // "&Chiudi"
    QGroupBox* Frame4 = nullptr;     // "Restituisci", never shown
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;

    // True when a home or away team label is empty.
    bool no_teams() const;

  protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void createControls();
    // The base boxes, the six weights and the heavy-pitch marks from the model (load and reset).
    void showSettings();
    void clearProposalDisplay();

    void chkbase_Click(int k);
    void Check1_Click(int k);
    void option_Click(int which);
    // The weight boxes: w = 0..5 for Text4, Text5, Text6, Text2, Text3, Text1.
    void peso_Change(int w);
    void peso_GotFocus(int w);
    void peso_LostFocus(int w);
    forms::TextBox* pesoBox(int w) const;
    Byte& pesoVar(int w) const;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command8_Click();
    void disp_res();

    QPointer<Frmbase> main_;
    bool refusing_ = false;
};

// Sets the main window's opener of frmauto (its button and its menu entry): the first use
// creates the window, every use shows it.
void connect_frmauto(Frmbase& main);
// The window made by the opener, or null before its first use.
frmauto* frmauto_window();

} // namespace corvane
