// The elaboration window off-screen, in a temporary copy of the program folder: its controls,
// a development of a small forecast and its labels, the preview over "stampa.mdb", an abort by
// "&Annulla" or by the close box, the question before a large preview, Load and Unload, and the
// reduction hook.

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/tests/program_folder.h"
#include "corvane/engine/ui/frmelab.h"
#include "db/database.h"
#include "dialogs/dialogs.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "testing/testapp.h"
#include "vb/number.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using corvane::Byte;
using corvane::frmelab;
using corvane::model;
using corvane::Module1;

namespace {

// Fills the thirteen matches from strings of signs and rebuilds what the model derives from them.
// Each listed sign gets pron 1 and each other sign is zeroed, so a second call leaves nothing of
// the earlier forecast. The list needs at least thirteen strings, because at() throws past its
// end.
void set_forecast(Module1& m, const std::vector<std::string>& signs) {
    for (int mm = 1; mm <= 13; ++mm) {
        int n = 0;
        for (int s = 1; s <= 3; ++s) {
            m.pron(mm, s) = 0;
            m.picc(mm, s) = 0;
        }
        for (char c : signs.at(static_cast<std::size_t>(mm - 1))) {
            // A character other than "1" and "X" counts as the sign "2", slot 3.
            const int s = c == '1' ? 1 : c == 'X' ? 2 : 3;
            m.pron(mm, s) = 1;
            // The percentages come out as 30 for "1", 40 for "X" and 50 for "2". The expected
            // order and percentage of the preview rows rest on these values.
            m.picc(mm, s) = 20 + 10 * s; // distinct sums, so the list options have a clear order
            ++n;
        }
        m.nsegni(mm) = static_cast<corvane::Byte>(n);
    }
    // Both derivations read the forecast, so they run after the loop has filled every match. A
    // test that changes signs must go through this function, or the derived tables keep describing
    // the old forecast.
    m.calc_fdt();
    m.mk_lsegni();
}

// Three signs in the first match and two in the second give 3 x 2 = 6 columns, the count that most
// expected labels below build on.
const std::vector<std::string> kSmall = {"1X2", "1X", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"};
// Three signs in all thirteen matches give 3^13 = 1594323 columns, enough work for a timer to fire
// while a run is in progress.
const std::vector<std::string> kFull(13, "1X2");

// Gives each test its own program folder, a reset shared model, an opener form and a window that
// is built but not loaded. The model is one global object, so whatever a test changes there lasts
// until the next SetUp. Table-driven tests therefore call TearDown and SetUp themselves at the
// start of each case; the framework's own calls around the test body still pair up with them.
class FrmelabTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed resolution makes twip conversions and control sizes independent of the screen
        // the tests run on.
        forms::setDpiOverride(96);
        folder_ = corvane::testing::freshRun("frmelab");
        app_ = folder_.string() + "/";

        Module1& m = model();
        // The reset comes before the path, the price and the forecast are set, since it would
        // otherwise wipe them.
        m.reset_all();
        m.set_start_flags();
        m.app_path = app_;
        // The price per column: the expected costs are the column count times 800, such as 6 x 800
        // = 4800.
        m.prezzo = 800;
        // Passwords are read from the fresh folder; finaleRows() needs the Work one to open
        // "sist.mdb".
        program::loadPasswords<corvane::PasswordKey>(app_);
        set_forecast(m, kSmall);

        opener_ = std::make_unique<forms::Form>();
        opener_->setObjectName(QStringLiteral("Frmbase"));
        auto* button = new QPushButton(QStringLiteral("Elabora"), opener_.get());
        button->setObjectName(QStringLiteral("cmdelab"));
        opener_->move(100, 80);
        opener_->resize(800, 600);
        opener_->show();

        // By default the window has no reducer, so a development is not followed by a reduction
        // unless a test connects one.
        useReducer({});
    }
    void TearDown() override {
        // The window goes before its opener because it was given a raw pointer to that form.
        w_.reset();
        opener_.reset();
        // The busy pointer is program-wide state; clearing it keeps a failed test from passing it
        // on to the next one.
        forms::setBusyPointer(false);
        // Pending events are handled while the folder still exists, and only then are the files
        // removed.
        QCoreApplication::processEvents();
        fs::remove_all(folder_);
    }

    // A fresh window, not loaded yet, that runs `reducer` for its reductions.
    void useReducer(frmelab::Reducer reducer) {
        // Assigning w_ destroys the previous window, so pointers to its controls taken before this
        // call are no longer valid. The other two hooks stay empty.
        w_ = std::make_unique<frmelab>(frmelab::Hooks{std::move(reducer), {}, {}});
        w_->setOpener(opener_.get());
    }

    // Loads and activates the window as a user would see it. The flag is set first, so that it is
    // already in place when the window is shown.
    void open() {
        model().elab_first = 1;
        w_->show();
        w_->activate();
    }

