// The main window: its controls in their places and design states, loading and activation.

#include "core/ui/Frmbase.h"

#include "core/Module1.h"
#include "core/ui/Main.h"
#include "core/ui/Module1_ui.h"
#include "forms/fonts.h"
#include "forms/menus.h"
#include "forms/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace vendaro {

namespace {

// Outer size of the window, twips.
constexpr int kWidthTw = 10500;
constexpr int kHeightTw = 7500;

// The 12 rows of the positions: the first at top 1260, 345 twips apart.
constexpr int kFirstRowTw = 1260;
constexpr int kRowTw = 345;
int rowTop(int p) {
    return kFirstRowTw + (p - 1) * kRowTw;
}

// Columns of the sign grid ("BASE") and of the percentage boxes ("PICCHETTO").
constexpr int kGridLeftTw = 2700;
constexpr int kGridStepTw = 420;
constexpr int kPercLeftTw = 4590;
constexpr int kPercStepTw = 480;
constexpr int kTotalLeftTw = 6600;

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

// A label in bold: the headings and the counts.
QLabel* heading(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel* lbl = forms::label(parent, name, caption, l, t, w, h, align);
    lbl->setFont(forms::boldFont());
    return lbl;
}

// A check box drawn as a push button: it stays down while ticked.
QPushButton* toggle(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip,
                    int l, int t, int w, int h) {
    QPushButton* b = forms::commandButton(parent, name, caption, tooltip, l, t, w, h);
    b->setCheckable(true);
    return b;
}

} // namespace

Frmbase::Frmbase(QWidget* parent) : forms::MainForm(parent) {
    setObjectName(QStringLiteral("frmbase"));
    setFont(forms::defaultFont());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // The picture fills the client area whatever its size: the one control the layout manages.
    ImgScheda = new QLabel(client);
    ImgScheda->setObjectName(QStringLiteral("ImgScheda"));
    ImgScheda->setScaledContents(true);
    auto* fill = new QGridLayout(client);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(ImgScheda, 0, 0);

    createMenus();
    createGrid(client);
    createCommands(client);
    ImgScheda->lower();
}

Frmbase::~Frmbase() {
    if (windows().frmbase == this) windows().frmbase = nullptr;
}

