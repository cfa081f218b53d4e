#pragma once
// The sign distances filter window "Distanze segni": for each sign, which distances may separate
// two consecutive occurrences of it in a developed column (box d of a sign's row allows the
// distance d, 1 to 12; box 13 is the sign's "On"). "Traccia grafico" adds up, over the archive
// columns, d for every two consecutive equal signs d matches apart and shows frmstds.

#include "corvane/filters/ui/SignRowsWindow.h"

#include <memory>

namespace corvane {

class frmstds;

class frmdists : public SignRowsWindow {
    Q_OBJECT
  public:
    explicit frmdists(Frmbase* main);
    ~frmdists() override;

    QLabel* Label14 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

    // The chart window, null before the first history.
    frmstds* chart() const { return chart_.get(); }

  protected:
    Byte& cell(int s, int index) override;
    int flag() const override;
    void setFlag(int value) override;
    void history() override;

  private:
    std::unique_ptr<frmstds> chart_;
};

} // namespace corvane
