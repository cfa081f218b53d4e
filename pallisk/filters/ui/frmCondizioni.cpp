/*
 * Lets the user set conditions on the combinations made from the numbers played: fixed numbers,
 * consecutive pairs, sums, even numbers, distances and sections. Loading copies the model's
 * conditions into the working copy k_, control handlers write changes there, and OK has the copy
 * checked and committed before unloading. Some checks already write to the model when a field or
 * tab is left. The flags mostrando_, cambiato and pulendo keep handlers from taking the code's own
 * updates for user input. The openers at the end reuse a loaded window, which a refused OK leaves
 * in place, hidden or not.
 */
#include "pallisk/filters/ui/frmCondizioni.h"

#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/spinner.h"
#include "forms/tabstrip.h"
#include "forms/ticklist.h"
#include "forms/twips.h"
#include "pallisk/core/ui/Module1_ui.h"
#include "pallisk/core/ui/SideWindows.h"
#include "pallisk/core/ui/frmDocument.h"
#include "pallisk/core/ui/frmMain.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>

namespace pallisk {

namespace {

// The QPointer turns null by itself if Qt destroys the window with its parent, so the openers
// cannot be left with a dangling pointer.
QPointer<frmCondizioni>& instance() {
    static QPointer<frmCondizioni> w;
    return w;
}

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// The tabs: placed at the top of the window, the buttons at their right.
constexpr int kTabsLeftTw = 120;
constexpr int kTabsTopTw = 120;
constexpr int kTabsWidthTw = 9840;
constexpr int kTabsHeightTw = 6840;
constexpr int kTabRowTw = 375;
// 120 + 9840 + 240 = 10200 twips: the buttons follow the tabs' width, with a gap of 240.
constexpr int kButtonLeftTw = kTabsLeftTw + kTabsWidthTw + 240;
constexpr int kButtonWidthTw = 1215;
constexpr int kButtonHeightTw = 375;
constexpr int kComboWidthTw = 855;
constexpr int kRowTw = 315;

void avvisa(const QString& text, const char* title = "Attenzione") {
    dialogs::msgBox(text, dialogs::vbOKOnly | dialogs::vbInformation, u(title));
}

// Adding entries to an empty list that cannot be edited makes Qt select the first one. The callers
// connect their handlers after this returns, so that selection is not taken for a choice.
QComboBox* lista(QWidget* parent, const QString& name, const QStringList& items, int leftTw, int topTw,
                 int widthTw = kComboWidthTw) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(false);
    c->addItems(items);
    c->setFont(forms::defaultFont());
    forms::placeTw(c, leftTw, topTw, widthTw, kRowTw);
    return c;
}

// The extra first entry shifts the positions. With 1 to 5 the position equals the number, while
// with 0 to 6 the entry "0" is at position 1 and "6" at 7. If to is less than from, only the first
// entry is left.
QStringList voci(int from, int to, const QString& first) {
    QStringList l{first};
    for (int i = from; i <= to; ++i)
        l << QString::number(i);
    return l;
}

// A position outside the list selects nothing instead of being passed on. The list must already
// hold its entries, or a valid position is lost too.
void setIndex(QComboBox* c, int pos) {
    c->setCurrentIndex(pos >= 0 && pos < c->count() ? pos : -1);
}

// The empty field and kVuoto stand for each other here and in valoreCampo, so a field left blank
// stays distinct from a typed 0.
QString testoCampo(int v) {
    return v == kVuoto ? QString() : QString::number(v);
}
int valoreCampo(const forms::MaskEdBox* b) {
    return b->text().trimmed().isEmpty() ? kVuoto : b->value();
}

QLabel* testa(QWidget* page, const char* name, const char* caption, int leftTw, int topTw, int widthTw = 0,
              int heightTw = 0) {
    QLabel* l = forms::label(page, u(name), u(caption), leftTw, topTw, widthTw, heightTw);
    // Only a heading with a given width has something to wrap against.
    if (widthTw > 0) l->setWordWrap(true);
    return l;
}

} // namespace

