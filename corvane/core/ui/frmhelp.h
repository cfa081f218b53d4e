#pragma once
// The help window " Help": an index of 23 topics, each a link to a rich-text page of the program
// folder (topic n shows "man" n ".rtf"). It takes the main window's place and size, disables no
// window, and shows the last page chosen until "&Indice" uncovers the index again.

#include "forms/controlarray.h"
#include "forms/form.h"

#include <QPointer>

class QPushButton;
class QTextBrowser;

namespace forms {
class ClickLabel;
}

namespace corvane {

class frmhelp : public forms::Form {
    Q_OBJECT
  public:
    explicit frmhelp(QWidget* mainWindow);

    static constexpr int kTopics = 23;
    // The caption of topic `index` (0..22).
    static QString topicCaption(int index);
    // The page file of topic `index`: the program folder, "man", the index, ".rtf".
    static QString pageFile(int index);

    // Clicking topic `index`: its page covers the index.
    void Label1_Click(int index);

  protected:
    void Form_Load() override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    void Command1_Click();
    void Label1_MouseMove(int index);
    void resetLabelColours();

    QPointer<QWidget> main_; // not the parent: a disabled main window would disable its children
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QTextBrowser* RichTextBox1 = nullptr;
    forms::ControlArray<forms::ClickLabel> Label1{QStringLiteral("Label1")};
};

} // namespace corvane
