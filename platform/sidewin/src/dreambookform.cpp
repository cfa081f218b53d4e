/*
 * Builds the search dialog and turns what its two boxes hold into one query over SMORFIA. Both
 * search buttons go through Command1_Click, which collects conditions and bound values and hands
 * them to mostra; mostra loads them into Data1, whose refresh feeds the grid. apri has to come
 * first, since it gives Data1 the database and connect string that the later queries reuse and
 * sets the grid's columns. Form_Activate takes the same path through mostra, but only while Data1
 * is open.
 */
#include "sidewin/dreambookform.h"

#include "db/database.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace sidewin {

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

const char* const kTutti = "SELECT * FROM SMORFIA ORDER BY Descrizione ASC";

} // namespace

// Only stores the database and connect string and builds the controls; nothing is opened until
// apri. The controls are children of the form, so Qt deletes them with it.
DreamBookForm::DreamBookForm(QString database, std::string connectString, const QString& caption,
                             QWidget* parent)
    : forms::Form(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      database_(std::move(database)), connect_(std::move(connectString)) {
    setWindowTitle(caption);
    setFixedSize(forms::twipsSize(7230, 5950));

    forms::label(this, u("Label1"), u("Numero da cercare"), 240, 120, 1800, 255);
    Text1[0] = forms::textBox(this, u("Text1_0"), 240, 390, 735, 315, 2);
    Text1[0]->setAlignment(Qt::AlignCenter);
    Text1[0]->setToolTip(u("Inserisci il numero per la ricerca"));
    Command1[0] = forms::commandButton(this, u("Command1_0"), u("&Trova"), u("Voci associate ad un numero"),
                                       1095, 375, 975, 345);
    forms::label(this, u("Label2"), u("Stringa da cercare"), 2520, 120, 1800, 255);
    Text1[1] = forms::textBox(this, u("Text1_1"), 2520, 390, 2895, 315, 50);
    Text1[1]->setToolTip(u("Inserisci la stringa per la ricerca"));
    Command1[1] = forms::commandButton(this, u("Command1_1"), u("T&rova"),
                                       u("Numeri associati ad una stringa"), 5535, 375, 975, 345);
    forms::label(this, u("Label3"), u("AND"), 6630, 120, 500, 255);
    Check1 = forms::checkBox(this, u("Check1"), {}, 6690, 420, 300, 255);
    Check1->setToolTip(u("Combina i due criteri di ricerca"));
    for (forms::TextBox* t : Text1)
        t->setSelectAllOnFocus(true);

    forms::label(this, u("Label4"), u("Smorfia"), 240, 900, 1800, 255);
    Data1 = new dbgrid::DataControl(this);
    Data1->setObjectName(u("Data1"));
    Data1->setToolTip(u("Risultato della ricerca"));
    // Data1 starts where the grid ends: the grid's top 1170 plus its height 3690 gives 4860. Left
    // and width match as well, so the two rectangles have to change together.
    Data1->setGeometry(forms::twipsRect(240, 4860, 6750, 345));
    DBGrid1 = new dbgrid::DBGrid(this);
    DBGrid1->setObjectName(u("DBGrid1"));
    DBGrid1->setDataSource(Data1);
    DBGrid1->setAllowAddNew(false);
    DBGrid1->setAllowUpdate(false);
    DBGrid1->setGeometry(forms::twipsRect(240, 1170, 6750, 3690));
    Command2 = forms::commandButton(this, u("Command2"), u("&Esci"), u("Esce"), 6015, 5400, 975, 375);

    // The index is captured by value; a reference to i would dangle once the loop is over.
    for (int i = 0; i < 2; ++i)
        connect(Command1[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command1_Click(i); });
    connect(Command2, &QPushButton::clicked, this, [this] { unload(); });
}

DreamBookForm::~DreamBookForm() = default;

bool DreamBookForm::apri() {
    Data1->DatabaseName = database_;
    Data1->Connect = connect_;
    Data1->RecordSource = kTutti;
    // kTutti has no placeholder, so values left by an earlier search must not stay bound to it.
    Data1->Parameters.clear();
    try {
        Data1->Refresh();
        DBGrid1->setColumns({{u("id_smorfia"), u("id_smorfia"), 1100},
                             {u("Numero"), u("Numero"), 800},
                             {u("Descrizione"), u("Descrizione"), 3300},
                             {u("bitmap"), u("bitmap"), 1000}});
    } catch (const db::Error&) {
        dialogs::msgBox(u("Alcuni File necessari al programma sono stati spostati o danneggiati."),
                        dialogs::vbOKOnly | dialogs::vbExclamation, u("Errore."));
        return false;
    }
    return true;
}

void DreamBookForm::Form_Activate() {
    if (Data1->isOpen()) mostra(kTutti, {});
}

// `values` must follow the placeholders of `sql` in number and order. A db::Error from the refresh
// is not caught here; Command1_Click catches it for its searches.
void DreamBookForm::mostra(const std::string& sql, const std::vector<vb::Variant>& values) {
    Data1->RecordSource = sql;
    Data1->Parameters = values;
    Data1->Refresh();
}

QString DreamBookForm::conteggio() const {
    return Data1->Caption();
}

// `where` and `values` grow in step, one placeholder for each value. With the AND box ticked, 7
// and a pattern give "WHERE Numero = ? AND Descrizione GLOB ?", bound to 7 and the translated
// pattern in that order. `index` must be 0 or 1: without the AND box, another number would add no
// condition after WHERE.
void DreamBookForm::Command1_Click(int index) {
    const bool both = Check1->isChecked();
    // Blanks around the number are dropped, so a box of blanks counts as empty. The text is kept
    // as typed, because a blank can be part of the pattern.
    const QString n = Text1[0]->text().trimmed();
    const QString t = Text1[1]->text();
    std::vector<std::string> where;
    std::vector<vb::Variant> values;
    if (both || index == 0) {
        if (!n.isEmpty()) {
            bool ok = false;
            const int v = n.toInt(&ok);
            // `ok` is false for text that is no whole number or does not fit an int; 0 and 91 are
            // refused by the range, 1 and 90 pass. The return comes before any query, so the grid
            // and its count stay as they were.
            if (!ok || v < 1 || v > 90) {
                dialogs::msgBox(u("Inserire un numero compreso tra uno e novanta."),
                                dialogs::vbOKOnly | dialogs::vbExclamation, u("Errore."));
                Text1[0]->clear();
                Text1[0]->setFocus();
                return;
            }
            values.emplace_back(v);
        } else {
            // A value is pushed even here to keep the placeholders and values paired. Joined by
            // AND, it makes the combined search come out empty too, whatever the text.
            values.emplace_back(); // an empty box matches nothing
        }
        where.emplace_back("Numero = ?");
    }
    if (both || index == 1) {
        std::string pattern;
        try {
            pattern = db::accessLikeToSql(t.toStdString());
        } catch (const db::Error&) {
            dialogs::msgBox(u("Errore nell'inserimento dei dati per la ricerca."),
                            dialogs::vbOKOnly | dialogs::vbInformation, u("Errore."));
            return;
        }
        where.emplace_back("Descrizione GLOB ?");
        values.emplace_back(pattern);
    }
    std::string sql = "SELECT * FROM SMORFIA WHERE ";
    for (std::size_t k = 0; k < where.size(); ++k)
        sql += (k ? " AND " : "") + where[k];
    sql += " ORDER BY Descrizione ASC";
    // Override cursors stack, so this one needs exactly one restore. Catching db::Error around the
    // query lets a failed search still reach the lines that enable the window and restore the
    // cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    Data1->setCaption({});
    try {
        mostra(sql, values);
    } catch (const db::Error&) {
        Data1->setCaption({});
    }
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    // Data1 may have no recordset, which counts as nothing found. One entry has its own singular
    // wording; 12 entries give "12 argomenti associati".
    const db::Recordset* rs = Data1->Recordset();
    const long long found = rs ? rs->recordCount() : 0;
    if (found == 0)
        Data1->setCaption(u("Nessun argomento associato"));
    else if (found == 1)
        Data1->setCaption(u("1 argomento associato"));
    else
        Data1->setCaption(QString::number(found) + u(" argomenti associati"));
}

} // namespace sidewin
