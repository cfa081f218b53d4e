/*
 * Edits the two print shifts and the mark symbol and keeps them in a settings file. Form_Activate
 * loads the file into the controls, and only Command2_Click and Command1_Click save on request.
 * Each shift has a text box and a scroll bar: the bar writes to the box at once, while typed text
 * reaches the bar through TextLeft, which checks it first. The bars and simbolo_ hold the values
 * that get saved. The X shift changes sign on the way in and on the way out.
 */
#include "fendril/outputs/ui/Form6.h"

#include "dialogs/dialogs.h"
#include "fendril/core/Module1.h"
#include "fendril/outputs/Slip.h"
#include "fendril/outputs/ui/Pictures.h"
#include "forms/buttontable.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "vb/number.h"
#include "vb/textfile.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace fendril {

Form6::Form6(QWidget* parent) : forms::Form(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Impostazioni di stampa"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::defaultFont());
    forms::setFormSizeTw(this, 6375, 2895);

    auto* centratura =
        forms::frame(this, QStringLiteral("Frame1"), QStringLiteral("Centratura"), 120, 120, 3975, 1605);
    forms::TextBox** boxes[] = {&Text1, &Text2};
    QScrollBar** bars[] = {&HScroll1, &HScroll2};
    const char* names[][4] = {{"Label1", "X", "Text1", "HScroll1"}, {"Label2", "Y", "Text2", "HScroll2"}};
    // Builds the X row and then the Y row, 570 twips lower. The index i is also the one that
    // TextLeft and remembered_ use, so the order of these arrays must match theirs.
    for (int i = 0; i < 2; ++i) {
        forms::label(centratura, QString::fromLatin1(names[i][0]), QString::fromLatin1(names[i][1]), 180,
                     420 + i * 570, 240, 255);
        auto* box =
            forms::textBox(centratura, QString::fromLatin1(names[i][2]), 480, 390 + i * 570, 975, 315, 5);
        box->setAlignment(Qt::AlignCenter);
        box->setToolTip(i == 0 ? QStringLiteral("Coordinata X per la stampa")
                               : QStringLiteral("Coordinata Y della stampa"));
        box->setSelectAllOnFocus(true);
        *boxes[i] = box;
        auto* bar = new QScrollBar(Qt::Horizontal, centratura);
        bar->setObjectName(QString::fromLatin1(names[i][3]));
        bar->setRange(-kShiftLimit, kShiftLimit);
        bar->setPageStep(30);
        bar->setSingleStep(1);
        forms::placeTw(bar, 1560, 420 + i * 570, 2235, 255);
        *bars[i] = bar;
        connect(bar, &QScrollBar::valueChanged, this,
                [box = box](int v) { box->setText(QString::number(v)); });
        // Keeps the text found on entering the box, which TextLeft puts back if the new entry is
        // not a number.
        connect(box, &forms::TextBox::gotFocus, this, [this, i, box = box] { remembered_[i] = box->text(); });
        connect(box, &forms::TextBox::lostFocus, this, [this, i] { TextLeft(i); });
        connect(box, &QLineEdit::returnPressed, this, [this, i] { TextLeft(i); });
    }

    auto* simbolo = forms::frame(this, QStringLiteral("Frame2"), QStringLiteral("Simbolo per la stampa"),
                                 4215, 120, 2040, 1605);
    auto* square = forms::panel(simbolo, QStringLiteral("Picture2"), 240, 480, 630, 630);
    forms::setBackColor(square, Qt::white);
    square->setAutoFillBackground(true);
    // The four labels lie on the same spot with an opaque white ground, so the one raised last by
    // showSymbol hides the others.
    for (int s = 0; s < 4; ++s) {
        auto* p = forms::label(square, {}, QString(), 0, 0, 630, 630, Qt::AlignCenter);
        Picture1.add(s, p);
        p->setPixmap(markPixmap(s));
        p->setAutoFillBackground(true);
        forms::setBackColor(p, Qt::white);
    }
    Command4 = forms::pictureButton(simbolo, QStringLiteral("Command4"), QIcon(markPixmap(0)),
                                    QStringLiteral("Scegli il simbolo per la stampa"), 1110, 555, 690, 480);
    forms::onClick(Command4, [this] { Command4_Click(); });

    const forms::ButtonEntry<Form6> buttons[] = {
        {&Command1, "Command1", "&Predefinito", "Impostazioni predefinite", 120, 1860,
         &Form6::Command1_Click},
        {&Command2, "Command2", "A&pplica", "Applica le nuove impostazioni", 2205, 1860,
         &Form6::Command2_Click},
        {&Command3, "Command3", "&Esci", "Esce", 4290, 1860, &Form6::Command3_Click},
    };
    forms::commandButtons(this, this, buttons, 1965, 450);
}

