#include "filters/numericbox.h"

#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/events.h"
#include "vb/number.h"

#include <QTimer>

namespace filters {

NumericBox::NumericBox(forms::TextBox* box, double lo, double hi)
    : QObject(box), box_(box), lo_(lo), hi_(hi) {
    box_->setSelectAllOnFocus(true);
    connect(box_, &forms::TextBox::gotFocus, this, [this] { GotFocus(); });
    connect(box_, &forms::TextBox::lostFocus, this, [this] { LostFocus(); });
    forms::onChange(box_, [this] { Change(); });
}

void NumericBox::setRange(double lo, double hi) {
    lo_ = lo;
    hi_ = hi;
}

bool NumericBox::value(const QString& text, double& v) {
    return vb::tryRegional(text.toStdString(), v);
}

QString NumericBox::text(double v) {
    return QString::fromStdString(vb::str(v));
}

void NumericBox::GotFocus() {
    remembered_ = box_->text();
}

void NumericBox::Change() {
    if (locked && locked()) return;
    double v = 0;
    const bool numeric = value(box_->text(), v);
    const bool inRange = numeric && v >= lo_ && v <= hi_;
    if (restoring_) {
        // The remembered text is stored again; one that is itself refused is only shown.
        if (inRange && onValue) onValue(v);
        return;
    }
    if (!numeric) {
        if (onText) onText();
        return;
    }
    if (inRange) {
        if (onValue) onValue(v);
        return;
    }
    forms::msgBox(QStringLiteral("Valore non ammesso!"), forms::vbExclamation | forms::vbOKOnly,
                  QStringLiteral("AVVERTENZA"));
    restoring_ = true;
    box_->setText(remembered_);
    restoring_ = false;
    box_->selectAll();
}

void NumericBox::LostFocus() {
    double v = 0;
    if (value(box_->text(), v)) {
        box_->setText(text(v));
        return;
    }
    forms::msgBox(QStringLiteral("Inserire un valore numerico!"), forms::vbExclamation | forms::vbOKOnly,
                  QStringLiteral("AVVERTENZA"));
    // Back to the box once the focus change under way has finished.
    forms::TextBox* box = box_;
    QTimer::singleShot(0, box, [box] {
        if (box->isEnabled() && box->isVisible()) box->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace filters
