/*
 * Prints sestine as marks on bet slips from a window that keeps its place between presses.
 * Command1_Click turns the boxes into a range, then sends either all its slips or the next one
 * from giro_ to stampa, which picks the printer and calls prn_sched for each slip; disegnaSchedina
 * does the drawing. printer_ is set only while stampa runs, so prn_sched depends on being called
 * from there. Changing the range or the mode starts the round again through ricomincia.
 */
#include "pallisk/outputs/ui/frmprnsc.h"

#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/controls.h"
#include "forms/spinner.h"
#include "forms/twips.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/ui/frmopt.h"
#include "print/target.h"

#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <climits>

namespace pallisk {

namespace {

constexpr int kWidthTw = 6135;
constexpr int kHeightTw = 5115;
const QString kCaption = QStringLiteral(" Stampa schedine");

// Positions are computed in long long and limited before the cast, so a huge offset in the
// settings ends at the edge of int instead of wrapping to the other side.
int tw(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

} // namespace

void disegnaSchedina(print::Printer& printer, const GeometriaSchedina& g, const print::Picture& segno,
                     const std::vector<std::array<int, 6>>& numeri, long long da, long long a) {
    // The sestina's index counts from 0 but posizioneSegno takes its place on the slip from 1,
    // hence j + 1.
    for (std::size_t j = 0; j < numeri.size(); ++j)
        for (int n : numeri[j]) {
            if (n < 1 || n > 90) continue;
            const Punto p = posizioneSegno(g, n, static_cast<int>(j) + 1);
            printer.picture(segno, tw(p.x), tw(p.y));
        }
    printer.font.bold = true;
    printer.font.size = 12;
    printer.print(tw(g.origX - 110), tw(g.origY - 1230), QStringLiteral("Pall"));
    printer.print(tw(g.origX - 110), tw(g.origY - 930), QStringLiteral("isk"));
    printer.font.bold = false;
    printer.font.size = 8.25;
    printer.print(tw(g.origX + 3450), tw(g.origY - 1230), QString::number(da));
    printer.print(tw(g.origX + 3450), tw(g.origY - 930), QString::number(a));
    printer.endDoc();
}

frmprnsc::frmprnsc(QWidget* owner) : FinestraStampa(owner, QStringLiteral("frmprnsc"), kCaption) {
    forms::setFormSizeTw(this, kWidthTw, kHeightTw);
    creaControlliComuni(120, 120, 3495, 3255, 120, 3495);

    QGroupBox* f3 =
        forms::frame(this, QStringLiteral("Frame3"), QStringLiteral("Stampa"), 4200, 120, 1815, 975);
    Option3 = forms::optionButton(f3, QStringLiteral("Option3"), QStringLiteral("Schedina singola"), 120, 270,
                                  1620, 255);
    Option4 =
        forms::optionButton(f3, QStringLiteral("Option4"), QStringLiteral("Tutte"), 120, 600, 1620, 255);
    Option3->setChecked(true);
    QGroupBox* f4 =
        forms::frame(this, QStringLiteral("Frame4"), QStringLiteral("Marcatura"), 4200, 1200, 1815, 1095);
    HScroll1 = new QScrollBar(Qt::Horizontal, f4);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // The range matches the filled places of segni_, which leaves place 0 unused; more marks need
    // a larger array, this limit and the loop in Form_Load changed together.
    HScroll1->setRange(1, 14);
    HScroll1->setPageStep(1);
    forms::placeTw(HScroll1, 120, 300, 1575, 255);
    Label3 =
        forms::label(f4, QStringLiteral("Label3"), QStringLiteral("1"), 120, 690, 450, 255, Qt::AlignCenter);
    Image1 = forms::label(f4, QStringLiteral("Image1"), QString(), 900, 630, 450, 375, Qt::AlignCenter);

    Command3 = forms::commandButton(this, QStringLiteral("Command3"), QStringLiteral("&Imposta"),
                                    QStringLiteral("Imposta parametri di stampa"), 4200, 2460, 1815, 375);
    Command1 = forms::commandButton(this, QStringLiteral("Command1"), QStringLiteral("&Stampa"),
                                    QStringLiteral("Inizia stampa"), 2700, 4440, 1035, 375);
    Command6 = forms::commandButton(this, QStringLiteral("Command6"), QStringLiteral("&Ripeti"),
                                    QStringLiteral("Ristampa ultima schedina"), 3840, 4440, 1035, 375);
    Command2 = forms::commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), 4980, 4440, 1035, 375);
    Command6->setEnabled(false);

    // Going to single slips restarts the round but leaves Command6 as it is; Option4 also disables
    // it, since only a single print enables it.
    connect(Option3, &QRadioButton::clicked, this, [this] { ricomincia(); });
    connect(Option4, &QRadioButton::clicked, this, [this] {
        ricomincia();
        Command6->setEnabled(false);
    });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // textChanged also fires when the program sets the text, so a range restored by code restarts
    // the round just as typing does.
    for (forms::MaskEdBox* b : {Text1, Text2})
        connect(b, &QLineEdit::textChanged, this, [this] {
            ricomincia();
            Command6->setEnabled(false);
        });
}

// Defined here because the header only declares QPrinter, and the unique_ptr needs the complete
// type to delete it.
frmprnsc::~frmprnsc() = default;