frmCondizioni::frmCondizioni(frmMain& main) : forms::Form(nullptr, Qt::Widget), main_(main) {
    setObjectName(QStringLiteral("frmCondizioni"));
    setWindowTitle(QStringLiteral("Condizioni"));
    setFont(forms::defaultFont());
    setAutoFillBackground(true);

    const std::vector<QString> captions = {
        titoloScheda(0), titoloScheda(1), titoloScheda(2), titoloScheda(3),
        titoloScheda(4), titoloScheda(5), titoloScheda(6),
    };
    // The strip comes before the pages, because the build methods put their controls on its pages
    // and buildCoppia compares against them.
    sstCondizioni = new forms::TabStrip(this, QStringLiteral("sstCondizioni"), captions, {kTabCondizioni},
                                        kTabsLeftTw, kTabsTopTw, kTabsWidthTw, kTabsHeightTw, kTabRowTw);
    buildFissi(sstCondizioni->page(TabFissi));
    buildCoppia(sstCondizioni->page(TabConsecutivita),
                "Fissa il numero di coppie formate da numeri consecutivi", "cmbConsMin", "cmbConsMax", false);
    buildCoppia(sstCondizioni->page(TabInterruzioni),
                "Fissa il numero di coppie formate da numeri non consecutivi", "cmbIntMin", "cmbIntMax",
                false);
    buildSomme(sstCondizioni->page(TabSomme));
    buildPari(sstCondizioni->page(TabPari));
    buildDistanze(sstCondizioni->page(TabDistanze));
    buildSezioni(sstCondizioni->page(TabSezioni));
    // Connected once the pages are built, since the handler checks the tab being left through the
    // working copy.
    connect(sstCondizioni, &forms::TabStrip::tabChanged, this, [this](int t) { sstCondizioni_Click(t); });

    // The rows are 480 twips apart, starting below the row of tabs: row 0 is at 120 + 375 + 120 =
    // 615 and row 1 at 1095.
    auto button = [this](const char* name, const char* caption, int row) {
        QPushButton* b =
            forms::commandButton(this, u(name), u(caption), QString(), kButtonLeftTw,
                                 kTabsTopTw + kTabRowTw + 120 + row * 480, kButtonWidthTw, kButtonHeightTw);
        return b;
    };
    bOkCondizioni = button("bOkCondizioni", "&OK", 0);
    bCancellaCondizioni = button("bCancellaCondizioni", "&Cancella", 1);
    bArchivio = button("bArchivio", "A&rchivio", 2);
    bAiutoCondizioni = button("bAiutoCondizioni", "&Aiuto", 3);
    connect(bOkCondizioni, &QPushButton::clicked, this, [this] { bOkCondizioni_Click(); });
    connect(bCancellaCondizioni, &QPushButton::clicked, this, [this] { bCancellaCondizioni_Click(); });
    connect(bArchivio, &QPushButton::clicked, this, [this] { bArchivio_Click(); });
    connect(bAiutoCondizioni, &QPushButton::clicked, this, [this] { bAiutoCondizioni_Click(); });
    // "&Cancella" is the window's cancel button.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape acts only while the focus is in this window or its children, so the rest of the main
    // window keeps its own use of the key.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, bCancellaCondizioni, &QPushButton::click);
}

frmCondizioni::~frmCondizioni() = default;

void frmCondizioni::buildFissi(QWidget* page) {
    testa(page, "Label1", "Scegli i numeri fissi dalla lista di quelli giocati", 240, 240);
    testa(page, "Label2", "Numeri giocati", 240, 720);
    lstGiocati = new forms::TickList(page, QStringLiteral("lstGiocati"), 240, 960, 1455, 4800);
    connect(lstGiocati, &forms::TickList::itemCheck, this, [this](int i) { lstGiocati_ItemCheck(i); });
    // The boxes are counted from 1 as in their names, while k_.fisso counts from 0: box 1 shows
    // k_.fisso[0].
    for (int k = 1; k <= kMaxFissi; ++k) {
        const int top = 960 + (k - 1) * 480;
        forms::TextBox* b =
            forms::textBox(page, QStringLiteral("txtFisso_%1").arg(k), 2160, top, 615, kRowTw);
        // The boxes only display what is ticked in the list, so they accept no typing, and they
        // stay hidden until mostraFissi finds a number for them.
        b->setLocked(true);
        b->setEnabled(false);
        b->setAlignment(Qt::AlignCenter);
        b->setVisible(false);
        txtFisso[static_cast<std::size_t>(k)] = b;
        QLabel* l =
            forms::label(page, QStringLiteral("labFisso_%1").arg(k), QStringLiteral("fisso"), 2880, top);
        l->setVisible(false);
        labFisso[static_cast<std::size_t>(k)] = l;
    }
}

