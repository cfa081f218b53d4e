// The main window: layout, loading and activation, and everything that edits the forecast, the
// teams and the percentages. The commands, menus and output gates are in Frmbase_commands.cpp.

#include "corvane/core/ui/Frmbase.h"

#include "corvane/core/Module1.h"
#include "corvane/core/PercBoxes.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Main.h"
#include "corvane/core/ui/Module1_ui.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "vb/number.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <array>

namespace corvane {

namespace {

const QString kTitle = QStringLiteral("Corvane v2.1");
const QColor kChosen(255, 255, 0);
const QColor kNotChosen(192, 192, 192);
const QColor kCount(224, 224, 224);

// Rows of the 13 matches: the first at top 1500 of the window, 270 twips apart.
constexpr int kFirstRowTw = 1500;
constexpr int kRowTw = 270;

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// A frame with a bold caption; its controls keep the ordinary font.
QGroupBox* boldFrame(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w,
                     int h) {
    QGroupBox* f = forms::frame(parent, name, caption, l, t, w, h);
    f->setFont(forms::boldFont());
    return f;
}

// The count labels: centred, bordered, light grey, blank until first set.
QLabel* countLabel(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    QLabel* lbl = forms::borderedLabel(parent, name, QString(), l, t, w, h);
    forms::setBackColor(lbl, kCount);
    return lbl;
}

// The value of a box as a number under the regional settings; false when it is not one.
bool boxValue(const forms::TextBox* box, double& v) {
    return vb::tryRegional(box->text().toStdString(), v);
}
double boxValueOr0(const forms::TextBox* box) {
    double v = 0;
    return boxValue(box, v) ? v : 0.0;
}

// A number as the language prints it (regional decimal separator), so that it reads back as
// the same number.
QString numberText(double v) {
    return QString::fromStdString(vb::str(v));
}

bool chosen(Byte v) {
    return v == 1;
}

} // namespace

Frmbase::Frmbase(QWidget* parent) : forms::MainForm(parent) {
    setObjectName(QStringLiteral("Frmbase"));
    setWindowTitle(kTitle);
    // The layout is fixed: the window can be minimised but neither resized nor maximised.
    forms::setBorderStyle(this, forms::FormBorder::FixedSingle);
    setFont(forms::defaultFont());

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    setCentralWidget(client_);

    // Never on screen: it only feeds the team pickers.
    Data1 = new dbgrid::DataControl(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->setVisible(false);

    createMenus();
    createForecastArea(client_);
    createCommands(client_);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(forms::twipsToPx(375));
    StatusBar1->setSizeGripEnabled(false);
    panel1_ = new QLabel(StatusBar1);
    panel1_->setObjectName(QStringLiteral("StatusBar1_Panel1"));
    panel2_ = new QLabel(StatusBar1);
    panel2_->setObjectName(QStringLiteral("StatusBar1_Panel2"));
    for (QLabel* p : {panel1_, panel2_}) {
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setFont(forms::defaultFont());
    }
    panel2_->setMinimumWidth(forms::twipsToPx(2400));
    StatusBar1->addWidget(panel1_, 1);
    StatusBar1->addWidget(panel2_, 0);
    setStatusBar(StatusBar1);
}

Frmbase::~Frmbase() {
    // The focused control loses the focus while the controls are destroyed: no question then.
    destroying_ = true;
    if (windows().frmbase == this) windows().frmbase = nullptr;
}

void Frmbase::createForecastArea(QWidget* client) {
    using forms::placeTw;

    // Frame "Integrale": the size of the integral system and the matches by number of signs.
    Frame1 = boldFrame(client, QStringLiteral("Frame1"), QStringLiteral("Integrale"), 495, 90, 3810, 720);
    forms::label(Frame1, QStringLiteral("lblcolonne"), QStringLiteral("Colonne"), 105, 330, 705, 255, kRight);
    Label7 = countLabel(Frame1, QStringLiteral("Label7"), 870, 330, 975, 255);
    forms::label(Frame1, QStringLiteral("lblf"), QStringLiteral("F"), 1950, 330, 195, 255, kRight);
    Label10 = countLabel(Frame1, QStringLiteral("Label10"), 2175, 330, 255, 255);
    forms::label(Frame1, QStringLiteral("lbld"), QStringLiteral("D"), 2535, 330, 195, 255, kRight);
    Label8 = countLabel(Frame1, QStringLiteral("Label8"), 2760, 330, 255, 255);
    forms::label(Frame1, QStringLiteral("lblt"), QStringLiteral("T"), 3120, 330, 195, 255, kRight);
    Label9 = countLabel(Frame1, QStringLiteral("Label9"), 3345, 330, 255, 255);

    // The contest number and date, in a frame without caption.
    QGroupBox* conc = boldFrame(client, QStringLiteral("Frame4"), QString(), 5445, 105, 3540, 720);
    forms::label(conc, QStringLiteral("lblconc"), QStringLiteral("Conc. N."), 120, 270, 720, 255, kRight);
    Text4 = forms::textBox(conc, QStringLiteral("Text4"), 900, 240, 555, 300, 2);
    forms::label(conc, QStringLiteral("lbldel"), QStringLiteral("del"), 1590, 270, 345, 255, kRight);
    Text5 = forms::textBox(conc, QStringLiteral("Text5"), 2010, 240, 990, 300, 10);
    for (forms::TextBox* t : {Text4, Text5}) {
        t->setAlignment(Qt::AlignCenter);
        t->setSelectAllOnFocus(true);
    }
    forms::onChange(Text4, [this] {
        if (model().upd_lock) return;
        model().conc_n = Text4->text().toStdString();
    });
    forms::onChange(Text5, [this] {
        if (model().upd_lock) return;
        model().conc_data = Text5->text().toStdString();
    });

    // The teams of the 13 matches.
    forms::label(client, QStringLiteral("lblcasa"), QStringLiteral("In casa"), 975, 945, 1200, 255)
        ->setFont(forms::boldFont());
    forms::label(client, QStringLiteral("lblospite"), QStringLiteral("Ospite"), 2550, 945, 1200, 255)
        ->setFont(forms::boldFont());
    const QFont pickerFont = forms::font(QStringLiteral("Small Fonts"), 6.75, true);
    for (int i = 0; i <= 12; ++i) {
        const int top = kFirstRowTw + i * kRowTw;
        for (int side = 1; side <= 2; ++side) {
            auto* picker = (side == 1 ? DBCombo1 : DBCombo2).add(i, new DBCombo(client));
            picker->setFont(pickerFont);
            picker->view()->setFont(pickerFont);
            placeTw(picker, side == 1 ? 735 : 2310, top, 1575, 285);
            picker->bind(Data1, QStringLiteral("nome"));
            connect(picker, &DBCombo::listClick, this,
                    [this, i, side](int row) { team_Click(i + 1, side, row); });
        }
        QLabel* number = forms::label(client, QString(), QString::number(i + 1), 3915, top + 15, 345, 255,
                                      Qt::AlignCenter);
        number->setFont(forms::boldFont());
        Label17.add(i, number);
    }
    // Short lines group the matches 1-3, 4-6, 7-9 and 10-13.
    for (int k = 1; k <= 3; ++k)
        forms::line(client, QStringLiteral("Line%1").arg(k), 3930, kFirstRowTw + 3 * k * kRowTw - 15, 315,
                    15);
    Command2 = forms::pictureButton(client, QStringLiteral("Command2"), QIcon(),
                                    QStringLiteral("Cancella squadre"), 3465, 5160, 435, 435);
    forms::onClick(Command2, [this] { Command2_Click(); });

    // Frame "Pronostico": the sign labels of the 13 matches.
    Frame2 = boldFrame(client, QStringLiteral("Frame2"), QStringLiteral("Pronostico"), 4320, 960, 1140, 4755);
    const std::array<forms::ControlArray<forms::ClickLabel>*, 3> signs{&Label1, &Label2, &Label3};
    const std::array<QString, 3> signText{QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2")};
    for (int i = 0; i <= 12; ++i) {
        for (int s = 1; s <= 3; ++s) {
            auto* lbl = signs[s - 1]->add(
                i, forms::clickLabel(Frame2, QString(), signText[s - 1], 135 + (s - 1) * 300,
                                     kFirstRowTw - 960 + i * kRowTw, 255, 285, Qt::AlignCenter));
            forms::setBorder(lbl, true);
            forms::setBackColor(lbl, kNotChosen);
            connect(lbl, &forms::ClickLabel::mouseDown, this, [this, i, s] { sign_MouseDown(i + 1, s); });
        }
    }
    Command3 = forms::pictureButton(Frame2, QStringLiteral("Command3"), QIcon(),
                                    QStringLiteral("Seleziona tutto"), 105, 4200, 435, 435);
    Command4 = forms::pictureButton(Frame2, QStringLiteral("Command4"), QIcon(),
                                    QStringLiteral("Cancella pronostico"), 600, 4200, 435, 435);
    forms::onClick(Command3, [this] { Command3_Click(); });
    forms::onClick(Command4, [this] { Command4_Click(); });

    // Frame "Picchetto %": the percentage boxes, disabled until their sign is chosen.
    Frame3 =
        boldFrame(client, QStringLiteral("Frame3"), QStringLiteral("Picchetto %"), 5460, 960, 1755, 4755);
    const std::array<forms::ControlArray<forms::TextBox>*, 3> boxes{&Text1, &Text2, &Text3};
    for (int s = 1; s <= 3; ++s) {
        forms::label(Frame3, QStringLiteral("lblperc%1").arg(s), signText[s - 1], 165 + (s - 1) * 480, 270,
                     495, 240, Qt::AlignCenter)
            ->setFont(forms::boldFont());
    }
    for (int i = 0; i <= 12; ++i) {
        for (int s = 1; s <= 3; ++s) {
            auto* box = boxes[s - 1]->add(i, forms::textBox(Frame3, QString(), 165 + (s - 1) * 480,
                                                            kFirstRowTw - 960 + i * kRowTw, 495, 288));
            box->setAlignment(Qt::AlignCenter);
            box->setSelectAllOnFocus(true);
            box->setEnabled(false);
            forms::onChange(box, [this, i, s] { box_Change(i + 1, s); });
            connect(box, &forms::TextBox::gotFocus, this, [this, i, s] { box_GotFocus(i + 1, s); });
            connect(box, &forms::TextBox::lostFocus, this, [this, i, s] { box_LostFocus(i + 1, s); });
        }
    }
    Checkpicc =
        forms::checkBox(Frame3, QStringLiteral("Checkpicc"), QStringLiteral("Abilita"), 165, 4155, 930, 255);
    forms::onClick(Checkpicc, [this] { Checkpicc_Click(); });
    Command5 = forms::pictureButton(Frame3, QStringLiteral("Command5"), QIcon(),
                                    QStringLiteral("Cancella picchetto"), 1170, 4200, 435, 435);
    forms::onClick(Command5, [this] { Command5_Click(); });
}

// ---------------------------------------------------------------------------------------------
// Loading and activation.

void Frmbase::Form_Load() {
    forms::setFormSizeTw(this, 9600, 7200);
    panel2_->setText(QStringLiteral("Riduzione: -"));
    cond_off();
    base_disp();
    picc_disp();
    loadPictures();
    bind_teams();
    // The top left corner of the screen.
    forms::moveFormTw(this, 0, -15);
}

void Frmbase::Form_Activate() {
    const Module1& m = model();
    panel2_->setText(m.rid_tipo != 0 ? QStringLiteral("Riduzione: N - %1").arg(m.rid_tipo - 1)
                                     : QStringLiteral("Riduzione: -"));
    setWindowTitle(kTitle + QStringLiteral(":  ") + QString::fromStdString(m.nome_sist));
    // The outputs and saving are enabled only while a development result exists.
    if (!m.annulla) {
        out_on();
    } else {
        out_off();
    }
}

QString Frmbase::panelText(int panel) const {
    return panel == 1 ? panel1_->text() : panel2_->text();
}

// ---------------------------------------------------------------------------------------------
// The teams archive.

bool Frmbase::bind_teams() {
    const Module1& m = model();
    Data1->DatabaseName = QString::fromStdString(m.app_path + m.arc_sqd);
    Data1->Connect = corvane::connect(PasswordKey::Teams);
    Data1->RecordSource = "SELECT * FROM TEAMS ORDER BY SERIE,NOME ASC";
    return Data1_Refresh();
}

bool Frmbase::Data1_Refresh() {
    try {
        Data1->Refresh();
        return true;
    } catch (const std::exception&) {
        // The pickers stay usable, with an empty list; the reason names the file only.
        const QString file = QString::fromStdString(model().arc_sqd);
        dialogs::warn(QStringLiteral("Impossibile aprire l'archivio delle squadre \"%1\": "
                                     "l'elenco delle squadre resta vuoto.")
                          .arg(file));
        return false;
    }
}

DBCombo* Frmbase::teamPicker(int m, int side) const {
    return (side == 1 ? DBCombo1 : DBCombo2)[m - 1];
}

void Frmbase::team_Click(int m, int side, int row) {
    Module1& md = model();
    if (md.upd_lock) return;
    dbgrid::RecordsetModel* rows = Data1->model();
    if (!rows->moveTo(row)) return;
    try {
        md.sqd(static_cast<std::size_t>(m), static_cast<std::size_t>(side)) =
            Data1->Recordset()->field("ID_squadra").toLong();
    } catch (const db::Error&) {
        // An archive without the team number field chooses nothing.
    } catch (const vb::ConversionError&) {
        // Nor does a team without a whole team number.
    }
}

void Frmbase::Command2_Click() {
    Module1& md = model();
    for (std::size_t m = 1; m <= 13; ++m)
        for (std::size_t side = 1; side <= 2; ++side)
            md.sqd(m, side) = 1;
    for (int m = 1; m <= 13; ++m) {
        for (int side = 1; side <= 2; ++side) {
            DBCombo* picker = teamPicker(m, side);
            picker->setCurrentIndex(-1);
            picker->setEditText(QString());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Signs.

forms::ClickLabel* Frmbase::signLabel(int m, int s) const {
    return (s == 1 ? Label1 : s == 2 ? Label2 : Label3)[m - 1];
}

forms::TextBox* Frmbase::percBox(int m, int s) const {
    return (s == 1 ? Text1 : s == 2 ? Text2 : Text3)[m - 1];
}

void Frmbase::base_disp() {
    const Module1& md = model();
    for (int m = 1; m <= 13; ++m)
        for (int s = 1; s <= 3; ++s)
            forms::setBackColor(signLabel(m, s),
                                chosen(md.pron(static_cast<std::size_t>(m), static_cast<std::size_t>(s)))
                                    ? kChosen
                                    : kNotChosen);
}

void Frmbase::sign_MouseDown(int m, int s) {
    Module1& md = model();
    if (md.upd_lock) return;
    const auto mi = static_cast<std::size_t>(m);
    const auto si = static_cast<std::size_t>(s);
    picc_azzera = true;
    if (!chosen(md.pron(mi, si))) {
        forms::setBackColor(signLabel(m, s), kChosen);
        md.pron(mi, si) = 1;
        md.nsegni(mi) = static_cast<Byte>(md.nsegni(mi) + 1);
        percBox(m, s)->setEnabled(true);
    } else {
        md.nsegni(mi) = static_cast<Byte>(md.nsegni(mi) - 1);
        forms::setBackColor(signLabel(m, s), kNotChosen);
        md.pron(mi, si) = 0;
        percBox(m, s)->setEnabled(false);
    }
    box_rule(m);
    // Every change of the signs of a match clears its percentages.
    for (int k = 1; k <= 3; ++k)
        percBox(m, k)->setText(QStringLiteral("0"));
    // A click on a label leaves the focus where it was: when it is in a box of this match, its
    // value at focus time and its bound are taken again from the cleared boxes, so that the next
    // keystroke is tested against the match's new signs and not the old ones.
    for (int k = 1; k <= 2; ++k)
        if (percBox(m, k)->hasFocus()) box_GotFocus(m, k);
    md.calc_fdt();
    disp_fdtcol();
    picc_azzera = false;
}

void Frmbase::box_rule(int m) {
    const std::array<PercBox, 3> rule = perc_boxes(chosen_signs(model(), m));
    for (int s = 1; s <= 3; ++s) {
        forms::TextBox* box = percBox(m, s);
        box->setEnabled(rule[s - 1].enabled);
        // The box of an unchosen sign keeps its lock.
        if (rule[s - 1].enabled) box->setLocked(rule[s - 1].locked);
    }
}

void Frmbase::disp_fdtcol() {
    const Module1& md = model();
    setLabel7(QString::fromStdString(vb::str(md.n_int)));
    Label8->setText(QString::number(md.n_doppie));
    Label9->setText(QString::number(md.n_triple));
    Label10->setText(QString::number(md.n_fissi));
}

void Frmbase::setLabel7(const QString& caption) {
    if (Label7->text() == caption) return;
    Label7->setText(caption);
    Label7_Change();
}

void Frmbase::Label7_Change() {
    Module1& md = model();
    if (md.upd_lock) return;
    // The filter and development commands are enabled exactly while every match has a sign;
    // every change of the forecast switches the percentages off.
    if (Label7->text() != QStringLiteral("0")) {
        cond_on();
    } else {
        cond_off();
    }
    Checkpicc->setChecked(false);
    md.picc_on = 0;
}

void Frmbase::Command3_Click() {
    Module1& md = model();
    for (std::size_t m = 1; m <= 13; ++m) {
        for (std::size_t s = 1; s <= 3; ++s) {
            md.pron(m, s) = 1;
            forms::setBackColor(signLabel(static_cast<int>(m), static_cast<int>(s)), kChosen);
        }
        md.nsegni(m) = 3;
    }
    get_perc();
    // Each box gets its own text back, so no box changes.
    picc_azzera = true;
    for (int m = 1; m <= 13; ++m) {
        for (int s = 1; s <= 3; ++s) {
            forms::TextBox* box = percBox(m, s);
            box->setText(QString::fromStdString(
                md.picc(static_cast<std::size_t>(m), static_cast<std::size_t>(s)).toString()));
            box->setEnabled(true);
        }
        box_rule(m);
    }
    picc_azzera = false;
    md.calc_fdt();
    {
        forms::UpdateLock<Integer> lock(md.upd_lock);
        disp_fdtcol();
    }
    cond_on();
}

void Frmbase::Command4_Click() {
    Module1& md = model();
    for (int m = 1; m <= 13; ++m) {
        const auto mi = static_cast<std::size_t>(m);
        for (int s = 1; s <= 3; ++s) {
            forms::setBackColor(signLabel(m, s), kNotChosen);
            md.pron(mi, static_cast<std::size_t>(s)) = 0;
            forms::TextBox* box = percBox(m, s);
            box->setEnabled(false);
            box->setLocked(true);
        }
        md.nsegni(mi) = 0;
    }
    md.calc_fdt();
    {
        forms::UpdateLock<Integer> lock(md.upd_lock);
        disp_fdtcol();
    }
    Checkpicc->setChecked(false);
    cond_off();
    md.picc_on = 0;
}

// ---------------------------------------------------------------------------------------------
// Percentages.

void Frmbase::picc_disp() {
    const Module1& md = model();
    for (int m = 1; m <= 13; ++m)
        for (int s = 1; s <= 3; ++s)
            percBox(m, s)->setText(QString::fromStdString(
                md.picc(static_cast<std::size_t>(m), static_cast<std::size_t>(s)).toString()));
}

void Frmbase::box_GotFocus(int m, int s) {
    if (s == 3) return; // the box of sign 2 only selects its text
    const Module1& md = model();
    double v = 0;
    picc_prec = 0;
    if (boxValue(percBox(m, s), v)) {
        try {
            picc_prec = vb::toByte(v);
        } catch (const vb::ConversionError&) {
            picc_prec = 0;
        }
    }
    if (md.nsegni(static_cast<std::size_t>(m)) == 3)
        picc_max = perc_bound(boxValueOr0(percBox(m, s == 1 ? 2 : 1)));
}

void Frmbase::box_Change(int m, int s) {
    const Module1& md = model();
    if (md.upd_lock) return;
    if (picc_azzera) {
        for (int k = 1; k <= 3; ++k)
            percBox(m, k)->setText(QStringLiteral("0"));
        return;
    }
    double v = 0;
    if (!boxValue(percBox(m, s), v)) return; // tested when the box loses the focus
    const double other = s <= 2 ? boxValueOr0(percBox(m, s == 1 ? 2 : 1)) : 0.0;
    const PercEdit edit = perc_edit(chosen_signs(md, m), s, v, picc_max, other);
    switch (edit.kind) {
    case PercEdit::Kind::Refuse:
        refuseBox(m, s);
        break;
    case PercEdit::Kind::Set:
        percBox(m, edit.box)->setText(numberText(edit.value));
        break;
    case PercEdit::Kind::None:
        break;
    }
}

void Frmbase::refuseBox(int m, int s) {
    dialogs::msgBox(QStringLiteral("Valore non ammesso!"), dialogs::vbExclamation | dialogs::vbOKOnly,
                    QStringLiteral("AVVERTENZA"));
    forms::TextBox* box = percBox(m, s);
    // The value at focus time comes back; its own change handling sets the partner boxes.
    box->setText(QString::number(picc_prec));
    box->selectAll();
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus()) box->selectAll();
    });
}

void Frmbase::box_LostFocus(int m, int s) {
    if (destroying_) return;
    forms::TextBox* box = percBox(m, s);
    double v = 0;
    if (boxValue(box, v)) {
        box->setText(numberText(v)); // "050" becomes "50"
        return;
    }
    dialogs::msgBox(QStringLiteral("Inserire un valore numerico!"),
                    dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("AVVERTENZA"));
    // Back to the box once the focus change under way has finished.
    QTimer::singleShot(0, box, [box] {
        if (box->isEnabled() && box->isVisible()) box->setFocus(Qt::OtherFocusReason);
    });
}

void Frmbase::Checkpicc_Click() {
    Module1& md = model();
    if (md.upd_lock) return;
    md.picc_on = Checkpicc->isChecked() ? 1 : 0;
    if (Checkpicc->isChecked()) picc_scan();
}

bool Frmbase::picc_scan() {
    for (int m = 1; m <= 13; ++m) {
        double p[3] = {0, 0, 0};
        bool numeric = true;
        for (int s = 1; s <= 3 && numeric; ++s)
            numeric = boxValue(percBox(m, s), p[s - 1]);
        if (!numeric || !perc_sum_ok(p[0], p[1], p[2])) {
            dialogs::warn(QStringLiteral("C'è un errore nelle percentuali !"));
            Checkpicc->setChecked(false);
            model().picc_on = 0;
            return false;
        }
    }
    return true;
}

void Frmbase::Command5_Click() {
    Module1& md = model();
    for (std::size_t m = 1; m <= 13; ++m)
        for (std::size_t s = 1; s <= 3; ++s)
            md.picc(m, s) = 0;
    picc_azzera = true;
    for (int m = 1; m <= 13; ++m)
        for (int s = 1; s <= 3; ++s)
            percBox(m, s)->setText(QStringLiteral("0"));
    picc_azzera = false;
    Checkpicc->setChecked(false);
    md.picc_on = 0;
}

} // namespace corvane
