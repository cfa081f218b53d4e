#pragma once
// The draw archive editor "Archivio Estrazioni": every draw of "lotto1.mdb" in a bound grid, the
// date and the fifty numbers Bari1 .. Venezia5, with buttons to add, confirm and delete draws.
// A row is stored only with a date and fifty numbers 1..90, no wheel holding one twice. The
// first activation of each opening shows the warning Form9 while "t77.dat" still wants it.
// Opened modeless over the main window, which it disables until it closes.

#include "forms/form.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QPushButton;

namespace dbgrid {
class DataControl;
class DBGrid;
enum class DataAction;
} // namespace dbgrid

namespace fendril {

class Form9;

class Form8 : public forms::Form {
    Q_OBJECT
  public:
    explicit Form8(QWidget* main);
    ~Form8() override;

    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdUpdate_Click();
    void cmdClose_Click();

    // The warning window once made (null before).
    Form9* warning() const { return form9_.data(); }
    int warningFlag() const { return avviso_; }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    dbgrid::DBGrid* DBGrid1 = nullptr;
    dbgrid::DataControl* Data1 = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;

  private:
    void Data1_Reposition();
    void Data1_Validate(dbgrid::DataAction action, bool* cancel);
    void DBGrid1_AfterColEdit(int column);
    // Whether the row being edited may be stored; its fault is shown when not.
    bool pendingRowValid();

    QPointer<QWidget> main_;
    QPointer<Form9> form9_;
    int avviso_ = 1; // 0 while the warning is still to be shown this opening
};

// The warning "Attenzione" of the archive editor, with the box that stops it for the future
// (each click rewrites "t77.dat" at once).
class Form9 : public forms::Form {
    Q_OBJECT
  public:
    explicit Form9(QWidget* parent = nullptr);

    void Check1_Click();

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QCheckBox* Check1 = nullptr;

  protected:
    void Form_Load() override;
};

} // namespace fendril