// Builds the tab for consecutive pairs or the one for interruptions, which have the same layout.
// The page passed in decides which members and which pair of k_ the two lists are tied to.
void frmCondizioni::buildCoppia(QWidget* page, const char* heading, const char* minName, const char* maxName,
                                bool pari) {
    testa(page, "Label1", heading, 240, 240);
    testa(page, "Label2", "Minimo", 1200, 1200);
    testa(page, "Label3", "Massimo", 2640, 1200);
    const QStringList items = pari ? voci(0, 6, QString()) : voci(1, 5, QString());
    QComboBox* lo = lista(page, u(minName), items, 1200, 1440);
    QComboBox* hi = lista(page, u(maxName), items, 2640, 1440);
    // The handlers keep this pointer for the window's whole life. It stays valid because Form_Load
    // assigns a new value to k_ in place, without moving it.
    Coppia* c = nullptr;
    if (page == sstCondizioni->page(TabConsecutivita)) {
        cmbConsMin = lo, cmbConsMax = hi, c = &k_.cons;
    } else {
        cmbIntMin = lo, cmbIntMax = hi, c = &k_.inte;
    }
    connect(lo, &QComboBox::currentIndexChanged, this, [this, c](int i) {
        // While mostra sets the lists from k_, their change signals must not write back into it.
        if (!mostrando_) c->min = i;
    });
    connect(hi, &QComboBox::currentIndexChanged, this, [this, c](int i) {
        if (!mostrando_) c->max = i;
    });
}

void frmCondizioni::buildSomme(QWidget* page) {
    testa(page, "Label1", "Scegli la somma minima e massima delle sestine da considerare", 240, 240);
    testa(page, "Label2", "Somma minima:", 960, 840);
    testa(page, "Label3", "Somma massima:", 2880, 840);
    for (int r = 1; r <= 3; ++r) {
        const int top = 1080 + (r - 1) * 480;
        forms::label(page, QStringLiteral("Label%1").arg(r + 3), QStringLiteral("%1:").arg(r), 480, top, 360,
                     kRowTw);
        // The outer function captures by reference and runs only inside the loop. The handlers it
        // connects run long afterwards, so they hold copies of b, r and minima.
        auto make = [&](const QString& name, int left, bool minima) {
            auto* b = new forms::MaskEdBox(page, 3);
            b->setObjectName(name);
            b->setFont(forms::defaultFont());
            b->setSelectAllOnFocus(true);
            forms::placeTw(b, left, top, 735, kRowTw);
            // The value is stored at each key but its range is checked only when the focus leaves.
            // Typing 30 passes through 3, which a check at each key would refuse.
            connect(b, &QLineEdit::textChanged, this, [this, b, r, minima] {
                if (mostrando_) return;
                // Rows count from 1 in the names and box arrays but from 0 in k_.somma, so row 3
                // is stored at 2.
                Coppia& c = k_.somma[static_cast<std::size_t>(r - 1)];
                (minima ? c.min : c.max) = valoreCampo(b);
            });
            connect(b, &forms::TextBox::lostFocus, this, [this, r, minima] { sommaLostFocus(r, minima); });
            return b;
        };
        mskMinSomma[static_cast<std::size_t>(r)] = make(QStringLiteral("mskMinSomma_%1").arg(r), 960, true);
        mskMaxSomma[static_cast<std::size_t>(r)] = make(QStringLiteral("mskMaxSomma_%1").arg(r), 2880, false);
    }
    // The texts depend on the numbers played, so Form_Load fills them in.
    labMin = forms::label(page, QStringLiteral("labMin"), QString(), 240, 2760, 9000, 255);
    labMax = forms::label(page, QStringLiteral("labMax"), QString(), 240, 3060, 9000, 255);
}