    // Finds a control by object name and type. A wrong name, or a right name with the wrong type,
    // gives null and is reported with the name; the default type suits controls of which only
    // QWidget features are needed.
    template <class T = QWidget> T* ctl(const char* name) const {
        T* c = w_->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QString text(const char* label) const { return ctl<QLabel>(label)->text(); }

    // Counts the developed columns in the work database itself, so a test can tell what was
    // written from what the labels claim. The file is opened anew at each call and therefore shows
    // its current state.
    long long finaleRows() const {
        db::Database d = db::Database::open(app_ + "sist.mdb",
                                            db::connectString(corvane::password(corvane::PasswordKey::Work)));
        return d.scalar("SELECT COUNT(*) FROM finale").toLong();
    }

    fs::path folder_;
    std::string app_;
    std::unique_ptr<forms::Form> opener_;
    std::unique_ptr<frmelab> w_;
};

// Compares captions, tooltips and start state with fixed tables, then checks the first figures
// that the activation fills in. No development is run, so preview and reduction must still be
// disabled.
TEST_F(FrmelabTest, ControlsCarryTheirCaptionsAndTooltips) {
    open();
    EXPECT_EQ(w_->windowTitle(), QStringLiteral(" Elaborazione"));
    EXPECT_EQ(w_->objectName(), QStringLiteral("frmelab"));
    struct Case {
        const char* name;
        const char16_t* caption;
        // Checked for the buttons only; the tables of labels, frames and options leave it null.
        const char16_t* tip;
    };
    const Case buttons[] = {
        {"cmdelab", u"&Elabora", u"Sviluppa il sistema"},
        {"cmdpreprn", u"&Anteprima", u"Mostra colonne su video"},
        {"cmdexit", u"&Chiudi", u"Esci"},
        {"cmdreduct", u"&Riduci", u"Riduci il sistema"},
        {"Command7", u"?", u"Guida in linea"},
    };
    for (const Case& c : buttons) {
        SCOPED_TRACE(c.name);
        auto* b = ctl<QPushButton>(c.name);
        EXPECT_EQ(b->text(), QString::fromUtf16(c.caption));
        EXPECT_EQ(b->toolTip(), QString::fromUtf16(c.tip));
    }
    EXPECT_TRUE(ctl<QPushButton>("Command7")->font().bold());
    EXPECT_FALSE(ctl<QPushButton>("cmdpreprn")->isEnabled());
    EXPECT_FALSE(ctl<QPushButton>("cmdreduct")->isEnabled());

    const Case texts[] = {
        {"Label5", u"Colonne integrali:", nullptr},
        {"Label6", u"Colonne cond.:", nullptr},
        {"Label15", u"Colonne rid.:", nullptr},
        {"Label7", u"Tempo di calcolo:", nullptr},
        {"Label8", u"FDR:", nullptr},
        {"Label12", u"Costo integrale:", nullptr},
        {"Label10", u"Costo finale:", nullptr},
        {"Label13", u"Creazione database delle colonne...", nullptr},
    };
    for (const Case& c : texts)
        EXPECT_EQ(text(c.name), QString::fromUtf16(c.caption)) << c.name;
    const Case frames[] = {{"Frame1", u"Passo 1", nullptr},
                           {"Frame2", u"Passo 2", nullptr},
                           {"Frame4", u"Riduzione", nullptr},
                           {"Frame5", u"Ordina per", nullptr}};
    for (const Case& c : frames)
        EXPECT_EQ(ctl<QGroupBox>(c.name)->title(), QString::fromUtf16(c.caption)) << c.name;
    const Case options[] = {{"Option1", u"Percentuale", nullptr},
                            {"Option2", u"Posizione", nullptr},
                            {"Option3", u"N-1", nullptr},
                            {"Option4", u"N-2", nullptr}};
    for (const Case& c : options)
        EXPECT_EQ(ctl<QRadioButton>(c.name)->text(), QString::fromUtf16(c.caption)) << c.name;
    // Option1 and Option3 are both checked at once, which shows that the sort order and the
    // reduction kind are separate groups of radio buttons.
    EXPECT_TRUE(ctl<QRadioButton>("Option1")->isChecked());
    EXPECT_TRUE(ctl<QRadioButton>("Option3")->isChecked());
    EXPECT_EQ(ctl<QCheckBox>("chkautored")->text(), QStringLiteral("Riduzione automatica"));
    EXPECT_FALSE(ctl<QWidget>("SSPanel1")->isVisible());

    auto* grid = ctl<QTableView>("DBGrid1");
    const QStringList heads = {QStringLiteral("pos. originale"), QStringLiteral("colonna"),
                               QStringLiteral("percentuale")};
    for (int i = 0; i < heads.size(); ++i)
        EXPECT_EQ(grid->model()->headerData(i, Qt::Horizontal).toString(), heads[i]);

    // Activation shows the integral and its cost.
    EXPECT_EQ(text("Label1"), QStringLiteral("6"));
    // Six columns at the price of 800 set in SetUp.
    EXPECT_EQ(text("Label11"), QStringLiteral("4800"));

    // Setting the variable to a file path saves a picture of the window for a look by eye; without
    // it the test writes no image.
    if (const QByteArray out = qgetenv("FRMELAB_PNG"); !out.isEmpty())
        w_->grab().save(QString::fromLocal8Bit(out));
}

// Runs the development once without a limit and three times with a limit on the number of columns.
// The factor shown is integral columns over remaining ones: 6 / 4 gives "1,50", and zero remaining
// columns give "Infinito" instead of a division error. The cost is the remaining columns times
// 800, so four cost 3200.
TEST_F(FrmelabTest, DevelopmentShowsCountsFactorCostAndTime) {
    struct Case {
        const char* what;
        int picc_on, prime;
        corvane::Long picc_n;
        const char16_t* cond;
        const char16_t* fdr;
        const char16_t* cost;
        bool warning;
    };
    const Case cases[] = {
        {"every column", 0, 0, 0, u"6", u"1,00", u"4800", false},
        {"Prime 4", 1, 1, 4, u"4", u"1,50", u"3200", false},
        {"Prime 10 cannot be filled", 1, 1, 10, u"6", u"1,00", u"4800", true},
        {"Prime 0", 1, 1, 0, u"0", u"Infinito", u"0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Module1& m = model();
        m.picc_on = static_cast<Byte>(c.picc_on);
        m.picc_mprime = static_cast<Byte>(c.prime);
        // Exactly one of the two modes is switched on: the limit when prime is 1, the ranges
        // otherwise. In the first case picc_on is 0, and all six columns remain.
        m.picc_mfasce = c.prime ? 0 : 1;
        m.picc_n = c.picc_n;
        open();

        dialogs::DialogResponder r;
        // The answer has to be queued before the click, because the click returns only after the
        // whole run, message included.
        if (c.warning) r.then(dialogs::Answer::ofButton(dialogs::vbOK));
        ctl<QPushButton>("cmdelab")->click();

        EXPECT_EQ(text("Label2"), QString::fromUtf16(c.cond));
        EXPECT_EQ(text("Label14"), QString::fromUtf16(c.cond));
        EXPECT_EQ(text("Label4"), QString::fromUtf16(c.fdr));
        EXPECT_EQ(text("Label9"), QString::fromUtf16(c.cost));
        // The duration depends on the machine: only its form is fixed.
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(text("Label3")).hasMatch())
            << text("Label3").toStdString();
        EXPECT_FALSE(m.annulla);
        // The label's number must equal the rows really written, also for the limit of 10 that
        // only six columns can meet and for the limit of 0.
        EXPECT_EQ(finaleRows(), QString::fromUtf16(c.cond).toLongLong());
        EXPECT_EQ(m.sist_cmp(), 0); // the snapshot was taken
        EXPECT_TRUE(ctl<QPushButton>("cmdpreprn")->isEnabled());
        EXPECT_TRUE(ctl<QPushButton>("cmdreduct")->isEnabled());
        EXPECT_TRUE(ctl<QPushButton>("cmdelab")->isEnabled());
        EXPECT_EQ(ctl<QPushButton>("cmdexit")->text(), QStringLiteral("&Chiudi"));
        EXPECT_TRUE(w_->isLoaded());
        // A fatal check, since the lines below read the last dialog and there is none if no
        // message came.
        ASSERT_EQ(r.shown().size(), c.warning ? 1u : 0u);
        if (c.warning) {
            EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
            EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
            EXPECT_EQ(r.last().text,
                      QString::fromUtf8("Attenzione: per l'impostazione attuale del sistema non è "
                                        "possibile estrarre le prime 10 colonne ma solamente le prime 6"));
        }
    }
}

// Checks both sort orders on one development, and that the second preview reuses the print
// database built by the first. The count in prev_cnt goes up at each press.
TEST_F(FrmelabTest, PreviewListsTheColumnsInTheChosenOrder) {
    open();
    dialogs::DialogResponder noDialogs;
    ctl<QPushButton>("cmdelab")->click();
    ctl<QPushButton>("cmdpreprn")->click();

    Module1& m = model();
    EXPECT_EQ(m.stampa_ok, -1);
    EXPECT_EQ(w_->prev_cnt, 1);
    EXPECT_TRUE(w_->isEnabled());
    EXPECT_FALSE(ctl<QWidget>("SSPanel1")->isVisible());
    QAbstractItemModel* grid = ctl<QTableView>("DBGrid1")->model();
    ASSERT_EQ(grid->rowCount(), 6);
    auto cell = [&](int r, int c) { return grid->index(r, c).data().toString(); };
    // Largest percentage first: match 1 "2" (50) and match 2 "X" (40) give 2X11111111111.
    EXPECT_EQ(cell(0, 0), QStringLiteral("6"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("2X11111111111"));
    // The sum is 50 + 40 + 11 x 30 = 420, and 420 / 13 = 32.3077, shown with three decimals and a
    // comma.
    EXPECT_EQ(cell(0, 2), QStringLiteral("32,308"));
    // Thirteen "1" signs average 30, the lowest percentage of the six, so this column comes last.
    EXPECT_EQ(cell(5, 1), QStringLiteral("1111111111111"));

    // The other order takes effect at the next press, which only re-queries.
    ctl<QRadioButton>("Option2")->click();
    fs::remove(folder_ / "stampa.bak"); // a rebuild would fail now
    ctl<QPushButton>("cmdpreprn")->click();
    EXPECT_EQ(w_->prev_cnt, 2);
    ASSERT_EQ(grid->rowCount(), 6);
    // Sorted by position, the first grid column simply counts from 1 to 6.
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(cell(r, 0), QString::number(r + 1));
    EXPECT_TRUE(noDialogs.shown().empty());
    if (const QByteArray out = qgetenv("FRMELAB_PREVIEW_PNG"); !out.isEmpty())
        w_->grab().save(QString::fromLocal8Bit(out));
}

// Measures the grid with its real fonts instead of fixed pixel widths, so the check holds whatever
// font the machine supplies. For each column it works out the width needed by the widest cell text
// and by the longest word of the heading.
TEST_F(FrmelabTest, PreviewColumnsHoldTheirWidestContentsAndHeadings) {
    open();
    auto* grid = ctl<QTableView>("DBGrid1");
    const QFontMetrics cell(grid->font());
    const QFontMetrics heading(grid->horizontalHeader()->font());
    // The widest texts of each column: the largest Column number, thirteen "X", "100,000".
    const QString widest[3] = {QStringLiteral("1594323"), QStringLiteral("XXXXXXXXXXXXX"),
                               QString::fromStdString(vb::format(100.0, "###0.000"))};
    int needed[3] = {};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        const int w = grid->columnWidth(c);
        // Seven pixels are allowed for the cell's margins beside the text.
        needed[c] = cell.horizontalAdvance(widest[c]) + 7;
        EXPECT_GE(w, needed[c]);
        // Every word of the heading fits; a heading that does not fit whole wraps onto a second
        // line.
        const QString caption = grid->model()->headerData(c, Qt::Horizontal).toString();
        for (const QString& word : caption.split(QLatin1Char(' '))) {
            EXPECT_GT(w, heading.horizontalAdvance(word)) << word.toStdString();
            // The need of a column is the larger of its cell text and its widest heading word, the
            // latter with eight pixels of margin.
            needed[c] = std::max(needed[c], heading.horizontalAdvance(word) + 8);
        }
        // The comparison includes equality because a heading exactly as wide as the column leaves
        // no margin and must wrap too. Wrapping helps only if the header is also tall enough for
        // two lines.
        if (heading.horizontalAdvance(caption) >= w) {
            EXPECT_TRUE(grid->horizontalHeader()->defaultAlignment() & Qt::TextWordWrap);
            EXPECT_GE(grid->horizontalHeader()->height(), 2 * heading.lineSpacing());
        }
    }
    // The last column takes what is left; beside a vertical scroll bar that is still enough.
    const int room = grid->width() - 2 * grid->frameWidth() -
                     grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    // The third column is entered with its need and not its present width, since that width
    // changes with the space left over.
    EXPECT_LE(grid->columnWidth(0) + grid->columnWidth(1) + needed[2], room);
}

// Samples the bar from a timer while the click is still running. The timer can fire only if the
// development handles events along the way, so the test also proves that the window stays
// responsive.
TEST_F(FrmelabTest, ProgressShowsWhileTheWorkRuns) {
    // "Passo 1" moves while the full integral is developed and written.
    set_forecast(model(), kFull);
    open();
    auto* bar = ctl<QProgressBar>("ProgressBar1");
    // When the bar first shows each value, in milliseconds from the start.
    std::map<int, qint64> firstSeen;
    QElapsedTimer clock;
    QTimer sample;
    // An interval of zero fires at each round of event handling, which gives as many samples as
    // the run allows.
    sample.setInterval(0);
    QObject::connect(&sample, &QTimer::timeout, [&] {
        // try_emplace keeps the first time for a value and ignores later sightings. Samples
        // outside a run are left out, so a value left from before is not counted.
        if (w_->elab_run) firstSeen.try_emplace(bar->value(), clock.elapsed());
    });
    dialogs::DialogResponder noDialogs;
    clock.start();
    sample.start();
    ctl<QPushButton>("cmdelab")->click();
    sample.stop();
    const qint64 run = clock.elapsed();
    int between = 0;
    for (const auto& [v, t] : firstSeen)
        between += v > 0 && v < bar->maximum();
    // At least three different values strictly between empty and full must have been seen; a bar
    // that jumps from 0 to its maximum fails here.
    EXPECT_GE(between, 3);
    // Full only towards the end of the run, not as soon as the loops are over.
    if (const auto full = firstSeen.find(bar->maximum()); full != firstSeen.end()) {
        // The full bar may appear only after 70 percent of the total time; in a run of 1000 ms
        // that is later than 700 ms. If no sample caught the full value there is nothing to
        // compare.
        EXPECT_GT(full->second, run * 7 / 10) << full->second << " of " << run << " ms";
    }
    EXPECT_EQ(bar->value(), bar->maximum());

    // The panel over the grid looks the same in the disabled window as in an enabled one.
    auto* panel = ctl<QWidget>("SSPanel1");
    // A partly filled bar gives the two pictures something that a greyed-out style would change.
    ctl<QProgressBar>("ProgressBar3")->setRange(0, 10);
    ctl<QProgressBar>("ProgressBar3")->setValue(4);
    panel->show();
    const QImage enabled = panel->grab().toImage();
    w_->setEnabled(false);
    const QImage disabled = panel->grab().toImage();
    w_->setEnabled(true);
    EXPECT_EQ(enabled, disabled);
}

// Aborts a run in two ways and expects the same outcome: an empty result, no new snapshot and an
// unloaded window. The full forecast is used so that the run is still going when the abort
// arrives.
TEST_F(FrmelabTest, AbortLeavesNoResultAndClosesTheWindow) {
    struct Case {
        const char* what;
        bool closeBox;
    };
    for (const Case c : {Case{"Annulla", false}, Case{"close box", true}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Module1& m = model();
        set_forecast(m, kFull);
        open();
        // Must hold before the run, or the same check after it could not show that the snapshot
        // was left alone.
        ASSERT_EQ(m.sist_cmp(), -1); // the forecast differs from the start-up snapshot

        frmelab* w = w_.get();
        bool pressed = false;
        // Queued before the click, the lambda runs at the first event handling inside the
        // development. It may capture locals by reference because the click returns before they go
        // out of scope.
        QTimer::singleShot(0, w, [&] {
            pressed = true;
            EXPECT_TRUE(w->elab_run);
            EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("cmdexit"))->text(),
                      QStringLiteral("&Annulla"));
            if (c.closeBox)
                w->close();
            else
                w->findChild<QPushButton*>(QStringLiteral("cmdexit"))->click();
        });
        dialogs::DialogResponder noDialogs;
        ctl<QPushButton>("cmdelab")->click();

        // Without this the test could pass on a run that never handled events and so never reached
        // the abort.
        EXPECT_TRUE(pressed);
        EXPECT_TRUE(m.annulla);
        EXPECT_EQ(finaleRows(), 0); // an empty copy of the template
        EXPECT_FALSE(w_->elab_run);
        // Unloading does not destroy the object, which is why its state and labels can still be
        // read here.
        EXPECT_FALSE(w_->isLoaded());
        EXPECT_FALSE(w_->isVisible());
        EXPECT_TRUE(opener_->isEnabled());
        EXPECT_EQ(m.sist_cmp(), -1); // no snapshot was taken
        EXPECT_TRUE(text("Label2").isEmpty());
        EXPECT_TRUE(text("Label4").isEmpty());
        EXPECT_TRUE(noDialogs.shown().empty());
    }
}

