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

#include "filters/linkeditor.h"
#include "vendaro/filters/ui/SignGridWindow.h"

#include <vector>

namespace vendaro {

class frmand : public SignGridWindow, public filters::LinkEditor {
    Q_OBJECT
  public:
    explicit frmand(Frmbase* main);
    ~frmand() override;

    void Command7_Click();

  protected:
    void Form_Load() override;
    bool settle() override;
};

} // namespace vendaro