void Frmbase::createGrid(QWidget* client) {
    // The contest number and date, above the team lists; txtnull lies under the contest box.
    txtnull = forms::textBox(client, QStringLiteral("txtnull"), 165, 135, 60, 60);
    TxtConcorso = forms::textBox(client, QStringLiteral("TxtConcorso"), 150, 120, 450, 330, 2);
    TxtConcorso->setFont(forms::boldFont());
    TxtConcorso->setAlignment(Qt::AlignCenter);
    txtnull->lower();
    Label1 = heading(client, QStringLiteral("Label1"), QStringLiteral("PARTITE DEL"), 720, 120, 1110, 330);
    txtdata = forms::textBox(client, QStringLiteral("txtdata"), 1860, 120, 840, 330);
    txtdata->setInputMask(QStringLiteral("00/00/00;_"));
    txtdata->setAlignment(Qt::AlignCenter);

    // Headings.
    Label6 = heading(client, QStringLiteral("Label6"), QStringLiteral("SQUADRE"), 150, 900, 2250, 285,
                     Qt::AlignCenter);
    Label10 = heading(client, QStringLiteral("Label10"), QStringLiteral("BASE"), kGridLeftTw, 600,
                      4 * kGridStepTw - 30, 255, Qt::AlignCenter);
    Chkpicc =
        toggle(client, QStringLiteral("Chkpicc"), QStringLiteral("Disabilitato"),
               QStringLiteral("Abilita/disabilita picchetto"), kPercLeftTw, 480, 4 * kPercStepTw - 30, 330);
    Label12 = heading(client, QStringLiteral("Label12"), QStringLiteral("PICCHETTO"), kPercLeftTw, 900,
                      4 * kPercStepTw - 30, 285, Qt::AlignCenter);

    // The sign labels over the four columns of the grid.
    static const char* const signs[] = {"0", "1", "2", "M"};
    for (int s = 1; s <= 4; ++s) {
        forms::ClickLabel* l =
            lblsegno.add(s - 1, forms::clickLabel(client, QString(), QString::fromLatin1(signs[s - 1]),
                                                  kGridLeftTw + (s - 1) * kGridStepTw, 900, kGridStepTw - 30,
                                                  285, Qt::AlignCenter));
        l->setFont(forms::boldFont());
        forms::setBackColor(l, kYellow);
        forms::setForeColor(l, kRed);
        forms::setBorder(l, true);
    }

    // One row per position: its team, its four sign boxes and percentage boxes, its total.
    for (int p = 1; p <= 12; ++p) {
        const int top = rowTop(p);
        auto* team = Combo1.add(p - 1, new QComboBox(client));
        team->setFont(forms::defaultFont());
        forms::placeTw(team, 150, top, 2250, 315);
        for (int s = 1; s <= 4; ++s) {
            Check1.add(4 * (p - 1) + s,
                       forms::checkBox(client, QString(), QString(),
                                       kGridLeftTw + (s - 1) * kGridStepTw + 105, top + 30, 255, 255));
            forms::TextBox* perc = TxtPic.add(
                4 * (p - 1) + s - 1, forms::textBox(client, QString(), kPercLeftTw + (s - 1) * kPercStepTw,
                                                    top, kPercStepTw - 30, 315, 3));
            perc->setAlignment(Qt::AlignCenter);
            perc->setEnabled(false);
        }
        Label4.add(p - 1, forms::borderedLabel(client, QString(), QStringLiteral("0%"), kTotalLeftTw, top,
                                               660, 315));
    }

    // The counts, under the grid.
    Label5 = heading(client, QStringLiteral("Label5"), QStringLiteral("Combinazioni integrali: 0"),
                     kGridLeftTw, 6000, 4500, 285);
    Label9 = heading(client, QStringLiteral("Label9"), QStringLiteral("Costo integrale: 0"), kGridLeftTw,
                     6300, 4500, 285);

    // The reduction block.
    Label8 = heading(client, QStringLiteral("Label8"), QStringLiteral("RIDUZIONE"), 7500, 120, 2700, 255);
    chkrid = toggle(client, QStringLiteral("chkrid"), QStringLiteral("Disabilitata"),
                    QStringLiteral("Abilita/disabilita riduzione"), 7500, 420, 1500, 330);
    Option1 = forms::optionButton(client, QStringLiteral("Option1"), QStringLiteral("Garanzia 5 (N-1)"), 7500,
                                  810, 2700, 270);
    Option2 = forms::optionButton(client, QStringLiteral("Option2"), QStringLiteral("Garanzia 4 (N-2)"), 7500,
                                  1080, 2700, 270);
    Option2->setChecked(true);
}