// Tests both sides of the limit: 40000 columns go straight to the preview, 40001 bring up the
// question. The count is written into the model directly, so no such development is needed.
TEST_F(FrmelabTest, LargePreviewAsksFirst) {
    struct Case {
        corvane::Long n_fin;
        bool asked;
    };
    for (const Case c : {Case{40000, false}, Case{40001, true}}) {
        SCOPED_TRACE(c.n_fin);
        TearDown();
        SetUp();
        open();
        Module1& m = model();
        m.n_fin[0] = c.n_fin;
        const auto stamp = fs::last_write_time(folder_ / "stampa.mdb");
        // The file time is set back an hour, so a rewrite shows up even where the file system
        // keeps coarse times.
        fs::last_write_time(folder_ / "stampa.mdb", stamp - std::chrono::hours(1));
        // Read back and not calculated, because the file system may round the time it stores.
        const auto before = fs::last_write_time(folder_ / "stampa.mdb");

        dialogs::DialogResponder r;
        if (c.asked) r.then(dialogs::Answer::cancel());
        // The handler is called directly: without a development the button is disabled and a click
        // on it would do nothing.
        w_->cmdpreprn_Click();

        ASSERT_EQ(r.shown().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(r.last().text, QString::fromUtf8("Il numero di colonne è elevato; l'anteprima potrebbe "
                                                       "richiedere qualche minuto. Continuare ?"));
            EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
            EXPECT_EQ(r.last().icon, dialogs::vbQuestion);
            EXPECT_EQ(r.last().buttons, dialogs::vbOKCancel);
            // Cancel changes nothing.
            EXPECT_EQ(fs::last_write_time(folder_ / "stampa.mdb"), before);
            EXPECT_EQ(m.stampa_ok, 0);
            EXPECT_EQ(w_->prev_cnt, 0);
            EXPECT_FALSE(w_->gridBound());
        } else {
            EXPECT_NE(fs::last_write_time(folder_ / "stampa.mdb"), before);
            EXPECT_EQ(m.stampa_ok, -1);
            EXPECT_EQ(w_->prev_cnt, 1);
            EXPECT_TRUE(w_->gridBound());
        }
        // Both the cancelled and the completed preview must leave the window enabled and the
        // pointer normal.
        EXPECT_TRUE(w_->isEnabled());
        EXPECT_FALSE(forms::busyPointer());
    }
}

