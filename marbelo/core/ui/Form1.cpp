/*
 * Builds the main window and keeps the 32 sign boxes, the shared model and the enabled commands in
 * step. A change of a box flips its flag in the model, then recounts the signs and refreshes the
 * figures; elaboration and the conditions need more than 8 signs. A new system goes from the boxes
 * to the model, which is reset last, while an opened file goes from the model to the boxes with
 * their signals blocked. Form_Load works on controls the constructor made, and it holds some menus
 * back until the splash is dismissed.
 */
#include "marbelo/core/ui/Form1.h"

#include "marbelo/core/WorkFile.h"

#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/menus.h"
#include "forms/pointer.h"
#include "forms/splash.h"
#include "forms/twips.h"
#include "program/model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

namespace marbelo {

Modsist& model() {
    return program::programModel<Modsist>();
}

namespace {

// Visual Basic colour values keep red in the lowest byte: 0x00FF8080 is blue FF, green 80 and red
// 80, a light blue.
constexpr std::uint32_t kBack = 0x00FF8080;
constexpr std::uint32_t kButton = 0x80000005;
constexpr std::uint32_t kValue = 0x00C0C0C0;

const QString kTitolo = QStringLiteral("Marbelo  v1.3");
const QString kFiltro = QStringLiteral("Solo i files *.ttg | *.ttg");
const QString kFileCorrente = QStringLiteral("  File corrente: ");

// The ten conditions: the button in "CONDIZIONI", the entry of "&Condizioni", the dialog they
// open and the switch the entry shows ticked.
struct Condizione {
    const char* button;
    const char* caption;
    const char* entry;
    const char* entryCaption;
    Command command;
    // A pointer to member lets the constant table name a switch without an object; the model's
    // condizioni is applied to it each time the menu opens.
    Integer Condizioni::*on;
    int topTw;
};
// The row number is also the index into cond_ and mnucondEntries_, and the loops over the table
// run to a fixed 10, so a new row means changing the arrays and the loops too. Captions are read
// as UTF-8 because of accented letters such as the one in "Consecutività".
const Condizione kCondizioni[10] = {
    {"cmdfix", "FISSE", "mnuconfix", "&Fisse", Command::Form2, &Condizioni::fixon, 360},
    {"cmdcons", "CONSECUTIVITA'", "mnuconcons", "&Consecutività", Command::frmcons, &Condizioni::conson, 720},
    {"cmddists", "DISTANZE SEGNI", "mnucondists", "Dis&tanze segni", Command::frmdists,
     &Condizioni::distsenable, 1065},
    {"cmdpd", "PARI / DISPARI", "mnuconpd", "&Pari/Dispari", Command::Form4, &Condizioni::pdenable, 1425},
    {"cmdsec", "SEZIONI", "mnuconsect", "&Sezioni", Command::Form5, &Condizioni::secenable, 1785},
    {"cmdfil", "FILTRI", "mnuconfil", "F&iltri", Command::Form6, &Condizioni::filton, 2145},
    {"cmdsum", "SOMME", "mnuconsum", "S&omme", Command::Form7, &Condizioni::sumenable, 2505},
    {"cmdpar", "PARALLELI", "mnuconpar", "P&aralleli", Command::Form9, &Condizioni::paron, 2865},
    {"cmdsimm", "SIMMETRIE", "mnuconsimm", "Si&mmetrie", Command::frmsimm, &Condizioni::simmon, 3225},
    {"cmdprid", "RIDUZIONE", "mnuconprid", "&Riduzione", Command::Form8, &Condizioni::ridon, 3585},
};

std::function<void()>& exitAction() {
    // A local static is built at first use, so the action can be replaced before a Form1 exists.
    static std::function<void()> fn = [] { QCoreApplication::exit(0); };
    return fn;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h) {
    auto* b = forms::commandButton(parent, QString::fromLatin1(name), caption, {}, l, t, w, h);
    b->setFont(forms::boldFont());
    forms::setBackColor(b, forms::vbColor(kButton));
    return b;
}

QGroupBox* frame3d(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h) {
    auto* f = forms::frame(parent, QString::fromLatin1(name), caption, l, t, w, h);
    f->setFont(forms::boldFont());
    return f;
}

QLabel* valueLabel(QWidget* parent, const char* name, const QString& text, int top) {
    auto* l = forms::label(parent, QString::fromLatin1(name), text, 120, top, 2085, 255);
    forms::setBorder(l, true);
    forms::setBackColor(l, forms::vbColor(kValue));
    l->setFont(forms::boldFont());
    return l;
}

int ask(const QString& prompt, int style, const QString& title) {
    return dialogs::msgBox(prompt, style, title);
}

} // namespace

void Form1::setExitAction(std::function<void()> fn) {
    // An empty function brings the default back, so esci() can call the action without testing it.
    exitAction() = fn ? std::move(fn) : [] { QCoreApplication::exit(0); };
}

Form1::Form1() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kTitolo);
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::boldFont());
    buildControls();
    buildMenus();
}

