/*
 * Runs a development chosen on the board and lets the user page through its rows, which may number
 * hundreds of millions. A click on Sviluppa goes through prepara and esegui of the engine; figures
 * and rows land in the shared model, and the grid's model fetches just the page on show. During an
 * enumeration events are let through, so Stop, closing or a reopening can arrive inside the
 * running call; alt_, stopSviluppo, inCorso_ and apertura_ tell it which. connect_sviluppo has to
 * run before the board can open the window.
 */
#include "pallisk/engine/ui/frmSviluppo.h"

#include "forms/eventloop.h"
#include "forms/fonts.h"
#include "forms/listbar.h"
#include "forms/pictures.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/ui/Module1_ui.h"
#include "pallisk/core/ui/Module3.h"
#include "pallisk/core/ui/SideWindows.h"
#include "pallisk/core/ui/StampaSviluppo.h"
#include "pallisk/core/ui/SystemCommands.h"
#include "pallisk/core/ui/frmDocument.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmWait.h"
#include "pallisk/engine/Sviluppo.h"
#include "vb/number.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <optional>

namespace pallisk {

namespace {

// The one window, shared by the wiring functions at the end. QPointer turns null if the window is
// destroyed, and connect_sviluppo then makes a new one.
QPointer<frmSviluppo>& finestra() {
    static QPointer<frmSviluppo> f;
    return f;
}

constexpr int kLarghezzaTw = 9105;
constexpr int kAltezzaTw = 4905;

QString conteggio(std::int64_t v) {
    return QString::fromStdString(vb::formatWhole(v, "###,###,###"));
}
QString lire(std::int64_t v) {
    return QString::fromStdString(vb::formatWhole(v, "###,###,###,###"));
}
QString riduzione(double frazione) {
    return QString::fromStdString(vb::format(frazione, "###%"));
}

// A side-menu item: group, caption and picture in the program folder.
struct Voce {
    int group;
    const char* caption;
    const char* picture;
};
// The order inside a group is also the item number that lbarSviluppo_ItemClick and itemButton(1,
// 3) rely on: Salva sviluppo is the third of group 1. Moving an entry means changing those numbers
// too.
constexpr Voce kVoci[] = {
    {1, "Sviluppa", "pallisk.svg"},           {1, "Stop", "icons/stop.svg"},
    {1, "Salva sviluppo", "icons/salva.svg"}, {1, "Chiudi", "icons/esci.svg"},
    {1, "Aiuto", "icons/aiuto.svg"},          {2, "Su foglio", "icons/foglio.svg"},
    {2, "Su schedina", "icons/schedina.svg"}, {2, "Imposta", "icons/righello.svg"},
};

// Holds a command's enabled state without being seen; premi goes through it, so the side menu
// obeys the same state.
QPushButton* hiddenButton(QWidget* parent, const char* name, const char* caption) {
    QPushButton* b = forms::commandButton(parent, QString::fromLatin1(name), QString::fromUtf8(caption),
                                          QString(), 0, 0, 1215, 495);
    b->setVisible(false);
    return b;
}

// Pressing a hidden button: only an enabled one acts.
void premi(QPushButton* b) {
    if (b->isEnabled()) b->click();
}

} // namespace

// ---- The grid's rows

int ModelloSviluppo::rowCount(const QModelIndex& parent) const {
    // Only the rows of the page on show, so the view never meets the full count. A flat table has
    // no children, hence 0 under a valid parent.
    return parent.isValid() ? 0 : righe_;
}

int ModelloSviluppo::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

// p counts from zero over the whole development, so a row can be asked for whether or not it is on
// show; outside the total the text is empty. The second column is the number from 1, the first is
// fetched from rigaSviluppo on each call.
QString ModelloSviluppo::testo(std::int64_t p, int column) const {
    if (p < 0 || p >= totale_) return {};
    if (column == 1) return conteggio(p + 1);
    return testoSestina(rigaSviluppo(model(), integrale_, p));
}

QVariant ModelloSviluppo::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= righe_) return {};
    return testo(inizio_ + index.row(), index.column());
}

QVariant ModelloSviluppo::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
    return section == 0 ? QStringLiteral("Sestine ok") : QStringLiteral("Sestina numero");
}

// While off, mostra counts zero rows whatever totSestine holds.
void ModelloSviluppo::setAbilitata(bool on) {
    abilitata_ = on;
    aggiorna();
}