// Loading turns the stored kind into the controls: 2 selects "N-1" and 3 selects "N-2", both with
// the automatic box ticked. Another value, here 5, falls back to 0 with "N-1" and the box clear.
TEST_F(FrmelabTest, LoadFollowsTheReductionKindAndUnloadRestoresTheOpener) {
    struct Case {
        corvane::Byte rid_tipo;
        bool n1, autoRed;
        corvane::Byte after;
    };
    for (const Case c : {Case{2, true, true, 2}, Case{3, false, true, 3}, Case{5, true, false, 0}}) {
        SCOPED_TRACE(c.rid_tipo);
        TearDown();
        SetUp();
        Module1& m = model();
        m.rid_tipo = c.rid_tipo;
        m.rid_sel = 3;
        m.rid_fatta = -1;
        m.n_fin[0] = 6;
        // Differs from n_fin[0], so the check after closing can tell which of the two counts was
        // kept.
        m.n_fin[1] = 2;
        open();
        EXPECT_EQ(m.rid_tipo, c.after);
        EXPECT_EQ(m.rid_sel, 0);
        EXPECT_EQ(ctl<QRadioButton>("Option3")->isChecked(), c.n1);
        EXPECT_EQ(ctl<QCheckBox>("chkautored")->isChecked(), c.autoRed);
        EXPECT_FALSE(opener_->isEnabled());
        // At the 96 dpi set in SetUp one pixel is 15 twips, so the window stands roughly 87 pixels
        // right of its opener and 23 below it.
        EXPECT_EQ(w_->pos() - opener_->pos(), QPoint(forms::twipsToPx(1300), forms::twipsToPx(350)));

        ctl<QPushButton>("cmdexit")->click();
        EXPECT_FALSE(w_->isLoaded());
        EXPECT_TRUE(opener_->isEnabled());
        EXPECT_EQ(m.n_fin[0], 2); // the reduction's count is the current result's from now on
    }
}