void Form1::buildControls() {
    auto* c = new QWidget(this);
    c->setObjectName(QStringLiteral("Form1Area"));
    // Measures are in twips, 1440 to the inch: at 96 dots per inch 15 twips make a pixel, and 9480
    // by 6330 becomes 632 by 422.
    c->setFixedSize(forms::twipsSize(9480, 6330));
    c->setAutoFillBackground(true);
    forms::setBackColor(c, forms::vbColor(kBack));
    setCentralWidget(c);

    filelabel =
        forms::label(c, QStringLiteral("filelabel"), QStringLiteral("  File corrente:"), 600, 360, 2772, 252);
    forms::setBorder(filelabel, true);
    forms::setBackColor(filelabel, forms::vbColor(0x00E0E0E0));
    filelabel->setFont(forms::boldFont());

    framebase = frame3d(c, "framebase", QStringLiteral("PRONOSTICO"), 600, 840, 1695, 4575);
    for (int k = 1; k <= 32; ++k) {
        // Two columns of 16: sign 16 falls in row 15 at top 480 + 240 * 15 = 4080, and sign 17
        // starts again at row 0 in the column at left 960.
        const int row = (k - 1) % 16;
        auto* b = forms::checkBox(framebase, QStringLiteral("segno%1").arg(k), QString::number(k),
                                  k <= 16 ? 285 : 960, 480 + 240 * row, k <= 8 ? 375 : 495, 255);
        b->setFont(forms::boldFont());
        // toggled also fires when code changes the box, and the handler flips the flag instead of
        // copying the box's state. Box and flag must therefore agree beforehand; code that copies
        // flags into the boxes has to block this signal, or it would flip the very flags it reads.
        // The recount comes before the price so that the labels show the new selection.
        connect(b, &QCheckBox::toggled, this, [this, k] {
            Integer& s = model().condizioni.segni(static_cast<std::size_t>(k));
            s = static_cast<Integer>(1 - s);
            conta_segni();
            agg_prezzo();
        });
        segno_[static_cast<std::size_t>(k - 1)] = b;
    }

    auto* f1 = frame3d(c, "Frame3D1", QStringLiteral("SISTEMA INTEGRALE"), 2370, 840, 2310, 2535);
    numsegni = valueLabel(f1, "numsegni", QStringLiteral("SEGNI: 0"), 480);
    colint = valueLabel(f1, "colint", QStringLiteral("COLONNE: 0"), 960);
    prezzoint = valueLabel(f1, "prezzoint", QStringLiteral("PREZZO: 0"), 1440);

    auto* f2 = frame3d(c, "Frame3D2", {}, 2370, 3480, 2310, 1935);
    cmdnewsys = button(f2, "cmdnewsys", QStringLiteral("NUOVO"), 240, 285, 1812, 612);
    cmdelab = button(f2, "cmdelab", QStringLiteral("ELABORA"), 240, 1080, 1812, 612);
    connect(cmdnewsys, &QPushButton::clicked, this, &Form1::cmdnewsys_Click);
    connect(cmdelab, &QPushButton::clicked, this, [] { open(Command::Form10); });

    Framecond = frame3d(c, "Framecond", QStringLiteral("CONDIZIONI"), 4755, 840, 2085, 4575);
    for (std::size_t i = 0; i < 10; ++i) {
        const Condizione& d = kCondizioni[i];
        cond_[i] = button(Framecond, d.button, QString::fromUtf8(d.caption), 135, d.topTw, 1812, 252);
        connect(cond_[i], &QPushButton::clicked, this, [cmd = d.command] { open(cmd); });
    }

    auto* f6 = frame3d(c, "Frame3D6", QStringLiteral("FILE"), 6915, 840, 2055, 1335);
    cmdopen = button(f6, "cmdopen", QStringLiteral("APRI"), 120, 360, 1812, 252);
    cmdsave = button(f6, "cmdsave", QStringLiteral("SALVA"), 120, 720, 1812, 252);
    connect(cmdopen, &QPushButton::clicked, this, &Form1::cmdopen_Click);
    connect(cmdsave, &QPushButton::clicked, this, &Form1::salva_sis);

    Frame3D5 = frame3d(c, "Frame3D5", QStringLiteral("OPZIONI"), 6915, 2280, 2055, 1665);
    cmdstat = button(Frame3D5, "cmdstat", QStringLiteral("STATISTICHE"), 120, 345, 1812, 252);
    cmdprint = button(Frame3D5, "cmdprint", QStringLiteral("STAMPA"), 120, 705, 1812, 252);
    cmdwinsearch = button(Frame3D5, "cmdwinsearch", QStringLiteral("SPOGLIO"), 120, 1065, 1812, 252);
    connect(cmdstat, &QPushButton::clicked, this, &Form1::cmdstat_Click);
    connect(cmdprint, &QPushButton::clicked, this, [] { open(Command::Form12); });
    connect(cmdwinsearch, &QPushButton::clicked, this, [] { open(Command::Form11); });

    cmdexit1 = button(c, "cmdexit1", QStringLiteral("ESCI"), 7740, 4800, 1092, 492);
    connect(cmdexit1, &QPushButton::clicked, this, &Form1::esci);

    auto* status = new QFrame(c);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setFrameShape(QFrame::Panel);
    status->setFrameShadow(QFrame::Sunken);
    forms::placeTw(status, 0, 6060, 9480, 270);

    // Two text boxes that are never shown.
    auto* text6 = forms::textBox(c, QStringLiteral("Text6"), 0, 0, 1000, 285, 22);
    text6->setSelectAllOnFocus(true);
    text6->hide();
    auto* text7 = forms::textBox(c, QStringLiteral("Text7"), 0, 0, 1000, 285);
    text7->setLocked(true);
    text7->hide();

    // The splash covers the window until a click or Enter.
    Picture1 = new QFrame(c);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    forms::setBackColor(Picture1, Qt::white);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    forms::placeTw(Picture1, 540, 330, 8448, 5352);
    Image1 = new QLabel(Picture1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    forms::placeTw(Image1, 0, 0, 8415, 5490);
    // Both widgets are watched because the image is 33 twips narrower than its frame (8415 against
    // 8448), so a click at the right edge lands on the frame.
    Picture1->installEventFilter(this);
    Image1->installEventFilter(this);
    // Raised above the controls built earlier, which would otherwise show through in front of it.
    Picture1->raise();
}

void Form1::buildMenus() {
    QMenuBar* bar = menuBar();
    mnufile = forms::addMenu(bar, QStringLiteral("mnufile"), QStringLiteral("&File"));
    connect(forms::addMenuEntry(mnufile, QStringLiteral("mnufilenuovo"), QStringLiteral("&Nuovo")),
            &QAction::triggered, this, &Form1::cmdnewsys_Click);
    connect(forms::addMenuEntry(mnufile, QStringLiteral("mnufilecarica"), QStringLiteral("&Apri")),
            &QAction::triggered, this, &Form1::cmdopen_Click);
    mnufilesalva = forms::addMenuEntry(mnufile, QStringLiteral("mnufilesalva"), QStringLiteral("&Salva"));
    connect(mnufilesalva, &QAction::triggered, this, &Form1::salva_sis);
    connect(forms::addMenuEntry(mnufile, QStringLiteral("mnufileesci"), QStringLiteral("&Esci")),
            &QAction::triggered, this, &Form1::esci);

    mnucond = forms::addMenu(bar, QStringLiteral("mnucond"), QStringLiteral("&Condizioni"));
    for (std::size_t i = 0; i < 10; ++i) {
        const Condizione& d = kCondizioni[i];
        QAction* a =
            forms::addMenuEntry(mnucond, QString::fromLatin1(d.entry), QString::fromUtf8(d.entryCaption));
        // Triggering a checkable entry flips its tick by itself. The aboutToShow handler below
        // sets the ticks from the model again at every opening, so they show the switches and not
        // the number of clicks.
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [cmd = d.command] { open(cmd); });
        mnucondEntries_[i] = a;
    }
    // Opened, the menu ticks the entries whose condition is on.
    connect(mnucond, &QMenu::aboutToShow, this, [this] {
        for (std::size_t i = 0; i < 10; ++i)
            mnucondEntries_[i]->setChecked(model().condizioni.*kCondizioni[i].on == 1);
    });

    mnuelab = forms::addMenuEntry(bar, QStringLiteral("mnuelab"), QStringLiteral("&Elabora"));
    connect(mnuelab, &QAction::triggered, this, [] { open(Command::Form10); });

    mnuopz = forms::addMenu(bar, QStringLiteral("mnuopz"), QStringLiteral("&Opzioni"));
    connect(forms::addMenuEntry(mnuopz, QStringLiteral("mnuopzstat"), QStringLiteral("&Statistiche")),
            &QAction::triggered, this, &Form1::cmdstat_Click);
    connect(forms::addMenuEntry(mnuopz, QStringLiteral("mnuopzstam"), QStringLiteral("Stam&pa")),
            &QAction::triggered, this, [] { open(Command::Form12); });
    connect(forms::addMenuEntry(mnuopz, QStringLiteral("mnuopzspog"), QStringLiteral("Sp&oglio")),
            &QAction::triggered, this, [] { open(Command::Form11); });

    mnuhelp = forms::addMenuEntry(bar, QStringLiteral("mnuhelp"), QStringLiteral("&Help"));
    connect(mnuhelp, &QAction::triggered, this, [] { open(Command::Help); });
    mnuinfo = forms::addMenuEntry(bar, QStringLiteral("mnuinfo"), QStringLiteral("&Info"));
    connect(mnuinfo, &QAction::triggered, this, [] { open(Command::frminfo); });
    mnutarvelline =
        forms::addMenuEntry(bar, QStringLiteral("mnutarvelline"), QStringLiteral("&Linea Tarvel"));
    connect(mnutarvelline, &QAction::triggered, this, [] { open(Command::frmpromo); });
}

