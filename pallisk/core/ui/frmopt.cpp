/*
 * Lets the user edit the program's settings and saves them to the settings file and the model
 * together. The first activation fills the controls from the model; from then on edits live only
 * in the controls and in colori_. Number boxes note their value on focus, so that a bad entry can
 * be refused with the earlier one. Ok composes the rows, writes them, updates the model, runs the
 * two registered callbacks and unloads; Annulla just unloads.
 */
#include "pallisk/core/ui/frmopt.h"

#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/tabstrip.h"
#include "forms/twips.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/settings/Settings.h"
#include "program/settingsrows.h"
#include "sidewin/optionsform.h"
#include "vb/number.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

namespace pallisk {

namespace {

constexpr int kWidthTw = 5115;
constexpr int kHeightTw = 4275;
// Zero-based index of the slip page, the one the constructor leaves in front.
constexpr int kSlipTab = 3;

// The defaults of the two "&Default" buttons.
constexpr std::array<long, 6> kColoriPredefiniti = {0xC00000,
                                                    0x404040,
                                                    0xC0C0C0,
                                                    static_cast<long>(0x80000004u - 0x100000000LL),
                                                    static_cast<long>(0x80000002u - 0x100000000LL),
                                                    0xC0C0C0};

// Held in a function-local static, so it exists whenever the setter is first called. It stays
// empty until then, and Command2_Click skips an empty one.
std::function<void()>& ricolora() {
    static std::function<void()> f;
    return f;
}
std::function<void()>& ricreaArchivio() {
    static std::function<void()> f;
    return f;
}

// A box's number in the user's regional form; none when it holds none.
std::optional<double> numero(const forms::TextBox* box) {
    double v = 0;
    // No value is kept apart from zero, so callers can refuse or skip an unreadable box instead of
    // storing 0.
    if (!vb::tryRegional(box->text().trimmed().toStdString(), v)) return std::nullopt;
    return v;
}

QString intero(long long v) {
    return QString::number(v);
}

void avviso(const QString& testo) {
    dialogs::msgBox(testo, dialogs::vbExclamation, QStringLiteral("AVVERTENZA"));
}

} // namespace

void frmopt::setRicolora(std::function<void()> fn) {
    ricolora() = std::move(fn);
}
void frmopt::setRicreaArchivio(std::function<void()> fn) {
    ricreaArchivio() = std::move(fn);
}

frmopt::frmopt(QWidget* owner)
    : forms::Form(owner ? owner->window() : nullptr,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmopt"));
    setWindowTitle(QStringLiteral("Opzioni"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, kWidthTw, kHeightTw);
    setFont(forms::defaultFont());
    setWindowModality(Qt::ApplicationModal);

    SSTab1 = new forms::TabStrip(this, QStringLiteral("SSTab1"),
                                 {QStringLiteral("&Colori menu scorrimento"),
                                  QStringLiteral("Archivio &estrazioni"), QStringLiteral("&Prezzo sestina"),
                                  QStringLiteral(" S&tampa Schedine")},
                                 {2, 2}, 120, 120, 4755, 3015, 330);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

    // ---- The side menus' colours.
    QWidget* p0 = SSTab1->page(0);
    const char* nomi[] = {"cmbColorFrom1", "cmbColorTo1", "cmbColorFont1",
                          "cmbColorFrom2", "cmbColorTo2", "cmbColorFont2"};
    const char* etichette[] = {"Colore in alto:", "Colore in basso:", "Colore font:"};
    for (int f = 0; f < 2; ++f) {
        QGroupBox* frame =
            forms::frame(p0, f == 0 ? QStringLiteral("Frame1") : QStringLiteral("Frame2"),
                         f == 0 ? QStringLiteral("Menu principale ") : QStringLiteral("Menu sviluppo "),
                         90 + 2295 * f, 90, 2205, 1800);
        for (int k = 0; k < 3; ++k) {
            // One index serves both frames: the second frame's font box is 3 * 1 + 2 = 5. The same
            // number selects the entry in nomi, cmbColor, colori_ and the defaults, and the
            // settings row 10 + box, so the order alto, basso, font must stay the same in all of
            // them.
            const int box = 3 * f + k;
            forms::label(frame, QString(), QString::fromLatin1(etichette[k]), 150, 240 + 480 * k, 1800, 225,
                         left);
            auto* c = new QComboBox(frame);
            c->setObjectName(QString::fromLatin1(nomi[box]));
            c->setFont(forms::defaultFont());
            c->addItems({QStringLiteral(" "), QStringLiteral("nuovo")});
            c->setCurrentIndex(-1);
            forms::placeTw(c, 150, 450 + 480 * k, 1860, 285);
            // The activated signal comes also when the user picks the entry that is already
            // current, so the colour dialog can be opened again and again. Either entry opens it.
            connect(c, &QComboBox::activated, this, [this, box] { colore_Click(box); });
            cmbColor[static_cast<std::size_t>(box)] = c;
        }
    }
    Command5 = forms::commandButton(p0, QStringLiteral("Command5"), QStringLiteral("&Default"),
                                    QStringLiteral("Impostazioni predefinite"), 3375, 1935, 1215, 375);
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    // Hidden controls of rows 2, 3 and 9: never shown, their values kept as they are.
    File1 = new QListWidget(p0);
    File1->setObjectName(QStringLiteral("File1"));
    File1->hide();
    Command1 =
        forms::commandButton(p0, QStringLiteral("Command1"), QStringLiteral(">"), QString(), 0, 0, 300, 300);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(); });
    Label4 = forms::label(p0, QStringLiteral("Label4"), QString(), 0, 0, 1000, 225);
    Label4->hide();
    chkteamsdef = forms::checkBox(p0, QStringLiteral("chkteamsdef"), QStringLiteral("Usa come default"), 0, 0,
                                  1000, 225);
    chkteamsdef->hide();
    Check1 = forms::checkBox(p0, QStringLiteral("Check1"), QStringLiteral("Stampa concorso e data"), 0, 0,
                             1000, 225);
    Check1->hide();

