/*
 * Edits the draw archive row by row in a grid bound to its table. Data1 holds the recordset and
 * the row being edited, and cell edits are tidied or refused as each cell closes. The whole row is
 * then judged by pendingRowValid, which guards both the data control's moves and the closing of
 * the window. The empty row for a new draw exists only between cmdAdd and cmdUpdate or the
 * closing. A flag read on loading decides whether the first activation opens the warning Form9.
 */
#include "fendril/engine/ui/Form8.h"

#include "dbgrid/boundgrid.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "fendril/core/Module1.h"
#include "fendril/core/settings/Passwords.h"
#include "fendril/core/ui/Messages.h"
#include "fendril/core/ui/PressedPointer.h"
#include "fendril/engine/DrawArchive.h"
#include "fendril/engine/WinCheck.h"
#include "fendril/filters/Fills.h"
#include "forms/buttontable.h"
#include "forms/controls.h"
#include "forms/eventloop.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "vb/locale.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <exception>
#include <optional>

namespace fendril {

namespace {

const QColor kGrey(192, 192, 192);
const QColor kGreen(0, 128, 0);
const QColor kDarkBlue(0, 0, 128);

QString textOf(const vb::Variant& v) {
    return v.isNull() || v.isEmpty() ? QString() : QString::fromStdString(v.toString());
}

void greyWindow(QWidget* w) {
    w->setAutoFillBackground(true);
    forms::setBackColor(w, kGrey);
}

} // namespace

Form8::Form8(QWidget* main) : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Archivio Estrazioni"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::defaultFont());
    forms::setClientSizeTw(this, 9510, 5385);
    greyWindow(this);

    Label2 = forms::label(this, QStringLiteral("Label2_0"), QStringLiteral("Database Estrazioni"), 360, 120);
    Label2->setFont(forms::font(QStringLiteral("Times New Roman"), 8.25, true));
    forms::setForeColor(Label2, kGreen);
    Label1 = forms::borderedLabel(this, QStringLiteral("Label1"), QString(), 360, 480, 8895, 3975);
    forms::panel(this, QStringLiteral("Shape1"), 240, 360, 9135, 4215)->lower();
    forms::panel(this, QStringLiteral("Shape2"), 240, 4560, 9135, 720)->lower();

    const dbgrid::BoundGrid bound = dbgrid::boundGrid(
        this, QStringLiteral("Data1"), QRect(600, 3960, 8415, 375), QRect(615, 600, 8415, 3375));
    Data1 = bound.data;
    DBGrid1 = bound.grid;
    std::vector<dbgrid::GridColumn> columns;
    // Zero width and not visible, but it still takes column 0. The date is therefore column 1 and
    // the numbers follow from 2, which DBGrid1_AfterColEdit and cmdAdd_Click count on.
    columns.emplace_back(QStringLiteral("id"), QStringLiteral("id"), 0, std::string(),
                         Qt::AlignLeft | Qt::AlignVCenter, false);
    columns.emplace_back(QStringLiteral("data"), QStringLiteral("data"), 1200);
    for (int r = 1; r <= kDrawBoxes; ++r)
        columns.emplace_back(QStringLiteral("Ruota%1").arg(r), archiveCaption(r), 900, std::string(),
                             Qt::AlignRight | Qt::AlignVCenter);
    DBGrid1->setColumns(std::move(columns));
    DBGrid1->setAllowAddNew(false);

    const forms::ButtonEntry<Form8> buttons[] = {
        {&cmdAdd, "cmdAdd", "&Aggiungi", "Aggiunge nuovo record", 1080, 4680, &Form8::cmdAdd_Click},
        {&cmdDelete, "cmdDelete", "&Cancella", "Cancella record selezionato", 3000, 4680,
         &Form8::cmdDelete_Click},
        {&cmdUpdate, "cmdUpdate", "&C&onferma", "Conferma l'operazione", 5040, 4680, &Form8::cmdUpdate_Click},
        {&cmdClose, "cmdClose", "&Esci", "Esce", 6960, 4680, &Form8::cmdClose_Click},
    };
    // Has to come before the loop and the watch list below, which use the pointers it fills.
    forms::commandButtons(this, this, buttons, 1455, 495);
    for (QPushButton* b : {cmdAdd, cmdDelete, cmdUpdate, cmdClose})
        b->setFont(forms::font(QStringLiteral("Times New Roman"), 9, true));

    connect(Data1, &dbgrid::DataControl::Reposition, this, [this] { Data1_Reposition(); });
    // The handler answers through the cancel pointer, so it must run during the signal; a queued
    // connection would answer too late.
    connect(Data1, &dbgrid::DataControl::Validate, this,
            [this](dbgrid::DataAction a, bool* cancel) { Data1_Validate(a, cancel); });
    connect(DBGrid1, &dbgrid::DBGrid::AfterColEdit, this, [this](int c) { DBGrid1_AfterColEdit(c); });
    PressedPointer::watch(this, {cmdAdd, cmdClose, cmdDelete, cmdUpdate, Data1, DBGrid1, Label1});
}

