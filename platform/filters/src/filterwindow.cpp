/*
 * The common base of the filter windows: it builds the standard buttons, ties check boxes to
 * settings through getter and setter pairs, and runs loading, resetting and closing. Settings
 * reach the boxes through fill(), at load or at activation. They go back either at each click or,
 * with storeOnClose, together in storeBoxes() when the window unloads. The points windows
 * registered here are unloaded on a reset and on closing.
 */
#include "filters/filterwindow.h"

#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QPushButton>

namespace filters {

namespace {

// One function shared by all filter windows. It starts empty, and a help button then does nothing.
std::function<void(bool)>& help() {
    static std::function<void(bool)> fn;
    return fn;
}

// A check box drawn as a push button, sunk while it is ticked.
const QString kToggleStyle =
    QStringLiteral("QCheckBox { border: 2px outset palette(mid); border-radius: 0; padding: 0 4px; "
                   "background: palette(button); }"
                   "QCheckBox:checked { border-style: inset; background: rgb(192, 192, 255); }"
                   "QCheckBox::indicator { width: 0; height: 0; border: none; }");

} // namespace

QColor tickedColour() {
    return QColor(192, 192, 255);
}

// toggled reports changes only, so the tint is also applied once here for the state the box
// already has.
void tintWhenTicked(QCheckBox* box) {
    const auto tint = [box] {
        forms::setBackColor(box, box->isChecked() ? tickedColour() : forms::vbColor(0x8000000F));
    };
    QObject::connect(box, &QCheckBox::toggled, box, tint);
    tint();
}

void drawAsToggle(QCheckBox* box) {
    box->setStyleSheet(kToggleStyle);
}

void onOffCaption(QCheckBox* box) {
    const auto caption = [box] {
        box->setText(box->isChecked() ? QStringLiteral("On") : QStringLiteral("Off"));
    };
    QObject::connect(box, &QCheckBox::toggled, box, caption);
    caption();
}

// The opener is not made the Qt parent; Form_Load ties the two windows together. The body reads
// frame_ because the parameter has been moved from.
FilterWindow::FilterWindow(QWidget* opener, FrameLayout frame)
    : forms::Form(nullptr, Qt::Window), frame_(std::move(frame)), opener_(opener) {
    setObjectName(frame_.name);
    setWindowTitle(frame_.caption);
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, frame_.widthTw, frame_.heightTw);
    setFont(forms::defaultFont());
    if (frame_.modal) setWindowModality(Qt::ApplicationModal);
}

void FilterWindow::setHelp(std::function<void(bool)> fn) {
    help() = std::move(fn);
}

QFrame* FilterWindow::framePanel(const QString& name) {
    // The panel is measured in twips, so the pixel size of the window is converted back. The size
    // is read once, after the constructor has set it.
    return forms::panel(this, name, 0, 0, forms::pxToTwips(width()), forms::pxToTwips(height()));
}

QPushButton* FilterWindow::helpButton(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    QPushButton* b =
        forms::commandButton(parent, name, QStringLiteral("?"), QStringLiteral("Guida in linea"), l, t, w, h);
    b->setFont(forms::boldFont());
    forms::onClick(b, [this] {
        // help() is looked up at the click, so setHelp may be called after the button has been
        // made.
        if (help()) help()(frame_.modal);
    });
    return b;
}

QPushButton* FilterWindow::historyButton(QWidget* parent, const QString& name, const QIcon& picture, int l,
                                         int t, int w, int h) {
    QPushButton* b =
        forms::pictureButton(parent, name, picture, QStringLiteral("Traccia grafico"), l, t, w, h);
    forms::onClick(b, [this] { history_Click(); });
    return b;
}

QPushButton* FilterWindow::resetButton(QWidget* parent, const QString& name, int l, int t, int w, int h,
                                       const QString& caption) {
    QPushButton* b = forms::commandButton(parent, name, caption,
                                          QStringLiteral("Ripristina impostazioni iniziali"), l, t, w, h);
    forms::onClick(b, [this] { reset_Click(); });
    return b;
}

QPushButton* FilterWindow::closeButton(QWidget* parent, const QString& name, int l, int t, int w, int h,
                                       const QString& caption) {
    QPushButton* b = forms::commandButton(parent, name, caption, QStringLiteral("Esci"), l, t, w, h);
    forms::onClick(b, [this] { unload(); });
    return b;
}

