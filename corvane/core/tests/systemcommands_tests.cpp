// The main window's "Nuovo", "Apri", "Salva" and "Genera file colonnare", off-screen: the
// questions and dialogs, what the window shows after each command, and refused files and states
// that leave the window and the model as they were. Dialogs are answered by the responder.

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/tests/program_folder.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Main.h"
#include "corvane/core/ui/Module1_ui.h"
#include "corvane/core/ui/SystemCommands.h"
#include "corvane/core/ui/frmSplash.h"
#include "db/database.h"
#include "dialogs/dialogs.h"
#include "forms/events.h"
#include "testing/program.h"
#include "testing/testapp.h"
#include "vb/number.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

// Drives the real main window by clicks, keys and menu triggers, and compares what it shows with
// what the model holds. The fixture runs a whole start-up in a folder of its own. develop() then
// brings window, model snapshot and working database to one matching state, which the commands
// need before they accept the system. windowState() flattens the window into a list of texts, so a
// refused or cancelled command is checked by comparing the lists taken before and after it.
// Dialogs open while a click is still running, so a test queues its answers in a DialogResponder
// before it clicks.
QT_BEGIN_NAMESPACE
// Readable failures of comparisons of texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
// PrintTo has to stand in the namespace of QString, because gtest finds it by argument-dependent
// lookup. The two macros keep that true when Qt is built inside a namespace of its own.
QT_END_NAMESPACE

namespace fs = std::filesystem;
using corvane::Frmbase;
using dialogs::Answer;
using dialogs::DialogResponder;

namespace {

const QColor kChosen(255, 255, 0);
const QColor kNotChosen(192, 192, 192);

// Binary mode keeps the bytes as stored, so the "\r\n" line ends of the column file and the pages
// of a database compare exactly. A file that cannot be opened gives an empty string.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SystemCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The openers belong to the class and not to one window, so those of an earlier test would
        // still be registered here.
        Frmbase::clearOpeners();
        folder_ = corvane::testing::freshRun("syscmd");