void Form1::Form_Load() {
    Modsist& m = model();
    setWindowTitle(kTitolo);
    Image1->setPixmap(
        forms::renderPicture(QString::fromStdString(m.path("splash.svg")), Image1->size(), Qt::white));
    setWindowIcon(QIcon(QString::fromStdString(m.path("marbelo.svg"))));
    m.azz_cond();
    m.azz_cond2();
    m.tab_colonne();
    nuovo_sis();
    // Comes after nuovo_sis(), which writes a label of its own.
    setFileLabel(QStringLiteral("  File corrente:"));
    // These three stay off while the splash is up; hideSplash() turns them on again.
    mnufile->menuAction()->setEnabled(false);
    mnuinfo->setEnabled(false);
    mnuhelp->setEnabled(false);
    Picture1->show();
    Picture1->raise();
    Picture1->setFocus();
    // The filter sits on the application because Enter goes to whichever widget has the focus,
    // which need not be the splash. hideSplash() removes it.
    qApp->installEventFilter(this);
    adjustSize();
    // The size is settled before centring, which depends on it.
    setFixedSize(sizeHint());
    forms::centreOnScreen(this);
}

void Form1::Form_Activate() {
    Modsist& m = model();
    m.nclick = 0;
    // This runs at every activation, so the command is issued again each time the window comes to
    // the front while avviso is 1.
    if (m.avviso == 1) open(Command::Form16);
}