// The window stays above the main window until it minimises it: minimised or restored, it takes
// the main window down and comes back on its own, which a window kept above it could not.
TEST_F(FrmelabTest, StaysAboveTheMainWindowUntilItMinimisesIt) {
    open();
    EXPECT_EQ(w_->windowHandle()->transientParent(), opener_->windowHandle());
    EXPECT_FALSE(opener_->isMinimized()) << "showing it is no resize";
    w_->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(opener_->isMinimized());
    EXPECT_EQ(w_->windowHandle()->transientParent(), nullptr);
    w_->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(opener_->isMinimized());
    ctl<QPushButton>("cmdexit")->click();
    EXPECT_FALSE(opener_->isMinimized());
}

// Counts the calls of the help hook and records the model at each call of the third hook, which
// shows both how often and when that hook runs.
TEST_F(FrmelabTest, TheHelpButtonAndEveryStartRunTheHooksTheWindowWasMadeWith) {
    int helps = 0;
    std::vector<corvane::Long> developedWhenRead; // n_fin(0) each time the boxes are read
    w_ = std::make_unique<frmelab>(
        frmelab::Hooks{{}, [&] { ++helps; }, [&] { developedWhenRead.push_back(model().n_fin[0]); }});
    // The window is built here without useReducer(), so the opener has to be set by hand.
    w_->setOpener(opener_.get());
    open();
    ctl<QPushButton>("Command7")->click();
    EXPECT_EQ(helps, 1);
    dialogs::DialogResponder noDialogs;
    ctl<QPushButton>("cmdelab")->click();
    ctl<QPushButton>("cmdelab")->click();
    // Read before each run, so the second start reads them after the first run's six columns.
    EXPECT_EQ(developedWhenRead, (std::vector<corvane::Long>{0, 6}));
    EXPECT_EQ(helps, 1);
}

TEST_F(FrmelabTest, ReductionRunsThroughItsHook) {
    struct Case {
        const char* what;
        bool n2;
        bool developed; // false: the integral reduced straight from the prepared tables
    };
    for (const Case c :
         {Case{"N-1 of the integral", false, false}, Case{"N-2 after the development", true, true}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        int calls = 0;
        bool busyInside = false;
        QString exitInside;
        useReducer([&](frmelab& w) {
            ++calls;
            busyInside = forms::busyPointer();
            exitInside = w.findChild<QPushButton*>(QStringLiteral("cmdexit"))->text();
            w.lblColonneRid()->setText(QStringLiteral("3"));
            // The window takes the outcome from the model, so the reducer itself has to set the
            // flag and the count besides returning completed.
            model().rid_fatta = -1;
            model().n_fin[1] = 3;
            return frmelab::Reduced::completed;
        });
        Module1& m = model();
        open();
        ctl<QCheckBox>("chkautored")->setChecked(true);
        ctl<QRadioButton>(c.n2 ? "Option4" : "Option3")->click();

        dialogs::DialogResponder noDialogs;
        ctl<QPushButton>("cmdelab")->click();

        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(busyInside);
        EXPECT_EQ(exitInside, QStringLiteral("&Annulla"));
        // The reducer never touches the kind; the window sets it, 2 for "N-1" and 3 for "N-2".
        EXPECT_EQ(m.rid_tipo, c.n2 ? 3 : 2);
        EXPECT_EQ(m.n_fin[0], 6);
        EXPECT_FALSE(m.annulla);
        // In the direct case no columns are developed and the table stays empty, although n_fin[0]
        // still reports the six of the integral.
        EXPECT_EQ(finaleRows(), c.developed ? 6 : 0);
        EXPECT_EQ(text("Label14"), QStringLiteral("3"));
        EXPECT_TRUE(ctl<QPushButton>("cmdelab")->isEnabled());
        EXPECT_EQ(ctl<QPushButton>("cmdexit")->text(), QStringLiteral("&Chiudi"));
        EXPECT_FALSE(forms::busyPointer());

        // Without a reducer "&Riduci" does nothing.
        useReducer({});
        m.rid_tipo = 0;
        ctl<QPushButton>("cmdreduct")->click();
        EXPECT_EQ(m.rid_tipo, 0);
    }
}

} // namespace