    // ---- The start year, shown and written back, never typed.
    QWidget* p1 = SSTab1->page(1);
    forms::label(p1, QStringLiteral("Label2"),
                 QStringLiteral("Anno di partenza per i calcoli automatici basati sull'archivio:"), 240, 360,
                 4200, 450)
        ->setWordWrap(true);
    Text2 = forms::textBox(p1, QStringLiteral("Text2"), 240, 900, 735, 315, 4);
    Text2->setEnabled(false);

    // ---- The price.
    QWidget* p2 = SSTab1->page(2);
    QGroupBox* prezzo =
        forms::frame(p2, QStringLiteral("Frame3"), QStringLiteral("Prezzo attuale"), 240, 240, 3000, 1695);
    forms::label(prezzo, QStringLiteral("Label5"), QStringLiteral("£"), 240, 420, 240, 285, left);
    Text1 = forms::textBox(prezzo, QStringLiteral("Text1"), 525, 405, 975, 315, 4);
    QLabel* euro =
        forms::label(prezzo, QStringLiteral("Label6"), QStringLiteral("Euro"), 240, 1020, 600, 285, left);
    euro->setEnabled(false);
    Text7 = forms::textBox(prezzo, QStringLiteral("Text7"), 885, 1005, 975, 315, 0);
    Text7->setEnabled(false);

