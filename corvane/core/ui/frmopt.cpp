#include "core/ui/frmopt.h"

#include "core/Module1.h"
#include "core/SystemFile.h"
#include "core/settings/Passwords.h"
#include "core/ui/Frmbase.h"
#include "core/ui/frmhelp.h"
#include "core/ui/frminfo.h"
#include "core/ui/frmpromo.h"
#include "db/database.h"
#include "db/recordset.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "vb/number.h"
#include "vb/strings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace corvane {

namespace {

const QString kWarning = QStringLiteral("AVVERTENZA");

// The tab control: five tabs in two rows over one page area, as the window always showed them
// (five captions do not fit one row of a window this narrow).
constexpr int kTabLeftTw = 90;
constexpr int kTabTopTw = 90;
constexpr int kTabWidthTw = 4830;
constexpr int kTabHeightTw = 3210;
constexpr int kTabRowTw = 330;

// Every box of the window selects its whole text when it receives the focus.
forms::TextBox* textBox(QWidget* parent, int number, int maxLength, int l, int t, int w, int h) {
    forms::TextBox* box = forms::textBox(parent, QStringLiteral("Text%1").arg(number), l, t, w, h, maxLength);
    box->setSelectAllOnFocus(true);
    return box;
}

std::optional<double> regionalNumber(const QString& text) {
    double v = 0;
    if (!vb::tryRegional(text.toStdString(), v)) return std::nullopt;
    return v;
}

QString number(long long v) {
    return QString::number(v);
}

struct SlipBox {
    int box;
    double min, max;
    const char* message;
};
// The bet-slip positions, checked when their box loses the focus.
constexpr SlipBox kSlipBoxes[] = {
    {3, -8000, 8000, "Valore non ammesso per la coordinata X!"},
    {4, -8000, 8000, "Valore non ammesso per la coordinata Y!"},
    {5, 0, 400, "Valore non ammesso per la distanza tra i segni!"},
    {6, 0, 2000, "Valore non ammesso per la distanza orizzontale tra i segni '1'!"},
};

} // namespace

