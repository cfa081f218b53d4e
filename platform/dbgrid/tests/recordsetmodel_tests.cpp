// The table model over record sets: what a picker or grid shows, that painting never moves the
// record pointer, finding rows, and editing through the table.

#include "dbgrid/recordsetmodel.h"

#include "db/database.h"
#include "vb/number.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Fixture with a four-row teams table in a temporary directory of its own. Each test hands a
// query's record set to a model and compares what the model shows with these rows. Models are
// locals of the test bodies, so they are gone before TearDown() closes the database.
class RecordsetModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp() writes the generated name over the six X characters, so it needs a modifiable
        // string, and dir_ can be taken from it only after the call.
        std::string tmpl = (fs::temp_directory_path() / "dbgrid_tests_XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        vb::setRegional({U',', U'.'});
        db_ = std::make_unique<db::Database>(db::Database::create((dir_ / "teams.db").string(), ";pwd=k3y"));
        // The first row covers the blank cases: empty texts, which sort before every name, and a
        // Null media. The rows are inserted in neither ID_squadra nor nome order, so a model that
        // ignored ORDER BY would be noticed.
        db_->executeScript(
            "CREATE TABLE teams (ID_squadra INTEGER, nome TEXT, serie TEXT, pti INTEGER, media REAL);"
            "INSERT INTO teams VALUES (1, '', '', 0, NULL);"
            "INSERT INTO teams VALUES (12, 'Bologna', 'A', 50, 1.5);"
            "INSERT INTO teams VALUES (4, 'Bergamo', 'A', 61, 2.25);"
            "INSERT INTO teams VALUES (30, 'Lecce', 'B', 50, 0.5);");
    }
    void TearDown() override {
        // The database is closed before its directory is deleted.
        db_.reset();
        fs::remove_all(dir_);
    }

    fs::path dir_;
    std::unique_ptr<db::Database> db_;
};

TEST_F(RecordsetModelTest, ShowsTheRowsOfAQueryInItsOrder) {
    dbgrid::RecordsetModel model;
    EXPECT_EQ(model.rowCount(), 0);
    // Empty serie sorts first, then the two teams of serie A by nome, then Lecce in B.
    model.setRecordset(db_->query("SELECT * FROM TEAMS ORDER BY SERIE,NOME ASC"));

    ASSERT_EQ(model.rowCount(), 4);
    ASSERT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("nome"));
    const int nome = model.fieldColumn(QStringLiteral("NOME"));
    ASSERT_EQ(nome, 1) << "field names match without regard to case";
    const QStringList expected{QString(), QStringLiteral("Bergamo"), QStringLiteral("Bologna"),
                               QStringLiteral("Lecce")};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(model.data(model.index(r, nome)).toString(), expected[r]) << r;

    // Numbers display in the regional format, Null as empty text; the edit role keeps the kind.
    const int media = model.fieldColumn(QStringLiteral("media"));
    EXPECT_EQ(model.data(model.index(1, media)).toString(), QStringLiteral("2,25"));
    EXPECT_EQ(model.data(model.index(0, media)).toString(), QString());
    // The display role shows Null as empty text, but the edit role gives an invalid QVariant, so
    // an editor can tell Null from an empty string.
    EXPECT_FALSE(model.data(model.index(0, media), Qt::EditRole).isValid());
    EXPECT_EQ(model.data(model.index(1, 0), Qt::EditRole).typeId(), QMetaType::LongLong);
    EXPECT_EQ(model.value(1, QStringLiteral("ID_squadra")), vb::Variant(4));
    // A row past the end or an unknown field name yields Empty instead of an error.
    EXPECT_TRUE(model.value(9, QStringLiteral("ID_squadra")).isEmpty());
    EXPECT_TRUE(model.value(1, QStringLiteral("nosuch")).isEmpty());
}

TEST_F(RecordsetModelTest, ReadingNeverMovesTheRecordPointer) {
    dbgrid::RecordsetModel model;
    db::Recordset rs = db_->query("SELECT * FROM teams ORDER BY pti DESC");
    // The pointer is set before the model takes the record set over, to show that handing it over
    // does not rewind it. Positions count from 0.
    rs.moveTo(2);
    model.setRecordset(std::move(rs));
    EXPECT_EQ(model.recordset()->absolutePosition(), 2);
    for (int r = 0; r < model.rowCount(); ++r)
        (void)model.data(model.index(r, 1));
    EXPECT_EQ(model.recordset()->absolutePosition(), 2);

    // Unlike reading cells, moveTo() does move the pointer. The rows come as ID_squadra 4, 12, 30,
    // 1, so position 1 is team 12.
    ASSERT_TRUE(model.moveTo(1));
    EXPECT_EQ(model.recordset()->field("ID_squadra"), vb::Variant(12));
    // With four rows the valid positions are 0 to 3.
    EXPECT_FALSE(model.moveTo(4));
    EXPECT_FALSE(model.moveTo(-1));
    EXPECT_EQ(model.recordset()->absolutePosition(), 1) << "a refused move leaves the pointer";

    EXPECT_EQ(model.findRow(QStringLiteral("ID_squadra"), vb::Variant(30)), 2);
    EXPECT_EQ(model.findRow(QStringLiteral("ID_squadra"), vb::Variant("30")), 2)
        << "numeric text equals the number";
    // No match is reported as -1, which moveTo() refuses.
    EXPECT_EQ(model.findRow(QStringLiteral("ID_squadra"), vb::Variant(99)), -1);
}

