#include "corvane/filters/ui/frmdistc.h"

#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "filters/distanceboxes.h"
#include "filters/numericbox.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/flexgrid.h"
#include "forms/twips.h"
#include "vb/number.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace corvane {

namespace {

constexpr int kRif = 3; // the grid's only column that takes the cursor

// The sign code of "1", "X" or "2"; 0 for any other text.
int sign_code(const QString& text) {
    return text == QStringLiteral("1")   ? 1
           : text == QStringLiteral("X") ? 2
           : text == QStringLiteral("2") ? 3
                                         : 0;
}

QString sign_text(int code) {
    static const QString text[] = {QString(), QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2")};
    return code >= 1 && code <= 3 ? text[code] : QString();
}

// The percentage the main window shows for sign s of match m, chosen or not, as a whole number;
// a box whose text is no such number counts 0.
int shown_percentage(const Module1& m, int match, int s) {
    try {
        return m.picc(static_cast<std::size_t>(match), static_cast<std::size_t>(s)).toByte();
    } catch (const vb::ConversionError&) {
        return 0;
    }
}

// A distance box's number (an empty box counts 0), rounded to three decimals by `pattern`.
Single rounded(const QString& text, const char* pattern) {
    double v = 0;
    if (!filters::NumericBox::value(text, v)) v = 0;
    double r = 0;
    if (!vb::tryRegional(vb::format(v, pattern), r) ||
        !filters::NumericBox::typed(r, filters::NumericBox::Type::Single, r))
        r = 0;
    return static_cast<Single>(r);
}

QString single_text(Single v) {
    return QString::fromStdString(vb::plainSingle(v));
}

} // namespace

frmdistc::frmdistc(Frmbase* main)
    : filters::FilterWindow(main, filter_frame(QStringLiteral("frmdistc"), 7275, 5025)) {
    // The panel stands at its design place, sized to end inside the client area (its design size
    // of 7110 x 4755 would run past the right and bottom edges and lose its raised border there).
    SSPanel1 = forms::panel(this, QStringLiteral("SSPanel1"), 90, 105, forms::pxToTwips(width()) - 180,
                            forms::pxToTwips(height()) - 120);

    Grid2 = new forms::FlexGrid(SSPanel1, QStringLiteral("Grid2"), 14, 4, 1, 3);
    forms::placeTw(Grid2, 255, 240, 3060, 3500);
    const int widths[4] = {1140, 1140, 350, 350};
    for (int c = 0; c < 4; ++c)
        Grid2->setColWidthTw(c, widths[c]);
    Grid2->setRowHeightTw(246);
    Grid2->setColAlignment(2, Qt::AlignHCenter);
    Grid2->setColAlignment(kRif, Qt::AlignHCenter);
    connect(Grid2, &forms::FlexGrid::keyPress, this, [this](const QString& k) { Grid2_KeyPress(k); });
    connect(Grid2, &forms::FlexGrid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers shift) { Grid2_KeyDown(key, shift); });

    const auto value = [this](const QString& name, const QString& caption, int top) {
        forms::label(SSPanel1, QString(), caption, 3480, top + 45);
        QLabel* l = forms::borderedLabel(SSPanel1, name, QString(), 5640, top, 885, 300);
        forms::label(SSPanel1, QString(), QStringLiteral("%"), 6630, top + 45);
        return l;
    };
    Label1 = value(QStringLiteral("Label1"), QStringLiteral("Percentuale min. rilevata:"), 270);
    Label2 = value(QStringLiteral("Label2"), QStringLiteral("Percentuale max. rilevata:"), 615);
    Label4 = value(QStringLiteral("Label4"), QStringLiteral("Percentuale Rif."), 960);
    Label3 = value(QStringLiteral("Label3"), QStringLiteral("Distanza dal minimo"), 1305);
    Label5 = value(QStringLiteral("Label5"), QStringLiteral("Distanza dal massimo"), 1650);

