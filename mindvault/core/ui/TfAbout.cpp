/*
 * Builds a fixed-size black box with an icon, scrolling credits and two buttons, and turns clicks
 * into signals or a hide. The constructor makes the controls once; present() then shows the box,
 * which starts the banner through showEvent, and the Close button only hides it. Opening the
 * read-me and the web page is left to whoever is connected to readmeRequested and
 * homePageRequested.
 */
#include "mindvault/core/ui/TfAbout.h"

#include "forms/fonts.h"
#include "mindvault/core/GameSettings.h"
#include "mindvault/core/ui/TBanner.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace mindvault {

namespace {
const QString kRule = QString(41, QLatin1Char('='));
} // namespace

QStringList TfAbout::credits() {
    return {kRule,
            QStringLiteral("Mindvault Game"),
            QStringLiteral("Copyright (c) 2001 Brevant, Inc."),
            kRule,
            QString(),
            QStringLiteral("Proof that you are intelligent !!!"),
            QStringLiteral("Brevant's Mindvault Game will sharpen"),
            QStringLiteral("your Logical thinking every time you run it."),
            QString(),
            QStringLiteral("Btw, Thank you for using Brevant's Software."),
            QStringLiteral("Visit our web site to find"),
            QStringLiteral("more softwares."),
            QString(),
            kRule,
            QString(),
            QString(),
            QStringLiteral("Created by :"),
            QString(),
            QStringLiteral("The Mindvault team"),
            homePage(),
            QStringLiteral("info@brevant.example"),
            QString(),
            QString(),
            kRule,
            QStringLiteral("Brevant, Inc. - software for thinking people"),
            kRule};
}

QString TfAbout::homePage() {
    return QStringLiteral("https://www.brevant.example/");
}

TfAbout::TfAbout(const QString& folder, QWidget* owner)
    : forms::Form(owner,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("fAbout"));
    setWindowTitle(QStringLiteral("About Mindvault Game"));
    setFixedSize(308, 261);
    // Black behind the controls; the buttons keep the system's colours.
    QPalette back = palette();
    back.setColor(QPalette::Window, Qt::black);
    setPalette(back);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(folder + QStringLiteral("brevant.png")));
    Image1->setGeometry(8, 8, 32, 32);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QStringLiteral("Visit Brevant, Inc.'s Homepage"));
    // A QLabel has no click signal, so eventFilter watches its mouse events.
    Image1->installEventFilter(this);

    Banner1 = new TBanner(this);
    Banner1->setObjectName(QStringLiteral("Banner1"));
    Banner1->setGeometry(48, 16, 241, 193);
    Banner1->setFont(forms::font(QStringLiteral("MS Sans Serif"), 8));
    // The button and window colours; from the black window Qt derives the white text colour that
    // the banner paints with.
    Banner1->setPalette(QPalette(Qt::white, Qt::black));
    Banner1->Lines = credits();
    Banner1->setInterval(80);

    bbClose = new QPushButton(QIcon(folder + QStringLiteral("close.png")), QStringLiteral("&Close"), this);
    bbClose->setObjectName(QStringLiteral("bbClose"));
    bbClose->setGeometry(160, 224, 129, 25);
    bbClose->setDefault(true);
    bbReadme = new QPushButton(QIcon(folder + QStringLiteral("readme.png")),
                               QStringLiteral("View &Readme File"), this);
    bbReadme->setObjectName(QStringLiteral("bbReadme"));
    bbReadme->setGeometry(24, 224, 121, 25);
    for (QPushButton* b : {bbClose, bbReadme})
        b->setFont(forms::defaultFont());
    setTabOrder(bbClose, bbReadme);

    connect(bbClose, &QPushButton::clicked, this, &TfAbout::bbCloseClick);
    connect(bbReadme, &QPushButton::clicked, this, &TfAbout::readmeRequested);

    // The place it was designed at, kept on the screen.
    QRect screen;
    if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->availableGeometry();
    // The size was fixed above, so size() is already the final 308 by 261.
    move(placeOnScreen(QPoint(271, 172), size(), screen));
}

void TfAbout::present() {
    // Qt applies a changed modality only at the next showing, so it is set before the window is
    // shown.
    setWindowModality(Qt::ApplicationModal);
    forms::showAndActivate(this);
    // Each showing begins on Close, wherever the focus was when the box was hidden.
    bbClose->setFocus();
}

void TfAbout::bbCloseClick() {
    hide();
}

void TfAbout::showEvent(QShowEvent* e) {
    forms::Form::showEvent(e);
    // Starting a running timer again leaves the banner's offset as it is, so a later showing does
    // not begin the credits anew.
    Banner1->setActive(true);
}

// Counts a left-button release as a click only while the pointer is still over the icon: a press
// dragged off it and released outside does nothing. It returns false so that the label still gets
// the event.
bool TfAbout::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Image1 && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && Image1->rect().contains(m->position().toPoint()))
            emit homePageRequested();
    }
    return false;
}

} // namespace mindvault