Form8::~Form8() {
    // Form9 is a child of this window, so deleting it here also removes it from the parent's list
    // before Qt deletes the remaining children.
    delete form9_.data();
}

// The archive and the warning flag are read in separate try blocks, so a failure of one is shown
// without skipping the other.
void Form8::Form_Load() {
    if (main_) forms::openedBy(this, main_);
    forms::centreOnScreen(this);
    const Module1& m = model();
    try {
        Data1->DatabaseName = QString::fromStdString(m.Percorso + kLottoFile);
        Data1->Connect = fendril::connect(PasswordKey::Lotto);
        Data1->RecordSource = "SELECT * FROM lotto ORDER BY data ASC";
        Data1->Refresh();
    } catch (const std::exception& e) {
        failure(QString::fromUtf8(e.what()));
    }
    try {
        avviso_ = readWarningFlag(m.Percorso + kWarningFile);
    } catch (const std::exception& e) {
        // An unreadable flag counts as 1, which means no warning in this opening.
        avviso_ = 1;
        failure(QString::fromUtf8(e.what()));
    }
}

void Form8::Form_Activate() {
    if (avviso_ != 0) return;
    // Set before Form9 is shown: closing the warning activates this window again, and a flag still
    // at 0 would bring it straight back.
    avviso_ = 1;
    if (!form9_) form9_ = new Form9(this);
    forms::showAndActivate(form9_);
}

// Captions the data control with the current draw's date in the user's long format. No current
// row, an unreadable field or an invalid date gives an empty caption, without a message.
void Form8::Data1_Reposition() {
    QString caption;
    if (const db::Recordset* rs = Data1->Recordset(); rs && !rs->eof() && !rs->bof()) {
        try {
            const QDate d = archiveDate(textOf(rs->field("data")));
            if (d.isValid()) caption = vb::userLocale().toString(d, QLocale::LongFormat);
        } catch (const std::exception&) {
            caption.clear();
        }
    }
    Data1->setCaption(caption);
}

bool Form8::pendingRowValid() {
    db::Recordset* rs = Data1->Recordset();
    // With no row under edit there is nothing to refuse, so moves and closing go ahead.
    if (Data1->editRow() < 0 || !rs || !rs->editing()) return true;
    std::array<QString, 50> ruote;
    // Field names count from 1 and the array from 0: "Ruota1" goes to element 0, "Ruota50" to
    // element 49.
    for (int r = 1; r <= kDrawBoxes; ++r)
        ruote[static_cast<std::size_t>(r - 1)] = textOf(rs->field("Ruota" + std::to_string(r)));
    const auto fault = archiveRowFault(textOf(rs->field("data")), ruote);
    if (!fault) return true;
    failure(*fault + QStringLiteral(" Correggere il dato o premere Esc per annullare la modifica."));
    return false;
}

void Form8::Data1_Validate(dbgrid::DataAction action, bool* cancel) {
    // Close is let through because Form_QueryUnload has already judged the row by then. cancel is
    // only ever raised here, never reset.
    if (action != dbgrid::DataAction::Close && !pendingRowValid()) *cancel = true;
}

void Form8::DBGrid1_AfterColEdit(int column) {
    // Column 1 is the date: what is typed as day/month/year is stored in the archive's form.
    // The numbers are refused at once outside 1..90. A refused cell is emptied here; its message
    // waits until the grid has closed its editor, since a message box shown while the editor
    // closes would take the focus from under it.
    const QString text = DBGrid1->text();
    std::optional<QString> fault;
    if (column == 1) {
        const QDate d = archiveDate(text);
        if (d.isValid())
            DBGrid1->setText(storedDate(d));
        else if (!text.trimmed().isEmpty())
            fault = QStringLiteral("Inserire la data dell'estrazione nella forma giorno/mese/anno.");
    } else {
        fault = archiveValueFault(text);
        const auto v = boxValue(text.toStdString());
        // Rewrites an accepted entry as a plain decimal number. A text without a value stays as
        // typed.
        if (!fault && v) DBGrid1->setText(QString::number(*v));
    }
    if (!fault) return;
    DBGrid1->setText(QString());
    // The text is copied into the lambda because fault is gone when the timer fires, and passing
    // this as context drops the call if the window is destroyed first.
    QTimer::singleShot(0, this, [message = *fault] { failure(message); });
}

void Form8::cmdAdd_Click() {
    try {
        DBGrid1->setAllowAddNew(true);
        // A failed move with a row still under edit means that row was refused, so the user stays
        // on it. Failing without one, there is nothing to wait for and the new row is opened.
        if (!Data1->moveLast() && Data1->editRow() >= 0) return;
        DBGrid1->setFocus();
        forms::doEvents();
        // The cursor goes to the empty new row, on its date (the key's column is hidden).
        if (db::Recordset* rs = Data1->Recordset()) {
            // Grid rows count from 0, so the empty row's index equals the number of records: with
            // three draws in rows 0 to 2 it is row 3.
            DBGrid1->setRow(static_cast<int>(rs->recordCount()));
            DBGrid1->setCurrentIndex(DBGrid1->model()->index(DBGrid1->currentIndex().row(), 1));
        }
    } catch (const std::exception& e) {
        failure(QString::fromUtf8(e.what()), QStringLiteral("Errore"));
    }
}