    const filters::DistanceBoxes distances = filters::distanceBoxes(
        SSPanel1, {QStringLiteral("Frame1"), 3480, 2010, QString(), QString(), 390, 1290, 1770, 1305, {}},
        text1);
    Frame1 = distances.frame;
    Optsimm = distances.symmetric;
    Optasimm = distances.asymmetric;
    for (int k = 0; k < 3; ++k) {
        forms::TextBox* box = text1[k];
        // While typing, a text that is no number is refused (an emptied box waits for its
        // number); the distances reach the model only when the window unloads.
        auto* rule = new filters::NumericBox(box, 0, 100, filters::NumericBox::Type::Single);
        rule->onText = [box, rule] {
            if (!box->text().isEmpty()) rule->refuse();
        };
        rule->remember = [this, k](const QString& text) { remembered_[k] = rounded(text, "0.###"); };
        rule->recall = [this, k] { return single_text(remembered_[k]); };
    }

    Shape1 = new QFrame(SSPanel1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    forms::placeTw(Shape1, 270, 3840, 6510, 630);
    const FilterWindowInfo& info = filter_window(QStringLiteral("frmdistc"));
    Check1 = forms::checkBox(SSPanel1, info.enableBox, info.enableCaption, 570, 3975, 915, 345);
    Command7 = helpButton(SSPanel1, QStringLiteral("Command7"), 2370, 3975, 915, 345);
    Command2 = resetButton(SSPanel1, QStringLiteral("Command2"), 3480, 3975, 915, 345);
    Command4 = forms::commandButton(SSPanel1, QStringLiteral("Command4"), QStringLiteral("Col. &Base"),
                                    QStringLiteral("Colonna a massima probabilità"), 4410, 3975, 915, 345);
    forms::onClick(Command4, [this] { Command4_Click(); });
    Command1 = closeButton(SSPanel1, QStringLiteral("Command1"), 5610, 3975, 915, 345);

    // A box's focus selects its mode, so Tab walks only the boxes of the mode selected, each
    // option before its boxes: leaving the symmetric box lands on the asymmetric option, which
    // changes nothing, never on "SX:". A click still enters any box (and selects its mode); the
    // keyboard changes the mode on the options.
    QWidget* const order[] = {Grid2,  Optsimm,  text1[0], Optasimm, text1[1], text1[2],
                              Check1, Command7, Command2, Command4, Command1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    const auto tabStops = [this] {
        const bool symmetric = Optsimm->isChecked();
        for (int k = 0; k < 3; ++k)
            text1[k]->setFocusPolicy((k == 0) == symmetric ? Qt::StrongFocus : Qt::ClickFocus);
    };
    connect(Optsimm, &QRadioButton::toggled, this, tabStops);
    tabStops();

    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void frmdistc::Form_Load() {
    // The frame places the window and copies the model (fillControls); the timer runs while the
    // window is loaded.
    filters::FilterWindow::Form_Load();
    Timer1.start();
}

void frmdistc::Form_Unload(bool& cancel) {
    filters::FilterWindow::Form_Unload(cancel);
    if (!cancel) Timer1.stop();
}

void frmdistc::fillControls() {
    Module1& m = model();
    Grid2->setTextMatrix(0, 0, QStringLiteral("In casa"));
    Grid2->setTextMatrix(0, 1, QStringLiteral("Ospite"));
    Grid2->setTextMatrix(0, 2, QStringLiteral("*"));
    Grid2->setTextMatrix(0, kRif, QStringLiteral("Rif."));
    Frmbase* f = qobject_cast<Frmbase*>(opener());
    for (int i = 1; i <= 13; ++i) {
        Grid2->setTextMatrix(i, 0, f ? f->teamPicker(i, 1)->currentText() : QString());
        Grid2->setTextMatrix(i, 1, f ? f->teamPicker(i, 2)->currentText() : QString());
        Grid2->setTextMatrix(i, 2, QString::number(i));
    }

    refresh_percentages(true);
    const AverageBounds bounds = average_bounds(m);
    minimum_ = bounds.lowest;
    maximum_ = bounds.highest;
    Label1->setText(average_text(minimum_));
    Label2->setText(average_text(maximum_));
    Label3->clear();
    Label4->clear();
    Label5->clear();

    // The reference's sum counts only the signs still chosen.
    m.distc_sum = 0;
    m.mk_lsegni();
    for (int i = 1; i <= 13; ++i) {
        const auto mi = static_cast<std::size_t>(i);
        const QString rif = QString::fromStdString(m.distc_rif(mi));
        for (std::size_t k = 1; k <= m.nsegni(mi) && k <= 3; ++k)
            if (m.lsegni(mi, k) == sign_code(rif))
                m.distc_sum = static_cast<Integer>(m.distc_sum + m.lperc(mi, k));
        Grid2->setTextMatrix(i, kRif, rif);
    }
    showReference();

    Check1->setChecked(m.distc_on == 1);
    text1[0]->setText(single_text(m.distc_d));
    text1[1]->setText(single_text(m.distc_sx));
    text1[2]->setText(single_text(m.distc_dx));
    (m.distc_simm == 1 ? Optsimm : Optasimm)->setChecked(true);
    Grid2->setCurrent(1, kRif);
}

void frmdistc::showReference() {
    Label4->setText(average_text(model().distc_sum / 13.0));
}

void frmdistc::Grid2_KeyPress(const QString& key) {
    const QString sign = key.toUpper();
    const int code = sign_code(sign);
    const int r = Grid2->row();
    if (code == 0 || r < 1 || r > 13 || Grid2->col() != kRif) return;
    Module1& m = model();
    const int old = sign_code(Grid2->textMatrix(r, kRif));
    const int oldPerc = old ? shown_percentage(m, r, old) : 0;
    Grid2->setTextMatrix(r, kRif, sign);
    m.distc_sum = static_cast<Integer>(m.distc_sum + shown_percentage(m, r, code) - oldPerc);
    showReference();
}

void frmdistc::Grid2_KeyDown(int key, Qt::KeyboardModifiers shift) {
    if (key != Qt::Key_Delete || (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return;
    const int r = Grid2->row();
    if (r < 1 || r > 13 || Grid2->col() != kRif) return;
    Module1& m = model();
    const int old = sign_code(Grid2->textMatrix(r, kRif));
    Grid2->setTextMatrix(r, kRif, QString());
    if (old) m.distc_sum = static_cast<Integer>(m.distc_sum - shown_percentage(m, r, old));
    showReference();
    Label3->clear();
    Label5->clear();
}

void frmdistc::Command4_Click() {
    Module1& m = model();
    m.distc_sum = 0;
    m.mk_lsegni();
    for (int i = 1; i <= 13; ++i) {
        const auto mi = static_cast<std::size_t>(i);
        std::size_t best = 0;
        for (std::size_t k = 1; k <= m.nsegni(mi) && k <= 3; ++k)
            if (best == 0 || m.lperc(mi, k) > m.lperc(mi, best)) best = k;
        if (best == 0) continue;
        Grid2->setTextMatrix(i, kRif, sign_text(m.lsegni(mi, best)));
        m.distc_sum = static_cast<Integer>(m.distc_sum + m.lperc(mi, best));
    }
    Label4->setText(Label2->text());
    Label5->setText(QStringLiteral("0"));
    Label3->setText(average_text(maximum_ - minimum_));
}

void frmdistc::Timer1_Timer() {
    for (int i = 1; i <= 13; ++i)
        if (Grid2->textMatrix(i, kRif).isEmpty()) return;
    const double ref = model().distc_sum / 13.0;
    Label5->setText(average_text(maximum_ - ref));
    Label3->setText(average_text(ref - minimum_));
}

void frmdistc::resetSettings() {
    Module1& m = model();
    for (std::size_t i = 1; i <= 13; ++i)
        m.distc_rif(i).clear();
    m.distc_sum = 0;
    m.distc_d = m.distc_sx = m.distc_dx = 0;
    m.distc_simm = 1;
    m.distc_on = 0;
    // Shown by the filling that follows; the grid takes the focus.
    Grid2->setFocus(Qt::OtherFocusReason);
}

bool frmdistc::settle() {
    Module1& m = model();
    for (int i = 1; i <= 13; ++i)
        m.distc_rif(static_cast<std::size_t>(i)) = Grid2->textMatrix(i, kRif).toStdString();
    m.distc_d = rounded(text1[0]->text(), "00.###");
    m.distc_sx = rounded(text1[1]->text(), "00.###");
    m.distc_dx = rounded(text1[2]->text(), "00.###");
    m.distc_simm = Optsimm->isChecked() ? 1 : 0;
    m.distc_on = Check1->isChecked() ? 1 : 0;
    return true;
}

} // namespace corvane
