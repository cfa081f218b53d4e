#pragma once
// The dream-book "Smorfia Napoletana": the entries of "smorfia.mdb" found by number, by text or
// both, in a grid where they can be corrected (the description always starts with a capital);
// the data control's caption tells how many were found. Opened modeless over the main window,
// which it disables until it closes; a dream-book that cannot be opened closes only this window.

#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "vb/variant.h"

#include <QPointer>

#include <string>
#include <vector>

class QCheckBox;
class QPushButton;

namespace dbgrid {
class DataControl;
class DBGrid;
} // namespace dbgrid

namespace fendril {

class Form5 : public forms::Form {
    Q_OBJECT
  public:
    explicit Form5(QWidget* main);

    void Command1_Click(int Index); // 0 by number, 1 by text
    void Command2_Click();          // "&Esci"

    forms::ControlArray<forms::TextBox> Text1{QStringLiteral("Text1")};
    forms::ControlArray<QPushButton> Command1{QStringLiteral("Command1")};
    QCheckBox* Check1 = nullptr;
    QPushButton* Command2 = nullptr;
    dbgrid::DBGrid* DBGrid1 = nullptr;
    dbgrid::DataControl* Data1 = nullptr;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

  private:
    void DBGrid1_AfterColEdit();
    // Runs the record source with its values; false after the failure's message.
    bool refresh(const std::string& sql, const std::vector<vb::Variant>& params);

    QPointer<QWidget> main_;
    bool failed_ = false;
};

} // namespace fendril
