#pragma once
// The information window " Info" of a program: the program's picture "info.svg" of the program
// folder filling the window, with centred lines in blue over it (who makes the program, its rights,
// where to ask for assistance). It disables the main window while it is open and places itself at
// the main window's Left + 2700 and Top + 1350 twips.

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
    std::vector<InfoLine> lines; // top to bottom: Label1, Label2, ...
};

class InfoForm : public forms::Form {
    Q_OBJECT
  public:
    InfoForm(QWidget* mainWindow, const std::string& programFolder, const InfoLayout& layout);

  protected:
    void Form_Load() override;

  private:
    QPointer<QWidget> main_; // not the parent: a disabled main window would disable its children
};

} // namespace sidewin
