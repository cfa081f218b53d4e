/*
 * Builds the about box once, in the constructor: a background picture with a column of centred
 * text lines over it. Form_Load only finds its place, so it follows the main window's position at
 * each load. Measures are in twips and are converted for the screen.
 */
#include "pallisk/core/ui/frmAbout.h"

#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/splash.h"
#include "forms/twips.h"
#include "pallisk/core/Module1.h"

#include <QLabel>

namespace pallisk {

namespace {

constexpr int kWidthTw = 6000;
constexpr int kHeightTw = 4800;

// One line of the credits; the height of a line is fixed in the constructor, so only its top is
// given.
struct Line {
    const char* text;
    int topTw;
    bool bold;
};
// Under the picture's title, top to bottom, centred.
constexpr Line kLines[] = {
    {"Pallisk è un programma della linea Tarvel per i sistemi Super Enalotto", 1500, true},
    {"© 2000-2001 Linea Tarvel", 1890, false},
    {"Tutti i diritti riservati. Vietata la copia non autorizzata.", 2160, false},
    {"Per informazioni, assistenza ed aggiornamenti rivolgersi a:", 2580, false},
    {"Servizio Clienti Linea Tarvel", 2910, true},
    {"Telefono e fax: vedere il certificato di licenza", 3210, false},
    {"E-mail: assistenza@tarvel.example", 3450, false},
    {"Sito web: www.tarvel.example", 3690, false},
};

} // namespace

frmAbout::frmAbout(QWidget* mainWindow) : forms::Form(nullptr, Qt::Dialog), main_(mainWindow) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Pallisk Info"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    // Before the picture, which takes its geometry and its drawing size from the form.
    forms::setFormSizeTw(this, kWidthTw, kHeightTw);
    setFont(forms::defaultFont());
    setWindowModality(Qt::ApplicationModal);

    // Made before the labels: later siblings lie on top in Qt, so the text stays visible.
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgSfondo"));
    picture->setGeometry(rect());
    picture->setPixmap(
        forms::renderPicture(QString::fromStdString(model().percorso) + QStringLiteral("info.svg"), size(),
                             QColor(0xf4, 0xf1, 0xe6)));

    int n = 1;
    for (const Line& l : kLines) {
        // Each label spans the form from edge to edge, which makes its centred text centred in the
        // box. fromUtf8 keeps "è" and "©" whole.
        QLabel* lab = forms::label(this, QStringLiteral("Label%1").arg(n++), QString::fromUtf8(l.text), 0,
                                   l.topTw, forms::pxToTwips(width()), 270);
        lab->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // Lets the picture show through behind the text.
        lab->setAttribute(Qt::WA_TranslucentBackground);
        lab->setAutoFillBackground(false);
        QFont f = lab->font();
        f.setBold(l.bold);
        lab->setFont(f);
        forms::setForeColor(lab, QColor(0x0b, 0x3d, 0x91));
    }
}

void frmAbout::Form_Load() {
    // The QPointer turns null if the main window is destroyed; a hidden one gives no useful place
    // either.
    if (main_ && main_->isVisible()) {
        forms::centreOver(this, main_);
    } else {
        forms::centreOnScreen(this);
    }
}

} // namespace pallisk