// The two parts are joined as they are, so Percorso must end with a path separator.
std::string Form6::path() const {
    return model().Percorso + kStampaFile;
}

// The symbol must be 0 to 3, the indexes filled in the constructor. simbolo_ is what
// Command2_Click saves.
void Form6::showSymbol(int s) {
    simbolo_ = s;
    Picture1[s]->raise();
}

void Form6::Form_Activate() {
    PrintSettings s;
    // A missing or invalid file gives zero shifts and symbol 0, and these are written back. If
    // that write fails too, the error is dropped and the window still shows the defaults.
    if (!readPrintSettings(path(), s)) {
        s = {};
        try {
            writePrintSettings(path(), s);
        } catch (const vb::FileError&) {
        }
    }
    // The file holds X negated: a stored -100 is shown as 100. The text is set as well because the
    // bar signals only a change: at 0 already, setValue(0) would leave the box empty.
    HScroll1->setValue(-s.x);
    Text1->setText(QString::number(-s.x));
    HScroll2->setValue(s.y);
    Text2->setText(QString::number(s.y));
    showSymbol(s.symbol);
}

void Form6::TextLeft(int which) {
    forms::TextBox* box = which == 0 ? Text1 : Text2;
    QScrollBar* bar = which == 0 ? HScroll1 : HScroll2;
    double v = 0;
    // The test for a finite value is needed because NaN would pass both limit comparisons below
    // and then be converted to an integer.
    if (!vb::tryRegional(box->text().toStdString(), v) || !std::isfinite(v)) {
        dialogs::msgBox(which == 0 ? QStringLiteral("Immissione dati non valida.")
                                   : QStringLiteral("Immissione dati non valida"),
                        dialogs::vbInformation | dialogs::vbOKOnly, QStringLiteral("Errore."));
        box->setText(remembered_[which]);
        return;
    }
    // Limited before the conversion to int, which is undefined for a double too large for it. The
    // box is rewritten here because a bar already at its limit sends no signal, and the typed text
    // would stay.
    if (v > kShiftLimit) {
        v = kShiftLimit;
        box->setText(QString::number(kShiftLimit));
    } else if (v < -kShiftLimit) {
        v = -kShiftLimit;
        box->setText(QString::number(-kShiftLimit));
    }
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    bar->setValue(static_cast<int>(vb::roundHalfEven(v)));
    // After Enter the focus stays in the box and gotFocus does not come again, so the accepted
    // text becomes the one to go back to.
    remembered_[which] = box->text();
}

void Form6::Command4_Click() {
    Module1& m = model();
    // Goes round 0, 1, 2, 3 and back to 0, since (3 + 1) % 4 = 0. The file does not change until
    // Command2_Click.
    m.ContatoreSimbolo = static_cast<std::uint8_t>((m.ContatoreSimbolo + 1) % 4);
    showSymbol(m.ContatoreSimbolo);
}

void Form6::Command2_Click() {
    // Reads the bars and not the boxes, so the shifts are whole numbers within the limit. X is
    // negated as in Form_Activate: 100 on the bar is saved as -100.
    const PrintSettings s{static_cast<std::int16_t>(-HScroll1->value()),
                          static_cast<std::int16_t>(HScroll2->value()), static_cast<std::uint8_t>(simbolo_)};
    try {
        writePrintSettings(path(), s);
    } catch (const vb::FileError& e) {
        dialogs::msgBox(QString::fromStdString(e.what()), dialogs::vbExclamation | dialogs::vbOKOnly,
                        QStringLiteral("Errore."));
        return;
    }
    dialogs::msgBox(QStringLiteral("Impostazioni registrate."), dialogs::vbInformation | dialogs::vbOKOnly,
                    QString::fromUtf8(kAppTitle));
}

void Form6::Command1_Click() {
    try {
        writePrintSettings(path(), {});
    } catch (const vb::FileError& e) {
        dialogs::msgBox(QString::fromStdString(e.what()), dialogs::vbExclamation | dialogs::vbOKOnly,
                        QStringLiteral("Errore."));
        return;
    }
    // Loads the file just written, so the controls show what was saved. After a failed write the
    // method has already returned and they keep their values.
    Form_Activate();
}

void Form6::Command3_Click() {
    unload();
}

} // namespace fendril
