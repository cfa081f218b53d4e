/*
 * Shows a text file in a reusable window with a text browser and a close button. Each showFile
 * call reads the file again, fills the browser as HTML or as unwrapped plain text, brings the
 * window up through present and then moves to the anchor or the start. The window keeps its last
 * anchor and whether it has been placed between calls.
 */
#include "mindvault/core/ui/TfViewer.h"

#include "forms/fonts.h"

#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace mindvault {

TfViewer::TfViewer(const QString& name, const QString& title, QWidget* owner)
    : forms::Form(owner, Qt::Window) {
    setObjectName(name);
    setWindowTitle(title);
    resize(600, 440);
    rtText = new QTextBrowser(this);
    rtText->setObjectName(QStringLiteral("rtText"));
    rtText->setOpenLinks(true);
    rtText->setOpenExternalLinks(false);
    bbClose = new QPushButton(QStringLiteral("&Close"), this);
    bbClose->setObjectName(QStringLiteral("bbClose"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rtText);
    layout->addWidget(bbClose, 0, Qt::AlignRight);
    // Closing by the button only hides the window, so the same object can be shown again by the
    // next showFile.
    connect(bbClose, &QPushButton::clicked, this, &QWidget::hide);
}

void TfViewer::showFile(const QString& path, bool html, const QString& anchor) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        rtText->setPlainText(QStringLiteral("The file %1 cannot be opened.").arg(path));
        // The message replaces the old text, so the old anchor must not outlive it.
        anchor_.clear();
        present();
        return;
    }
    const QString content = QString::fromUtf8(f.readAll());
    if (html) {
        rtText->setLineWrapMode(QTextEdit::WidgetWidth);
        rtText->setHtml(content);
    } else {
        // The read-me is laid out in lines of its own.
        rtText->setFont(forms::font(QStringLiteral("Courier New"), 9));
        rtText->setLineWrapMode(QTextEdit::NoWrap);
        rtText->setPlainText(content);
    }
    anchor_ = anchor;
    present();
    if (anchor.isEmpty()) {
        rtText->moveCursor(QTextCursor::Start);
    } else {
        // The anchor is looked up in the current document, so the text must be loaded before this.
        rtText->scrollToAnchor(anchor);
    }
}

void TfViewer::present() {
    // Over the window that opened it the first time; where the user left it afterwards.
    if (!placed_ && parentWidget()) forms::centreOver(this, parentWidget()->window());
    // Set even without a parent, so centring is tried on the first showing only.
    placed_ = true;
    forms::showOrBringToFront(this);
}

QString TfViewer::text() const {
    return rtText->toPlainText();
}

} // namespace mindvault