    // ---- The slip geometry.
    QWidget* p3 = SSTab1->page(3);
    QGroupBox* origine =
        forms::frame(p3, QStringLiteral("Frame4"), QStringLiteral("Origine"), 240, 120, 2175, 1155);
    forms::label(origine, QString(), QStringLiteral("Coordinata X:"), 150, 300, 1200, 285, left);
    Text3 = forms::textBox(origine, QStringLiteral("Text3"), 1365, 285, 675, 315, 5);
    forms::label(origine, QString(), QStringLiteral("Coordinata Y:"), 150, 720, 1200, 285, left);
    Text4 = forms::textBox(origine, QStringLiteral("Text4"), 1365, 705, 675, 315, 5);
    forms::label(p3, QString(), QStringLiteral("Distanza orizz. segni:"), 240, 1440, 2000, 285, left);
    Text5 = forms::textBox(p3, QStringLiteral("Text5"), 2280, 1425, 675, 315, 3);
    forms::label(p3, QString(), QStringLiteral("Distanza vert. segni:"), 240, 1860, 2000, 285, left);
    Text6 = forms::textBox(p3, QStringLiteral("Text6"), 2280, 1845, 675, 315, 4);
    Command4 = forms::commandButton(p3, QStringLiteral("Command4"), QStringLiteral("&Default"),
                                    QStringLiteral("Impostazioni predefinite"), 3375, 1815, 1215, 375);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    Command3 = forms::commandButton(this, QStringLiteral("Command3"), QStringLiteral("&Annulla"),
                                    QStringLiteral("Non salvare le modifiche"), 2280, 3300, 1215, 375);
    Command2 = forms::commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Ok"),
                                    QStringLiteral("Salva le modifiche"), 3660, 3300, 1215, 375);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    for (forms::TextBox* box : {Text1, Text2, Text3, Text4, Text5, Text6}) {
        box->setSelectAllOnFocus(true);
        connect(box, &forms::TextBox::gotFocus, this, [this, box] { gotFocus(box); });
    }
    // Price and year are checked at every change of the text, the slip boxes only on leaving them:
    // a coordinate like -500 begins with a lone minus sign, which would be refused while still
    // being typed.
    connect(Text1, &QLineEdit::textChanged, this, [this] { priceOrYear_Change(Text1); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { priceOrYear_Change(Text2); });
    connect(Text3, &forms::TextBox::lostFocus, this, [this] {
        slip_LostFocus(Text3, -8000, 8000, QStringLiteral("Valore non ammesso per la coordinata X!"));
    });
    connect(Text4, &forms::TextBox::lostFocus, this, [this] {
        slip_LostFocus(Text4, -8000, 8000, QStringLiteral("Valore non ammesso per la coordinata Y!"));
    });
    connect(Text5, &forms::TextBox::lostFocus, this, [this] {
        slip_LostFocus(Text5, 0, 400, QStringLiteral("Valore non ammesso per la distanza tra i segni!"));
    });
    connect(Text6, &forms::TextBox::lostFocus, this, [this] {
        slip_LostFocus(Text6, 0, 2000,
                       QStringLiteral("Valore non ammesso per la distanza orizzontale tra i segni '1'!"));
    });
    SSTab1->setTab(kSlipTab);
}

// Fills the controls once only. The window is activated again after each colour dialog or message
// box, and a second fill would throw away what the user has entered.
void frmopt::Form_Activate() {
    if (filled_) return;
    filled_ = true;
    // Keeps priceOrYear_Change from judging the texts set here as if they were typed.
    filling_ = true;
    const Module1& m = model();
    Text1->setText(intero(m.prezzo));
    File1->clear();
    const QDir folder(QString::fromStdString(m.percorso));
    File1->addItems(folder.entryList({QStringLiteral("*.sqd")}, QDir::Files, QDir::Name));
    Label4->setText(QString::fromStdString(m.fileSqd));
    chkteamsdef->setChecked(m.usaDefault != 0);
    Text2->setText(intero(m.anno0));
    Text3->setText(intero(m.origX));
    Text4->setText(intero(m.origY));
    Text5->setText(intero(m.distOriz));
    Text6->setText(intero(m.distVert));
    Check1->setChecked(m.stampaConcorso != 0);
    // Listed in box order, so that entry k belongs to cmbColor[k].
    const std::array<Long, 6> c = {m.coloreAlto1, m.coloreBasso1, m.coloreFont1,
                                   m.coloreAlto2, m.coloreBasso2, m.coloreFont2};
    for (int k = 0; k < 6; ++k)
        setColore(k, c[static_cast<std::size_t>(k)]);
    filling_ = false;
}

// Keeps the number itself beside the painted colour, because a system colour (high bit set) cannot
// be told from its plain RGB once painted. Such values are held as negative numbers, 0x80000004 as
// -2147483644, and the cast to 32 unsigned bits restores the pattern for vbColor.
void frmopt::setColore(int box, long ole) {
    colori_[static_cast<std::size_t>(box)] = ole;
    forms::setBackColor(cmbColor[static_cast<std::size_t>(box)],
                        forms::vbColor(static_cast<std::uint32_t>(ole)));
}

// Does nothing when the dialog is cancelled. Accepting the colour already shown leaves a system
// colour as it is, so it goes on following the desktop's scheme; any other choice is stored as
// plain RGB with red in the lowest byte. Red 255, green 128, blue 0 gives 0x0080FF.
void frmopt::colore_Click(int box) {
    const QColor now = forms::vbColor(static_cast<std::uint32_t>(colore(box)));
    if (const std::optional<QColor> c = dialogs::colorDialog(now)) {
        if (*c != now || (static_cast<unsigned long>(colore(box)) & 0x80000000u) == 0)
            setColore(box, static_cast<long>((c->blue() << 16) | (c->green() << 8) | c->red()));
    }
}

