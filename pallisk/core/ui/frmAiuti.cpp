#include "pallisk/core/ui/frmAiuti.h"

#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "richtext/rtfreader.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>

namespace pallisk {

namespace {

constexpr int kWidthTw = 5400;
constexpr int kHeightTw = 4560;
constexpr int kPageHeightLessTw = 1200;
constexpr int kRightTw = 2000; // from the board's upper left corner
constexpr int kDownTw = 900;

} // namespace

frmAiuti::frmAiuti(QWidget* board)
    : forms::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), board_(board) {
    setObjectName(QStringLiteral("frmAiuti"));
    setWindowTitle(QStringLiteral("Aiuto"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, kWidthTw, kHeightTw);
    setFont(forms::defaultFont());
    setWindowModality(Qt::ApplicationModal);

    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setOpenLinks(false);

    bOkAiuti = forms::commandButton(this, QStringLiteral("bOkAiuti"), QStringLiteral("&OK"), QString(), 2025,
                                    kHeightTw - kPageHeightLessTw + 150, 1350, 600);
    bOkAiuti->setFont(forms::font(QStringLiteral("Comic Sans MS"), 15.75, false, true));
    bOkAiuti->setDefault(true);
    connect(bOkAiuti, &QPushButton::clicked, this, [this] { bOkAiuti_Click(); });
}

void frmAiuti::mostra(const QString& page) {
    fileAiuto = page;
    if (isLoaded()) unload(); // each showing reads its page afresh
    load();
    forms::showAndActivate(this);
}

void frmAiuti::Form_Load() {
    if (QWidget* b = board_) {
        move(b->mapToGlobal(QPoint(0, 0)) + forms::twipsPoint(kRightTw, kDownTw));
    } else {
        forms::centreOnScreen(this);
    }
    // Across the whole width from the upper edge, the window's height less 1200 twips.
    RichTextBox1->setGeometry(0, 0, width(), height() - forms::twipsToPx(kPageHeightLessTw));
    QTextDocument* doc = RichTextBox1->document();
    doc->setDefaultFont(forms::font(QStringLiteral("Arial"), 10));
    // A page that cannot be read leaves the box empty; the box opens all the same.
    if (!richtext::loadRtfFile(fileAiuto, *doc)) doc->clear();
    RichTextBox1->setVisible(true);
}

void frmAiuti::bOkAiuti_Click() {
    unload();
}

} // namespace pallisk