        // No answer is queued: start-up with the shipped settings must open no dialog, which is
        // asserted once the window is active.
        DialogResponder none;
        ASSERT_TRUE(corvane::Main(QString::fromStdString(folder_.string())));
        // The main window is loaded hidden and shown when the splash closes. The key press closes
        // the splash, the pending events are handled, and only then can the wait for an active
        // window succeed.
        QTest::keyClick(corvane::windows().splash.data(), Qt::Key_Space);
        QCoreApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
        ASSERT_TRUE(none.shown().empty());
        corvane::connect_system_commands(f());
    }
    void TearDown() override {
        // Shutdown and the events it leaves pending come before the folder is removed, so that no
        // window of the program is still working with files in it.
        corvane::shutdown();
        QCoreApplication::processEvents();
        Frmbase::clearOpeners();
        fs::remove_all(folder_);
    }

    Frmbase& f() { return *corvane::windows().frmbase; }
    corvane::Module1& md() { return corvane::model(); }
    QString at(const char* name) const { return QString::fromStdString((folder_ / name).string()); }
    // Finds a child by its object name. A wrong name gives null, and the callers use the result at
    // once, so a renamed button shows as a crash of the test and not as a failed check.
    QPushButton* button(const char* name) { return f().findChild<QPushButton*>(QString::fromLatin1(name)); }
    QString label(const char* name) { return f().findChild<QLabel*>(QString::fromLatin1(name))->text(); }

    void press(int m, int s) {
        QTest::mousePress(f().signLabel(m, s), Qt::LeftButton);
        QTest::mouseRelease(f().signLabel(m, s), Qt::LeftButton);
    }
    void writeBoxes(int m, const char* b1, const char* bx, const char* b2) {
        // The lock counter is raised while the three boxes are rewritten and falls back at the end
        // of the scope, so passing sums such as 60 + 0 + 0 occur under the lock. Tests check that
        // the counter is 0 again after a command.
        forms::UpdateLock<corvane::Integer> lock(md().upd_lock);
        f().percBox(m, 1)->setText(QString::fromLatin1(b1));
        f().percBox(m, 2)->setText(QString::fromLatin1(bx));
        f().percBox(m, 3)->setText(QString::fromLatin1(b2));
    }
    // The state of a percentage box: 'd' disabled, 'e' editable, 'l' locked.
    char state(int m, int s) {
        // Disabled is tested first, so a box that is both disabled and locked counts as 'd'.
        forms::TextBox* b = f().percBox(m, s);
        return !b->isEnabled() ? 'd' : b->isLocked() ? 'l' : 'e';
    }

    // A small development as the elaboration window leaves it: match 1 on "1" and "X", match 2
    // on all three signs, the others on "1" (6 columns); two teams, the contest, an N-1
    // reduction type, the percentages on, and two columns in finale of "sist.mdb".
    void develop() {
        // Two signs here, three on match 2 and one on each of the other eleven give 2 x 3 x 1 = 6
        // columns, the number Label7 shows later.
        press(1, 1);
        press(1, 2);
        for (int s = 1; s <= 3; ++s)
            press(2, s);
        for (int m = 3; m <= 13; ++m)
            press(m, 1);
        writeBoxes(1, "60", "40", "0");
        writeBoxes(2, "50", "30", "20");
        for (int m = 3; m <= 13; ++m)
            writeBoxes(m, "100", "0", "0");
        f().Checkpicc->click(); // every match adds up to 100
        QTest::keyClicks(f().Text4, QStringLiteral("12"));
        QTest::keyClicks(f().Text5, QStringLiteral("21/12/2026"));
        for (auto [side, team] : {std::pair{1, "BERGAMO"}, std::pair{2, "BOLOGNA"}}) {
            corvane::DBCombo* picker = f().teamPicker(1, side);
            picker->chooseFromList(picker->findText(QString::fromLatin1(team)));
        }
        // Runs before sist_snap() below, so that the snapshot is taken after the percentages
        // written into the boxes have been collected.
        corvane::get_perc();
        corvane::Module1& m = md();
        // Pins the numbers behind the two names in the shipped teams archive. If a picker stopped
        // passing its choice to the model, the test would stop being meaningful here, before any
        // command runs.
        EXPECT_EQ(m.sqd(1, 1), 2);
        EXPECT_EQ(m.sqd(1, 2), 3);
        EXPECT_EQ(m.picc_on, vb::Variant(1));
        // Type 2 is the one the window shows as "Riduzione: N - 1". It is set before the
        // activation at the end of develop(), which displays it.
        m.rid_tipo = 2;
        // Copies the current values into the snapshot that sist_cmp() compares with. Any change of
        // a compared value after this line makes the system count as changed, so the signs, teams
        // and percentages have to be complete by now.
        m.sist_snap();
        m.annulla = false;
        db::Database work =
            db::Database::open((folder_ / "sist.mdb").string(), corvane::connect(corvane::PasswordKey::Work));
        work.execute("DELETE FROM finale");
        // Column 6 goes in before column 1, and the column file must list them in that order. The
        // sums are made up: column 6 would really add up to 40 + 20 + 11 x 100 = 1160. What a file
        // needs is a sum from 0 to 1300.
        for (auto [pos, perc] : std::vector<std::pair<int, int>>{{6, 1000}, {1, 900}})
            work.execute("INSERT INTO finale VALUES (?, ?)", {pos, perc});
        // Must equal the number of rows just put into finale, because a system whose count and
        // rows disagree is refused.
        m.n_fin(0) = 2;
        // Back from the elaboration window: activation shows the reduction and the outputs.
        f().markInactive();
        f().activate();
    }

    // Everything the commands rewrite, as text, so that two states compare at once.
    QStringList windowState() {
        // The title has to stay the first entry: the save and open test replaces element 0 when it
        // builds the list it expects.
        QStringList out{f().windowTitle(),
                        f().panelText(2),
                        label("Label7"),
                        label("Label8"),
                        label("Label9"),
                        label("Label10"),
                        f().Text4->text(),
                        f().Text5->text(),
                        f().Checkpicc->isChecked() ? QStringLiteral("picc on") : QStringLiteral("picc off")};
        for (int m = 1; m <= 13; ++m) {
            for (int side = 1; side <= 2; ++side)
                out << f().teamPicker(m, side)->currentText();
            for (int s = 1; s <= 3; ++s)
                out << forms::backColor(f().signLabel(m, s)).name() << f().percBox(m, s)->text()
                    << QString(QLatin1Char(state(m, s)));
        }
        for (const char* b : {"cmdsave", "cmdelab", "cmdmkcol", "cmdfind"})
            out << QString::fromLatin1(b) +
                       (button(b)->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        return out;
    }

    // An ASSERT that fails in here ends this helper only, and the calling test goes on. The
    // responder lives as long as the call, so its one answer cannot serve a later dialog.
    void save(const char* name) {
        DialogResponder r{Answer::ofFile(at(name))};
        button("cmdsave")->click();
        ASSERT_EQ(r.shown().size(), 1u);
        ASSERT_TRUE(fs::exists(folder_ / name));
    }

    fs::path folder_;
};