// Chooses the page. The start is pulled back so that the page is full: for 924 rows and a page of
// 15, a request for 922 starts at 909. With fewer rows than the page it starts at 0 and righe_ is
// the total.
void ModelloSviluppo::mostra(std::int64_t inizio, int pagina) {
    const std::int64_t totale = abilitata_ ? std::max<Long>(0, model().totSestine) : 0;
    pagina = std::max(1, pagina);
    inizio = std::clamp<std::int64_t>(inizio, 0, std::max<std::int64_t>(0, totale - pagina));
    const int righe = static_cast<int>(std::min<std::int64_t>(pagina, totale - inizio));
    // A reset makes the view drop its current row and selection, so an unchanged page leaves
    // before it.
    if (inizio == inizio_ && righe == righe_ && totale == totale_) return;
    beginResetModel();
    totale_ = totale;
    inizio_ = inizio;
    pagina_ = pagina;
    righe_ = righe;
    endResetModel();
}

QString testoSestina(const std::array<int, 6>& numeri) {
    QStringList parti;
    for (int v : numeri)
        parti << QString::number(v);
    return parti.join(QLatin1Char(' '));
}

// ---- The window

frmSviluppo::frmSviluppo(frmMain& main) : forms::Form(nullptr, Qt::Widget), main_(main) {
    setObjectName(QStringLiteral("frmSviluppo"));
    setWindowTitle(QStringLiteral("Sviluppo"));
    setFont(forms::defaultFont());

    QGroupBox* Frame2 =
        forms::frame(this, QStringLiteral("Frame2"), QStringLiteral("Garanzia "), 105, 45, 1860, 1500);
    for (int g = 6; g >= 3; --g) {
        optGaranzia[static_cast<std::size_t>(g)] =
            forms::optionButton(Frame2, QStringLiteral("optGaranzia_%1").arg(g),
                                QStringLiteral("Garanzia %1").arg(g), 240, 300 + (6 - g) * 285, 1500, 255);
    }
    optGaranzia[6]->setChecked(true);

    auto riquadro = [this](const char* frame, const char* caption, const char* name, int top) {
        QGroupBox* f =
            forms::frame(this, QString::fromLatin1(frame), QString::fromUtf8(caption), 105, top, 1860, 615);
        return forms::label(f, QString::fromLatin1(name), QString(), 120, 255, 1620, 285,
                            Qt::AlignRight | Qt::AlignVCenter);
    };
    nSestine = riquadro("Frame3", "Sestine Ok ", "nSestine", 1620);
    nCosto = riquadro("Frame4", "Costo lire ", "nCosto", 2295);
    nRapRid = riquadro("Frame5", "Riduzione % ", "nRapRid", 2970);

    modello_ = new ModelloSviluppo(this);
    DBGrid1 = forms::grid(this, QStringLiteral("DBGrid1"), modello_, 2100, 105, 3720, 3780);
    // The view knows only its page, so its own bars could not show the place in the development;
    // VScroll1 does that in percent.
    DBGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBGrid1->horizontalHeader()->resizeSection(0, forms::twipsToPx(2100));
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setVisible(false);

    const QString icone = QString::fromStdString(model().percorso) + QStringLiteral("icons/");
    bPrimo = forms::pictureButton(this, QStringLiteral("bPrimo"),
                                  forms::svgIcon(icone + QStringLiteral("primo.svg"), {QSize(16, 16)}),
                                  QStringLiteral("Vai alla prima sestina"), 5850, 105, 300, 300);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setRange(0, 100);
    // Without tracking a drag sends sliderMoved on the way and valueChanged only on release.
    // VScroll1_Scroll and VScroll1_Change depend on this split.
    VScroll1->setTracking(false);
    forms::placeTw(VScroll1, 5850, 405, 300, 3180);
    bUltimo = forms::pictureButton(this, QStringLiteral("bUltimo"),
                                   forms::svgIcon(icone + QStringLiteral("ultimo.svg"), {QSize(16, 16)}),
                                   QStringLiteral("Vai all'ultima sestina"), 5850, 3585, 300, 300);

    QLabel* Label3 = forms::label(this, QStringLiteral("Label3"), QStringLiteral("Vai alla sestina numero:"),
                                  6240, 105, 915, 690);
    Label3->setWordWrap(true);
    mskVai = forms::textBox(this, QStringLiteral("mskVai"), 6240, 825, 915, 315, 9);
    mskVai->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), mskVai));
    mskVai->setSelectAllOnFocus(true);
    mskVai->installEventFilter(this);

    forms::label(this, QStringLiteral("Label2"), QStringLiteral("Sestine esaminate:"), 2100, 3930, 1500, 240);
    labPerc = forms::label(this, QStringLiteral("labPerc"), QString(), 3600, 3930, 2220, 240,
                           Qt::AlignRight | Qt::AlignVCenter);
    labPerc->setVisible(false);
    barPerc = forms::progressBar(this, QStringLiteral("barPerc"), 2100, 4185, 3720, 210);

    lbarSviluppo = new forms::ListBar(this);
    lbarSviluppo->setObjectName(QStringLiteral("lbarSviluppo"));
    forms::placeTw(lbarSviluppo, 7200, 135, 1635, 4275);

    bSviluppa = hiddenButton(this, "bSviluppa", "S&viluppa");
    bAnnulla = hiddenButton(this, "bAnnulla", "A&nnulla");
    bCancellaSviluppo = hiddenButton(this, "bCancellaSviluppo", "&Cancella");
    CMDialog1.dialogTitle = QStringLiteral("Salva lo sviluppo corrente");

    connect(bSviluppa, &QPushButton::clicked, this, [this] { bSviluppa_Click(); });
    connect(bAnnulla, &QPushButton::clicked, this, [this] { bAnnulla_Click(); });
    connect(bCancellaSviluppo, &QPushButton::clicked, this, [this] { bCancellaSviluppo_Click(); });
    connect(bPrimo, &QPushButton::clicked, this, [this] { bPrimo_Click(); });
    connect(bUltimo, &QPushButton::clicked, this, [this] { bUltimo_Click(); });
    connect(mskVai, &forms::TextBox::lostFocus, this, [this] { mskVai_LostFocus(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { VScroll1_Change(v); });
    connect(VScroll1, &QScrollBar::sliderMoved, this, [this](int v) { VScroll1_Scroll(v); });
    connect(lbarSviluppo, &forms::ListBar::itemClick, this,
            [this](int g, int i) { lbarSviluppo_ItemClick(g, i); });
    // A row clicked becomes current; the keys and the wheel move through the whole development.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                // corrente_ is kept as a row of the whole development, so it survives a change of
                // page. An invalid index, sent when the view has no current row, leaves it as it
                // is.
                if (i.isValid()) corrente_ = modello_->inizio() + i.row();
            });
    DBGrid1->installEventFilter(this);
    DBGrid1->viewport()->installEventFilter(this);
}