frmopt::frmopt(QWidget* mainWindow, std::function<void(const QString&)> refreshTeams)
    : forms::Form(nullptr, Qt::Window), main_(mainWindow), refreshTeams_(std::move(refreshTeams)) {
    setObjectName(QStringLiteral("frmopt"));
    setWindowTitle(QStringLiteral("Opzioni"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, 5115, 4275);
    setFont(forms::defaultFont());

    // ---- SSTab1: two rows of tabs, then the pages.
    auto* sstab = new QWidget(this);
    sstab->setObjectName(QStringLiteral("SSTab1"));
    forms::placeTw(sstab, kTabLeftTw, kTabTopTw, kTabWidthTw, kTabHeightTw);
    tabs_ = new QButtonGroup(this);
    tabs_->setExclusive(true);
    const QString captions[5] = {QStringLiteral("Archivio &squadre"), QStringLiteral("Archivio &colonne"),
                                 QStringLiteral("&Prezzo colonna"), QStringLiteral(" S&tampa Schedine"),
                                 QStringLiteral("Files NTP")};
    for (int i = 0; i < 5; ++i) {
        const int row = i < 3 ? 0 : 1;
        const int perRow = row == 0 ? 3 : 2;
        const int col = row == 0 ? i : i - 3;
        const int w = kTabWidthTw / perRow;
        auto* b = new QPushButton(captions[i], sstab);
        b->setObjectName(QStringLiteral("SSTab1_tab%1").arg(i));
        b->setCheckable(true);
        b->setFocusPolicy(Qt::TabFocus);
        forms::placeTw(b, col * w, row * kTabRowTw, w, kTabRowTw);
        tabs_->addButton(b, i);
    }
    pages_ = new QStackedWidget(sstab);
    pages_->setObjectName(QStringLiteral("SSTab1_pages"));
    pages_->setFrameShape(QFrame::StyledPanel);
    forms::placeTw(pages_, 0, 2 * kTabRowTw, kTabWidthTw, kTabHeightTw - 2 * kTabRowTw);
    connect(tabs_, &QButtonGroup::idClicked, this, [this](int id) { setTab(id); });
    QWidget* page[5];
    for (int i = 0; i < 5; ++i) {
        page[i] = new QWidget(pages_);
        page[i]->setObjectName(QStringLiteral("SSTab1_page%1").arg(i));
        pages_->addWidget(page[i]);
    }

    // ---- Tab 0: teams archive.
    auto* f1 = forms::frame(page[0], QStringLiteral("Frame1"), {}, 90, 30, 4620, 2460);
    forms::label(f1, QString(), QStringLiteral("Disponibili"), 120, 120, 1815, 225);
    File1 = new QListWidget(f1);
    File1->setObjectName(QStringLiteral("File1"));
    forms::placeTw(File1, 120, 360, 1815, 1200);
    Command1 = forms::commandButton(f1, QStringLiteral("Command1"), QStringLiteral(">"), QString(), 2040, 750,
                                    405, 345);
    forms::label(f1, QString(), QStringLiteral("Corrente"), 2550, 120, 1935, 225);
    Label4 = forms::borderedLabel(f1, QStringLiteral("Label4"), {}, 2550, 360, 1935, 300);
    chkteamsdef = forms::checkBox(f1, QStringLiteral("chkteamsdef"), QStringLiteral("Usa come default"), 2550,
                                  780, 1935, 255);
    auto* hint =
        forms::label(f1, QString(),
                     QStringLiteral("Per cambiare l'archivio squadre attualmente in uso nel programma, "
                                    "selezionarlo nell'elenco \"Disponibili\" e poi premere il pulsante "
                                    "freccia."),
                     120, 1650, 4380, 720);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // ---- Tab 1: winning-columns archive.
    auto* f3 = forms::frame(page[1], QStringLiteral("Frame3"), {}, 90, 30, 4620, 2460);
    auto* seasonCaption = forms::label(
        f3, QString(), QStringLiteral("Stagione iniziale per i calcoli basati su archivio colonne:"), 120,
        420, 4380, 480);
    seasonCaption->setWordWrap(true);
    Text[2] = textBox(f3, 2, 4, 1350, 1020, 735, 300);
    auto* sep = forms::label(f3, QString(), QStringLiteral("_"), 2160, 1020, 225, 300);
    sep->setFont(forms::boldFont());
    sep->setAlignment(Qt::AlignCenter);
    Label8 = forms::borderedLabel(f3, QStringLiteral("Label8"), {}, 2460, 1020, 735, 300);

    // ---- Tab 2: price of a column.
    auto* f2 =
        forms::frame(page[2], QStringLiteral("Frame2"), QStringLiteral("Prezzo attuale"), 90, 30, 4620, 1140);
    forms::label(f2, QString(), QStringLiteral("£"), 240, 510, 195, 225);
    Text[1] = textBox(f2, 1, 8, 450, 465, 1335, 300);
    forms::label(f2, QString(), QStringLiteral("Euro"), 2220, 510, 450, 225);
    Label15 = forms::borderedLabel(f2, QStringLiteral("Label15"), {}, 2700, 465, 1335, 300);
    forms::label(page[2], QString(), QStringLiteral("Fattore conversione £/EURO:"), 330, 1560, 2400, 225);
    Text[8] = textBox(page[2], 8, 7, 2760, 1515, 1095, 300);

    // ---- Tab 3: bet-slip printing.
    auto* f4 = forms::frame(page[3], QStringLiteral("Frame4"), QStringLiteral("Origine"), 90, 30, 4620, 1080);
    forms::label(f4, QString(), QStringLiteral("Coordinata X primo '1':"), 240, 330, 2100, 225);
    Text[3] = textBox(f4, 3, 5, 2400, 285, 855, 300);
    forms::label(f4, QString(), QStringLiteral("Coordinata Y primo '1':"), 240, 690, 2100, 225);
    Text[4] = textBox(f4, 4, 5, 2400, 645, 855, 300);
    forms::label(page[3], QString(), QStringLiteral("Distanza segni (H e V):"), 330, 1260, 2100, 225);
    Text[5] = textBox(page[3], 5, 3, 2490, 1215, 855, 300);
    forms::label(page[3], QString(), QStringLiteral("Distanza orizz. segni '1':"), 330, 1650, 2100, 225);
    Text[6] = textBox(page[3], 6, 4, 2490, 1605, 855, 300);
    Check1 = forms::checkBox(page[3], QStringLiteral("Check1"), QStringLiteral("Stampa concorso e data"), 330,
                             2040, 2400, 255);
    Command4 = forms::commandButton(page[3], QStringLiteral("Command4"), QStringLiteral("&Default"),
                                    QStringLiteral("Impostazioni predefinite"), 3495, 1935, 1095, 375);

    // ---- Tab 4: column text files.
    forms::label(page[4], QString(), QStringLiteral("Intestazione file:"), 240, 480, 1455, 225);
    Text[7] = textBox(page[4], 7, 20, 1710, 435, 2850, 300);

    // ---- Buttons below the tabs.
    Command3 = forms::commandButton(this, QStringLiteral("Command3"), QStringLiteral("&Annulla"),
                                    QStringLiteral("Non salvare le modifiche"), 2460, 3420, 1215, 375);
    Command2 = forms::commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Ok"),
                                    QStringLiteral("Salva le modifiche"), 3735, 3420, 1215, 375);

    // ---- Handlers.
    forms::onClick(Command1, [this] { Command1_Click(); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(); });
    forms::onClick(Command2, [this] { Command2_Click(); });
    forms::onClick(Command3, [this] { Command3_Click(); });
    forms::onClick(Command4, [this] { Command4_Click(); });
    forms::onChange(Text[1], [this] { Text1_Change(); });
    forms::onChange(Text[2], [this] { Text2_Change(); });
    forms::onChange(Text[8], [this] { Text8_Change(); });
    connect(Text[2], &forms::TextBox::lostFocus, this, [this] { Text2_LostFocus(); });
    for (const SlipBox& s : kSlipBoxes) {
        const int box = s.box;
        connect(Text[box], &forms::TextBox::lostFocus, this, [this, box] { slipBox_LostFocus(box); });
    }
    for (int box = 1; box <= 6; ++box)
        connect(Text[box], &forms::TextBox::gotFocus, this, [this, box] { gotFocus(box); });

    setTab(0);
}

