/*
 * Builds labels that show a word on grey and supplies the light cyan they are written in.
 */
#include "corvane/outputs/ui/OutputsCommon.h"

#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QLabel>

namespace corvane {

QColor lightCyan() {
    return QColor(0, 255, 255);
}

QLabel* wordPicture(QWidget* parent, const QString& name, const QString& word, int l, int t, int w, int h) {
    auto* pic = new QLabel(word, parent);
    pic->setObjectName(name);
    pic->setAlignment(Qt::AlignCenter);
    // A child widget does not fill its own background by default, so the grey would not show
    // without this.
    pic->setAutoFillBackground(true);
    forms::setBackColor(pic, forms::vbColor(0x00808080));
    forms::setForeColor(pic, lightCyan());
    pic->setFont(forms::font(QStringLiteral("Arial"), 12, true, true));
    forms::placeTw(pic, l, t, w, h);
    return pic;
}

} // namespace corvane
