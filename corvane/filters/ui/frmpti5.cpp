/*
 * Edits one row of seq_pti, the counts allowed for one sequence. The sequence number is taken from
 * the grid when the window becomes active and kept in n_ until the next activation.
 */
#include "filters/ui/frmpti5.h"

#include "core/Module1.h"
#include "filters/ui/frmseq.h"

namespace corvane {

frmpti5::frmpti5(frmseq* sequences)
    : filters::PointsWindow(sequences, {QStringLiteral("frmpti5"), 2520, 1305, 5600, -270, false}),
      sequences_(sequences) {}

int frmpti5::cell(int i) const {
    return model().seq_pti(static_cast<std::size_t>(n_), static_cast<std::size_t>(i + 1));
}

void frmpti5::setCell(int i, int value) {
    model().seq_pti(static_cast<std::size_t>(n_), static_cast<std::size_t>(i + 1)) = static_cast<Byte>(value);
}

void frmpti5::Form_Activate() {
    // cell, setCell and the header repaint all use this copy, so moving to another grid column
    // does not redirect edits, and the header repainted on leaving belongs to the sequence that
    // was shown.
    n_ = sequences_->currentSequence();
    setWindowTitle(QStringLiteral("Presenze seq. n.") + QString::number(n_));
    showRow();
}

void frmpti5::Form_Deactivate() {
    sequences_->paintHeader(n_);
}

void frmpti5::Form_Unload(bool&) {
    sequences_->paintHeader(n_);
}

} // namespace corvane