QCheckBox* FilterWindow::enableToggle(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    QCheckBox* box = forms::checkBox(parent, name, QStringLiteral("&Disabilitato"), l, t, w, h);
    box->setToolTip(QStringLiteral("Abilita/disabilita quadro"));
    drawAsToggle(box);
    // The caption passed above already suits an unticked box, so this need not run until the first
    // toggle.
    const auto caption = [box] {
        box->setText(box->isChecked() ? QStringLiteral("Abi&litato") : QStringLiteral("&Disabilitato"));
    };
    QObject::connect(box, &QCheckBox::toggled, box, caption);
    return box;
}

void FilterWindow::connectBox(QCheckBox* box, Setter set) {
    // With storeOnClose a click stores nothing; the state waits in the box until storeBoxes().
    if (frame_.storeOnClose) return;
    forms::onClick(box, [box, set = std::move(set)] { set(box->isChecked() ? 1 : 0); });
}

void FilterWindow::bindCheck(QCheckBox* box, Getter get, Setter set) {
    // connectBox takes a copy of the setter. It has to come before the next line, which moves
    // `set` away.
    connectBox(box, set);
    bindings_.push_back({box, std::move(get), std::move(set)});
}

void FilterWindow::bindEnable(QCheckBox* box, Getter get, Setter set) {
    connectBox(box, set);
    enable_.push_back({box, std::move(get), std::move(set)});
}

void FilterWindow::storeBoxes() {
    for (const std::vector<Binding>* list : {&bindings_, &enable_})
        for (const Binding& b : *list)
            b.set(b.box->isChecked() ? 1 : 0);
}

// Only a stored 1 ticks a box; 0 or another number leaves it unticked. The enable boxes come last,
// so that whatever follows their toggled signal finds the other controls already filled.
void FilterWindow::fill() {
    for (const Binding& b : bindings_)
        b.box->setChecked(b.get() == 1);
    fillControls();
    for (const Binding& b : enable_)
        b.box->setChecked(b.get() == 1);
}

void FilterWindow::addPointsWindow(forms::Form* points) {
    points_.emplace_back(points);
}

void FilterWindow::unloadPointsWindows() {
    // The pointers turn null when a points window is destroyed, so windows already gone are passed
    // over.
    for (const QPointer<forms::Form>& w : points_)
        if (w) w->unload();
}

void FilterWindow::reset_Click() {
    const int answer = dialogs::msgBox(frame_.resetText, dialogs::vbQuestion | dialogs::vbOKCancel,
                                       QStringLiteral("Avvertenza"));
    if (answer != dialogs::vbOK) return;
    if (frame_.storeOnClose) {
        // The settings wait for the closing: only the boxes are cleared.
        for (const std::vector<Binding>* list : {&bindings_, &enable_})
            for (const Binding& b : *list)
                b.box->setChecked(false);
    } else {
        // The settings are reset first because fill() reads them back through the getters; the
        // other way round the window would go on showing the old values.
        resetSettings();
        fill();
    }
    unloadPointsWindows();
}

void FilterWindow::history_Click() {
    history();
}

void FilterWindow::Form_Load() {
    // A centred window is placed over its opener and linked by openedBy; the others take their
    // offset from the layout. Without an opener the window is not placed here, but it is still
    // filled.
    if (opener_) {
        if (frame_.centred) {
            forms::centreOver(this, opener_);
            forms::openedBy(this, opener_);
        } else {
            forms::attachToOpener(this, opener_, frame_.leftTw, frame_.topTw);
        }
    }
    if (fillOn_ == FillOn::Load) fill();
}

void FilterWindow::Form_Activate() {
    // In this mode the boxes are read again each time this runs, so the settings are the source
    // and the boxes only show them.
    if (fillOn_ == FillOn::Activate) fill();
}

void FilterWindow::Form_Unload(bool& cancel) {
    // The boxes are stored before settle() is called, so it can judge the new values. When it
    // returns false the window stays open, with its points windows already told to unload and,
    // under storeOnClose, its boxes already stored.
    unloadPointsWindows();
    if (frame_.storeOnClose) storeBoxes();
    // The opener is enabled again once the unload is through (openedBy), after the rule.
    cancel = !settle();
}

} // namespace filters