TEST_F(SystemCommandsTest, NewAsksAndOnlyOkResetsTheWindow) {
    develop();
    // Taken before the question is asked, so that Cancel can be checked against the whole window
    // and not against a few chosen fields.
    const QStringList developed = windowState();
    {
        DialogResponder r{Answer::ofButton(dialogs::vbCancel)};
        button("cmdnew")->click();
        ASSERT_EQ(r.shown().size(), 1u);
        program::testing::expectNewSystemQuestion(r.last());
    }
    EXPECT_EQ(windowState(), developed);
    EXPECT_FALSE(md().annulla);
    EXPECT_EQ(md().n_fin(0), 2);

    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        // The reset goes through the menu where the cancelled try used the button, so both ways
        // into the command are covered.
        f().mnufilenuovo->trigger();
        EXPECT_EQ(r.shown().size(), 1u);
    }
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Corvane v2.1:  nuovo.cv2"));
    EXPECT_EQ(f().panelText(2), QStringLiteral("Riduzione: -"));
    for (const char* n : {"Label7", "Label8", "Label9", "Label10"})
        EXPECT_EQ(label(n), QStringLiteral("0")) << n;
    EXPECT_EQ(f().Text4->text(), QString());
    EXPECT_EQ(f().Text5->text(), QString());
    EXPECT_FALSE(f().Checkpicc->isChecked());
    for (int m = 1; m <= 13; ++m) {
        for (int side = 1; side <= 2; ++side)
            EXPECT_EQ(f().teamPicker(m, side)->currentText(), QString());
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(forms::backColor(f().signLabel(m, s)), kNotChosen);
            EXPECT_EQ(f().percBox(m, s)->text(), QStringLiteral("0"));
            EXPECT_EQ(state(m, s), 'd');
        }
    }
    for (const char* b : {"cmdsave", "cmdelab", "cmdmkcol", "cmdfind"})
        EXPECT_FALSE(button(b)->isEnabled()) << b;
    EXPECT_TRUE(button("cmdopen")->isEnabled());
    EXPECT_EQ(md().nome_sist, "nuovo.cv2");
    EXPECT_TRUE(md().annulla);
    EXPECT_EQ(md().n_fin(0), 0);
    EXPECT_EQ(md().conc_n, "");
    // A reset rewrites many boxes. A lock left raised would show here as a number other than 0.
    EXPECT_EQ(md().upd_lock, 0);
}