frmSviluppo::~frmSviluppo() = default;

void frmSviluppo::buildSideMenu() {
    if (lbarSviluppo->groupCount() > 0) return; // built once; the colours follow the settings
    applicaColori();
    lbarSviluppo->addGroup(QStringLiteral("PRINCIPALE"));
    lbarSviluppo->addGroup(QStringLiteral("STAMPA"));
    const QString folder = QString::fromStdString(model().percorso);
    for (const Voce& v : kVoci) {
        const int item =
            lbarSviluppo->addItem(v.group, QString::fromUtf8(v.caption),
                                  forms::svgIcon(folder + QString::fromLatin1(v.picture), {QSize(24, 24)}));
        // Five items with their captions in the window's height.
        lbarSviluppo->itemButton(v.group, item)->setIconSize(QSize(24, 24));
    }
}

void frmSviluppo::applicaColori() {
    const Module1& m = model();
    lbarSviluppo->setColors(forms::vbColor(static_cast<std::uint32_t>(m.coloreAlto2)),
                            forms::vbColor(static_cast<std::uint32_t>(m.coloreBasso2)),
                            forms::vbColor(static_cast<std::uint32_t>(m.coloreFont2)));
}

void frmSviluppo::apri() {
    load();
    // The board stays maximised under the window, which keeps its own size.
    main_.mdiArea()->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // At the first opening the window has no sub-window around it yet and one is made; later
    // openings find and reuse it.
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) {
        sub = main_.mdiArea()->addSubWindow(this, Qt::Window | Qt::WindowTitleHint |
                                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        sub->setObjectName(QStringLiteral("frmSviluppo_window"));
        // The window is loaded again at each opening: closing it only hides it.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    // The fixed place and size.
    sub->setFixedSize(forms::twipsToPx(kLarghezzaTw), forms::twipsToPx(kAltezzaTw));
    sub->move(forms::twipsToPx(105), 0);
    sub->showNormal();
    show();
    sub->raise();
    main_.mdiArea()->setActiveSubWindow(sub);
    activate();
}

void frmSviluppo::Form_Load() {
    Module1& m = model();
    // A run still unwinding from an earlier opening holds the old value of apertura_, and so knows
    // that the controls no longer belong to it.
    ++apertura_;
    buildSideMenu();
    main_.setSviluppoAperto(true);
    m.svilAperto = true;
    // A value outside 3 to 6 falls back to 6, which also keeps the index into optGaranzia valid.
    if (m.garanzia > 6 || m.garanzia < 3) m.garanzia = 6;
    optGaranzia[static_cast<std::size_t>(m.garanzia)]->setChecked(true);
    setOpzioni(true);
    bSviluppa->setEnabled(true);
    corrente_ = -1;
    modello_->setAbilitata(false);
    modello_->mostra(0, 1);
    mostraGriglia(false);
    nSestine->clear();
    alt_ = false;
    nochange_ = false;
    vecchio_ = 0;
    // With signals blocked VScroll1_Change doesn't take the reset of the bar for a page movement.
    VScroll1->blockSignals(true);
    VScroll1->setValue(0);
    VScroll1->blockSignals(false);
    lbarSviluppo->itemButton(1, 3)->setEnabled(false);
}

// Clears the stop mark that Form_Unload sets even when no run is there to consume it.
void frmSviluppo::Form_Activate() {
    model().stopSviluppo = 0;
}

// Closing may come from inside a running development. alt_ makes its loop end, and stopSviluppo
// tells bSviluppa_Click that it was a closing and not a Stop. The totals go to zero before
// aggiorna, so the grid empties, and the sub-window is hidden, not destroyed, for the next
// opening.
void frmSviluppo::Form_Unload(bool&) {
    Module1& m = model();
    alt_ = true;
    StatoBarra(QString());
    m.stopSviluppo = 1;
    barPerc->setValue(0);
    labPerc->clear();
    labPerc->setVisible(false);
    nCosto->clear();
    nRapRid->clear();
    m.totSestine = 0;
    m.nSestOk = 0;
    modello_->aggiorna();
    m.svilAperto = false;
    if (frmDocument* t = tavola()) t->setEnabled(true);
    main_.setSviluppoAperto(false);
    if (QWidget* sub = parentWidget()) sub->hide();
}

void frmSviluppo::setOpzioni(bool enabled) {
    for (int g = 3; g <= 6; ++g)
        optGaranzia[static_cast<std::size_t>(g)]->setEnabled(enabled);
}

void frmSviluppo::mostraGriglia(bool visible) {
    DBGrid1->setVisible(visible);
}

// condTot counts the fixed numbers as well, so equality means there is no other condition. Fixed
// numbers alone keep the development integral; they only make it shorter.
bool frmSviluppo::integrale() const {
    const Module1& m = model();
    return m.garanzia == 6 && m.cond.condTot - m.cond.nFissi == 0;
}

// ---- Stop, close and the run

void frmSviluppo::bAnnulla_Click() {
    // A running development asks for alt_ through ctl.stop, so it ends a little later, after this
    // handler has returned to it.
    alt_ = true;
    setOpzioni(true);
    // A stopped run gives "Sviluppa" back once it has unwound.
    bSviluppa->setEnabled(!inCorso_);
    // A bar short of 100 with the grid on show means a partial development is being looked at; a
    // finished one gets no warning.
    if (barPerc->value() < 100 && DBGrid1->isVisible())
        StatoBarra(QStringLiteral("Attenzione: sviluppo interrotto"));
    forms::setBusyPointer(false);
}

void frmSviluppo::bCancellaSviluppo_Click() {
    unload();
}

void frmSviluppo::etichetteFinali(std::int64_t esaminate, std::int64_t tenute, std::int64_t c6) {
    (void)c6;
    const Module1& m = model();
    labPerc->setText(conteggio(esaminate));
    nCosto->setText(lire(static_cast<std::int64_t>(m.prezzo) * tenute));
    // With nothing kept the count stays as the start wrote it ("0").
    if (tenute > 0) nSestine->setText(conteggio(tenute));
    // Zero examined would divide by zero. 210 examined and 5 kept give 205 / 210, shown as 98%.
    if (esaminate > 0 && esaminate >= tenute)
        nRapRid->setText(riduzione(static_cast<double>(esaminate - tenute) / static_cast<double>(esaminate)));
}

void frmSviluppo::fineRun() {
    QApplication::beep();
    aggiornaGriglia();
    // nochange_ makes VScroll1_Change record the position without moving. It is cleared by hand
    // afterwards because Qt sends no valueChanged when the bar already stands at 0.
    nochange_ = true;
    VScroll1->setValue(0);
    nochange_ = false;
    setOpzioni(true);
    bSviluppa->setEnabled(true);
    forms::setBusyPointer(false);
}

// Checks and prepares the run, asks about a changed board, then takes one of three cases. Tabella
// and Integrale finish in one call; Enumerazione reports progress and can be stopped or closed.
// Paths that don't reach fineRun must give back the pointer and buttons themselves or close the
// window.
void frmSviluppo::bSviluppa_Click() {
    // Events let through by a run could bring this click in again; a second run would work on the
    // same model.
    if (inCorso_) return;
    Module1& m = model();
    // 1: the guarantee of the first option selected.
    int g = 6;
    for (int k = 3; k <= 6; ++k)
        if (optGaranzia[static_cast<std::size_t>(k)]->isChecked()) {
            g = k;
            break;
        }
    // 2, 3
    forms::setBusyPointer(true);
    nochange_ = true;
    VScroll1->setValue(0);
    nochange_ = false;
    StatoBarra(QString());
    m.totSestine = 0;
    corrente_ = -1;
    modello_->mostra(0, 1);
    setOpzioni(false);
    bSviluppa->setEnabled(false);
    lbarSviluppo->itemButton(1, 3)->setEnabled(false);
    // A flag left by an earlier Stop would end the new run at once.
    alt_ = false;

    // Clears inCorso_ on every way out, early returns included.
    struct InCorso {
        bool& flag;
        explicit InCorso(bool& f) : flag(f) { flag = true; }
        ~InCorso() { flag = false; }
    } inCorso(inCorso_);
    const int apertura = apertura_;
    auto restituisci = [this] {
        setOpzioni(true);
        bSviluppa->setEnabled(true);
        forms::setBusyPointer(false);
    };

    // 4, 5: the checks, the counts and the starting table.
    Sviluppo sviluppo(m);
    const Fine preparato = sviluppo.prepara(g);
    if (preparato == Fine::Rifiutato) {
        forms::setBusyPointer(false);
        dialogs::msgBox(QString::fromStdString(sviluppo.messaggio()), dialogs::vbExclamation,
                        QStringLiteral("SVILUPPO"));
        restituisci();
        return;
    }
    if (preparato == Fine::SenzaMemoria) {
        forms::setBusyPointer(false);
        dialogs::msgBox(QString::fromUtf8(kMsgRisorse), dialogs::vbOKCancel | dialogs::vbInformation,
                        QStringLiteral("SVILUPPO"));
        premi(bCancellaSviluppo);
        return;
    }
    const std::int64_t c6 = sviluppo.c6();
    // Set before the model is enabled, since testo passes it to rigaSviluppo to say how a row is
    // found.
    modello_->setIntegrale(sviluppo.caso() == Caso::Integrale);
    // 6
    nSestine->setText(QString::number(m.nSestOk));
    nCosto->setText(lire(static_cast<std::int64_t>(m.prezzo) * m.nSestOk));
    // 7: the board changed after the conditions were set.
    if (m.condCambiate) {
        forms::setBusyPointer(false);
        const int r =
            dialogs::msgBox(QStringLiteral("Alcuni numeri base sono stati cambiati dopo aver impostato "
                                           "le condizioni. Continuo?"),
                            dialogs::vbYesNo | dialogs::vbInformation, QStringLiteral("CONDIZIONI"));
        // No closes the window with condCambiate still set, so the question returns next time;
        // only Yes clears it.
        if (r == dialogs::vbNo) {
            premi(bCancellaSviluppo);
            return;
        }
        m.condCambiate = false;
        forms::setBusyPointer(true);
    }
    // 8, 9
    modello_->setAbilitata(true);
    mostraGriglia(m.nSestOk > 0);
    nochange_ = true;
    VScroll1->setValue(0);
    nochange_ = false;
    mostraGriglia(false);
    bPrimo_Click();

    switch (sviluppo.caso()) {
    case Caso::Tabella: {
        // An empty Controllo brings no yield, so no Stop or closing can come in during this call.
        sviluppo.esegui({});
        nRapRid->setText(riduzione(static_cast<double>(c6 - m.nSestOk) / static_cast<double>(c6)));
        nSestine->setText(conteggio(m.nSestOk));
        nCosto->setText(lire(static_cast<std::int64_t>(m.prezzo) * m.nSestOk));
        barPerc->setValue(100);
        labPerc->setText(conteggio(c6));
        labPerc->setVisible(true);
        aggiornaGriglia();
        mostraGriglia(true);
        break;
    }
    case Caso::Integrale: {
        sviluppo.esegui({});
        aggiornaGriglia();
        mostraGriglia(true);
        barPerc->setValue(100);
        // Fixed numbers shorten the list: two fixed out of ten give 70 rows out of 210. Without
        // them all c6 sestine are listed and the reduction stays blank.
        const std::int64_t righe = m.cond.nFissi > 0 ? m.nIntegrale : c6;
        nRapRid->setText(m.cond.nFissi > 0
                             ? riduzione(static_cast<double>(c6 - m.nIntegrale) / static_cast<double>(c6))
                             : QString());
        nSestine->setText(conteggio(righe));
        nCosto->setText(lire(static_cast<std::int64_t>(m.prezzo) * righe));
        labPerc->setText(conteggio(c6));
        labPerc->setVisible(true);
        QApplication::beep();
        break;
    }
    case Caso::Enumerazione: {
        barPerc->setValue(0);
        labPerc->clear();
        labPerc->setVisible(true);
        nRapRid->clear();
        // Starts from the rows of the starting table, so that only sestine kept by the run itself
        // beep.
        std::int64_t tenuteMostrate = m.nSestOk;
        QElapsedTimer suono;
        suono.start();
        Controllo ctl;
        // Letting events through keeps the window alive and is what allows Stop, closing and
        // reopening to reach the run.
        ctl.yield = forms::doEvents;
        ctl.stop = [this] { return alt_; };
        ctl.yield_interval = std::chrono::milliseconds(100);
        ctl.progress = [&, this](std::int64_t esaminate, std::int64_t tenute) {
            // After a stop or a closing the labels are no longer this run's to write.
            if (alt_ || apertura != apertura_) return;
            barPerc->setValue(std::max(1, static_cast<int>(100 * esaminate / c6)));
            labPerc->setText(conteggio(esaminate));
            nCosto->setText(lire(static_cast<std::int64_t>(m.prezzo) * tenute));
            // Rows of the starting table count as kept before anything is examined, so early on
            // kept can exceed examined and the reduction would come out negative.
            if (esaminate >= tenute)
                nRapRid->setText(
                    riduzione(static_cast<double>(esaminate - tenute) / static_cast<double>(esaminate)));
            if (tenute > 0) nSestine->setText(conteggio(tenute));
            aggiornaGriglia();
            if (tenute > 0) mostraGriglia(true);
            // The beep of kept sestine, at most a few times a second.
            if (tenute > tenuteMostrate && suono.elapsed() >= 300) {
                QApplication::beep();
                suono.restart();
            }
            tenuteMostrate = tenute;
        };
        const EsitoSviluppo e = sviluppo.esegui(ctl);
        if (e.fine == Fine::Fermato) {
            forms::setBusyPointer(false);
            // Closed during the run: the window is left as closing made it.
            if (m.stopSviluppo == 1 || apertura != apertura_ || !isLoaded()) {
                if (m.stopSviluppo == 1) m.stopSviluppo = 0;
                return;
            }
            // Stopped with the window open: the part done so far stays on show and, if it has
            // rows, can be saved. bAnnulla_Click has already given the options back.
            etichetteFinali(e.esaminate, e.tenute, c6);
            aggiornaGriglia();
            if (e.tenute > 0) mostraGriglia(true);
            inCorso_ = false;
            bSviluppa->setEnabled(true);
            lbarSviluppo->itemButton(1, 3)->setEnabled(m.totSestine > 0);
            return;
        }
        if (e.fine == Fine::SenzaMemoria) {
            forms::setBusyPointer(false);
            if (apertura != apertura_ || !isLoaded()) return;
            dialogs::msgBox(QString::fromUtf8(kMsgRisorse), dialogs::vbOKCancel | dialogs::vbInformation,
                            QStringLiteral("SVILUPPO"));
            premi(bCancellaSviluppo);
            return;
        }
        barPerc->setValue(100);
        etichetteFinali(e.esaminate, e.tenute, c6);
        if (e.tenute > 0) mostraGriglia(true);
        break;
    }
    }
    fineRun();
    lbarSviluppo->itemButton(1, 3)->setEnabled(m.totSestine > 0);
}

// ---- Navigation

int frmSviluppo::righeVisibili() const {
    const int h = DBGrid1->verticalHeader()->defaultSectionSize();
    const int spazio =
        DBGrid1->height() - DBGrid1->horizontalHeader()->sizeHint().height() - 2 * DBGrid1->frameWidth();
    // Whole rows only, and never less than one, so a page step always moves.
    return h > 0 ? std::max(1, spazio / h) : 1;
}

std::int64_t frmSviluppo::rigaCorrente() const {
    // -1 stands for no current row, also when a new development is shorter than the old position.
    return corrente_ < modello_->totale() ? corrente_ : -1;
}

void frmSviluppo::aggiornaGriglia() {
    modello_->mostra(modello_->inizio(), righeVisibili());
    const std::int64_t r = rigaCorrente() - modello_->inizio();
    if (r >= 0 && r < modello_->rowCount()) {
        // mostra may have reset the view, so the current cell is put back; blocking the signals
        // keeps this from passing for a click. A current row off the page keeps its value and just
        // isn't marked.
        const QSignalBlocker b(DBGrid1->selectionModel());
        DBGrid1->setCurrentIndex(modello_->index(static_cast<int>(r), 0));
    }
}

void frmSviluppo::vaiA(std::int64_t bookmark, bool minimo) {
    const std::int64_t tot = modello_->totale();
    if (tot <= 0) return;
    const std::int64_t b = std::clamp<std::int64_t>(bookmark, 0, tot - 1);
    const int pagina = righeVisibili();
    std::int64_t inizio = modello_->inizio();
    // A row already on show leaves the page alone. Otherwise, with a page of 10 starting at 0, row
    // 12 becomes the top row, or with minimo the bottom one, 12 - 10 + 1 = 3 being the new start.
    if (b < inizio || b >= inizio + pagina) inizio = minimo ? (b < inizio ? b : b - pagina + 1) : b;
    corrente_ = b;
    modello_->mostra(inizio, pagina);
    aggiornaGriglia();
}

void frmSviluppo::bPrimo_Click() {
    if (model().totSestine > 3) vaiA(0);
    // If the bar moves, VScroll1_Change follows and asks for a page up from row 0, which its clamp
    // turns back into row 0; it also clears the go-to box.
    VScroll1->setValue(0);
}

void frmSviluppo::bUltimo_Click() {
    const Long tot = model().totSestine;
    // The current row becomes the second to last, for 924 sestine row 922 of 0 to 923, while
    // mostra still fills the page down to the last.
    if (tot >= 4) vaiA(tot - 2);
    VScroll1->setValue(100);
}

bool frmSviluppo::eventFilter(QObject* o, QEvent* e) {
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        const int pagina = righeVisibili();
        const std::int64_t c = std::max<std::int64_t>(0, rigaCorrente());
        // Handled here and not by the view, whose keys would stop at the edge of the page;
        // returning true keeps the event from it.
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Up:
            vaiA(c - 1, true);
            return true;
        case Qt::Key_Down:
            vaiA(c + 1, true);
            return true;
        case Qt::Key_PageUp:
            vaiA(c - pagina, true);
            return true;
        case Qt::Key_PageDown:
            vaiA(c + pagina, true);
            return true;
        case Qt::Key_Home:
            vaiA(0, true);
            return true;
        case Qt::Key_End:
            vaiA(modello_->totale() - 1, true);
            return true;
        default:
            break;
        }
    }
    if (o == DBGrid1->viewport() && e->type() == QEvent::Wheel) {
        const int passi = static_cast<QWheelEvent*>(e)->angleDelta().y() / 120 * 3;
        const std::int64_t c = std::max<std::int64_t>(0, rigaCorrente());
        modello_->mostra(modello_->inizio() - passi, righeVisibili());
        // The wheel moves the page, not the current row, until that row has left the page; then
        // the top row takes over.
        if (c < modello_->inizio() || c >= modello_->inizio() + modello_->rowCount())
            corrente_ = modello_->inizio();
        aggiornaGriglia();
        return true;
    }
    // Enter in the go-to box moves the focus on, as Tab does.
    if (o == mskVai && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Leaving the box is what triggers mskVai_LostFocus, so Enter performs the jump.
            focusNextChild();
            return true;
        }
    }
    return forms::Form::eventFilter(o, e);
}

