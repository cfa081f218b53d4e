/*
 * Runs the main window: the number grid, the wheel boxes, the stakes and the system list write
 * into the shared state returned by model(), and Command1_Click() turns that state into the
 * development shown in the grid. Changing the numbers or the system empties the development and
 * clears Sviluppato, which saving, printing and the win check require. A stake is taken when its
 * box loses the focus, so handlers park the focus in Text1. Salva() stands before leaving a play
 * and reports a refusal through Annullato.
 */
#include "fendril/core/ui/Form2.h"

#include "db/database.h"
#include "dbgrid/boundgrid.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "fendril/core/Module1.h"
#include "fendril/core/ui/Main.h"
#include "fendril/core/ui/Messages.h"
#include "fendril/core/ui/PressedPointer.h"
#include "fendril/engine/Development.h"
#include "fendril/filters/ui/Form3.h"
#include "fendril/filters/ui/Form4.h"
#include "fendril/outputs/Slip.h"
#include "fendril/outputs/Tabulato.h"
#include "fendril/outputs/ui/Form12.h"
#include "fendril/outputs/ui/Form6.h"
#include "fendril/outputs/ui/Pictures.h"
#include "fendril/outputs/ui/Reports.h"
#include "forms/buttontable.h"
#include "forms/eventloop.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/menus.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "print/target.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>

namespace fendril {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The window's outer size and its client area below the caption (a fixed dialog frame).
constexpr int kWidthTw = 9480;
constexpr int kHeightTw = 6480;

const QColor kGrey(192, 192, 192);
// More than a look: currentPlay() takes a number as selected when its label has exactly this
// colour.
const QColor kYellow(255, 255, 0);
const QColor kDarkBlue(0, 0, 128);

struct StakeLabel {
    const char* caption;
    const char* tooltip;
};
// The order is that of the stake indexes, Parziale first and Totale last, as createStakes() uses
// one index for this table, the labels and the boxes.
const StakeLabel kStakes[] = {
    {"Parziale", "Totale delle giocate su una scheda"},
    {"Estratto", "Quota su un numero estratto"},
    {"Ambo", "Quota su due numeri estratti"},
    {"Terno", "Quota su tre numeri estratti"},
    {"Quaterna", "Quota su quattro numeri estratti"},
    {"Cinquina", "Quota su cinque numeri estratti"},
    {" Totale ", "Totale delle giocate su tutte le schede"},
};

// Holds the action that ends the program, replaceable through setEndProgram(). As a static inside
// the function it exists from the first use, whichever caller comes first.
std::function<void()>& endProgram() {
    static std::function<void()> fn = [] { QCoreApplication::exit(0); };
    return fn;
}

// Any button other than left or right becomes 4, which the grid's handlers ignore because they act
// on the left one alone.
int vbButton(Qt::MouseButton b) {
    return b == Qt::LeftButton ? vbLeftButton : b == Qt::RightButton ? vbRightButton : 4;
}

} // namespace