// One system makes the whole journey: saved, cleared by New, refused once by answering No, then
// opened over a changed system. The window list taken before the save is the yardstick for the one
// after the opening.
TEST_F(SystemCommandsTest, SaveThenOpenBringsTheSystemBackIntoTheWindow) {
    develop();
    const QStringList developed = windowState();
    {
        // A name typed without its extension: the dialog adds it (and asks before replacing
        // the file of that name).
        DialogResponder r{Answer::ofFile(at("giornata"))};
        button("cmdsave")->click();
        ASSERT_EQ(r.shown().size(), 1u);
        const dialogs::ShownDialog& d = r.last();
        EXPECT_EQ(d.kind, dialogs::DialogKind::SaveFile);
        EXPECT_EQ(d.fileName, at("nuovo.cv2"));
        EXPECT_EQ(d.filter, QStringLiteral("File *.cv2|*.cv2"));
        EXPECT_EQ(d.filterIndex, 1);
        EXPECT_EQ(d.flags, dialogs::cdlOFNOverwritePrompt | dialogs::cdlOFNHideReadOnly |
                               dialogs::cdlOFNPathMustExist);
        EXPECT_EQ(d.defaultExt, QStringLiteral(".cv2"));
    }
    ASSERT_TRUE(fs::exists(folder_ / "giornata.cv2"));
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Corvane v2.1: giornata.cv2"));
    EXPECT_EQ(md().nome_sist, "giornata.cv2");

    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        button("cmdnew")->click();
    }
    // A sign chosen after New changes the system, so Open asks first; No keeps it.
    press(1, 1);
    // -1 is the "changed" answer of sist_cmp() and 0 the "unchanged" one. This check makes sure
    // that the question expected from Open below has a reason to appear.
    ASSERT_EQ(md().sist_cmp(), -1);
    const QStringList fresh = windowState();
    {
        // Answers are used in the order given: the file is chosen first, and the question about
        // replacing the current system follows. With the two swapped, the file dialog would
        // receive the button.
        DialogResponder r{Answer::ofFile(at("giornata.cv2")), Answer::ofButton(dialogs::vbNo)};
        button("cmdopen")->click();
        ASSERT_EQ(r.shown().size(), 2u);
        const dialogs::ShownDialog& d = r.shown()[0];
        EXPECT_EQ(d.kind, dialogs::DialogKind::OpenFile);
        EXPECT_EQ(d.filter, QStringLiteral("File *.cv2|*.cv2"));
        EXPECT_EQ(d.filterIndex, 1);
        EXPECT_EQ(d.flags, 6148);
        EXPECT_EQ(d.initDir, QString::fromStdString(md().app_path));
        program::testing::expectReplaceSystemQuestion(r.last());
    }
    EXPECT_EQ(windowState(), fresh);
    EXPECT_TRUE(md().annulla);

    {
        DialogResponder r{Answer::ofFile(at("giornata.cv2")), Answer::ofButton(dialogs::vbYes)};
        f().mnufileopen->trigger();
        EXPECT_EQ(r.shown().size(), 2u);
    }
    // As saved, with the caption of an opened file.
    QStringList expected = developed;
    // The list was taken while the system was still called "nuovo.cv2", whose caption has two
    // spaces after the colon. The caption of a named file has one.
    expected[0] = QStringLiteral("Corvane v2.1: giornata.cv2");
    EXPECT_EQ(windowState(), expected);
    EXPECT_EQ(f().teamPicker(1, 1)->currentText(), QStringLiteral("BERGAMO"));
    EXPECT_EQ(f().teamPicker(1, 2)->currentText(), QStringLiteral("BOLOGNA"));
    EXPECT_EQ(forms::backColor(f().signLabel(1, 2)), kChosen);
    EXPECT_EQ(forms::backColor(f().signLabel(1, 3)), kNotChosen);
    EXPECT_EQ(f().percBox(2, 2)->text(), QStringLiteral("30"));
    // The box of the last chosen sign is locked: the third of match 2, which has three signs, and
    // the second of match 1, which has two. The boxes before it in match 2 stay editable. Match 3
    // has "1" alone, so its "X" box is disabled.
    EXPECT_EQ((std::vector<char>{state(2, 1), state(2, 2), state(2, 3), state(1, 2), state(3, 2)}),
              (std::vector<char>{'e', 'e', 'l', 'l', 'd'}));
    EXPECT_EQ(label("Label7"), QStringLiteral("6"));
    EXPECT_EQ(f().panelText(2), QStringLiteral("Riduzione: N - 1"));
    EXPECT_EQ(f().Text4->text(), QStringLiteral("12"));
    EXPECT_EQ(md().n_fin(0), 2);
    EXPECT_FALSE(md().annulla);
    EXPECT_EQ(md().sist_cmp(), 0);
    EXPECT_EQ(md().upd_lock, 0);

    // Unchanged now: Open asks nothing; its dialog offers the file of its last use, and Cancel
    // ends the command.
    {
        // A single queued answer is enough, because the model equals its snapshot again and no
        // question precedes or follows the dialog.
        DialogResponder r{Answer::cancel()};
        button("cmdopen")->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().fileName, at("giornata.cv2"));
    }
    EXPECT_EQ(windowState(), expected);
}

TEST_F(SystemCommandsTest, AFileThatIsNotOpenedLeavesWindowAndModelAsTheyWere) {
    develop();
    save("buono.cv2");
    fs::copy_file(folder_ / "buono.cv2", folder_ / "cattivo.cv2");
    // The copy keeps its valid name and password and lacks just its last row, so the refusal has
    // to come from reading the content.
    db::Database::open((folder_ / "cattivo.cv2").string(), corvane::connect(corvane::PasswordKey::Work))
        .execute("DELETE FROM prospetto WHERE rowid = (SELECT MAX(rowid) FROM prospetto)");
    std::ofstream(folder_ / "testo.txt") << "text";

    struct Case {
        const char* what;
        Answer file;
        bool message; // a refused file is reported; the other cases end silently
    };
    const Case cases[] = {
        {"prospetto one row short", Answer::ofFile(at("cattivo.cv2")), true},
        {"not a system file name", Answer::ofFile(at("testo.txt")), false},
        {"cancelled", Answer::cancel(), false},
    };
    const QStringList before = windowState();
    // The opened file's columns end up in "sist.mdb", so comparing its bytes shows that a refused
    // file did not reach the working database either.
    const std::string work = readBytes(folder_ / "sist.mdb");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogResponder r{c.file};
        // The extra answer is queued just for the case that reports an error. Queued for the
        // silent cases too, it would stay unused and fail the pending() check.
        if (c.message) r.then(Answer::ofButton(dialogs::vbOK));
        button("cmdopen")->click();
        EXPECT_EQ(r.pending(), 0u);
        ASSERT_EQ(r.shown().size(), c.message ? 2u : 1u);
        if (c.message) {
            EXPECT_TRUE(r.last().text.contains(QStringLiteral("\"cattivo.cv2\"")))
                << r.last().text.toStdString();
            EXPECT_EQ(r.last().title, QStringLiteral("Errore"));
            EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
        }
        EXPECT_EQ(windowState(), before);
        EXPECT_EQ(md().nome_sist, "buono.cv2");
        EXPECT_EQ(md().n_fin(0), 2);
        EXPECT_EQ(md().sist_cmp(), 0);
        EXPECT_EQ(md().upd_lock, 0);
        EXPECT_EQ(readBytes(folder_ / "sist.mdb"), work);
    }
}

