/*
 * Builds the frame that chooses between a symmetric distance with one box and an asymmetric one
 * with a left and a right box. The option buttons and the boxes steer each other: entering a box
 * selects its mode, and releasing an option button sends the focus to the first box of that mode.
 * The boxes go into the caller's control array as members 0 to 2.
 */
#include "filters/distanceboxes.h"

#include <QGroupBox>
#include <QRadioButton>

namespace filters {

DistanceBoxes distanceBoxes(QWidget* parent, const DistanceBoxesLayout& layout,
                            forms::ControlArray<forms::TextBox>& boxes) {
    DistanceBoxes d;
    d.frame = forms::frame(parent, layout.frameName, QStringLiteral("Scegli colonne con:"), layout.leftTw,
                           layout.topTw, 3285, 1725);
    d.symmetric =
        forms::optionButton(d.frame, QStringLiteral("Optsimm"),
                            QStringLiteral("Distanza dal riferimento simmetrica"), 225, 255, 2955, 255);
    d.asymmetric =
        forms::optionButton(d.frame, QStringLiteral("Optasimm"),
                            QStringLiteral("Distanza dal riferimento asimmetrica"), 225, 930, 2955, 255);
    d.symmetric->setChecked(true);
    forms::label(d.frame, layout.sxName, QStringLiteral("SX:"), layout.sxLeftTw, layout.sxTopTw);
    forms::label(d.frame, layout.dxName, QStringLiteral("DX:"), layout.dxLeftTw, layout.dxTopTw);
    const int boxLeft[3] = {750, 750, 2130};
    const int boxTop[3] = {540, 1245, 1260};
    for (int k = 0; k < 3; ++k) {
        forms::TextBox* box =
            boxes.add(k, forms::textBox(d.frame, QString(), boxLeft[k], boxTop[k], 705, 300, 6));
        box->setText(QStringLiteral("0"));
        forms::label(d.frame, layout.unitNames[k], QStringLiteral("%"), boxLeft[k] + 765, boxTop[k] + 45);
        // Box 0 belongs to the symmetric mode, boxes 1 and 2 to the asymmetric one.
        QRadioButton* mode = k == 0 ? d.symmetric : d.asymmetric;
        QObject::connect(box, &forms::TextBox::gotFocus, d.frame, [mode] { mode->setChecked(true); });
    }
    forms::TextBox* first[2] = {boxes[0], boxes[1]};
    // These connections use released, which setChecked() does not emit. With toggled, entering box
    // 2 would select the asymmetric mode and the focus would jump on to box 1.
    QObject::connect(d.symmetric, &QRadioButton::released, d.frame,
                     [box = first[0]] { box->setFocus(Qt::MouseFocusReason); });
    QObject::connect(d.asymmetric, &QRadioButton::released, d.frame,
                     [box = first[1]] { box->setFocus(Qt::MouseFocusReason); });
    return d;
}

} // namespace filters
