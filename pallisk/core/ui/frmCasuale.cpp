/*
 * Asks how many numbers to draw and from which range, then plays the drawn numbers on the board.
 * Each box is checked when it loses the focus, by rules kept outside the form, and a refused value
 * is replaced and the focus brought back. "&OK" clears the board, draws, stores the numbers in the
 * model, closes the form and clicks them on the board. mostraCasuale makes a new form for each
 * use, which deletes itself after it is unloaded.
 */
#include "pallisk/core/ui/frmCasuale.h"

#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/spinner.h"
#include "forms/twips.h"
#include "pallisk/core/Casuale.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/ui/frmDocument.h"

#include <QKeyEvent>
#include <QPushButton>

namespace pallisk {

namespace {

constexpr int kWidthTw = 3360;
constexpr int kHeightTw = 2280;

// The three boxes differ only in name and place; each has room for two digits, enough for 1 to 90.
forms::MaskEdBox* twoDigitBox(QWidget* parent, const char* name, int leftTw, int topTw) {
    auto* box = new forms::MaskEdBox(parent, 2);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(forms::defaultFont());
    forms::placeTw(box, leftTw, topTw, 450, 315);
    return box;
}

} // namespace

// The parent is the owner's top-level window, while the owner itself is kept for centring.
frmCasuale::frmCasuale(QWidget* owner)
    : forms::Form(owner ? owner->window() : nullptr,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      owner_(owner) {
    setObjectName(QStringLiteral("frmCasuale"));
    setWindowTitle(QStringLiteral("Scelta casuale"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, kWidthTw, kHeightTw);
    setFont(forms::defaultFont());
    setWindowModality(Qt::ApplicationModal);

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    forms::label(this, QStringLiteral("Label1"), QStringLiteral("Scegli"), 240, 240, 600, 315, left);
    mskCasuali = twoDigitBox(this, "mskCasuali", 1080, 240);
    forms::label(this, QStringLiteral("Label2"), QStringLiteral("numeri"), 1650, 240, 900, 315, left);
    forms::label(this, QStringLiteral("Label3"), QStringLiteral("compresi fra"), 240, 720, 960, 315, left);
    mskMinCasuale = twoDigitBox(this, "mskMinCasuale", 1200, 720);
    forms::label(this, QStringLiteral("Label4"), QStringLiteral("e"), 1770, 720, 240, 315, Qt::AlignCenter);
    mskMaxCasuale = twoDigitBox(this, "mskMaxCasuale", 2130, 720);
    bOkCasuale = forms::commandButton(this, QStringLiteral("bOkCasuale"), QStringLiteral("&OK"), QString(),
                                      240, 1260, 1335, 375);
    bCancellaCasuale = forms::commandButton(this, QStringLiteral("bCancellaCasuale"),
                                            QStringLiteral("&Cancella"), QString(), 1785, 1260, 1335, 375);

    // Lets eventFilter see the keys before the boxes do.
    for (forms::MaskEdBox* box : {mskCasuali, mskMinCasuale, mskMaxCasuale})
        box->installEventFilter(this);
    // Any change of the count opens the range and "&OK" again.
    connect(mskCasuali, &QLineEdit::textChanged, this, [this] {
        setRangeEnabled(true);
        bOkCasuale->setEnabled(true);
    });
    connect(mskCasuali, &forms::TextBox::lostFocus, this, [this] { mskCasuali_LostFocus(); });
    connect(mskMinCasuale, &forms::TextBox::lostFocus, this, [this] { mskMinCasuale_LostFocus(); });
    connect(mskMaxCasuale, &forms::TextBox::lostFocus, this, [this] { mskMaxCasuale_LostFocus(); });
    connect(bOkCasuale, &QPushButton::clicked, this, [this] { bOkCasuale_Click(); });
    connect(bCancellaCasuale, &QPushButton::clicked, this, [this] { bCancellaCasuale_Click(); });
}

void frmCasuale::Form_Load() {
    Module1& m = model();
    // Clears slots 0 to 90. bOkCasuale_Click relies on it: the first zero marks the end of the
    // numbers drawn.
    for (std::size_t n = 0; n <= 90; ++n)
        m.giocati(n) = 0;
    mskMaxCasuale->setText(QStringLiteral("90"));
    mskMinCasuale->setText(QStringLiteral("1"));
    // Range and "&OK" stay closed until a count is typed, because textChanged of mskCasuali opens
    // them.
    setRangeEnabled(false);
    bOkCasuale->setEnabled(false);
    if (owner_) {
        forms::centreOver(this, owner_);
    } else {
        forms::centreOnScreen(this);
    }
}

bool frmCasuale::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Enter moves on to the next control, as Tab does.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            // The key is used up here, so Enter in a box never reaches "&OK".
            return true;
        }
    }
    return forms::Form::eventFilter(watched, e);
}

