/*
 * Prints the header, the prospect of the conditions and a range of columns on paper, from a small
 * options window. activated sets the two switches and the range from the state of the model;
 * cmdsheetok_Click asks for confirmation of long jobs, obtains a print target, and lets
 * stampa_foglio draw on it before finish closes the job. Righe keeps the vertical position during
 * the drawing, so the order of its calls decides where the text lands. The range here is da_ and
 * a_, separate from the one the print window keeps in the model.
 */
#include "marbelo/outputs/ui/Form13.h"

#include "marbelo/core/ui/Form1.h"
#include "marbelo/outputs/Foglio.h"
#include "marbelo/outputs/Scheda.h"
#include "marbelo/outputs/Uscite.h"
#include "marbelo/outputs/ui/Form12.h"

#include "dialogs/dialogs.h"
#include "forms/pointer.h"
#include "print/target.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <cmath>

namespace marbelo {

namespace {

// The height of a printed line in a font of `points`: Arial's line spacing.
int altezzaRiga(double points) {
    // A point is 20 twips. Size 14 gives 321.72, rounded to 322; size 8 gives 183.84, rounded to
    // 184.
    return static_cast<int>(std::lround(points * 20 * 1.149));
}

// The printer as a line printer: text at a horizontal position on the current line, the end of a
// line, empty lines, a new page.
class Righe {
  public:
    // size must be called before fine: until then h_ is 0 and ending a line would not move down.
    explicit Righe(print::Printer& p) : p_(p) {}
    void size(double points) {
        p_.font.size = points;
        h_ = altezzaRiga(points);
    }
    // Does not move y_, so several calls can place texts side by side on one line.
    void at(int x, const std::string& text) { p_.print(x, y_, QString::fromStdString(text)); }
    void fine(int n = 1) { y_ += h_ * n; }
    int y() const { return y_; }
    // Keeps the font size and line height; only the position returns to the top.
    void pagina() {
        p_.newPage();
        y_ = 0;
    }
    print::Printer& printer() { return p_; }

