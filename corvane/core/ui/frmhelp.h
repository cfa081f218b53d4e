#pragma once
// The help window " Help": an index of 23 topics, each a link to a rich-text page of the program
// folder (topic n shows "man" n ".rtf"). It takes the main window's place and size, disables no
// window, and shows the last page chosen until "&Indice" uncovers the index again; a page that
// cannot be read is said so in the page box.

#include "sidewin/helpform.h"

namespace corvane {

class frmhelp : public sidewin::HelpForm {
    Q_OBJECT
  public:
    explicit frmhelp(QWidget* mainWindow);

    static constexpr int kTopics = 23;
    // The caption of topic `index` (0..22).
    static QString topicCaption(int index);
    // The page file of topic `index`: the program folder, "man", the index, ".rtf".
    static QString pageFile(int index);
};

} // namespace corvane