void frmCondizioni::buildPari(QWidget* page) {
    testa(page, "Label1", "Fissa la presenza dei numeri pari (e dispari)", 240, 240);
    testa(page, "Label2", "Presenza dei numeri pari:", 480, 1440, 0, kRowTw);
    testa(page, "Label3", "Minimo", 3000, 1200);
    testa(page, "Label4", "Massimo", 4440, 1200);
    cmbMinPari = lista(page, QStringLiteral("cmbMinPari"), voci(0, 6, QString()), 3000, 1440);
    cmbMaxPari = lista(page, QStringLiteral("cmbMaxPari"), voci(0, 6, QString()), 4440, 1440);
    // What is stored is the position, one more than the number shown, with 0 for the blank entry:
    // choosing "0" stores 1.
    connect(cmbMinPari, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!mostrando_) k_.pari.min = i;
    });
    connect(cmbMaxPari, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!mostrando_) k_.pari.max = i;
    });
}

void frmCondizioni::buildDistanze(QWidget* page) {
    testa(page, "Label1", "Numero di distanze pari fra numeri in posizioni consecutive", 240, 360, 4200, 480);
    testa(page, "Label2", "Minimo", 480, 1200);
    testa(page, "Label3", "Massimo", 1920, 1200);
    // These two limits count how many distances are even and are kept as list positions. The boxes
    // on the right hold the distance itself, as a typed number.
    cmbDistPariMin = lista(page, QStringLiteral("cmbDistPariMin"), voci(0, 6, QString()), 480, 1440);
    cmbDistPariMax = lista(page, QStringLiteral("cmbDistPariMax"), voci(0, 6, QString()), 1920, 1440);
    connect(cmbDistPariMin, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!mostrando_) k_.distPari.min = i;
    });
    connect(cmbDistPariMax, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!mostrando_) k_.distPari.max = i;
    });

    testa(page, "Label4", "Distanza fra numeri in posizioni consecutive", 5040, 360, 4200, 480);
    testa(page, "Label5", "Minima", 5280, 1200);
    testa(page, "Label6", "Massima", 6720, 1200);
    auto make = [&](const char* name, int left, bool massima) {
        auto* b = new forms::MaskEdBox(page, 2);
        b->setObjectName(u(name));
        b->setFont(forms::defaultFont());
        b->setSelectAllOnFocus(true);
        forms::placeTw(b, left, 1440, 615, kRowTw);
        // As with the sums, the text goes into k_ at each key and distanzaLostFocus checks it
        // later.
        connect(b, &QLineEdit::textChanged, this, [this, b, massima] {
            if (!mostrando_) (massima ? k_.dist.max : k_.dist.min) = valoreCampo(b);
        });
        connect(b, &forms::TextBox::lostFocus, this, [this, massima] { distanzaLostFocus(massima); });
        return b;
    };
    mskDistMin = make("mskDistMin", 5280, false);
    mskDistMax = make("mskDistMax", 6720, true);
}

