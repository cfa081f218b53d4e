#pragma once
// The grid of the 32 numbers shared by the fixed-numbers and the filter dialogs: boxes <name>1 to
// <name>32 in two columns (1 to 16 on the left, 17 to 32 on the right, top to bottom), written
// from the model through the click counter, so a refresh acts as no click, and the user's clicks
// handed on.

#include "marbelo/core/Modsist.h"

#include <QObject>

#include <array>
#include <functional>

class QCheckBox;
class QWidget;

namespace marbelo {

class Form1;

class Griglia : public QObject {
    Q_OBJECT
  public:
    // `clicked(k)` runs on every click of box k that is not the refresh's own write.
    Griglia(QWidget* frame, const char* name, int leftTw, int topTw, std::function<void(int)> clicked);

    QCheckBox* box(int k) const { return box_[static_cast<std::size_t>(k - 1)]; }
    // Box k ticked exactly when flags(k) is 1 and the main window's number k is ticked, and then
    // flags(k) := the box's tick; boxes of unselected numbers greyed. The click counter stands at
    // 32 afterwards.
    void aggiorna(Arr<Integer, 32>& flags, const Form1& main);

  private:
    std::array<QCheckBox*, 32> box_{};
};

} // namespace marbelo
