/*
 * Prints columns on bet slips by marking their numbers at computed positions, one slip at a time
 * or the whole range. Both ways build Schedina values, list them with elenca and pass them to
 * stampa, which draws one slip a page through disegna_scheda. puntatore_ marks where the next
 * single slip begins, and ultima_ keeps the last one for a repeat. The corrections xcorr and ycorr
 * are edited directly in the model, used at the next print, and kept on disk only by
 * cmdsavexy_Click.
 */
#include "marbelo/outputs/ui/Form14.h"

#include "marbelo/core/MbPrint.h"
#include "marbelo/core/ui/Form1.h"
#include "marbelo/outputs/Uscite.h"
#include "marbelo/outputs/ui/Form12.h"

#include "dialogs/dialogs.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "print/target.h"
#include "vb/number.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace marbelo {

namespace {

constexpr int kMaxCorr = 9999;

} // namespace

// Built from the SVG text at the first call and kept in the static; later calls return it without
// parsing again.
print::Picture testata_scheda() {
    static const print::Picture p = print::Picture::fromSvg(
        QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"127\" height=\"22\">"
                          "<rect width=\"127\" height=\"22\" fill=\"white\"/>"
                          "<text x=\"4\" y=\"16\" font-family=\"Liberation Mono, Courier New, monospace\" "
                          "font-weight=\"bold\" font-size=\"13\" fill=\"black\">Marbelo v1.3</text></svg>"),
        QStringLiteral("testata"));
    return p;
}

// The circle fills the 9 by 9 square, and no background is drawn, unlike the header picture: the
// corners outside the circle stay unpainted.
print::Picture segno_marca() {
    static const print::Picture p = print::Picture::fromSvg(
        QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\">"
                          "<circle cx=\"4.5\" cy=\"4.5\" r=\"4.5\" fill=\"black\"/></svg>"),
        QStringLiteral("segno"));
    return p;
}

void disegna_scheda(print::Printer& p, const Schedina& s, bool conSegno, int xcorr, int ycorr) {
    p.picture(testata_scheda(), kTestataX, kTestataY);
    // The heading and this number have fixed positions; the corrections move only the marks. With
    // conSegno the number gets a leading space, so slip 25 is printed as " 25".
    p.print(kNumeroX, 0, (conSegno ? QStringLiteral(" ") : QString()) + QString::number(s.prima));
    const print::Picture segno = segno_marca();
    int slot = 0;
    for (const auto& [k, col] : s.colonne) {
        // Raised before use, so segno_scheda receives 1 for the first column of the slip.
        ++slot;
        for (const std::uint8_t n : col) {
            const Punto at = segno_scheda(n, slot, xcorr, ycorr);
            p.picture(segno, at.x, at.y);
        }
    }
}