void frmSviluppo::mskVai_LostFocus() {
    const std::int64_t tot = model().totSestine;
    std::int64_t v = mskVai->text().toLongLong();
    if (v == 0) v = 1;
    if (righeVisibili() >= tot) {
        mskVai->clear();
        v = 0;
    } else {
        if (v > tot) v = tot;
        // Number v is row v - 1, but the last goes to tot - 2, as bUltimo does: with 924 sestine,
        // typing 500 gives row 499 and 5000 gives 922.
        vaiA(v == tot ? tot - 2 : v - 1);
    }
    v = std::max<std::int64_t>(v, 1);
    mskVai->setText(QString::number(v));
    if (tot <= 0) return;
    // Keeps VScroll1_Change from clearing the number just written when the bar follows it, to 54
    // for 500 of 924.
    nochange_ = true;
    VScroll1->setValue(static_cast<int>(std::floor(static_cast<double>(v) / static_cast<double>(tot) * 100)));
}

void frmSviluppo::VScroll1_Change(int value) {
    // A position the program set only is remembered; the go-to box keeps the number it shows.
    if (nochange_) {
        nochange_ = false;
        vecchio_ = value;
        return;
    }
    mskVai->clear();
    const std::int64_t tot = model().totSestine;
    if (righeVisibili() >= tot) return;
    // A page down or up from the current row; a position the drag has already reached moves
    // nothing.
    if (value != vecchio_) {
        const std::int64_t pagina = righeVisibili();
        // Only the direction of the change counts: however far the bar jumped, the move is one
        // page from the current row.
        const std::int64_t corrente = std::max<std::int64_t>(0, rigaCorrente());
        const std::int64_t b = value > vecchio_ ? corrente + pagina : corrente - pagina;
        vaiA(std::clamp<std::int64_t>(b, 0, std::max<std::int64_t>(0, tot - 2)));
    }
    vecchio_ = value;
}

