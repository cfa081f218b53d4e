// The dream-book window over a small book: searches by number, by text and by both with their
// counts, a text holding an apostrophe taken as a plain character, numbers outside 1 to 90
// refused, the whole book shown again on activation, and a book that cannot be opened.

#include "db/database.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "sidewin/dreambookform.h"
#include "testing/testapp.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace fs = std::filesystem;
using dialogs::Answer;
using dialogs::DialogResponder;

namespace {

// Gives each test a fresh book on disk and a form already opened on it. The form is driven through
// its accessors and Command1_Click, with no real mouse or keyboard input.
class DreamBookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::testing::ensureApp();
        // Process id and test name make the path unique, so tests running at the same time do not
        // share a book.
        path_ = fs::temp_directory_path() /
                ("sidewin_dreambook_" + std::to_string(::getpid()) + "_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".mdb");
        // A file left by an interrupted run would make the table creation fail or add to the row
        // counts.
        fs::remove(path_);
        db::Database d = db::Database::create(path_.string(), ";pwd=chiave");
        d.execute("CREATE TABLE SMORFIA (id_smorfia INTEGER PRIMARY KEY, Numero INTEGER, Descrizione TEXT, "
                  "bitmap TEXT)");
        // One entry a number, twelve about a house (numbers 1 to 12), two for 90 and one with an
        // apostrophe.
        for (int n = 1; n <= 90; ++n)
            d.execute("INSERT INTO SMORFIA (Numero, Descrizione) VALUES (?, ?)",
                      {vb::Variant(n), vb::Variant("Voce " + std::to_string(n))});
        for (int n = 1; n <= 12; ++n)
            d.execute("INSERT INTO SMORFIA (Numero, Descrizione) VALUES (?, ?)",
                      {vb::Variant(n), vb::Variant("La casa numero " + std::to_string(n))});
        d.execute("INSERT INTO SMORFIA (Numero, Descrizione) VALUES (90, 'La paura')");
        // The doubled quote is SQL's way of writing one apostrophe, so the stored text is L'uovo.
        d.execute("INSERT INTO SMORFIA (Numero, Descrizione) VALUES (58, 'L''uovo')");
        // Closed before the form opens the same file, so the form reads a finished book.
        d.close();
        w_ = std::make_unique<sidewin::DreamBookForm>(QString::fromStdString(path_.string()), ";pwd=chiave",
                                                      QStringLiteral("Smorfia Napoletana"));
        ASSERT_TRUE(w_->apri());
    }
    void TearDown() override {
        // The form goes first, because it holds the book open and the file is removed next.
        w_.reset();
        fs::remove(path_);
    }
    long long rows() { return w_->data()->Recordset()->recordCount(); }
    // Fills all three inputs on each call, so nothing from an earlier search carries over. Button
    // 0 searches by number and button 1 by text, unless both is set.
    void search(int button, const char* number, const char* text, bool both = false) {
        w_->numero()->setText(QString::fromUtf8(number));
        w_->testo()->setText(QString::fromUtf8(text));
        w_->combina()->setChecked(both);
        w_->Command1_Click(button);
    }
    fs::path path_;
    std::unique_ptr<sidewin::DreamBookForm> w_;
};

TEST_F(DreamBookTest, SearchesFindTheirEntriesAndCountThem) {
    // 90 plain entries, 12 about a house, one more for 90 and the one with the apostrophe make
    // 104.
    EXPECT_EQ(rows(), 104);
    struct Case {
        int button;
        const char* number;
        const char* text;
        bool both;
        long long found;
        const char* caption;
    };
    // Number 90 finds "Voce 90" and "La paura". Without asterisks the text must match the whole
    // description, so "casa" finds nothing while "*casa*" finds twelve. Number 7 has two entries
    // but one about a house, and 13 has none about a house.
    const Case cases[] = {
        {0, "90", "", false, 2, "2 argomenti associati"},
        {0, "", "", false, 0, "Nessun argomento associato"},
        {1, "", "*casa*", false, 12, "12 argomenti associati"},
        {1, "", "l'uovo", false, 1, "1 argomento associato"}, // the apostrophe is a plain character
        {1, "", "casa", false, 0, "Nessun argomento associato"},
        {1, "", "' OR 1=1 --", false, 0, "Nessun argomento associato"},
        {0, "7", "*casa*", true, 1, "1 argomento associato"}, // either button searches by both
        {1, "7", "*casa*", true, 1, "1 argomento associato"},
        {1, "13", "*casa*", true, 0, "Nessun argomento associato"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " / " + c.text);
        search(c.button, c.number, c.text, c.both);
        EXPECT_EQ(rows(), c.found);
        EXPECT_EQ(w_->conteggio(), QString::fromUtf8(c.caption));
    }
    search(0, "90", "");
    // The count alone would not show that the right rows came back, so each row's number is
    // checked too.
    for (long long r = 0; r < rows(); ++r)
        EXPECT_EQ(w_->data()->model()->value(static_cast<int>(r), QStringLiteral("Numero")), vb::Variant(90));
    // Activation shows the whole book again, ordered by description.
    w_->activate();
    EXPECT_EQ(rows(), 104);
    // The apostrophe sorts before letters, which puts "L'uovo" ahead of "La casa numero 1" and
    // makes it the first row.
    EXPECT_EQ(w_->data()->model()->value(0, QStringLiteral("Descrizione")), vb::Variant("L'uovo"));
}

TEST_F(DreamBookTest, ANumberOutsideOneToNinetyIsRefusedAndTheBoxEmptied) {
    // Covers the values just outside both ends of the range, plain letters, and a digit followed
    // by a quote.
    for (const char* bad : {"0", "91", "ab", "1'"}) {
        // Must exist before the search, since it answers the message box that the search opens.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        search(0, bad, "");
        forms::testing::expectMessage(r.last(),
                                      QStringLiteral("Inserire un numero compreso tra uno e novanta."),
                                      QStringLiteral("Errore."), dialogs::vbExclamation, dialogs::vbOKOnly);
        EXPECT_TRUE(w_->numero()->text().isEmpty()) << bad;
    }
}

TEST_F(DreamBookTest, ABookThatCannotBeOpenedIsReported) {
    // The first pair is the existing book with a wrong password, the second a file that does not
    // exist. Both must end in the same message and a false result.
    for (const auto& [file, key] : {std::pair{path_.string(), std::string(";pwd=altra")},
                                    std::pair{(path_.parent_path() / "manca.mdb").string(), std::string()}}) {
        sidewin::DreamBookForm other(QString::fromStdString(file), key, QStringLiteral("Smorfia Napoletana"));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        EXPECT_FALSE(other.apri());
        forms::testing::expectMessage(
            r.last(),
            QStringLiteral("Alcuni File necessari al programma sono stati spostati o "
                           "danneggiati."),
            QStringLiteral("Errore."), dialogs::vbExclamation, dialogs::vbOKOnly);
    }
}

} // namespace