Form14::Form14(Form12* opener)
    : DialogFrame(opener,
                  {QStringLiteral("Form14"), QStringLiteral("STAMPA SU SCHEDA"), 6495, 4020, 200, 200}) {
    QWidget* a = area();
    Modsist& m = model();
    QGroupBox* f1 =
        forms::frame(a, QStringLiteral("Frame3D1"), QStringLiteral("INTERVALLO"), 255, 225, 2175, 1455);
    forms::label(f1, QStringLiteral("Label1"), QStringLiteral("DA:"), 120, 390, 435, 255);
    forms::label(f1, QStringLiteral("Label4"), QStringLiteral("A:"), 120, 870, 435, 255);
    Text1 = forms::textBox(f1, QStringLiteral("Text1"), 600, 360, 1035, 288, 7);
    Text2 = forms::textBox(f1, QStringLiteral("Text2"), 600, 840, 1035, 288, 7);
    for (forms::TextBox* t : {Text1, Text2}) {
        t->setLocked(true);
        t->setEnabled(false);
    }
    spinButton(
        f1, QStringLiteral("Spin1"), 1635, 360, 288, [this] { passo(false, true); },
        [this] { passo(false, false); });
    spinButton(
        f1, QStringLiteral("Spin2"), 1635, 840, 288, [this] { passo(true, true); },
        [this] { passo(true, false); });

    QGroupBox* f2 =
        forms::frame(a, QStringLiteral("Frame3D2"), QStringLiteral("CORREZIONE X,Y"), 2535, 225, 3615, 1455);
    forms::label(f2, QStringLiteral("Label2"), QStringLiteral(" X:"), 120, 390, 435, 255);
    forms::label(f2, QStringLiteral("Label3"), QStringLiteral(" Y:"), 120, 870, 435, 255);
    // v is the model's own xcorr or ycorr, and the rules below keep referring to it after this
    // helper returns. The model must therefore outlive the window, and a value typed counts at
    // once, saved or not.
    const auto correzione = [f2](const char* box, const char* spin, int top, Integer& v) {
        auto* n = new SpinNumber(
            f2, QString::fromLatin1(box), QString::fromLatin1(spin), 600, top, 735, 288, 5, v,
            [] { return -kMaxCorr; }, [] { return kMaxCorr; });
        n->box()->setAlignment(Qt::AlignCenter);
        // Any number typed is taken (its whole part), at most 9999; the arrows stay within 9999.
        n->setRules({[&v](const std::string& t) {
                         // An emptied box leaves the last value in force instead of turning it
                         // into 0.
                         if (t.empty()) return;
                         // floor goes towards the lower number: 12.7 becomes 12, but -2.5 becomes
                         // -3.
                         const double x = std::floor(vb::val(t));
                         // The clamp works on the double, before the cast: converting a number too
                         // large for Integer would have no defined result. Typing 20000 gives
                         // 9999.
                         v = static_cast<Integer>(std::clamp(x, -double(kMaxCorr), double(kMaxCorr)));
                     },
                     [&v] {
                         // False tells that nothing moved: from 9998 one step reaches 9999, and
                         // the next is refused.
                         if (v >= kMaxCorr) return false;
                         ++v;
                         return true;
                     },
                     [&v] {
                         if (v <= -kMaxCorr) return false;
                         --v;
                         return true;
                     }});
        return n;
    };
    xvalue = correzione("xvalue", "spinx", 360, m.xcorr);
    yvalue = correzione("yvalue", "spiny", 840, m.ycorr);
    cmdsavexy = forms::commandButton(f2, QStringLiteral("cmdsavexy"), QStringLiteral("SALVA X,Y"), {}, 1920,
                                     585, 1455, 375);

    const auto button = [a](const char* name, const char* caption, int top) {
        QPushButton* b = forms::commandButton(a, QString::fromLatin1(name), QString::fromLatin1(caption), {},
                                              255, top, 2172, 252);
        forms::setBackColor(b, forms::vbColor(0x80000005));
        return b;
    };
    cmdall = button("cmdall", "INTERO INTERVALLO", 1860);
    cmdsingle = button("cmdsingle", "SCHEDA SINGOLA", 2220);
    cmdrep = button("cmdrep", "RIPETI ULTIMA", 2580);
    cmdexitcard = button("cmdexitcard", "ESCI", 3300);
    forms::setBackColor(cmdsavexy, forms::vbColor(0x80000005));
    forms::setDefaultButton(cmdsingle);
    QGroupBox* f3 = forms::frame(a, QStringLiteral("Frame3D3"), QStringLiteral("COLONNE IN STAMPA"), 2535,
                                 1800, 3615, 1695);
    collist = new QListWidget(f3);
    collist->setObjectName(QStringLiteral("collist"));
    forms::placeTw(collist, 120, 300, 3375, 1275);
    connect(cmdsingle, &QPushButton::clicked, this, &Form14::cmdsingle_Click);
    connect(cmdrep, &QPushButton::clicked, this, &Form14::cmdrep_Click);
    connect(cmdall, &QPushButton::clicked, this, &Form14::cmdall_Click);
    connect(cmdsavexy, &QPushButton::clicked, this, &Form14::cmdsavexy_Click);
    connect(cmdexitcard, &QPushButton::clicked, this, &DialogFrame::okHide);
}

void Form14::scriviIntervallo() {
    Text1->setText(QString::number(da_));
    Text2->setText(QString::number(a_));
}

void Form14::passo(bool ultima, bool up) {
    // A step that changes nothing must not touch puntatore_, or the sequence of single slips would
    // start again.
    if (!intervallo_passo(da_, a_, model().ncolfile, ultima, up)) return;
    // Moving the first bound restarts the single slips from it; moving the last keeps the place
    // already reached.
    if (!ultima) puntatore_ = da_;
    scriviIntervallo();
}

void Form14::activated() {
    Modsist& m = model();
    // The repeat belongs to slips printed since this activation; cmdsingle_Click enables it again.
    cmdrep->setEnabled(false);
    da_ = m.ncolfile > 0 ? 1 : 0;
    a_ = m.ncolfile > 0 ? m.ncolfile : 0;
    puntatore_ = da_;
    scriviIntervallo();
    collist->clear();
    // Corrections typed but not saved are lost at every activation.
    MbPrint v{m.xcorr, m.ycorr, m.avviso};
    // v starts from the present values, and the model is changed only if the reading succeeds. The
    // avviso read here is not copied; cmdsavexy_Click takes care of it.
    if (leggi_mbprint(m.path(m.nome_ini), v)) {
        m.xcorr = static_cast<Integer>(v.xcorr);
        m.ycorr = static_cast<Integer>(v.ycorr);
    }
    // Comes after the reading, so that the boxes present the values just loaded.
    xvalue->show();
    yvalue->show();
}

void Form14::Form_Deactivate() {
    model().avviso = 0;
}

// Adds to the list without clearing it, so that cmdall_Click can call it once for each slip; the
// callers clear it first.
void Form14::elenca(const Schedina& s) {
    for (const auto& [k, col] : s.colonne)
        collist->addItem(QString::fromStdString(riga_scheda(k, col)));
}

