#pragma once
// The lines of number boxes of the interruptions windows: the general "Min.:" and "Max.:" with
// their "On", and the band lines "Da:", "A:", "Min.:", "Max.:" and "On", each caption followed by
// its box with spinner, at the same columns in every line. A program passes its own names, caps
// and "On" caption; what the boxes store and when stays with the window.

#include "forms/spinner.h"

#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QWidget;

namespace filters {

// One band line: the captions and boxes left to right (first and last position, least and
// greatest count) and the band's "On".
struct BandLine {
    QLabel* labels[4] = {};
    forms::SpinBox boxes[4] = {};
    QCheckBox* on = nullptr;
};

// The band line `index` (from 0) of `parent`: positions spin 1..`positions`, counts 0..`counts`.
BandLine bandLine(QWidget* parent, int index, int positions, int counts, const QString& onCaption);

// The general line of `parent`: the captions "Min.:" and "Max.:", the two count boxes (0..`counts`,
// named by the program) and the "On" named `onName`.
struct GeneralLine {
    QLabel* labels[2] = {};
    forms::SpinBox least = {}, most = {};
    QCheckBox* on = nullptr;
};
GeneralLine generalLine(QWidget* parent, const QString (&boxNames)[2], const QString (&spinNames)[2],
                        int counts, const QString& onName, const QString& onCaption);

// A box's change: its value, capped at `cap` (the box then shows the cap), into `store`, then
// `after` with the value stored; nothing while `skip` says so (the window is filling its boxes).
void storeCapped(forms::MaskEdBox* box, int cap, std::function<bool()> skip, std::function<void(int)> store,
                 std::function<void(int)> after = {});

// `to` spins no lower than the value `from` shows.
void followMinimum(forms::UpDown* from, forms::UpDown* to);

} // namespace filters
