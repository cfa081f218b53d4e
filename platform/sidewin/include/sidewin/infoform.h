#pragma once
// The information window " Info" of a program: the program's picture "info.svg" of the program
// folder filling the window, with centred lines in blue over it (who makes the program, its rights,
// where to ask for assistance). It disables the main window while it is open and places itself at
// an offset from the main window's Left and Top (2700 and 1350 twips unless the layout says).

#include "forms/form.h"

#include <QPointer>

#include <string>
#include <vector>

namespace sidewin {

struct InfoLine {
    const char* text; // UTF-8
    int topTw;
    bool bold;
};

struct InfoLayout {
    int widthTw = 0; // outer size
    int heightTw = 0;
    std::vector<InfoLine> lines;  // top to bottom: Label1, Label2, ...
    int dxTw = 2700, dyTw = 1350; // the place from the main window's left and top
};

class InfoForm : public forms::Form {
    Q_OBJECT
  public:
    InfoForm(QWidget* mainWindow, const std::string& programFolder, const InfoLayout& layout);

  protected:
    void Form_Load() override;

  private:
    QPointer<QWidget> main_; // not the parent: a disabled main window would disable its children
    int dxTw_, dyTw_;
};

} // namespace sidewin