// False only when no target was obtained. A print error is reported here and still gives true, so
// after a failed single slip RIPETI ULTIMA becomes available.
bool Form14::stampa(const std::vector<Schedina>& schede, bool conSegno) {
    std::unique_ptr<print::PrintTarget> target = print::PrintTarget::choose(printer_, windowTitle());
    if (!target) return false;
    const Modsist& m = model();
    try {
        print::Printer& p = target->printer();
        for (std::size_t i = 0; i < schede.size(); ++i) {
            // The page change comes before each slip except the first, so three slips take three
            // pages, with no empty one at the end.
            if (i > 0) p.newPage();
            disegna_scheda(p, schede[i], conSegno, m.xcorr, m.ycorr);
        }
        target->finish();
    } catch (const print::Error& e) {
        dialogs::msgBox(QString::fromUtf8(e.what()), dialogs::vbOKOnly | dialogs::vbExclamation,
                        QStringLiteral("AVVERTENZA"));
    }
    return true;
}

void Form14::cmdsingle_Click() {
    // The range is 0 to 0 when the file has no columns, and then there is nothing to print.
    if (da_ <= 0) return;
    collist->clear();
    Modsist& m = model();
    std::string errore;
    Schedina s;
    {
        forms::HourGlass wait;
        // On failure the click ends here, before ultima_ is replaced, so a repeat still prints the
        // earlier slip.
        if (!prossima_scheda(m.path(m.nome_last), puntatore_, da_, a_, s, errore)) {
            dialogs::msgBox(QString::fromStdString(errore), dialogs::vbOKOnly | dialogs::vbExclamation,
                            QStringLiteral("AVVERTENZA"));
            return;
        }
    }
    elenca(s);
    // Stored before printing, while the repeat button is enabled only if a target was obtained.
    ultima_ = s;
    if (stampa({s}, false)) cmdrep->setEnabled(true);
}

void Form14::cmdrep_Click() {
    // Prints the stored slip with the corrections now in the model, without reading the file or
    // moving puntatore_; useful after adjusting X and Y.
    stampa({ultima_}, false);
}

void Form14::cmdall_Click() {
    if (da_ <= 0) return;
    // Division rounded up. With K slots a slip, K columns give (K - 1 + K) / K = 1 slip, and K + 1
    // columns give 2K / K = 2.
    const std::int64_t schede = (a_ - da_ + kSlotScheda) / kSlotScheda;
    if (schede > kMoltePagine &&
        dialogs::msgBox(
            QStringLiteral("L'intervallo richiede %1 schede. Procedere con la stampa ?").arg(schede),
            dialogs::vbOKCancel | dialogs::vbQuestion, QStringLiteral("STAMPA SU SCHEDA")) != dialogs::vbOK)
        return;
    // Stays disabled after the run, because ultima_ does not hold any slip of it; the next single
    // slip enables it again.
    cmdrep->setEnabled(false);
    cmdsingle->setEnabled(false);
    collist->clear();
    Modsist& m = model();
    std::vector<Schedina> tutte;
    std::string errore;
    bool ok = false;
    {
        forms::HourGlass wait;
        ok = leggi_intervallo(
            m.path(m.nome_last), da_, a_,
            [&tutte](std::int64_t k, const Colonna& col) {
                // A new slip opens at the first column and whenever the last one is full, and
                // takes k as its number. The final slip may hold fewer columns.
                if (tutte.empty() || tutte.back().colonne.size() == static_cast<std::size_t>(kSlotScheda))
                    tutte.push_back({k, {}});
                tutte.back().colonne.emplace_back(k, col);
            },
            errore);
    }
    // Printing starts only after the whole range has been read, so a reading error leaves no
    // partial set of slips.
    if (ok) {
        for (const Schedina& s : tutte)
            elenca(s);
        stampa(tutte, true);
    } else {
        dialogs::msgBox(QString::fromStdString(errore), dialogs::vbOKOnly | dialogs::vbExclamation,
                        QStringLiteral("AVVERTENZA"));
    }
    // Reached after success, cancelled choice and error alike, so the button does not remain
    // disabled.
    cmdsingle->setEnabled(true);
}

void Form14::cmdsavexy_Click() {
    forms::HourGlass wait;
    Modsist& m = model();
    MbPrint v{m.xcorr, m.ycorr, m.avviso};
    // Form_Deactivate sets avviso to 0 in the model, so the value on disk is read back first;
    // otherwise saving the corrections would overwrite it with that 0. If the reading fails, the
    // model's value is written.
    if (leggi_mbprint(m.path(m.nome_ini), v)) m.avviso = static_cast<Integer>(v.avviso);
    if (!scrivi_mbprint(m.path(m.nome_ini), {m.xcorr, m.ycorr, m.avviso}))
        dialogs::msgBox(QStringLiteral("Impossibile scrivere il file mbprint.ini."),
                        dialogs::vbOKOnly | dialogs::vbExclamation, QStringLiteral("AVVERTENZA"));
}

} // namespace marbelo
