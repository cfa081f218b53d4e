#include "core/ui/frmhelp.h"

#include "core/Module1.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "richtext/rtfreader.h"

#include <QCursor>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace corvane {

namespace {

const char* const kCaptions[frmhelp::kTopics] = {
    "Introduzione",
    "Requisiti di sistema",
    "Impostazioni iniziali",
    "Consecutività",
    "Filtri AND e correzione d'errore",
    "Filtri OR",
    "Formule",
    "Interruzioni",
    "Picchetto",
    "Presenze",
    "Sequele",
    "Archivi",
    "Elaborazione e stampa",
    "Varie",
    "Esempi",
    "Consigli utili",
    "Distanza colonne",
    "Distanza segni",
    "Link sui filtri AND",
    "Paralleli",
    "Simmetrie",
    "Riduzione immediata dall'integrale",
    "Files NTP",
};

// The index in two columns, top to bottom.
constexpr int kLeftColumn[] = {0, 1, 2, 3, 16, 17, 4, 18, 5, 6, 7};
constexpr int kRightColumn[] = {19, 8, 9, 10, 20, 11, 12, 21, 22, 13, 14, 15};

constexpr std::uint32_t kLinkColour = 0x00008000;  // green
constexpr std::uint32_t kHoverColour = 0x0000C000; // light green

constexpr int kColumnLeftTw[2] = {1050, 5250};
constexpr int kFirstRowTw = 1080;
constexpr int kRowStepTw = 450;
constexpr int kLabelWidthTw = 3900;
constexpr int kLabelHeightTw = 300;

// The link pointer shipped with the program; the system's hand when the picture is missing.
QCursor linkCursor() {
    const QString path = QString::fromStdString(model().app_path.toString()) + QStringLiteral("manina.svg");
    QSvgRenderer svg(path);
    if (!svg.isValid()) return QCursor(Qt::PointingHandCursor);
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p);
    p.end();
    return QCursor(pm, 9, 1);
}

} // namespace

QString frmhelp::topicCaption(int index) {
    if (index < 0 || index >= kTopics) return {};
    return QString::fromUtf8(kCaptions[index]);
}

QString frmhelp::pageFile(int index) {
    return QString::fromStdString(model().app_path.toString()) + QStringLiteral("man%1.rtf").arg(index);
}

frmhelp::frmhelp(QWidget* mainWindow) : forms::Form(nullptr, Qt::Window), main_(mainWindow) {
    setObjectName(QStringLiteral("frmhelp"));
    setWindowTitle(QStringLiteral(" Help"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, 9600, 7200);
    setFont(forms::defaultFont());
    forms::setBackColor(this, QColor(255, 255, 255));
    setMouseTracking(true);

    Command1 = new QPushButton(QStringLiteral("&Indice"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Torna all'indice generale"));
    forms::placeTw(Command1, 45, 90, 1215, 375);
    Command2 = new QPushButton(QStringLiteral("&Chiudi"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Esci"));
    forms::placeTw(Command2, 1335, 90, 1215, 375);

    const QFont linkFont = forms::font(QStringLiteral("MS Sans Serif"), 9.75, true, false, true);
    const QCursor pointer = linkCursor();
    auto place = [&](const int* topics, int count, int column) {
        for (int row = 0; row < count; ++row) {
            const int index = topics[row];
            auto* lab = Label1.create(index, this);
            lab->setText(topicCaption(index));
            lab->setFont(linkFont);
            lab->setAttribute(Qt::WA_TranslucentBackground);
            lab->setAutoFillBackground(false);
            lab->setCursor(pointer);
            forms::setForeColor(lab, forms::vbColor(kLinkColour));
            forms::placeTw(lab, kColumnLeftTw[column], kFirstRowTw + row * kRowStepTw, kLabelWidthTw,
                           kLabelHeightTw);
        }
    };
    place(kLeftColumn, static_cast<int>(std::size(kLeftColumn)), 0);
    place(kRightColumn, static_cast<int>(std::size(kRightColumn)), 1);

    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setOpenLinks(false);
    forms::placeTw(RichTextBox1, 45, 585, 9600 - 200, 7200 - 1100);
    RichTextBox1->hide();

    Label1.connect(&forms::ClickLabel::clicked, [this](int index) { Label1_Click(index); });
    Label1.connect(&forms::ClickLabel::mouseMove, [this](int index) { Label1_MouseMove(index); });
    forms::onClick(Command1, [this] { Command1_Click(); });
    forms::onClick(Command2, [this] { unload(); });
}

void frmhelp::Form_Load() {
    // Exactly the main window's place and size.
    if (main_) {
        const QRect g = forms::formGeometryTw(main_);
        forms::setFormGeometryTw(this, g.x(), g.y(), g.width(), g.height());
    }
    RichTextBox1->hide();
    resetLabelColours();
}

void frmhelp::Label1_Click(int index) {
    if (!Label1.contains(index)) return;
    const QRect g = forms::formGeometryTw(this);
    forms::placeTw(RichTextBox1, 45, 585, g.width() - 200, g.height() - 1100);

    const QString file = pageFile(index);
    QTextDocument* doc = RichTextBox1->document();
    doc->setDefaultFont(forms::font(QStringLiteral("Arial"), 10));
    QString error;
    if (!richtext::loadRtfFile(file, *doc, &error)) {
        // A page that cannot be read is said so in the box, in place of the page.
        doc->setPlainText(QStringLiteral("La pagina \"%1\" della guida non è disponibile.\n\n%2\n\n"
                                         "Premere \"Indice\" per tornare all'indice generale.")
                              .arg(QFileInfo(file).fileName(), error));
    }
    RichTextBox1->moveCursor(QTextCursor::Start);
    RichTextBox1->show();
    RichTextBox1->raise();
    RichTextBox1->setFocus(Qt::OtherFocusReason);
}

void frmhelp::Command1_Click() {
    RichTextBox1->hide();
}

void frmhelp::Label1_MouseMove(int index) {
    forms::setForeColor(Label1[index], forms::vbColor(kHoverColour));
}

void frmhelp::resetLabelColours() {
    Label1.forEach(
        [](int, forms::ClickLabel* lab) { forms::setForeColor(lab, forms::vbColor(kLinkColour)); });
}

void frmhelp::mouseMoveEvent(QMouseEvent* e) {
    resetLabelColours();
    forms::Form::mouseMoveEvent(e);
}

} // namespace corvane