  private:
    print::Printer& p_;
    int y_ = 0, h_ = 0;
};

} // namespace

bool stampa_foglio(print::Printer& p, const Modsist& m, bool prospetto, bool colonne, std::int64_t first,
                   std::int64_t last, std::string& errore) {
    Righe r(p);
    p.font.name = QStringLiteral("Arial");
    p.font.bold = false;
    r.size(14);
    // Four empty lines of size 14 put the title at 4 x 322 = 1288 from the top.
    r.fine(4);
    r.at(4900, "Marbelo v1.3");
    r.fine();
    r.fine();
    r.size(8);
    r.at(0, std::string(8, ' ') + "File: " + m.file_corrente);
    r.fine();
    r.fine(2);
    if (prospetto) {
        // The qualified name is needed because the bool parameter prospetto hides the function.
        for (const RigaProspetto& riga : marbelo::prospetto(m.condizioni)) {
            if (!riga.testo.empty()) r.at(0, riga.testo);
            // The stroke has fixed coordinates and does not follow r.y(): adding or removing lines
            // above it would move the text but not the stroke.
            if (riga.tratto) p.line(kTrattoX1, kTrattoY, kTrattoX2, kTrattoY);
            r.fine();
        }
    }
    // Leaving out the columns is a success, so errore stays untouched.
    if (!colonne || first <= 0) return true;
    r.at(4900, "COLONNE:");
    r.fine(2);
    int slot = 0;
    return leggi_intervallo(
        m.path(m.nome_last), first, last,
        [&](std::int64_t k, const Colonna& col) {
            // slot runs 0, 1, 2 and picks the horizontal place; only the third column ends the
            // line. An incomplete last line needs no ending, because nothing is printed after it.
            const PostoColonna& posto = kPosti[slot];
            r.at(posto.etichettaX, etichetta_colonna(k));
            r.at(posto.numeriX, numeri_colonna(col));
            if (++slot < 3) return;
            slot = 0;
            r.fine();
            // Tested only after a full line, so the three columns of a line never split over two
            // pages. The new page starts 4 lines down, 4 x 184 = 736 at size 8.
            if (r.y() > kFondoPagina) {
                r.pagina();
                r.fine(4);
            }
        },
        errore);
}

Form13::Form13(Form12* opener)
    : DialogFrame(opener,
                  {QStringLiteral("Form13"), QStringLiteral("STAMPA SU FOGLIO"), 4800, 2175, 575, 750}) {
    QWidget* a = area();
    QGroupBox* f =
        forms::frame(a, QStringLiteral("Frame3D1"), QStringLiteral("INTERVALLO"), 315, 255, 2235, 1455);
    forms::label(f, QStringLiteral("Label1"), QStringLiteral("DA:"), 120, 390, 435, 255);
    forms::label(f, QStringLiteral("Label2"), QStringLiteral("A:"), 120, 870, 435, 255);
    Text1 = forms::textBox(f, QStringLiteral("Text1"), 600, 360, 1035, 288, 7);
    Text2 = forms::textBox(f, QStringLiteral("Text2"), 600, 840, 1035, 288, 7);
    for (forms::TextBox* t : {Text1, Text2}) {
        t->setLocked(true);
        t->setEnabled(false);
    }
    // Here Spin1 moves the first bound and Spin2 the last, the opposite of the print window.
    spinButton(
        f, QStringLiteral("Spin1"), 1635, 360, 288, [this] { passo(false, true); },
        [this] { passo(false, false); });
    spinButton(
        f, QStringLiteral("Spin2"), 1635, 840, 288, [this] { passo(true, true); },
        [this] { passo(true, false); });
    prospoption = forms::checkBox(a, QStringLiteral("prospoption"), QStringLiteral("  PROSPETTO"), 2760, 330,
                                  1815, 375);
    coloption =
        forms::checkBox(a, QStringLiteral("coloption"), QStringLiteral("  COLONNE"), 2760, 750, 1815, 375);
    bindSwitch(prospoption, prosp_);
    bindSwitch(coloption, col_);
    cmdsheetok =
        forms::commandButton(a, QStringLiteral("cmdsheetok"), QStringLiteral("OK"), {}, 2760, 1290, 855, 375);
    cmdsheetex = forms::commandButton(a, QStringLiteral("cmdsheetex"), QStringLiteral("ESCI"), {}, 3720, 1290,
                                      855, 375);
    for (QPushButton* b : {cmdsheetok, cmdsheetex})
        forms::setBackColor(b, forms::vbColor(0x80000005));
    forms::setDefaultButton(cmdsheetok);
    connect(cmdsheetok, &QPushButton::clicked, this, &Form13::cmdsheetok_Click);
    // ESCI hides the window and gives the print window back.
    connect(cmdsheetex, &QPushButton::clicked, this, &DialogFrame::okHide);
}

void Form13::scriviIntervallo() {
    Text1->setText(QString::number(da_));
    Text2->setText(QString::number(a_));
}

void Form13::passo(bool ultima, bool up) {
    if (intervallo_passo(da_, a_, model().ncolfile, ultima, up)) scriviIntervallo();
}

void Form13::activated() {
    Modsist& m = model();
    m.cambiato = m.sis_cambiato();
    // The columns are offered only if they come from a complete elaboration of the present
    // conditions and the file holds at least one.
    const bool soloProspetto = m.incompleto || m.cambiato || m.ncolfile <= 0;
    setSwitch(prospoption, prosp_, true);
    prospoption->setEnabled(true);
    // The box and its bound value are set together, because cmdsheetok_Click reads col_ and
    // prosp_, not the boxes.
    setSwitch(coloption, col_, !soloProspetto);
    coloption->setEnabled(!soloProspetto);
    da_ = soloProspetto ? 0 : 1;
    // Proposes the whole file, not the 999 columns at most that the print window starts from.
    a_ = soloProspetto ? 0 : m.ncolfile;
    scriviIntervallo();
}

void Form13::cmdsheetok_Click() {
    if (prosp_ == 0 && col_ == 0) return;
    // Only columns can make the job long; the prospect alone counts as one page. The range
    // includes both ends, hence the + 1.
    const std::int64_t pagine = col_ == 1 && da_ > 0 ? pagine_foglio(a_ - da_ + 1) : 1;
    if (pagine > kMoltePagine &&
        dialogs::msgBox(
            QStringLiteral("L'intervallo richiede circa %1 pagine. Procedere con la stampa ?").arg(pagine),
            dialogs::vbOKCancel | dialogs::vbQuestion, windowTitle()) != dialogs::vbOK)
        return;
    std::unique_ptr<print::PrintTarget> target = print::PrintTarget::choose(printer_, windowTitle());
    // No target means that nothing is printed, and no message is shown.
    if (!target) return;
    std::string errore;
    try {
        forms::HourGlass wait;
        // The result is not used, because a reading failure also fills errore; a print::Error ends
        // in the same string, so one message box after the hourglass serves both.
        stampa_foglio(target->printer(), model(), prosp_ == 1, col_ == 1, da_, a_, errore);
        target->finish();
    } catch (const print::Error& e) {
        errore = e.what();
    }
    if (!errore.empty())
        dialogs::msgBox(QString::fromStdString(errore), dialogs::vbOKOnly | dialogs::vbExclamation,
                        QStringLiteral("AVVERTENZA"));
}

} // namespace marbelo
