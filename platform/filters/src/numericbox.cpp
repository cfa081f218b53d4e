/*
 * Watches one text box through its focus and change signals and keeps its text a number of the
 * chosen type and range. Change() judges each edit, refuse() puts back what GotFocus() remembered,
 * and LostFocus() tidies the number or calls the user back.
 */
#include "filters/numericbox.h"

#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "vb/number.h"

#include <QTimer>

namespace filters {

// The text box is the parent, so it deletes this object along with itself.
NumericBox::NumericBox(forms::TextBox* box, double lo, double hi, Type type)
    : QObject(box), box_(box), lo_(lo), hi_(hi), type_(type) {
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
    return QString::fromStdString(vb::plainNumber(v));
}

// A conversion error leaves `out` as it was.
bool NumericBox::typed(double v, Type type, double& out) {
    try {
        switch (type) {
        case Type::Double:
            out = v;
            break;
        case Type::Single:
            out = vb::toSingle(v);
            break;
        case Type::Whole:
            out = vb::toLong(v);
            break;
        }
        return true;
    } catch (const vb::ConversionError&) {
        return false;
    }
}

QString NumericBox::text(double v, Type type) {
    double t = v;
    // A number the type cannot hold is shown as it stands.
    if (!typed(v, type, t)) return text(v);
    return type == Type::Single ? QString::fromStdString(vb::plainSingle(static_cast<float>(t))) : text(t);
}

void NumericBox::GotFocus() {
    if (remember)
        remember(box_->text());
    else
        remembered_ = box_->text();
}

void NumericBox::Change() {
    if (locked && locked()) return;
    double read = 0, v = 0;
    // The type is applied before the range is tested. For a whole number up to 100, 100.4 becomes
    // 100 and passes, while 100.6 becomes 101 and is refused.
    const bool numeric = value(box_->text(), read);
    // A number its type cannot hold is outside every range.
    const bool inRange = numeric && typed(read, type_, v) && v >= lo_ && v <= hi_;
    // Putting the old text back is a change too; without this branch a remembered text outside the
    // range would be refused again and again.
    if (box_->refusing()) {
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
    refuse();
}

void NumericBox::refuse() {
    // While `remember` is set, remembered_ is not updated, so `recall` has to be set with it.
    box_->refuse(forms::TextBox::notAllowed(), recall ? recall() : remembered_);
}

void NumericBox::LostFocus() {
    double v = 0;
    if (value(box_->text(), v)) {
        box_->setText(text(v, type_));
        return;
    }
    dialogs::msgBox(QStringLiteral("Inserire un valore numerico!"),
                    dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("AVVERTENZA"));
    // Back to the box once the focus change under way has finished.
    forms::TextBox* box = box_;
    // The box is the timer's context, so the call is dropped if the box is destroyed first. By
    // then it may also be hidden or disabled, hence the test.
    QTimer::singleShot(0, box, [box] {
        if (box->isEnabled() && box->isVisible()) box->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace filters
