/*
 * Searches the dream-book by number, by text or by both, and lets its entries be corrected in a
 * grid. A search button hands the two boxes and the AND check to smorfiaSearch, which gives back
 * an SQL text with its parameters; refresh() puts these on Data1, and the grid bound to Data1
 * shows the result. Loading sets the database path and password before the first query, because
 * later queries reuse that connection setup. A failed load raises failed_, which keeps activation
 * from querying again while the window waits to be unloaded.
 */
#include "fendril/core/ui/Form5.h"

#include "dbgrid/datacontrol.h"
#include "fendril/core/Module1.h"
#include "fendril/core/Smorfia.h"
#include "fendril/core/settings/Passwords.h"
#include "fendril/core/ui/Messages.h"
#include "fendril/core/ui/PressedPointer.h"
#include "forms/eventloop.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include <exception>

namespace fendril {

// Builds the controls and their handlers; the database isn't touched until Form_Load. The main
// window is deliberately not the Qt parent: it is held in a QPointer, which turns null if that
// window is destroyed, so each use of main_ is preceded by a check.
Form5::Form5(QWidget* main) : forms::Form(nullptr, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Smorfia Napoletana"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::defaultFont());
    forms::setFormSizeTw(this, 8100, 5430);

    auto* numero =
        forms::frame(this, QStringLiteral("Frame1"), QStringLiteral("Numero da cercare"), 120, 60, 2295, 945);
    auto* and_ = forms::frame(this, QStringLiteral("Frame2"), QStringLiteral("AND"), 2535, 60, 735, 945);
    auto* stringa = forms::frame(this, QStringLiteral("Frame3"), QStringLiteral("Stringa da cercare"), 3390,
                                 60, 4500, 945);
    auto* smorfia =
        forms::frame(this, QStringLiteral("Frame4"), QStringLiteral("Smorfia"), 120, 1080, 7770, 3420);

    auto* n = forms::textBox(numero, {}, 150, 390, 735, 360, 2);
    n->setAlignment(Qt::AlignCenter);
    n->setToolTip(QStringLiteral("Inserisci il numero per la ricerca"));
    auto* s = forms::textBox(stringa, {}, 150, 390, 2775, 360, 50);
    s->setToolTip(QStringLiteral("Inserisci la stringa per la ricerca"));
    Text1.add(0, n);
    Text1.add(1, s);
    for (const auto& [i, box] : Text1)
        box->setSelectAllOnFocus(true);

    // The four arrays run in parallel, and index i also pairs each button with its text box.
    // Lengths are in twips: the number box ends at 150 + 735 = 885 and its button starts at 1005;
    // the text box ends at 150 + 2775 = 2925 and its button starts at 3045, a gap of 120 both
    // times. The captions mark different letters, so each button has its own Alt key.
    const char* captions[] = {"&Trova", "T&rova"};
    const char* tips[] = {"Voci associate ad un numero", "Numeri associati ad una stringa"};
    QWidget* parents[] = {numero, stringa};
    const int lefts[] = {1005, 3045};
    for (int i = 0; i < 2; ++i) {
        QPushButton* b = forms::commandButton(parents[i], {}, QString::fromUtf8(captions[i]),
                                              QString::fromUtf8(tips[i]), lefts[i], 360, 1140, 420);
        Command1.add(i, b);
        forms::onClick(b, [this, i] { Command1_Click(i); });
    }
    Check1 = forms::checkBox(and_, QStringLiteral("Check1"), QString(), 255, 420, 300, 300);
    Check1->setToolTip(QStringLiteral("Combina i due criteri di ricerca"));

    DBGrid1 = new dbgrid::DBGrid(smorfia);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    forms::placeTw(DBGrid1, 150, 300, 7470, 2640);
    Data1 = new dbgrid::DataControl(smorfia);
    Data1->setObjectName(QStringLiteral("Data1"));
    // The data control sits just below the grid, which ends at 300 + 2640 = 2940.
    forms::placeTw(Data1, 150, 2955, 7470, 345);
    DBGrid1->setDataSource(Data1);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    DBGrid1->setColumns({{QStringLiteral("id_smorfia"), QStringLiteral("id_smorfia"), 0, {}, right, false},
                         {QStringLiteral("numero"), QStringLiteral("Numero"), 900, {}, right},
                         {QStringLiteral("descrizione"), QStringLiteral("Descrizione"), 6000},
                         {QStringLiteral("bitmap"), QStringLiteral("bitmap"), 0, {}, Qt::AlignLeft, false}});
    DBGrid1->setAllowAddNew(false);
    connect(DBGrid1, &dbgrid::DBGrid::AfterColEdit, this, [this](int) { DBGrid1_AfterColEdit(); });

    Command2 = forms::commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Esci"),
                                    QStringLiteral("Esce"), 6630, 4620, 1260, 420);
    forms::onClick(Command2, [this] { Command2_Click(); });

