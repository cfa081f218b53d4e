/*
 * Shows a report one page at a time in its own window, with paging, zoom, printing and PDF export.
 * Buttons, keys and the zoom list change page_ or zoom_; updatePage then refreshes the label and
 * buttons and gives the PageView its page and pixel size. The page is drawn into an image at the
 * next paint event and kept until the next update. The window owns the Report and the PageView
 * borrows it. Printing through the dialog needs no window, so a report can also be printed without
 * a preview.
 */
#include "report/preview.h"

#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/form.h"
#include "forms/pointer.h"
#include "forms/twips.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace report {

// One page of the report, drawn at the window's zoom.
class PageView : public QWidget {
  public:
    explicit PageView(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("PageView")); }

    // This name hides QWidget::show() within the class. Dropping the image is what makes a page
    // change visible: paintEvent compares sizes alone, so another page at the same size would keep
    // the old picture.
    void show(Report* r, int page, QSize size) {
        report_ = r;
        page_ = page;
        setFixedSize(size);
        image_ = QImage();
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!report_) return;
        // Scrolling or uncovering the window repaints from the image, without reading the rows
        // again.
        if (image_.size() != size()) {
            image_ = QImage(size(), QImage::Format_RGB32);
            image_.fill(Qt::white);
            QPainter ip(&image_);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.setRenderHint(QPainter::TextAntialiasing);
            // An exception must not pass through Qt's event dispatch. The image already has the
            // right size, so a failed page is not read again at each repaint but after the next
            // show().
            try {
                report_->paintPage(ip, page_, QRect(QPoint(0, 0), size()));
            } catch (const std::exception&) {
                // The rows could not be read: the page shows what was drawn.
            }
        }
        p.drawImage(0, 0, image_);
        p.setPen(Qt::darkGray);
        // drawRect reaches one pixel past the given width and height, so the frame is made one
        // smaller to stay inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

  private:
    // Borrowed from the window; null until the first show(), when paintEvent draws nothing.
    Report* report_ = nullptr;
    int page_ = 0;
    QImage image_;
};

namespace {

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& tip) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    // A click leaves the keyboard focus where it was; the buttons take it by Tab.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

double screenDpi() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInch() : 96.0;
}

} // namespace

