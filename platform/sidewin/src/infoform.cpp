/*
 * Builds a fixed-size window from a layout record: a picture rendered to the size of the client
 * area and, above it, one centred label for each text line. The constructor does the building and
 * keeps two offsets, which Form_Load later uses to place the window against the main window.
 */
#include "sidewin/infoform.h"

#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/splash.h"
#include "forms/twips.h"

#include <QLabel>

namespace sidewin {

InfoForm::InfoForm(QWidget* mainWindow, const std::string& programFolder, const InfoLayout& layout)
    : forms::Form(nullptr, Qt::Window), main_(mainWindow), dxTw_(layout.dxTw), dyTw_(layout.dyTw) {
    setObjectName(QStringLiteral("frminfo"));
    setWindowTitle(QStringLiteral(" Info"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, layout.widthTw, layout.heightTw);
    setFont(forms::defaultFont());

    // The picture fills the client area.
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture"));
    picture->setGeometry(QRect(QPoint(0, 0), size()));
    picture->setPixmap(
        forms::renderPicture(QString::fromStdString(programFolder) + QStringLiteral("info.svg"), size(),
                             QColor(0xf4, 0xf7, 0xfc)));

    // Measured after the form size is set, because each label's width comes from it: 60 twips stay
    // free on the left and 60 on the right, hence the 120 taken off below.
    const int clientWidthTw = forms::pxToTwips(width());
    int n = 1;
    for (const InfoLine& line : layout.lines) {
        auto* lab = new QLabel(QString::fromUtf8(line.text), this);
        lab->setObjectName(QStringLiteral("Label%1").arg(n++));
        lab->setAlignment(Qt::AlignCenter);
        lab->setAttribute(Qt::WA_TranslucentBackground);
        lab->setFont(forms::font(QStringLiteral("MS Sans Serif"), 8.25, line.bold));
        forms::setForeColor(lab, forms::vbColor(0x00FF0000)); // blue
        forms::placeTw(lab, 60, line.topTw, clientWidthTw - 120, 255);
    }
}

void InfoForm::Form_Load() {
    if (main_) forms::attachToOpener(this, main_, dxTw_, dyTw_);
}

} // namespace sidewin