int frmopt::tab() const {
    return pages_->currentIndex();
}

void frmopt::setTab(int index) {
    if (index < 0 || index > 4) return;
    pages_->setCurrentIndex(index);
    if (QAbstractButton* b = tabs_->button(index)) b->setChecked(true);
}

void frmopt::Form_Load() {
    // Disables the main window whoever opened it; when the main window is already disabled (the
    // bet-slip window keeps it so), closing leaves it as it found it.
    disabledMain_ = false;
    if (main_) {
        forms::placeAtOffset(this, main_, 1830, 1270);
        if (main_->isEnabled()) {
            main_->setEnabled(false);
            if (forms::FormLifecycle* lc = forms::lifecycleOf(main_)) lc->markInactive();
            disabledMain_ = true;
        }
    }
    setTab(3);
}

void frmopt::Form_Activate() {
    const Module1& m = model();
    Text[1]->setText(number(m.prezzo));
    Text[8]->setText(QString::fromStdString(vb::strSingle(m.fatt_euro)));
    fillFileList();
    Label4->setText(QString::fromStdString(m.arc_sqd.toString()));
    chkteamsdef->setChecked(m.arc_def != 0);
    Text[2]->setText(number(m.stag_in));
    Label8->setText(number(m.stag_in + 1LL));
    Text[3]->setText(number(m.sch_x));
    Text[4]->setText(number(m.sch_y));
    Text[5]->setText(number(m.sch_dist));
    Text[6]->setText(number(m.sch_hdist));
    Check1->setChecked(m.sch_conc != 0);
    Text[7]->setText(QString::fromStdString(m.int_file));
    // What each box holds now is what a refusal gives back until it next receives the focus.
    for (int box = 1; box <= 6; ++box)
        gotFocus(box);
}