void frmCondizioni::buildSezioni(QWidget* page) {
    QGroupBox* frame =
        forms::frame(page, QStringLiteral("Frame1"), QStringLiteral("Sezioni con punteggio minimo e massimo"),
                     120, 120, kTabsWidthTw - 360, 6120);
    lstIniziale = new forms::TickList(frame, QStringLiteral("lstIniziale"), 240, 600, 1215, 5295);
    connect(lstIniziale, &forms::TickList::itemCheck, this, [this](int i) { lstIniziale_ItemCheck(i); });
    forms::label(frame, QStringLiteral("Label1"), QStringLiteral("Minimo"), 7440, 360);
    forms::label(frame, QStringLiteral("Label2"), QStringLiteral("Massimo"), 8400, 360);
    gruppi_ = new QButtonGroup(this);
    // In an exclusive group, checking one button unchecks the other, so a change of group sends
    // two toggled signals.
    gruppi_->setExclusive(true);
    for (int g = 1; g <= kGruppi; ++g) {
        const std::size_t gs = static_cast<std::size_t>(g);
        const int top = 600 + (g - 1) * 900;
        QFrame* line = forms::line(frame, QStringLiteral("linGruppo_%1").arg(g), 1455, top + 180, 585, 15);
        linGruppo[gs] = line;
        QPushButton* b =
            forms::commandButton(frame, QStringLiteral("optGruppo_%1").arg(g),
                                 QStringLiteral("Gruppo %1 >>>").arg(g), QString(), 2040, top, 1335, 375);
        b->setCheckable(true);
        gruppi_->addButton(b, g);
        optGruppo[gs] = b;
        // Of the two signals only the one from the newly checked button counts. The flag stops the
        // call that mostraSezioni makes itself when it checks the current group's button, which
        // would otherwise start it again.
        connect(b, &QPushButton::toggled, this, [this, g](bool on) {
            if (!on || mostrando_) return;
            k_.sezioni.seleziona(g);
            mostraSezioni();
        });
        auto* l = new QListWidget(frame);
        l->setObjectName(QStringLiteral("lstGruppo_%1").arg(g));
        l->setFont(forms::defaultFont());
        l->setFlow(QListView::TopToBottom);
        l->setWrapping(true);
        l->setResizeMode(QListView::Adjust);
        l->setGridSize(QSize(forms::twipsToPx(900), forms::twipsToPx(195)));
        forms::placeTw(l, 3480, top, 3840, 795);
        // The list and the two hit lists report focus changes only as events, so the window
        // watches them through eventFilter.
        l->installEventFilter(this);
        lstGruppo[gs] = l;
        QComboBox* lo = lista(frame, QStringLiteral("cmbSezMin_%1").arg(g), {QStringLiteral(" ")}, 7440, top);
        QComboBox* hi = lista(frame, QStringLiteral("cmbSezMax_%1").arg(g), {QStringLiteral(" ")}, 8400, top);
        for (QComboBox* c : {lo, hi}) {
            // A new group has no numbers to count hits in. mostraSezioni enables the lists when
            // the editor allows it.
            c->setEnabled(false);
            c->installEventFilter(this);
        }
        connect(lo, &QComboBox::currentIndexChanged, this, [this, g](int i) {
            if (!mostrando_) k_.sezioni.scegliMinimo(g, i);
        });
        connect(hi, &QComboBox::currentIndexChanged, this, [this, g](int i) {
            if (!mostrando_) k_.sezioni.scegliMassimo(g, i);
        });
        cmbSezMin[gs] = lo;
        cmbSezMax[gs] = hi;
    }
}

int frmCondizioni::tab() const {
    return sstCondizioni->tab();
}

// Keeps the current group in step with the focus and checks a hit list when it is left. The event
// always goes on to the base class, so the controls still handle their focus themselves.
bool frmCondizioni::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        for (int g = 1; g <= kGruppi; ++g) {
            const std::size_t gs = static_cast<std::size_t>(g);
            const bool list = watched == lstGruppo[gs];
            const bool lo = watched == cmbSezMin[gs];
            const bool hi = watched == cmbSezMax[gs];
            if (!list && !lo && !hi) continue;
            if (e->type() == QEvent::FocusIn) {
                // A group's list or hit lists getting the focus make it current.
                if (k_.sezioni.corrente() != g) {
                    // Done only when the group really changes, because the redraw clears and
                    // refills the lists, including the one that has just received the focus.
                    k_.sezioni.seleziona(g);
                    mostraSezioni();
                }
            } else if (lo || hi) {
                // hi tells which of the two lists was left: true for the maximum, false for the
                // minimum.
                sezioneLostFocus(g, hi);
            }
            break;
        }
    }
    return forms::Form::eventFilter(watched, e);
}

// ------------------------------------------------------------------ showing the controls

void frmCondizioni::mostra() {
    mostrando_ = true;
    setIndex(cmbConsMin, k_.cons.min);
    setIndex(cmbConsMax, k_.cons.max);
    setIndex(cmbIntMin, k_.inte.min);
    setIndex(cmbIntMax, k_.inte.max);
    for (std::size_t r = 1; r <= 3; ++r) {
        mskMinSomma[r]->setText(testoCampo(k_.somma[r - 1].min));
        mskMaxSomma[r]->setText(testoCampo(k_.somma[r - 1].max));
    }
    setIndex(cmbMinPari, k_.pari.min);
    setIndex(cmbMaxPari, k_.pari.max);
    setIndex(cmbDistPariMin, k_.distPari.min);
    setIndex(cmbDistPariMax, k_.distPari.max);
    mskDistMin->setText(testoCampo(k_.dist.min));
    mskDistMax->setText(testoCampo(k_.dist.max));
    mostrando_ = false;
    mostraFissi();
    mostraSezioni();
}