void Frmbase::createCommands(QWidget* client) {
    struct Button {
        QPushButton** slot;
        const char* name;
        QString tooltip;
        bool enabled;
    };
    // Picture buttons, six a row; the filter, development and output commands start disabled.
    const Button grid[] = {
        {&CmdNew, "CmdNew", QStringLiteral("Nuovo"), true},
        {&CmdOpen, "CmdOpen", QStringLiteral("Apri"), true},
        {&cmdsave, "cmdsave", QStringLiteral("Salva"), false},
        {&Command3, "Command3", QStringLiteral("Finestra opzioni"), true},
        {&cmdhelp, "cmdhelp", QStringLiteral("Guida in linea"), true},
        {&Command6, "Command6", QStringLiteral("Informazioni sul prodotto"), true},

        {&Cmdcons, "Cmdcons", QStringLiteral("Consecutività"), false},
        {&CmdFiltriAnd, "CmdFiltriAnd", QStringLiteral("Filtri And"), false},
        {&cmdor, "cmdor", QStringLiteral("Filtri OR"), false},
        {&CmdPicc, "CmdPicc", QStringLiteral("Picchetto"), false},
        {&cmdint, "cmdint", QStringLiteral("Interruzioni"), false},
        {&cmdpres, "cmdpres", QStringLiteral("Presenze"), false},

        {&cmddists, "cmddists", QStringLiteral("Distanze segni"), false},
        {&cmddistc, "cmddistc", QStringLiteral("Distanza colonne"), false},
        {&cmdform, "cmdform", QStringLiteral("Formule derivate"), false},
        {&cmdpar, "cmdpar", QStringLiteral("Paralleli"), false},
        {&cmdsimm, "cmdsimm", QStringLiteral("Simmetrie"), false},
        {&cmdseq, "cmdseq", QStringLiteral("Sequele"), false},

        {&Command1, "Command1", QStringLiteral("Filtra per risultato"), false},
        {&cmdauto, "cmdauto", QStringLiteral("Picchetto statistico"), true},
        {&CmdSviluppo, "CmdSviluppo", QStringLiteral("Sviluppo"), false},
        {&cmdshow, "cmdshow", QStringLiteral("Visualizza sviluppo/stampa"), false},
        {&cmdfind, "cmdfind", QStringLiteral("Spoglio"), false},
        {&cmdstat, "cmdstat", QStringLiteral("Statistiche e rendimento sistema"), false},

        {&cmdtoxls, "cmdtoxls", QStringLiteral("Converti in Excel"), false},
        {&cmdsqd, "cmdsqd", QStringLiteral("Archivio squadre"), true},
        {&cmdcol, "cmdcol", QStringLiteral("Archivio colonne"), true},
    };
    int i = 0;
    for (const Button& b : grid) {
        const int left = 7500 + (i % 6) * 465;
        const int top = 1560 + (i / 6) * 510;
        *b.slot = forms::pictureButton(client, QString::fromLatin1(b.name), QIcon(), b.tooltip, left, top,
                                       450, 450);
        (*b.slot)->setEnabled(b.enabled);
        ++i;
    }

    // The commands of the grid, under it, and the exit.
    Command9 = forms::pictureButton(client, QStringLiteral("Command9"), QIcon(),
                                    QStringLiteral("Cancella squadre"), 150, 5520, 450, 360);
    Command7 = forms::pictureButton(client, QStringLiteral("Command7"), QIcon(),
                                    QStringLiteral("Seleziona tutto"), kGridLeftTw, 5520, 810, 360);
    Command7->setText(QStringLiteral("Tutto"));
    Command8 =
        forms::pictureButton(client, QStringLiteral("Command8"), QIcon(), QStringLiteral("Cancella base"),
                             kGridLeftTw + 2 * kGridStepTw, 5520, 450, 360);
    Command4 = forms::pictureButton(client, QStringLiteral("Command4"), QIcon(),
                                    QStringLiteral("Cancella picchetto"), kPercLeftTw, 5520, 450, 360);
    Command2 = forms::pictureButton(client, QStringLiteral("Command2"), QIcon(),
                                    QStringLiteral("Esci dal programma"), 9000, 6000, 1200, 420);
    Command2->setText(QStringLiteral("Esci"));
}