TEST_F(RecordsetModelTest, RequeryShowsRowsWrittenMeanwhileAndResetsViews) {
    dbgrid::RecordsetModel model;
    model.setRecordset(db_->query("SELECT * FROM teams ORDER BY nome"));
    // The spy is attached after setRecordset(), so it counts only the reset that requery() causes.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    db_->execute("INSERT INTO teams VALUES (?, ?, 'B', 40, 1)", {vb::Variant(31), vb::Variant("Ancona")});
    EXPECT_EQ(model.rowCount(), 4) << "the model shows what it read";
    model.requery();
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(model.rowCount(), 5);
    // In nome order Ancona comes right after the empty name, pushing Bergamo from row 1 to row 2.
    EXPECT_EQ(model.value(1, QStringLiteral("nome")), vb::Variant("Ancona"));

    model.clear();
    EXPECT_FALSE(model.hasRecordset());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_FALSE(model.moveTo(0));
    model.requery(); // nothing to reload: no effect, no failure
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(RecordsetModelTest, EditsGoToTheTableOnlyWhenAllowedAndConvertible) {
    dbgrid::RecordsetModel model;
    model.setRecordset(db_->query("SELECT * FROM teams ORDER BY nome"));
    // Row 1 because the empty name sorts first. The same index serves the whole test, so an edit
    // must not reset the model or reorder its rows.
    const QModelIndex pti = model.index(1, model.fieldColumn(QStringLiteral("pti"))); // Bergamo
    EXPECT_FALSE(model.flags(pti) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(pti, 70));

    model.setEditable(true);
    EXPECT_TRUE(model.flags(pti) & Qt::ItemIsEditable);
    // Attached after setEditable(), so that the count covers the edit alone.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(model.setData(pti, QStringLiteral("70"))) << model.lastError().toStdString();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.data(pti).toString(), QStringLiteral("70"));
    // Reading through a separate query shows that the value reached the table and not just the
    // model's cells.
    EXPECT_EQ(db_->scalar("SELECT pti FROM teams WHERE ID_squadra = 4"), vb::Variant(70));

    // A value the field does not take is refused whole; the cell keeps what it showed.
    EXPECT_FALSE(model.setData(pti, QStringLiteral("settanta")));
    EXPECT_FALSE(model.lastError().isEmpty());
    EXPECT_EQ(model.data(pti).toString(), QStringLiteral("70"));
    EXPECT_EQ(db_->scalar("SELECT pti FROM teams WHERE ID_squadra = 4"), vb::Variant(70));

    // A read-only query is never editable.
    dbgrid::RecordsetModel joined;
    // Editing is allowed before the record set arrives, and the grouped query still refuses it: a
    // row of it stands for several table rows, so there is no single one to write to.
    joined.setEditable(true);
    joined.setRecordset(db_->query("SELECT serie, COUNT(*) AS n FROM teams GROUP BY serie"));
    EXPECT_FALSE(joined.flags(joined.index(0, 0)) & Qt::ItemIsEditable);
}

// Empty and Null both become an invalid QVariant, and an invalid QVariant comes back as Empty, so
// Null does not survive a round trip. This test uses no fixture and therefore sets the regional
// format itself before checking display texts.
TEST(RecordsetModelValues, ConvertBetweenTheTwoValueWorlds) {
    EXPECT_FALSE(dbgrid::toQVariant(vb::Variant()).isValid());
    EXPECT_FALSE(dbgrid::toQVariant(vb::Variant::null()).isValid());
    EXPECT_EQ(dbgrid::toQVariant(vb::Variant(7)).toLongLong(), 7);
    EXPECT_EQ(dbgrid::toQVariant(vb::Variant("Roma")).toString(), QStringLiteral("Roma"));
    EXPECT_EQ(dbgrid::fromQVariant(QVariant(12)), vb::Variant(12));
    EXPECT_EQ(dbgrid::fromQVariant(QVariant(QStringLiteral("x"))).kind(), vb::Variant::Kind::Text);
    EXPECT_EQ(dbgrid::fromQVariant(QVariant(2.5)), vb::Variant(2.5));
    EXPECT_TRUE(dbgrid::fromQVariant(QVariant()).isEmpty());

    // A cell shows a number written out in full, never in exponent form.
    vb::setRegional({U',', U'.'});
    EXPECT_EQ(dbgrid::displayText(vb::Variant(0.00001)), QStringLiteral("0,00001"));
    // Whole numbers get no thousands separator, even though the regional format set above names
    // one.
    EXPECT_EQ(dbgrid::displayText(vb::Variant(1e15)), QStringLiteral("1000000000000000"));
    EXPECT_EQ(dbgrid::displayText(vb::Variant(1520LL)), QStringLiteral("1520"));
    EXPECT_EQ(dbgrid::displayText(vb::Variant::null()), QString());
}

} // namespace
