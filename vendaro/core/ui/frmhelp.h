#pragma once
// The help window " Help": an index of 22 topics in two columns, each a link to a rich-text page
// of the program folder (topic n shows "man" n ".rtf"). It opens at the main window's left and
// top, disables no window and shows the last page chosen until "&Indice" uncovers the index
// again. A page that cannot be read is said so in a message and the index stays.

#include "sidewin/helpform.h"

namespace vendaro {

class frmhelp : public sidewin::HelpForm {
    Q_OBJECT
  public:
    explicit frmhelp(QWidget* mainWindow);

    static constexpr int kTopics = 22;
};

} // namespace vendaro
