#pragma once
// The splash window shown once at start-up, 6000 x 4500 twips: the picture "splash.svg" of the
// program folder with the animation "tarvellogo.avi" playing over it, over and over. A key press,
// or a click on the picture, closes it; closing it shows the main window maximised.

#include "forms/splash.h"

#include <QPointer>

#include <string>

namespace forms {
class Animation;
}

namespace pallisk {

class frmMain;

class frmSplash : public forms::SplashForm {
    Q_OBJECT
  public:
    frmSplash(const std::string& programFolder, frmMain* main);

    forms::Animation* animation() const { return Animation1; }

  protected:
    void Form_Unload(bool& cancel) override;

  private:
    forms::Animation* Animation1 = nullptr;
    QPointer<frmMain> main_;
};

} // namespace pallisk