void frmCondizioni::mostraFissi() {
    // setTicked can report a change like a user's tick. The flag makes lstGiocati_ItemCheck ignore
    // it, so redrawing cannot add or remove fixed numbers.
    cambiato = true;
    for (int i = 0; i < lstGiocati->count(); ++i)
        lstGiocati->setTicked(i, k_.fissoSpuntato(k_.giocati[static_cast<std::size_t>(i)]));
    cambiato = false;
    for (int b = 1; b <= kMaxFissi; ++b) {
        // 0 marks a free box, which is hidden together with its label. A free box between two used
        // ones stays a gap; the others do not move up.
        const int n = k_.fisso[static_cast<std::size_t>(b - 1)];
        txtFisso[static_cast<std::size_t>(b)]->setText(n > 0 ? testoVoce(n) : QString());
        txtFisso[static_cast<std::size_t>(b)]->setVisible(n > 0);
        labFisso[static_cast<std::size_t>(b)]->setVisible(n > 0);
    }
}

// Redraws the tick list for the current group, and the numbers, hit lists, line and colour for all
// the groups. Two guards are needed: pulendo for the ticks, mostrando_ for the lists and buttons.
void frmCondizioni::mostraSezioni() {
    const EditorSezioni& ed = k_.sezioni;
    pulendo = true;
    for (int i = 0; i < lstIniziale->count(); ++i)
        lstIniziale->setTicked(i, ed.spuntato(k_.giocati[static_cast<std::size_t>(i)]));
    pulendo = false;
    mostrando_ = true;
    const Module1& m = model();
    const QColor current = forms::vbColor(static_cast<std::uint32_t>(m.colori(1)));
    const QColor other = forms::vbColor(static_cast<std::uint32_t>(m.colori(2)));
    for (int g = 1; g <= kGruppi; ++g) {
        const std::size_t gs = static_cast<std::size_t>(g);
        const EditorSezioni::Gruppo& gr = ed.gruppo(g);
        QListWidget* l = lstGruppo[gs];
        l->clear();
        for (int n : gr.numeri)
            l->addItem(testoVoce(n));
        for (QComboBox* c : {cmbSezMin[gs], cmbSezMax[gs]}) {
            c->clear();
            // voci counts the blank entry too: a group of three numbers has 4, so the list becomes
            // blank, 1, 2 and 3.
            c->addItems(voci(1, ed.voci(g) - 1, QStringLiteral(" ")));
            c->setEnabled(ed.abilitato(g));
        }
        // Refilling has moved both lists to their first entry, so the chosen hits are set again
        // from the editor, which the guard kept unchanged.
        setIndex(cmbSezMin[gs], gr.min);
        setIndex(cmbSezMax[gs], gr.max);
        linGruppo[gs]->setVisible(gr.linea);
        const QColor& colour = g == ed.corrente() ? current : other;
        for (QWidget* w : {static_cast<QWidget*>(l), static_cast<QWidget*>(cmbSezMin[gs]),
                           static_cast<QWidget*>(cmbSezMax[gs])})
            forms::setBackColor(w, colour);
    }
    // The current group may have changed through the focus instead of its button, so the button is
    // brought into line here.
    optGruppo[static_cast<std::size_t>(ed.corrente())]->setChecked(true);
    mostrando_ = false;
}

// Changes tab without checking the one being left, for use by the load, the openers and a refusal.
// The guard is what makes sstCondizioni_Click return at once.
void frmCondizioni::mostraScheda(int t) {
    mostrando_ = true;
    sstCondizioni->setTab(t);
    mostrando_ = false;
    // Since that handler was skipped, the tab to check next time has to be recorded here.
    tabLasciata_ = sstCondizioni->tab();
    k_.tab = tabLasciata_;
}

// ------------------------------------------------------------------ load and unload

void frmCondizioni::Form_Load() {
    Module1& m = model();
    m.condAperto = true;
    pulendo = false;
    main_.bloccaComandi(true);

    cambiato = true;
    // The working copy comes first, because the labels and both lists below are made from its
    // numbers.
    k_ = caricaControlli(m);
    labMin->setText(testoLabMin(k_.giocati));
    labMax->setText(testoLabMax(k_.giocati));
    lstGiocati->clear();
    lstIniziale->clear();
    // Both lists get their entries in the order of k_.giocati. The tick handlers depend on this,
    // as they use the list position as an index into it.
    for (int n : k_.giocati) {
        lstGiocati->addItem(testoVoce(n));
        lstIniziale->addItem(testoVoce(n));
    }
    cambiato = false;
    mostra();
    // A starting tab for the unseen load; mostraCondizioni replaces it with the remembered one.
    mostraScheda(TabDistanze);
}