void frmprnsc::Form_Load() {
    // The marks are loaded before HScroll1_Change, which shows one of them.
    const QString folder = QString::fromStdString(model().percorso) + QStringLiteral("segni/");
    for (int n = 1; n <= 14; ++n)
        segni_[static_cast<std::size_t>(n)] = print::Picture::fromFile(
            folder + QStringLiteral("segno") + QString::number(n) + QStringLiteral(".svg"));
    // setRange has already moved the bar to 1, so on a first load setValue sends no signal and the
    // preview needs the direct call.
    HScroll1->setValue(1);
    HScroll1_Change();
    if (!apriSorgente()) {
        Text1->clear();
        Text2->clear();
    }
    // Clearing a box that is already empty sends no textChanged, so the reset is made here as
    // well.
    ricomincia();
    Command6->setEnabled(false);
}

void frmprnsc::Form_Unload(bool& cancel) {
    (void)cancel;
    // The settings window opened from here closes with it.
    for (frmopt* o : findChildren<frmopt*>())
        o->unload();
}

void frmprnsc::HScroll1_Change() {
    const int n = HScroll1->value();
    Label3->setText(QString::number(n));
    const print::Picture& p = segno(n);
    // At 96 dots per inch a pixel is 15 twips, so a mark 300 twips wide is shown 20 pixels wide. A
    // null picture gives an empty preview.
    Image1->setPixmap(p.isNull() ? QPixmap() : QPixmap::fromImage(p.image(p.sizeTw() / 15)));
}

// The round and the button's caption change together; a caption left at "S&ucc." would promise a
// next slip while the round starts over.
void frmprnsc::ricomincia() {
    giro_.ricomincia();
    Command1->setText(QStringLiteral("&Stampa"));
}

// Positions count from 1 and rows from 0: da 6 and a 10 read rows 5 to 9. The loop stops at the
// last row, while the header prints da and a as given. Geometry and mark are read afresh for each
// slip, so new settings apply from the next one.
void frmprnsc::prn_sched(long long da, long long a) {
    std::vector<std::array<int, 6>> numeri;
    for (long long s = da; s <= a && s <= conteggio(); ++s)
        numeri.push_back(numeriSestina(testoRiga(righe().riga(s - 1))));
    disegnaSchedina(*printer_, geometria(model()), segno(HScroll1->value()), numeri, da, a);
}

bool frmprnsc::stampa(const std::vector<Schedina>& schede) {
    if (static_cast<long long>(schede.size()) > kMoltePagine &&
        dialogs::msgBox(QStringLiteral("Le schedine da stampare sono ") + QString::number(schede.size()) +
                            QStringLiteral(". Vuoi continuare?"),
                        dialogs::vbYesNo | dialogs::vbQuestion, QStringLiteral("STAMPA")) != dialogs::vbYes)
        return false;
    // Made at the first print and kept, so the next command's dialog starts from the same
    // QPrinter.
    if (!qprinter_) qprinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    std::unique_ptr<print::PrintTarget> target = print::PrintTarget::choose(*qprinter_, kCaption.trimmed());
    if (!target) return false;
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    bool ok = true;
    try {
        // Borrowed from target, which dies with this call, so the pointer is cleared below on
        // success and failure alike. An exception ends the loop and the slips after it are not
        // printed.
        printer_ = &target->printer();
        for (const Schedina& s : schede)
            prn_sched(s.da, s.a);
        target->finish();
    } catch (const std::exception& e) {
        dialogs::warn(QStringLiteral("Impossibile stampare le schedine: ") + QString::fromUtf8(e.what()));
        ok = false;
    }
    printer_ = nullptr;
    Command4->setEnabled(true);
    Command5->setEnabled(true);
    return ok;
}

void frmprnsc::Command1_Click() {
    const std::optional<Intervallo> r =
        intervalloAccettato(Text1->text().toStdString(), Text2->text().toStdString(), conteggio());
    if (!r) {
        dialogs::msgBox(QString::fromUtf8(kIntervalloErrato), dialogs::vbExclamation | dialogs::vbOKOnly,
                        QStringLiteral("AVVERTENZA"));
        ripristinaIntervallo();
        return;
    }
    // The boxes number the rows as the source does; print by position.
    stampaDa = r->da;
    stampaA = r->a;
    if (Option4->isChecked()) {
        const std::vector<Schedina> tutte = schedineTutte(stampaDa, stampaA);
        if (!tutte.empty()) ultima_ = tutte.back();
        stampa(tutte);
        return;
    }
    // ultima_ is set before printing, so Command6 can print this slip even if the printer dialog
    // was cancelled. For 1 to 12 at five a slip, three presses print 1-5, 6-10 and 11-12; the
    // caption is "S&ucc." after the first two and "&Stampa" again after the third.
    Command6->setEnabled(true);
    ultima_ = giro_.avanti(stampaDa, stampaA);
    const bool ancora = giro_.ancora();
    stampa({ultima_});
    Command1->setText(ancora ? QStringLiteral("S&ucc.") : QStringLiteral("&Stampa"));
}

// Leaves giro_ alone, so the next press of Command1 goes on with the slip that was due.
void frmprnsc::Command6_Click() {
    stampa({ultima_});
}

void frmprnsc::Command3_Click() {
    mostraOpzioni(this);
}

void frmprnsc::Command2_Click() {
    unload();
}

// setSorgente comes before load because Form_Load opens the source, and the window is centred once
// loaded. The pointer is valid only until the window closes.
frmprnsc* mostraSchedine(QWidget* owner, const SorgenteStampa& s) {
    auto* w = new frmprnsc(owner);
    w->setSorgente(s);
    w->onNextUnload([w](bool) { w->deleteLater(); });
    w->load();
    forms::centreOnScreen(w);
    forms::showAndActivate(w);
    return w;
}

} // namespace pallisk
