/*
 * Builds an index of clickable labels from the layout and a text browser that stays hidden until a
 * topic is chosen. A click reaches Label1_Click, which loads the page into the browser's document,
 * fits the box to the window and raises it; Command1 only hides it again, since the index stays in
 * place underneath. Form_Load places the window and puts back the bare index with its link
 * colours, so a window loaded again does not start on the last page.
 */
#include "sidewin/helpform.h"

#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "richtext/rtfreader.h"

#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace sidewin {

namespace {

// Both colours set only the green byte, 0x80 (128) and 0xC0 (192), so the order of red and blue in
// the number does not matter here.
constexpr std::uint32_t kLinkColour = 0x00008000;  // dark green
constexpr std::uint32_t kHoverColour = 0x0000C000; // green

// The page box leaves this margin to the window's outer width.
constexpr int kPageWidthLessTw = 200;

// The link pointer shipped with the program; the system's hand when the picture is missing.
QCursor linkCursor(const std::string& folder) {
    QSvgRenderer svg(QString::fromStdString(folder) + QStringLiteral("manina.svg"));
    if (!svg.isValid()) return QCursor(Qt::PointingHandCursor);
    QPixmap pm(32, 32);
    // A new pixmap has undefined contents; without this fill, stray pixels could show around the
    // drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p);
    // Painting has to end before the pixmap is handed to the cursor.
    p.end();
    // The point that clicks lies at x 9, y 1 of the 32 by 32 picture.
    return QCursor(pm, 9, 1);
}

} // namespace

// `programFolder` and `layout` are moved from, so the body has to read folder_ and layout_
// instead. main_ turns null by itself if the main window is destroyed first.
HelpForm::HelpForm(QWidget* mainWindow, std::string programFolder, HelpLayout layout)
    : forms::Form(nullptr, Qt::Window), main_(mainWindow), folder_(std::move(programFolder)),
      layout_(std::move(layout)) {
    setObjectName(layout_.name);
    setWindowTitle(layout_.caption);
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, layout_.widthTw, layout_.heightTw);
    setFont(forms::defaultFont());
    forms::setBackColor(this, QColor(255, 255, 255));
    // Without tracking, Qt reports moves only while a mouse button is held, and a lit topic would
    // not go dark on plain hovering.
    setMouseTracking(true);

    // Made before the buttons because later siblings are stacked on top; created after them, the
    // box would cover them.
    if (const QRect& b = layout_.buttonBoxTw; !b.isEmpty()) {
        QLabel* box = forms::label(this, QStringLiteral("Label3"), {}, b.x(), b.y(), b.width(), b.height());
        forms::setBorder(box, true);
    }
    const QRect& i = layout_.indiceTw;
    Command1 = forms::commandButton(this, QStringLiteral("Command1"), layout_.indiceCaption,
                                    layout_.indiceTip, i.x(), i.y(), i.width(), i.height());
    const QRect& c = layout_.chiudiTw;
    Command2 = forms::commandButton(this, QStringLiteral("Command2"), layout_.chiudiCaption,
                                    layout_.chiudiTip, c.x(), c.y(), c.width(), c.height());
    if (layout_.chiudiDefault) forms::setDefaultButton(Command2);

    const QFont linkFont = forms::font(layout_.labelFontName, layout_.labelPointSize, true, false, true);
    // Made once for all labels, so the picture is read and drawn a single time.
    const QCursor pointer = linkCursor(folder_);
    for (const HelpTopic& t : layout_.topics) {
        // The key is the topic's own index, not its place in the list, so the numbers may have
        // gaps; the same index picks the page, 12 giving "man12.rtf".
        auto* lab = Label1.create(t.index, this);
        lab->setText(QString::fromUtf8(t.caption));
        lab->setAlignment(layout_.labelAlign);
        lab->setFont(linkFont);
        lab->setAttribute(Qt::WA_TranslucentBackground);
        lab->setAutoFillBackground(false);
        lab->setCursor(pointer);
        forms::setForeColor(lab, forms::vbColor(kLinkColour));
        forms::placeTw(lab, t.leftTw, t.topTw, layout_.labelWidthTw, layout_.labelHeightTw);
    }

    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setReadOnly(true);
    // A click on a link inside a page must not make the browser load another document in its
    // place.
    RichTextBox1->setOpenLinks(false);
    // The size from the designed window: 9000 by 7000 twips with the default height margin gives a
    // box of 8800 by 5900. Label1_Click works it out again from the real size.
    forms::placeTw(RichTextBox1, layout_.pageLeftTw, layout_.pageTopTw, layout_.widthTw - kPageWidthLessTw,
                   layout_.heightTw - layout_.pageHeightLessTw);
    RichTextBox1->hide();
    // With the page in focus, key presses go to the browser and not to the form, so they have to
    // be caught on their way there.
    RichTextBox1->installEventFilter(this);

    Label1.connect(&forms::ClickLabel::clicked, [this](int index) { Label1_Click(index); });
    Label1.connect(&forms::ClickLabel::mouseMove, [this](int index) { Label1_MouseMove(index); });
    forms::onClick(Command1, [this] { Command1_Click(); });
    forms::onClick(Command2, [this] { unload(); });
}