namespace {

// Runs the real reduction after a development and follows the result from the labels to the
// preview and the closing of the window.
TEST_F(FrmelabTest, AutomaticReductionWithGuaranteeAfterTheDevelopment) {
    struct Case {
        const char* what;
        bool n2, ranges;
        // For "N-1" the list is walked from the top: 2X covers 21, XX and 1X, each one match away,
        // and leaves X1 and 11. X1 then covers 11, so two columns are kept and the factor is 6 / 2
        // = 3,00 at a cost of 2 x 800 = 1600.
        corvane::Long kept;
        const char16_t* fdr;
        const char16_t* cost;
    };
    // Six columns (match 1 "1X2", match 2 "1X"): any two differ in at most two matches, so N-2
    // keeps one; N-1 keeps 2X and X1 (list by descending percentage: 2X, 21, XX, X1, 1X, 11).
    const Case cases[] = {
        {"N-2", true, false, 1, u"6,00", u"800"},
        {"N-1 with a percentage range", false, true, 2, u"3,00", u"1600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        useReducer(corvane::reduction_with_guarantee());
        Module1& m = model();
        // Switching the percentage filter on keeps "N-1" from taking the prepared tables, so the
        // columns are developed first and then reduced.
        if (c.ranges) m.picc_on = 1;
        open();
        ctl<QCheckBox>("chkautored")->setChecked(true);
        ctl<QRadioButton>(c.n2 ? "Option4" : "Option3")->click();

        dialogs::DialogResponder noDialogs;
        ctl<QPushButton>("cmdelab")->click();

        EXPECT_EQ(m.rid_fatta, -1);
        EXPECT_EQ(m.n_fin[1], c.kept);
        EXPECT_EQ(m.n_fin[0], 6);
        EXPECT_EQ(m.rid_tipo, c.n2 ? 3 : 2);
        EXPECT_FALSE(m.annulla);
        EXPECT_EQ(text("Label2"), QStringLiteral("6"));
        EXPECT_EQ(text("Label14"), QString::number(c.kept));
        EXPECT_EQ(text("Label4"), QString::fromUtf16(c.fdr));
        EXPECT_EQ(text("Label9"), QString::fromUtf16(c.cost));
        // The duration depends on the machine: only its form is fixed.
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(text("Label3")).hasMatch())
            << text("Label3").toStdString();
        EXPECT_FALSE(w_->elab_run);
        EXPECT_TRUE(w_->isLoaded());

        // The preview lists the reduced columns.
        ctl<QPushButton>("cmdpreprn")->click();
        EXPECT_EQ(ctl<QTableView>("DBGrid1")->model()->rowCount(), c.kept);
        // 2X has the highest percentage, so both reductions keep it and the preview shows it
        // first.
        EXPECT_EQ(ctl<QTableView>("DBGrid1")->model()->index(0, 1).data().toString(),
                  QStringLiteral("2X11111111111"));

        ctl<QPushButton>("cmdexit")->click();
        // Closing makes the reduced count the current one; until then n_fin[0] held the six
        // developed columns.
        EXPECT_EQ(m.n_fin[0], c.kept);
        EXPECT_TRUE(noDialogs.shown().empty());
    }
}

// Unlike an abort of the development, closing at this later stage keeps the columns already
// written and drops only the unfinished reduction.
TEST_F(FrmelabTest, ClosingDuringTheReductionKeepsTheDevelopmentAndClosesTheWindow) {
    // Kept in a local that outlives the click, since the wrapper below holds it by reference.
    const frmelab::Reducer real = corvane::reduction_with_guarantee();
    bool closed = false;
    useReducer([&](frmelab& w) {
        // The timer is started from inside the reducer, so the development is over by then and the
        // close is handled while the reduction runs.
        QTimer::singleShot(0, &w, [&] {
            closed = true;
            EXPECT_TRUE(w.elab_run);
            w.close();
        });
        return real(w);
    });
    Module1& m = model();
    set_forecast(m, kFull);
    open();
    ctl<QCheckBox>("chkautored")->setChecked(true);
    // "N-2" forces a development before the reduction; a plain "N-1" could be taken from the
    // prepared tables and would leave no columns to check.
    ctl<QRadioButton>("Option4")->click();

    dialogs::DialogResponder noDialogs;
    ctl<QPushButton>("cmdelab")->click();

    EXPECT_TRUE(closed);
    EXPECT_FALSE(w_->isLoaded());
    EXPECT_FALSE(m.annulla); // the development stays valid
    EXPECT_EQ(m.rid_fatta, 0);
    EXPECT_EQ(m.n_fin[0], 1594323);
    EXPECT_EQ(finaleRows(), 1594323);
    EXPECT_EQ(m.rid_tipo, 0); // the aborted reduction is no reduction of the system
    EXPECT_TRUE(opener_->isEnabled());
    EXPECT_TRUE(noDialogs.shown().empty());
}

// The product 1594323 x 2147483647 has 16 digits. It is still below 2^53 and so exact as a double,
// but text limited to 15 significant digits would round its end.
TEST_F(FrmelabTest, TheIntegralCostShowsEveryDigit) {
    // 3^13 columns at the largest price the settings hold pass the 15 digits of a double.
    set_forecast(model(), kFull);
    model().prezzo = 2147483647;
    open();
    EXPECT_EQ(text("Label1"), QStringLiteral("1594323"));
    EXPECT_EQ(text("Label11"), QStringLiteral("3423782570535981"));
}

// Compares two ways for the window to lose and regain activation. Coming back from another form
// counts as a new activation: the cost is shown anew and the two buttons are disabled. Coming back
// from a message box changes nothing.
TEST_F(FrmelabTest, ActivationDisablesPreviewAndReductionButNotAfterAMessageBox) {
    struct Case {
        const char* what;
        bool messageBox; // else another window of the program, as the help window
        bool enabledAfter;
    };
    for (const Case c : {Case{"message box", true, true}, Case{"help window", false, false}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        open();
        {
            dialogs::DialogResponder noDialogs;
            ctl<QPushButton>("cmdelab")->click();
        }
        ASSERT_TRUE(ctl<QPushButton>("cmdpreprn")->isEnabled());
        // The new price makes a repeated activation visible: 6 x 1000 = 6000 in place of the old
        // 4800.
        model().prezzo = 1000; // the activation shows the cost anew

        std::unique_ptr<QWidget> other;
        if (c.messageBox)
            other = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Avvertenza"),
                                                  QStringLiteral("x"), QMessageBox::Ok, w_.get());
        else
            other = std::make_unique<forms::Form>();
        other->show();
        other->activateWindow();
        QCoreApplication::processEvents();
        // If the window had never lost activation, the check after its return would prove nothing,
        // so the test stops here.
        ASSERT_FALSE(w_->isActiveWindow());
        other->close();
        other.reset();
        w_->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_TRUE(w_->isActiveWindow());

        EXPECT_EQ(ctl<QPushButton>("cmdpreprn")->isEnabled(), c.enabledAfter);
        EXPECT_EQ(ctl<QPushButton>("cmdreduct")->isEnabled(), c.enabledAfter);
        EXPECT_EQ(text("Label11"), c.enabledAfter ? QStringLiteral("4800") : QStringLiteral("6000"));
    }
}

// Starts with a finished "N-2" reduction in the model and expects a plain development to clear it.
TEST_F(FrmelabTest, StartCommandResetsTheReductionState) {
    // The development drops the reduction in force and its kind, with or without "Riduzione
    // automatica" (no reducer is connected here, so no reduction follows).
    for (const bool autoRed : {false, true}) {
        SCOPED_TRACE(autoRed);
        TearDown();
        SetUp();
        Module1& m = model();
        m.rid_tipo = 3;
        m.rid_fatta = -1;
        m.n_fin[1] = 2;
        open();
        // Set after opening, because loading with kind 3 ticks the box by itself.
        ctl<QCheckBox>("chkautored")->setChecked(autoRed);
        // A count above zero stands for a preview already built, so that its reset can be seen.
        w_->prev_cnt = 4;
        dialogs::DialogResponder noDialogs;
        ctl<QPushButton>("cmdelab")->click();
        EXPECT_EQ(m.rid_tipo, 0);
        EXPECT_EQ(m.rid_fatta, 0);
        EXPECT_EQ(w_->prev_cnt, 0); // a reduction was in force: the next preview rebuilds
        ctl<QPushButton>("cmdexit")->click();
        EXPECT_EQ(m.n_fin[0], 6); // no reduction is in force any longer
    }
}

// The run is simulated by setting the flags by hand, and the enter and leave events are sent
// straight to the button, so neither a real mouse nor a real development is involved.
TEST_F(FrmelabTest, AbortButtonShowsTheArrowDuringARun) {
    open();
    auto* exitButton = ctl<QPushButton>("cmdexit");
    forms::setBusyPointer(true);
    w_->elab_run = true;
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(exitButton, &enter);
    EXPECT_FALSE(forms::busyPointer());
    QCoreApplication::sendEvent(exitButton, &leave);
    EXPECT_TRUE(forms::busyPointer());
    // With no run in progress the pointer is left alone.
    w_->elab_run = false;
    QCoreApplication::sendEvent(exitButton, &enter);
    EXPECT_TRUE(forms::busyPointer());
    forms::setBusyPointer(false);
}

} // namespace

