/*
 * Lets the user set up a calculation, shows the proposal it yields for 13 matches and copies that
 * proposal to the main window. The settings live in the shared model: widget handlers write edits
 * there, showSettings fills the widgets from it, and Command1_Click passes it to calc. A finished
 * calculation leaves percentages in calc.picc_auto, from which disp_res derives the chosen signs
 * in pron_auto and their number in nsegni_auto. Command3_Click relies on those tables, so its
 * button starts disabled and disp_res enables it. Control arrays count from 0, while the model and
 * the proposal tables count matches and signs from 1.
 */
#include "corvane/engine/ui/frmauto.h"

#include "corvane/core/Module1.h"
#include "corvane/core/PercBoxes.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Module1_ui.h"
#include "dialogs/dialogs.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "forms/windowslot.h"
#include "vb/number.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cmath>
#include <memory>

namespace corvane {

namespace {

// The hexadecimal notes list their bytes as blue, green, red, the reverse of QColor's arguments:
// 00, FF, FF there is 255, 255, 0 here, a yellow.
const QColor kProposed(255, 255, 0);      // &H0000FFFF&
const QColor kNotProposed(192, 192, 192); // &H00C0C0C0&

// The size is passed explicitly, so the conversion does not depend on a terminating zero. The
// bytes are decoded as UTF-8, which keeps accented letters in the messages built from std::string.
QString u8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Row k (0..12) of the 13-row columns: 270 twips apart, the first 555 below the frame's top.
int rowTop(int k) {
    // Row 12 starts at 555 + 270 * 12 = 3795 and, with controls 255 high, ends at 4050, inside the
    // frames' height of 4335. The rows line up across the window because the four frames that use
    // this function share the top 1980.
    return 555 + 270 * k;
}

// The picture over the heavy-pitch marks: a rain cloud with a flash of lightning.
QPixmap rainCloud() {
    QPixmap pm(47, 49);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 90), 1));
    p.setBrush(QColor(130, 135, 150));
    QPainterPath cloud;
    cloud.addEllipse(QRectF(4, 10, 18, 14));
    cloud.addEllipse(QRectF(13, 3, 22, 20));
    cloud.addEllipse(QRectF(27, 10, 17, 14));
    cloud.addRoundedRect(QRectF(8, 14, 32, 12), 5, 5);
    // simplified() merges the three ellipses and the rounded base into one outline; without it the
    // pen would also draw the edges where they overlap inside the cloud.
    p.drawPath(cloud.simplified());
    p.setPen(QPen(QColor(40, 90, 220), 2, Qt::SolidLine, Qt::RoundCap));
    for (int x : {9, 17, 33, 40})
        p.drawLine(QPointF(x, 30), QPointF(x - 3, 40));
    p.setPen(QPen(QColor(160, 110, 0), 1));
    p.setBrush(QColor(255, 215, 0));
    // The bolt comes last so that it lies over both the cloud, whose base ends at y = 26, and the
    // rain.
    const QPointF bolt[] = {{25, 24}, {19, 36}, {24, 36}, {20, 47}, {31, 32}, {26, 32}, {30, 24}};
    p.drawPolygon(bolt, 7);
    return pm;
}

// The limits of one weight box. The position in kWeights is the w used by pesoBox, pesoVar and the
// weights list in showSettings, so these orders must change together. base is an index in chkbase:
// entry 1, for Text5, belongs to the "Reti Fatte/Subite" box. Where base is -1, no box can be
// switched off by a zero weight, and the lower limit of 1 refuses zero.
struct Weight {
    int lo, hi, base; // valid range; base box tied to it, -1 for none
};
// Text4, Text5, Text6, Text2, Text3, Text1.
constexpr Weight kWeights[6] = {{0, 100, 0},  {0, 100, 1},  {0, 100, 2},
                                {1, 100, -1}, {1, 100, -1}, {1, 100, -1}};

} // namespace

// The form has no Qt parent, so Qt's parent-child deletion does not cover it. main_ is a QPointer
// and turns null if the main window is destroyed, which is why the methods test it before use. The
// controls get their values from the model in Form_Load, not here.
frmauto::frmauto(Frmbase* main) : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("frmauto"));
    setWindowTitle(QStringLiteral(" Picchetto automatico"));
    setFont(forms::defaultFont());
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFixedSize(forms::twipsSize(9675, 6825));
    createControls();
}