// Ignores a click with no file selected or with the file already in use. A new file loses the
// default tick, and without the tick Command2_Click leaves rows 2 and 3 out.
void frmopt::Command1_Click() {
    const QListWidgetItem* item = File1->currentItem();
    if (item == nullptr || item->text() == Label4->text()) return;
    Label4->setText(item->text());
    chkteamsdef->setChecked(false);
}

// Notes the value to fall back on, rounded half to even (2.5 becomes 2), or 0 when the box holds
// no number.
void frmopt::gotFocus(forms::TextBox* box) {
    // The slot comes from the object name: "Text3" gives 3. A box renamed to something without a
    // number after its fourth letter would use slot 0.
    const int k = box->objectName().mid(4).toInt();
    const std::optional<double> v = numero(box);
    kept_[static_cast<std::size_t>(k)] = v ? vb::roundHalfEven(*v) : 0;
}

// Accepts any number from zero up and hands refuse() the value noted on focus for everything else.
// Changes made while the form is being filled, or while the box is refusing, are not checked.
void frmopt::priceOrYear_Change(forms::TextBox* box) {
    if (filling_ || box->refusing()) return;
    const std::optional<double> v = numero(box);
    if (v && *v >= 0) return;
    const int k = box->objectName().mid(4).toInt();
    box->refuse(forms::TextBox::notAllowed(), intero(kept_[static_cast<std::size_t>(k)]));
}

// Checks a slip box when the focus leaves it; both limits are allowed values. An accepted fraction
// is rounded down and written back, so 200.7 becomes 200 and -0.5 becomes -1. As the limits are
// whole numbers, rounding down cannot take the value out of range.
void frmopt::slip_LostFocus(forms::TextBox* box, double min, double max, const QString& message) {
    if (box->refusing()) return;
    const std::optional<double> v = numero(box);
    if (v && *v >= min && *v <= max) {
        box->setText(intero(static_cast<long long>(std::floor(*v))));
        return;
    }
    const int k = box->objectName().mid(4).toInt();
    box->refuse(message, intero(kept_[static_cast<std::size_t>(k)]));
}

// Changes the texts only; nothing is saved until Ok. The four values lie inside the ranges
// slip_LostFocus accepts and must stay so.
void frmopt::Command4_Click() {
    Text3->setText(QStringLiteral("200"));
    Text4->setText(QStringLiteral("1000"));
    Text5->setText(QStringLiteral("280"));
    Text6->setText(QStringLiteral("170"));
}

// Goes through setColore, so the stored number and the painted box change together. Ok is still
// needed to save them.
void frmopt::Command5_Click() {
    for (int k = 0; k < 6; ++k)
        setColore(k, kColoriPredefiniti[static_cast<std::size_t>(k)]);
}

// Neither the file nor the model has been touched so far, so unloading is enough to drop the
// changes.
void frmopt::Command3_Click() {
    unload();
}