Form2::Form2(QWidget* parent) : forms::MainForm(parent) {
    setObjectName(QStringLiteral("Form2"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::defaultFont());
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // The focus box: where the focus is parked so that a stake box being edited is left. It lies
    // behind the other controls.
    Text1 = forms::textBox(client, QStringLiteral("Text1"), 0, 0, 15, 15);
    Text1->lower();

    createGrid(client);
    createWheels(client);
    createStakes(client);
    createSystem(client);
    createCommands(client);
    createMenus();

    // Two hidden labels hold the pointer pictures: index 0 the pressed one, index 1 the normal
    // one.
    for (int i = 0; i < 2; ++i) {
        auto* picture = forms::label(client, {}, QString(), 0, 0, 480, 480);
        Image1.add(i, picture);
        picture->setPixmap((i == 0 ? PressedPointer::pressed() : PressedPointer::normal()).pixmap());
        picture->hide();
    }

    // The pressed pointer over the window and its controls; the number grid shows it itself, as
    // its press is a toggle (Label1_MouseDown), and restores the normal one on release.
    PressedPointer::watch(this, {Command1, Command2, Command3, Data2, DBCombo1, Label4, Label5, Text1});
    for (const auto& [i, box] : Check1)
        PressedPointer::watch(this, {box}, false);
    for (const auto& [i, box] : Text2)
        PressedPointer::watch(this, {box, Label2[i]}, false);
}

Form2::~Form2() {
    // With this set, a close event that still arrives passes Form_QueryUnload() without starting
    // the exit procedure.
    ending_ = true;
    // The tool windows stand apart from this window, so that disabling it leaves them enabled.
    delete form3_;
    // These windows are created on first use, so a pointer may still be null here; deleting null
    // does nothing.
    delete form4_;
    delete form6_;
    delete form12_;
    // The shared entry is cleared only when it points to this window, so that another main window
    // registered there is kept.
    if (windows().frmbase == this) windows().frmbase = nullptr;
}

// An empty function puts the default back, so endProgram() has something to call in either case.
void Form2::setEndProgram(std::function<void()> fn) {
    endProgram() = fn ? std::move(fn) : [] { QCoreApplication::exit(0); };
}

// ---------------------------------------------------------------------------------------------
// Controls.

void Form2::createGrid(QWidget* client) {
    auto* frame =
        forms::frame(client, QStringLiteral("Frame1"), QStringLiteral("Pronostico"), 120, 60, 2700, 3090);
    QFont numbers = forms::boldFont();
    // Index i stands for number i + 1, ten to a row. Number 38 has index 37 and lies at column 7,
    // row 3: left 150 + 7 * 240 = 1830, top 300 + 3 * 240 = 1020.
    for (int i = 0; i < 90; ++i) {
        auto* l = forms::clickLabel(frame, {}, QString::number(i + 1), 150 + (i % 10) * 240,
                                    300 + (i / 10) * 240, 255, 255, Qt::AlignCenter);
        Label1.add(i, l);
        l->setFont(numbers);
        forms::setBorder(l, true);
        l->setAutoFillBackground(true);
        forms::setBackColor(l, kGrey);
    }
    Label1.connect(&forms::ClickLabel::mouseDown, [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers,
                                                         QPoint) { Label1_MouseDown(i, vbButton(b)); });
    Label1.connect(&forms::ClickLabel::mouseUp, [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers,
                                                       QPoint) { Label1_MouseUp(i, vbButton(b)); });
    forms::label(frame, QStringLiteral("Label6"), QStringLiteral("Numeri"), 150, 2745, 900, 255);
    Label7 =
        forms::borderedLabel(frame, QStringLiteral("Label7"), QStringLiteral(" 0"), 1110, 2730, 600, 285);
    Label7->setToolTip(QStringLiteral("Numeri selezionati"));
    Label7->setFont(numbers);
}

void Form2::createWheels(QWidget* client) {
    auto* frame =
        forms::frame(client, QStringLiteral("Frame2"), QStringLiteral("Ruote"), 2940, 60, 1560, 3090);
    for (int i = 0; i < kWheelBoxes; ++i) {
        // The box index is also the index into kWheelNames, RuoteScelte and the saved wheels, so
        // the order of the names cannot change alone.
        auto* box =
            forms::checkBox(frame, {}, QString::fromUtf8(kWheelNames[i]), 150, 270 + i * 250, 1320, 240);
        Check1.add(i, box);
        box->setToolTip(i == kTutte ? QStringLiteral("Gioca su tutte le ruote")
                                    : QStringLiteral("Ruota di ") + QString::fromUtf8(kWheelNames[i]));
    }
    for (const auto& [i, box] : Check1)
        forms::onClick(box, [this, i = i] {
            // Boxes changed by the program while applyingWheels_ is set do not count as clicks;
            // without this test Check1_Click() would enter itself again through its own
            // setChecked().
            if (!applyingWheels_) Check1_Click(i);
        });
}

void Form2::createStakes(QWidget* client) {
    auto* frame = forms::frame(client, QStringLiteral("Frame3"), QStringLiteral("Importo Giocate"), 4620, 60,
                               2640, 3090);
    QFont bold = forms::boldFont();
    for (int i = 0; i <= Totale; ++i) {
        // The first and last boxes are computed amounts: locked but enabled. The five stakes
        // between them are the reverse, open to typing but disabled until a system is chosen.
        const bool amount = i == Parziale || i == Totale;
        auto* l =
            forms::label(frame, {}, QString::fromUtf8(kStakes[i].caption), 150, 330 + i * 390, 870, 285);
        Label2.add(i, l);
        l->setToolTip(QString::fromUtf8(kStakes[i].tooltip));
        // A stake holds 7 characters; the amounts, written only by the program, are never cut
        // short ("£81.917.500.000" is the largest Totale).
        auto* box = forms::textBox(frame, {}, 1050, 300 + i * 390, 1470, 330, amount ? 0 : 7);
        Text2.add(i, box);
        box->setFont(bold);
        box->setText(QStringLiteral("0"));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        forms::setBackColor(box, amount ? kDarkBlue : QColor(Qt::white));
        forms::setForeColor(box, amount ? QColor(Qt::white) : kDarkBlue);
        if (!amount) {
            // A stake box the chosen system cannot win shows its amount greyed.
            QPalette pal = box->palette();
            pal.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
            box->setPalette(pal);
        }
        box->setLocked(amount);
        box->setEnabled(amount);
        // Typing replaces the whole amount, also after a click into the box.
        box->setSelectAllOnFocus(!amount);
    }
    Text2.connect(&forms::TextBox::gotFocus, [this](int i) { Text2_GotFocus(i); });
    Text2.connect(&forms::TextBox::lostFocus, [this](int i) { Text2_LostFocus(i); });
    // Return moves the focus away, and the loss of focus is what takes the stake; there is no
    // second way of committing it.
    Text2.connect(&QLineEdit::returnPressed, [this](int) { Text1->setFocus(); });
}

void Form2::createSystem(QWidget* client) {
    auto* frame =
        forms::frame(client, QStringLiteral("Frame4"), QStringLiteral("Riduzioni"), 120, 3270, 4380, 1140);
    Label4 = forms::label(frame, QStringLiteral("Label4"), QStringLiteral("Seleziona il sistema da giocare"),
                          150, 270, 4080, 255);
    DBCombo1 = new QComboBox(frame);
    DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
    DBCombo1->setToolTip(QStringLiteral("Lista delle possibili giocate"));
    DBCombo1->setFont(forms::defaultFont());
    DBCombo1->setMaxVisibleItems(20);
    forms::placeTw(DBCombo1, 150, 600, 4080, 330);
    DBCombo1->installEventFilter(this);
    // A pick from the list, by mouse or keyboard, is the choice; opening and closing the list
    // without picking changes nothing.
    connect(DBCombo1, &QComboBox::activated, this, [this](int) { DBCombo1_Click(2); });

    auto* panel = forms::frame(client, QStringLiteral("Frame5"), QString(), 4620, 3270, 4650, 2730);
    Label5 = forms::label(panel, QStringLiteral("Label5"), QStringLiteral("Sviluppo Sistema"), 150, 120, 2000,
                          255);
    Label5->setFont(forms::boldFont());
    const dbgrid::BoundGrid bound = dbgrid::boundGrid(
        panel, QStringLiteral("Data2"), QRect(150, 2280, 4350, 330), QRect(150, 420, 4350, 1830));
    Data2 = bound.data;
    DBGrid1 = bound.grid;
    std::vector<dbgrid::GridColumn> columns;
    // Five columns cover the largest type; Command1_Click() hides those the chosen system does not
    // fill.
    for (int f = 1; f <= 5; ++f)
        columns.emplace_back(QString::number(f), QString::number(f), 780, std::string(),
                             Qt::AlignRight | Qt::AlignVCenter);
    DBGrid1->setColumns(std::move(columns));
    // The grid only displays: the rows are written by develop() and removed by emptyDevelopment().
    DBGrid1->setAllowAddNew(false);
    DBGrid1->setAllowUpdate(false);
    connect(Data2, &dbgrid::DataControl::Reposition, this, [this] { Data2_Reposition(); });
}

void Form2::createCommands(QWidget* client) {
    const forms::ButtonEntry<Form2> buttons[] = {
        {&Command1, "Command1", " &Calcola     ", "Esegue lo sviluppo del sistema", 7350, 180,
         &Form2::Command1_Click},
        {&Command2, "Command2_0", "C&ancella numeri", "Cancella base di Numeri", 7350, 780,
         &Form2::Command2_Click},
        {&Command3, "Command3_1", "Ca&ncella sviluppo", "Cancello le righe di sviluppo", 7350, 1380,
         &Form2::Command3_Click},
        {&Command34, "Command34_0", "Seleziona &tutto ", "Seleziona tutti i novanta numeri", 7350, 1980,
         &Form2::Command34_Click},
        {&Command4, "Command4", "     &Esci          ", "Esce", 7350, 2640, &Form2::Command4_Click},
    };
    forms::commandButtons(client, this, buttons, 1920, 450);
}

// ---------------------------------------------------------------------------------------------
// Loading, activation, closing.

void Form2::Form_Load() {
    Module1& m = model();
    forms::setFormSizeTw(this, kWidthTw, kHeightTw);
    // The menu bar stands above the controls' client area.
    setFixedHeight(height() + menuBar()->sizeHint().height());
    // Comes after the height has been enlarged for the menu bar, as centring uses the final size.
    forms::centreOnScreen(this);
    // Cleared before the attempt and set again only on a database error, so a later load can
    // succeed after a failed one.
    loadFailed_ = false;
    try {
        Data2->DatabaseName = qs(m.Percorso + kSviluppoFile);
        Data2->Connect.clear();
        Data2->RecordSource = "SELECT * FROM tsw";
        Data2->Refresh();
        systems_ = readSchemes(m.Percorso);
        // Rows left by an earlier run are dropped, as they belong to no play of this session. The
        // throwing variant is called on purpose: a failure here has to count as a failed load, not
        // just show a message.
        Svuotasviluppo();
    } catch (const db::Error&) {
        loadFailed_ = true;
        return;
    }
    DBCombo1->clear();
    // Row i of the list has to stay entry i of systems_, because DBCombo1_Click() looks the system
    // up by the row.
    for (const SchemeEntry& e : systems_)
        DBCombo1->addItem(qs(e.giocata));
    // Qt selects the first item added to an empty list; this takes the selection back, so that no
    // system appears chosen at the start.
    DBCombo1->setCurrentIndex(-1);
    m.UltimaCartella = m.Percorso;
}

void Form2::Form_Activate() {
    Module1& m = model();
    if (m.NomeGiocata.empty()) m.NomeGiocata = "Nuova Giocata";
    setCaption();
    // Rewrites the five stakes from the model, the disabled ones included, and recomputes the
    // amounts with them.
    refreshStakes(true);
    setCursor(PressedPointer::normal());
}

void Form2::Form_QueryUnload(bool& cancel, int unloadMode) {
    // The close box runs the exit procedure, which alone ends the program.
    if (unloadMode == forms::vbFormControlMenu && !ending_) {
        // The close is refused first and the exit procedure then decides. If the user agrees,
        // Salva() sets ending_ and ends the program; otherwise the window simply stays.
        cancel = true;
        mnuesci_Click();
    }
}

void Form2::setCaption() {
    setWindowTitle(qs(std::string(kTitle) + ": " + model().NomeGiocata));
}

void Form2::mnuesci_Click() {
    // Salva() reads this flag after a save, and a successful save does not reset it, so a value
    // left from an earlier refusal would block the exit.
    model().Annullato = false;
    Salva(1);
}

bool Form2::eventFilter(QObject* watched, QEvent* e) {
    // Digit keys in the system list act as the D key.
    if (watched == DBCombo1 && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Digits from the numeric keypad are left alone and reach the list unchanged.
        if (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9 && !(k->modifiers() & Qt::KeypadModifier)) {
            // The replacement passes this filter too, but its key is not a digit, so it goes
            // straight on to the list. sendEvent() returns after delivery, which lets the event
            // live on the stack.
            QKeyEvent d(e->type(), Qt::Key_D, k->modifiers(), QStringLiteral("d"));
            QCoreApplication::sendEvent(DBCombo1, &d);
            // Swallows the digit, so the list sees the D alone. Press and release are both
            // replaced, which keeps them a matching pair.
            return true;
        }
    }
    return forms::MainForm::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------------------------
// The number grid and its buttons.

void Form2::paintNumber(int i, bool selected) {
    // Keeps three records of a selection in step: Selezione holds the number itself or 0, Segnati
    // holds 1 or 0, and the label its colour. Index 0 selected gives 1, 1 and yellow. The counter
    // and the development are left to the caller.
    Module1& m = model();
    const auto k = static_cast<std::size_t>(i);
    m.Selezione[k] = selected ? static_cast<std::uint8_t>(i + 1) : 0;
    m.Segnati[k] = selected ? 1 : 0;
    forms::setBackColor(Label1[i], selected ? kYellow : kGrey);
}

void Form2::setCounter(int n) {
    Label7->setText(QString::number(n));
}

// Toggles one number. The fills and the opening of a play call it as if the mouse had been
// pressed, so they must clear the grid first, or a number already selected would be switched off.
void Form2::Label1_MouseDown(int Index, int Button) {
    if (Button != vbLeftButton || Index < 0 || Index > 89) return;
    Module1& m = model();
    // Callers from code get no mouse release afterwards, so they put the normal pointer back
    // themselves.
    setCursor(PressedPointer::pressed());
    const bool selected = m.Segnati[static_cast<std::size_t>(Index)] != 0;
    paintNumber(Index, !selected);
    // The displayed text is the counter's only store here; it is trimmed because the label starts
    // out as " 0".
    setCounter(Label7->text().trimmed().toInt() + (selected ? -1 : 1));
    m.Sviluppato = false;
    emptyDevelopment();
}

void Form2::Label1_MouseUp(int, int Button) {
    if (Button == vbLeftButton) setCursor(PressedPointer::normal());
}

void Form2::clearNumbers() {
    for (int i = 0; i < 90; ++i)
        paintNumber(i, false);
    setCounter(0);
}

void Form2::Command2_Click() {
    // clearNumbers() touches just the grid and the counter, so the development that belonged to
    // the old numbers has to be dropped separately.
    clearNumbers();
    model().Sviluppato = false;
    emptyDevelopment();
}

void Form2::Command3_Click() {
    emptyDevelopment();
    model().Sviluppato = false;
}

void Form2::Command34_Click() {
    for (int i = 0; i < 90; ++i)
        paintNumber(i, true);
    model().Sviluppato = false;
    emptyDevelopment();
    // paintNumber() does not count, so the total is set directly; adding to the old counter would
    // go wrong when some numbers were already selected.
    setCounter(90);
}

void Form2::Command4_Click() {
    mnuesci_Click();
}

// ---------------------------------------------------------------------------------------------
// The wheels.

void Form2::Check1_Click(int Index) {
    Module1& m = model();
    WheelBoxes boxes;
    for (const auto& [i, box] : Check1) {
        boxes.ticked[static_cast<std::size_t>(i)] = box->isChecked();
        // Asks whether the box itself is enabled, leaving the window out of it: while a play is
        // being opened the window is disabled, and a plain isEnabled() would report every box as
        // disabled.
        boxes.enabled[static_cast<std::size_t>(i)] = box->isEnabledTo(this);
    }
    // The rule gets the state after the click together with the box clicked, and returns the state
    // for the whole set, which is then applied to the boxes.
    boxes = wheelRule(boxes, Index);
    {
        // The boxes the rule changes run this handler again in the original; the end state is
        // the rule's, so they are set quietly here.
        applyingWheels_ = true;
        for (const auto& [i, box] : Check1) {
            box->setChecked(boxes.ticked[static_cast<std::size_t>(i)]);
            box->setEnabled(boxes.enabled[static_cast<std::size_t>(i)]);
        }
        applyingWheels_ = false;
    }
    // The model has to be up to date before refreshStakes(), because the totals count the wheels
    // from RuoteScelte and not from the boxes.
    for (int i = 0; i < kWheelBoxes; ++i)
        m.RuoteScelte[static_cast<std::size_t>(i)] = boxes.ticked[static_cast<std::size_t>(i)] ? 1 : 0;
    refreshStakes(false);
}

// ---------------------------------------------------------------------------------------------
// Stakes and amounts.

void Form2::showAmount(int Index) {
    Text2[Index]->setText(qs(formatLire(model().Importi[static_cast<std::size_t>(Index)])));
}

void Form2::Text2_GotFocus(int Index) {
    // The amounts cannot be edited, so the focus goes straight on to the parking box.
    if (Index == Parziale || Index == Totale) {
        Text1->setFocus();
        return;
    }
    forms::TextBox* box = Text2[Index];
    // For editing, the plain number replaces the formatted amount; showAmount() brings the format
    // back when the box is left.
    box->setText(QString::number(model().Importi[static_cast<std::size_t>(Index)]));
    box->selectAll();
}

void Form2::Text2_LostFocus(int Index) {
    Module1& m = model();
    // An amount's index skips the reading of the text and just recomputes, which other methods use
    // by passing Parziale.
    if (Index >= Estratto && Index <= Cinquina) {
        m.Importi[static_cast<std::size_t>(Index)] = acceptStake(Text2[Index]->text().toStdString());
        showAmount(Index);
    }
    // The totals depend on stakes, wheels and the system's rows, so a change to one of the three
    // has to come through here.
    computeTotals(m.Importi, countedWheels(m.RuoteScelte), m.SistemaScelto.righe);
    showAmount(Parziale);
    showAmount(Totale);
}

// Sends each stake through the two focus handlers: the stored value is written as plain digits,
// read back and formatted. What counts is the model, so text typed but not yet taken is replaced
// by the stored stake.
void Form2::refreshStakes(bool all) {
    for (int k = Estratto; k <= Cinquina; ++k) {
        if (!all && !Text2[k]->isEnabledTo(this)) continue;
        Text2_GotFocus(k);
        Text2_LostFocus(k);
    }
    // isEnabled() is false while the window is disabled, so nothing tries to move the focus during
    // a longer operation.
    if (Text1->isEnabled()) Text1->setFocus();
}

// ---------------------------------------------------------------------------------------------
// The system and its development.

void Form2::Svuotasviluppo() {
    // The qualified name is needed because the member of the same name, without parameters, would
    // hide the function that works on the file. Errors pass on to the caller.
    fendril::emptyDevelopment(model().Percorso);
    Data2->Refresh();
    // With no rows left, the caption would still name the last play shown; the recordset is tested
    // first because it may be null.
    if (Data2->Recordset() && Data2->Recordset()->recordCount() == 0) Data2->setCaption(QString());
}

// The variant for handlers: a failure becomes a message and the handler carries on, so Sviluppato
// has to be cleared by the caller in either case.
void Form2::emptyDevelopment() {
    try {
        Svuotasviluppo();
    } catch (const db::Error&) {
        failure(QStringLiteral("Il file ") + QString::fromUtf8(kSviluppoFile) +
                    QStringLiteral(" non può essere svuotato."),
                QStringLiteral("Errore."));
    }
}

void Form2::DBCombo1_Click(int Area) {
    Module1& m = model();
    // Only a pick from the list, area 2, counts as a choice, except while a play is being opened,
    // when mnuapri_Click() calls with area 0.
    if (!m.Caricamento && Area != 2) return;
    const int i = DBCombo1->currentIndex();
    // Row -1, meaning no choice, or a row beyond the list leaves the chosen system as it is.
    if (i < 0 || i >= static_cast<int>(systems_.size())) return;
    m.SistemaScelto = systems_[static_cast<std::size_t>(i)].sistema;
    const int tipo = m.SistemaScelto.tipo;
    // The type is the highest class that can be won: with type 3, Estratto, Ambo and Terno open
    // and the two above stay closed.
    for (int k = Estratto; k <= Cinquina; ++k)
        Text2[k]->setEnabled(k <= tipo);
    // Stakes above the type are set to zero through the focus handler, so that the model and the
    // totals lose them too and not just the boxes.
    for (int k = tipo + 1; k <= Cinquina; ++k) {
        Text2[k]->setText(QStringLiteral("0"));
        Text2_LostFocus(k);
    }
    // The rows changed with the system: Totale follows them at once.
    Text2_LostFocus(Parziale);
    emptyDevelopment();
    m.Sviluppato = false;
}

void Form2::Command1_Click() {
    Module1& m = model();
    const Sistema s = m.SistemaScelto;
    // Both tests are needed: mnunuovo_Click() empties the list's selection but leaves
    // SistemaScelto as it was, so the text tells whether a system is chosen now.
    if (DBCombo1->currentText().isEmpty() || s.nome_tab.empty()) {
        failure(QStringLiteral("Scegliere il sistema nella schermata principale."),
                QStringLiteral("Errore."));
        return;
    }
    m.Compattanumeri();
    // The count must match exactly: a system of 10 numbers refuses 9 as well as 11. Packing comes
    // first, because the count is taken from the packed numbers.
    if (m.packedCount() != s.numeri) {
        failure(QStringLiteral("Selezionare ") + QString::number(s.numeri) +
                    QStringLiteral(" numeri dalla tabella principale."),
                QStringLiteral("Errore."));
        return;
    }
    // Kept until the block has ended, so that the message appears with the window enabled and the
    // busy pointer gone.
    QString error;
    {
        forms::HourGlass busy;
        setEnabled(false);
        try {
            develop(m.Percorso, s, m.Compattati);
            // Reached only when develop() returns without throwing, so the flag never stands for a
            // development broken off halfway.
            m.Sviluppato = true;
        } catch (const DevelopmentError& e) {
            // The development table is left empty: nothing of a failed development is played.
            m.Sviluppato = false;
            error = QString::fromStdString(e.what());
        }
        // The grid is read again after a failure as well, so that it shows what the table now
        // holds.
        try {
            Data2->Refresh();
        } catch (const db::Error&) {
            // The earlier error wins, as it is the cause; a reading error is reported only when
            // the development itself went well.
            if (error.isEmpty()) error = QStringLiteral("Il file sviluppo.mdb non può essere letto.");
        }
        // The grid shows the first `tipo` columns.
        for (int f = 0; f < 5; ++f)
            DBGrid1->setColumnHidden(f, f >= s.tipo);
        setEnabled(true);
    }
    setCursor(PressedPointer::normal());
    if (!error.isEmpty()) failure(error, QStringLiteral("Errore"));
}

// Rows count from 0 and the caption from 1, so row 0 reads "Giocata N. 1". Without a current row
// the caption is left alone; Svuotasviluppo() clears it.
void Form2::Data2_Reposition() {
    const long long row = Data2->currentRow();
    if (row >= 0) Data2->setCaption(QStringLiteral("Giocata N. ") + QString::number(row + 1));
}

// ---------------------------------------------------------------------------------------------
// The menus.

void Form2::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // Entries without a plain handler pass nullptr and connect the returned action themselves,
    // which is how those needing an argument are made.
    auto entry = [this](QWidget* menu, const char* name, const char* caption, void (Form2::*handler)()) {
        QAction* a = forms::addMenuEntry(menu, QString::fromUtf8(name), QString::fromUtf8(caption));
        if (handler) connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    mnufile = forms::addMenu(bar, QStringLiteral("mnufile"), QStringLiteral("&File"));
    entry(mnufile, "mnunuovo", "&Nuovo", &Form2::mnunuovo_Click);
    entry(mnufile, "mnuapri", "&Apri", &Form2::mnuapri_Click);
    mnufile->addSeparator();
    entry(mnufile, "mnusalva", "&Salva con nome", &Form2::mnusalva_Click);
    mnufile->addSeparator();
    QMenu* stampa = forms::addMenu(mnufile, QStringLiteral("mnustampa"), QStringLiteral("S&tampa"));
    entry(stampa, "mnustatabu", "S&tampa tabulato", &Form2::mnustatabu_Click);
    // The argument selects the printing mode: 0 the current play, 1 the plays with a question
    // between slips, 2 the plays without one.
    connect(entry(stampa, "mnustaschedina", "&Stampa giocata selezionata su schedina", nullptr),
            &QAction::triggered, this, [this] { Stampaschedina(0); });
    connect(entry(stampa, "mnututteschede", "St&ampa tutte le giocate su schedine con conferma", nullptr),
            &QAction::triggered, this, [this] { Stampaschedina(1); });
    connect(entry(stampa, "mnustampaconferma", "Sta&mpa tutte le giocate su schedine", nullptr),
            &QAction::triggered, this, [this] { Stampaschedina(2); });
    entry(stampa, "mnuimposta", "I&mposta stampa", &Form2::mnuimposta_Click);
    mnufile->addSeparator();
    entry(mnufile, "mnuesci", "&Esci", &Form2::mnuesci_Click);

    mnuopzioni = forms::addMenu(bar, QStringLiteral("mnuopzioni"), QStringLiteral("&Opzioni"));
    // Opening the menu leaves a stake box being edited, so that its value is taken first.
    connect(mnuopzioni, &QMenu::aboutToShow, this, [this] {
        if (Text1->isEnabled()) Text1->setFocus();
    });
    QMenu* automatica =
        forms::addMenu(mnuopzioni, QStringLiteral("mnuauto"), QStringLiteral("&Compilazione Automatica"));
    QMenu* frequenza =
        forms::addMenu(automatica, QStringLiteral("mnufrequenza"), QStringLiteral("&Frequenza"));
    struct Auto {
        QMenu* menu;
        const char* name;
        const char* caption;
        Fill fill;
    };
    QMenu* ritardo = nullptr;
    const auto autoEntry = [&](const Auto& a) {
        // The fill is copied into the handler because the entry passed in is a temporary that is
        // gone when the menu is used.
        connect(entry(a.menu, a.name, a.caption, nullptr), &QAction::triggered, this,
                [this, f = a.fill] { autoFill(f); });
    };
    autoEntry({frequenza, "mnufrequenzapiùdatax", "&Numeri più frequenti", Fill::MostFrequent});
    autoEntry({frequenza, "mnufrequenzamenodatax", "N&umeri meno frequenti", Fill::LeastFrequent});
    ritardo = forms::addMenu(automatica, QStringLiteral("mnuritardo"), QStringLiteral("&Ritardo"));
    autoEntry({ritardo, "mnuritardatari", "&Numeri con max ritardo attuale", Fill::CurrentDelay});
    autoEntry({ritardo, "mnuritardoassoluto", "N&umeri con max ritardo assoluto", Fill::LargestDelay});
    entry(automatica, "mnurandom", "&Casuale", &Form2::mnurandom_Click);
    mnuopzioni->addSeparator();
    entry(mnuopzioni, "mnuverifica", "&Verifica vincite", &Form2::mnuverifica_Click);
    mnuopzioni->addSeparator();
    connect(entry(mnuopzioni, "mnusmorfia", "&Smorfia", nullptr), &QAction::triggered, this,
            [] { open(Command::Form5); });
    mnuopzioni->addSeparator();
    connect(entry(mnuopzioni, "mnuaggiorna", "&Archivio estrazioni", nullptr), &QAction::triggered, this,
            [] { open(Command::Form8); });
    mnuopzioni->addSeparator();
    mnustatistiche = entry(mnuopzioni, "mnustatistiche", "S&tatistiche", nullptr);
    connect(mnustatistiche, &QAction::triggered, this, [] { open(Command::Form10); });
    mnuopzioni->addSeparator();
    connect(entry(mnuopzioni, "mnupro", "&Prontuario vincite", nullptr), &QAction::triggered, this,
            [] { open(Command::Form13); });

    connect(entry(bar, "mnuhelp", "&Help", nullptr), &QAction::triggered, this, [] { open(Command::Form7); });
    connect(entry(bar, "mnuinfo", "&Info", nullptr), &QAction::triggered, this,
            [] { open(Command::frminfo); });
    connect(entry(bar, "mnutarvelline", "&Linea Tarvel", nullptr), &QAction::triggered, this,
            [] { open(Command::frmpromo); });
}

// The shared guard of the fills and the win check; it shows the message itself, so a caller just
// returns on false.
bool Form2::systemChosen() {
    if (DBCombo1->currentText().isEmpty() || model().SistemaScelto.numeri == 0) {
        failure(QStringLiteral("Scegliere il sistema nella schermata principale."),
                QStringLiteral("Errore."));
        return false;
    }
    return true;
}

std::array<bool, 11> Form2::tickedWheels() const {
    std::array<bool, 11> boxes{};
    for (const auto& [i, box] : Check1)
        boxes[static_cast<std::size_t>(i)] = box->isChecked();
    return boxes;
}

bool Form2::anyWheel() const {
    const auto boxes = tickedWheels();
    return std::find(boxes.begin(), boxes.end(), true) != boxes.end();
}

// ---------------------------------------------------------------------------------------------
// The play file and the prompts before a play is left.

PlayFile Form2::currentPlay() {
    Module1& m = model();
    PlayFile p;
    for (int i = 0; i < 90; ++i) {
        // The selection is read from the labels' colours, and a yellow label also sets its mark in
        // Segnati, so that the saved flags and the model agree on it.
        const bool selected = forms::backColor(Label1[i]) == kYellow;
        if (selected) m.Segnati[static_cast<std::size_t>(i)] = 1;
        p.flags[static_cast<std::size_t>(i)] = selected ? 1 : 0;
    }
    for (int i = 0; i < kWheelBoxes; ++i)
        p.ruote[static_cast<std::size_t>(i)] = Check1[i]->isChecked() ? 1 : 0;
    // The file has five stakes from slot 0, while Importi has Parziale in front: Estratto, index
    // 1, goes to slot 0 and Cinquina to slot 4.
    for (int k = Estratto; k <= Cinquina; ++k)
        p.stakes[static_cast<std::size_t>(k - 1)] =
            static_cast<std::int32_t>(m.Importi[static_cast<std::size_t>(k)]);
    p.sistema = DBCombo1->currentText().toStdString();
    // No choice is row -1 and is stored as 0; the empty system name still tells it from the first
    // row.
    p.posizione = std::max(DBCombo1->currentIndex(), 0);
    return p;
}

void Form2::mnusalva_Click() {
    Module1& m = model();
    // An undeveloped play is refused without touching Annullato, because Salva() reaches this
    // method only with a developed one.
    if (!m.Sviluppato) {
        failure(QStringLiteral("Prima di eseguire il salvataggio è necessario elaborare i dati."),
                QStringLiteral("Errore."));
        return;
    }
    if (m.NomeGiocata.empty()) m.NomeGiocata = "Nuova Giocata";
    CommonDialog1.fileName = qs(m.NomeGiocata);
    CommonDialog1.filter = QStringLiteral("FileLotto(*.fgl)|*.fgl");
    CommonDialog1.initDir = qs(m.UltimaCartella);
    CommonDialog1.flags =
        dialogs::cdlOFNOverwritePrompt | dialogs::cdlOFNHideReadOnly | dialogs::cdlOFNPathMustExist;
    CommonDialog1.defaultExt = QStringLiteral("FGL");
    if (!CommonDialog1.showSave()) {
        // Tells Salva(), and through it the exit, opening and new-play procedures, that the user
        // stepped back.
        m.Annullato = true;
        return;
    }
    const QString path = CommonDialog1.fileName;
    const QString title = CommonDialog1.fileTitle();
    // Cutting the title off the path leaves the folder with its separator: "/giochi/mia.fgl" has
    // 15 characters and its title 7, so the first 8, "/giochi/", are kept for the next dialog.
    m.UltimaCartella = path.left(path.size() - title.size()).toStdString();
    const PlayFile p = currentPlay();
    // The model takes over what goes into the file, because Salva() later compares the model with
    // the saved copy and would otherwise see a change at once.
    for (int i = 0; i < kWheelBoxes; ++i)
        m.RuoteScelte[static_cast<std::size_t>(i)] = p.ruote[static_cast<std::size_t>(i)];
    m.NomeSistema = p.sistema;
    m.PosizioneSistema = p.posizione;
    try {
        writePlayFile(path.toStdString(), p);
    } catch (const PlayFileError& e) {
        // Nothing was saved: the play is kept as unsaved, and a prompt that asked stays.
        m.Annullato = true;
        failure(qs(e.what()), QStringLiteral("Errore."));
        return;
    }
    // Updated only after the file has been written, so that a failed save still counts as unsaved
    // changes.
    Copia& c = m.CopiaSalvata;
    c.flags = p.flags;
    c.ruote = p.ruote;
    // Shifts the stakes back by one, since the copy is indexed like Importi, with Parziale in slot
    // 0.
    for (int k = 0; k < 5; ++k)
        c.stakes[static_cast<std::size_t>(k + 1)] = p.stakes[static_cast<std::size_t>(k)];
    c.sistema = p.sistema;
    c.posizione = p.posizione;
    m.NomeGiocata = title.toStdString();
    setCaption();
}

// Asks what to do with the present play before it is left. Chiamata 1 is the exit and may end the
// program; opening passes 2 and a new play 3, and both just look at Annullato afterwards.
void Form2::Salva(int Chiamata) {
    Module1& m = model();
    auto endNow = [this] {
        // Set before the program's end is requested, so that the window then closes without asking
        // again.
        ending_ = true;
        endProgram()();
    };
    auto askExit = [] {
        return dialogs::msgBox(QStringLiteral("Sicuro di voler uscire ?"),
                               dialogs::vbQuestion | dialogs::vbYesNo,
                               QString::fromUtf8(kAppTitle)) == dialogs::vbYes;
    };
    const int counter = Label7->text().trimmed().toInt();
    // A play whose count does not fit the system, or that is not developed, could not be saved, so
    // no saving is offered; the exit still asks for confirmation.
    if (counter != m.SistemaScelto.numeri || !m.Sviluppato) {
        if (Chiamata == 1 && askExit()) endNow();
        return;
    }
    const Copia& c = m.CopiaSalvata;
    // Compares the model, not the controls, with the state last saved or opened; the stakes follow
    // one by one because the totals do not matter here.
    bool changed = m.Segnati != c.flags || m.RuoteScelte != c.ruote || m.NomeSistema != c.sistema ||
                   m.PosizioneSistema != c.posizione;
    for (int k = Estratto; k <= Cinquina; ++k)
        changed = changed || m.Importi[static_cast<std::size_t>(k)] != c.stakes[static_cast<std::size_t>(k)];
    if (changed) {
        const int answer =
            dialogs::msgBox(QStringLiteral("Salvare le modifiche apportate alla giocata?"),
                            dialogs::vbExclamation | dialogs::vbYesNoCancel, QString::fromUtf8(kAppTitle));
        if (answer == dialogs::vbCancel) {
            m.Annullato = true;
            return;
        }
        if (answer == dialogs::vbYes) {
            if (m.NomeGiocata.empty()) m.NomeGiocata = "Nuova Giocata";
            mnusalva_Click();
            // The save dialog may have been cancelled or the writing may have failed; in both
            // cases the play must not be left.
            if (m.Annullato) return;
        } else {
            // Refusing to save marks the play as given up, which also lets the exit below go ahead
            // without a second question.
            m.Sviluppato = false;
        }
    }
    if (Chiamata != 1) return;
    // After a refusal to save the program ends at once; after a save, or with nothing changed, the
    // exit is still confirmed.
    if (!m.Sviluppato || askExit()) endNow();
}

void Form2::mnuapri_Click() {
    Module1& m = model();
    m.Annullato = false;
    Salva(2);
    if (m.Annullato) {
        // The refusal has been dealt with by returning, so the flag is lowered again for the next
        // operation.
        m.Annullato = false;
        return;
    }
    CommonDialog1.fileName.clear();
    CommonDialog1.filter = QStringLiteral("FileLotto(*.fgl)|*.fgl");
    CommonDialog1.initDir = qs(m.UltimaCartella);
    CommonDialog1.flags =
        dialogs::cdlOFNOverwritePrompt | dialogs::cdlOFNHideReadOnly | dialogs::cdlOFNPathMustExist;
    CommonDialog1.defaultExt = QStringLiteral("FGL");
    if (!CommonDialog1.showOpen()) return;
    const QString path = CommonDialog1.fileName;
    const QString title = CommonDialog1.fileTitle();
    // The whole file is read and checked before the play changes: a bad file changes nothing.
    PlayFile p;
    try {
        p = readPlayFile(path.toStdString());
    } catch (const PlayFileError& e) {
        failure(qs(e.what()), QStringLiteral("Errore."));
        return;
    }
    m.UltimaCartella = path.left(path.size() - title.size()).toStdString();
    m.NomeGiocata = title.toStdString();
    setCaption();
    {
        forms::HourGlass busy;
        setEnabled(false);
        // Development, selection and counter are emptied before the file's values come in, because
        // Label1_MouseDown() toggles and counts up from what it finds.
        emptyDevelopment();
        m.Sviluppato = false;
        clearNumbers();
        for (int i = 0; i < 90; ++i) {
            const auto k = static_cast<std::size_t>(i);
            m.CopiaSalvata.flags[k] = p.flags[k];
            if (p.flags[k] == 1) Label1_MouseDown(i, vbLeftButton);
        }
        for (int i = 0; i < kWheelBoxes; ++i) {
            const auto k = static_cast<std::size_t>(i);
            m.CopiaSalvata.ruote[k] = p.ruote[k];
            // The box is set quietly and the wheel rule is then run for it explicitly, so each box
            // passes through the rule once, in index order.
            applyingWheels_ = true;
            Check1[i]->setChecked(p.ruote[k] != 0);
            applyingWheels_ = false;
            Check1_Click(i);
        }
        for (int k = Estratto; k <= Cinquina; ++k) {
            const std::int32_t v = p.stakes[static_cast<std::size_t>(k - 1)];
            m.CopiaSalvata.stakes[static_cast<std::size_t>(k)] = v;
            // The model gets the value before the text is set; the focus handler then reads the
            // text back, formats it and updates the totals.
            m.Importi[static_cast<std::size_t>(k)] = v;
            Text2[k]->setText(QString::number(v));
            Text2_LostFocus(k);
        }
        m.NomeSistema = m.CopiaSalvata.sistema = p.sistema;
        // Setting the current row from code does not raise the list's activated signal, so the
        // handler is called by hand, and this flag lets it accept area 0.
        m.Caricamento = true;
        DBCombo1->setCurrentIndex(DBCombo1->findText(qs(p.sistema)));
        // Runs after the stakes have been filled in, so that those above the system's type are
        // cleared and the totals use the new system's rows.
        DBCombo1_Click(0);
        m.Caricamento = false;
        m.PosizioneSistema = m.CopiaSalvata.posizione = p.posizione;
        setEnabled(true);
    }
    setCursor(PressedPointer::normal());
    Form_Activate();
    // The file holds the choices but not the developed rows, so the play is developed again at
    // once; the window has been enabled before this.
    Command1_Click();
}

void Form2::mnunuovo_Click() {
    Module1& m = model();
    m.Annullato = false;
    Salva(3);
    // Annullato stays set on this way out; the procedures that use it clear it before they call
    // Salva().
    if (m.Annullato) return;
    emptyDevelopment();
    m.Sviluppato = false;
    m.NomeGiocata = "Nuova Giocata";
    setCaption();
    for (int k = Estratto; k <= Cinquina; ++k)
        Text2[k]->setEnabled(false);
    // Numbers, wheels and stakes are each reset through their usual handlers, so that controls,
    // model and totals stay in step.
    clearNumbers();
    for (int i = 0; i < kWheelBoxes; ++i) {
        m.RuoteScelte[static_cast<std::size_t>(i)] = 0;
        applyingWheels_ = true;
        Check1[i]->setChecked(false);
        applyingWheels_ = false;
        Check1_Click(i);
    }
    for (int k = Parziale; k <= Cinquina; ++k) {
        m.Importi[static_cast<std::size_t>(k)] = 0;
        Text2[k]->setText(QStringLiteral("0"));
        Text2_LostFocus(k);
    }
    m.NomeSistema.clear();
    m.PosizioneSistema = 0;
    // With an empty selection the list's text is empty too, and that is what systemChosen() and
    // Command1_Click() test.
    DBCombo1->setCurrentIndex(-1);
}

// ---------------------------------------------------------------------------------------------
// Fills of the selection.

void Form2::autoFill(Fill fill) {
    if (!systemChosen()) return;
    if (!anyWheel()) {
        failure(QStringLiteral("Selezionare una o più ruote per la compilazione automatica."),
                QStringLiteral("Errore."));
        return;
    }
    // The old development goes before the dates are asked for, so it is gone even if the date
    // window is then closed without a fill.
    emptyDevelopment();
    model().Sviluppato = false;
    // Remembered for showDateWindow(), which hands it to the date window.
    tipoGiocata_ = fill;
    open(Command::Form4);
}

void Form2::showDateWindow() {
    // Built once and kept for later openings; the function given to it brings the chosen positions
    // back and picks the method for the fill.
    if (!form4_) {
        form4_ = new Form4(nullptr, [this](Fill f, int p0, int p1) {
            switch (f) {
            case Fill::MostFrequent:
            case Fill::LeastFrequent: {
                // Leggi() takes the fill as a number, where 0 means the most frequent and any
                // other value the least frequent.
                Leggi(p0, p1, static_cast<int>(f), wheelFlags(tickedWheels()));
                break;
            }
            case Fill::CurrentDelay:
                Ritardoattuale(p0, p1);
                break;
            case Fill::LargestDelay:
                Massimoritardostorico(p0, p1);
                break;
            }
        });
    }
    // Set at each opening, as the kept window still carries the fill of the time before.
    form4_->TipoGiocata = tipoGiocata_;
    forms::centreOnScreen(form4_);
    forms::showAndActivate(form4_);
}

// The common path of the automatic fills: disable the window, show the progress window, clear the
// grid, choose the numbers and press them one by one. A FillError leaves the grid empty and is
// shown at the end.
void Form2::runFill(Fill fill, const WheelFlags& wheels, int posizione0, int posizione1) {
    Module1& m = model();
    const std::array<bool, 11> boxes = tickedWheels();
    if (!form3_) form3_ = new Form3();
    QString error;
    {
        forms::HourGlass busy;
        setEnabled(false);
        // Lets pending events run so that the change becomes visible; the window is already
        // disabled, so clicks cannot interfere.
        forms::doEvents();
        form3_->fill(form4_ ? form4_->Text1[0]->text() : QString(),
                     form4_ ? form4_->Text1[1]->text() : QString(), boxes);
        forms::centreOnScreen(form3_);
        form3_->show();
        forms::doEvents();
        clearNumbers();
        forms::doEvents();
        try {
            const std::vector<Draw> draws = readArchive(m.Percorso);
            // The upper end is at least 1, because Qt shows a bar ranging from 0 to 0 as endlessly
            // busy. A last position of -1 would give 0, which is raised to 1.
            form3_->ProgressBar1->setRange(0, std::max(posizione1 + 1, 1));
            form3_->ProgressBar1->setValue(std::clamp(posizione0, 0, std::max(posizione1 + 1, 1)));
            // Reading and choosing are finished before the first number is pressed, so a failure
            // cannot leave half a selection.
            const std::vector<int> numbers =
                chooseNumbers(fill, draws, posizione0, posizione1, wheels, m.SistemaScelto.numeri);
            form3_->ProgressBar1->setValue(form3_->ProgressBar1->maximum());
            // Numbers run from 1 and labels from 0, so number 90 presses label 89. Each press adds
            // to the counter.
            for (int n : numbers)
                Label1_MouseDown(n - 1, vbLeftButton);
        } catch (const FillError& e) {
            error = qs(e.what());
        }
        setEnabled(true);
    }
    setCursor(PressedPointer::normal());
    forms::doEvents();
    // Hidden before the error is shown, so that the message does not compete with the progress
    // window.
    form3_->hide();
    if (!error.isEmpty()) failure(error, QStringLiteral("Errore."));
}

void Form2::Leggi(int posizione0, int posizione1, int giocata, const WheelFlags& LaRuota) {
    if (!systemChosen()) return;
    runFill(giocata == 0 ? Fill::MostFrequent : Fill::LeastFrequent, LaRuota, posizione0, posizione1);
}

void Form2::Ritardoattuale(int posizione0, int posizione1) {
    runFill(Fill::CurrentDelay, wheelFlags(tickedWheels()), posizione0, posizione1);
}

void Form2::Massimoritardostorico(int posizione0, int posizione1) {
    runFill(Fill::LargestDelay, wheelFlags(tickedWheels()), posizione0, posizione1);
}

void Form2::mnurandom_Click() {
    if (!systemChosen()) return;
    const int numeri = model().SistemaScelto.numeri;
    {
        forms::HourGlass busy;
        setEnabled(false);
        emptyDevelopment();
        clearNumbers();
        // Draws until an unselected number comes up; Label1_MouseDown() sets the mark in Segnati
        // that keeps it from being drawn again. This ends only while the system asks for no more
        // than 90 numbers.
        for (int r = 0; r < numeri; ++r) {
            int i = 0;
            do {
                i = static_cast<int>(QRandomGenerator::global()->bounded(90));
            } while (model().Segnati[static_cast<std::size_t>(i)] != 0);
            Label1_MouseDown(i, vbLeftButton);
        }
        setEnabled(true);
    }
    setCursor(PressedPointer::normal());
}

// ---------------------------------------------------------------------------------------------
// Printing and the other entries.

void Form2::mnustatabu_Click() {
    if (!model().Sviluppato) {
        failure(QStringLiteral("Prima di eseguire la stampa è necessario elaborare i dati."),
                QStringLiteral("Errore."));
        return;
    }
    open(Command::Form12);
}

std::vector<PlayRow> Form2::developedRows(int tipo) {
    std::vector<PlayRow> rows;
    db::Recordset* rs = Data2->Recordset();
    if (!rs || rs->recordCount() == 0) return rows;
    // Walks the same recordset that the data control shows and leaves it past the last row, so the
    // caller has to move it back.
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        PlayRow row{};
        // Three limits apply: the system's type, the five places of a row and the fields present.
        // With type 3 the last two places keep the 0 from the initialisation.
        for (int f = 0; f < tipo && f < 5 && f < rs->fieldCount(); ++f)
            row[static_cast<std::size_t>(f)] = static_cast<std::uint8_t>(rs->field(f).toDouble());
        rows.push_back(row);
    }
    return rows;
}

void Form2::showReportOptions() {
    if (!form12_) form12_ = new Form12(this);
    forms::centreOnScreen(form12_);
    forms::showAndActivate(form12_);
}

void Form2::Stampatabulato(int StampaProspetto, int StampaSviluppo) {
    Module1& m = model();
    PlaySummary s;
    s.segnati = m.Segnati;
    s.wheelBoxes = tickedWheels();
    s.importi = m.Importi;
    s.sviluppo = DBCombo1->currentText().toStdString();
    const int tipo = m.SistemaScelto.tipo;
    try {
        std::vector<PlayRow> rows;
        // Without the development the rows stay empty, and the displayed position is not moved.
        if (StampaSviluppo == 1) {
            rows = developedRows(tipo);
            // Puts the data control back on the first row after developedRows() has run to the
            // end.
            Data2->moveFirst();
        }
        writeTabulato(m.Percorso, s, StampaProspetto == 1, rows, tipo, StampaSviluppo == 1);
    } catch (const std::exception& e) {
        failure(qs(e.what()), QStringLiteral("Errore."));
        return;
    }
    show();
    forms::doEvents();
    // The report is opened from the file just written; a failed writing has already returned
    // above.
    runReport(tabulatoTemplate(StampaProspetto == 1, StampaSviluppo == 1), kTabulatoFile);
}

void Form2::mnuimposta_Click() {
    open(Command::Form6);
}

void Form2::showPrintSettings() {
    if (!form6_) form6_ = new Form6();
    forms::openedBy(form6_, this);
    forms::centreOnScreen(form6_);
    forms::showAndActivate(form6_);
}

void Form2::mnuverifica_Click() {
    forms::doEvents();
    Module1& m = model();
    if (!systemChosen()) return;
    // One refusal at a time, in the order wheels, development, stakes; the stakes are mentioned
    // only when the first two are in order.
    const char* refusal = !anyWheel()     ? "Selezionare una o più ruote per la verifica."
                          : !m.Sviluppato ? "Elaborare il sistema per la verifica."
                                          : nullptr;
    bool staked = false;
    for (int k = Estratto; k <= Cinquina; ++k)
        staked = staked || m.Importi[static_cast<std::size_t>(k)] != 0;
    if (!refusal && !staked) refusal = "Inserire l'importo delle giocate.";
    if (refusal) {
        failure(QString::fromUtf8(refusal), QStringLiteral("Errore."));
        return;
    }
    // Passes the type and, for each class, whether something is staked on it; the amounts
    // themselves are not handed over.
    verifica_ = {m.SistemaScelto.tipo,  m.Importi[Estratto] != 0, m.Importi[Ambo] != 0,
                 m.Importi[Terno] != 0, m.Importi[Quaterna] != 0, m.Importi[Cinquina] != 0};
    open(Command::Form11);
}

// Prints the row the data control stands on, so the caller positions it first and makes sure that
// there is one.
void Form2::printSlip(print::Printer& out, const print::Picture& mark, int x0, int y0) {
    Module1& m = model();
    db::Recordset* rs = Data2->Recordset();
    std::vector<int> numbers;
    // The type tells how many fields of the row are numbers of the play.
    for (int f = 0; f < m.SistemaScelto.tipo; ++f)
        numbers.push_back(static_cast<int>(rs->field(f).toDouble()));
    const SlipPlan plan = planSlip(m.Importi, tickedWheels(), numbers, x0, y0);
    for (const TwPoint& p : plan.marks)
        out.picture(mark, p.x, p.y);
    out.picture(titlePicture(), plan.title.x, plan.title.y);
    out.print(plan.numberText.x, plan.numberText.y,
              QStringLiteral("N. ") + QString::number(Data2->currentRow() + 1));
    // Ends the document after each slip, so every slip is a print document of its own.
    out.endDoc();
}

void Form2::Stampaschedina(int modo) {
    Module1& m = model();
    if (!m.Sviluppato) {
        failure(QStringLiteral("Prima di eseguire la stampa è necessario elaborare i dati."),
                QStringLiteral("Errore."));
        return;
    }
    printer_.setColorMode(QPrinter::GrayScale);
    const PrintSettings s = readSlipSettings(m.Percorso + kStampaFile, {m.StampaX, m.StampaY, 0});
    // The offsets read are kept in the model, which supplies them again at the next reading.
    m.StampaX = s.x;
    m.StampaY = s.y;
    if (dialogs::msgBox(QStringLiteral("Inizio la stampa ?"), dialogs::vbQuestion | dialogs::vbYesNo,
                        QString::fromUtf8(kAppTitle)) != dialogs::vbYes)
        return;
    db::Recordset* rs = Data2->Recordset();
    // Printing one play needs a current row; the other modes start from the first row and need
    // just the recordset.
    if (modo == 0 && (!rs || Data2->currentRow() < 0 || rs->eof())) {
        dialogs::msgBox(QStringLiteral("Selezionare la giocata da stampare."),
                        dialogs::vbExclamation | dialogs::vbOKOnly, QString::fromUtf8(kAppTitle));
        return;
    }
    if (!rs) return;
    std::unique_ptr<print::PrintTarget> target = print::PrintTarget::choose(printer_);
    // No target means that nothing is to be printed, so the method ends without a message.
    if (!target) return;
    const print::Picture mark = markPicture(s.symbol);
    try {
        if (modo == 0) {
            printSlip(target->printer(), mark, s.x, s.y);
        } else {
            Data2->moveFirst();
            forms::doEvents();
            while (!rs->eof()) {
                printSlip(target->printer(), mark, s.x, s.y);
                Data2->moveNext();
                forms::doEvents();
                // Tested before the question, so that no one is asked to go on after the last
                // slip. Mode 2 skips the question.
                if (rs->eof()) break;
                if (modo == 1 && dialogs::msgBox(QStringLiteral("Proseguire con la stampa."),
                                                 dialogs::vbInformation | dialogs::vbYesNo,
                                                 QString::fromUtf8(kAppTitle)) != dialogs::vbYes)
                    break;
            }
        }
        target->finish();
    } catch (const std::exception&) {
        // A failing printer prints nothing more; no message.
    }
}

} // namespace fendril