void frmSviluppo::VScroll1_Scroll(int value) {
    if (nochange_) {
        nochange_ = false;
        vecchio_ = value;
        return;
    }
    mskVai->clear();
    const std::int64_t tot = model().totSestine;
    if (righeVisibili() >= tot) return;
    // The percentage becomes a row: 50 of 924 gives 462 - 1 = 461, 0 would give -1 and is raised
    // to 0, and 100 goes to the second to last.
    const std::int64_t b =
        value == 100 ? tot - 2
                     : std::max<std::int64_t>(
                           0, static_cast<std::int64_t>(static_cast<double>(tot) / 100 * value) - 1);
    vaiA(b);
    // The release then sends the same value through VScroll1_Change, which finds no difference and
    // stays put.
    vecchio_ = value;
}

// ---- The side menu and saving

void frmSviluppo::lbarSviluppo_ItemClick(int group, int item) {
    Module1& m = model();
    switch (group * 100 + item) {
    case 101:
        premi(bSviluppa);
        break;
    case 102:
        premi(bAnnulla);
        break;
    case 103:
        if (m.totSestine > 0) {
            premi(bAnnulla);
            SalvaSviluppo();
        }
        break;
    case 104:
        m.stopSviluppo = 1;
        premi(bCancellaSviluppo);
        break;
    case 105:
        premi(bAnnulla);
        side_windows().showAiuti(QStringLiteral("man3.rtf"),
                                 tavola() ? static_cast<QWidget*>(tavola()) : this);
        break;
    case 201:
        StampaSviluppo(QStringLiteral("foglio"), CMDialog1);
        break;
    case 202:
        StampaSviluppo(QStringLiteral("schedina"), CMDialog1);
        break;
    case 203:
        frmMain::open(Command::frmopt);
        break;
    default:
        break;
    }
}

