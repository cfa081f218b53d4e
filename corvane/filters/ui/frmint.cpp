/*
 * Lets the user limit how often the sign changes in a column, over all 13 matches and within four
 * bands. The constructor ties each box and check box to its model field through callbacks, so
 * edits are stored as they happen and there is no separate saving step. Filling the boxes runs the
 * other way, from model to controls, and holds upd_lock meanwhile so that the callbacks can tell
 * it from typing. settle() checks the stored values on closing, and history() charts the archive.
 */
#include "corvane/filters/ui/frmint.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/filters/RunHistories.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "corvane/outputs/ui/frmstif.h"
#include "filters/bandlines.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace corvane {

namespace {

// Each row gives first match, last match, least and greatest count, in the order of fields 1 to 4
// of int_fasce. The greatest count is the most changes the band has room for: matches 10 to 13 are
// four matches with three steps between them, hence 3.
constexpr int kDefaultBands[4][4] = {{1, 3, 0, 2}, {4, 6, 0, 2}, {7, 9, 0, 2}, {10, 13, 0, 3}};
const QString kBadData = QStringLiteral("C'è un errore nei dati immessi.");

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

frmint::frmint(Frmbase* main)
    : filters::FilterWindow(main, filter_frame(QStringLiteral("frmint"), 7755, 3510)) {
    SSPanel1 = framePanel();
    Frame5 =
        forms::frame(SSPanel1, QStringLiteral("Frame5"), QStringLiteral("Generali"), 150, 180, 5910, 780);
    Label3 =
        forms::label(Frame5, QStringLiteral("Label3"), QStringLiteral("(Da 1 a 13)"), 150, 345, 1200, 255);
    Label3->setFont(forms::boldFont());
    const filters::GeneralLine general =
        filters::generalLine(Frame5, {QStringLiteral("text6"), QStringLiteral("text9")},
                             {QStringLiteral("UpDown4"), QStringLiteral("UpDown6")}, 12,
                             QStringLiteral("Check4"), QStringLiteral("On"));
    text6 = general.least.box;
    UpDown4 = general.least.spin;
    text9 = general.most.box;
    UpDown6 = general.most.spin;
    Check4 = general.on;
    bindCheck(
        Check4, [] { return model().int_gen; }, [](int v) { model().int_gen = static_cast<Byte>(v); });

    QGroupBox* bands =
        Frame4.add(0, forms::frame(SSPanel1, QString(), QStringLiteral("A fasce"), 165, 960, 5910, 1980));
    // The order has to match that of the boxes in a band line: first match, last match, least
    // count, greatest count. The same position in spins is the spinner of that box, so changing
    // one list means changing the other.
    forms::ControlArray<forms::MaskEdBox>* boxes[4] = {&text4, &text5, &text7, &text8};
    forms::ControlArray<forms::UpDown>* spins[4] = {&UpDown1, &UpDown2, &UpDown3, &UpDown5};
    // Asked anew at each change and not fixed at construction, since fillControls() raises the
    // lock only while it runs.
    const auto locked = [] { return model().upd_lock != 0; };
    for (int k = 0; k < 4; ++k) {
        const filters::BandLine line = filters::bandLine(bands, k, 13, 12, QStringLiteral("On"));
        for (int i = 0; i < 4; ++i) {
            boxes[i]->add(k, line.boxes[i].box);
            spins[i]->add(k, line.boxes[i].spin);
        }
        QCheckBox* on = Check5.add(k, line.on);
        // k is captured by value because the callbacks outlive the loop. Bands count from 1 in the
        // model and from 0 in the control arrays, hence k + 1; field 5 is the band's "On".
        bindCheck(
            on, [k] { return model().int_fasce(at(k + 1), 5); },
            [k](int v) { model().int_fasce(at(k + 1), 5) = static_cast<Byte>(v); });

        // The boxes store their values as they change; a band's last match and greatest count
        // spin no lower than its first match and least count.
        filters::storeCapped(
            text4[k], 13, locked, [k](int v) { model().int_fasce(at(k + 1), 1) = static_cast<Byte>(v); },
            [this, k](int v) { UpDown2[k]->setMinimum(v); });
        filters::storeCapped(text5[k], 13, locked,
                             [k](int v) { model().int_fasce(at(k + 1), 2) = static_cast<Byte>(v); });
        filters::storeCapped(
            text7[k], 12, locked, [k](int v) { model().int_fasce(at(k + 1), 3) = static_cast<Byte>(v); },
            [this, k](int v) { UpDown5[k]->setMinimum(v); });
        filters::storeCapped(text8[k], 12, locked,
                             [k](int v) { model().int_fasce(at(k + 1), 4) = static_cast<Byte>(v); });
        filters::followMinimum(UpDown1[k], UpDown2[k]);
        filters::followMinimum(UpDown3[k], UpDown5[k]);
    }
    // The same scheme for the general range: with a minimum of 4 typed, the spinner of the maximum
    // goes no lower than 4.
    filters::storeCapped(
        text6, 12, locked, [](int v) { model().int_min = static_cast<Byte>(v); },
        [this](int v) { UpDown6->setMinimum(v); });
    filters::storeCapped(text9, 12, locked, [](int v) { model().int_max = static_cast<Byte>(v); });
    filters::followMinimum(UpDown4, UpDown6);

    const FilterWindowInfo& info = filter_window(QStringLiteral("frmint"));
    Shape3 = new QFrame(SSPanel1);
    Shape3->setObjectName(QStringLiteral("Shape3"));
    Shape3->setFrameStyle(QFrame::Box | QFrame::Plain);
    forms::placeTw(Shape3, 6195, 270, 1185, 2670);
    Check3 = forms::checkBox(SSPanel1, info.enableBox, info.enableCaption, 6375, 465, 900, 255);
    bindEnable(
        Check3, [] { return model().int_on; }, [](int v) { model().int_on = static_cast<Byte>(v); });
    Command7 = helpButton(SSPanel1, QStringLiteral("Command7"), 6330, 1170, 915, 345);
    Command6 = historyButton(SSPanel1, info.historyButton, history_picture(), 6330, 1545, 915, 345);
    Command2 = resetButton(SSPanel1, QStringLiteral("Command2"), 6330, 1920, 915, 345);
    Command1 = closeButton(SSPanel1, QStringLiteral("Command1"), 6330, 2295, 915, 345);
}

// Needs the complete frmstif for the deletion by chart_, so it cannot be left to the header.
frmint::~frmint() = default;

void frmint::Form_Load() {
    // Every load starts the spinners at their design ranges, whatever minimums the last edits set.
    for (int k = 0; k < 4; ++k) {
        // Match numbers run from 1 to 13 and counts from 0 to 12, as 13 matches have 12 steps
        // between them.
        UpDown1[k]->setRange(1, 13);
        UpDown2[k]->setRange(1, 13);
        UpDown3[k]->setRange(0, 12);
        UpDown5[k]->setRange(0, 12);
    }
    UpDown4->setRange(0, 12);
    UpDown6->setRange(0, 12);
    filters::FilterWindow::Form_Load();
}

void frmint::fillControls() {
    Module1& m = model();
    // Held until the method returns, so it covers each setText() below; the callbacks given to
    // storeCapped see it through locked.
    forms::UpdateLock lock(m.upd_lock);
    for (int k = 0; k < 4; ++k) {
        text5[k]->setText(QString::number(m.int_fasce(at(k + 1), 2)));
        text4[k]->setText(QString::number(m.int_fasce(at(k + 1), 1)));
        text8[k]->setText(QString::number(m.int_fasce(at(k + 1), 4)));
        text7[k]->setText(QString::number(m.int_fasce(at(k + 1), 3)));
    }
    text6->setText(QString::number(m.int_min));
    text9->setText(QString::number(m.int_max));
}

void frmint::resetSettings() {
    Module1& m = model();
    for (int k = 0; k < 4; ++k) {
        // Column f of the table goes to field f + 1: for k = 3 and f = 1 the 13 lands in field 2
        // of band 4. Only the model is written here; the boxes get their texts in fillControls().
        for (int f = 0; f < 4; ++f)
            m.int_fasce(at(k + 1), at(f + 1)) = static_cast<Byte>(kDefaultBands[k][f]);
        m.int_fasce(at(k + 1), 5) = 0;
    }
    m.int_min = 0;
    m.int_max = 12;
    m.int_gen = 0;
    m.int_on = 0;
}

bool frmint::settle() {
    Module1& m = model();
    // Equal ends are accepted: a band from 5 to 5 passes, one from 5 to 4 does not. Bands that are
    // off are tested as well.
    bool bad = m.int_max < m.int_min;
    bool anyBand = false;
    for (std::size_t b = 1; b <= 4; ++b) {
        bad = bad || m.int_fasce(b, 2) < m.int_fasce(b, 1);
        anyBand = anyBand || m.int_fasce(b, 5) == 1;
    }
    // Leaves before the enable flag is touched, so a refused closing changes no setting.
    if (bad) {
        warn(kBadData);
        return false;
    }
    if (!anyBand && m.int_gen != 1) {
        Check3->setChecked(false);
        // Written besides clearing the box, so the flag ends at 0 even if the box was already
        // clear and signals nothing.
        m.int_on = 0;
    }
    return true;
}

void frmint::history() {
    // The callback captures nothing and fetches the model when it runs, so the count uses the
    // settings of that moment.
    history_chart(this, chart_, [] {
        Module1& m = model();
        return interruptions_bands_history(m, history_source(m));
    });
}

} // namespace corvane