void Form1::Form_QueryUnload(bool& cancel, int unloadMode) {
    // Only the close box asks the question. Once esci() has set ending_ the user has already
    // confirmed, and a further close request passes without asking twice.
    if (ending_ || unloadMode != forms::vbFormControlMenu) return;
    if (!esci()) cancel = true;
}

bool Form1::splashShown() const {
    // isVisible() is also false while the window itself is not on screen, unlike the isVisibleTo()
    // test used in hideSplash().
    return Picture1->isVisible();
}

void Form1::hideSplash(bool enableHelp) {
    // isVisibleTo(this) ignores whether the main window is shown, so the splash can be dismissed
    // before that. A second call finds it hidden and changes nothing.
    if (!Picture1->isVisibleTo(this)) return;
    mnufile->menuAction()->setEnabled(true);
    mnuinfo->setEnabled(true);
    if (enableHelp) mnuhelp->setEnabled(true);
    Picture1->hide();
    // From here on the program's events no longer have to pass through this window's filter.
    qApp->removeEventFilter(this);
}

bool Form1::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && (watched == Image1 || watched == Picture1)) {
        // A click on the image enables Help too; a click on the bare frame enables only File and
        // Info.
        hideSplash(watched == Image1);
        return true;
    }
    if (e->type() == QEvent::KeyPress && Picture1->isVisibleTo(this)) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        auto* w = qobject_cast<QWidget*>(watched);
        // The application's filter also sees events sent to objects that are not widgets, which
        // the cast turns into null. The window test keeps an Enter pressed in another window, such
        // as a message box, from dismissing the splash.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && w && w->window() == this) {
            hideSplash(true);
            return true;
        }
    }
    return forms::MainForm::eventFilter(watched, e);
}