void frmSviluppo::SalvaSviluppo() {
    const Module1& m = model();
    QString nome = QStringLiteral("NoTitolo");
    // /dati/prova.se8 proposes prova.svi: what follows the last slash or backslash, less four
    // characters for the extension.
    if (!m.fileCorrente.empty()) {
        QString f = QString::fromStdString(m.fileCorrente);
        f = f.mid(f.lastIndexOf(QLatin1Char('/')) + 1);
        f = f.mid(f.lastIndexOf(QLatin1Char('\\')) + 1);
        nome = f.left(std::max<qsizetype>(0, f.size() - 4));
    }
    const QString path = DialogoSalva(nome + QStringLiteral(".svi"), CMDialog1);
    if (path.isEmpty()) return;
    salvaSviluppo(path, righe());
}

RigheSviluppo frmSviluppo::righe() const {
    // perRango is fixed here, but the rows are read from the model when the function is called, so
    // they have to be used before the next run or a closing empties it.
    const bool perRango = modello_->abilitata() && integrale();
    return {modello_->totale(), [perRango](long long k) { return rigaSviluppo(model(), perRango, k); }};
}

// ---- Wiring

frmSviluppo* finestraSviluppo() {
    return finestra().data();
}

void connect_sviluppo(frmMain& main) {
    frmDocument::setApriSviluppo([&main] {
        // Made at the first opening and kept. main is captured by reference and has to outlive
        // these callbacks.
        if (!finestra()) finestra() = new frmSviluppo(main);
        finestra()->apri();
    });
    setFermaSviluppo([] {
        if (frmSviluppo* f = finestra(); f && f->isLoaded()) premi(f->bAnnulla);
    });
    // "Salva con nome..." with a ".svi" name saves the development on screen.
    setSviluppoCorrente([]() -> std::optional<RigheSviluppo> {
        frmSviluppo* f = finestra();
        if (!f || !f->isLoaded() || f->griglia()->totale() == 0) return std::nullopt;
        return f->righe();
    });
}

} // namespace pallisk
