#include "vendaro/engine/ui/Frmelab.h"

#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/controls.h"
#include "forms/eventloop.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "forms/windowslot.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Main.h"
#include "vendaro/core/ui/Module1_ui.h"
#include "vendaro/engine/Development.h"
#include "vendaro/engine/ElabControl.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace vendaro {

namespace {

forms::WindowSlot<Frmelab>& theWindow() {
    return forms::windowSlot<Frmelab>();
}

using dialogs::qs;

} // namespace

Frmelab::Frmelab(QWidget* parent) : forms::Form(parent) {
    setObjectName(QStringLiteral("Frmelab"));
    setWindowTitle(QStringLiteral("Sviluppo"));
    setFont(forms::defaultFont());
    // A fixed window that can be minimised (which takes the main window down too).
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    forms::setFormSizeTw(this, 5400, 4260);

    const QFont result = forms::font(QStringLiteral("Times New Roman"), 11.25, true);
    const auto value = [&result](QWidget* frame, const char* name, int top) {
        QLabel* l = forms::label(frame, QString::fromLatin1(name), QString(), 165, top, 4725, 300);
        l->setFont(result);
        return l;
    };

    // The state of the run and its progress.
    Frame1 = forms::frame(this, QStringLiteral("Frame1"), QString(), 120, 60, 5055, 1005);
    lblmsg = value(Frame1, "lblmsg", 165);
    picStatus1 = forms::label(Frame1, QStringLiteral("picStatus1"), QString(), 165, 540, 4725, 315);
    picStatus1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picStatus1->setLineWidth(1);

    // The counts.
    Frame2 = forms::frame(this, QStringLiteral("Frame2"), QString(), 120, 1125, 5055, 1425);
    lblcolin = value(Frame2, "lblcolin", 135);
    lblcolout = value(Frame2, "lblcolout", 450);
    lblrid = value(Frame2, "lblrid", 765);
    Lblriduzione = value(Frame2, "Lblriduzione", 1065);

    // The time.
    Frame3 = forms::frame(this, QStringLiteral("Frame3"), QString(), 120, 2610, 5055, 555);
    lbltime = value(Frame3, "lbltime", 135);

    cmdshow = forms::commandButton(this, QStringLiteral("cmdshow"), QStringLiteral("&Visualizza"),
                                   QStringLiteral("Mostra sviluppo"), 2715, 3300, 1170, 420);
    cmdesci = forms::commandButton(this, QStringLiteral("cmdesci"), QStringLiteral("&Chiudi"),
                                   QStringLiteral("Esci"), 4005, 3300, 1170, 420);
    cmdesci->setMouseTracking(true);
    cmdesci->installEventFilter(this);
    connect(cmdshow, &QPushButton::clicked, this, [this] { cmdshow_Click(); });
    connect(cmdesci, &QPushButton::clicked, this, [this] { CmdEsci_Click(); });
}

Frmelab::~Frmelab() = default;

QWidget* Frmelab::opener() const {
    if (opener_) return opener_;
    return windows().frmbase;
}

// ---------------------------------------------------------------------------------------------
// Life cycle.

void Frmelab::Form_Load() {
    if (QWidget* o = opener()) forms::placeAtOffset(this, o, 3000, 2500);
    // The window object outlives its closing: every opening shows it as freshly loaded.
    for (QLabel* l : {lblmsg, lblcolin, lblcolout, lblrid, Lblriduzione, lbltime})
        l->clear();
    picStatus1->clear();
    cmdshow->setEnabled(false);
    in_corso = false;
}

void Frmelab::showEvent(QShowEvent* e) {
    forms::Form::showEvent(e);
    // Being shown is the window's first resize.
    if (!e->spontaneous()) Form_Resize();
}

void Frmelab::changeEvent(QEvent* e) {
    forms::Form::changeEvent(e);
    // Minimising and restoring resize the window.
    if (e->type() == QEvent::WindowStateChange) Form_Resize();
}

