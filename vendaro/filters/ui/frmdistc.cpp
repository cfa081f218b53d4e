/*
 * Edits a reference column and shows how far its average percentage lies from the lowest and
 * highest averages. fillControls has the model refresh its base and percentages, keeps the
 * resulting limits in bounds_ and copies the stored reference into the grid. From then on the grid
 * holds the signs being edited, while the key handlers keep the running total distc_rifperc up to
 * date in the model. A timer polls the grid and shows both distances once all twelve positions
 * hold a sign. settle gathers the grid, the boxes and the switches and passes them to store_distc.
 */
#include "vendaro/filters/ui/frmdistc.h"

#include "filters/distanceboxes.h"
#include "filters/numericbox.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/flexgrid.h"
#include "forms/twips.h"
#include "vb/number.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Module1_ui.h"
#include "vendaro/filters/Percentages.h"
#include "vendaro/filters/ui/FilterFrames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vendaro {

namespace {

constexpr int kRif = 2; // the grid's only column that takes the cursor

QString average(double v) {
    return QString::fromStdString(filters::averageText(v));
}

QString single_text(Single v) {
    return QString::fromStdString(vb::plainSingle(v));
}

// A number typed up to its decimal separator ("2,"), whose decimals are still to come: it is kept
// as the number it already is.
bool decimalToCome(const QString& text) {
    const QString sep = QString::fromStdString(vb::regionalDecimal());
    double v = 0;
    // The length test keeps a lone separator out: "," has nothing before it and gives false, while
    // "2," is tried as "2" and gives true.
    return text.endsWith(sep) && text.size() > sep.size() &&
           vb::tryRegional(text.left(text.size() - sep.size()).toStdString(), v);
}

// The percentage typed for sign `code` (1..4) of position `row`; 0 for no sign.
int typed(int row, int code) {
    // Code 0 returns before the lookup, so a cell without a sign simply adds or subtracts 0 in the
    // key handlers' sums.
    return code ? model().picchetto(static_cast<std::size_t>(row), static_cast<std::size_t>(code)) : 0;
}

} // namespace