void Form1::setSegno(int k, bool on) {
    // Works through the box's toggled signal, so the flag, the count and the price follow. A box
    // already in the wanted state sends no signal and nothing is recalculated.
    segno(k)->setChecked(on);
}

void Form1::conta_segni() {
    Modsist& m = model();
    m.conta_segni();
    // 8 signs leave the commands off, 9 turn them on. The model must have recounted first, since
    // nsegni is read here.
    const bool e = m.nsegni > 8;
    forms::setMenuEnabled(mnucond, e);
    mnuelab->setEnabled(e);
    cmdelab->setEnabled(e);
    Framecond->setEnabled(e);
    for (QPushButton* b : cond_)
        b->setEnabled(e);
}

void Form1::agg_prezzo() {
    // Only displays what the model holds; the callers here run conta_segni() first so that the
    // count is current.
    const Modsist& m = model();
    numsegni->setText(QStringLiteral("SEGNI: %1").arg(m.nsegni));
    colint->setText(QStringLiteral("COLONNE: %1").arg(m.ncolint));
    prezzoint->setText(QStringLiteral("PREZZO: %1").arg(m.przint));
}

void Form1::abilitaUscite(bool on) {
    // nuovo_sis() turns these commands off and a successfully opened file turns them on.
    cmdsave->setEnabled(on);
    mnufilesalva->setEnabled(on);
    forms::setMenuEnabled(mnuopz, on);
    Frame3D5->setEnabled(on);
    for (QPushButton* b : {cmdstat, cmdprint, cmdwinsearch})
        b->setEnabled(on);
}

void Form1::setFileLabel(const QString& text) {
    filelabel->setText(text);
}

void Form1::nuovo_sis() {
    forms::HourGlass wait;
    // The signals stay active here, so each ticked box takes its flag from 1 to 0 on the way. This
    // has to come before the model's reset: with the flags already cleared, unticking would turn
    // them from 0 to 1.
    for (int k = 1; k <= 32; ++k)
        setSegno(k, false);
    Modsist& m = model();
    // The dialogs untick their switches before the model's reset, which then overwrites
    // whatever their handlers stored.
    emit sistemaNuovo();
    m.nuovo_sis();
    // Counted again after the reset, so that the labels and the enabled commands reflect the reset
    // model.
    conta_segni();
    agg_prezzo();
    abilitaUscite(false);
    setFileLabel(kFileCorrente);
}

void Form1::showSelection() {
    const Modsist& m = model();
    for (int k = 1; k <= 32; ++k) {
        QCheckBox* b = segno(k);
        // Without the block, a flag of 1 shown in an unticked box would be flipped to 0 by the
        // box's own handler. The count and the price are then updated once after the loop.
        const QSignalBlocker block(b);
        b->setChecked(m.condizioni.segni(static_cast<std::size_t>(k)) == 1);
    }
    conta_segni();
    agg_prezzo();
}

void Form1::cmdnewsys_Click() {
    // Up to 8 signs the reset goes ahead without a question; from 9 on the user must confirm.
    if (model().nsegni > 8) {
        risposta_ = ask(QStringLiteral("Il sistema sarà reinizializzato. Procedere ?"),
                        dialogs::vbOKCancel | dialogs::vbQuestion, QStringLiteral("NUOVO"));
        if (risposta_ != dialogs::vbOK) return;
    }
    nuovo_sis();
}