void frmopt::fillFileList() {
    File1->clear();
    const QDir dir(QString::fromStdString(model().app_path.toString()));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        // File lists match their pattern without regard to case.
        if (vb::likeMatch(name.toStdString(), "Squad*.mdb", vb::Compare::Text)) File1->addItem(name);
    }
}

void frmopt::Command1_Click() {
    const QListWidgetItem* item = File1->currentItem();
    if (!item || !item->isSelected()) return;
    if (item->text() == Label4->text()) return;
    Label4->setText(item->text());
    chkteamsdef->setChecked(false);
}

void frmopt::gotFocus(int box) {
    const std::optional<double> v = regionalNumber(Text[box]->text());
    remembered_[box] = v ? static_cast<long long>(vb::roundHalfEven(*v)) : 0;
}

void frmopt::refuse(int box, const QString& message) {
    forms::msgBox(message, forms::vbExclamation | forms::vbOKOnly, kWarning);
    Text[box]->setText(number(remembered_[box]));
    Text[box]->setFocus(Qt::OtherFocusReason);
    Text[box]->selectAll();
}

void frmopt::updateEuro() {
    const std::optional<double> price = regionalNumber(Text[1]->text());
    if (!price || Text[8]->text().isEmpty()) return;
    const std::optional<double> factor = regionalNumber(Text[8]->text());
    if (!factor) return;
    const float single = vb::toSingle(*factor);
    // A factor of 0 gives no quotient: the label stays empty rather than dividing by zero.
    if (single == 0.0f) {
        Label15->clear();
        return;
    }
    const QString quotient = QString::fromStdString(vb::str(*price / static_cast<double>(single)));
    Label15->setText(quotient.left(9));
}

void frmopt::Text1_Change() {
    const std::optional<double> price = regionalNumber(Text[1]->text());
    if (!price || *price < 0) {
        refuse(1, QStringLiteral("Valore non ammesso!"));
        return;
    }
    updateEuro();
}

void frmopt::Text8_Change() {
    if (!regionalNumber(Text[8]->text())) {
        // Not a number (an empty box too): both boxes are emptied without a message.
        if (!Text[8]->text().isEmpty()) Text[8]->clear();
        Label15->clear();
        return;
    }
    updateEuro();
}

void frmopt::Text2_Change() {
    const std::optional<double> season = regionalNumber(Text[2]->text());
    if (!season || *season < 0) {
        refuse(2, QStringLiteral("Valore non ammesso!"));
        return;
    }
    Label8->setText(number(vb::roundHalfEven(*season) + 1));
}

void frmopt::Text2_LostFocus() {
    if (const std::optional<double> season = regionalNumber(Text[2]->text()))
        Label8->setText(number(vb::roundHalfEven(*season) + 1));
}

void frmopt::slipBox_LostFocus(int box) {
    for (const SlipBox& s : kSlipBoxes) {
        if (s.box != box) continue;
        const std::optional<double> v = regionalNumber(Text[box]->text());
        if (!v || *v < s.min || *v > s.max) {
            refuse(box, QString::fromUtf8(s.message));
            return;
        }
        Text[box]->setText(number(static_cast<long long>(std::floor(*v))));
        return;
    }
}

void frmopt::Command4_Click() {
    Text[3]->setText(QStringLiteral("2160"));
    Text[4]->setText(QStringLiteral("1585"));
    Text[5]->setText(QStringLiteral("247"));
    Text[6]->setText(QStringLiteral("800"));
    Check1->setChecked(true);
}