// Stores the row under edit, then returns to the record last changed and takes away the empty row.
// If the store is refused, all stays as it is for correction.
void Form8::cmdUpdate_Click() {
    try {
        if (Data1->editRow() >= 0 && !Data1->updateRecord()) return;
        if (db::Recordset* rs = Data1->Recordset(); rs && rs->recordCount() > 0) {
            try {
                rs->moveToLastModified();
            } catch (const std::exception&) {
                // Nothing was modified through this opening: the current row stays.
            }
            // Moves through Data1 as well, so the control and its grid follow the recordset to
            // that record.
            if (!rs->eof() && !rs->bof()) Data1->moveTo(rs->absolutePosition());
        }
        DBGrid1->setAllowAddNew(false);
    } catch (const std::exception& e) {
        failure(QString::fromUtf8(e.what()));
    }
}

void Form8::cmdDelete_Click() {
    db::Recordset* rs = Data1->Recordset();
    // The empty new row and an empty archive have no record to delete.
    if (!rs || Data1->onNewRow() || rs->eof() || rs->bof()) return;
    if (dialogs::msgBox(QStringLiteral("Sicuro di voler cancellare il Record selezionato."),
                        dialogs::vbInformation | dialogs::vbYesNo,
                        QString::fromUtf8(kAppTitle)) != dialogs::vbYes)
        return;
    try {
        if (!Data1->deleteRecord()) return;
        // The deleted record leaves no current row, so the next one is taken, or the last when the
        // deleted draw was at the end.
        Data1->moveNext();
        if (rs->eof()) Data1->moveLast();
    } catch (const std::exception& e) {
        failure(QString::fromUtf8(e.what()));
        Data1->movePrevious();
    }
}

void Form8::cmdClose_Click() {
    unload();
}

void Form8::Form_QueryUnload(bool& cancel, int) {
    // A row that cannot be stored keeps the window open, to be corrected or dropped with Esc.
    if (!pendingRowValid() || (Data1->editRow() >= 0 && !Data1->updateRecord())) {
        DBGrid1->setFocus(Qt::OtherFocusReason);
        cancel = true;
    }
}

void Form8::Form_Unload(bool&) {
    if (form9_ && form9_->isLoaded()) form9_->unload();
    Data1->close();
    // Brings the grid back to its state after construction, in case the window closes with the
    // empty row still open.
    DBGrid1->setAllowAddNew(false);
    if (main_) main_->show();
}

// ---------------------------------------------------------------------------------------------

Form9::Form9(QWidget* parent) : forms::Form(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Attenzione"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::defaultFont());
    // Blocks the archive window until the warning is closed.
    setWindowModality(Qt::ApplicationModal);
    forms::setClientSizeTw(this, 5190, 2550);
    greyWindow(this);
    Label1 = forms::label(this, QStringLiteral("Label1"),
                          QStringLiteral("Modificando in modo errato questo archivio il programma potrebbe "
                                         "essere danneggiato"),
                          210, 360, 4740, 1095, Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(forms::font(QStringLiteral("Times New Roman"), 14.25));
    forms::setForeColor(Label1, kDarkBlue);
    Command1 = forms::commandButton(this, QStringLiteral("Command1"), QStringLiteral("Ok"), QString(), 2040,
                                    1680, 1215, 375);
    Command1->setFont(forms::font(QStringLiteral("Times New Roman"), 9.75, true));
    Check1 =
        forms::checkBox(this, QStringLiteral("Check1"),
                        QStringLiteral("Non visualizzare questo messaggio in futuro"), 90, 2160, 5055, 375);
    Check1->setFont(forms::font(QStringLiteral("Times New Roman"), 9.75));
    forms::setForeColor(Check1, kDarkBlue);
    forms::onClick(Check1, [this] { Check1_Click(); });
    forms::onClick(Command1, [this] { unload(); });
    PressedPointer::watch(this, {Check1, Command1});
}

// The box starts unticked on each loading, whatever the flag file holds.
void Form9::Form_Load() {
    Check1->setChecked(false);
    if (parentWidget()) forms::centreOnScreen(this);
}

// Ticking writes 1 and unticking writes 0, the value for which Form8 shows the warning. Form8
// reads the file in Form_Load, so the change counts from its next loading.
void Form9::Check1_Click() {
    try {
        writeWarningFlag(model().Percorso + kWarningFile, Check1->isChecked() ? 1 : 0);
    } catch (const std::exception& e) {
        failure(QString::fromUtf8(e.what()));
    }
}

} // namespace fendril