void frmauto::createControls() {
    using forms::placeTw;
    // SSPanel1 holds the visible frames in two rows that touch edge to edge. In the upper row, 225
    // + 4455 = 4680 is where Frame6 starts and 4680 + 2895 = 7575 is where Frame9 starts, so a new
    // width for one frame means moving those to its right.
    SSPanel1 = forms::panel(this, QStringLiteral("SSPanel1"), 90, 90, 9495, 6585);
    QWidget* panel = SSPanel1;

    // "Calcola in base a": the three team bases with their weights, a line, the columns base.
    Frame1 = forms::frame(panel, QStringLiteral("Frame1"), QStringLiteral("Calcola in base a"), 225, 225,
                          4455, 1695);
    const QString baseCaptions[4] = {QStringLiteral("Classifica"), QStringLiteral("Reti Fatte/Subite"),
                                     QStringLiteral("Vittorie/Pareggi/Sconfitte"),
                                     QStringLiteral("Archivio colonne")};
    // Addresses of the members, so that the loop can store each new box in Text4, Text5 or Text6.
    forms::TextBox** weightBoxes[3] = {&Text4, &Text5, &Text6};
    const char* weightNames[3] = {"Text4", "Text5", "Text6"};
    // The first three boxes stand 330 twips apart. The fourth would fall at 285 + 990 = 1275,
    // right at the lower edge of Line1 (1245 + 30), so it is placed at 1305. It has no weight,
    // hence the break before the weight controls.
    for (int k = 0; k < 4; ++k) {
        chkbase.add(k, forms::checkBox(Frame1, QString(), baseCaptions[k], 240, k < 3 ? 285 + 330 * k : 1305,
                                       2745, 285));
        if (k == 3) break;
        forms::label(Frame1, QString(), QStringLiteral("Peso"), 3045, 315 + 330 * k, 435, 225);
        *weightBoxes[k] =
            forms::textBox(Frame1, QString::fromLatin1(weightNames[k]), 3495, 270 + 330 * k, 480, 285, 3);
        forms::label(Frame1, QString(), QStringLiteral("%"), 4020, 315 + 330 * k, 240, 225);
    }
    Line1 = forms::line(Frame1, QStringLiteral("Line1"), 120, 1245, 4215, 30);
    Line1->setFrameShadow(QFrame::Sunken);

    // The mean of the two archives.
    Frame6 = forms::frame(panel, QStringLiteral("Frame6"), QString(), 4680, 225, 2895, 1695);
    QLabel* mean = forms::label(
        Frame6, QString(),
        QStringLiteral("Media le probabilità derivanti da archivio squadre e archivio colonne con i "
                       "seguenti pesi:"),
        150, 180, 2610, 675);
    mean->setWordWrap(true);
    forms::label(Frame6, QString(), QStringLiteral("Arc. squadre:"), 150, 975, 1215, 225);
    Text2 = forms::textBox(Frame6, QStringLiteral("Text2"), 150, 1245, 480, 285, 3);
    forms::label(Frame6, QString(), QStringLiteral("%"), 675, 1275, 240, 225);
    forms::label(Frame6, QString(), QStringLiteral("Arc. colonne:"), 1530, 975, 1215, 225);
    Text3 = forms::textBox(Frame6, QStringLiteral("Text3"), 1530, 1245, 480, 285, 3);
    forms::label(Frame6, QString(), QStringLiteral("%"), 2055, 1275, 240, 225);

    // The heavy pitch.
    Frame9 = forms::frame(panel, QStringLiteral("Frame9"), QString(), 7575, 225, 1650, 1695);
    QLabel* campo =
        forms::label(Frame9, QString(), QStringLiteral("Percentuale di influenza del campo pesante:"), 120,
                     180, 1410, 855);
    campo->setWordWrap(true);
    campo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Text1 = forms::textBox(Frame9, QStringLiteral("Text1"), 480, 1185, 480, 285, 3);
    forms::label(Frame9, QString(), QStringLiteral("%"), 1005, 1215, 240, 225);
    // A weight box selects its whole text when it receives the focus, by mouse too.
    for (forms::TextBox* b : {Text4, Text5, Text6, Text2, Text3, Text1}) {
        b->setAlignment(Qt::AlignRight);
        b->setSelectAllOnFocus(true);
    }

    // The heavy-pitch marks of the 13 matches, under their picture.
    Frame5 = forms::frame(panel, QStringLiteral("Frame5"), QString(), 225, 1980, 885, 4335);
    Image1 = new QLabel(Frame5);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(rainCloud());
    // The drawing is 47 by 49, nearly square, while the label is almost twice as wide as high;
    // scaling makes the whole picture fit instead of being cut off.
    Image1->setScaledContents(true);
    placeTw(Image1, 90, 135, 705, 375);
    for (int k = 0; k < 13; ++k) {
        QCheckBox* c = Check1.create(k, Frame5);
        placeTw(c, 330, rowTop(k), 270, 255);
    }

    // The teams of the 13 matches, as the main window shows them.
    Frame7 = forms::frame(panel, QStringLiteral("Frame7"), QStringLiteral("Squadre"), 1110, 1980, 3570, 4335);
    for (int k = 0; k < 13; ++k) {
        for (int side = 0; side < 2; ++side) {
            QLabel* lbl =
                forms::label(Frame7, QString(), QString(), side == 0 ? 120 : 1830, rowTop(k), 1620, 255);
            (side == 0 ? Label4 : Label5).add(k, lbl);
            lbl->setIndent(3);
            forms::setBorder(lbl, true);
        }
    }

    // The proposed signs.
    frame3 =
        forms::frame(panel, QStringLiteral("frame3"), QStringLiteral("Pronostico"), 4680, 1980, 1140, 4335);
    // Column s of these arrays stands for sign s + 1 in the proposal tables: label1 for "1",
    // Label2 for "X", Label3 for "2". percs below follows the same order, and disp_res depends on
    // it for both.
    forms::ControlArray<QLabel>* signs[3] = {&label1, &Label2, &Label3};
    const QString signText[3] = {QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2")};
    for (int k = 0; k < 13; ++k)
        for (int s = 0; s < 3; ++s) {
            QLabel* lbl =
                forms::borderedLabel(frame3, QString(), signText[s], 135 + 315 * s, rowTop(k), 255, 255);
            signs[s]->add(k, lbl);
            forms::setBackColor(lbl, kNotProposed);
        }

    // The proposed percentages.
    Frame2 =
        forms::frame(panel, QStringLiteral("Frame2"), QStringLiteral("Picchetto %"), 5820, 1980, 1755, 4335);
    forms::ControlArray<QLabel>* percs[3] = {&Label6, &Label7, &Label8};
    for (int s = 0; s < 3; ++s) {
        QLabel* head =
            forms::label(Frame2, QString(), signText[s], 150 + 510 * s, 270, 435, 225, Qt::AlignHCenter);
        head->setFont(forms::boldFont());
        for (int k = 0; k < 13; ++k) {
            QLabel* lbl = forms::borderedLabel(Frame2, QString(), QStringLiteral("0"), 150 + 510 * s,
                                               rowTop(k), 435, 255);
            percs[s]->add(k, lbl);
        }
    }

    // The buttons.
    Frame8 = forms::frame(panel, QStringLiteral("Frame8"), QString(), 7575, 1980, 1650, 4335);
    Command8 = forms::commandButton(Frame8, QStringLiteral("Command8"), QStringLiteral("?"),
                                    QStringLiteral("Guida in linea"), 120, 225, 1410, 375);
    Command8->setFont(forms::boldFont());
    Command1 = forms::commandButton(Frame8, QStringLiteral("Command1"), QStringLiteral("C&alcola"),
                                    QStringLiteral("Inizia calcolo"), 120, 735, 1410, 375);
    Command2 = forms::commandButton(Frame8, QStringLiteral("Command2"), QStringLiteral("Ca&ncella"),
                                    QStringLiteral("Ripristina impostazioni iniziali"), 120, 1170, 1410, 375);
    Command3 = forms::commandButton(Frame8, QStringLiteral("Command3"), QStringLiteral("Acc&etta"),
                                    QStringLiteral("Copia nella schermata principale"), 120, 1605, 1410, 375);
    Command4 = forms::commandButton(Frame8, QStringLiteral("Command4"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), 120, 3825, 1410, 375);
    Command3->setEnabled(false);

    // "Restituisci": the choice of what is returned, kept but never shown.
    Frame4 =
        forms::frame(this, QStringLiteral("Frame4"), QStringLiteral("Restituisci"), 120, -1500, 2535, 1215);
    // The options still matter while hidden: their handler writes the model's flags, and disp_res
    // shows a proposal only if auto_rest is not 0.
    Frame4->setVisible(false);
    Option1 = forms::optionButton(Frame4, QStringLiteral("Option1"), QString(), 120, 240, 255, 255);
    forms::label(Frame4, QString(), QStringLiteral("Picchetto"), 390, 255, 900, 225);
    forms::label(Frame4, QString(), QStringLiteral("+ segni"), 1290, 255, 900, 225);
    Option2 = forms::optionButton(Frame4, QStringLiteral("Option2"), QStringLiteral("Solo segni"), 120, 540,
                                  2200, 255);
    Option3 = forms::optionButton(Frame4, QStringLiteral("Option3"), QStringLiteral("Solo picchetto"), 120,
                                  840, 2200, 255);
    QRadioButton* options[3] = {Option1, Option2, Option3};
    for (int k = 0; k < 3; ++k) {
        // Each option clears the other two itself, as the flags do; code may clear all three.
        options[k]->setAutoExclusive(false);
        forms::onClick(options[k], [this, k] { option_Click(k); });
    }
    Option1->setChecked(true);

    // Handlers.
    chkbase.connect(&QCheckBox::toggled, [this](int k) { chkbase_Click(k); });
    Check1.connect(&QCheckBox::toggled, [this](int k) { Check1_Click(k); });
    // One set of handlers serves all six weight boxes. Each lambda captures w by value and so
    // keeps its own box number after the loop ends.
    for (int w = 0; w < 6; ++w) {
        forms::TextBox* box = pesoBox(w);
        forms::onChange(box, [this, w] { peso_Change(w); });
        connect(box, &forms::TextBox::gotFocus, this, [this, w] { peso_GotFocus(w); });
        connect(box, &forms::TextBox::lostFocus, this, [this, w] { peso_LostFocus(w); });
    }
    forms::onClick(Command1, [this] { Command1_Click(); });
    forms::onClick(Command2, [this] { Command2_Click(); });
    forms::onClick(Command3, [this] { Command3_Click(); });
    forms::onClick(Command4, [this] { unload(); });
    forms::onClick(Command8, [this] { Command8_Click(); });
}

// ---- Load and unload ---------------------------------------------------------------------------

void frmauto::Form_Load() {
    if (main_) forms::openedBy(this, main_);
    forms::centreOnScreen(this);
    Module1& m = model();
    showSettings();
    Option1->setChecked(m.auto_rest != 0);
    Option2->setChecked(m.auto_solosegni != 0);
    Option3->setChecked(m.auto_solopicc != 0);
    for (int k = 0; k < 13; ++k) {
        // The names are copied once, at load, and no_teams later judges these labels, not the
        // pickers. Without a main window they are all empty, and no_teams then returns true.
        Label4[k]->setText(main_ ? main_->teamPicker(k + 1, 1)->currentText() : QString());
        Label5[k]->setText(main_ ? main_->teamPicker(k + 1, 2)->currentText() : QString());
    }
    clearProposalDisplay();
    Command3->setEnabled(false);
}

void frmauto::Form_Unload(bool&) {
    // The main window is enabled again by openedBy; the settings stay as edited.
}

// Setting a widget also runs its change handler, which writes the model while this method is still
// reading it. The bases go in before the weights because peso_Change unticks a base whose weight
// becomes 0; in the reverse order the tick could come back on a base that has no weight.
void frmauto::showSettings() {
    Module1& m = model();
    chkbase[0]->setChecked(m.auto_cls != 0);
    chkbase[1]->setChecked(m.auto_reti != 0);
    chkbase[2]->setChecked(m.auto_vps != 0);
    chkbase[3]->setChecked(m.auto_arc != 0);
    // Copied before any box changes, so the handlers' writes to the model cannot alter a weight
    // still to be shown.
    const Byte weights[6] = {m.peso_cls, m.peso_reti, m.peso_vps, m.peso_arcsqd, m.peso_arccol, m.peso_campo};
    for (int w = 0; w < 6; ++w)
        pesoBox(w)->setText(QString::number(weights[w]));
    for (int k = 0; k < 13; ++k)
        Check1[k]->setChecked(m.campo_chk(static_cast<std::size_t>(k + 1)) != 0);
}

// Resets only the labels. The tables behind them keep their values, so Command2_Click, which
// discards the proposal itself, clears those separately.
void frmauto::clearProposalDisplay() {
    for (int k = 0; k < 13; ++k) {
        for (auto* a : {&Label6, &Label7, &Label8})
            (*a)[k]->setText(QStringLiteral("0"));
        for (auto* a : {&label1, &Label2, &Label3})
            forms::setBackColor((*a)[k], kNotProposed);
    }
}

bool frmauto::no_teams() const {
    for (int k = 0; k < 13; ++k)
        if (Label4[k]->text().isEmpty() || Label5[k]->text().isEmpty()) return true;
    return false;
}

// ---- Settings ------------------------------------------------------------------------------------

void frmauto::chkbase_Click(int k) {
    Module1& m = model();
    const int v = chkbase[k]->isChecked() ? 1 : 0;
    switch (k) {
    case 0:
        m.auto_cls = static_cast<Byte>(v);
        break;
    case 1:
        m.auto_reti = static_cast<Byte>(v);
        break;
    case 2:
        m.auto_vps = static_cast<Byte>(v);
        break;
    default:
        m.auto_arc = static_cast<Byte>(v);
        break;
    }
}

void frmauto::Check1_Click(int k) {
    model().campo_chk(static_cast<std::size_t>(k + 1)) = Check1[k]->isChecked() ? 1 : 0;
}

// Writes all three flags, -1 for the chosen option and 0 for the others, so a click leaves exactly
// one set: which = 1 gives 0, -1, 0. The buttons are cleared by hand because automatic exclusion
// is off.
void frmauto::option_Click(int which) {
    Module1& m = model();
    Integer* flags[3] = {&m.auto_rest, &m.auto_solosegni, &m.auto_solopicc};
    QRadioButton* options[3] = {Option1, Option2, Option3};
    for (int k = 0; k < 3; ++k)
        *flags[k] = k == which ? Integer{-1} : Integer{0};
    for (int k = 0; k < 3; ++k)
        if (k != which) options[k]->setChecked(false);
}

forms::TextBox* frmauto::pesoBox(int w) const {
    forms::TextBox* boxes[6] = {Text4, Text5, Text6, Text2, Text3, Text1};
    return boxes[w];
}

// Returns a reference into the model, so an assignment through it changes the setting at once. w
// must be 0 to 5; it is not checked.
Byte& frmauto::pesoVar(int w) const {
    Module1& m = model();
    Byte* vars[6] = {&m.peso_cls, &m.peso_reti, &m.peso_vps, &m.peso_arcsqd, &m.peso_arccol, &m.peso_campo};
    return *vars[w];
}

// Remembers the value to which peso_Change returns after a refused entry.
void frmauto::peso_GotFocus(int w) {
    forms::TextBox* box = pesoBox(w);
    box->selectAll();
    // The box's value as a whole number, 0 when it does not read as one that fits.
    double v = 0;
    if (!vb::tryRegional(box->text().toStdString(), v)) v = vb::val(box->text().toStdString());
    const double r = std::nearbyint(v);
    // The test comes before the cast because a Byte cannot hold values outside 0 to 255: 300 and
    // -5 both give 0. A NaN fails both comparisons and gives 0 too. nearbyint follows the current
    // rounding mode, by default to the even neighbour on a tie, so 2.5 becomes 2.
    peso_prec = r >= 0 && r <= 255 ? static_cast<Byte>(r) : Byte{0};
}

// Judges the text at each change, not at the end of the edit. If the box held 40 and the user
// types 150, then 1 and 15 are stored on the way, 150 is refused, and the box returns to 40, not
// to 15. Putting 40 back runs this method again, and that run stores it in the model.
void frmauto::peso_Change(int w) {
    forms::TextBox* box = pesoBox(w);
    const Weight& range = kWeights[w];
    double v = 0;
    // The range is tested on the number as read, before conversion. This keeps v within 0 to 100,
    // so toByte always gets a value that fits.
    if (vb::tryRegional(box->text().toStdString(), v) && v >= range.lo && v <= range.hi) {
        const Byte stored = vb::toByte(v);
        pesoVar(w) = stored;
        if (range.base >= 0) {
            QCheckBox* base = chkbase[range.base];
            // A base with no weight cannot take part, so 0 both unticks and disables it; unticking
            // also clears its flag through chkbase_Click. A later non-zero weight only enables the
            // box again: going from 50 to 0 and then to 30 leaves it unticked until the user ticks
            // it.
            if (stored == 0) base->setChecked(false);
            base->setEnabled(stored != 0);
        }
        return;
    }
    if (refusing_) return;
    dialogs::msgBox(QStringLiteral("Valore non ammesso!"), dialogs::vbExclamation,
                    QStringLiteral("AVVERTENZA"));
    // The value the box had at focus. Only a damaged system file can leave that outside the
    // box's range; the nearest end of the range is then used, so the fallback is never refused.
    int back = peso_prec;
    if (back < range.lo) back = range.lo;
    if (back > range.hi) back = range.hi;
    // setText re-enters this method. The flag makes that inner call return quietly if it refuses
    // the text, so there can be no second message and no endless recursion.
    refusing_ = true;
    box->setText(QString::number(back));
    refusing_ = false;
    box->selectAll();
}

void frmauto::peso_LostFocus(int w) {
    // Shows what was actually stored, so text such as a decimal number is replaced by the whole
    // number in the model.
    pesoBox(w)->setText(QString::number(pesoVar(w)));
}

// ---- "C&alcola" -----------------------------------------------------------------------------------

void frmauto::Command1_Click() {
    // The object holds the wait pointer for its lifetime. On success it therefore lasts until
    // disp_res has filled the window.
    auto busy = std::make_unique<forms::HourGlass>();
    const Module1& m = model();
    // no_teams() is evaluated here and passed in, since calc has no access to the labels. Any
    // outcome but Done skips disp_res, leaving the displayed proposal and the state of Command3 as
    // they were.
    const AutoOutcome outcome = calc.calcola(m, autoArchivesOf(m), no_teams());
    if (outcome == AutoOutcome::Done) {
        disp_res();
        return;
    }
    // The pointer comes back before the message when no base is ticked, after it otherwise.
    if (outcome == AutoOutcome::NoBase) busy.reset();
    const QString text =
        outcome == AutoOutcome::ArchiveError
            ? QStringLiteral("Calcolo impossibile. Errore nella lettura degli archivi: ") + u8(calc.error)
            : u8(autoMessage(outcome));
    dialogs::msgBox(text, dialogs::vbExclamation, QStringLiteral("Avvertenza"));
}

// Turns percentages into signs: every non-zero percentage proposes its sign. For 60, 40, 0 the
// labels "1" and "X" turn yellow, pron_auto gets 1, 1, 0 and nsegni_auto gets 2.
void frmauto::disp_res() {
    for (int i = 1; i <= 13; ++i) {
        for (int s = 1; s <= 3; ++s)
            pron_auto(i, s) = 0;
        // The count is built by increments below, so it must restart from 0, or a second
        // calculation would add to the first.
        nsegni_auto(i) = 0;
    }
    if (model().auto_rest == 0) return;
    forms::ControlArray<QLabel>* percs[3] = {&Label6, &Label7, &Label8};
    forms::ControlArray<QLabel>* signs[3] = {&label1, &Label2, &Label3};
    for (int i = 1; i <= 13; ++i) {
        for (int s = 1; s <= 3; ++s)
            (*percs[s - 1])[i - 1]->setText(QString::number(calc.picc_auto(i, s)));
        for (int s = 1; s <= 3; ++s) {
            QLabel* lbl = (*signs[s - 1])[i - 1];
            if (calc.picc_auto(i, s) != 0) {
                forms::setBackColor(lbl, kProposed);
                pron_auto(i, s) = 1;
                ++nsegni_auto(i);
            } else {
                forms::setBackColor(lbl, kNotProposed);
            }
        }
    }
    Command3->setEnabled(true);
}

// ---- "Ca&ncella" ----------------------------------------------------------------------------------

void frmauto::Command2_Click() {
    const int answer = dialogs::msgBox(
        QStringLiteral("Attenzione: questa operazione cancellerà tutte le impostazioni. Continuare ?"),
        dialogs::vbOKCancel | dialogs::vbQuestion, QStringLiteral("Avvertenza"));
    if (answer != dialogs::vbOK) return;
    // The model is reset first because showSettings reads the widgets' new values from it. Any
    // answer but OK has already returned, with nothing changed.
    model().init_auto();
    showSettings();
    clearProposalDisplay();
    pron_auto.fill(0);
    calc.picc_auto.fill(0);
    nsegni_auto.fill(0);
    Command3->setEnabled(false);
}

// ---- "Acc&etta" -----------------------------------------------------------------------------------

void frmauto::Command3_Click() {
    Module1& m = model();
    Frmbase* f = main_;
    // Set before the first write and cleared after the last one to the main window; an early
    // return added between the two would leave it set.
    m.upd_lock = -1;
    if (f) {
        for (int i = 1; i <= 13; ++i) {
            for (int s = 1; s <= 3; ++s) {
                m.pron(i, s) = pron_auto(i, s);
                forms::setBackColor(f->signLabel(i, s), pron_auto(i, s) == 1 ? kProposed : kNotProposed);
            }
            m.nsegni(i) = nsegni_auto(i);
        }
        for (int s = 1; s <= 3; ++s)
            for (int i = 1; i <= 13; ++i) {
                m.picc(i, s) = static_cast<int>(calc.picc_auto(i, s));
                forms::TextBox* box = f->percBox(i, s);
                box->setText(QString::number(calc.picc_auto(i, s)));
                // Only the boxes of proposed signs can be edited. In the 60, 40, 0 example the
                // third box shows 0 and is disabled.
                box->setEnabled(pron_auto(i, s) == 1);
            }
        // The percentage-box rule locks the box of the last chosen sign of a double or a triple
        // and unlocks the other chosen ones; the boxes of signs not chosen keep their lock.
        for (int i = 1; i <= 13; ++i) {
            // The flags go in as 1, X, 2, and the result is read back in the same order, with
            // rule[0] for sign 1.
            const std::array<PercBox, 3> rule =
                perc_boxes({pron_auto(i, 1) == 1, pron_auto(i, 2) == 1, pron_auto(i, 3) == 1});
            for (int s = 1; s <= 3; ++s)
                if (rule[s - 1].enabled) f->percBox(i, s)->setLocked(rule[s - 1].locked);
        }
        // Called once the signs, counts and percentages of all 13 matches are in the model, and
        // before disp_fdtcol updates the main window.
        m.calc_fdt();
        f->disp_fdtcol();
    }
    m.upd_lock = 0;
    cond_on();
    unload();
}

// ---- "?" -------------------------------------------------------------------------------------------

void frmauto::Command8_Click() {
    // The help window opens on its index; this window stays open beside it.
    if (main_ && main_->mnuhelp) main_->mnuhelp->trigger();
}

// ---- The opener --------------------------------------------------------------------------------------

void connect_frmauto(Frmbase& main) {
    Frmbase* f = &main;
    // The lambda keeps a plain pointer to the main window, which must therefore still exist
    // whenever the opener runs. Nothing is built until then; the inner lambda supplies a new
    // window when the slot needs one.
    Frmbase::setOpener(Command::frmauto, [f] {
        // The window belongs to its main window's run.
        forms::showAndActivate(forms::windowSlot<frmauto>().ensureOwned(f, [f] {
            auto* w = new frmauto(f);
            // With this attribute off, closing only hides the window, so the same object, with its
            // tables, can be shown again.
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            return w;
        }));
    });
}

frmauto* frmauto_window() {
    return forms::windowSlot<frmauto>();
}

} // namespace corvane
