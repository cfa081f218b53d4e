#pragma once
// The points windows of the consecutiveness filter. frmpti4 ("Generali  '1'") edits the general
// row of one sign, the one the consecutiveness window's sign button named last (the model's k):
// toggle L allows runs of length L over the whole column (0: the sign absent), toggle 14 is the
// sign's "On". frmpti3 ("Fascia 2: consec. 'X'") edits one band row the same way, the one its
// band button named last (idx_ptifasce). Each shows its row every time it becomes active, so a
// button pressed while it is open makes it show the newly chosen row; leaving or closing it
// repaints the buttons of the consecutiveness window.

#include "filters/pointswindow.h"

namespace corvane {

class frmcons;

class frmpti4 : public filters::PointsWindow {
    Q_OBJECT
  public:
    explicit frmpti4(frmcons* cons);

    // The sign shown, 0 "1", 1 "X", 2 "2".
    static int sign();

  protected:
    int cell(int i) const override;
    void setCell(int i, int value) override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool& cancel) override;

  private:
    frmcons* cons_;
};

class frmpti3 : public filters::PointsWindow {
    Q_OBJECT
  public:
    explicit frmpti3(frmcons* cons);

    // The row of cons_pti shown less 1, 0..11.
    static int row();

  protected:
    int cell(int i) const override;
    void setCell(int i, int value) override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool& cancel) override;

  private:
    frmcons* cons_;
};

} // namespace corvane