// Undoes what the load and the opener changed: the open flag, the disabled board and the blocked
// commands. It runs for OK as well as for chiudiCondizioni.
void frmCondizioni::Form_Unload(bool&) {
    model().condAperto = false;
    if (frmDocument* t = tavola()) {
        t->setEnabled(true);
        t->setVisible(true);
    }
    main_.bloccaComandi(false);
    // The window is made again at its next loading.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The sub-window owns this window. OK's own click handler can still be running here, so
        // the deletion waits for the event loop, and hiding makes the window disappear at once.
        sub->hide();
        sub->deleteLater();
    }
    // Until the deferred deletion happens the QPointer would still hold this object, so it is
    // cleared here. The comparison protects a newer window that may have taken its place.
    if (instance() == this) instance() = nullptr;
}

// ------------------------------------------------------------------ events

void frmCondizioni::fallita(const Fallimento& f) {
    avvisa(messaggioMinMax());
    mostraScheda(f.tab);
    mostra();
}

// The strip has already moved when this runs, so the tab to check is the one recorded in
// tabLasciata_, not t. It is updated only after the check passes; on a refusal fallita moves the
// strip back.
void frmCondizioni::sstCondizioni_Click(int t) {
    if (mostrando_) return;
    const int left = tabLasciata_;
    if (auto f = lasciaScheda(left, k_, model())) {
        fallita(*f); // the user stays on the tab being left
        return;
    }
    tabLasciata_ = t;
    k_.tab = t;
}

void frmCondizioni::lstGiocati_ItemCheck(int index) {
    if (cambiato || index < 0 || index >= static_cast<int>(k_.giocati.size())) return;
    const int n = k_.giocati[static_cast<std::size_t>(index)];
    // spuntaFisso returns false for a sixth number. The redraw follows in either case: it takes
    // back the refused tick, or shows the number in its box or frees it.
    if (!spuntaFisso(n, lstGiocati->ticked(index), k_, model())) avvisa(messaggioSestoFisso());
    mostraFissi();
}

void frmCondizioni::lstIniziale_ItemCheck(int index) {
    if (pulendo || index < 0 || index >= static_cast<int>(k_.giocati.size())) return;
    // The tick goes to the current group of the editor, and the redraw then brings that group's
    // list and hit lists up to date.
    k_.sezioni.spunta(k_.giocati[static_cast<std::size_t>(index)], lstIniziale->ticked(index));
    mostraSezioni();
}

void frmCondizioni::sommaLostFocus(int row, bool minima) {
    const std::size_t r = static_cast<std::size_t>(row);
    forms::MaskEdBox* box = minima ? mskMinSomma[r] : mskMaxSomma[r];
    const int v = valoreCampo(box);
    // An empty box is left alone: there is nothing to compare with the limits, and no message
    // should appear.
    if (v == kVuoto) return;
    // With 1 to 7 played the sums run from 21 to 27, so 20 is refused and 25 passes.
    if (!sommaAmmessa(v, k_.giocati)) {
        dialogs::msgBox(messaggioSomma(minima, k_.giocati), dialogs::vbOKOnly | dialogs::vbInformation,
                        QStringLiteral("ATTENZIONE"));
        // Clearing also fires the text handler, so k_ loses the refused value together with the
        // box.
        box->clear();
    }
    // The box is read again because it may just have been cleared: an accepted 25 is written as
    // 25, a refused value as 0.
    Condizioni& c = model().cond;
    (minima ? c.sommaMin(r) : c.sommaMax(r)) = std::max(valoreCampo(box), 0);
}

void frmCondizioni::distanzaLostFocus(bool massima) {
    forms::MaskEdBox* box = massima ? mskDistMax : mskDistMin;
    const int v = valoreCampo(box);
    // Unlike the sums, an empty field is not sorted out beforehand, so both range functions can
    // receive kVuoto. An accepted distance stays in k_ and is not written to the model here.
    const bool ok = massima ? distanzaMassimaAmmessa(v) : distanzaMinimaAmmessa(v);
    if (ok) return;
    avvisa(massima ? messaggioDistanzaMassima() : messaggioDistanzaMinima());
    box->clear();
    box->selectAll();
}

