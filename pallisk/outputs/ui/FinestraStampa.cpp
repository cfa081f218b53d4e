/*
 * Turns a source, the development on screen or a development file, into a grid of sestine and a
 * range to print. A derived window builds the shared controls with creaControlliComuni, is given a
 * source and then calls apriSorgente, which swaps in a new model and sets stampaDa and stampaA.
 * Leaving a range box clamps its text, and leaving the first one also moves the grid.
 * connect_stampe registers the handlers that open the windows and the callback that supplies the
 * rows on screen, which one static holder keeps for all windows.
 */
#include "pallisk/outputs/ui/FinestraStampa.h"

#include "dialogs/messages.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/listbar.h"
#include "forms/spinner.h"
#include "forms/twips.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/ui/Commands.h"
#include "pallisk/core/ui/frmDocument.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmopt.h"
#include "pallisk/engine/ui/frmSviluppo.h"
#include "pallisk/outputs/ui/frmprna4.h"
#include "pallisk/outputs/ui/frmprnsc.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

namespace pallisk {

namespace {

// The holder is empty until setSviluppoSchermo fills it, so it is tested before the call.
std::function<std::optional<RigheSviluppo>()>& schermo() {
    static std::function<std::optional<RigheSviluppo>()> f;
    return f;
}

} // namespace

ModelloStampa::ModelloStampa(QObject* parent, QString col0, QString col1)
    : QAbstractTableModel(parent), col0_(std::move(col0)), col1_(std::move(col1)) {}

void ModelloStampa::setRighe(RigheStampa righe) {
    // The row count changes with the rows, so the swap stands between the reset calls; without
    // them the views would keep indexes into the old rows.
    beginResetModel();
    righe_ = std::move(righe);
    endResetModel();
}

int ModelloStampa::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent is a cell, and cells have no children.
    if (parent.isValid()) return 0;
    // A view cannot hold more rows than an int counts; a development file holds far fewer.
    return static_cast<int>(std::min<long long>(righe_.n, 2'000'000'000LL));
}

int ModelloStampa::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ModelloStampa::data(const QModelIndex& index, int role) const {
    // A row past the end gives an empty value, so riga() and numero() are asked for ranks below n.
    // The sestina is fetched each time a view asks for its text; nothing is cached here.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= righe_.n) return {};
    const long long k = index.row();
    if (index.column() == 0) return QString::fromStdString(testoRiga(righe_.riga(k)));
    return QString::fromStdString(migliaia(righe_.numero(k)));
}

QVariant ModelloStampa::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? col0_ : col1_;
}

void FinestraStampa::setSviluppoSchermo(std::function<std::optional<RigheSviluppo>()> fn) {
    schermo() = std::move(fn);
}

FinestraStampa::FinestraStampa(QWidget* owner, const QString& name, const QString& caption)
    : forms::Form(owner ? owner->window() : nullptr,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(caption);
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::defaultFont());
    setWindowModality(Qt::ApplicationModal);
}

void FinestraStampa::creaControlliComuni(int gridLeftTw, int gridTopTw, int gridWidthTw, int gridHeightTw,
                                         int frameLeftTw, int frameTopTw) {
    // An empty model without headings, so that righe() and conteggio() have something to read
    // before a source is opened; apriSorgente replaces it.
    modello_ = new ModelloStampa(this, QString(), QString());
    DBGrid1 = forms::grid(this, QStringLiteral("DBGrid1"), modello_, gridLeftTw, gridTopTw, gridWidthTw,
                          gridHeightTw);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    Command5 = forms::commandButton(this, QStringLiteral("Command5"), QStringLiteral("|<"),
                                    QStringLiteral("Vai alla prima sestina"), gridLeftTw + gridWidthTw + 60,
                                    gridTopTw, 420, 375);
    Command4 = forms::commandButton(this, QStringLiteral("Command4"), QStringLiteral(">|"),
                                    QStringLiteral("Vai all'ultima sestina"), gridLeftTw + gridWidthTw + 60,
                                    gridTopTw + gridHeightTw - 375, 420, 375);
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    Frame2 = forms::frame(this, QStringLiteral("Frame2"), QStringLiteral("Sestine"), frameLeftTw, frameTopTw,
                          3495, 735);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    forms::label(Frame2, QStringLiteral("Label1"), QStringLiteral("Da:"), 120, 330, 330, 255, left);
    forms::label(Frame2, QStringLiteral("Label2"), QStringLiteral("A:"), 1800, 330, 270, 255, left);
    Text1 = new forms::MaskEdBox(Frame2, 9);
    Text2 = new forms::MaskEdBox(Frame2, 9);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    for (forms::MaskEdBox* b : {Text1, Text2}) {
        b->setFont(forms::defaultFont());
        b->setSelectAllOnFocus(true);
        b->installEventFilter(this);
    }
    forms::placeTw(Text1, 465, 300, 1215, 315);
    forms::placeTw(Text2, 2130, 300, 1215, 315);
    connect(Text1, &forms::TextBox::lostFocus, this, [this] { Text1_LostFocus(); });
    connect(Text2, &forms::TextBox::lostFocus, this, [this] { Text2_LostFocus(); });
}

