/*
 * Builds the statistics window and runs it: loading reads the archive into draws_, offers its
 * dates and binds the grid to the statistics table. A calculation checks the number, turns the two
 * date boxes into positions, rewrites that table and refreshes the grid, so results reach the
 * screen through the database and not directly. The constructor creates the controls once, while
 * Form_Load resets their contents and has to run before a calculation can find any draws.
 */
#include "fendril/filters/ui/Form10.h"

#include "dbgrid/boundgrid.h"
#include "dbgrid/datacontrol.h"
#include "fendril/core/Module1.h"
#include "fendril/core/ui/Messages.h"
#include "fendril/core/ui/PressedPointer.h"
#include "fendril/engine/WinCheck.h"
#include "fendril/filters/Statistics.h"
#include "fendril/filters/ui/DateRange.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

namespace fendril {

namespace {
const QColor kGrey(192, 192, 192);
const QColor kGreen(0, 128, 0);
const QColor kDarkBlue(0, 0, 128);
} // namespace

Form10::Form10(QWidget* main) : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Statistiche"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::defaultFont());
    forms::setClientSizeTw(this, 9480, 6060);
    setAutoFillBackground(true);
    forms::setBackColor(this, kGrey);

    const QFont title = forms::font(QStringLiteral("Times New Roman"), 8.25, true);
    struct Group {
        const char* caption;
        int left, top, width, height;
    };
    // Positions and sizes are in twips. Array order gives the object names, Frame1 to Frame4 and
    // Label1_0 to Label1_3.
    const Group groups[] = {{"Numero da analizzare", 360, 240, 2640, 1800},
                            {"Date per la statistica", 3240, 240, 3240, 1800},
                            {"Opzioni", 6720, 240, 1800, 1800},
                            {"Risultato Statistiche", 240, 2160, 9000, 3840}};
    int n = 0;
    for (const Group& g : groups) {
        // The panel starts 120 below the group's top and is 120 shorter, so its bottom edge stays
        // put: for the first group 360 + 1680 = 2040 = 240 + 1800. The caption then sits across
        // the upper edge. Lowering the panel keeps it behind the controls placed over it.
        forms::panel(this, QStringLiteral("Frame%1").arg(n + 1), g.left, g.top + 120, g.width, g.height - 120)
            ->lower();
        QLabel* l = forms::label(this, QStringLiteral("Label1_%1").arg(n), QString::fromUtf8(g.caption),
                                 g.left + 120, g.top);
        l->setFont(title);
        forms::setForeColor(l, kGreen);
        ++n;
    }

    // This white bordered label is the backing of the frameless Text15, which is created after it
    // and so lies on top: the box spans 1470 to 1815 across, inside the label's 1335 to 1950.
    auto* back = forms::borderedLabel(this, QStringLiteral("Label2"), QString(), 1335, 750, 615, 570);
    back->setAutoFillBackground(true);
    forms::setBackColor(back, Qt::white);
    Text15 = forms::textBox(this, QStringLiteral("Text15"), 1470, 855, 345, 360, 2);
    Text15->setAlignment(Qt::AlignCenter);
    Text15->setFrame(false);
    Text15->setFont(forms::font(QStringLiteral("Times New Roman"), 12, true));
    forms::setForeColor(Text15, kDarkBlue);
    forms::setBackColor(Text15, Qt::white);
    Text15->setToolTip(QStringLiteral("Inserisci il numero da analizzare"));
    Text15->setSelectAllOnFocus(true);

    DBCombo1 = new QComboBox(this);
    DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
    DBCombo1->setToolTip(QStringLiteral("Data corrente estrazione"));
    DBCombo1->setFont(forms::defaultFont());
    forms::placeTw(DBCombo1, 3720, 480, 1815, 315);
    // Qt emits activated when the user picks an entry, not when code changes the index, so filling
    // the list in Form_Load does not overwrite the end date.
    connect(DBCombo1, &QComboBox::activated, this, [this](int) { DBCombo1_Click(); });
    const char* captions[] = {"   Dal", "    Al"};
    const char* tips[] = {"Data inizio statistica", "Data fine statistica"};
    // Index 0 is the start and 1 the end, in Label3 as in Text1; DBCombo1_Click and Command1_Click
    // rely on this order. The rows stand at 960 and 1320.
    for (int i = 0; i < 2; ++i) {
        auto* l = forms::label(this, {}, QString::fromLatin1(captions[i]), 3480, 960 + 360 * i, 690, 375);
        l->setAutoFillBackground(true);
        forms::setBackColor(l, kGrey);
        l->setToolTip(QString::fromLatin1(tips[i]));
        Label3.add(i, l);
        auto* box = forms::textBox(this, {}, 4200, 960 + 360 * i, 1455, 375);
        box->setToolTip(QString::fromLatin1(tips[i]));
        forms::setBackColor(box, Qt::white);
        Text1.add(i, box);
    }

