/*
 * Shows one record source in a grid and rebuilds its SQL whenever the user sorts, filters or
 * switches between the two distance sources. Form_Load takes the members set by the opener and
 * runs the plain source; later changes go through apri, which composes the statement from base_,
 * filtri_, valoriFiltri_ and campoOrdine_, and goes back to the previous one on failure. After a
 * read, colonne derives captions, widths and editing rights from the fields; disponi sizes the
 * window from those widths. Edits of the draws pass through onValidate, which asks the user and
 * posts ricostruisci to run afterwards.
 */
#include "pallisk/outputs/ui/frmDataGrid.h"

#include "db/recordset.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/twips.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/ui/Module1_ui.h"
#include "pallisk/core/ui/SideWindows.h"
#include "pallisk/core/ui/frmWait.h"
#include "pallisk/outputs/Filtro.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace pallisk {

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// A plain substring match that ignores case, so a stem such as "RITARD" also finds longer words,
// and a title like "SPOGLIO di prova.svi" counts as a check view.
bool hasWord(const QString& title, const char* word) {
    return title.contains(QLatin1String(word), Qt::CaseInsensitive);
}

constexpr const char* kCampoEstrazione = "id_estrazione";

} // namespace

frmDataGrid::frmDataGrid(QWidget* parent) : forms::Form(parent, Qt::Widget) {
    setObjectName(u("frmDataGrid"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    picButtons1 = new QWidget(this);
    picButtons1->setObjectName(u("picButtons_1"));
    picButtons1->setFixedHeight(forms::twipsToPx(525));
    lblSestina = forms::label(picButtons1, u("lblSestina"), u("Sestina vincente:"), 120, 120, 4200, 285);
    lblJolly = forms::label(picButtons1, u("lblJolly"), u("Jolly:"), 4440, 120, 1500, 285);
    lblSestina->hide();
    lblJolly->hide();
    v->addWidget(picButtons1);

    Data1 = new dbgrid::DataControl(this);
    Data1->setObjectName(u("Data1"));
    Data1->hide();
    grdDataGrid = new dbgrid::DBGrid(this);
    grdDataGrid->setObjectName(u("grdDataGrid"));
    grdDataGrid->setDataSource(Data1);
    grdDataGrid->installEventFilter(this);
    // Without clickable sections the header emits no sectionClicked, and sorting by a header click
    // would stop working.
    grdDataGrid->horizontalHeader()->setSectionsClickable(true);
    v->addWidget(grdDataGrid, 1);

    picButtons0 = new QWidget(this);
    picButtons0->setObjectName(u("picButtons_0"));
    picButtons0->setFixedHeight(forms::twipsToPx(375));
    // The layout places the buttons, so the zero positions passed to the helpers below do not
    // matter.
    auto* h = new QHBoxLayout(picButtons0);
    h->setContentsMargins(2, 2, 2, 2);
    const auto picture = [&](const char* name, QStyle::StandardPixmap px, const char* tip) {
        QPushButton* b =
            forms::pictureButton(picButtons0, u(name), style()->standardIcon(px), u(tip), 0, 0, 375, 330);
        h->addWidget(b);
        return b;
    };
    bPrimo = picture("bPrimo", QStyle::SP_MediaSkipBackward, "Vai al primo record");
    bUltimo = picture("bUltimo", QStyle::SP_MediaSkipForward, "Vai all'ultimo record");
    const auto button = [&](const char* name, const char* caption) {
        QPushButton* b = forms::commandButton(picButtons0, u(name), u(caption), {}, 0, 0, 975, 330);
        h->addWidget(b);
        return b;
    };
    cmdClose = button("cmdClose", "&Chiudi");
    cmdFilter = button("cmdFilter", "&Filtro");
    cmdAiuto = button("cmdAiuto", "&Aiuto");
    bElimina = button("bElimina", "&Elimina");
    bAggiorna = button("bAggiorna", "Agg&iorna");
    optDistanze[0] =
        forms::optionButton(picButtons0, u("optDistanze_0"), u("Distanze pari"), 0, 0, 1400, 330);
    optDistanze[1] = forms::optionButton(picButtons0, u("optDistanze_1"), u("Distanze"), 0, 0, 1100, 330);
    h->addWidget(optDistanze[0]);
    h->addWidget(optDistanze[1]);
    h->addStretch(1);
    v->addWidget(picButtons0);

    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdFilter, &QPushButton::clicked, this, [this] { cmdFilter_Click(); });
    connect(cmdAiuto, &QPushButton::clicked, this,
            [this] { side_windows().showAiuti(u("man20.rtf"), this); });
    connect(bPrimo, &QPushButton::clicked, this, [this] { bPrimo_Click(); });
    connect(bUltimo, &QPushButton::clicked, this, [this] { bUltimo_Click(); });
    connect(bAggiorna, &QPushButton::clicked, this, [this] { bAggiorna_Click(); });
    connect(bElimina, &QPushButton::clicked, this, [this] { bElimina_Click(); });
    // The clicked signal fires for the user's action but not for setChecked, so Form_Load and
    // optDistanze_Click can set a button without running the handler again.
    for (int i = 0; i < 2; ++i)
        connect(optDistanze[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { optDistanze_Click(i); });
    connect(grdDataGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { intestazione_Click(c); });
    connect(grdDataGrid, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { grdDataGrid_DblClick(i.row()); });
    connect(Data1, &dbgrid::DataControl::Validate, this,
            [this](dbgrid::DataAction a, bool* cancel) { onValidate(static_cast<int>(a), cancel); });
    connect(Data1, &dbgrid::DataControl::Error, this, [this](const QString&, bool*) {
        // The control shows the refusal; nothing was stored, so there is nothing to rebuild.
        ricostruzione_ = false;
    });
}

frmDataGrid::~frmDataGrid() = default;

void frmDataGrid::Form_Load() {
    if (menuArch) menuArch->setChecked(true);
    // Filters and sort are composed on top of base_, which stays free of them; sorgente keeps what
    // the opener set, even after a switch of the distance source.
    base_ = sorgente;
    filtri_.clear();
    valoriFiltri_.clear();
    campoOrdine_.clear();
    optDistanze[0]->setChecked(true);
    Data1->DatabaseName = database;
    Data1->Connect = connessione;
    setWindowTitle(titolo);
    if (!icona.isEmpty()) {
        setWindowIcon(QIcon(icona));
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setWindowIcon(windowIcon());
    }
    const bool distanzeView = hasWord(titolo, "distanze");
    optDistanze[0]->setVisible(distanzeView);
    optDistanze[1]->setVisible(distanzeView);
    lblSestina->setVisible(!sestina.isEmpty());
    lblJolly->setVisible(!jolly.isEmpty());
    lblSestina->setText(u("Sestina vincente: ") + sestina);
    lblJolly->setText(u("Jolly: ") + jolly);
    // The first label must take the width of its new text before the second is placed to its
    // right, or the two could overlap.
    lblSestina->adjustSize();
    lblJolly->move(lblSestina->x() + lblSestina->width() + forms::twipsToPx(240), lblJolly->y());
    picButtons1->setVisible(hasWord(titolo, "SPOGLIO"));
    // The wait window plays its animation while the rows are read.
    model().soloAnimazione = true;
    waitWindow().mostra();
    StatoBarra(u("Attendi: sto esaminando l'archivio"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack, so the success path and the failure path must each call this once to
    // balance the cursor set above. On failure it runs before the message, which then appears
    // without the wait cursor.
    const auto fine = [] {
        QApplication::restoreOverrideCursor();
        StatoBarra({});
        chiudiAttesa();
    };
    try {
        Data1->Parameters = parametri;
        Data1->RecordSource = base_;
        attuale_ = base_;
        Data1->Refresh();
    } catch (const std::exception& e) {
        fine();
        dialogs::msgBox(u("Error: ") + QString::fromStdString(e.what()));
        // The unload is posted to the event loop, so it runs after this load has returned and not
        // in the middle of it.
        QTimer::singleShot(0, this, [this] { unload(); });
        return;
    }
    fine();
    // The order matters: disponi adds up the column widths that colonne sets.
    colonne();
    disponi();
}

void frmDataGrid::Form_Unload(bool&) {
    Data1->close();
    // A visButt of 0 means that no toolbar button belongs to this window, so there is none to
    // release.
    if (rilasciaBottone && visButt > 0) rilasciaBottone(visButt);
    if (menuArch) menuArch->setChecked(false);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->hide();
}

// The first field alone decides: a source with id_estrazione further along is shown without
// editing. A missing recordset or one without fields gives false, which also keeps front() off an
// empty list.
bool frmDataGrid::archivioDraws() const {
    const db::Recordset* rs = const_cast<dbgrid::DataControl*>(Data1)->Recordset();
    return rs && rs->fieldCount() > 0 &&
           QString::fromStdString(rs->fieldNames().front()) == QLatin1String(kCampoEstrazione);
}

// Composes the statement and runs it. With two filters a and b and a descending sort on x, "SELECT
// * FROM t" becomes SELECT * FROM t WHERE (a) AND (b) ORDER BY "x" DESC. On failure it returns
// false, and intestazione_Click and filtra then put back the members they had changed.
bool frmDataGrid::apri() {
    std::string sql = base_;
    std::vector<vb::Variant> valori = parametri;
    // A plain "SELECT * FROM t ..." stays plain, so the draws stay editable; any other source is
    // taken as a whole.
    const bool semplice = QString::fromStdString(sql).startsWith(u("SELECT * FROM "), Qt::CaseInsensitive) &&
                          !QString::fromStdString(sql).contains(u(" ORDER BY "), Qt::CaseInsensitive);
    // Wrapped this way, the conditions and the sort apply to the result columns of the query,
    // whatever clauses it holds inside. With no filter and no sort the source runs unchanged.
    if (!semplice && (!filtri_.empty() || !campoOrdine_.isEmpty())) sql = "SELECT * FROM (" + sql + ")";
    if (!filtri_.empty()) {
        // In a wrapped source a WHERE belongs to the inner query, so only a plain source can
        // already have one at this level; the filters then join it with AND.
        const bool where =
            semplice && QString::fromStdString(sql).contains(u(" WHERE "), Qt::CaseInsensitive);
        sql += where ? " AND " : " WHERE ";
        for (std::size_t k = 0; k < filtri_.size(); ++k)
            sql += (k ? " AND (" : "(") + filtri_[k] + ")";
        // The source's own values come first because its text stands before the filters; the
        // filter values follow in the order in which the filters were added.
        valori.insert(valori.end(), valoriFiltri_.begin(), valoriFiltri_.end());
    }
    if (!campoOrdine_.isEmpty()) {
        QString f = campoOrdine_;
        // A double quote inside a quoted SQL name has to be written twice, or it would end the
        // name early.
        f.replace(QChar(u'"'), u("\"\""));
        sql += " ORDER BY \"" + f.toStdString() + "\"" + (discendente_ ? " DESC" : " ASC");
    }
    const std::string prima = Data1->RecordSource;
    const std::vector<vb::Variant> primaValori = Data1->Parameters;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Data1->RecordSource = sql;
        Data1->Parameters = valori;
        Data1->Refresh();
        // Set only once the refresh has succeeded, so after a failed sort or filter it still names
        // the earlier statement.
        attuale_ = sql;
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        // The rows shown before stay.
        Data1->RecordSource = prima;
        Data1->Parameters = primaValori;
        try {
            Data1->Refresh();
        } catch (const std::exception&) {
        }
        dialogs::msgBox(u("Errore: ") + QString::fromStdString(e.what()));
        return false;
    }
    QApplication::restoreOverrideCursor();
    colonne();
    return true;
}

// Runs after every successful read, since a new source can bring other fields. For the draws it
// also shows both navigation buttons again, undoing the hiding done by bPrimo_Click and
// bUltimo_Click.
void frmDataGrid::colonne() {
    db::Recordset* rs = Data1->Recordset();
    if (!rs) return;
    std::vector<dbgrid::GridColumn> cols;
    const QFontMetrics fm(grdDataGrid->font());
    const std::vector<std::string> names = rs->fieldNames();
    for (std::size_t c = 0; c < names.size(); ++c) {
        const QString field = QString::fromStdString(names[c]);
        QString caption = c == 0 && field == QLatin1String(kCampoEstrazione) ? u("numero estraz.") : field;
        // Both markers are five characters long, so reversing the sort does not by itself change
        // the column's width.
        if (!campoOrdine_.isEmpty() && field == campoOrdine_)
            caption += discendente_ ? u(" disc") : u(" asc ");
        QString cell;
        // Only the first row is measured, which keeps the cost independent of the number of rows;
        // an empty result leaves the width to the caption.
        if (rs->recordCount() > 0) cell = dbgrid::displayText(Data1->model()->value(0, static_cast<int>(c)));
        const int chars = static_cast<int>(std::max(caption.size(), cell.size()));
        // Widths are in twips: 14 characters give 114 * 14 + 240 = 1836, 4 characters give 696 and
        // are raised to 700, and 40 characters give 4800 and are cut to 4000.
        cols.emplace_back(field, caption, std::clamp(114 * chars + 240, 700, 4000));
    }
    grdDataGrid->setColumns(std::move(cols));
    const bool draws = archivioDraws();
    bPrimo->setVisible(draws);
    bUltimo->setVisible(draws);
    bElimina->setVisible(draws);
    bAggiorna->setVisible(draws);
    grdDataGrid->setAllowAddNew(draws);
    grdDataGrid->setAllowUpdate(draws);
}

QStringList frmDataGrid::intestazioni() const {
    QStringList out;
    for (const dbgrid::GridColumn& c : Data1->model()->columns())
        out << c.caption;
    return out;
}

// Called at load and when the distance source changes, but not after a sort or filter, so a view
// filtered down to 3 rows keeps its size and its filter button.
void frmDataGrid::disponi() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    const bool spoglio = hasWord(titolo, "SPOGLIO");
    const bool distanzeView = hasWord(titolo, "distanze");
    const int shown = Data1->model()->rowCount();
    // With 5 rows an ordinary view gets room for 7 and a check view for 6; 30 rows are capped at
    // 22. The second distance source has a fixed height of 17 rows.
    const int rows = optDistanze[1]->isChecked() ? 17 : std::min(shown + (spoglio ? 1 : 2), 22);
    const int rowH = grdDataGrid->verticalHeader()->defaultSectionSize();
    int widthTw = 700;
    for (const dbgrid::GridColumn& c : Data1->model()->columns())
        widthTw += c.widthTw;
    if (distanzeView || spoglio) widthTw += 1400;
    // The lower bound leaves room for the button strip when the columns are few or narrow.
    const int width = std::max(forms::twipsToPx(widthTw), 3 * cmdAiuto->width() + 80 + bPrimo->width() * 2);
    const int height = (rows + 1) * rowH + picButtons0->height() + (spoglio ? picButtons1->height() : 0) + 8;
    cmdFilter->setVisible(shown > 10);
    if (sub) {
        QSize area = sub->mdiArea() ? sub->mdiArea()->viewport()->size() : QSize(width, height);
        // The window stays within the visible client area: a content width of 600 asks for 616,
        // but an area 500 wide limits it to 500.
        sub->resize(std::min(width + 16, area.width()), std::min(height + 32, area.height()));
        sub->move(0, 0);
    } else {
        resize(width, height);
    }
}

void frmDataGrid::intestazione_Click(int column) {
    db::Recordset* rs = Data1->Recordset();
    if (!rs || column < 0 || column >= rs->fieldCount()) return;
    const QString before = campoOrdine_;
    const bool beforeDesc = discendente_;
    campoOrdine_ = QString::fromStdString(rs->fieldNames()[static_cast<std::size_t>(column)]);
    // The direction alternates with every click, whichever column is hit: the first click sorts
    // ascending, and the next one descending even on another column.
    discendente_ = sortDisc == 1;
    sortDisc = 1 - sortDisc;
    // Going back to the earlier field and direction keeps a later apri from repeating the sort
    // that failed.
    if (!apri()) {
        campoOrdine_ = before;
        discendente_ = beforeDesc;
    }
}

void frmDataGrid::cmdFilter_Click() {
    const QString e = dialogs::inputBox(u("Immetti l'espressione per il filtro:"));
    if (e.trimmed().isEmpty()) return;
    filtra(e);
}

bool frmDataGrid::filtra(const QString& espressione) {
    db::Recordset* rs = Data1->Recordset();
    if (!rs) return false;
    QStringList campi;
    for (const std::string& n : rs->fieldNames())
        campi << QString::fromStdString(n);
    CondizioneSql c;
    try {
        c = traduciFiltro(espressione, campi);
    } catch (const FiltroNonValido& e) {
        dialogs::msgBox(u("Errore: ") + QString::fromStdString(e.what()));
        return false;
    }
    filtri_.push_back(c.sql);
    // The old count allows an exact undo: with 2 values in force and 1 added, a failed read cuts
    // the list from 3 back to 2, in step with the condition removed from filtri_.
    const std::size_t n = valoriFiltri_.size();
    valoriFiltri_.insert(valoriFiltri_.end(), c.valori.begin(), c.valori.end());
    if (apri()) return true;
    filtri_.pop_back();
    valoriFiltri_.resize(n);
    return false;
}

void frmDataGrid::grdDataGrid_DblClick(int row) {
    if (!hasWord(titolo, "FREQUENZ") && !hasWord(titolo, "RITARD")) return;
    if (puoSegnare && !puoSegnare()) return;
    // The number is read from the first column, whichever cell was hit. Non-numeric values, values
    // outside 1 to 90 and fractions such as 12.5 are ignored.
    const vb::Variant v = Data1->model()->value(row, 0);
    if (!v.isNumeric()) return;
    const double d = v.toDouble();
    if (d < 1 || d > 90 || d != static_cast<double>(static_cast<int>(d))) return;
    if (segnaNumero) segnaNumero(static_cast<int>(d));
}

void frmDataGrid::bPrimo_Click() {
    Data1->moveFirst();
    // Each of the two buttons hides itself and shows the other, so the one left leads to the
    // opposite end.
    bPrimo->hide();
    bUltimo->show();
}

void frmDataGrid::bUltimo_Click() {
    Data1->moveLast();
    bUltimo->hide();
    bPrimo->show();
}

void frmDataGrid::bAggiorna_Click() {
    if (Data1->editRow() >= 0) Data1->updateRecord();
}

void frmDataGrid::bElimina_Click() {
    // The blank row for a new draw is not a stored record, so there is nothing to delete there.
    // The question to the user comes from onValidate.
    if (Data1->currentRow() < 0 || Data1->onNewRow()) return;
    Data1->deleteRecord();
}

// Setting *cancel refuses the action. Views other than the draws pass without a question.
void frmDataGrid::onValidate(int action, bool* cancel) {
    if (!archivioDraws()) return;
    const auto a = static_cast<dbgrid::DataAction>(action);
    if (a == dbgrid::DataAction::Delete) {
        if (dialogs::msgBox(u("Vuoi cancellare la riga corrente?"), dialogs::vbYesNo | dialogs::vbQuestion) !=
            dialogs::vbYes) {
            *cancel = true;
            return;
        }
        ricostruzione_ = true;
        // Validate comes before the row is deleted or stored, so the rebuild is posted to run
        // after the control has finished. If the control reports an error meanwhile, its handler
        // clears ricostruzione_ and the posted call does nothing.
        QTimer::singleShot(0, this, [this] { ricostruisci(); });
        return;
    }
    // With no row in edit, or while the data is being closed, no question is asked and no rebuild
    // is posted.
    if (Data1->editRow() < 0 || a == dbgrid::DataAction::Close || a == dbgrid::DataAction::Unload) return;
    if (dialogs::msgBox(u("Aggiorno l'archivio?"), dialogs::vbYesNo | dialogs::vbQuestion) !=
        dialogs::vbYes) {
        *cancel = true;
        return;
    }
    if (Data1->onNewRow()) {
        // A new draw's number follows the highest of the archive, whatever the view shows.
        if (prossimoId) Data1->setField(Data1->editRow(), u(kCampoEstrazione), vb::Variant(prossimoId()));
    }
    ricostruzione_ = true;
    QTimer::singleShot(0, this, [this] { ricostruisci(); });
}

void frmDataGrid::ricostruisci() {
    if (!ricostruzione_) return;
    // Clearing the flag first makes several posted calls end in one rebuild. The rebuild comes
    // before apri so that the view reads its result.
    ricostruzione_ = false;
    if (dopoModifica) dopoModifica();
    apri();
}

void frmDataGrid::optDistanze_Click(int index) {
    base_ = index == 0 ? distpari : distanze;
    // The filters and the sort name fields of the source being left, so they are dropped before
    // the other one is read.
    filtri_.clear();
    valoriFiltri_.clear();
    campoOrdine_.clear();
    // disponi reads this button to choose the number of rows, so it must be set before that call.
    optDistanze[static_cast<std::size_t>(index)]->setChecked(true);
    apri();
    disponi();
}

void frmDataGrid::cmdClose_Click() {
    sestina.clear();
    jolly.clear();
    unload();
}

bool frmDataGrid::eventFilter(QObject* watched, QEvent* e) {
    if (watched == grdDataGrid && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Copies the displayed text of the current cell only. The key is consumed even without a
        // current cell, so the grid's own copy handling does not run.
        if (k->matches(QKeySequence::Copy)) {
            const QModelIndex i = grdDataGrid->currentIndex();
            if (i.isValid()) QApplication::clipboard()->setText(i.data(Qt::DisplayRole).toString());
            return true;
        }
    }
    return forms::Form::eventFilter(watched, e);
}

} // namespace pallisk