QString HelpForm::caption(int index) const {
    for (const HelpTopic& t : layout_.topics)
        if (t.index == index) return QString::fromUtf8(t.caption);
    return {};
}

QString HelpForm::pagePath(int index) const {
    return QString::fromStdString(folder_) + QStringLiteral("man%1.rtf").arg(index);
}

// The first flag that is set wins: centring, then the main window's height, then its full size,
// and otherwise its position alone. The main window is measured at each load, so the help follows
// it if it has moved; when it is gone, the place is left alone.
void HelpForm::Form_Load() {
    if (layout_.centreOnScreen) {
        forms::centreOnScreen(this);
    } else if (main_) {
        const QRect g = forms::formGeometryTw(main_);
        if (layout_.takeMainHeight) {
            forms::setFormGeometryTw(this, g.x(), g.y(), layout_.widthTw, g.height());
        } else if (layout_.takeMainSize) {
            forms::setFormGeometryTw(this, g.x(), g.y(), g.width(), g.height());
        } else {
            forms::moveFormTw(this, g.x(), g.y());
        }
    }
    RichTextBox1->hide();
    resetLabelColours();
}

void HelpForm::Label1_Click(int index) {
    // An index without a label is ignored before any file is touched.
    if (!Label1.contains(index)) return;
    const QString file = pagePath(index);
    QTextDocument* doc = RichTextBox1->document();
    doc->setDefaultFont(forms::font(QStringLiteral("Arial"), 10));
    QString error;
    // A page that cannot be read leaves the box as it was.
    if (!richtext::loadRtfFile(file, *doc, &error)) {
        // Both arguments are filled in one call, so a percent sign in the file name or the error
        // text is not taken for a placeholder.
        const QString missing = QStringLiteral("La pagina \"%1\" della guida non è disponibile.\n\n%2")
                                    .arg(QFileInfo(file).fileName(), error);
        if (layout_.missingPageMessage) {
            dialogs::msgBox(missing, dialogs::vbExclamation | dialogs::vbOKOnly,
                            QStringLiteral("Avvertenza"));
            return;
        }
        // The notice stands in for the page, so the code goes on and shows the box just as for a
        // page that was read.
        doc->setPlainText(missing +
                          QStringLiteral("\n\nPremere \"Indice\" per tornare all'indice generale."));
    }
    // The page box takes the window's size at the moment of the click.
    const QRect g = forms::formGeometryTw(this);
    // Form_Load may have given the window another size than the layout's: at a width of 12000
    // twips the box becomes 11800 wide.
    forms::placeTw(RichTextBox1, layout_.pageLeftTw, layout_.pageTopTw, g.width() - kPageWidthLessTw,
                   g.height() - layout_.pageHeightLessTw);
    RichTextBox1->moveCursor(QTextCursor::Start);
    RichTextBox1->show();
    RichTextBox1->raise();
    // The focus lets the keyboard scroll the page at once and brings its keys through eventFilter.
    RichTextBox1->setFocus(Qt::OtherFocusReason);
}

void HelpForm::Command1_Click() {
    RichTextBox1->hide();
}

// Lights this label without darkening the others, so going straight from one topic to the next
// leaves both lit until resetLabelColours runs.
void HelpForm::Label1_MouseMove(int index) {
    forms::setForeColor(Label1[index], forms::vbColor(kHoverColour));
}

void HelpForm::resetLabelColours() {
    Label1.forEach(
        [](int, forms::ClickLabel* lab) { forms::setForeColor(lab, forms::vbColor(kLinkColour)); });
}

void HelpForm::mouseMoveEvent(QMouseEvent* e) {
    resetLabelColours();
    forms::Form::mouseMoveEvent(e);
}

bool HelpForm::eventFilter(QObject* watched, QEvent* e) {
    // A read-only page moves with Home and End alone; Ctrl+Home and Ctrl+End do the same, as they
    // do in every page the user reads.
    if (watched == RichTextBox1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // The modifiers must be exactly Ctrl: Ctrl+Shift+End, for one, goes on to the browser.
        if (k->modifiers() == Qt::ControlModifier && (k->key() == Qt::Key_Home || k->key() == Qt::Key_End)) {
            const bool start = k->key() == Qt::Key_Home;
            RichTextBox1->moveCursor(start ? QTextCursor::Start : QTextCursor::End);
            // Moving the cursor scrolls only far enough to make it visible; setting the bar to its
            // limit shows the very edge of the page.
            QScrollBar* bar = RichTextBox1->verticalScrollBar();
            bar->setValue(start ? bar->minimum() : bar->maximum());
            // Returning true keeps the browser from handling the same key again.
            return true;
        }
    }
    return forms::Form::eventFilter(watched, e);
}

} // namespace sidewin
