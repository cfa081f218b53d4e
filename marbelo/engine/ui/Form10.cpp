#include "marbelo/engine/ui/Form10.h"

#include "marbelo/core/ui/Form1.h"
#include "marbelo/engine/Riduzione.h"
#include "marbelo/engine/Sviluppo.h"

#include "dialogs/dialogs.h"
#include "forms/fonts.h"
#include "vb/number.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <chrono>
#include <cmath>

namespace marbelo {

namespace {

QLabel* valore(QWidget* parent, const char* name, int top) {
    auto* l =
        forms::borderedLabel(parent, QString::fromLatin1(name), QStringLiteral(" "), 3180, top, 2160, 285);
    l->setFont(forms::boldFont());
    return l;
}

QLabel* didascalia(QWidget* parent, const char* name, const QString& text, int top) {
    auto* l = forms::label(parent, QString::fromLatin1(name), text, 180, top, 2940, 285);
    l->setFont(forms::boldFont());
    return l;
}

} // namespace

QString strValore(std::int64_t v) {
    return (v >= 0 ? QStringLiteral(" ") : QString()) + QString::number(v);
}

QString testoFattore(double fattrid) {
    // The pattern's separator stays when no decimal follows it ("1,").
    const std::string sep = vb::regionalDecimal();
    std::string t = vb::format(fattrid, "#######.###");
    if (t.find(sep) == std::string::npos) t += sep;
    return QString::fromStdString(t);
}

Form10::Form10(Form1* main)
    : DialogFrame(main,
                  {QStringLiteral("Form10"), QStringLiteral("ELABORA"), 5895, 4080, 2115, 1200, true, false}),
      form1_(main) {
    QWidget* a = area();
    auto* f = forms::frame(a, QStringLiteral("Frame3D1"), QStringLiteral("RISULTATI  ELABORAZIONE"), 120, 120,
                           5535, 1980);
    f->setFont(forms::boldFont());
    didascalia(f, "Label1", QStringLiteral("TEMPO DI ELABORAZIONE:"), 360);
    didascalia(f, "Label2", QStringLiteral("FATTORE DI RIDUZIONE:"), 765);
    didascalia(f, "Label4", QStringLiteral("COLONNE FINALI :"), 1170);
    didascalia(f, "Label5", QStringLiteral("PREZZO :"), 1575);
    elabtime = valore(f, "elabtime", 360);
    redfactor = valore(f, "redfactor", 765);
    colfin = valore(f, "colfin", 1170);
    prfin = valore(f, "prfin", 1575);

    Label6 = forms::borderedLabel(a, QStringLiteral("Label6"), {}, 120, 2220, 5535, 300);
    Label6->setAutoFillBackground(true);
    forms::setBackColor(Label6, forms::vbColor(0x00E0E0E0));
    forms::setForeColor(Label6, forms::vbColor(0x000000FF));
    Label6->setFont(forms::boldFont());

    chkshow = forms::checkBox(a, QStringLiteral("chkshow"),
                              QStringLiteral("    MOSTRA MESSAGGIO SE RIDUZIONE TROPPO LUNGA"), 120, 2640,
                              5535, 300);
    chkshow->setFont(forms::boldFont());
    connect(chkshow, &QCheckBox::toggled, this, [] {
        Integer& g = model().msgrid;
        g = static_cast<Integer>(1 - g);
    });

    cmdstartelab = forms::commandButton(a, QStringLiteral("cmdstartelab"), QStringLiteral("INIZIA"), {}, 720,
                                        3060, 1815, 495);
    cmdexitel = forms::commandButton(a, QStringLiteral("cmdexitel"), QStringLiteral("ESCI"), {}, 3270, 3060,
                                     1815, 495);
    for (QPushButton* b : {cmdstartelab, cmdexitel}) {
        b->setFont(forms::boldFont());
        forms::setBackColor(b, forms::vbColor(0x80000005));
    }
    forms::setDefaultButton(cmdstartelab);
    // ESCI keeps the arrow while the window shows the hourglass.
    cmdexitel->setCursor(Qt::ArrowCursor);
    connect(cmdstartelab, &QPushButton::clicked, this, &Form10::cmdstartelab_Click);
    connect(cmdexitel, &QPushButton::clicked, this, &Form10::cmdexitel_Click);
}

void Form10::Form_Load() {
    stopelab_ = false;
    // The window lives for one opening: it is destroyed when it closes, after a run in progress
    // has returned.
    onNextUnload([this](bool) {
        if (running_) {
            deleteAfterRun_ = true;
        } else {
            deleteLater();
        }
    });
}

void Form10::activated() {
    cmdstartelab->setEnabled(true);
    cmdstartelab->setFocus();
    for (QLabel* l : {elabtime, redfactor, colfin, prfin})
        l->setText(QStringLiteral(" "));
    {
        const QSignalBlocker block(chkshow);
        chkshow->setChecked(true);
    }
    model().msgrid = 1;
}

void Form10::Form_Deactivate() {
    model().msgrid = 0;
}

void Form10::Form_Unload(bool& cancel) {
    // The close box stops a run as ESCI does.
    stopelab_ = true;
    model().msgrid = 0;
    DialogFrame::Form_Unload(cancel);
}

void Form10::cmdexitel_Click() {
    stopelab_ = true;
    unload();
    if (QWidget* main = mainWindow()) {
        main->setEnabled(true);
        forms::showAndActivate(main);
    }
}

void Form10::cmdstartelab_Click() {
    if (running_) return;
    running_ = true;
    setCursor(Qt::WaitCursor);
    elabora();
    unsetCursor();
    running_ = false;
    if (deleteAfterRun_) deleteLater();
}

bool Form10::stopped(int esito, const std::string& errore) {
    if (esito == static_cast<int>(Esito::ErroreFile)) {
        stopelab_ = true;
        dialogs::msgBox(QString::fromStdString(errore), dialogs::vbOKOnly | dialogs::vbExclamation,
                        QStringLiteral("AVVERTENZA"));
    }
    return stopelab_;
}

bool Form10::elabora() {
    Modsist& m = model();
    cmdstartelab->setEnabled(false);
    m.inizia_elab();
    Label6->setText(QStringLiteral("CONDIZIONAMENTO IN CORSO, ATTENDERE..."));
    const ElabControl ctl = controllo(stopelab_);
    // A monotonic clock: the time of a run is never negative, across midnight too.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point t0 = Clock::now();
    EsitoElab e = sviluppo(m, ctl);
    Clock::time_point t1 = Clock::now();
    QApplication::beep();
    if (stopped(static_cast<int>(e.esito), e.errore)) return false;

    if (m.condizioni.ridon == 1) {
        bool ok = true;
        if (m.msgrid == 1 && riduzioneLunga(m.condizioni, m.colfin)) {
            ok =
                dialogs::msgBox(
                    QStringLiteral("La riduzione a garanzia richiederà parecchi minuti. Continuare ?"),
                    dialogs::vbOKCancel | dialogs::vbQuestion, QStringLiteral("AVVERTENZA")) == dialogs::vbOK;
        }
        Label6->setText(QStringLiteral("    RIDUZIONE IN CORSO, ATTENDERE..."));
        for (int pass = 0; pass < 2 && ok && m.colfin > kBlocco; ++pass) {
            e = rid_grande(m, ctl);
            t1 = Clock::now();
            if (stopped(static_cast<int>(e.esito), e.errore)) return false;
        }
        if (ok && m.colfin > 1 && m.colfin <= kBlocco) {
            e = rid_piccola(m, ctl);
            t1 = Clock::now();
            if (stopped(static_cast<int>(e.esito), e.errore)) return false;
        }
    }
    risultati(std::chrono::duration<double>(t1 - t0).count());
    return true;
}

void Form10::risultati(double secondi) {
    Modsist& m = model();
    Label6->setText(QStringLiteral("ELABORAZIONE TERMINATA."));
    m.tempo_min = static_cast<int>(std::floor(secondi / 60));
    const double sec = secondi - 60.0 * m.tempo_min;
    m.tempo_sec = static_cast<int>(sec);
    elabtime->setText(strValore(m.tempo_min) + QStringLiteral(" MIN. ,  ") + strValore(m.tempo_sec) +
                      QStringLiteral(" SEC."));
    if (m.colfin != 0) {
        m.fattrid = static_cast<double>(m.ncolint) / static_cast<double>(m.colfin);
        redfactor->setText(testoFattore(m.fattrid));
    } else {
        redfactor->setText(QStringLiteral(" INFINITO"));
    }
    colfin->setText(strValore(m.colfin));
    prfin->setText(strValore(m.colfin * kPrezzoColonna));
    cmdexitel->setEnabled(true);
    cmdexitel->setFocus();
    if (form1_) form1_->abilitaUscite(true);
    m.fine_elab();
}

} // namespace marbelo
