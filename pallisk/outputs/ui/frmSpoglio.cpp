/*
 * Asks for six drawn numbers, a jolly and a date, can add them to the archive, and opens a grid
 * window that checks a chosen development file against them. The focus handlers refuse repeated or
 * empty boxes during entry, and bOkSpoglio_Click checks everything again before it acts. The
 * result goes to a new frmDataGrid registered as the shared instance, which the next load of this
 * dialog closes.
 */
#include "pallisk/outputs/ui/frmSpoglio.h"

#include "db/database.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/twips.h"
#include "pallisk/core/Archivio.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/ui/Module1_ui.h"
#include "pallisk/core/ui/SideWindows.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/outputs/ui/Viste.h"
#include "pallisk/outputs/ui/frmDataGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QShortcut>

namespace pallisk {

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

frmSpoglio::frmSpoglio(frmMain& main)
    : forms::Form(&main, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main) {
    setObjectName(u("frmSpoglio"));
    setWindowTitle(u("Spoglio"));
    setFixedSize(forms::twipsSize(6705, 2100));
    forms::label(this, u("Label9"), u("Inserisci la sestina vincente, il jolly e la data dell'estrazione"),
                 120, 120, 6400, 255);
    // Boxes are numbered from 1: 1 to 6 hold the draw and 7 the jolly, and element 0 of the array
    // is not filled. Box 3, for example, starts at 120 + 2 * 720 = 1560 twips.
    for (int k = 1; k <= 7; ++k) {
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("cmbSestina_%1").arg(k));
        const int left = k <= 6 ? 120 + (k - 1) * 720 : 4560;
        c->setGeometry(forms::twipsRect(left, k <= 6 ? 720 : 720, 690, 315));
        c->installEventFilter(this);
        cmbSestina[static_cast<std::size_t>(k)] = c;
    }
    forms::label(this, u("Label7"), u("jolly"), 4560, 450, 690, 255);
    forms::label(this, u("Label8"), u("data"), 5400, 450, 1100, 255);
    mskDataEstr = forms::textBox(this, u("mskDataEstr"), 5400, 720, 1100, 315);
    mskDataEstr->setInputMask(u("99/99/99;_"));
    mskDataEstr->setSelectAllOnFocus(true);
    bOkSpoglio = forms::commandButton(this, u("bOkSpoglio"), u("&OK"), {}, 2040, 1560, 1095, 375);
    bCancellaSpoglio =
        forms::commandButton(this, u("bCancellaSpoglio"), u("&Cancella"), {}, 3255, 1560, 1095, 375);
    Command1 = forms::commandButton(this, u("Command1"), u("&Aiuto"), {}, 4470, 1560, 1095, 375);
    forms::setDefaultButton(bOkSpoglio);
    // "&Aiuto" is the window's cancel button: Esc presses it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, Command1, &QPushButton::click);
    connect(bOkSpoglio, &QPushButton::clicked, this, [this] { bOkSpoglio_Click(); });
    connect(bCancellaSpoglio, &QPushButton::clicked, this, [this] { unload(); });
    connect(Command1, &QPushButton::clicked, this,
            [this] { side_windows().showAiuti(u("man21.rtf"), this); });
}

frmSpoglio::~frmSpoglio() = default;

void frmSpoglio::Form_Load() {
    // A fresh check view is opened on the shared instance.
    if (frmDataGrid* g = grigliaCondivisa()) g->unload();
    QStringList numbers;
    for (int n = 1; n <= 90; ++n)
        numbers << QString::number(n);
    for (int k = 1; k <= 7; ++k) {
        casella(k)->clear();
        casella(k)->addItems(numbers);
        // Adding items to an empty combo box selects the first one, so the selection is cleared to
        // make each box start empty.
        casella(k)->setCurrentIndex(-1);
    }
    mskDataEstr->setText(QDate::currentDate().toString(u("dd/MM/yy")));
}

CaselleSpoglio frmSpoglio::caselle() const {
    CaselleSpoglio c{};
    // The list starts at 1, so index 44 stands for the number 45, and an empty box, with index -1,
    // gives 0.
    for (int k = 1; k <= 7; ++k)
        c[static_cast<std::size_t>(k)] = casella(k)->currentIndex() + 1;
    return c;
}

void frmSpoglio::rifiuta(int k) {
    QApplication::beep();
    casella(k)->setFocus();
}

// Checks the box before the one entered: on entering box 4, box 3 must be filled and differ from
// boxes 1 and 2. A refusal moves the focus back, which runs the same check for the box before
// that.
void frmSpoglio::cmbSestina_GotFocus(int k) {
    if (k < 2) return;
    const int prev = casella(k - 1)->currentIndex();
    for (int j = 1; j <= k - 2; ++j)
        if (prev >= 0 && casella(j)->currentIndex() == prev) {
            rifiuta(k - 1);
            return;
        }
    if (prev < 0) rifiuta(k - 1);
}

// No box follows the jolly to check it on entry, so it is compared with the six numbers when it
// loses the focus. An empty jolly is left to bOkSpoglio_Click.
void frmSpoglio::cmbSestina_LostFocus(int k) {
    if (k != 7) return;
    const int j = casella(7)->currentIndex();
    if (j < 0) return;
    for (int i = 1; i <= 6; ++i)
        if (casella(i)->currentIndex() == j) {
            rifiuta(7);
            return;
        }
}

bool frmSpoglio::eventFilter(QObject* watched, QEvent* e) {
    for (int k = 1; k <= 7; ++k)
        if (watched == casella(k)) {
            if (e->type() == QEvent::FocusIn) cmbSestina_GotFocus(k);
            if (e->type() == QEvent::FocusOut) cmbSestina_LostFocus(k);
        }
    // The event is only observed and still goes on to the base class, so the combo box keeps its
    // normal focus handling.
    return forms::Form::eventFilter(watched, e);
}

