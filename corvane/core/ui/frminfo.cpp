#include "core/ui/frminfo.h"

#include "core/Module1.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace corvane {

namespace {

constexpr int kWidthTw = 5565;
constexpr int kHeightTw = 5055;

struct Line {
    const char* text;
    int topTw;
    bool bold;
};
// Top to bottom, centred.
constexpr Line kLines[] = {
    {"Corvane v2.1 è un programma della linea Tarvel", 480, false},
    {"© 1998-2001 Linea Tarvel", 1080, false},
    {"Tutti i diritti riservati. Vietata la copia non autorizzata.", 1380, false},
    {"Per informazioni, assistenza ed aggiornamenti rivolgersi a:", 2160, false},
    {"Servizio Clienti Linea Tarvel", 2640, true},
    {"Telefono e fax: vedere il certificato di licenza", 3000, false},
    {"E-mail: assistenza@tarvel.example", 3300, false},
    {"Sito web: www.tarvel.example", 3600, false},
};

} // namespace

frminfo::frminfo(QWidget* mainWindow) : forms::Form(nullptr, Qt::Window), main_(mainWindow) {
    setObjectName(QStringLiteral("frminfo"));
    setWindowTitle(QStringLiteral(" Info"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, kWidthTw, kHeightTw);
    setFont(forms::defaultFont());

    // The background picture fills the client area.
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture"));
    const QSize client = size();
    picture->setGeometry(0, 0, client.width(), client.height());
    QPixmap pm(client);
    pm.fill(QColor(0xf4, 0xf7, 0xfc));
    QSvgRenderer svg(QString::fromStdString(model().app_path.toString()) + QStringLiteral("info.svg"));
    if (svg.isValid()) {
        QPainter p(&pm);
        svg.render(&p);
    }
    picture->setPixmap(pm);

    const int clientWidthTw = forms::pxToTwips(client.width());
    int n = 1;
    for (const Line& line : kLines) {
        auto* lab = new QLabel(QString::fromUtf8(line.text), this);
        lab->setObjectName(QStringLiteral("Label%1").arg(n++));
        lab->setAlignment(Qt::AlignCenter);
        lab->setAttribute(Qt::WA_TranslucentBackground);
        lab->setFont(forms::font(QStringLiteral("MS Sans Serif"), 8.25, line.bold));
        forms::setForeColor(lab, forms::vbColor(0x00FF0000)); // blue
        forms::placeTw(lab, 60, line.topTw, clientWidthTw - 120, 255);
    }
}

void frminfo::Form_Load() {
    if (main_) forms::attachToOpener(this, main_, 2700, 1350);
}

} // namespace corvane
