/*
 * Lets the user browse the column list, choose what the A4 report holds, and print or preview it.
 * Form_Load binds the grid to the list and takes the default range from its first and last rows.
 * From then on col_da, col_a and col_vai hold the last accepted values, and the text boxes are
 * just proposals: a refused entry is overwritten from these fields. Printing checks the range,
 * builds the report database from the model and the main window's team names, then runs the
 * template on it, in that order.
 */
#include "corvane/outputs/ui/frmprna4.h"

#include "corvane/core/settings/Passwords.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/SideWindows.h"
#include "corvane/engine/ui/frmelab.h"
#include "corvane/outputs/A4Report.h"
#include "corvane/outputs/ui/ArchiveListing.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "db/database.h"
#include "dbgrid/querymodel.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "forms/windowslot.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <optional>

namespace corvane {

namespace {

// The text promises that the old values come back, so whoever shows it must also call
// restoreRange.
const QString kRangeError =
    QStringLiteral("C'è stato un errore nell'impostazione dell'intervallo di stampa delle colonne. "
                   "Saranno ripristinati i vecchi valori.");

// Differs from the shared warn in its title, which is in capitals; this one serves the refused
// entries and warn the database failures.
void warning(const QString& text) {
    dialogs::msgBox(text, dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("AVVERTENZA"));
}

// Takes the widest integer type, so column numbers and the cost go through the same conversion.
QString number_text(long long v) {
    return QString::number(v);
}

// Selecting the whole text on focus lets a new number replace the old one as it is typed.
forms::TextBox* numberBox(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    forms::TextBox* box = forms::textBox(parent, name, l, t, w, h, 7);
    box->setSelectAllOnFocus(true);
    return box;
}

QLabel* valueBox(QWidget* parent, const QString& name, int l, int t) {
    QLabel* box = forms::borderedLabel(parent, name, {}, l, t, 1050, 330);
    box->setAutoFillBackground(true);
    // This colour has equal red, green and blue parts, so it is a light grey whichever end the
    // bytes are read from.
    forms::setBackColor(box, forms::vbColor(0x00E0E0E0));
    return box;
}

} // namespace

frmprna4::frmprna4(Frmbase* main) : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("frmprna4"));
    setWindowTitle(QStringLiteral(" Stampa report"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, 7635, 4695);
    setFont(forms::defaultFont());

    // The panel stands at its design place, sized to end inside the client area (its design size
    // of 7470 x 4470 runs past the bottom edge). The controls at the foot of the panel (the jump,
    // the range and the buttons) end 90 twips above its bottom, as the top row starts 90 below its
    // top, the frames of each column 45 twips apart.
    SSPanel1 = forms::panel(this, QStringLiteral("SSPanel1"), 75, 60, forms::pxToTwips(width()) - 150,
                            forms::pxToTwips(height()) - 120);
    QWidget* p = SSPanel1;

    // ---- The column list. The grid reads the rows as it shows them, so it opens at once on a
    // result of any size.
    Data1 = new dbgrid::QueryModel(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The order counts beyond the display: Form_Load reads column 0 of the model as the column
    // number, so IDcol has to stay first.
    Data1->setColumns({{QStringLiteral("IDcol"), QStringLiteral("pos. assoluta"), right},
                       {QStringLiteral("colonna"), QStringLiteral("colonna")},
                       {QStringLiteral("percentuale"), QStringLiteral("%"), right}});
    DBGrid1 = forms::grid(p, QStringLiteral("DBGrid1"), Data1, 150, 180, 3915, 3105);
    // Wide enough for "pos. assoluta", a seven-digit number, a column of thirteen "X" and a
    // percentage, beside the vertical scroll bar.
    DBGrid1->horizontalHeader()->setMinimumSectionSize(forms::twipsToPx(300));
    DBGrid1->setColumnWidth(0, forms::twipsToPx(1050));
    DBGrid1->setColumnWidth(1, forms::twipsToPx(1500));
    DBGrid1->setColumnWidth(2, forms::twipsToPx(1020));

    Frame4 = forms::frame(p, QStringLiteral("Frame4"), QStringLiteral("Vai a colonna"), 135, 3330, 3930, 780);
    Text3 = numberBox(Frame4, QStringLiteral("Text3"), 285, 315, 885, 315);
    Command6 = forms::commandButton(Frame4, QStringLiteral("Command6"), QStringLiteral("&OK"),
                                    QStringLiteral("Salta alla colonna prescelta"), 1245, 315, 900, 330);
    Command5 = forms::commandButton(Frame4, QStringLiteral("Command5"), QStringLiteral("<<"),
                                    QStringLiteral("Vai alla prima colonna"), 2895, 315, 330, 330);
    Command4 = forms::commandButton(Frame4, QStringLiteral("Command4"), QStringLiteral(">>"),
                                    QStringLiteral("Vai all'ultima colonna"), 3255, 315, 330, 330);

    // ---- What the report holds and where it goes.
    Frame1 = forms::frame(p, QStringLiteral("Frame1"), QStringLiteral("Opzioni"), 4245, 90, 1515, 1290);
    Check1 =
        forms::checkBox(Frame1, QStringLiteral("Check1"), QStringLiteral("Prospetto"), 225, 315, 1170, 285);
    Check2 =
        forms::checkBox(Frame1, QStringLiteral("Check2"), QStringLiteral("Colonne"), 225, 750, 1170, 285);
    Frame3 = forms::frame(p, QStringLiteral("Frame3"), QStringLiteral("Stampa"), 4245, 1425, 1515, 1290);
    Option3 = forms::optionButton(Frame3, QStringLiteral("Option3"), QStringLiteral("Anteprima"), 225, 330,
                                  1170, 285);
    Option4 = forms::optionButton(Frame3, QStringLiteral("Option4"), QStringLiteral("Diretta"), 225, 705,
                                  1170, 285);

    // ---- The range of columns.
    Frame2 = forms::frame(p, QStringLiteral("Frame2"), QStringLiteral("Colonne"), 4245, 2760, 1515, 1350);
    forms::label(Frame2, QStringLiteral("Label1"), QStringLiteral("Da:"), 135, 375, 285, 300);
    Text1 = numberBox(Frame2, QStringLiteral("Text1"), 435, 375, 750, 300);
    forms::label(Frame2, QStringLiteral("Label2"), QStringLiteral("A:"), 135, 840, 285, 300);
    Text2 = numberBox(Frame2, QStringLiteral("Text2"), 435, 840, 750, 300);

    // ---- The system's figures.
    Frame7 = forms::frame(p, QStringLiteral("Frame7"), QStringLiteral("Dati sistema"), 5835, 90, 1455, 2625);
    forms::label(Frame7, QStringLiteral("Label5"), QStringLiteral("Colonne:"), 225, 375);
    Label4 = valueBox(Frame7, QStringLiteral("Label4"), 225, 630);
    forms::label(Frame7, QStringLiteral("Label7"), QStringLiteral("FDR:"), 225, 1095);
    Label8 = valueBox(Frame7, QStringLiteral("Label8"), 225, 1350);
    forms::label(Frame7, QStringLiteral("Label6"), QStringLiteral("Costo:"), 225, 1860);
    Label3 = valueBox(Frame7, QStringLiteral("Label3"), 225, 2115);

    // ---- The buttons, in their rectangle.
    Shape1 = new QFrame(p);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    forms::placeTw(Shape1, 5835, 2760, 1455, 1350);
    Command8 = forms::commandButton(p, QStringLiteral("Command8"), QStringLiteral("?"),
                                    QStringLiteral("Guida in linea"), 6105, 2880, 945, 345);
    Command8->setFont(forms::boldFont());
    Command1 = forms::commandButton(p, QStringLiteral("Command1"), QStringLiteral("&Stampa"),
                                    QStringLiteral("Inizia stampa"), 6105, 3255, 945, 345);
    Command2 = forms::commandButton(p, QStringLiteral("Command2"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), 6105, 3630, 945, 345);

    forms::onClick(Command1, [this] { Command1_Click(); });
    forms::onClick(Command2, [this] { unload(); });
    // The row count is taken at the click, not when the window is built, since the list is bound
    // later. On an empty list this passes -1, which moveGrid ignores.
    forms::onClick(Command4, [this] { moveGrid(DBGrid1->model()->rowCount() - 1); });
    forms::onClick(Command5, [this] { moveGrid(0); });
    forms::onClick(Command6, [this] { Command6_Click(); });
    forms::onClick(Command8, [] { side_windows().showHelp(); });
}

frmprna4::~frmprna4() = default;

void frmprna4::Form_Load() {
    if (main_) forms::attachToOpener(this, main_, 900, 1000, main_->cmdprna4);
    const Module1& m = model();

    // A window loaded again starts as a fresh one.
    col_vai = 1;
    // Zero means that no range has been accepted yet; restoreRange shows it as an empty box.
    col_da = col_a = 0;
    Text3->setText(QStringLiteral("1"));
    Text1->clear();
    Text2->clear();
    Check1->setChecked(true);
    Check2->setChecked(false);
    Option3->setChecked(true);

    // The query sorts by IDcol, so the first and last rows carry the lowest and highest numbers.
    // If the list cannot be read or is empty, both fields stay 0 and both boxes stay empty.
    if (bindGrid() && Data1->rowCount() > 0) {
        col_a = static_cast<Long>(Data1->value(Data1->rowCount() - 1, 0).toDouble());
        Text2->setText(number_text(col_a));
        col_da = static_cast<Long>(Data1->value(0, 0).toDouble());
        Text1->setText(number_text(col_da));
    }

    // Without columns only the summary can be printed.
    const bool columns = m.n_fin(0) != 0;
    // Sets the state both ways, because a window loaded again may have been left disabled by an
    // earlier empty list. Check1 is not in the list, so the summary can still be chosen.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Text1, Text2, Text3, Command4, Command5, Command6, Check2})
        w->setEnabled(columns);

    Label4->setText(number_text(m.n_fin(0)));
    double n_int = 0;
    // Reading n_int as a number can throw when its content does not convert; the figure is then
    // worked out from 0 and the window still opens.
    try {
        n_int = m.n_int;
    } catch (const vb::ConversionError&) {
    }
    Label8->setText(frmelab::formatFdr(n_int, m.n_fin(0)));
    Label3->setText(number_text(cost_of(m.n_fin(0), m.prezzo)));
}

void frmprna4::Form_Activate() {
    // The help window enables nothing, but keep the main window disabled whatever came between.
    if (main_ && main_->isEnabled()) main_->setEnabled(false);
}

void frmprna4::Form_Unload(bool&) {
    // Undoes bindGrid; the next Form_Load sets the query again.
    Data1->clear();
    // The opener's release (attachToOpener) enables the main window and focuses cmdprna4.
}

// On failure the model is cleared before the message, so the grid shows no rows of an earlier
// list, and the false result keeps Form_Load from reading a range.
bool frmprna4::bindGrid() {
    const std::string path = model().app_path + "stampa.mdb";
    try {
        Data1->setQuery(db::Database::open(path), "SELECT * FROM COLONNE ORDER BY IDcol ASC");
    } catch (const std::exception& e) {
        Data1->clear();
        warn(QStringLiteral("Impossibile leggere il database delle colonne \"stampa.mdb\": ") +
             QString::fromUtf8(e.what()));
        return false;
    }
    // Makes the first row current, which gives the grid a selection from the start.
    moveGrid(0);
    return true;
}

// Selects a row by its 0-based position and brings it into view. A position outside the list is
// moved to the nearest end: with 10 rows, 25 becomes 9.
void frmprna4::moveGrid(int row, bool atTop) {
    const int rows = DBGrid1->model()->rowCount();
    // Must come before the clamp, whose upper limit would be -1 here, below the lower one, and
    // std::clamp does not allow that.
    if (rows == 0) return;
    row = std::clamp(row, 0, rows - 1);
    DBGrid1->selectRow(row);
    // PositionAtTop puts the row first in the view, as far as the rows below it allow;
    // EnsureVisible scrolls no more than needed.
    DBGrid1->scrollTo(DBGrid1->model()->index(row, 0),
                      atTop ? QAbstractItemView::PositionAtTop : QAbstractItemView::EnsureVisible);
}

void frmprna4::restoreRange() {
    // Before any range was accepted (an empty column list) the boxes stay empty.
    Text1->setText(col_da != 0 ? number_text(col_da) : QString());
    Text2->setText(col_a != 0 ? number_text(col_a) : QString());
}

// Returns false when the range is refused or the report database cannot be built, otherwise
// whatever run_report answers.
bool frmprna4::Command1_Click() {
    Module1& m = model();
    // The range is checked when the columns are to be printed. For a summary alone, a bad text in
    // the boxes does not stop the report; restoreRange below replaces it with the last accepted
    // range.
    if (Check2->isChecked()) {
        const std::optional<A4Range> range =
            check_a4_range(Text1->text().toStdString(), Text2->text().toStdString(), m.n_fin(0));
        if (!range) {
            warning(kRangeError);
            // col_da and col_a have not been touched yet, so this brings back the range accepted
            // before.
            restoreRange();
            return false;
        }
        // Stored before the report is built, so the range stays accepted even if the build fails.
        col_da = range->da;
        col_a = range->a;
    }
    TeamNames teams;
    // Matches run from 1 to 13 and sides from 1 to 2, which makes 26 names. Without the main
    // window they keep their initial values.
    for (int mt = 1; mt <= 13; ++mt)
        for (int side = 1; side <= 2; ++side)
            if (main_) teams(mt, side) = main_->teamPicker(mt, side)->currentText().toStdString();
    try {
        // Declared inside the try block, so it is destroyed before the catch handler shows its
        // message and before the report is run.
        forms::HourGlass busy;
        // Rewrites the boxes from the accepted numbers, so what they show is what the report is
        // built with.
        restoreRange();
        // Has to finish before run_report, which reads the stama4.mdb made here. Both calls use
        // the same password key.
        build_a4_database(m, teams, {Check1->isChecked(), Check2->isChecked(), col_da, col_a},
                          corvane::connect(PasswordKey::Report));
    } catch (const std::exception& e) {
        warn(QStringLiteral("Impossibile preparare il report \"stama4.mdb\": ") +
             QString::fromUtf8(e.what()));
        return false;
    }
    return run_report("repa4.rpt", m.app_path + "stama4.mdb", corvane::connect(PasswordKey::Report),
                      Option4->isChecked());
}

// Jumps to the column typed in Text3. Each refusal puts col_vai back: if 12 was the last column
// reached and 0 is typed, the message appears and the box returns to 12.
void frmprna4::Command6_Click() {
    // A text that is no number, or a fraction, names no column.
    const std::optional<Long> n = column_number(Text3->text().toStdString());
    if (!n) {
        warning(QStringLiteral("Valore non ammesso."));
        Text3->setText(number_text(col_vai));
        return;
    }
    // Both ends are included: with 500 columns, 1 and 500 are accepted while 0 and 501 are
    // refused.
    if (*n <= 0 || *n > model().n_fin(0)) {
        warning(QStringLiteral("C'è un errore nel numero di colonna."));
        Text3->setText(number_text(col_vai));
        return;
    }
    // Recorded before the grid moves, so the number stays accepted even if reading the database
    // fails below.
    col_vai = *n;
    Text3->setText(number_text(col_vai));
    // The grid keeps the whole list, so its scroll bar shows where the column stands in it; the
    // column comes first in the grid, current.
    try {
        // The count of rows with a smaller IDcol is the 0-based position of the wanted one. With
        // the numbers 1, 2, 3, 4, 5, asking for 5 counts four rows and selects row 4. If the
        // number is absent, as 5 is from 2, 4, 7, the count of 2 leads to the next higher one, 7.
        moveGrid(static_cast<int>(Data1->rowsWhere("IDcol < ?", {vb::Variant(col_vai)})), true);
    } catch (const std::exception& e) {
        warn(QStringLiteral("Impossibile leggere il database delle colonne \"stampa.mdb\": ") +
             QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------------------------------------

void connect_frmprna4(Frmbase& main) {
    // Hands the creation of the window to the main window's opener; nothing is built at this
    // point.
    program::connectWindow<frmprna4>(main, Command::frmprna4);
}

// Returns what the window slot holds and does not create the window.
frmprna4* frmprna4_window() {
    return forms::windowSlot<frmprna4>();
}

} // namespace corvane