frmdistc::frmdistc(Frmbase* main)
    : filters::FilterWindow(main, [] {
          // The base class needs the finished layout before this constructor's body runs, so a
          // lambda called on the spot sets the extra flag first.
          filters::FrameLayout l = filter_frame_client(QStringLiteral("frmdistc"), 7275, 5010);
          l.centred = true; // placed over its owner, not at an offset
          return l;
      }()) {
    Frame1 = forms::frame(this, QStringLiteral("Frame1"), QString(), 60, 30, 7125, 4815);

    Grid2 = new forms::FlexGrid(Frame1, QStringLiteral("Grid2"), 13, 3, 1, 2);
    forms::placeTw(Grid2, 240, 285, 3060, 3615);
    const int widths[3] = {2100, 370, 370};
    for (int c = 0; c < 3; ++c)
        Grid2->setColWidthTw(c, widths[c]);
    // Thirteen rows of 263 twips take 3419 of the grid's 3615, so all of them fit and the scroll
    // bars can stay off.
    Grid2->setRowHeightTw(263);
    Grid2->setColAlignment(1, Qt::AlignHCenter);
    Grid2->setColAlignment(kRif, Qt::AlignHCenter);
    Grid2->setScrollBars(forms::FlexGrid::ScrollBars::None);
    // The two rows of a match show its number once.
    for (int k = 1; k <= 6; ++k)
        Grid2->setSpan(2 * k - 1, 1, 2, 1);
    connect(Grid2, &forms::FlexGrid::keyPress, this, [this](const QString& k) { Grid2_KeyPress(k); });
    connect(Grid2, &forms::FlexGrid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers shift) { Grid2_KeyDown(key, shift); });

    struct Row {
        const char* caption;
        const char* name;
        const char* value;
        const char* unit;
        int cl, ct, vt, ut; // caption left and top, value top, "%" left and top
        int ul;
    };
    const Row rows[] = {
        {"Percentuale min. rilevata:", "Label6", "Label1", "Label13", 3630, 330, 300, 345, 6600},
        {"Percentuale max. rilevata:", "Label7", "Label2", "Label14", 3585, 660, 645, 690, 6615},
        {"Percentuale Rif.", "Label10", "Label4", "Label17", 4290, 1020, 990, 1020, 6615},
        {"Distanza dal minimo", "Label8", "Label3", "Label15", 4020, 1350, 1335, 1380, 6615},
        {"Distanza dal massimo", "Label9", "Label5", "Label16", 3900, 1710, 1680, 1725, 6615},
    };
    QLabel* values[5] = {};
    for (int k = 0; k < 5; ++k) {
        const Row& r = rows[k];
        forms::label(Frame1, QString::fromLatin1(r.name), QString::fromUtf8(r.caption), r.cl, r.ct);
        values[k] =
            forms::borderedLabel(Frame1, QString::fromLatin1(r.value), QString(), 5625, r.vt, 915, 300);
        values[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        forms::label(Frame1, QString::fromLatin1(r.unit), QStringLiteral("%"), r.ul, r.ut);
    }
    // The table above runs from top to bottom of the window, not by label number: its third row is
    // Label4 and its fourth Label3. A row moved there must be moved here too.
    Label1 = values[0];
    Label2 = values[1];
    Label4 = values[2];
    Label3 = values[3];
    Label5 = values[4];

    // text1 is handed over to receive the three boxes, so this call has to come before the loop
    // that attaches a rule to each of them.
    const filters::DistanceBoxes distances = filters::distanceBoxes(
        Frame1,
        {QStringLiteral("Frame2"),
         3465,
         2160,
         QStringLiteral("Label11"),
         QStringLiteral("Label12"),
         480,
         1290,
         1830,
         1290,
         {QStringLiteral("Label20"), QStringLiteral("Label19"), QStringLiteral("Label18")}},
        text1);
    Frame2 = distances.frame;
    Optsimm = distances.symmetric;
    Optasimm = distances.asymmetric;
    for (int k = 0; k < 3; ++k) {
        forms::TextBox* box = text1[k];
        // A number outside 0..100 is refused and the value at focus time comes back; a text that
        // is no number (a lone "-" too) empties the box at once, and leaving it empty asks for a
        // number. The distances reach the model only when the window unloads.
        auto* rule = new filters::NumericBox(box, 0, 100, filters::NumericBox::Type::Single);
        // Filling the boxes from the model (also unseen, before a development) checks nothing.
        rule->locked = [this] { return filling_; };
        rule->onText = [box] {
            if (!box->text().isEmpty() && !decimalToCome(box->text())) box->clear();
        };
        // The value is kept as a rounded number and not as text, so a refused entry is replaced by
        // the rounded form of what stood there before.
        rule->remember = [this, k](const QString& text) {
            val_prec_[k] = filters::roundedDistance(text.toStdString());
        };
        rule->recall = [this, k] { return single_text(val_prec_[k]); };
    }

    // The toggle shows the switch; closing stores it.
    Check1 = enableToggle(Frame1, QStringLiteral("Check1"), 270, 4155, 1080, 390);
    filters::tintWhenTicked(Check1);
    // The setter is empty on purpose: a click leaves distc_on alone until settle reads the tick. A
    // stored value other than 1 shows as off.
    bindEnable(
        Check1, [] { return model().distc_on == 1 ? 1 : 0; }, [](int) {});
    Command7 = helpButton(Frame1, QStringLiteral("Command7"), 2205, 4155, 1080, 390);
    Command2 = resetButton(Frame1, QStringLiteral("Command2"), 3465, 4155, 1080, 390);
    Command4 = forms::commandButton(Frame1, QStringLiteral("Command4"), QStringLiteral("Col. &Base"),
                                    QStringLiteral("Colonna a massima probabilità"), 4575, 4155, 1080, 390);
    forms::onClick(Command4, [this] { Command4_Click(); });
    Command1 = closeButton(Frame1, QStringLiteral("Command1"), 5685, 4155, 1080, 390);

    // With 10 ms between ticks the distances follow a keystroke at once, and Grid2_KeyPress does
    // not have to work them out itself.
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void frmdistc::Form_Load() {
    filters::FilterWindow::Form_Load();
    Timer1.start();
}

// A cancelled unload leaves the window open, so the timer must keep running then; it stops only
// once the unload goes through.
void frmdistc::Form_Unload(bool& cancel) {
    filters::FilterWindow::Form_Unload(cancel);
    if (!cancel) Timer1.stop();
}

void frmdistc::fillControls() {
    Module1& m = model();
    Grid2->setTextMatrix(0, 0, QStringLiteral("Squadre"));
    Grid2->setTextMatrix(0, 1, QStringLiteral("*"));
    Grid2->setTextMatrix(0, kRif, QStringLiteral("Rif."));
    for (int c = 0; c < 3; ++c)
        Grid2->setCellAlignment(0, c, Qt::AlignHCenter);
    // An opener that is not a Frmbase gives null here, and the team names then stay empty.
    auto* f = qobject_cast<Frmbase*>(opener());
    // Integer division pairs the rows: rows 5 and 6 both give 3, the third match.
    for (int r = 1; r <= 12; ++r) {
        // The match number in both rows of its match, its team of each position in column 0.
        Grid2->setTextMatrix(r, 1, QStringLiteral(" ") + QString::number((r + 1) / 2));
        Grid2->setTextMatrix(r, 0, f ? f->teamList(r)->currentText() : QString());
    }

    // These calls come before column_bounds and reference_total, so that the limits and the total
    // are taken from the refreshed data and not from what an earlier load left behind.
    m.base_scan();
    picc_leggi();
    m.base_perc();
    bounds_ = column_bounds(m);
    Label2->setText(average(bounds_.highest));
    Label1->setText(average(bounds_.lowest));
    // Label4 is filled again by showReference below. The two distances wait for the timer, and
    // stay blank while the reference has an empty position.
    Label3->clear();
    Label4->clear();
    Label5->clear();

    // The flag locks the number rules while code sets the texts. It must drop again before the
    // user can type, or nothing typed would be checked.
    filling_ = true;
    text1[0]->setText(single_text(m.distc_sim));
    text1[1]->setText(single_text(m.distc_sx));
    text1[2]->setText(single_text(m.distc_dx));
    filling_ = false;

    // The total is computed afresh from the stored reference, because the key handlers later only
    // add and subtract differences and would carry a stale start along.
    m.distc_rifperc = reference_total(m);
    for (int r = 1; r <= 12; ++r)
        Grid2->setTextMatrix(r, kRif, QString::fromStdString(m.distc_rif(static_cast<std::size_t>(r))));
    showReference();
    (m.distc_modo == 1 ? Optsimm : Optasimm)->setChecked(true);
    Grid2->setCurrent(1, kRif);
}

// The divisor is 12 even while positions are empty, so an unfinished reference shows a partial
// average: a total of 300 shows as 25, whether six or twelve signs are set.
void frmdistc::showReference() {
    Label4->setText(average(model().distc_rifperc / 12.0));
}

// Replaces the sign under the cursor and corrects the total by the difference instead of adding up
// all rows. With a total of 480, a sign of 45 typed over one of 30 gives 480 + 45 - 30 = 495.
// Letters are accepted in either case; a key that is no sign changes nothing.
void frmdistc::Grid2_KeyPress(const QString& key) {
    const QString sign = key.toUpper();
    const int code = sign_code(sign.toStdString());
    const int r = Grid2->row();
    if (code == 0 || r < 1 || r > 12 || Grid2->col() != kRif) return;
    Module1& m = model();
    // The old percentage is looked up through the cell's text, so it must be read before the new
    // sign overwrites it.
    const int old = typed(r, sign_code(Grid2->textMatrix(r, kRif).toStdString()));
    Grid2->setTextMatrix(r, kRif, sign);
    m.distc_rifperc = static_cast<Integer>(m.distc_rifperc + typed(r, code) - old);
    showReference();
}

void frmdistc::Grid2_KeyDown(int key, Qt::KeyboardModifiers shift) {
    if (key != Qt::Key_Delete || (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return;
    const int r = Grid2->row();
    if (r < 1 || r > 12 || Grid2->col() != kRif) return;
    Module1& m = model();
    const int old = typed(r, sign_code(Grid2->textMatrix(r, kRif).toStdString()));
    Grid2->setTextMatrix(r, kRif, QString());
    m.distc_rifperc = static_cast<Integer>(m.distc_rifperc - old);
    showReference();
    // With a position empty the timer returns early and would leave the last distances standing,
    // so they are blanked here.
    Label3->clear();
    Label5->clear();
}

void frmdistc::Command4_Click() {
    Module1& m = model();
    m.base_scan();
    const Arr<Byte, 12> best = best_column(m, m.distc_rifperc);
    for (int r = 1; r <= 12; ++r) {
        // A code of 0 leaves the cell empty, which also holds the timer back from showing
        // distances.
        const Byte code = best(static_cast<std::size_t>(r));
        Grid2->setTextMatrix(r, kRif, code ? QString::fromStdString(Module1::segno_str(code)) : QString());
    }
    // The reference now is the highest column itself, so its average is the one in Label2 and its
    // distance from the top is 0. From the bottom it is the whole span: limits of 18 and 62 give
    // 44.
    Label4->setText(Label2->text());
    Label5->setText(QStringLiteral("0"));
    Label3->setText(average(bounds_.highest - bounds_.lowest));
}

// Waits until no position is empty, then derives both distances from the running total. A total of
// 540 is an average of 45; between limits of 20 and 60 that shows 25 to the highest and 15 to the
// lowest.
void frmdistc::Timer1_Timer() {
    for (int r = 1; r <= 12; ++r)
        if (Grid2->textMatrix(r, kRif).isEmpty()) return;
    const double ref = model().distc_rifperc / 12.0;
    Label5->setText(average(bounds_.highest - ref));
    Label3->setText(average(ref - bounds_.lowest));
}

// Changes the model alone and leaves the cells, boxes and options to fillControls. Mode 1 is the
// symmetric one, which fillControls shows by ticking Optsimm.
void frmdistc::resetSettings() {
    Module1& m = model();
    for (std::size_t i = 1; i <= 12; ++i)
        m.distc_rif(i).clear();
    m.distc_rifperc = 0;
    m.distc_sim = m.distc_sx = m.distc_dx = 0;
    m.distc_modo = 1;
    m.distc_on = 0;
    // Shown by the filling that follows; the grid takes the focus.
    Grid2->setFocus(Qt::OtherFocusReason);
}

// Passes the box texts on as typed, so turning them into numbers is left to store_distc. The
// result is true whatever was entered.
bool frmdistc::settle() {
    Arr<String, 12> rif;
    for (int r = 1; r <= 12; ++r)
        rif(static_cast<std::size_t>(r)) = Grid2->textMatrix(r, kRif).toStdString();
    store_distc(
        model(), rif,
        {text1[0]->text().toStdString(), text1[1]->text().toStdString(), text1[2]->text().toStdString()},
        Optsimm->isChecked(), Check1->isChecked());
    return true;
}

} // namespace vendaro
