/*
 * Builds a fixed-size window of two centred lines above a progress bar and writes the two lines on
 * request. Nothing here moves the bar, which is public so that the code doing the reading can
 * advance it.
 */
#include "fendril/filters/ui/Form3.h"

#include "fendril/filters/Fills.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QLabel>
#include <QProgressBar>

namespace fendril {

Form3::Form3(QWidget* parent) : forms::Form(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Elaborazione Database Estrazioni"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::defaultFont());
    forms::setFormSizeTw(this, 5220, 1725);
    setCursor(Qt::WaitCursor);
    // The rows lie 360 twips apart, at 120 and 480; the second ends at 765, clear of the bar at
    // 900.
    for (int i = 0; i < 2; ++i) {
        auto* l = forms::label(this, {}, QString(), 120, 120 + i * 360, 4860, 285, Qt::AlignCenter);
        Label1.add(i, l);
        l->setFont(forms::boldFont());
        forms::setForeColor(l, QColor(0, 0, 128));
    }
    ProgressBar1 = forms::progressBar(this, QStringLiteral("ProgressBar1"), 120, 900, 4860, 330);
}

void Form3::fill(const QString& from, const QString& to, const std::array<bool, 11>& ticked) {
    Label1[0]->setText(QStringLiteral("Lettura dati dal ") + from + QStringLiteral(" al ") + to);
    Label1[1]->setText(QString::fromUtf8(wheelsLine(ticked)));
}

} // namespace fendril
