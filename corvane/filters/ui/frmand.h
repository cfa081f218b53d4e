#pragma once
// The AND filters window " Filtri AND": twenty filters over the 13 matches, each with one or two
// signs a match and its allowed points; its points window is frmpti, its chart frmstand. Below the
// grid the LINK editor: the filters list "Filtri" (1 to 20), the counts list "Punti" (0 up to the
// number of ticked filters, following the filters list), ">" that inserts the ticked pair as a
// link line into the list "Link", and the buttons that clear each list. Only the lines ticked when
// the window closes become links; every switched-on filter that no ticked line names must be
// satisfied.
//
// Closing: the grid is stored; a filter without signs is switched off; a filter without allowed
// points is switched off and the lines naming it are unticked; the link tables are rebuilt from
// the ticked lines, which switches the filters they name on again; the enable flag is cleared
// when no filter is on or no cell holds a sign.

#include "corvane/filters/AndLinks.h"
#include "corvane/filters/ui/SignGridWindow.h"
#include "filters/linkeditor.h"

#include <memory>
#include <vector>

namespace corvane {

class frmstand;

class frmand : public SignGridWindow, public filters::LinkEditor {
    Q_OBJECT
  public:
    explicit frmand(Frmbase* main);
    ~frmand() override;

    // The chart window, null before the first history.
    frmstand* chart() const { return chart_.get(); }

    void Command7_Click();

  protected:
    void Form_Load() override;
    bool settle() override;
    void history() override;

  private:
    std::unique_ptr<frmstand> chart_;
};

} // namespace corvane