bool FinestraStampa::eventFilter(QObject* o, QEvent* e) {
    // Enter moves on to the next control, as Tab does.
    if ((o == Text1 || o == Text2) && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Moving the focus also makes the box lose it, so the clamping runs as it does with
            // Tab. Returning true keeps the key from the box itself.
            focusNextChild();
            return true;
        }
    }
    return forms::Form::eventFilter(o, e);
}

bool FinestraStampa::apriSorgente() {
    // Cleared first, so that a source that is empty or cannot be read leaves no range from an
    // earlier opening.
    stampaDa = stampaA = 0;
    RigheStampa r;
    if (sorgente_.dblink == 1) {
        // The first pair of parentheses fetches the holder, the second calls the function in it.
        // With no function or no open development, r stays empty and the method still succeeds,
        // with a grid without rows.
        std::optional<RigheSviluppo> s = schermo() ? schermo()() : std::nullopt;
        if (s) r = righeSchermo(*s);
    } else {
        try {
            // The qualifier is needed: inside a member function a bare connect would find
            // QObject::connect.
            r = righeFile(sorgente_.dbStampa.toStdString(), pallisk::connect(PasswordKey::Archive));
        } catch (const std::exception& e) {
            dialogs::warn(QStringLiteral("Impossibile leggere lo sviluppo \"") + sorgente_.dbStampa +
                          QStringLiteral("\": ") + QString::fromUtf8(e.what()));
            return false;
        }
    }
    // The headings are fixed when a model is built and depend on the source, so a new model is
    // made instead of refilling the old one.
    auto* m = new ModelloStampa(
        this, sorgente_.dblink == 1 ? QStringLiteral("Sestine ok") : QStringLiteral("Giocata"),
        sorgente_.dblink == 1 ? QStringLiteral("Sestina numero") : QStringLiteral("Sestina"));
    m->setRighe(std::move(r));
    DBGrid1->setModel(m);
    // The old model is released once the view has let go of it, and modello_ must point to the new
    // one before conteggio() is asked below.
    modello_->deleteLater();
    modello_ = m;
    // An empty source has no rank 0 to ask for, so the range stays at 0 and the boxes are left as
    // they were.
    if (conteggio() > 0) {
        stampaDa = righe().numero(0);
        stampaA = righe().numero(conteggio() - 1);
        ripristinaIntervallo();
    }
    vaiA(0);
    return true;
}

void FinestraStampa::ripristinaIntervallo() {
    Text1->setText(QString::number(stampaDa));
    Text2->setText(QString::number(stampaA));
}

void FinestraStampa::vaiA(long long row) {
    // Callers may pass -1, as Command4_Click does for an empty source; such a row leaves the
    // selection alone.
    if (row < 0 || row >= conteggio()) return;
    const QModelIndex i = modello_->index(static_cast<int>(row), 0);
    DBGrid1->setCurrentIndex(i);
    DBGrid1->scrollTo(i, QAbstractItemView::PositionAtTop);
}

void FinestraStampa::Text1_LostFocus() {
    Text1->setText(
        QString::fromStdString(lasciaDa(Text1->text().toStdString(), Text2->text().toStdString())));
    // The clamped text is read again, since it may differ from what was typed. With A empty
    // lasciaDa sets no upper bound, so the jump has its own: with 7 sestine, 9 goes to number 7,
    // which is row 6.
    if (const std::optional<long long> da = valoreCasella(Text1->text().toStdString()))
        vaiA((*da > stampaA ? stampaA : *da) - 1);
}

void FinestraStampa::Text2_LostFocus() {
    Text2->setText(
        QString::fromStdString(lasciaA(Text2->text().toStdString(), Text1->text().toStdString(), stampaA)));
}

void FinestraStampa::Command5_Click() {
    vaiA(0);
}

void FinestraStampa::Command4_Click() {
    vaiA(conteggio() - 1);
}

// ---------------------------------------------------------------------------------------------

void connect_stampe(QWidget* main) {
    frmMain::setOpener(Command::frmopt, [main] { mostraOpzioni(main); });
    frmopt::setRicolora([] {
        const Module1& m = model();
        if (frmDocument* t = tavola())
            t->sideMenu()->setColors(forms::vbColor(static_cast<std::uint32_t>(m.coloreAlto1)),
                                     forms::vbColor(static_cast<std::uint32_t>(m.coloreBasso1)),
                                     forms::vbColor(static_cast<std::uint32_t>(m.coloreFont1)));
        if (m.svilAperto)
            if (frmSviluppo* s = finestraSviluppo()) s->applicaColori();
    });
    FinestraStampa::setSviluppoSchermo([]() -> std::optional<RigheSviluppo> {
        frmSviluppo* f = finestraSviluppo();
        // A window that exists but is not loaded counts as no development, and the print grid is
        // then empty.
        if (!f || !f->isLoaded()) return std::nullopt;
        return f->righe();
    });
    setFinestraStampa(QStringLiteral("schedina"),
                      [main](const SorgenteStampa& s) { mostraSchedine(main, s); });
    setFinestraStampa(QStringLiteral("foglio"), [main](const SorgenteStampa& s) { mostraReport(main, s); });
}

} // namespace pallisk