void Form1::cmdopen_Click() {
    Modsist& m = model();
    CMDialog1.filter = kFiltro;
    CMDialog1.initDir = QString::fromStdString(m.dirprog);
    CMDialog1.flags = dialogs::cdlOFNFileMustExist | dialogs::cdlOFNPathMustExist |
                      dialogs::cdlOFNNoChangeDir | dialogs::cdlOFNHideReadOnly;
    if (!CMDialog1.showOpen()) return;
    const QString path = CMDialog1.fileName;
    // The ending is tested here as well as in the filter; another ending leaves the current system
    // alone and shows no message.
    if (!path.endsWith(QStringLiteral(".ttg"))) return;
    if (apri_chiede(m)) {
        risposta_ = ask(QStringLiteral("Sostituire il sistema corrente ?"),
                        dialogs::vbOKCancel | dialogs::vbQuestion, QStringLiteral("AVVERTENZA"));
        if (risposta_ != dialogs::vbOK) return;
    }
    std::string why;
    {
        // The block ends the hourglass before the message box below appears.
        forms::HourGlass wait;
        // The file is checked whole before anything is replaced: a bad file leaves the current
        // system as it was.
        if (apri_sis(m, path.toStdString(), why)) {
            for (int k = 1; k <= 32; ++k) {
                const QSignalBlocker block(segno(k));
                segno(k)->setChecked(false);
            }
            // The model already holds the opened system, so the boxes are read from it first and
            // the dialogs follow through the signal. In nuovo_sis() the signal goes out before the
            // reset instead, because there the handlers' writes must be overwritten.
            showSelection();
            emit sistemaCaricato();
            abilitaUscite(true);
            setFileLabel(kFileCorrente + QFileInfo(path).fileName());
            return;
        }
    }
    ask(QString::fromStdString(why), dialogs::vbOKOnly | dialogs::vbExclamation,
        QStringLiteral("AVVERTENZA"));
}

void Form1::salva_sis() {
    Modsist& m = model();
    // The refusal carries its own message and comes before the file dialog, so the user does not
    // choose a name for a system that cannot be saved.
    if (const auto no = salva_rifiuto(m)) {
        ask(QString::fromStdString(*no), dialogs::vbOKOnly | dialogs::vbExclamation,
            QStringLiteral("AVVERTENZA"));
        return;
    }
    CMDialog2.filter = kFiltro;
    CMDialog2.defaultExt = QStringLiteral("ttg");
    CMDialog2.initDir = QString::fromStdString(m.dirprog);
    CMDialog2.flags = dialogs::cdlOFNOverwritePrompt | dialogs::cdlOFNPathMustExist |
                      dialogs::cdlOFNNoChangeDir | dialogs::cdlOFNHideReadOnly;
    if (!CMDialog2.showSave()) return;
    const QString path = CMDialog2.fileName;
    std::string why;
    bool ok = false;
    {
        forms::HourGlass wait;
        // The qualifier is needed: inside the class the plain name finds the member without
        // parameters, which hides the function that writes the file.
        ok = marbelo::salva_sis(m, path.toStdString(), why);
    }
    if (!ok) {
        ask(QString::fromStdString(why), dialogs::vbOKOnly | dialogs::vbExclamation,
            QStringLiteral("AVVERTENZA"));
        return;
    }
    // Reached only after a successful write; a cancelled or failed save keeps the former name. The
    // label shows the file name without its folder.
    setFileLabel(kFileCorrente + QFileInfo(path).fileName());
}

void Form1::cmdstat_Click() {
    Modsist& m = model();
    // The result is also kept in the model. This test comes before the one for an incomplete run,
    // so when both hold only the first message appears.
    m.cambiato = m.sis_cambiato();
    if (m.cambiato) {
        ask(QStringLiteral(
                "Il sistema è stato cambiato; prima del calcolo delle statistiche è necessaria una "
                "nuova elaborazione."),
            dialogs::vbOKOnly | dialogs::vbExclamation, QStringLiteral("AVVERTENZA"));
        return;
    }
    if (m.incompleto) {
        ask(QStringLiteral(
                "Prima del calcolo delle statistiche è necessaria una elaborazione completa del sistema."),
            dialogs::vbOKOnly | dialogs::vbExclamation, QStringLiteral("AVVERTENZA."));
        return;
    }
    open(Command::Form15);
}

bool Form1::esci() {
    risposta_ = ask(QStringLiteral("Uscire da Marbelo ?"), dialogs::vbOKCancel | dialogs::vbQuestion,
                    QStringLiteral("ESCI"));
    // False tells Form_QueryUnload() to cancel the close.
    if (risposta_ != dialogs::vbOK) return false;
    QDir::setCurrent(QString::fromStdString(model().dirprog));
    // Set before the exit action runs: if that action closes this window, Form_QueryUnload() sees
    // the flag and does not ask again.
    ending_ = true;
    exitAction()();
    return true;
}

} // namespace marbelo
