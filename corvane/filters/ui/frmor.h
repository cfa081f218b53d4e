#pragma once
// The OR filters window " Filtri OR": twenty filters over the 13 matches, each with one or two signs
// a match and its allowed points; a developed column passes when one switched-on filter is
// satisfied. Its points window is frmpti2, its chart frmstor.
//
// Closing: the grid is stored; a filter without allowed points or without signs is switched off;
// the enable flag is cleared when no filter is on or no cell holds a sign.

#include "corvane/filters/ui/SignGridWindow.h"

#include <memory>

namespace corvane {

class frmstor;

class frmor : public SignGridWindow {
    Q_OBJECT
  public:
    explicit frmor(Frmbase* main);
    ~frmor() override;

    // The chart window, null before the first history.
    frmstor* chart() const { return chart_.get(); }

  protected:
    bool settle() override;
    void history() override;

  private:
    std::unique_ptr<frmstor> chart_;
};

} // namespace corvane
