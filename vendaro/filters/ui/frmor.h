#pragma once
// The OR filters window " Filtri OR": twenty filters over the 12 positions, each with up to three
// signs a position and its admitted points (points window frmpti2, chart frmstor). A column
// passes when one filter that is on admits its points. Closing stores the grid, switches off a
// filter without signs or without admitted points, and clears the master switch when no filter
// is left on.

#include "vendaro/filters/ui/SignGridWindow.h"

namespace vendaro {

class frmor : public SignGridWindow {
    Q_OBJECT
  public:
    explicit frmor(Frmbase* main);
    ~frmor() override;

  protected:
    bool settle() override;
};

} // namespace vendaro
