#pragma once
// The presences filter window " Presenze": for each sign, how many times it may appear in a
// developed column (box c of a sign's row allows c signs, 0 to 13; box 14 is the sign's "On").
// It rereads the model every time it becomes active (when its chart or the help closes too).
// "Traccia grafico" counts the signs of every archive column and shows frmstpr.

#include "corvane/filters/ui/SignRowsWindow.h"

#include <memory>

namespace corvane {

class frmstpr;

class Frmpres : public SignRowsWindow {
    Q_OBJECT
  public:
    explicit Frmpres(Frmbase* main);
    ~Frmpres() override;

    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;

    // The chart window, null before the first history.
    frmstpr* chart() const { return chart_.get(); }

  protected:
    Byte& cell(int s, int index) override;
    int flag() const override;
    void setFlag(int value) override;
    void history() override;

  private:
    std::unique_ptr<frmstpr> chart_;
};

} // namespace corvane
