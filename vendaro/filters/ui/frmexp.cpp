/*
 * Edits which exact results each match may have, as a block of 96 toggles over the model's exp_ris
 * table. The constructor lays the toggles out and ties clicks to the model; fillControls then sets
 * each one from exp_ris and the chosen base. Loading therefore also changes the model, since
 * results outside the base are set back to admitted. frmexp_unseen relies on just that effect.
 */
#include "vendaro/filters/ui/frmexp.h"

#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/filters/ui/FilterFrames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vendaro {

namespace {

std::size_t ix(int i) {
    return static_cast<std::size_t>(i);
}

constexpr int kRowTw = 405;
constexpr int kColumnTw = 465;
// Sixteen toggles of 465 twips starting at 2940 end at 10380, just left of this button column.
constexpr int kButtonsLeftTw = 10575;

} // namespace

// The remainder gives the home sign and the quotient the away sign. For r = 7, 6 % 4 + 1 = 3 and 6
// / 4 + 1 = 2, which reads "2-1".
QString frmexp::resultText(int r) {
    const auto sign = [](int code) {
        return QString::fromStdString(Module1::segno_str(static_cast<Byte>(code)));
    };
    return sign((r - 1) % 4 + 1) + QStringLiteral("-") + sign((r - 1) / 4 + 1);
}

frmexp::frmexp(Frmbase* main)
    : filters::FilterWindow(nullptr, filter_frame(QStringLiteral("frmexp"), 12120, 3450)), main_(main) {
    SSPanel1 = framePanel();
    for (int k = 1; k <= 6; ++k) {
        const int top = 180 + kRowTw * (k - 1);
        Label1.add(k - 1, forms::label(SSPanel1, QString(), QString(), 165, top, 1350, 360));
        Label2.add(k - 1, forms::label(SSPanel1, QString(), QString(), 1530, top, 1350, 360));
        for (int r = 1; r <= 16; ++r) {
            const int i = 16 * (k - 1) + r - 1;
            QPushButton* b = Check1.add(i, forms::commandButton(SSPanel1, QString(), resultText(r), QString(),
                                                                2940 + kColumnTw * (r - 1), top, 465, 375));
            b->setCheckable(true);
            b->setEnabled(false);
            // Light blue while pressed (the result admitted), as every ticked toggle.
            connect(b, &QPushButton::toggled, b, [b](bool on) {
                // The toggled signal also fires when fillControls sets the state, so the colour
                // follows code as well. The model is written on clicked, which setChecked does not
                // raise.
                forms::setBackColor(b, on ? filters::tickedColour() : forms::vbColor(0x8000000F));
            });
            // A click of the mouse or the space bar flips the toggle; its value is stored at once.
            connect(b, &QPushButton::clicked, this,
                    [k, r](bool on) { model().exp_ris(ix(k), ix(r)) = on ? Byte{1} : Byte{0}; });
        }
    }
    Label3 = forms::label(
        SSPanel1, QStringLiteral("Label3"),
        QStringLiteral("Per escludere un risultato disabilitare (spegnere) la casella corrispondente."), 2940,
        2625, 7440, 255);
    chkattivo = enableToggle(SSPanel1, QStringLiteral("chkattivo"), kButtonsLeftTw, 180, 1215, 405);
    bindEnable(
        chkattivo, [] { return model().exp_on; }, [](int v) { model().exp_on = static_cast<Byte>(v); });
    Command5 = helpButton(SSPanel1, QStringLiteral("Command5"), kButtonsLeftTw, 1320, 1215, 405);
    Command1 = resetButton(SSPanel1, QStringLiteral("Command1"), kButtonsLeftTw, 1740, 1215, 405,
                           QStringLiteral("&Cancella"));
    Command2 = closeButton(SSPanel1, QStringLiteral("Command2"), kButtonsLeftTw, 2160, 1215, 405);
}

frmexp::~frmexp() = default;

void frmexp::Form_Load() {
    if (main_) move(main_->pos());
    filters::FilterWindow::Form_Load();
}

void frmexp::fillControls() {
    Module1& m = model();
    for (int k = 1; k <= 6; ++k) {
        Label1[k - 1]->setText(main_ ? main_->teamList(2 * k - 1)->currentText() : QString());
        Label2[k - 1]->setText(main_ ? main_->teamList(2 * k)->currentText() : QString());
    }
    for (int i = 0; i < 96; ++i) {
        // Takes the flat index apart again: i = 38 gives match 3, result 7, home code 3 and away
        // code 2, looked up in base positions 5 and 6.
        const int k = i / 16 + 1, r = i % 16 + 1, h = i % 4 + 1, a = (i / 4) % 4 + 1;
        QPushButton* b = Check1[i];
        // The sum reaches 2 when both signs are chosen; one alone gives 1 and leaves the result
        // impossible.
        const bool possible = m.base(ix(2 * k - 1), ix(h)) + m.base(ix(2 * k), ix(a)) == 2;
        b->setEnabled(possible);
        if (possible) {
            b->setChecked(m.exp_ris(ix(k), ix(r)) == 1);
        } else {
            // A result the base cannot produce is released and admitted again.
            b->setChecked(false);
            m.exp_ris(ix(k), ix(r)) = 1;
        }
    }
}

void frmexp::resetSettings() {
    Module1& m = model();
    m.exp_ris.fill(1);
    m.exp_on = 0;
}

void frmexp_unseen(Frmbase* main) {
    frmexp w(main);
    w.load();
    w.unload();
}

} // namespace vendaro