void Frmelab::Form_Resize() {
    Module1& m = model();
    if (m.elab_avvio == 0) {
        if (QWidget* o = opener(); o && !(o->windowState() & Qt::WindowMinimized)) o->showMinimized();
    }
    if (m.elab_avvio == 1) m.elab_avvio = 2;
}

void Frmelab::Form_Activate() {
    Module1& m = model();
    if (!in_corso) {
        if (QWidget* o = opener()) o->setEnabled(false);
    }
    if (m.da_elab) cmdshow->setEnabled(false);
    if (m.elab_avvio == 2 && !in_corso) {
        m.elab_avvio = 0;
        elab_esegui();
    }
}

void Frmelab::Form_Unload(bool&) {
    Module1& m = model();
    // Closing during the run stops it.
    if (in_corso) m.da_elab = true;
    if (QWidget* o = opener()) {
        o->setEnabled(true);
        // Back from its minimised state; its layout is fixed, so it comes back at its own size.
        o->setWindowState(o->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        o->show();
        forms::bringToFront(o);
    }
    m.elab_avvio = 0;
    if (m.da_elab) {
        out_off();
    } else {
        out_on();
    }
}

bool Frmelab::eventFilter(QObject* watched, QEvent* e) {
    if (watched == cmdesci && e->type() == QEvent::MouseMove) forms::doEvents();
    return forms::Form::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------------------------
// Commands.

void Frmelab::CmdEsci_Click() {
    unload();
}

void Frmelab::cmdshow_Click() {
    unload();
    Frmbase::open(Command::frmshow);
}

// ---------------------------------------------------------------------------------------------
// The run.

void Frmelab::elab_esegui() {
    Module1& m = model();
    // The run yields to the event loop: the window is deleted only after it.
    const auto running = theWindow().loop();
    forms::setBusyPointer(true);
    // The run is in progress from here on: closing the window stops it.
    in_corso = true;
    picc_leggi();

    // What the run shows, only while the window is there to show it.
    QPointer<Frmelab> self(this);
    ElabControl ctl;
    ctl.yield = [] { forms::doEvents(); };
    ctl.progress = [self](Single fraction, bool exact) {
        if (self && self->showing()) prog_draw(self->picStatus1, fraction, exact);
    };
    ctl.message = [self](const std::string& text) {
        if (self && self->showing()) self->lblmsg->setText(qs(text));
    };
    ctl.developed = [self](const std::string& colin, const std::string& colout) {
        if (!self || !self->showing()) return;
        self->lblcolin->setText(qs(colin));
        self->lblcolout->setText(qs(colout));
    };
    // The team lists count in the snapshot.
    ctl.snapshot = [] { cond_snap(); };

    ElabResult r;
    try {
        r = vendaro::elab_esegui(m, ctl);
    } catch (const DevelopmentRefused& e) {
        // Nothing of the model changed; the window stays open on its empty labels.
        in_corso = false;
        forms::setBusyPointer(false);
        dialogs::warn(e.what());
        return;
    }
    in_corso = false;
    forms::setBusyPointer(false);
    if (!r.stopped) {
        lblrid->setText(qs(r.lblrid));
        Lblriduzione->setText(qs(r.Lblriduzione));
        lblmsg->setText(qs(r.lblmsg));
        lbltime->setText(qs(r.lbltime));
        cmdshow->setEnabled(true);
    } else if (QWidget* o = opener()) {
        // A stopped run keeps no result; the window has gone and the main window is usable.
        o->setEnabled(true);
    }
}

// ---------------------------------------------------------------------------------------------

Frmelab* show_frmelab(QWidget* opener) {
    Frmelab* w = theWindow().ensure([] { return new Frmelab(); });
    w->setOpener(opener);
    w->load();
    forms::showAndActivate(w);
    return w;
}

Frmelab* frmelab_window() {
    return theWindow();
}

void shutdown_frmelab() {
    theWindow().close();
}

} // namespace vendaro
