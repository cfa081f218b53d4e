#pragma once
// The progress window "Elaborazione Database Estrazioni" of the automatic fills: the range read
// and the wheels read above a progress bar. Shown modeless while a fill reads the archive; the
// main window stays disabled meanwhile.

#include "forms/controlarray.h"
#include "forms/form.h"

#include <array>

class QLabel;
class QProgressBar;

namespace fendril {

class Form3 : public forms::Form {
    Q_OBJECT
  public:
    explicit Form3(QWidget* parent = nullptr);

    // The two lines: the range of the date boxes, and the wheel boxes (0 "Tutte" .. 10 Bari)
    // with their captions.
    void fill(const QString& from, const QString& to, const std::array<bool, 11>& ticked);

    QProgressBar* ProgressBar1 = nullptr;
    forms::ControlArray<QLabel> Label1{QStringLiteral("Label1")};
};

} // namespace fendril