void frmopt::Command2_Click() {
    // Every row is composed first, then all are written in one transaction; the model changes
    // only once the file holds them.
    std::vector<std::pair<int, std::string>> rows;
    // A working copy: should the write fail, the running program still has its old settings.
    Module1 nuovo = model();
    // An unreadable price leaves row 1 out and keeps the old price. A fraction is rounded down.
    if (const std::optional<double> p = numero(Text1)) {
        nuovo.prezzo = static_cast<Long>(std::floor(*p));
        rows.emplace_back(1, sidewin::signPlace(nuovo.prezzo));
    }
    // Without the tick, rows 2 and 3 keep what the file already holds, while the model takes the
    // name and the cleared tick below for the current run.
    if (chkteamsdef->isChecked()) {
        rows.emplace_back(2, Label4->text().toStdString());
        rows.emplace_back(3, "1");
    }
    nuovo.fileSqd = Label4->text().toStdString();
    nuovo.usaDefault = chkteamsdef->isChecked() ? 1 : 0;
    nuovo.anno0 = static_cast<Long>(std::floor(numero(Text2).value_or(0)));
    rows.emplace_back(4, sidewin::signPlace(nuovo.anno0));
    const std::optional<double> x = numero(Text3), y = numero(Text4), dx = numero(Text5), dy = numero(Text6);
    // The five slip rows are written together or not at all: an unreadable X, Y or horizontal
    // distance leaves rows 5 to 9 out and the model's values as they were. An unreadable vertical
    // distance counts as 0.
    if (x && y && dx) {
        // Rounds halves to the even neighbour: 10.5 gives 10 and 11.5 gives 12.
        nuovo.origX = static_cast<Long>(vb::roundHalfEven(*x));
        nuovo.origY = static_cast<Long>(vb::roundHalfEven(*y));
        nuovo.distOriz = static_cast<Long>(vb::roundHalfEven(*dx));
        nuovo.distVert = static_cast<Long>(vb::roundHalfEven(dy.value_or(0)));
        nuovo.stampaConcorso = Check1->isChecked() ? 1 : 0;
        rows.emplace_back(5, sidewin::signPlace(nuovo.origX));
        rows.emplace_back(6, sidewin::signPlace(nuovo.origY));
        rows.emplace_back(7, sidewin::signPlace(nuovo.distOriz));
        rows.emplace_back(8, sidewin::signPlace(nuovo.distVert));
        rows.emplace_back(9, sidewin::signPlace(nuovo.stampaConcorso));
    }
    // In box order again: k = 4 is coloreBasso2 and goes to row 14.
    Long* colori[] = {&nuovo.coloreAlto1, &nuovo.coloreBasso1, &nuovo.coloreFont1,
                      &nuovo.coloreAlto2, &nuovo.coloreBasso2, &nuovo.coloreFont2};
    for (int k = 0; k < 6; ++k) {
        *colori[k] = static_cast<Long>(colore(k));
        rows.emplace_back(10 + k, sidewin::signPlace(*colori[k]));
    }
    try {
        // The namespace is spelled out because inside a QObject class a plain connect would find
        // QObject::connect. If the write throws, the message is shown and the dialog stays open
        // with the entries intact.
        program::SettingsRows::write(model().percorso + kSettingsFile,
                                     pallisk::connect(PasswordKey::Settings), rows);
    } catch (const std::exception& e) {
        avviso(QString::fromStdString(e.what()));
        return;
    }
    // Copies back only the fields edited here and leaves the rest of the model alone. A setting
    // added to the rows above needs its line here too, or file and model would differ until the
    // settings are read again.
    Module1& m = model();
    m.prezzo = nuovo.prezzo;
    m.fileSqd = nuovo.fileSqd;
    m.usaDefault = nuovo.usaDefault;
    m.anno0 = nuovo.anno0;
    m.origX = nuovo.origX;
    m.origY = nuovo.origY;
    m.distOriz = nuovo.distOriz;
    m.distVert = nuovo.distVert;
    m.stampaConcorso = nuovo.stampaConcorso;
    m.coloreAlto1 = nuovo.coloreAlto1;
    m.coloreBasso1 = nuovo.coloreBasso1;
    m.coloreFont1 = nuovo.coloreFont1;
    m.coloreAlto2 = nuovo.coloreAlto2;
    m.coloreBasso2 = nuovo.coloreBasso2;
    m.coloreFont2 = nuovo.coloreFont2;

    // Runs a callback if one is set. The settings are already saved at this point, so an ordinary
    // failure is shown and the remaining steps go on; UnexpectedDialog alone is passed up, and its
    // handler must stay ahead of the general one.
    auto run = [](const std::function<void()>& fn) {
        if (!fn) return;
        try {
            fn();
        } catch (const dialogs::UnexpectedDialog&) {
            throw;
        } catch (const std::exception& e) {
            avviso(QString::fromStdString(e.what()));
        }
    };
    // Runs after the model update, so the callback finds the new colours there.
    run(ricolora());
    // The draw-archive view of slot 7 shows the draws of the old start year.
    if (QObject* v = m.vista[7].data()) {
        // A widget is closed, so its own close handling runs; any other object is deleted once
        // control is back in the event loop.
        if (auto* w = qobject_cast<QWidget*>(v))
            w->close();
        else
            v->deleteLater();
    }
    // Comes after the old view has been closed and with the new start year in the model.
    run(ricreaArchivio());
    unload();
}

// Opens the dialog and returns without waiting for it to close. The window deletes itself after
// its unload, so the caller must neither delete the returned pointer nor keep it beyond that.
frmopt* mostraOpzioni(QWidget* owner) {
    auto* w = new frmopt(owner);
    // Set before loading, so no unload can be missed. deleteLater is needed because the buttons
    // call unload() from the form's own methods, which must still return to a living object.
    w->onNextUnload([w](bool) { w->deleteLater(); });
    w->load();
    forms::centreOnScreen(w);
    forms::showAndActivate(w);
    return w;
}

} // namespace pallisk