void frmCondizioni::sezioneLostFocus(int g, bool massimo) {
    // These calls return true when the value is refused, the opposite sense to the range functions
    // used for sums and distances.
    const bool refused = massimo ? k_.sezioni.lasciaMassimo(g) : k_.sezioni.lasciaMinimo(g);
    if (!refused) return;
    avvisa(messaggioMinMax());
    mostraSezioni();
}

// A refusal leaves the window loaded with its values, so OK can be pressed again. The menu marks
// are set after the commit, since they show the conditions now in the model, and before the
// unload.
void frmCondizioni::bOkCondizioni_Click() {
    Module1& m = model();
    const EsitoOk e = confermaCondizioni(k_, m);
    if (!e.confermato) {
        if (e.fallimento) fallita(*e.fallimento);
        return;
    }
    SegnaCondizioni();
    unload();
}

void frmCondizioni::bCancellaCondizioni_Click() {
    const int t = tab();
    // The tab is checked before the question, so a wrong pair gives its own message first and the
    // question still follows. What the check wrote or emptied stays so even if the answer is No.
    if (auto f = lasciaScheda(t, k_, model())) fallita(*f);
    const int answer = dialogs::msgBox(domandaCancella(t),
                                       dialogs::vbYesNo | dialogs::vbCritical | dialogs::vbDefaultButton2,
                                       QStringLiteral("CONDIZIONI"));
    if (answer != dialogs::vbYes) return;
    // t was taken at the start, so the tab cleared is the one named in the question. The other
    // tabs keep their values and the window stays open.
    cancellaScheda(t, k_, model());
    mostra();
}

void frmCondizioni::bArchivio_Click() {
    Module1& m = model();
    // The database path is set before the view is opened, so that it is there when the view
    // starts.
    m.dbVista = m.percorso + "estraz.mdb";
    const VistaScheda v = vistaScheda(tab());
    const QString key = u(v.chiave);
    // The view's window releases the button when it closes; a view not there yet would leave it
    // pressed for good.
    if (frmMain::hasOpener(vistaCommand(key))) main_.setToolPressed(v.pulsante, true);
    ApriVista(key);
}

void frmCondizioni::bAiutoCondizioni_Click() {
    side_windows().showAiuti(paginaAiuto(tab()), this);
}

// ------------------------------------------------------------------ the openers

frmCondizioni* condizioni() {
    frmCondizioni* w = instance().data();
    return w && w->isLoaded() ? w : nullptr;
}

// Returns the loaded window unchanged if there is one, keeping values not yet committed; otherwise
// it makes a new hidden one from the model. The reference is good only until the window is
// unloaded.
frmCondizioni& caricaCondizioni(frmMain& main) {
    if (frmCondizioni* w = condizioni()) return *w;
    auto* w = new frmCondizioni(main);
    instance() = w;
    // The sub-window takes ownership of w, which is why Form_Unload deletes the sub-window and not
    // the window itself.
    QMdiSubWindow* sub = main.mdiArea()->addSubWindow(w, Qt::FramelessWindowHint);
    sub->setObjectName(QStringLiteral("frmCondizioni_window"));
    sub->setOption(QMdiSubWindow::RubberBandMove, false);
    sub->hide();
    w->load();
    return *w;
}

// The board is disabled here and not in the load, so after an unseen load its button still works
// and can bring up the waiting window.
void mostraCondizioni(frmMain& main) {
    frmCondizioni& w = caricaCondizioni(main);
    if (frmDocument* t = tavola()) t->setEnabled(false);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget())) {
        sub->showMaximized();
        main.mdiArea()->setActiveSubWindow(sub);
    }
    // Comes after the load, which ends on the distances, and also applies to a window that was
    // already loaded.
    w.mostraScheda(model().tabCond);
    w.activate();
}

void chiudiCondizioni() {
    if (frmCondizioni* w = condizioni()) w->unload();
}

void connect_conditions(frmMain& main) {
    // The board's class keeps the opener, which may outlast the main window. The QPointer then
    // reads null and the call does nothing.
    QPointer<frmMain> m = &main;
    frmDocument::setApriCondizioni([m] {
        if (m) mostraCondizioni(*m);
    });
    frmDocument::setChiudiCondizioni([] { chiudiCondizioni(); });
}

} // namespace pallisk