PreviewWindow::PreviewWindow(std::unique_ptr<Report> report, QWidget* parent)
    : QWidget(parent, Qt::Window), report_(std::move(report)) {
    setObjectName(QStringLiteral("frmPreview"));
    // Closing deletes the window and the Report with it, so the window must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Anteprima di stampa - ") + report_->layout().title);

    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 6, 4);
    cmdFirst = button(bar, QStringLiteral("cmdFirst"), QStringLiteral("|<"), QStringLiteral("Prima pagina"));
    cmdPrevious =
        button(bar, QStringLiteral("cmdPrevious"), QStringLiteral("<"), QStringLiteral("Pagina precedente"));
    lblPage = new QLabel(bar);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setAlignment(Qt::AlignCenter);
    lblPage->setMinimumWidth(140);
    cmdNext =
        button(bar, QStringLiteral("cmdNext"), QStringLiteral(">"), QStringLiteral("Pagina successiva"));
    cmdLast = button(bar, QStringLiteral("cmdLast"), QStringLiteral(">|"), QStringLiteral("Ultima pagina"));
    for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast})
        b->setFixedWidth(36);
    cboZoom = new QComboBox(bar);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    cboZoom->setToolTip(QStringLiteral("Zoom"));
    // The item data is the zoom in percent; 0 stands for fitting the page to the window.
    cboZoom->addItem(QStringLiteral("Larghezza pagina"), 0);
    for (int z : {50, 75, 100, 150, 200})
        cboZoom->addItem(QStringLiteral("%1%").arg(z), z);
    cmdPrint = button(bar, QStringLiteral("cmdPrint"), QStringLiteral("&Stampa..."),
                      QStringLiteral("Stampa il report"));
    cmdExport = button(bar, QStringLiteral("cmdExport"), QStringLiteral("&Esporta PDF..."),
                       QStringLiteral("Salva il report in un file PDF"));
    cmdClose = button(bar, QStringLiteral("cmdClose"), QStringLiteral("&Chiudi"),
                      QStringLiteral("Chiudi l'anteprima"));
    row->addWidget(cmdFirst);
    row->addWidget(cmdPrevious);
    row->addWidget(lblPage);
    row->addWidget(cmdNext);
    row->addWidget(cmdLast);
    row->addSpacing(12);
    row->addWidget(cboZoom);
    row->addStretch(1);
    row->addWidget(cmdPrint);
    row->addWidget(cmdExport);
    row->addWidget(cmdClose);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scroll"));
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new PageView(scroll_);
    scroll_->setWidget(view_);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(bar);
    col->addWidget(scroll_, 1);

    connect(cmdFirst, &QPushButton::clicked, this, [this] { setPage(0); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { setPage(page_ - 1); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { setPage(page_ + 1); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { setPage(report_->pageCount() - 1); });
    // Connected after the items are added: the first item makes itself current and would call
    // setZoom, and so updatePage, before view_ exists.
    connect(cboZoom, &QComboBox::currentIndexChanged, this,
            [this](int i) { setZoom(cboZoom->itemData(i).toInt()); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { exportPdf(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    resize(900, 1000);
    // The layout has not run yet, so this first fit is provisional; resizeEvent repeats it with
    // the real viewport width.
    updatePage();
}

PreviewWindow::~PreviewWindow() = default;

// Callers may ask for one page too few or too many. With 3 pages, Page Down on page_ 2 asks for 3
// and stays on 2. The page count is at least 1, so the upper bound is never below 0.
void PreviewWindow::setPage(int page) {
    page_ = std::clamp(page, 0, report_->pageCount() - 1);
    updatePage();
    scroll_->verticalScrollBar()->setValue(0);
}

void PreviewWindow::setZoom(int percent) {
    zoom_ = std::max(0, percent);
    updatePage();
}

void PreviewWindow::updatePage() {
    const int pages = report_->pageCount();
    lblPage->setText(QStringLiteral("Pagina %1 di %2").arg(page_ + 1).arg(pages));
    cmdFirst->setEnabled(page_ > 0);
    cmdPrevious->setEnabled(page_ > 0);
    cmdNext->setEnabled(page_ < pages - 1);
    cmdLast->setEnabled(page_ < pages - 1);

    const double ratio = static_cast<double>(report_->pageHeightTw()) / report_->pageWidthTw();
    int width = 0;
    if (zoom_ == 0) {
        // Fitting leaves 24 pixels of the viewport free, with a floor of 200: a viewport of 900
        // gives a page 876 wide.
        width = std::max(200, scroll_->viewport()->width() - 24);
    } else {
        // Twips are 1440 to the inch. A4 upright is 11900 twips wide, so at 96 dpi and 100% it
        // takes 793 pixels, and at 150% 1190.
        width = static_cast<int>(std::lround(report_->pageWidthTw() / 1440.0 * screenDpi() * zoom_ / 100.0));
    }
    view_->show(report_.get(), page_, QSize(width, static_cast<int>(std::lround(width * ratio))));
}

// A fixed percentage does not depend on the window, so only the fitted page is recomputed. The
// timer is tied to this window and does not fire once the window is gone.
void PreviewWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The page fits the width the layout gives the view, once it has given it.
    if (zoom_ == 0) QTimer::singleShot(0, this, [this] { updatePage(); });
}

// Keys arrive here when the focused child has not used them. Home and End move between pages only
// with Ctrl; without it they go on to QWidget.
void PreviewWindow::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_PageDown:
        setPage(page_ + 1);
        return;
    case Qt::Key_PageUp:
        setPage(page_ - 1);
        return;
    case Qt::Key_Home:
        if (e->modifiers() & Qt::ControlModifier) {
            setPage(0);
            return;
        }
        break;
    case Qt::Key_End:
        if (e->modifiers() & Qt::ControlModifier) {
            setPage(report_->pageCount() - 1);
            return;
        }
        break;
    case Qt::Key_Escape:
        close();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}

// Called from a button's click, so errors end here as a message. False means either a cancelled
// dialog or a failure.
bool PreviewWindow::print() {
    try {
        return printWithDialog(*report_);
    } catch (const std::exception& e) {
        forms::setBusyPointer(false);
        dialogs::msgBox(QString::fromUtf8(e.what()), dialogs::vbExclamation, QStringLiteral("Stampa"));
        return false;
    }
}

bool PreviewWindow::exportPdf() {
    dialogs::FileDialog dlg;
    dlg.dialogTitle = QStringLiteral("Esporta PDF");
    dlg.filter = QStringLiteral("Documento PDF (*.pdf)|*.pdf");
    dlg.defaultExt = QStringLiteral("pdf");
    dlg.flags = dialogs::cdlOFNOverwritePrompt | dialogs::cdlOFNPathMustExist | dialogs::cdlOFNHideReadOnly;
    QString name = report_->layout().title.isEmpty() ? QStringLiteral("report") : report_->layout().title;
    // A slash in the title would be read as a folder separator: "Entrate/Uscite" is proposed as
    // "Entrate-Uscite.pdf".
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    dlg.fileName = name + QStringLiteral(".pdf");
    if (!dlg.showSave()) return false;
    try {
        forms::HourGlass busy;
        report_->writePdf(dlg.fileName);
        return true;
    } catch (const std::exception& e) {
        dialogs::msgBox(QString::fromUtf8(e.what()), dialogs::vbExclamation, QStringLiteral("Esporta PDF"));
        return false;
    }
}

// The returned window belongs to itself and is deleted when closed, so the caller must not delete
// it or rely on the pointer afterwards.
PreviewWindow* showPreview(std::unique_ptr<Report> report, QWidget* parent) {
    auto* w = new PreviewWindow(std::move(report), parent);
    // Over the window that asked for it, a little down and right as tool windows open over their
    // opener, not wherever the window manager puts a new window; no larger than most of that
    // window's screen.
    if (QWidget* over = parent ? parent->window() : forms::workingWindow()) {
        if (const QScreen* screen = over->screen()) {
            // On a screen with 1920 x 1080 available the limit is 1728 x 972, so the initial 900 x
            // 1000 becomes 900 x 972. The minimum size hint is applied last and wins over the
            // limit.
            const QSize room = screen->availableGeometry().size() * 9 / 10;
            w->resize(w->size().boundedTo(room).expandedTo(w->minimumSizeHint()));
        }
        forms::placeOverWithinScreen(w, over, QPoint(forms::twipsToPx(300), forms::twipsToPx(300)));
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

// Returns false when the dialog is cancelled. Errors from printing are thrown on to the caller,
// which must show them.
bool printWithDialog(Report& report) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report.pageLayout());
    printer.setDocName(report.layout().title);
    if (!dialogs::printerDialog(printer)) return false;
    forms::HourGlass busy;
    report.print(printer);
    return true;
}

} // namespace report
