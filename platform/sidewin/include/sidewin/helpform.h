#pragma once
// The help window " Help" of a program: an index of topics in two columns, each a link label
// Label1(n) that shows the rich-text page "man" n ".rtf" of the program folder over the index.
// "&Indice" hides the page and uncovers the index; "&Chiudi" closes the window. It disables no
// window and keeps only what its controls show: every click on a topic reads its page afresh.
// A topic turns green under the mouse and dark green again when the mouse moves over the
// window's free area; Ctrl+Home and Ctrl+End move a page to its start and its end.

#include "forms/controlarray.h"
#include "forms/form.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

class QPushButton;
class QTextBrowser;

namespace forms {
class ClickLabel;
}

namespace sidewin {

struct HelpTopic {
    int index;           // the label's index and the page's number
    const char* caption; // UTF-8
    int leftTw;
    int topTw;
};

struct HelpLayout {
    int widthTw = 0; // the window's outer size as designed
    int heightTw = 0;
    QRect indiceTw; // Command1 "&Indice"
    QRect chiudiTw; // Command2 "&Chiudi"
    int labelWidthTw = 0;
    int labelHeightTw = 0;
    std::vector<HelpTopic> topics;
    // Loading takes the main window's place and size (true) or only its left and top (false);
    // with centreOnScreen neither: the window opens centred on the screen.
    bool takeMainSize = false;
    bool centreOnScreen = false;
    // The topic labels' point size ("MS Sans Serif").
    double labelPointSize = 9.75;
    // The page box's upper left corner, and how much less than the window's height it takes.
    int pageLeftTw = 45;
    int pageTopTw = 585;
    int pageHeightLessTw = 1100;
    // A page that cannot be read: a message box says so and the index stays (true), or the page
    // box says so in place of the page (false).
    bool missingPageMessage = false;
    // The window's caption, its buttons' captions and tooltips, which of them Enter presses, and
    // the topic labels' font family and alignment.
    QString name = QStringLiteral("frmhelp");
    QString caption = QStringLiteral(" Help");
    QString indiceCaption = QStringLiteral("&Indice");
    QString indiceTip = QStringLiteral("Torna all'indice generale");
    QString chiudiCaption = QStringLiteral("&Chiudi");
    QString chiudiTip = QStringLiteral("Esci");
    bool chiudiDefault = false;
    QString labelFontName = QStringLiteral("MS Sans Serif");
    Qt::Alignment labelAlign = Qt::AlignLeft | Qt::AlignVCenter;
    // Loading takes the main window's left, top and height, keeping the window's own width.
    bool takeMainHeight = false;
    // A bordered box drawn behind the two buttons; empty for none.
    QRect buttonBoxTw;
};

class HelpForm : public forms::Form {
    Q_OBJECT
  public:
    // `programFolder` ends with the separator; it holds the pages and the link pointer
    // "manina.svg". `mainWindow` gives the placement.
    HelpForm(QWidget* mainWindow, std::string programFolder, HelpLayout layout);

    int topicCount() const { return static_cast<int>(layout_.topics.size()); }
    // The caption of topic `index`; empty when there is none.
    QString caption(int index) const;
    // The page file of topic `index`: the program folder, "man", the index, ".rtf".
    QString pagePath(int index) const;

    // Clicking topic `index`: its page covers the index.
    void Label1_Click(int index);

  protected:
    void Form_Load() override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void Command1_Click();
    void Label1_MouseMove(int index);
    void resetLabelColours();

    QPointer<QWidget> main_; // not the parent: a disabled main window would disable its children
    std::string folder_;
    HelpLayout layout_;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QTextBrowser* RichTextBox1 = nullptr;
    forms::ControlArray<forms::ClickLabel> Label1{QStringLiteral("Label1")};
};

} // namespace sidewin
