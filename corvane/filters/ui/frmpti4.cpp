/*
 * Connects two points windows to rows of the consecutiveness settings, cons_gen for the general
 * rows and cons_pti for the band rows. The base class works through cell and setCell, and these
 * look up the row in the model on each call instead of keeping it. Activation sets the title and
 * shows the row; deactivation and closing tell the owning window to repaint its buttons.
 */
#include "corvane/filters/ui/frmpti4.h"

#include "corvane/core/Module1.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/filters/ui/frmcons.h"

#include <algorithm>

namespace corvane {

namespace {

// Takes a sign counted from 0, while segni counts from 1: index 1 reads segni(2).
QString sign_text(int index) {
    return QString::fromStdString(model().segni(static_cast<std::size_t>(index + 1)));
}

} // namespace

frmpti4::frmpti4(frmcons* cons)
    : filters::PointsWindow(cons, {QStringLiteral("frmpti4"), 2500, 1300, -700, -200, true}), cons_(cons) {}

// The clamp keeps the row used by cell and setCell within 1..3, whatever k holds.
int frmpti4::sign() {
    return std::clamp(int{model().k}, 0, 2);
}

int frmpti4::cell(int i) const {
    // Toggles count from 0 and columns from 1, so toggle 14, the "On", is column 15.
    return model().cons_gen(static_cast<std::size_t>(sign() + 1), static_cast<std::size_t>(i + 1));
}

void frmpti4::setCell(int i, int value) {
    model().cons_gen(static_cast<std::size_t>(sign() + 1), static_cast<std::size_t>(i + 1)) =
        static_cast<Byte>(value);
}

void frmpti4::Form_Activate() {
    setWindowTitle(QStringLiteral("Generali  '") + sign_text(sign()) + QStringLiteral("'"));
    showRow();
}

void frmpti4::Form_Deactivate() {
    cons_->paintSignButton(sign());
}

void frmpti4::Form_Unload(bool&) {
    cons_->paintSignButtons();
}

frmpti3::frmpti3(frmcons* cons)
    : filters::PointsWindow(cons, {QStringLiteral("frmpti3"), 2500, 1300, 3100, 1400, true}), cons_(cons) {}

int frmpti3::row() {
    return std::clamp<int>(model().idx_ptifasce, 0, 11);
}

int frmpti3::cell(int i) const {
    return model().cons_pti(static_cast<std::size_t>(row() + 1), static_cast<std::size_t>(i + 1));
}

void frmpti3::setCell(int i, int value) {
    model().cons_pti(static_cast<std::size_t>(row() + 1), static_cast<std::size_t>(i + 1)) =
        static_cast<Byte>(value);
}

void frmpti3::Form_Activate() {
    // Rows run sign by sign within each band: row 7 gives band 7 / 3 + 1 = 3 and sign 7 % 3 = 1,
    // the "X".
    setWindowTitle(QStringLiteral("Fascia ") + QString::number(row() / 3 + 1) +
                   QStringLiteral(": consec. '") + sign_text(row() % 3) + QStringLiteral("'"));
    showRow();
}

void frmpti3::Form_Deactivate() {
    cons_->paintBandButtons();
}

void frmpti3::Form_Unload(bool&) {
    cons_->paintBandButtons();
}

} // namespace corvane
