/*
 * Runs a tabbed options window whose values stay in its controls until Ok. Form_Activate fills the
 * boxes from shown(), and the change and focus handlers check what is typed and put back the
 * earlier value when they refuse it. Command2_Click then gathers the boxes into an OptionsTyped,
 * lets commit() turn it into an OptionsCommit, writes the rows and, after a successful write,
 * applies them and closes. While it is open the window keeps the main window disabled, and
 * Form_Unload enables it again.
 */
#include "sidewin/optionsform.h"

#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/tabstrip.h"
#include "forms/twips.h"
#include "program/settingsrows.h"
#include "vb/number.h"
#include "vb/strings.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

namespace sidewin {

namespace {

// Title shared by the warnings of warn() and by the message shown when the settings cannot be
// written.
const QString kWarning = QStringLiteral("AVVERTENZA");

constexpr int kMarginTw = 90;
constexpr int kTabRowTw = 330;
constexpr int kButtonWidthTw = 1215;
constexpr int kButtonHeightTw = 375;

// Every box of the window selects its whole text when it receives the focus.
forms::TextBox* textBox(QWidget* parent, int number, int maxLength, int l, int t, int w, int h) {
    forms::TextBox* box = forms::textBox(parent, QStringLiteral("Text%1").arg(number), l, t, w, h, maxLength);
    box->setSelectAllOnFocus(true);
    return box;
}

// An empty result means the text is no number, which keeps such text apart from a typed 0. The
// handlers rely on this to choose between refusing a box and using its value.
std::optional<double> regionalNumber(const QString& text) {
    double v = 0;
    if (!vb::tryRegional(text.toStdString(), v)) return std::nullopt;
    return v;
}

QString number(long long v) {
    return QString::number(v);
}

// Ties an index into Text to the limits its value must keep, so that one handler can serve all the
// bet-slip boxes.
struct SlipBox {
    int box;
    program::RowLimits limits;
};
// The bet-slip positions, checked when their box loses the focus.
constexpr SlipBox kSlipBoxes[] = {{3, program::kSlipOriginLimits},
                                  {4, program::kSlipOriginLimits},
                                  {5, program::kSignDistanceLimits},
                                  {6, program::kMarkDistanceLimits}};

// Called with the boxes of kSlipBoxes, so the default branch is the one for box 6, whose message
// alone names the mark.
QString slipMessage(int box, const QString& mark) {
    switch (box) {
    case 3:
        return QStringLiteral("Valore non ammesso per la coordinata X!");
    case 4:
        return QStringLiteral("Valore non ammesso per la coordinata Y!");
    case 5:
        return QStringLiteral("Valore non ammesso per la distanza tra i segni!");
    default:
        return QStringLiteral("Valore non ammesso per la distanza orizzontale tra i segni '%1'!").arg(mark);
    }
}

} // namespace

// Keeps a place for the sign in front of the digits: 7 gives " 7" and 0 gives " 0", while -7 gives
// "-7" with no space added.
std::string signPlace(long long v) {
    return (v < 0 ? std::string() : std::string(" ")) + std::to_string(v);
}

OptionsForm::OptionsForm(QWidget* mainWindow, std::string programFolder, OptionsLayout layout)
    : forms::Form(nullptr, Qt::Window), main_(mainWindow), folder_(std::move(programFolder)),
      layout_(std::move(layout)) {
    setObjectName(QStringLiteral("frmopt"));
    setWindowTitle(QStringLiteral("Opzioni"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, layout_.widthTw, layout_.heightTw);
    setFont(forms::defaultFont());

    // The tab control fills the window above the two buttons, which stand at its bottom right.
    const int clientW = forms::pxToTwips(width());
    const int clientH = forms::pxToTwips(height());
    const int buttonTop = clientH - kMarginTw - kButtonHeightTw;
    // The control starts one margin down and ends one margin above the buttons, so its height is
    // buttonTop less two margins. With a client height of 6000 the buttons start at 5535 and the
    // tab control is 5355 high, ending at 5445.
    const int tabW = clientW - 2 * kMarginTw;
    const int tabH = buttonTop - 2 * kMarginTw;
    SSTab1 = new forms::TabStrip(this, QStringLiteral("SSTab1"),
                                 {QStringLiteral("Archivio &squadre"), QStringLiteral("Archivio &colonne"),
                                  QStringLiteral("&Prezzo colonna"), layout_.slipTab, layout_.ownTab},
                                 // Five captions do not fit one row of a window this narrow.
                                 {3, 2}, kMarginTw, kMarginTw, tabW, tabH, kTabRowTw);
    // Each page holds one frame across it; what stands in a frame keeps its place from the left,
    // and the frame's width follows the window's.
    const int fw = tabW - 2 * kMarginTw - 30;
    // Kept as a member because the constructor's local is gone by the time other methods need the
    // frame width.
    frameWidthTw_ = fw;
    const int extra = fw - 4620; // beyond the narrowest layout

    // ---- Tab 0: teams archive.
    QWidget* page0 = SSTab1->page(0);
    auto* f1 = forms::frame(page0, QStringLiteral("Frame1"), {}, kMarginTw, 30, fw, 2460);
    // List and current-archive label share the spare width equally. With fw at 4620 the list is
    // 1815 wide, the arrow stands at 2040, the label at 2550 and is 1935 wide; with fw at 4820
    // both widths grow by 100.
    const int listW = 1815 + extra / 2;
    const int arrowLeft = 120 + listW + 105;
    const int currentLeft = arrowLeft + 405 + 105;
    const int currentW = fw - currentLeft - 135;
    forms::label(f1, QString(), QStringLiteral("Disponibili"), 120, 120, listW, 225);
    File1 = new QListWidget(f1);
    File1->setObjectName(QStringLiteral("File1"));
    forms::placeTw(File1, 120, 360, listW, 1200);
    Command1 = forms::commandButton(f1, QStringLiteral("Command1"), QStringLiteral(">"), QString(), arrowLeft,
                                    750, 405, 345);
    forms::label(f1, QString(), QStringLiteral("Corrente"), currentLeft, 120, currentW, 225);
    Label4 = forms::borderedLabel(f1, QStringLiteral("Label4"), {}, currentLeft, 360, currentW, 300);
    chkteamsdef = forms::checkBox(f1, QStringLiteral("chkteamsdef"), QStringLiteral("Usa come default"),
                                  currentLeft, 780, currentW, 255);
    auto* hint =
        forms::label(f1, QString(),
                     QStringLiteral("Per cambiare l'archivio squadre attualmente in uso nel programma, "
                                    "selezionarlo nell'elenco \"Disponibili\" e poi premere il pulsante "
                                    "freccia."),
                     120, 1650, fw - 240, 720);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // ---- Tab 1: winning-columns archive.
    auto* f3 = forms::frame(SSTab1->page(1), QStringLiteral("Frame3"), {}, kMarginTw, 30, fw, 2460);
    auto* seasonCaption = forms::label(
        f3, QString(), QStringLiteral("Stagione iniziale per i calcoli basati su archivio colonne:"), 120,
        420, fw - 240, 480);
    seasonCaption->setWordWrap(true);
    // Half of the spare width goes to the left of the two season boxes, which keeps the pair in
    // the middle as the frame widens.
    const int seasonLeft = 1350 + extra / 2;
    Text[2] = textBox(f3, 2, 4, seasonLeft, 1020, 735, 300);
    auto* sep = forms::label(f3, QString(), QStringLiteral("_"), seasonLeft + 810, 1020, 225, 300);
    sep->setFont(forms::boldFont());
    sep->setAlignment(Qt::AlignCenter);
    Label8 = forms::borderedLabel(f3, QStringLiteral("Label8"), {}, seasonLeft + 1110, 1020, 735, 300);

    // ---- Tab 2: price of a column.
    QWidget* page2 = SSTab1->page(2);
    auto* f2 = forms::frame(page2, QStringLiteral("Frame2"), QStringLiteral("Prezzo attuale"), kMarginTw, 30,
                            fw, 1140);
    forms::label(f2, QString(), QStringLiteral("£"), 240, 510, 195, 225);
    Text[1] = textBox(f2, 1, 8, 450, 465, 1335, 300);
    forms::label(f2, QString(), QStringLiteral("Euro"), 2220, 510, 450, 225);
    Label15 = forms::borderedLabel(f2, QStringLiteral("Label15"), {}, 2700, 465, 1335, 300);
    forms::label(page2, QString(), QStringLiteral("Fattore conversione £/EURO:"), 330, 1560, 2400, 225);
    Text[8] = textBox(page2, 8, 7, 2760, 1515, 1095, 300);

    // ---- Tab 3: bet-slip printing.
    QWidget* page3 = SSTab1->page(3);
    const QString& mark = layout_.markSign;
    auto* f4 =
        forms::frame(page3, QStringLiteral("Frame4"), QStringLiteral("Origine"), kMarginTw, 30, fw, 1080);
    forms::label(f4, QString(), QStringLiteral("Coordinata X primo '%1':").arg(mark), 240, 330, 2100, 225);
    Text[3] = textBox(f4, 3, 5, 2400, 285, 855, 300);
    forms::label(f4, QString(), QStringLiteral("Coordinata Y primo '%1':").arg(mark), 240, 690, 2100, 225);
    Text[4] = textBox(f4, 4, 5, 2400, 645, 855, 300);
    forms::label(page3, QString(), QStringLiteral("Distanza segni (H e V):"), 330, 1260, 2100, 225);
    Text[5] = textBox(page3, 5, 3, 2490, 1215, 855, 300);
    forms::label(page3, QString(), QStringLiteral("Distanza orizz. segni '%1':").arg(mark), 330, 1650, 2100,
                 225);
    Text[6] = textBox(page3, 6, 4, 2490, 1605, 855, 300);
    Check1 = forms::checkBox(page3, QStringLiteral("Check1"), QStringLiteral("Stampa concorso e data"), 330,
                             2040, 2400, 255);
    if (layout_.concBoxRight) {
        // The box to the right of its caption, which keeps its place at the left.
        Check1->setLayoutDirection(Qt::RightToLeft);
        // Right to left puts the box at the right edge of the widget. Shrinking the widget to its
        // hint brings that edge next to the caption; at the full 2400 twips the box would stand
        // far from it.
        Check1->resize(Check1->sizeHint().width(), Check1->height());
    }
    Command4 = forms::commandButton(page3, QStringLiteral("Command4"), QStringLiteral("&Default"),
                                    QStringLiteral("Impostazioni predefinite"), kMarginTw + fw - 1215, 1935,
                                    1095, 375);

    // ---- Buttons below the tabs.
    Command2 = forms::commandButton(
        this, QStringLiteral("Command2"), QStringLiteral("&Ok"), QStringLiteral("Salva le modifiche"),
        clientW - kMarginTw - kButtonWidthTw, buttonTop, kButtonWidthTw, kButtonHeightTw);
    Command3 = forms::commandButton(this, QStringLiteral("Command3"), QStringLiteral("&Annulla"),
                                    QStringLiteral("Non salvare le modifiche"),
                                    clientW - kMarginTw - 2 * kButtonWidthTw - 60, buttonTop, kButtonWidthTw,
                                    kButtonHeightTw);

    // ---- Handlers.
    forms::onClick(Command1, [this] { Command1_Click(); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(); });
    forms::onClick(Command2, [this] { Command2_Click(); });
    forms::onClick(Command3, [this] { unload(); });
    forms::onClick(Command4, [this] { Command4_Click(); });
    forms::onChange(Text[1], [this] { Text1_Change(); });
    forms::onChange(Text[2], [this] { Text2_Change(); });
    forms::onChange(Text[8], [this] { Text8_Change(); });
    connect(Text[2], &forms::TextBox::lostFocus, this, [this] { Text2_LostFocus(); });
    // The box number is copied into a local so that each handler captures its own value and not
    // the loop's reference.
    for (const SlipBox& s : kSlipBoxes) {
        const int box = s.box;
        connect(Text[box], &forms::TextBox::lostFocus, this, [this, box] { slipBox_LostFocus(box); });
    }
    // Text[8] is left out on purpose of the loop's range: it is refused through the control's own
    // refuse(), without remembered_.
    for (int box = 1; box <= 6; ++box)
        connect(Text[box], &forms::TextBox::gotFocus, this, [this, box] { gotFocus(box); });
}

// The fifth page follows the last caption, layout_.ownTab. The constructor puts no controls on it,
// so a caller finds it empty.
QWidget* OptionsForm::ownPage() const {
    return SSTab1->page(4);
}

int OptionsForm::tab() const {
    return SSTab1->tab();
}

void OptionsForm::setTab(int index) {
    SSTab1->setTab(index);
}

void OptionsForm::warn(const QString& message) {
    dialogs::msgBox(message, dialogs::vbExclamation | dialogs::vbOKOnly, kWarning);
}

void OptionsForm::Form_Load() {
    // Set again on every load, because Form_Unload must undo a disabling made by this window and
    // no other.
    disabledMain_ = false;
    if (main_) {
        forms::placeAtOffset(this, main_, layout_.dxTw, layout_.dyTw);
        forms::keepAboveOpener(this, main_);
        // A main window that is already disabled was disabled by someone else. It is left alone
        // and the flag stays false, so closing this window does not enable it too early.
        if (main_->isEnabled()) {
            main_->setEnabled(false);
            if (forms::FormLifecycle* lc = forms::lifecycleOf(main_)) lc->markInactive();
            disabledMain_ = true;
        }
    }
    setTab(3);
}

// Reads the values afresh and overwrites every input on the first four tabs, so edits not yet
// saved are lost whenever this runs. The file list is rebuilt as well.
void OptionsForm::Form_Activate() {
    const OptionsShown v = shown();
    Text[1]->setText(number(v.price));
    Text[8]->setText(QString::fromStdString(vb::plainSingle(v.factor)));
    fillFileList();
    Label4->setText(QString::fromStdString(v.archive));
    chkteamsdef->setChecked(v.archiveDefault);
    Text[2]->setText(number(v.season));
    Label8->setText(number(v.season + 1));
    Text[3]->setText(number(v.x));
    Text[4]->setText(number(v.y));
    Text[5]->setText(number(v.dist));
    Text[6]->setText(number(v.dist0));
    Check1->setChecked(v.conc);
    fillOwnTab();
    // What each box holds now is what a refusal gives back until it next receives the focus.
    for (int box = 1; box <= 6; ++box)
        gotFocus(box);
}

// Clearing the list also drops its selection, so after a refill Command1_Click does nothing until
// the user picks a name again.
void OptionsForm::fillFileList() {
    File1->clear();
    const QDir dir(QString::fromStdString(folder_));
    // Only the archives that can be chosen: no link, whatever it points to.
    const QStringList names = dir.entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : names) {
        if (program::isTeamsArchive(folder_, name.toStdString())) File1->addItem(name);
    }
}

// Serves both the arrow button and a double click in the list. It changes the label alone; the
// archive is checked and stored when Ok is pressed.
void OptionsForm::Command1_Click() {
    const QListWidgetItem* item = File1->currentItem();
    // A list widget can have a current item that is not selected, so both conditions are tested.
    if (!item || !item->isSelected()) return;
    if (item->text() == Label4->text()) return;
    Label4->setText(item->text());
    // The tick belonged to the previous archive. A newly chosen one becomes the default only if
    // the user ticks the box again.
    chkteamsdef->setChecked(false);
}

// Remembers the value as a whole number, halves going to the even neighbour: 2.5 is kept as 2 and
// 3.5 as 4. Text that is no number is remembered as 0, so a later refusal gives back 0.
void OptionsForm::gotFocus(int box) {
    const std::optional<double> v = regionalNumber(Text[box]->text());
    remembered_[box] = v ? static_cast<long long>(vb::roundHalfEven(*v)) : 0;
}

// Hands the control the remembered value to restore, then returns the focus with the whole text
// selected, so that the next key typed replaces it.
void OptionsForm::refuse(int box, const QString& message) {
    Text[box]->refuse(message, number(remembered_[box]));
    Text[box]->setFocus(Qt::OtherFocusReason);
    Text[box]->selectAll();
}

// Shows price divided by factor. If either box holds no number the label keeps its previous text,
// which also covers the moment when the price is filled in before the factor.
void OptionsForm::updateEuro() {
    const std::optional<double> price = regionalNumber(Text[1]->text());
    if (!price || Text[8]->text().isEmpty()) return;
    const std::optional<double> factor = regionalNumber(Text[8]->text());
    if (!factor) return;
    // Narrowed to single precision as Command2_Click does when saving, so the label is computed
    // with the factor that would be stored. The zero test must follow the narrowing, since a tiny
    // double can become 0 here.
    const float single = vb::toSingle(*factor);
    // A factor of 0 gives no quotient: the label stays empty rather than dividing by zero.
    if (single == 0.0f) {
        Label15->clear();
        return;
    }
    const QString quotient = QString::fromStdString(vb::plainNumber(*price / static_cast<double>(single)));
    // Cut to nine characters, not rounded: 1000 divided by 3 keeps three digits, the separator and
    // five decimals.
    Label15->setText(quotient.left(9));
}

// Checked at each change, unlike the bet-slip boxes, so a value outside the limits never reaches
// the euro label.
void OptionsForm::Text1_Change() {
    const std::optional<double> price = regionalNumber(Text[1]->text());
    if (!price || !program::kPriceLimits.admits(*price)) {
        refuse(1, QStringLiteral("Valore non ammesso!"));
        return;
    }
    updateEuro();
}

void OptionsForm::Text8_Change() {
    forms::TextBox* box = Text[8];
    const std::optional<double> factor = regionalNumber(box->text());
    if (!factor || !program::kFactorLimits.admits(*factor)) {
        // An emptied box empties the euro label; any other text that is no number, or a number
        // the factor's single precision cannot hold, is refused and the factor the box held
        // comes back.
        if (!box->text().isEmpty() && !box->refusing()) {
            box->refuse();
            return;
        }
        // Reached with an empty box, or by a change that arrives while a refusal is already under
        // way. Refusing again at that point would start a second refusal inside the first.
        Label15->clear();
        return;
    }
    updateEuro();
}

void OptionsForm::Text2_Change() {
    const std::optional<double> season = regionalNumber(Text[2]->text());
    if (!season || !program::kSeasonLimits.admits(*season)) {
        refuse(2, QStringLiteral("Valore non ammesso!"));
        return;
    }
    // The label shows the year in which the season ends: 1999 in the box gives 2000.
    Label8->setText(number(vb::roundHalfEven(*season) + 1));
}

// Works the end year out once more when the box is left; text that is no number leaves the label
// as it is.
void OptionsForm::Text2_LostFocus() {
    if (const std::optional<double> season = regionalNumber(Text[2]->text()))
        Label8->setText(number(vb::roundHalfEven(*season) + 1));
}

// Waits for the focus to leave, because a half-typed number may lie outside the limits on the way
// to a valid one.
void OptionsForm::slipBox_LostFocus(int box) {
    for (const SlipBox& s : kSlipBoxes) {
        if (s.box != box) continue;
        const std::optional<double> v = regionalNumber(Text[box]->text());
        if (!v || !s.limits.admits(*v)) {
            refuse(box, slipMessage(box, layout_.markSign));
            return;
        }
        // A valid value is written back rounded down to a whole number, so 12 and a half becomes
        // 12. The limits were tested on the value before this rounding.
        Text[box]->setText(number(static_cast<long long>(std::floor(*v))));
        return;
    }
}

// Fills the bet-slip controls without saving, so Cancel still drops these values. The fourth
// distance comes from the layout, the others are fixed here.
void OptionsForm::Command4_Click() {
    Text[3]->setText(QStringLiteral("2160"));
    Text[4]->setText(QStringLiteral("1585"));
    Text[5]->setText(QStringLiteral("247"));
    Text[6]->setText(number(layout_.defaultDist0));
    Check1->setChecked(true);
}

bool OptionsForm::refusedArchive() {
    // Only a teams archive of the program folder is ever opened, and only such a name is stored
    // as the default. The name in use is refused too when it is to be stored again.
    const std::string archive = Label4->text().toStdString();
    // An archive that is unchanged and not ticked passes without a look at the file, so the other
    // options can still be saved when that archive has gone missing.
    const bool changing = chkteamsdef->isChecked() || archive != shown().archive;
    if (!changing || program::isTeamsArchive(folder_, archive)) return false;
    // Brings the archive page to the front before the message, so the user has the list in view
    // when told to choose from it.
    setTab(0);
    warn(QStringLiteral("L'archivio squadre \"%1\" non può essere usato: scegliere nell'elenco "
                        "\"Disponibili\" un file Squad*.mdb della cartella del programma.")
             .arg(Label4->text()));
    return true;
}

// The order matters: both refusals come before anything is gathered, the write comes before
// apply(), and unload() comes last. A refusal or a failed write therefore leaves the window open
// with its text.
void OptionsForm::Command2_Click() {
    if (refusedArchive() || refusedOwn()) return;

    // A price or factor that cannot be read is not assigned, so that field stays as OptionsTyped
    // constructs it.
    OptionsTyped typed;
    if (const std::optional<double> price = regionalNumber(Text[1]->text()))
        typed.price = vb::toLong(std::trunc(*price));
    if (const std::optional<double> factor = regionalNumber(Text[8]->text()))
        typed.factor = vb::toSingle(*factor);
    typed.archive = Label4->text().toStdString();
    typed.archiveDefault = chkteamsdef->isChecked();
    const std::optional<double> season = regionalNumber(Text[2]->text());
    // Fractions are cut off before the conversion, and a season that is no number is passed on as
    // 0.
    typed.season = vb::toInteger(season ? std::trunc(*season) : 0.0);
    const std::optional<double> x = regionalNumber(Text[3]->text());
    const std::optional<double> y = regionalNumber(Text[4]->text());
    const std::optional<double> dist = regionalNumber(Text[5]->text());
    // The slip values go together: if one of these three is no number, typed.slip is not assigned
    // and the tick of Check1 is left out with it.
    if (x && y && dist) {
        // The horizontal distance holds a number through its own check.
        const std::optional<double> dist0 = regionalNumber(Text[6]->text());
        typed.slip = OptionsTyped::Slip{vb::toInteger(*x), vb::toInteger(*y), vb::toInteger(*dist),
                                        vb::toInteger(dist0 ? *dist0 : 0.0), Check1->isChecked()};
    }

    OptionsCommit c;
    commit(typed, c);
    try {
        program::SettingsRows::write(folder_ + layout_.settingsFile, layout_.connect, c.rows());
    } catch (const program::SettingsError& e) {
        // Nothing was written: say what failed and keep the window open, so that the user can try
        // again or cancel.
        dialogs::msgBox(QString::fromStdString(e.what()), dialogs::vbCritical | dialogs::vbOKOnly, kWarning);
        return;
    }
    // Comes after the write, so the running program does not take over values that failed to reach
    // the settings file.
    c.apply();
    unload();
}

void OptionsForm::Form_Unload(bool&) {
    // Enables the main window only if Form_Load disabled it. Clearing the flag afterwards keeps a
    // second unload from enabling it again.
    if (main_ && disabledMain_) main_->setEnabled(true);
    disabledMain_ = false;
    closed();
}

} // namespace sidewin
