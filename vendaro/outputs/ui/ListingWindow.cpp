/*
 * Builds the controls common to the archive listing windows and hands their print jobs to the
 * report library. A derived class supplies the geometry and a Command1_Click, which checks the
 * user's choices and then calls list with a function that fills the print table. The option
 * buttons are read only at that moment, to choose between preview and printer.
 */
#include "vendaro/outputs/ui/ListingWindow.h"

#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "report/listing.h"
#include "vendaro/core/Module1.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace vendaro {

// The form gets no Qt parent, so closing or destroying the archive window does not delete it by
// itself; whoever creates it must do so. The archive window is held only as a guarded pointer.
ListingWindow::ListingWindow(QWidget* archiveWindow, const QString& name, const QString& caption,
                             const QString& printTooltip, const Layout& layout)
    : forms::Form(nullptr, Qt::Window), archive_(archiveWindow), dxTw_(layout.dxTw), dyTw_(layout.dyTw) {
    setObjectName(name);
    setWindowTitle(caption);
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setClientSizeTw(this, layout.clientW, layout.clientH);
    setFont(forms::defaultFont());
    Frame2 = forms::frame(this, QStringLiteral("Frame2"), QStringLiteral("Stampa"), layout.frameL,
                          layout.frameT, layout.frameW, layout.frameH);
    Option3 = forms::optionButton(Frame2, QStringLiteral("Option3"), QStringLiteral("Anteprima"), 200, 390,
                                  layout.frameW - 330, 255);
    Option4 = forms::optionButton(Frame2, QStringLiteral("Option4"), QStringLiteral("Diretta"), 200, 810,
                                  layout.frameW - 330, 255);
    Option3->setChecked(true);
    Command1 = forms::commandButton(this, QStringLiteral("Command1"), QStringLiteral("&Stampa"), printTooltip,
                                    layout.printL, layout.printT, 1215, 375);
    Command2 = forms::commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), layout.closeL, layout.closeT, 1215, 375);
    // The call is virtual and made at click time, so the derived window's own listing runs.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { unload(); });
}

// A derived Form_Load must call this one first, or the window is not attached to its opener.
void ListingWindow::Form_Load() {
    // Modal over its archive window, which waits until the listing closes.
    if (archive_) forms::attachToOpener(this, archive_, dxTw_, dyTw_);
    Option3->setChecked(true);
}

// The folder and the template name are joined as they are, so app_path must end with a separator.
// The fill functions passed in capture their caller's locals by reference and must not be kept
// after this returns.
bool ListingWindow::list(const std::string& databasePath, const std::string& connect,
                         const std::string& templateName, const std::function<void(db::Database&)>& fill) {
    return report::printListing(databasePath, connect,
                                QString::fromStdString(model().app_path + templateName), Option4->isChecked(),
                                fill);
}

} // namespace vendaro
