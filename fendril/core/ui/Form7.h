#pragma once
// The help "Guida in linea": six topics on a white panel; a click on one shows its rich-text
// page of the program folder over the panel, "&Guida in linea" goes back to the topics and
// "&Esci" leaves the help. Opened modeless over the main window, which it disables until the
// help is left.

#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace fendril {

inline constexpr int kHelpTopics = 6;
// The page of topic `index` (0 "Introduzione" .. 5 "Stampa"), a file of the program folder.
const char* helpPage(int index);

class Form7 : public forms::Form {
    Q_OBJECT
  public:
    explicit Form7(QWidget* main);

    void Label1_Click(int index);
    void Label1_MouseMove(int index);
    void Command1_Click(int index); // 0 "&Guida in linea", 1 "&Esci"

    forms::ControlArray<forms::ClickLabel> Label1{QStringLiteral("Label1")};
    forms::ControlArray<QPushButton> Command1{QStringLiteral("Command1")};
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QTextBrowser* RichTextBox1 = nullptr;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void colourTopics();
    void showTopics();

    QPointer<QWidget> main_;
};

} // namespace fendril