bool frmSpoglio::aggiornaArchivio(const QDate& d, const CaselleSpoglio& c) {
    NuovaEstrazione e;
    e.anno = d.year();
    e.mese = d.month();
    e.giorno = d.day();
    // The boxes count from 1 and the record's numbers from 0, so box 1 goes to numeri[0] and box 6
    // to numeri[5].
    for (std::size_t k = 0; k < 6; ++k)
        e.numeri[k] = c[k + 1];
    e.jolly = c[7];
    StatoBarra(u("Attendi: sto aggiornando l'archivio"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = true;
    try {
        db::Database a =
            db::Database::open(model().percorso + "estraz.mdb", pallisk::connect(PasswordKey::Archive));
        aggiungiEstrazione(a, e);
    } catch (const std::exception& ex) {
        // The wait cursor is lifted while the message is open and set again below, so that the
        // single restore at the end balances on both paths.
        QApplication::restoreOverrideCursor();
        dialogs::msgBox(u("Impossibile aggiungere l'estrazione all'archivio: ") +
                            QString::fromStdString(ex.what()),
                        dialogs::vbOKOnly | dialogs::vbExclamation, u("Spoglio"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ok = false;
    }
    // Runs only when the draw was added, and after the database object has gone out of scope with
    // the try block.
    if (ok) CreaSenal8();
    // The draw-archive view shows the archive as it was: it is closed.
    if (auto* w = qobject_cast<QWidget*>(model().vista[kSlotArchivio].data()))
        if (forms::FormLifecycle* f = forms::lifecycleOf(w); f && f->isLoaded()) f->unload();
    QApplication::restoreOverrideCursor();
    StatoBarra({});
    return ok;
}

void frmSpoglio::bOkSpoglio_Click() {
    const std::optional<QDate> d = dataSpoglio(mskDataEstr->text());
    if (!d) {
        dialogs::msgBox(u("Inserire una data valida."), dialogs::vbOKOnly | dialogs::vbExclamation,
                        u("Pallisk"));
        return;
    }
    // A result of 0 means that no box is empty; otherwise it is the number of the box that gets
    // the focus.
    if (const int k = primaVuota(caselle())) {
        rifiuta(k);
        return;
    }
    const CaselleSpoglio c = ordinate(caselle());
    Module1& m = model();
    for (int k = 1; k <= 6; ++k) {
        m.vincente[static_cast<std::size_t>(k)] = static_cast<Integer>(c[static_cast<std::size_t>(k)]);
        // The boxes take the values in their new order, so the number that caselleDoppie returns
        // points at the box the user now sees.
        casella(k)->setCurrentIndex(c[static_cast<std::size_t>(k)] - 1);
    }
    if (const int k = caselleDoppie(c)) {
        rifiuta(k);
        return;
    }
    // Answering no skips only the archive. The check goes on in either case, even when the draw
    // could not be added.
    if (dialogs::msgBox(u("Aggiorno anche l'archivio con questa estrazione ?"),
                        dialogs::vbYesNo | dialogs::vbQuestion, u("Spoglio")) == dialogs::vbYes)
        aggiornaArchivio(*d, c);

    dialogs::FileDialog dlg;
    dlg.filter = u("Sviluppo (*.svi)|*.svi");
    dlg.dialogTitle = u("Apri lo sviluppo per lo spoglio");
    dlg.fileName = ultimoFile_;
    if (!dlg.showOpen() || dlg.fileName.isEmpty()) {
        unload();
        return;
    }
    // Offered as the file name the next time the dialog is used, for as long as this form object
    // lives.
    ultimoFile_ = dlg.fileName;
    if (dlg.fileName.right(3).toUpper() != u("SVI")) {
        dialogs::msgBox(u("File non valido"), dialogs::vbOKOnly | dialogs::vbInformation, u("SPOGLIO"));
        unload();
        return;
    }
    frmDataGrid* g = nuovaGriglia(main_);
    // Registering the window here lets the next Form_Load find it and close it.
    setGrigliaCondivisa(g);
    g->database = dlg.fileName;
    g->connessione = pallisk::connect(PasswordKey::Archive);
    g->sorgente = sorgenteSpoglio();
    QStringList sest;
    for (int k = 1; k <= 6; ++k) {
        // The values are bound in box order with the jolly last, seven in all, and must match the
        // order that the statement from sorgenteSpoglio expects.
        g->parametri.emplace_back(c[static_cast<std::size_t>(k)]);
        sest << QString::number(c[static_cast<std::size_t>(k)]);
    }
    g->parametri.emplace_back(c[7]);
    // The word SPOGLIO in the title makes the grid window show the strip with the winning numbers,
    // so it must stay in the text.
    g->titolo = u("SPOGLIO di ") + QFileInfo(dlg.fileName).fileName().toLower();
    g->icona = QString::fromStdString(m.percorso) + u("pallisk.svg");
    g->jolly = u(" ") + QString::number(c[7]);
    g->sestina = sest.join(QChar(u' '));
    // This dialog is application-modal and would block input to the grid window, so it goes first.
    // All the grid's members are set by now, because its load reads them.
    unload();
    mostraGriglia(g);
}

void mostraSpoglio(frmMain& main) {
    // The pointer turns null when the form is destroyed, for example with its parent, and the next
    // call then creates a new one.
    static QPointer<frmSpoglio> w;
    if (!w) w = new frmSpoglio(main);
    w->load();
    forms::centreOnScreen(w);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->activate();
}

} // namespace pallisk
