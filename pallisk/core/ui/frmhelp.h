#pragma once
// The help window " Help": four topics one under the other, each a link to a rich-text page of
// the program folder (topic n shows "man" n ".rtf") shown over the topics until "&Indice"
// uncovers them again. It opens centred on the screen and disables no window.

#include "sidewin/helpform.h"

namespace pallisk {

class frmhelp : public sidewin::HelpForm {
    Q_OBJECT
  public:
    explicit frmhelp(QWidget* mainWindow);

    static constexpr int kTopics = 4;
};

} // namespace pallisk