void frmCasuale::setRangeEnabled(bool on) {
    mskMinCasuale->setEnabled(on);
    mskMaxCasuale->setEnabled(on);
}

int frmCasuale::count() const {
    return valoreCasella(mskCasuali->text());
}

int frmCasuale::low() const {
    return valoreCasella(mskMinCasuale->text());
}

int frmCasuale::high() const {
    return valoreCasella(mskMaxCasuale->text());
}

void frmCasuale::mskCasuali_LostFocus() {
    // The count is judged against the range as it stands now, so a change of either end is checked
    // by that end's own handler.
    switch (controllaConteggio(mskCasuali->text(), low(), high())) {
    case EsitoConteggio::NonNumerico:
        // Without a number there is nothing to draw; typing in the count box opens the controls
        // again.
        bOkCasuale->setEnabled(false);
        setRangeEnabled(false);
        break;
    case EsitoConteggio::Svuota:
        mskCasuali->clear();
        // Brings the user back to the box just left, to type another count.
        mskCasuali->setFocus();
        break;
    case EsitoConteggio::Valido:
        bOkCasuale->setEnabled(true);
        break;
    }
}

void frmCasuale::mskMinCasuale_LostFocus() {
    // The lower end is tested together with the count and the upper end, since it can be a fair
    // number and still not fit them. A refusal restores 1, the value Form_Load gives.
    if (!minimoRifiutato(count(), low(), high())) return;
    mskMinCasuale->setText(QStringLiteral("1"));
    mskMinCasuale->setFocus();
}

void frmCasuale::mskMaxCasuale_LostFocus() {
    // The same test for the upper end, which goes back to 90.
    if (!massimoRifiutato(count(), low(), high())) return;
    mskMaxCasuale->setText(QStringLiteral("90"));
    mskMaxCasuale->setFocus();
}

void frmCasuale::bOkCasuale_Click() {
    frmDocument* board = tavola();
    if (board) board->bAzzera_Click();
    std::mt19937 rng = generatoreCasuale();
    // Count and range are read from the boxes here, before the form is unloaded.
    const std::vector<int> drawn = estraiCasuali(count(), low(), high(), rng);
    Module1& m = model();
    // Stored from slot 1: five drawn numbers fill slots 1 to 5 and slot 6 is left as it was.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        m.giocati(i + 1) = static_cast<Integer>(drawn[i]);
    unload();
    // Without a board the numbers are in the model all the same; only the marking is left out.
    if (!board) return;
    // Stops at the first zero, or after slot 90 when all the numbers were drawn. Cells count from
    // 0, so number 1 is cell 0.
    for (std::size_t i = 1; i <= 90 && m.giocati(i) != 0; ++i)
        board->CliccaNumero(m.giocati(i) - 1);
}

void frmCasuale::bCancellaCasuale_Click() {
    unload();
}

frmCasuale* mostraCasuale(QWidget* owner) {
    auto* w = new frmCasuale(owner);
    // Deletion waits for the event loop, so bOkCasuale_Click can still finish after its own
    // unload(). The caller does not own the pointer returned and must not use it once the form has
    // closed.
    w->onNextUnload([w](bool) { w->deleteLater(); });
    w->load();
    forms::showAndActivate(w);
    // After showing, so that typing starts in the count box.
    w->mskCasuali->setFocus();
    return w;
}

} // namespace pallisk