namespace {

// The three ways the start command and "&Riduci" end, seen from the window with the real
// reduction: the integral reduced directly whatever lsegni held before, a run that cannot start,
// and the reduction's kind following only the reductions that complete.
class FrmelabRunTest : public FrmelabTest {
  protected:
    void SetUp() override {
        FrmelabTest::SetUp();
        useReducer(corvane::reduction_with_guarantee());
    }
    // Row count of a table with a prepared reduced system; the table name goes into the query as
    // it stands, so it must be a plain identifier.
    long long preparedRows(const char* table) const {
        db::Database d = db::Database::open(app_ + "sisridsw.mdb");
        return d.scalar(std::string("SELECT COUNT(*) FROM ") + table).toLong();
    }
    void press(const char* button) { ctl<QPushButton>(button)->click(); }
    // Call it after open(): loading sets these controls from the model and would undo an earlier
    // choice.
    void chooseReduction(bool n2, bool autoRed) {
        ctl<QRadioButton>(n2 ? "Option4" : "Option3")->click();
        ctl<QCheckBox>("chkautored")->setChecked(autoRed);
    }
};

// Puts wrong sign lists into the model before a direct reduction, once all zero and once taken
// from another forecast. The right columns can come out only if the run builds the lists again.
TEST_F(FrmelabRunTest, DirectReductionOfTheIntegralRebuildsTheSignListsFirst) {
    const std::vector<std::string> other = {"1", "1", "X2", "1X2", "1", "1", "1",
                                            "1", "1", "1",  "1",   "1", "2"};
    for (const bool fresh : {true, false}) {
        SCOPED_TRACE(fresh ? "fresh start" : "after a change of signs");
        TearDown();
        SetUp();
        Module1& m = model();
        if (fresh) {
            m.lsegni.fill(0);
        } else {
            set_forecast(m, other);
            // A copy, because the next call overwrites the lists in the model.
            const auto stale = m.lsegni;
            set_forecast(m, kSmall);
            m.lsegni = stale;
        }
        open();
        chooseReduction(false, true);
        dialogs::DialogResponder noDialogs;
        press("cmdelab");

        // The expected number is read from the prepared table for this forecast, not written into
        // the test.
        const long long kept = preparedRows("d1t1g12");
        EXPECT_EQ(m.rid_fatta, -1);
        EXPECT_EQ(m.n_fin[1], kept);
        EXPECT_EQ(m.rid_tipo, 2);
        EXPECT_FALSE(m.annulla);
        EXPECT_EQ(text("Label2"), QStringLiteral("6"));
        EXPECT_EQ(text("Label14"), QString::number(kept));
        ASSERT_TRUE(ctl<QPushButton>("cmdpreprn")->isEnabled());
        press("cmdpreprn");
        QAbstractItemModel* grid = ctl<QTableView>("DBGrid1")->model();
        ASSERT_EQ(grid->rowCount(), kept);
        // Matches 3 to 13 allow only "1", and match 2 only "1" or "X". The other forecast has "X2"
        // in match 3 and "2" in match 13, so columns made from its lists would fail the pattern.
        for (int r = 0; r < grid->rowCount(); ++r)
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1X2][1X]1{11}$"))
                            .match(grid->index(r, 1).data().toString())
                            .hasMatch());
        EXPECT_TRUE(noDialogs.shown().empty());
    }
}

