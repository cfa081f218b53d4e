/*
 * Shows a list of help topics and, on a click, lays the chosen topic's rich-text page over them.
 * One text browser serves all pages: Label1_Click loads the file into its document, shows it and
 * disables the topics, and showTopics() undoes this. The topic under the mouse is brightened by
 * its own move handler and darkened again by moves over the white panel, which reach the window
 * through an event filter. Unloading hides the page and shows the main window again.
 */
#include "fendril/core/ui/Form7.h"

#include "fendril/core/Module1.h"
#include "fendril/core/ui/Messages.h"
#include "fendril/core/ui/PressedPointer.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "richtext/rtfreader.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>

namespace fendril {

namespace {

// One topic: its label text, its file in the program folder and the top of its label in twips.
struct Topic {
    const char* caption;
    const char* page;
    int top;
};
// The index into this table is also the index of the label in Label1. The tops are 720 apart, so
// topic 5 stands at 1320 + 5 * 720 = 4920. A new row needs kHelpTopics raised with it; raising the
// count alone would leave a row of null pointers.
const Topic kTopics[kHelpTopics] = {
    {"Introduzione", "intro.rtf", 1320},
    {"Schermata Principale", "principale.rtf", 2040},
    {"Compilazione automatica", "compilazione.rtf", 2760},
    {"Statistiche", "statistiche.rtf", 3480},
    {"Smorfia", "smorfia.rtf", 4200},
    {"Stampa", "stampa.rtf", 4920},
};

const QColor kDarkGreen(0, 128, 0);
const QColor kBrightGreen(0, 192, 0);

} // namespace

// An index outside the table, such as -1 or 6, gives an empty name instead of reading past the
// end.
const char* helpPage(int index) {
    return index >= 0 && index < kHelpTopics ? kTopics[index].page : "";
}

Form7::Form7(QWidget* main) : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Guida in linea"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::font(QStringLiteral("Times New Roman"), 9, true));
    // The client area holds the panel and the page whole, with the panel's margin around it.
    forms::setClientSizeTw(this, 9615, 5655);
    setMouseTracking(true);

    // In twips, the bar and the panel end at 360 + 8895 = 9255, which leaves 9615 - 9255 = 360 on
    // the right, the same as on the left. The panel ends at 705 + 4815 = 5520, 135 above the
    // bottom edge.
    Label3 = forms::label(this, QStringLiteral("Label3"), QString(), 360, 105, 8895, 495);
    forms::setBorder(Label3, true);
    const char* captions[] = {"&Guida in linea", "&Esci"};
    const char* tips[] = {"Torna al menu principale", "Esce"};
    for (int i = 0; i < 2; ++i) {
        QPushButton* b = forms::commandButton(this, {}, QString::fromUtf8(captions[i]),
                                              QString::fromUtf8(tips[i]), 480 + 1800 * i, 150, 1695, 405);
        b->setFont(font());
        Command1.add(i, b);
        forms::onClick(b, [this, i] { Command1_Click(i); });
    }

    Label2 = forms::label(this, QStringLiteral("Label2"), QString(), 360, 705, 8895, 4815);
    Label2->setAutoFillBackground(true);
    forms::setBackColor(Label2, Qt::white);
    forms::setBorder(Label2, true);
    // Without tracking, Qt reports moves only while a button is held, and a topic would stay
    // bright after the mouse had left it for the panel.
    Label2->setMouseTracking(true);
    Label2->installEventFilter(this);

    QFont topicFont = forms::font(QStringLiteral("Times New Roman"), 14.25, true);
    topicFont.setUnderline(true);
    // The topics are made after the panel because later siblings lie on top in Qt; made earlier,
    // they would be hidden behind its white background.
    for (int i = 0; i < kHelpTopics; ++i) {
        auto* l = forms::clickLabel(this, {}, QString::fromUtf8(kTopics[i].caption), 360, kTopics[i].top,
                                    8895, 390, Qt::AlignCenter);
        l->setFont(topicFont);
        Label1.add(i, l);
        forms::onClick(l, [this, i] { Label1_Click(i); });
        connect(l, &forms::ClickLabel::mouseMove, this,
                [this, i](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) { Label1_MouseMove(i); });
    }

    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setFont(forms::font(QStringLiteral("Arial"), 10));
    forms::placeTw(RichTextBox1, 360, 720, 8895, 4815);
    RichTextBox1->hide();

    PressedPointer::watch(this, {Command1[0], Command1[1], Label2, RichTextBox1});
    // The topics get their filters with the background left out: the call above already watches
    // the window itself, and repeating that for each topic would only handle the same press
    // several times.
    for (const auto& [i, l] : Label1)
        PressedPointer::watch(this, {l}, false);
}

void Form7::Form_Load() {
    if (main_) forms::openedBy(this, main_);
    forms::centreOnScreen(this);
    RichTextBox1->hide();
}

void Form7::Form_Activate() {
    colourTopics();
}

void Form7::Form_Unload(bool&) {
    RichTextBox1->hide();
    if (main_) main_->show();
}

void Form7::colourTopics() {
    for (const auto& [i, l] : Label1)
        forms::setForeColor(l, kDarkGreen);
}

// Darkening all topics first keeps at most one of them bright, even when the mouse passes straight
// from one to the next.
void Form7::Label1_MouseMove(int index) {
    colourTopics();
    forms::setForeColor(Label1[index], kBrightGreen);
}

// Only looks at the move and passes it on, so the panel still receives its events.
bool Form7::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Label2 && e->type() == QEvent::MouseMove) colourTopics();
    return forms::Form::eventFilter(watched, e);
}

void Form7::Label1_Click(int index) {
    if (index < 0 || index >= kHelpTopics) return;
    // Every click reads its page afresh; a page that cannot be read leaves the topics in place.
    QTextDocument* doc = RichTextBox1->document();
    // The default font is set before the page is read, for text that names no font of its own.
    doc->setDefaultFont(RichTextBox1->font());
    QString error;
    if (!richtext::loadRtfFile(QString::fromStdString(model().Percorso + kTopics[index].page), *doc,
                               &error)) {
        dialogs::msgBox(error, dialogs::vbInformation | dialogs::vbOKOnly, QStringLiteral("Errore."));
        return;
    }
    // The browser is reused, so the cursor is put at the start to show each page from its top.
    RichTextBox1->moveCursor(QTextCursor::Start);
    RichTextBox1->raise();
    RichTextBox1->show();
    // With the page covering them, the topics must not answer until showTopics() enables them
    // again.
    for (const auto& [i, l] : Label1)
        l->setEnabled(false);
}

void Form7::showTopics() {
    for (const auto& [i, l] : Label1)
        l->setEnabled(true);
    colourTopics();
    RichTextBox1->hide();
}

// Both buttons go back to the topics first, so leaving with "&Esci" also closes an open page and
// enables the labels before the window unloads.
void Form7::Command1_Click(int index) {
    showTopics();
    if (index == 1) unload();
}

} // namespace fendril