void Frmbase::createMenus() {
    using forms::addMenu;
    using forms::addMenuEntry;
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    bar->setFont(forms::defaultFont());

    mnufile = addMenu(bar, QStringLiteral("mnufile"), QStringLiteral("&File"));
    mnufileNuovo = addMenuEntry(mnufile, QStringLiteral("mnufileNuovo"), QStringLiteral("&Nuovo"));
    mnufileOpen = addMenuEntry(mnufile, QStringLiteral("mnufileOpen"), QStringLiteral("&Apri"));
    mnufilesave = addMenuEntry(mnufile, QStringLiteral("mnufilesave"), QStringLiteral("&Salva"));
    mnufileclose = addMenuEntry(mnufile, QStringLiteral("mnufileclose"), QStringLiteral("&Esci"));
    mnufilesave->setEnabled(false);

    mnucond = addMenu(bar, QStringLiteral("mnucond"), QStringLiteral("&Condizioni"));
    mnucons = addMenuEntry(mnucond, QStringLiteral("mnucons"), QStringLiteral("&Consecutività"));
    mnudistc = addMenuEntry(mnucond, QStringLiteral("mnudistc"), QStringLiteral("&Distanza colonne"));
    mnudists = addMenuEntry(mnucond, QStringLiteral("mnudists"), QStringLiteral("Dis&tanze segni"));
    mnutwincut = addMenuEntry(mnucond, QStringLiteral("mnutwincut"), QStringLiteral("&Escludi coppie"));
    mnucondfilt = addMenu(mnucond, QStringLiteral("mnucondfilt"), QStringLiteral("&Filtri"));
    mnufiltand = addMenuEntry(mnucondfilt, QStringLiteral("mnufiltand"), QStringLiteral("&And"));
    mnufiltor = addMenuEntry(mnucondfilt, QStringLiteral("mnufiltor"), QStringLiteral("&Or"));
    mnucondfder = addMenuEntry(mnucond, QStringLiteral("mnucondfder"), QStringLiteral("F&ormule"));
    mnucondint = addMenuEntry(mnucond, QStringLiteral("mnucondint"), QStringLiteral("&Interruzioni"));
    mnucondpicc = addMenuEntry(mnucond, QStringLiteral("mnucondpicc"), QStringLiteral("&Picchetto"));
    mnucondpar = addMenuEntry(mnucond, QStringLiteral("mnucondpar"), QStringLiteral("P&aralleli"));
    mnucondpres = addMenuEntry(mnucond, QStringLiteral("mnucondpres"), QStringLiteral("P&resenze"));
    mnucondseq = addMenuEntry(mnucond, QStringLiteral("mnucondseq"), QStringLiteral("&Sequele"));
    mnucondsim = addMenuEntry(mnucond, QStringLiteral("mnucondsim"), QStringLiteral("Si&mmetrie"));
    for (QAction* a : {mnucons, mnudistc, mnudists, mnutwincut, mnufiltand, mnufiltor, mnucondfder,
                       mnucondint, mnucondpicc, mnucondpar, mnucondpres, mnucondseq, mnucondsim})
        a->setCheckable(true);
    forms::setMenuEnabled(mnucond, false);

    mnutools = addMenu(bar, QStringLiteral("mnutools"), QStringLiteral("S&trumenti"));
    mnutoolspicc =
        addMenuEntry(mnutools, QStringLiteral("mnutoolspicc"), QStringLiteral("P&icchetto statistico"));
    mnutoolsxls = addMenuEntry(mnutools, QStringLiteral("mnutoolsxls"), QStringLiteral("&Converti in Excel"));
    mnutoolsfind = addMenuEntry(mnutools, QStringLiteral("mnutoolsfind"), QStringLiteral("S&poglio"));
    mnutoolsstat = addMenuEntry(mnutools, QStringLiteral("mnutoolsstat"), QStringLiteral("S&tatistiche"));
    mnutoolstm = addMenuEntry(mnutools, QStringLiteral("mnutoolstm"), QStringLiteral("&Archivio squadre"));
    mnutoolscol = addMenuEntry(mnutools, QStringLiteral("mnutoolscol"), QStringLiteral("A&rchivio colonne"));
    mnutoolsopt = addMenuEntry(mnutools, QStringLiteral("mnutoolsopt"), QStringLiteral("&Opzioni"));
    // The export starts disabled like its button; the output group switches all three.
    for (QAction* a : {mnutoolsxls, mnutoolsfind, mnutoolsstat})
        a->setEnabled(false);

    mnuelab = addMenuEntry(bar, QStringLiteral("mnuelab"), QStringLiteral("&Sviluppo"));
    mnuvissvil = addMenuEntry(bar, QStringLiteral("mnuvissvil"), QStringLiteral("&Visualizza Sviluppo"));
    mnuhelp = addMenuEntry(bar, QStringLiteral("mnuhelp"), QStringLiteral("&Help"));
    mnuinfo = addMenuEntry(bar, QStringLiteral("mnuinfo"), QStringLiteral("&Info"));
    mnutarvelline = addMenuEntry(bar, QStringLiteral("mnutarvelline"), QStringLiteral("&Linea Tarvel"));
    mnuelab->setEnabled(false);
    mnuvissvil->setEnabled(false);
}

void Frmbase::Form_Load() {
    const Module1& m = model();
    forms::setFormSizeTw(this, kWidthTw, kHeightTw);
    forms::moveFormTw(this, 0, 0);

    // The bet-slip picture behind every control; without the file the window keeps its colour.
    const QString picture = QString::fromStdString(m.app_path + "Schedvdc.jpg");
    if (QFile::exists(picture)) ImgScheda->setPixmap(QPixmap(picture));

    // A colon and two blanks between the title and the file name.
    setWindowTitle(QString::fromStdString(m.titolo + ":  " + m.sist_nome));
}

void Frmbase::Form_Activate() {
    if (model().da_elab) {
        out_off();
    } else {
        out_on();
    }
}

} // namespace vendaro
