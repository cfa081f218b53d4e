// The history chart windows off-screen, opened over a stand-in condition window: the table of
// captions, offsets and explanatory texts, the whole-percentage rule of their cells, the row
// labels, the rows a sequence can reach, the modal symmetries chart, and the opener disabled
// while a chart is open.

#include "charts/barchart.h"
#include "forms/twips.h"
#include "testing/testapp.h"
#include "vendaro/core/Module1.h"
#include "vendaro/outputs/ui/HistoryCharts.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using vendaro::HistoryChart;
using vendaro::Long;
using vendaro::model;

class HistoryChartsTest : public forms::testing::FormsTest {
  protected:
    void SetUp() override {
        forms::testing::FormsTest::SetUp();
        vendaro::resetModelForTests();
        opener_ = std::make_unique<QWidget>(nullptr, Qt::Window);
        opener_->resize(300, 200);
        opener_->move(400, 300);
        opener_->show();
    }
    void TearDown() override {
        chart_.reset();
        opener_.reset();
        forms::testing::FormsTest::TearDown();
    }
    // The chart `name` shown over the opener.
    HistoryChart& show(const QString& name, std::function<int()> number = {}) {
        chart_ = std::make_unique<HistoryChart>(opener_.get(), name, std::move(number));
        forms::showAndActivate(chart_.get());
        return *chart_;
    }

    std::unique_ptr<QWidget> opener_;
    std::unique_ptr<HistoryChart> chart_;
};

TEST_F(HistoryChartsTest, EachChartTakesItsCaptionPlaceAndText) {
    struct Case {
        const char* name;
        const char16_t* caption;
        int dx, dy;
        int rows, series;
        const char16_t* label;
    };
    const Case cases[] = {
        {"frmstand", u" Punti storici filtro n.4", 1150, -250, 13, 1,
         u"Il grafico mostra i punti realizzati in percentuale dal filtro sulle colonne dell'archivio "
         u"storico (a "
         u"partire dalla data impostata nelle opzioni del menu Strumenti)."},
        {"frmstor", u" Punti storici filtro n.4", 1150, -250, 13, 1,
         u"Il grafico mostra i punti realizzati in percentuale dal filtro sulle colonne dell'archivio "
         u"storico (a "
         u"partire dalla data impostata nelle opzioni del menu Strumenti)."},
        {"frmstds", u" Distanze storiche", -1700, 1100, 11, 4,
         u"Il grafico mostra, in percentuale, le distanze dei segni 0, 1, 2 e M  calcolate sulle colonne "
         u"dell'archivio storico (a partire dalla data impostata nelle opzioni del menu Strumenti)."},
        {"frmstpr", u" Presenze storiche", -1700, 1100, 13, 4,
         u"Il grafico mostra in percentuale le presenze dei segni 0, 1, 2 e M calcolate sulle colonne "
         u"dell'archivio storico (a partire dalla data impostata nelle opzioni del menu Strumenti)."},
        {"frmstpar", u" Paralleli storici", 400, 270, 7, 1,
         u"Il grafico mostra, in percentuale, i paralleli  presenti sulle colonne dell'archivio storico (a "
         u"partire dalla data impostata nelle opzioni del menu Strumenti)."},
        {"frmstsim", u" Simmetrie storiche", 400, 270, 7, 1,
         u"Il grafico mostra, in percentuale,le simmetrie  presenti sulle colonne dell'archivio storico (a "
         u"partire dalla data impostata nelle opzioni del menu Strumenti)."},
        {"frmstseq", u" Presenze storiche sequela n.4", 1800, -300, 13, 1,
         u"Il grafico mostra in percentuale le presenze della sequela prescelta calcolate sulle colonne "
         u"dell'archivio storico (a partire dalla data impostata nelle opzioni del menu Strumenti)."},
    };
    ASSERT_EQ(vendaro::history_charts().size(), std::size(cases));
    model().n_col_arc = 1;
    model().cnt_j = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The opener's grid column 9 is filter (or sequence) 4.
        HistoryChart& w = show(QString::fromLatin1(c.name), [] { return 9 - 5; });
        EXPECT_EQ(w.objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(w.windowTitle(), QString::fromUtf16(c.caption));
        EXPECT_EQ(w.pos(), opener_->pos() + forms::twipsPoint(c.dx, c.dy));
        EXPECT_EQ(w.MSChart1->rowCount(), c.rows);
        EXPECT_EQ(w.MSChart1->columnCount(), c.series);
        EXPECT_EQ(w.Label3->text(), QString::fromUtf16(c.label));
        EXPECT_EQ(w.Command2->text(), QStringLiteral("&Chiudi"));
        EXPECT_EQ(w.Command2->toolTip(), QStringLiteral("Esci"));
        EXPECT_EQ(w.isModal(), QString::fromLatin1(c.name) == QStringLiteral("frmstsim"));
        const bool image = QString::fromLatin1(c.name) != QStringLiteral("frmstand") &&
                           QString::fromLatin1(c.name) != QStringLiteral("frmstsim");
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Image1")) != nullptr, image);
        EXPECT_FALSE(opener_->isEnabled());
        w.Command2->click();
        EXPECT_TRUE(opener_->isEnabled());
    }
}