bool frmopt::refusedOnOk() {
    const Module1& m = model();
    // Only a teams archive of the program folder is ever opened, and only such a name is stored
    // as the default.
    const std::string archive = Label4->text().toStdString();
    const bool changing = chkteamsdef->isChecked() || archive != m.arc_sqd.toString();
    if (changing && !is_usable_archive(m.app_path.toString(), archive)) {
        setTab(0);
        forms::msgBox(QStringLiteral("L'archivio squadre \"%1\" non può essere usato: scegliere nell'elenco "
                                     "\"Disponibili\" un file Squad*.mdb della cartella del programma.")
                          .arg(Label4->text()),
                      forms::vbExclamation | forms::vbOKOnly, kWarning);
        return true;
    }
    // The header is one line of the column text file.
    if (Text[7]->text().contains(QLatin1Char('\n')) || Text[7]->text().contains(QLatin1Char('\r'))) {
        setTab(4);
        forms::msgBox(QStringLiteral("L'intestazione del file non può andare a capo."),
                      forms::vbExclamation | forms::vbOKOnly, kWarning);
        Text[7]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void frmopt::Command2_Click() {
    if (refusedOnOk()) return;
    Module1& m = model();
    // The rows to write and what the model takes from them, gathered first: the table is written
    // in one transaction and the model changes only once it is committed, so a failure leaves
    // both as they were.
    std::vector<std::pair<int, std::string>> rows;
    std::vector<std::function<void(Module1&)>> apply;
    try {
        if (const std::optional<double> price = regionalNumber(Text[1]->text())) {
            const std::int32_t whole = vb::toLong(std::trunc(*price));
            rows.emplace_back(1, std::to_string(whole));
            apply.emplace_back([whole](Module1& md) { md.prezzo = whole; });
        }
        if (const std::optional<double> factor = regionalNumber(Text[8]->text())) {
            // Stored with "." whatever the regional settings, so it reads back on any machine.
            const float single = vb::toSingle(*factor);
            rows.emplace_back(13, vb::storedSingle(single));
            apply.emplace_back([single](Module1& md) { md.fatt_euro = single; });
        }
        const std::string archive = Label4->text().toStdString();
        const bool asDefault = chkteamsdef->isChecked();
        if (asDefault) {
            rows.emplace_back(2, archive);
            rows.emplace_back(3, "1");
        }
        apply.emplace_back([archive, asDefault](Module1& md) {
            md.arc_sqd = archive;
            md.arc_def = asDefault ? 1 : 0;
        });

        const std::optional<double> season = regionalNumber(Text[2]->text());
        const std::int16_t seasonWhole = vb::toInteger(season ? std::trunc(*season) : 0.0);
        rows.emplace_back(4, std::to_string(seasonWhole));
        apply.emplace_back([seasonWhole](Module1& md) { md.stag_in = seasonWhole; });

        const std::optional<double> x = regionalNumber(Text[3]->text());
        const std::optional<double> y = regionalNumber(Text[4]->text());
        const std::optional<double> dist = regionalNumber(Text[5]->text());
        if (x && y && dist) {
            const std::optional<double> hdist = regionalNumber(Text[6]->text());
            const std::int16_t vx = vb::toInteger(*x);
            const std::int16_t vy = vb::toInteger(*y);
            const std::int16_t vd = vb::toInteger(*dist);
            const std::int16_t vh = vb::toInteger(hdist ? *hdist : 0.0);
            const Byte conc = Check1->isChecked() ? 1 : 0;
            rows.emplace_back(5, std::to_string(vx));
            rows.emplace_back(6, std::to_string(vy));
            rows.emplace_back(7, std::to_string(vd));
            rows.emplace_back(8, std::to_string(vh));
            rows.emplace_back(9, conc ? "1" : "0");
            apply.emplace_back([vx, vy, vd, vh, conc](Module1& md) {
                md.sch_x = vx;
                md.sch_y = vy;
                md.sch_dist = vd;
                md.sch_hdist = vh;
                md.sch_conc = conc;
            });
        }

        if (Text[7]->text().isEmpty()) Text[7]->setText(QStringLiteral(" "));
        const std::string header = Text[7]->text().toStdString();
        rows.emplace_back(14, header);
        apply.emplace_back([header](Module1& md) { md.int_file = header; });

        db::Database dbs =
            db::Database::open(m.app_path.toString() + "ttc.ini", corvane::connect(PasswordKey::Settings));
        dbs.beginTransaction();
        try {
            db::Recordset rs = dbs.table("tab_ini");
            for (const auto& [row, value] : rows) {
                if (!rs.findFirst("ID_param = " + std::to_string(row)))
                    throw db::Error("la riga " + std::to_string(row) + " della tabella tab_ini non esiste");
                rs.edit();
                rs.setField("param", vb::Variant(value));
                rs.update();
            }
            dbs.commit();
        } catch (...) {
            dbs.rollback();
            throw;
        }
        dbs.close();
    } catch (const std::exception& e) {
        // Nothing names a message for a settings file that cannot be written: say what failed
        // and keep the window open, so the user can try again or cancel.
        forms::msgBox(QStringLiteral("Impossibile salvare le impostazioni in \"ttc.ini\": %1")
                          .arg(QString::fromStdString(e.what())),
                      forms::vbCritical | forms::vbOKOnly, kWarning);
        return;
    }
    for (const auto& fn : apply)
        fn(m);
    unload();
}

void frmopt::Command3_Click() {
    unload();
}

void frmopt::Form_Unload(bool&) {
    if (main_ && disabledMain_) main_->setEnabled(true);
    disabledMain_ = false;
    // The team pickers of the main window list the archive now in use, changed or not.
    if (refreshTeams_) {
        const Module1& m = model();
        refreshTeams_(QString::fromStdString(m.app_path.toString() + m.arc_sqd.toString()));
    }
}

// ---------------------------------------------------------------------------------------------
// Side windows.

namespace {

struct Side {
    QPointer<QWidget> main;
    std::function<void(const QString&)> refreshTeams;
    QPointer<frmopt> opt;
    QPointer<frmhelp> help;
    QPointer<frminfo> info;
    QPointer<frmpromo> promo;
};

Side& side() {
    static Side s;
    return s;
}

template <class W> void showOrRaise(W* w) {
    if (w->isLoaded() && w->isVisible()) {
        forms::bringToFront(w);
        return;
    }
    forms::showAndActivate(w);
}

} // namespace

SideWindowOpeners connect_side_windows(Frmbase& main, std::function<void(const QString&)> refreshTeams) {
    Side& s = side();
    s.main = &main;
    if (!refreshTeams) {
        // The main window binds Data1 to app_path + arc_sqd itself.
        QPointer<Frmbase> m = &main;
        refreshTeams = [m](const QString&) {
            if (m) m->bind_teams();
        };
    }
    s.refreshTeams = std::move(refreshTeams);
    Frmbase::setOpener(QStringLiteral("frmopt"), show_frmopt);
    Frmbase::setOpener(QStringLiteral("frmhelp"), show_frmhelp);
    Frmbase::setOpener(QStringLiteral("frminfo"), show_frminfo);
    Frmbase::setOpener(QStringLiteral("frmpromo"), show_frmpromo);
    return SideWindowOpeners{show_frmopt, show_frmhelp, show_frminfo, show_frmpromo};
}

void show_frmopt() {
    Side& s = side();
    if (!s.opt) s.opt = new frmopt(s.main, s.refreshTeams);
    showOrRaise(s.opt.data());
}

void show_frmhelp() {
    Side& s = side();
    if (!s.help) s.help = new frmhelp(s.main);
    showOrRaise(s.help.data());
}

void show_frminfo() {
    Side& s = side();
    if (!s.info) s.info = new frminfo(s.main);
    showOrRaise(s.info.data());
}

void show_frmpromo() {
    Side& s = side();
    if (!s.promo) s.promo = new frmpromo();
    showOrRaise(s.promo.data());
}

frmopt* settings_window() {
    return side().opt;
}
frmhelp* help_window() {
    return side().help;
}
frminfo* info_window() {
    return side().info;
}
frmpromo* promo_window() {
    return side().promo;
}

void close_side_windows() {
    Side& s = side();
    for (QWidget* w : {static_cast<QWidget*>(s.opt.data()), static_cast<QWidget*>(s.help.data()),
                       static_cast<QWidget*>(s.info.data()), static_cast<QWidget*>(s.promo.data())}) {
        if (!w) continue;
        if (forms::FormLifecycle* lc = forms::lifecycleOf(w)) lc->unload();
        delete w;
    }
    s = Side{};
}

} // namespace corvane