    PressedPointer::watch(this,
                          {Check1, Command1[0], Command1[1], Command2, Data1, DBGrid1, Text1[0], Text1[1]});
}

void Form5::Form_Load() {
    if (main_) forms::openedBy(this, main_);
    forms::centreOnScreen(this);
    // Loaded again after "Esci", the window starts as new: nothing is left of the last search.
    Text1[0]->clear();
    Text1[1]->clear();
    Check1->setChecked(false);
    Data1->setCaption(QString());
    failed_ = false;
    // Percorso is joined to the file name as it stands, so it must already end in a separator.
    Data1->DatabaseName = QString::fromStdString(model().Percorso + kSmorfiaFile);
    Data1->Connect = fendril::connect(PasswordKey::Smorfia);
    try {
        Data1->RecordSource = "SELECT * FROM smorfia ORDER BY descrizione ASC";
        Data1->Parameters.clear();
        Data1->Refresh();
    } catch (const std::exception&) {
        // Only this window closes: the play in the main window stays as it is.
        failed_ = true;
        // The flag is raised before this box because the box is modal: closing it can activate the
        // window again, and Form_Activate would then run a second query that is bound to fail.
        failure(QStringLiteral("Alcuni File necessari al programma sono stati spostati o danneggiati."));
        // The unload is queued for the event loop, so that the window isn't closed from inside its
        // own loading.
        QTimer::singleShot(0, this, [this] { unload(); });
    }
}

// Puts the whole dream-book in the grid in order of description, replacing whatever record source
// was set before. The caption is left as it is.
void Form5::Form_Activate() {
    if (failed_) return;
    refresh("SELECT * FROM smorfia ORDER BY descrizione ASC", {});
}

void Form5::Form_Unload(bool&) {
    Data1->close();
    if (main_) main_->show();
}

// Callers pass values in params and keep them out of the SQL text. The source and its parameters
// are replaced together, since parameters left from an earlier search would not match the new
// statement. On failure both stay set on Data1.
bool Form5::refresh(const std::string& sql, const std::vector<vb::Variant>& params) {
    Data1->RecordSource = sql;
    Data1->Parameters = params;
    try {
        Data1->Refresh();
    } catch (const std::exception& e) {
        failure(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Index 0 searches by number and 1 by text; the check box asks for both criteria. The inner block
// ends the hourglass before the fault message or the query that follows.
void Form5::Command1_Click(int Index) {
    SmorfiaQuery q;
    SmorfiaFault fault = SmorfiaFault::None;
    {
        forms::HourGlass busy;
        // doEvents() lets the emptied caption be painted, but it would also deliver a second click
        // and start a search within this one. Disabling the window first prevents that, and both
        // ways out of the try block enable it again.
        setEnabled(false);
        Data1->setCaption(QString());
        forms::doEvents();
        try {
            q = smorfiaSearch(Text1[0]->text().toStdString(), Text1[1]->text().toStdString(), Index == 1,
                              Check1->isChecked(), &fault);
        } catch (const std::exception&) {
            setEnabled(true);
            dialogs::msgBox(QStringLiteral("Errore nell'inserimento dei dati per la ricerca."),
                            dialogs::vbInformation | dialogs::vbOKOnly, QStringLiteral("Errore."));
            return;
        }
        setEnabled(true);
    }
    // The grid keeps its former rows here, as no query has been run; only the caption is already
    // empty.
    if (fault == SmorfiaFault::NotANumber) {
        failure(QStringLiteral("Inserire un numero compreso tra uno e novanta."));
        Text1[0]->clear();
        Text1[0]->setFocus();
        return;
    }
    // If the query fails the caption stays empty, so no count from an earlier search is left
    // standing. A missing recordset counts as 0 entries.
    if (!refresh(q.sql, q.params)) return;
    const db::Recordset* rs = Data1->Recordset();
    Data1->setCaption(QString::fromStdString(smorfiaCaption(rs ? rs->recordCount() : 0)));
}

void Form5::DBGrid1_AfterColEdit() {
    // The row's description starts with a capital, whichever of its cells was changed.
    const int row = DBGrid1->row();
    // field() reads the recordset's current record while setField() is given the grid's row, so
    // both must stand on the edited row. A null or empty description is left alone, and one that
    // raiseFirst() returns unchanged is not written again.
    db::Recordset* rs = Data1->Recordset();
    if (row < 0 || !rs) return;
    const vb::Variant d = rs->field("descrizione");
    if (d.isNull() || d.isEmpty()) return;
    const std::string raised = raiseFirst(d.toString());
    if (raised != d.toString()) Data1->setField(row, QStringLiteral("descrizione"), raised);
}

void Form5::Command2_Click() {
    unload();
}

} // namespace fendril