// Each cell is count / (n_col_arc x 0.01) in double precision, rounded to single precision,
// then cut to its whole part; the sign distances divide by 12 x n_col_arc.
TEST_F(HistoryChartsTest, CellsShowWholePercentagesOfTheArchiveColumns) {
    struct Case {
        Long count, columns;
        int shown;
    };
    const Case cases[] = {{1, 3, 33}, {2, 3, 66}, {7, 7, 100}, {7, 14, 50}, {0, 5, 0}, {7, 28, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " of " << c.columns);
        vendaro::Module1& m = model();
        m.n_col_arc = c.columns;
        m.st_parsim.fill(0);
        m.st_parsim(3) = c.count;
        HistoryChart& w = show(QStringLiteral("frmstpar"));
        EXPECT_EQ(w.MSChart1->data(4, 1), c.shown);
        EXPECT_EQ(w.MSChart1->rowLabel(4), QStringLiteral(" 3"));
        w.close();
    }
    // One archive column: a distance seen once shows 8, eleven times 91.
    vendaro::Module1& m = model();
    m.n_col_arc = 1;
    m.st_pres.fill(0);
    m.st_pres(1, 1) = 11; // eleven gaps of 1 of "0"
    m.st_pres(5, 4) = 5;  // one gap of 5 of "M"
    m.st_pres(0, 2) = 1;  // a presence entry the chart does not show
    HistoryChart& d = show(QStringLiteral("frmstds"));
    EXPECT_EQ(d.MSChart1->rowLabel(1), QStringLiteral(" 1"));
    EXPECT_EQ(d.MSChart1->rowLabel(11), QStringLiteral(" 11"));
    EXPECT_EQ(d.MSChart1->data(1, 1), 91);
    EXPECT_EQ(d.MSChart1->data(5, 4), 41);
    EXPECT_EQ(d.MSChart1->data(1, 2), 0);
    d.close();
    m.st_pres(12, 4) = 1;
    HistoryChart& p = show(QStringLiteral("frmstpr"));
    EXPECT_EQ(p.MSChart1->rowLabel(1), QStringLiteral(" 0"));
    EXPECT_EQ(p.MSChart1->rowLabel(13), QStringLiteral(" 12"));
    EXPECT_EQ(p.MSChart1->data(1, 2), 100);
    EXPECT_EQ(p.MSChart1->data(13, 4), 100);
}

// A sequence of L signs shows the counts 0 to 12 / L (a half to the even), the other rows blank.
TEST_F(HistoryChartsTest, TheSequenceChartShowsTheCountsItsLengthCanReach) {
    const int most[] = {12, 6, 4, 3, 2, 2, 2, 2, 1, 1, 1, 1};
    for (int length = 1; length <= 12; ++length)
        EXPECT_EQ(vendaro::sequence_most(length), most[length - 1]) << length;

    vendaro::Module1& m = model();
    m.n_col_arc = 4;
    m.st_seq(0) = 1;
    m.st_seq(1) = 3;
    m.st_seq(5) = 2; // beyond what the sequence reaches: not shown
    for (int length : {7, 8, 12}) {
        SCOPED_TRACE(length);
        m.cnt_j = static_cast<vb::modeltypes::Integer>(length);
        HistoryChart& w = show(QStringLiteral("frmstseq"), [] { return 2; });
        const int shown = length == 12 ? 2 : 3;
        for (int r = 1; r <= 13; ++r) {
            EXPECT_EQ(w.MSChart1->rowLabel(r), r <= shown ? QStringLiteral(" %1").arg(r - 1) : QString())
                << r;
            if (r > shown) {
                EXPECT_EQ(w.MSChart1->data(r, 1), 0) << r;
            }
        }
        EXPECT_EQ(w.MSChart1->data(1, 1), 25);
        EXPECT_EQ(w.MSChart1->data(2, 1), 75);
        w.close();
    }
}

} // namespace
