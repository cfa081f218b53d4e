/*
 * Shows the 90 numbers and turns clicks into calls on the board rules. A click reaches
 * CliccaNumero, where the rule function changes the shared model() and tavola_; the label and the
 * counts are then redrawn, and the button states and condition check marks when the result asks
 * for it. The conditions and development windows are reached through function slots filled from
 * outside, so the board also runs without them. caricaTavola makes the board, places it in the MDI
 * area and registers its handlers as openers of the main window; these look the board up through
 * tavola() at each call and do nothing once it is gone.
 */
#include "pallisk/core/ui/frmDocument.h"

#include "forms/fonts.h"
#include "forms/listbar.h"
#include "forms/pictures.h"
#include "forms/twips.h"
#include "pallisk/core/ui/Module1_ui.h"
#include "pallisk/core/ui/SideWindows.h"
#include "pallisk/core/ui/frmCasuale.h"
#include "pallisk/core/ui/frmMain.h"

#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <utility>

namespace pallisk {

namespace {

// The QPointer turns null by itself when the board is deleted, so tavola() cannot hand out a
// dangling pointer.
QPointer<frmDocument>& board() {
    static QPointer<frmDocument> b;
    return b;
}
// This slot and the two below are made on first use, so they can be filled before a board exists.
// An empty one is tested before it is called.
std::function<void()>& apriCondizioni() {
    static std::function<void()> fn;
    return fn;
}
std::function<void()>& chiudiCondizioni() {
    static std::function<void()> fn;
    return fn;
}
std::function<void()>& apriSviluppo() {
    static std::function<void()> fn;
    return fn;
}

// The numbers: ten a row in nine rows inside Frame1.
constexpr int kNumLeftTw = 360;
constexpr int kNumTopTw = 375;
// Label k stands at 360 + 600 * (k % 10), 375 + 480 * (k / 10) inside the frame: k = 34, the
// number 35, is at 2760, 1815.
constexpr int kNumStepXTw = 600;
constexpr int kNumStepYTw = 480;
constexpr int kNumSizeTw = 495;
constexpr int kFrameLeftTw = 240;
constexpr int kFrameTopTw = 120;
// Nine steps and one label between two equal margins: 720 + 5400 + 495 = 6615 twips.
constexpr int kFrameWidthTw = kNumLeftTw * 2 + kNumStepXTw * 9 + kNumSizeTw;
// Eight steps, one label and the margins: 375 + 3840 + 495 + 240 = 4950 twips, which puts the
// bottom line at 120 + 4950 + 240 = 5310.
constexpr int kFrameHeightTw = kNumTopTw + kNumStepYTw * 8 + kNumSizeTw + 240;
constexpr int kBottomTopTw = kFrameTopTw + kFrameHeightTw + 240;
constexpr int kSideMenuWidthTw = 2040;

// The system colours of the board (button face, 3D highlight, window, highlight, highlight text).
constexpr std::uint32_t kColori[5] = {0x8000000F, 0x80000014, 0x80000005, 0x8000000D, 0x8000000E};

// A side-menu item: its caption and its picture in the program folder.
struct SideItem {
    int group;
    const char* caption;
    const char* picture;
};
// The order within a group gives the item number that lbarMenu1_ItemClick switches on:
// "Condizioni" is the fourth of group 1, so case 104. Moving or inserting a row here means
// renumbering the cases there.
constexpr SideItem kSideItems[] = {
    {1, "Scelta casuale", "pallisk.svg"},     {1, "Smorfia", "icons/smorfia.svg"},
    {1, "Azzera tutto", "icons/cestino.svg"}, {1, "Condizioni", "icons/sezioni.svg"},
    {1, "Sviluppo", "pallisk.svg"},           {1, "Spoglio", "icons/occhio.svg"},
    {1, "Aiuto", "icons/aiuto.svg"},          {2, "Su foglio", "icons/foglio.svg"},
    {2, "Su schedina", "icons/schedina.svg"}, {2, "Imposta", "icons/righello.svg"},
    {3, "Frequenze", "icons/frequenze.svg"},  {3, "Ritardi", "icons/ritardi.svg"},
    {3, "Archivio", "icons/archivio.svg"},
};

// The button is never seen, but its enabled state is the one record of whether a command may run:
// the side menu and the main window's menus both ask it.
QPushButton* hiddenButton(QWidget* parent, const char* name, const char* caption, bool enabled) {
    QPushButton* b = forms::commandButton(parent, QString::fromLatin1(name), QString::fromUtf8(caption),
                                          QString(), 0, 0, 1215, 495);
    b->setVisible(false);
    b->setEnabled(enabled);
    return b;
}

} // namespace

void frmDocument::setApriCondizioni(std::function<void()> fn) {
    apriCondizioni() = std::move(fn);
}

void frmDocument::setChiudiCondizioni(std::function<void()> fn) {
    chiudiCondizioni() = std::move(fn);
}

void frmDocument::setApriSviluppo(std::function<void()> fn) {
    apriSviluppo() = std::move(fn);
}

// The board is made without a parent; caricaTavola gives it one through addSubWindow. The side
// menu must exist by the end, because resizeEvent uses it without a null check.
frmDocument::frmDocument(frmMain& main) : main_(main) {
    setObjectName(QStringLiteral("frmDocument"));
    setWindowTitle(QStringLiteral("Super Enalotto"));
    setFont(forms::defaultFont());
    setAutoFillBackground(true);

    Frame1 = forms::frame(this, QStringLiteral("Frame1"), QString(), kFrameLeftTw, kFrameTopTw, kFrameWidthTw,
                          kFrameHeightTw);
    const QFont numberFont = forms::font(QStringLiteral("MS Sans Serif"), 18, true);
    for (int k = 0; k < 90; ++k) {
        forms::ClickLabel* l =
            forms::clickLabel(Frame1, QString(), QString::number(k + 1), kNumLeftTw + kNumStepXTw * (k % 10),
                              kNumTopTw + kNumStepYTw * (k / 10), kNumSizeTw, kNumSizeTw, Qt::AlignCenter);
        l->setObjectName(QStringLiteral("Numero_%1").arg(k));
        l->setFont(numberFont);
        l->setAutoFillBackground(true);
        // k is captured by value and counts from 0: the label showing 1 sends 0.
        connect(l, &forms::ClickLabel::clicked, this, [this, k] { CliccaNumero(k); });
        Numero[static_cast<std::size_t>(k)] = l;
    }

    // The bottom line: "Sviluppo integrale =" nColonne "sestine con" lblGiocati "numeri giocati".
    const QFont lineFont = forms::font(QStringLiteral("MS Sans Serif"), 9.75, true);
    // Every piece of the line shares one top and font; only left, width and alignment differ. The
    // two values are right-aligned so that they end close to the words after them: nColonne covers
    // 2295 to 3630 and "sestine con" starts at 3720.
    auto lineLabel = [&](const char* name, const char* caption, int left, int width, Qt::Alignment align) {
        QLabel* l = forms::label(this, QString::fromLatin1(name), QString::fromUtf8(caption), left,
                                 kBottomTopTw, width, 315, align);
        l->setFont(lineFont);
        return l;
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    lineLabel("Label1", "Sviluppo integrale =", kFrameLeftTw, 2055, left);
    nColonne = lineLabel("nColonne", "", kFrameLeftTw + 2055, 1335, right);
    lineLabel("Label2", "sestine con", kFrameLeftTw + 3480, 1200, left);
    lblGiocati = lineLabel("lblGiocati", "", kFrameLeftTw + 4680, 420, right);
    lineLabel("Label4", "numeri giocati", kFrameLeftTw + 5175, 1560, left);

    bCasuale = hiddenButton(this, "bCasuale", "Scelta &casuale", true);
    bAzzera = hiddenButton(this, "bAzzera", "A&zzera", false);
    bCondizioni = hiddenButton(this, "bCondizioni", "&Condizioni", false);
    bSviluppo = hiddenButton(this, "bSviluppo", "S&viluppo", false);
    connect(bCasuale, &QPushButton::clicked, this, [this] { bCasuale_Click(); });
    connect(bAzzera, &QPushButton::clicked, this, [this] { bAzzera_Click(); });
    connect(bCondizioni, &QPushButton::clicked, this, [this] { bCondizioni_Click(); });
    connect(bSviluppo, &QPushButton::clicked, this, [this] { bSviluppo_Click(); });

    lbarMenu1 = new forms::ListBar(this);
    lbarMenu1->setObjectName(QStringLiteral("lbarMenu1"));
    connect(lbarMenu1, &forms::ListBar::itemClick, this,
            [this](int group, int item) { lbarMenu1_ItemClick(group, item); });

    // Loading: the side menu, the colours, the numbers.
    buildSideMenu();
    // The colours have to be in the model before the last loop, because applyLook takes them from
    // there and not from kColori.
    Module1& m = model();
    for (std::size_t i = 0; i < 5; ++i)
        m.colori(i) = static_cast<Long>(kColori[i]);
    // 91 entries are cleared, 0 to 90, whereas the labels below run from 0 to 89.
    for (std::size_t n = 0; n <= 90; ++n)
        m.giocati(n) = 0;
    for (int k = 0; k < 90; ++k)
        applyLook(k);
}

void frmDocument::buildSideMenu() {
    const Module1& m = model();
    lbarMenu1->setColors(forms::vbColor(static_cast<std::uint32_t>(m.coloreAlto1)),
                         forms::vbColor(static_cast<std::uint32_t>(m.coloreBasso1)),
                         forms::vbColor(static_cast<std::uint32_t>(m.coloreFont1)));
    // The order of these calls gives the groups the numbers 1 to 3 used in kSideItems.
    lbarMenu1->addGroup(QStringLiteral("PRINCIPALE"));
    lbarMenu1->addGroup(QStringLiteral("STAMPA"));
    lbarMenu1->addGroup(QStringLiteral("ARCHIVIO"));
    const QString folder = QString::fromStdString(m.percorso);
    for (const SideItem& i : kSideItems)
        lbarMenu1->addItem(i.group, QString::fromUtf8(i.caption),
                           forms::svgIcon(folder + QString::fromLatin1(i.picture), {QSize(32, 32)}));
}

// Draws one label from tavola_ alone, so it can be repeated at will and must run after the rules
// have changed the mark. A marked number gets colour 4, a border and an underline; an unmarked one
// gets colour 0 and loses both.
void frmDocument::applyLook(int index) {
    forms::ClickLabel* l = Numero[static_cast<std::size_t>(index)];
    const bool marked = tavola_.segnato[static_cast<std::size_t>(index)];
    const Module1& m = model();
    forms::setBackColor(l, forms::vbColor(static_cast<std::uint32_t>(m.colori(marked ? 4 : 0))));
    forms::setBorder(l, marked);
    QFont f = l->font();
    f.setUnderline(marked);
    l->setFont(f);
}

// Conditions and development share one flag, and the main window's menus get the same one, so that
// menus and hidden buttons agree.
void frmDocument::applyEnabling() {
    bAzzera->setEnabled(tavola_.abil.azzera);
    bCondizioni->setEnabled(tavola_.abil.sviluppo);
    bSviluppo->setEnabled(tavola_.abil.sviluppo);
    main_.setDevelopmentEnabled(tavola_.abil.sviluppo);
}

// Both texts come from nGiocati, so the rule function has to update the model first.
void frmDocument::showCounts() {
    const Module1& m = model();
    lblGiocati->setText(testoGiocati(m.nGiocati));
    nColonne->setText(testoIntegrale(m.nGiocati));
}

// The rule function needs the qualified name, since the member hides it. It gets the index
// unchecked; the range test after it protects the access to Numero in applyLook.
void frmDocument::CliccaNumero(int index) {
    const EsitoClic e = pallisk::CliccaNumero(model(), tavola_, index);
    if (index < 0 || index >= 90) return;
    applyLook(index);
    showCounts();
    if (e.abilitazioni) applyEnabling();
    if (e.condizioni) SegnaCondizioni();
}

void frmDocument::bCasuale_Click() {
    mostraCasuale(this);
}

// The conditions window is closed while its set still exists, and only then are the model and the
// marks cleared. All 90 labels are redrawn because any of them may have been marked.
void frmDocument::bAzzera_Click() {
    if (chiudiCondizioni()) chiudiCondizioni()();
    Azzera(model(), tavola_);
    for (int k = 0; k < 90; ++k)
        applyLook(k);
    showCounts();
    applyEnabling();
    // The conditions were cleared with the board: their check marks follow.
    SegnaCondizioni();
}

void frmDocument::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The side menu along the whole right edge.
    const int w = forms::twipsToPx(kSideMenuWidthTw);
    lbarMenu1->setGeometry(width() - w, 0, w, height());
}

// The marked numbers are collected into the model before the window opens over them. Without an
// opener the method leaves before setEnabled(false), as nothing would enable the board again.
void frmDocument::bCondizioni_Click() {
    RaccogliGiocati(model(), tavola_);
    if (!apriCondizioni()) return;
    // Disabling the board disables its children too, so the hidden buttons report isEnabled()
    // false and the menus that ask them stay without effect until the board is enabled again.
    setEnabled(false);
    apriCondizioni()();
}

// RaccogliGiocati comes first because FissiInTesta receives only the model and cannot see the
// board. The total is reset on each run, even when no window is there to open.
void frmDocument::bSviluppo_Click() {
    Module1& m = model();
    RaccogliGiocati(m, tavola_);
    FissiInTesta(m);
    m.totSestine = 0;
    if (!apriSviluppo()) return;
    setEnabled(false);
    apriSviluppo()();
}

// Group and item are joined into one number, so group 3, item 2 becomes 302 and opens "Ritardi".
// This stays unambiguous while a group has fewer than 100 items.
void frmDocument::lbarMenu1_ItemClick(int group, int item) {
    auto pressWhenEnabled = [](QPushButton* b) {
        if (b->isEnabled()) b->click();
    };
    // toolButton is a position in the main window's toolbar table (10, 11 and 18 here) and must
    // follow any change of order there.
    auto view = [this](int toolButton, const char* key) {
        const QString k = QString::fromLatin1(key);
        // The view's window releases the button when it closes; a view not there yet would
        // leave it pressed for good.
        if (frmMain::hasOpener(vistaCommand(k))) main_.setToolPressed(toolButton, true);
        ApriVista(k);
    };
    switch (group * 100 + item) {
    case 101:
        bCasuale_Click();
        break;
    case 102:
        frmMain::open(Command::Form5);
        break;
    case 103:
        pressWhenEnabled(bAzzera);
        // The title is reset even when the button is disabled and nothing was cleared.
        main_.setWindowTitle(QStringLiteral("Pallisk"));
        break;
    case 104:
        pressWhenEnabled(bCondizioni);
        break;
    case 105:
        pressWhenEnabled(bSviluppo);
        break;
    case 106:
        frmMain::open(Command::frmSpoglio);
        break;
    case 107:
        side_windows().showAiuti(QStringLiteral("man19.rtf"), this);
        break;
    case 201:
        frmMain::open(Command::StampaFoglio);
        break;
    case 202:
        frmMain::open(Command::StampaSchedina);
        break;
    case 203:
        frmMain::open(Command::frmopt);
        break;
    case 301:
        view(11, "Frequenze");
        break;
    case 302:
        view(10, "Ritardi");
        break;
    case 303:
        view(18, "Archivio");
        break;
    default:
        break; // any other group or item does nothing
    }
}

frmDocument* tavola() {
    return board().data();
}

// The MDI area takes ownership of the board through the subwindow, so the returned pointer is not
// the caller's to delete.
frmDocument* caricaTavola(frmMain& main) {
    auto* b = new frmDocument(main);
    board() = b;
    // No control box and no frame: the board fills the work area, and stays maximised.
    QMdiSubWindow* sub = main.mdiArea()->addSubWindow(b, Qt::FramelessWindowHint);
    sub->setObjectName(QStringLiteral("frmDocument_window"));
    sub->setOption(QMdiSubWindow::RubberBandMove, false);
    sub->showMaximized();

    // The openers capture nothing and ask tavola() each time, so they may stay registered after
    // the board is deleted.
    frmMain::setOpener(Command::bCasuale, [] {
        if (frmDocument* t = tavola()) t->bCasuale_Click();
    });
    frmMain::setOpener(Command::bAzzera, [] {
        if (frmDocument* t = tavola()) t->bAzzera_Click();
    });
    frmMain::setOpener(Command::bCondizioni, [] {
        if (frmDocument* t = tavola()) t->bCondizioni_Click();
    });
    frmMain::setOpener(Command::bSviluppo, [] {
        if (frmDocument* t = tavola()) t->bSviluppo_Click();
    });
    // Answers for the two commands the main window checks before running; any other command, or a
    // missing board, counts as disabled.
    frmMain::setBoardButtonEnabled([](Command c) {
        frmDocument* t = tavola();
        if (!t) return false;
        if (c == Command::bAzzera) return t->bAzzera->isEnabled();
        if (c == Command::bSviluppo) return t->bSviluppo->isEnabled();
        return false;
    });
    return b;
}

} // namespace pallisk