    const QFont buttons = forms::font(QStringLiteral("Times New Roman"), 9, true);
    Command1 = forms::commandButton(this, QStringLiteral("Command1_2"), QStringLiteral("&Calcola"),
                                    QStringLiteral("Avvia il calcolo"), 6840, 555, 1575, 615);
    Command11 = forms::commandButton(this, QStringLiteral("Command11"), QStringLiteral("&Esci"),
                                     QStringLiteral("Esce"), 6840, 1170, 1575, 615);
    Command1->setFont(buttons);
    Command11->setFont(buttons);
    forms::onClick(Command1, [this] { Command1_Click(); });
    forms::onClick(Command11, [this] { Command11_Click(); });

    // The two rectangles meet without a gap, 2400 + 3240 = 5640, and end at 5955, just inside the
    // result frame's bottom at 6000.
    const dbgrid::BoundGrid bound = dbgrid::boundGrid(
        this, QStringLiteral("Data2"), QRect(360, 5640, 8760, 315), QRect(360, 2400, 8760, 3240));
    Data2 = bound.data;
    DBGrid1 = bound.grid;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The first string of each column is a field name and must match the columns that
    // writeStatistics fills; the second is the heading shown.
    DBGrid1->setColumns(
        {{QStringLiteral("Ruota"), QStringLiteral("Ruota"), 1800},
         {QStringLiteral("Ritardo_attuale"), QStringLiteral("Ritardo attuale"), 2000, {}, right},
         {QStringLiteral("Massimo_Ritardo_Storico"),
          QStringLiteral("Massimo Ritardo Storico"),
          2600,
          {},
          right},
         {QStringLiteral("Frequenza"), QStringLiteral("Frequenza"), 1800, {}, right}});
    // The grid is for display: its records are replaced as a whole by each calculation.
    DBGrid1->setAllowAddNew(false);
    DBGrid1->setAllowUpdate(false);

    PressedPointer::watch(this, {Command1, DBCombo1, DBGrid1, Text15}, false);
}

void Form10::Form_Load() {
    if (main_) forms::openedBy(this, main_);
    forms::centreOnScreen(this);
    // Loaded again, the window starts as new: no number is left from the last statistic.
    Text15->clear();
    DBCombo1->clear();
    draws_.clear();
    // A failed read leaves draws_ empty after the message. The window still opens, but
    // rangePositions then refuses every calculation.
    try {
        draws_ = readArchive(model().Percorso);
    } catch (const std::exception& e) {
        failure(QString::fromUtf8(e.what()));
    }
    // Entries follow the order of draws_, so an entry's index is also the position of its draw.
    for (const Draw& d : draws_)
        DBCombo1->addItem(shortDate(d.data));
    // The boxes start with the whole archive as the range; the guard is needed because front() and
    // back() require a draw.
    if (!draws_.empty()) {
        Text1[0]->setText(shortDate(draws_.front().data));
        Text1[1]->setText(shortDate(draws_.back().data));
    }
    // A separate try block, so that an unreadable archive does not keep the stored statistics from
    // being shown. The path is the one writeStatistics opens, which is why a later Refresh finds
    // the new records.
    try {
        Data2->DatabaseName = QString::fromStdString(model().Percorso + kStatisticheFile);
        Data2->Connect.clear();
        Data2->RecordSource = "SELECT * FROM statistiche";
        Data2->Refresh();
    } catch (const std::exception& e) {
        failure(QString::fromUtf8(e.what()));
    }
}

void Form10::Form_Unload(bool&) {
    Data2->close();
    if (main_) main_->show();
}

void Form10::DBCombo1_Click() {
    // The start box would take the date only while its label is highlighted, which nothing in
    // this window does: a picked date is the end date.
    const int target = forms::backColor(Label3[0]) == QColor(255, 255, 0) ? 0 : 1;
    Text1[target]->setText(DBCombo1->currentText());
}

void Form10::Command1_Click() {
    // A value that passed here but lay outside 1..90 would still be refused by numberStatistics,
    // with the same message shown by the handler below.
    const std::optional<std::uint8_t> numero = boxValue(Text15->text().toStdString());
    if (!numero) {
        failure(QStringLiteral("Inserire un numero compreso tra uno e novanta."));
        Text15->setFocus();
        return;
    }
    const auto positions = rangePositions(draws_, {Text1[0], Text1[1]});
    // rangePositions has already shown its message, so nothing is added here.
    if (!positions) return;
    try {
        forms::HourGlass busy;
        // The statistics are computed before writeStatistics is entered, so a FillError leaves the
        // table as it was. The refresh has to follow the write, or the grid would keep the
        // previous number's records. On an exception, busy is destroyed before the handler shows
        // its message.
        writeStatistics(model().Percorso,
                        numberStatistics(draws_, *numero, (*positions)[0], (*positions)[1]));
        Data2->Refresh();
    } catch (const std::exception& e) {
        failure(QString::fromUtf8(e.what()));
    }
}

void Form10::Command11_Click() {
    unload();
}

} // namespace fendril
