#pragma once
// The AND filters window "Filtri AND": twenty filters over the 12 positions, each with up to three
// signs a position and its admitted points (points window frmpti, chart frmstand). Below the grid
// the link editor: the filters list "Filtri" (1 to 20), the counts list "Punti" (0 up to the
// number of ticked filters, following the filters list), ">" that adds the ticked pair as a link
// line to the list "Link", and the buttons that clear each list. Only the lines ticked when the
// window closes become links; every switched-on filter that no ticked line names must be
// satisfied.
//
// Closing: the grid is stored; a filter without signs or without admitted points is switched
// off; a filter that is off is taken out of every ticked line (a line left empty goes), with a
// notice; the link tables are rebuilt from the ticked lines; the master switch is cleared when no
// filter is on or no cell holds a sign.

#include "vendaro/filters/ui/SignGridWindow.h"

#include <vector>

class QLabel;

namespace forms {
class TickList;
}

namespace vendaro {

class frmand : public SignGridWindow {
    Q_OBJECT
  public:
    explicit frmand(Frmbase* main);
    ~frmand() override;

    // ---- The link editor
    QLabel* Label1 = nullptr; // "Filtri"
    QLabel* Label2 = nullptr; // "Punti"
    QLabel* Label3 = nullptr; // "Link"
    forms::TickList* List1 = nullptr;
    forms::TickList* List2 = nullptr;
    forms::TickList* List3 = nullptr;
    QPushButton* Command7 = nullptr;  // ">"
    QPushButton* Command9 = nullptr;  // unticks the filters list
    QPushButton* Command11 = nullptr; // unticks the counts list
    QPushButton* Command6 = nullptr;  // removes the highlighted link line

    void Command7_Click();

  protected:
    void Form_Load() override;
    bool settle() override;

  private:
    void List1_ItemCheck();
    static std::vector<ListItem> items(const forms::TickList* list);
    static void show(forms::TickList* list, const std::vector<ListItem>& items);
};

} // namespace vendaro