TEST_F(SystemCommandsTest, AChangeAfterTheDevelopmentIsRefusedBySaveAndColumnFile) {
    develop();
    // Adds "X" to match 3, which had "1" alone, after the snapshot was taken. That is enough for
    // the result to no longer belong to the signs shown.
    press(3, 2); // one more sign
    struct Case {
        const char* button;
        std::vector<Answer> answers; // Save asks for the name first
        const char* message;
    };
    const Case cases[] = {
        {"cmdsave",
         {Answer::ofFile(at("cambiato.cv2")), Answer::ofButton(dialogs::vbOK)},
         "Il sistema è stato cambiato. Prima di salvarlo è necessaria una nuova elaborazione."},
        {"cmdmkcol",
         {Answer::ofButton(dialogs::vbOK)},
         "Il sistema è stato cambiato. Prima di generare il file .COL è necessaria una nuova elaborazione."},
    };
    // The order of a directory listing is unspecified, so the names are sorted before two listings
    // are compared. An equal list means that the refused command left no file, not even a
    // temporary one.
    const auto files = [this] {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder_))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto names = files();
    const QStringList before = windowState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        DialogResponder r;
        for (const Answer& a : c.answers)
            r.then(a);
        button(c.button)->click();
        EXPECT_EQ(r.pending(), 0u);
        ASSERT_FALSE(r.shown().empty());
        EXPECT_EQ(r.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
        EXPECT_EQ(files(), names);
        EXPECT_EQ(windowState(), before);
        EXPECT_EQ(md().nome_sist, "nuovo.cv2");
    }
}

// Starts from the two columns develop() put into finale, and checks the end of the written file,
// where they stand in stored order. A column is thirteen digits, one a match, with 1 for "1", 2
// for "X" and 4 for "2".
TEST_F(SystemCommandsTest, TheColumnFileListsTheColumnsOfTheResult) {
    develop();
    {
        DialogResponder r{Answer::ofFile(at("giornata.col"))};
        f().mnutoolsmkcol->trigger();
        ASSERT_EQ(r.shown().size(), 1u);
        const dialogs::ShownDialog& d = r.last();
        EXPECT_EQ(d.kind, dialogs::DialogKind::SaveFile);
        EXPECT_EQ(d.fileName, at("nuovo.col"));
        EXPECT_EQ(d.filter, QStringLiteral("File *.col|*.col"));
        EXPECT_EQ(d.filterIndex, 1);
        EXPECT_EQ(d.flags, dialogs::cdlOFNOverwritePrompt | dialogs::cdlOFNHideReadOnly |
                               dialogs::cdlOFNPathMustExist);
    }
    const std::string content = readBytes(folder_ / "giornata.col");
    // Column 6: "X" for match 1, "2" for match 2; column 1: the first sign everywhere.
    const std::string columns = "2411111111111\r\n1111111111111\r\n0\r\n20\r\n";
    // Checked with ASSERT because the subtraction on the next line is unsigned: a shorter file
    // would make it wrap round and substr() throw.
    ASSERT_GE(content.size(), columns.size());
    EXPECT_EQ(content.substr(content.size() - columns.size()), columns);
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Corvane v2.1:  nuovo.cv2"))
        << "the system itself is not saved";

    // Cancel writes nothing.
    fs::remove(folder_ / "giornata.col");
    DialogResponder r{Answer::cancel()};
    button("cmdmkcol")->click();
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_FALSE(fs::exists(folder_ / "nuovo.col"));
}

} // namespace
