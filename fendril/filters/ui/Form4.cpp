/*
 * Lets the user choose a date range and starts a fill over it. Form_Activate reads the archive
 * into draws_ and offers its dates in the list, with the first and last as the initial range. The
 * event filter remembers which of the two rows was clicked last, and a date picked from the list
 * goes there. OK looks both dates up in draws_ and, if that succeeds, hides the window and hands
 * the two positions to run_.
 */
#include "fendril/filters/ui/Form4.h"

#include "dialogs/dialogs.h"
#include "fendril/core/Module1.h"
#include "fendril/filters/ui/DateRange.h"
#include "forms/eventloop.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace fendril {

namespace {
const QColor kGrey(192, 192, 192);
const QColor kYellow(255, 255, 0);
} // namespace

Form4::Form4(QWidget* parent, std::function<void(Fill, int, int)> run)
    : forms::Form(parent, Qt::Dialog), run_(std::move(run)) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Date di estrazione"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::defaultFont());
    setWindowModality(Qt::ApplicationModal);
    forms::setFormSizeTw(this, 3300, 2655);

    DBCombo1 = new QComboBox(this);
    DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
    DBCombo1->setToolTip(QStringLiteral("Data corrente estrazione"));
    DBCombo1->setFont(forms::defaultFont());
    forms::placeTw(DBCombo1, 120, 120, 2955, 330);
    // QComboBox emits activated only for a choice by the user, so the setCurrentIndex(0) in
    // Form_Activate does not overwrite a date box.
    connect(DBCombo1, &QComboBox::activated, this, [this](int) { DBCombo1_Click(); });

    const char* captions[] = {"   Dal", "    Al"};
    for (int i = 0; i < 2; ++i) {
        auto* l = forms::label(this, {}, QString::fromLatin1(captions[i]), 120, 630 + i * 480, 855, 315);
        Label3.add(i, l);
        l->setAutoFillBackground(true);
        l->setToolTip(i == 0 ? QStringLiteral("Data inizio statistica")
                             : QStringLiteral("Data fine statistica"));
        // A QLabel has no clicked signal, so presses on it are caught through the event filter.
        l->installEventFilter(this);
        auto* box = forms::textBox(this, {}, 1080, 600 + i * 480, 1995, 315);
        Text1.add(i, box);
        box->setToolTip(l->toolTip());
        box->setSelectAllOnFocus(true);
        box->installEventFilter(this);
    }
    Command1 = forms::commandButton(this, QStringLiteral("Command1"), QStringLiteral("&Ok"),
                                    QStringLiteral("Avvia il calcolo"), 120, 1620, 1425, 450);
    Command2 = forms::commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Annulla"),
                                    QStringLiteral("Annulla il calcolo"), 1650, 1620, 1425, 450);
    forms::onClick(Command1, [this] { Command1_Click(); });
    forms::onClick(Command2, [this] { Command2_Click(); });
}

bool Form4::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < 2; ++i)
            if (watched == Label3[i] || watched == Text1[i]) highlight(i);
    // The press is only noted here and then passed on, so a click in a box can still place the
    // cursor.
    return forms::Form::eventFilter(watched, e);
}

void Form4::highlight(int Index) {
    highlighted_ = Index;
    for (int i = 0; i < 2; ++i)
        forms::setBackColor(Label3[i], i == Index ? kYellow : kGrey);
}

// Each run starts afresh: the first row is highlighted and dates typed before are replaced. If
// reading fails, draws_ and the list stay empty and the boxes keep their texts.
void Form4::Form_Activate() {
    highlight(0);
    draws_.clear();
    DBCombo1->clear();
    try {
        draws_ = readArchive(model().Percorso);
    } catch (const FillError&) {
        return; // the dialog stays as filled so far
    }
    for (int i = 0; i < 2; ++i) {
        Label3[i]->setEnabled(true);
        Text1[i]->setEnabled(true);
    }
    for (const Draw& d : draws_)
        DBCombo1->addItem(shortDate(d.data));
    // front() and back() need at least one draw.
    if (draws_.empty()) return;
    Text1[0]->setText(shortDate(draws_.front().data));
    Text1[1]->setText(shortDate(draws_.back().data));
    DBCombo1->setCurrentIndex(0);
}

void Form4::DBCombo1_Click() {
    Text1[highlighted_]->setText(DBCombo1->currentText());
}

void Form4::Command1_Click() {
    // Without positions the window stays open and LaData keeps its former value.
    const auto positions = rangePositions(draws_, {Text1[0], Text1[1]});
    if (!positions) return;
    LaData = parseShortDate(Text1[1]->text());
    forms::doEvents();
    // Hiding comes before the fill because this window is application-modal; the doEvents() after
    // it lets the hiding take effect before run_ occupies the thread.
    hide();
    forms::doEvents();
    if (run_) run_(TipoGiocata, (*positions)[0], (*positions)[1]);
}

void Form4::Command2_Click() {
    unload();
}

} // namespace fendril