// First makes an "N-2" reduction that keeps one column, then spoils something a new run needs. The
// second run must stop with a message before it touches the reduction in force, the stored columns
// or the labels.
TEST_F(FrmelabRunTest, ARunThatCannotStartChangesNothing) {
    struct Case {
        const char* what;
        bool direct; // "Riduzione automatica" with "N-1" and no filter
        // Applied only after the first run, which needs the forecast and the files intact.
        std::function<void(Module1&, const fs::path&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"an emptied percentage box", false,
         [](Module1& m, const fs::path&) { m.picc(2, 2) = std::string(); },
         "La percentuale del segno X della partita 2 non è un numero intero da 0 a 255: impossibile "
         "elaborare "
         "il sistema."},
        {"no prepared reduced systems", true,
         [](Module1&, const fs::path& dir) { fs::remove(dir / "sisridsw.mdb"); },
         "Il file dei sistemi ridotti \"sisridsw.mdb\" non è presente nella cartella del programma: "
         "impossibile "
         "ridurre il sistema integrale."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Module1& m = model();
        // A reduction in force, its window closed and opened again.
        open();
        chooseReduction(true, true);
        {
            dialogs::DialogResponder noDialogs;
            press("cmdelab");
        }
        ASSERT_EQ(m.rid_fatta, -1);
        press("cmdexit");
        // Closing has already taken over the reduced count, so both counts are 1 from here on.
        ASSERT_EQ(m.n_fin[0], 1);
        open();
        // The direct case picks "N-1", which reads the prepared tables; the other picks "N-2",
        // which develops the columns and so meets the emptied percentage.
        chooseReduction(!c.direct, true);
        // Kept for comparison: the refused run must leave whatever text the reopened window
        // showed.
        const QString cond = text("Label2"), rid = text("Label14");
        c.spoil(m, folder_);

        dialogs::DialogResponder r;
        r.then(dialogs::Answer::ofButton(dialogs::vbOK));
        press("cmdelab");

        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
        EXPECT_EQ(m.rid_fatta, -1);
        EXPECT_EQ(m.rid_tipo, 3);
        EXPECT_EQ(m.n_fin[0], 1);
        EXPECT_EQ(m.n_fin[1], 1);
        EXPECT_FALSE(m.annulla);
        // The six columns of the first development are still in the work database.
        EXPECT_EQ(finaleRows(), 6);
        EXPECT_EQ(text("Label2"), cond);
        EXPECT_EQ(text("Label14"), rid);
        EXPECT_TRUE(ctl<QPushButton>("cmdelab")->isEnabled());
        EXPECT_EQ(ctl<QPushButton>("cmdexit")->text(), QStringLiteral("&Chiudi"));
        EXPECT_FALSE(forms::busyPointer());
        EXPECT_TRUE(w_->isLoaded());
    }
}

// Goes through a completed, a refused, a failed and again a completed reduction on one window. The
// kind may change only at the two that complete, so it reads 2, 2, 2 and then 3.
TEST_F(FrmelabRunTest, TheReductionKindFollowsOnlyCompletedReductions) {
    Module1& m = model();
    open();
    chooseReduction(false, true);
    {
        dialogs::DialogResponder noDialogs;
        press("cmdelab"); // the integral reduced directly
    }
    ASSERT_EQ(m.rid_tipo, 2);
    const corvane::Long kept = m.n_fin[1];

    // "N-2" needs the developed columns: refused, the direct reduction stays in force.
    chooseReduction(true, true);
    {
        dialogs::DialogResponder r;
        r.then(dialogs::Answer::ofButton(dialogs::vbOK));
        press("cmdreduct");
        ASSERT_EQ(r.shown().size(), 1u);
        // A refusal shows the exclamation icon, while the failure further down shows the critical
        // one; the icon tells the two outcomes apart.
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    }
    EXPECT_EQ(m.rid_tipo, 2);
    EXPECT_EQ(m.rid_fatta, -1);

    // "N-1" again without the prepared tables: it fails, and still nothing changes.
    fs::remove(folder_ / "sisridsw.mdb");
    chooseReduction(false, true);
    {
        dialogs::DialogResponder r;
        r.then(dialogs::Answer::ofButton(dialogs::vbOK));
        press("cmdreduct");
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().icon, dialogs::vbCritical);
    }
    EXPECT_EQ(m.rid_tipo, 2);
    EXPECT_EQ(m.rid_fatta, -1);
    EXPECT_EQ(m.n_fin[1], kept);
    EXPECT_FALSE(m.annulla);
    EXPECT_TRUE(ctl<QPushButton>("cmdpreprn")->isEnabled());

    // A development with a completed reduction sets the kind made.
    chooseReduction(true, true);
    {
        dialogs::DialogResponder noDialogs;
        press("cmdelab");
    }
    EXPECT_EQ(m.rid_tipo, 3);
    // Any two of the six columns differ in at most two matches, so a single one is kept.
    EXPECT_EQ(m.n_fin[1], 1);
}

// Fills labels, bars, grid and options, closes the window and opens the same object again. What
// the first session left must be gone, since the object itself survives the unload.
TEST_F(FrmelabRunTest, EveryOpeningShowsAFreshWindow) {
    Module1& m = model();
    open();
    chooseReduction(true, true);
    dialogs::DialogResponder noDialogs;
    press("cmdelab");
    // Moves an option away from its default, so that the reset can be seen after the next opening.
    ctl<QRadioButton>("Option2")->click();
    press("cmdpreprn");
    ASSERT_FALSE(text("Label14").isEmpty());
    ASSERT_GT(ctl<QTableView>("DBGrid1")->model()->rowCount(), 0);
    press("cmdexit");

    // Another system comes in ("Nuovo"): no reduction, a forecast of one column.
    m.rid_tipo = 0;
    m.rid_fatta = 0;
    set_forecast(m, std::vector<std::string>(13, "1"));
    open();
    for (const char* l : {"Label2", "Label14", "Label3", "Label4", "Label9"})
        EXPECT_TRUE(text(l).isEmpty()) << l;
    EXPECT_EQ(text("Label1"), QStringLiteral("1"));
    for (const char* b : {"ProgressBar1", "ProgressBar2", "ProgressBar3"})
        EXPECT_EQ(ctl<QProgressBar>(b)->value(), 0) << b;
    EXPECT_EQ(ctl<QTableView>("DBGrid1")->model()->rowCount(), 0);
    EXPECT_TRUE(ctl<QRadioButton>("Option1")->isChecked());
    EXPECT_TRUE(ctl<QRadioButton>("Option3")->isChecked());
    EXPECT_FALSE(ctl<QCheckBox>("chkautored")->isChecked());
    EXPECT_FALSE(ctl<QPushButton>("cmdpreprn")->isEnabled());
    EXPECT_FALSE(ctl<QPushButton>("cmdreduct")->isEnabled());
    EXPECT_TRUE(noDialogs.shown().empty());
}

} // namespace
