#pragma once
// The mouse pointer: the hourglass shown while the programs work.

namespace forms {

// Shows the hourglass while alive. Instances nest.
class HourGlass {
  public:
    HourGlass();
    ~HourGlass();
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;
};

// The pointer as one global setting, as the programs switch it: setBusyPointer(true) shows the
// hourglass, setBusyPointer(false) the normal pointer; repeating either changes nothing.
void setBusyPointer(bool busy);
bool busyPointer();

} // namespace forms
