// The whole-number percentage at its edges, the bar chart's cells and labels, and the chart window
// base: opener disabled while it is open, placement, caption at load, the chart filled at every
// load and the opener enabled again when it closes.

#include "charts/chartwindow.h"
#include "charts/percent.h"
#include "forms/twips.h"
#include "testing/testapp.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QLabel>
#include <QPushButton>

namespace {

using forms::testing::FormsTest;

// Each case lists count, total, factor and the number shown. 1 of 3 with factor 12 divides by
// 0.36, which gives 2.77 and shows 2: the value is cut, not rounded to the nearest.
TEST(WholePercent, DoubleRoundedToSingleThenCut) {
    struct Case {
        long long count, total;
        double factor;
        int shown;
    };
    const Case cases[] = {
        {1, 3, 1, 33},    {2, 3, 1, 66},  {7, 7, 1, 100}, {7, 28, 1, 25}, // 7 / 0.28 is just below 25
        {35, 250, 1, 14}, {1, 100, 1, 1}, {0, 9, 1, 0},   {3, 0, 1, 0},   // no base: 0, never a division by 0
        {12, 1, 12, 100}, {4, 1, 12, 33}, {1, 3, 12, 2},                  // the 12 gaps of a column
    };
    for (const Case& c : cases)
        EXPECT_EQ(charts::whole_percent(c.count, c.total, c.factor), c.shown)
            << c.count << " of " << c.total << " x " << c.factor;
}

// A window of three rows and two series that fills only the first two rows, so that the third
// shows what clearing leaves. It counts its loads.
class SampleChart : public charts::ChartWindow {
  public:
    SampleChart(QWidget* opener, const int* values)
        : charts::ChartWindow(opener, {QStringLiteral("frmstsample"),
                                       QStringLiteral(" Campione"),
                                       5085,
                                       3375,
                                       400,
                                       270,
                                       3,
                                       {QStringLiteral("1"), QStringLiteral("X")},
                                       QRect(400, 180, 2925, 2610),
                                       QStringLiteral("Spiegazione."),
                                       QRect(3540, 240, 1300, 1800),
                                       QRect(3540, 2310, 1035, 345),
                                       false}),
          values_(values) {}
    int loads = 0;

  protected:
    // The values lie series by series: row 2 of series 2 reads index (2 - 1) * 2 + 2 - 1 = 3. The
    // labels start from 0, one below the row number.
    void fillChart() override {
        ++loads;
        for (int s = 1; s <= 2; ++s)
            for (int k = 1; k <= 2; ++k)
                setCell(k, s, QString::number(k - 1), values_[(s - 1) * 2 + k - 1]);
    }

  private:
    // Borrowed, not copied: the array must outlive the window, and a change to it shows at the
    // next load.
    const int* values_;
};

TEST_F(FormsTest, AChartWindowDisablesItsOpenerAndFillsItsChartAtEveryLoad) {
    // The pixel offsets expected below hold at 96 dots per inch, where a pixel is 15 twips; the
    // override is set back to 0 at the end.
    forms::setDpiOverride(96);
    forms::Form opener;
    opener.move(200, 100);
    opener.show();
    int values[4] = {10, 20, 30, 40};
    SampleChart w(&opener, values);
    w.show();
    w.activate();
    EXPECT_FALSE(opener.isEnabled());
    // The layout's offsets of 400 and 270 twips are 26.67 and 18 pixels, the first rounded to 27.
    EXPECT_EQ(w.pos(), opener.pos() + QPoint(27, 18));
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Campione"));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("Spiegazione."));
    EXPECT_EQ(w.Command2->text(), QStringLiteral("&Chiudi"));
    EXPECT_EQ(w.Command2->toolTip(), QStringLiteral("Esci"));
    EXPECT_EQ(w.MSChart1->data(2, 2), 40);
    EXPECT_EQ(w.MSChart1->rowLabel(1), QStringLiteral("0"));
    EXPECT_EQ(w.MSChart1->rowLabel(3), QString()) << "a row the window does not set stays empty";
    EXPECT_EQ(w.MSChart1->data(3, 1), 0);
    // The highest bar is 40, and (floor(40 / 10) + 1) * 10 = 50: a bar that ends exactly on a
    // multiple of 10 still gets room above it.
    EXPECT_EQ(w.MSChart1->valueMax(), 50) << "room above the highest bar";
    w.Command2->click();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(opener.isEnabled());

    // The same window object is shown again, so this checks that the second load reads the array
    // anew and does not keep the first load's cells or axis. 75 gives (7 + 1) * 10 = 80.
    values[3] = 75;
    w.show();
    w.activate();
    EXPECT_EQ(w.loads, 2);
    EXPECT_EQ(w.MSChart1->data(2, 2), 75);
    EXPECT_EQ(w.MSChart1->valueMax(), 80);
    // The first closing went through the button; this one goes through close(), and the opener has
    // to come back either way.
    w.close();
    EXPECT_TRUE(opener.isEnabled());
    forms::setDpiOverride(0);
}

// Two charts, and an explanatory text built at every load from what the window shows.
class TwoCharts : public charts::ChartWindow {
  public:
    explicit TwoCharts(QWidget* opener)
        : charts::ChartWindow(opener, {QStringLiteral("frmsttwo"),
                                       QStringLiteral(" Due"),
                                       6480,
                                       5655,
                                       0,
                                       0,
                                       4,
                                       {},
                                       QRect(400, 180, 2925, 1725),
                                       QString(),
                                       QRect(300, 4200, 5000, 400),
                                       QRect(5000, 4700, 1035, 345),
                                       false}) {
        // The panel exists by now, since the base constructor has run. Five rows against the first
        // chart's four show that each chart keeps its own row count.
        second = addChart(QStringLiteral("MSChart2"), 5, {}, QRect(3600, 180, 2925, 1725));
    }
    charts::BarChart* second = nullptr;
    int top = 0;

  protected:
    void fillChart() override {
        // With top at 0 no cell is written, so the second chart then shows only the effect of
        // clearing.
        if (top > 0) setCell(second, 5, 1, QStringLiteral("4"), top);
    }
    QString labelAtLoad() const override { return QStringLiteral("Fino a ") + QString::number(top) + u'.'; }
};

TEST_F(FormsTest, AFurtherChartIsClearedAndFittedAtEveryLoadAsTheFirst) {
    forms::Form opener;
    opener.show();
    TwoCharts w(&opener);
    EXPECT_EQ(w.second->objectName(), QStringLiteral("MSChart2"));
    EXPECT_EQ(w.second->rowCount(), 5);
    // The first chart ends at 400 + 2925 = 3325 twips and the second starts at 3600.
    EXPECT_GT(w.second->x(), w.MSChart1->geometry().right());
    // Set before show(), because both fillChart and labelAtLoad read it during the load.
    w.top = 35;
    w.show();
    EXPECT_EQ(w.second->data(5, 1), 35);
    EXPECT_EQ(w.second->valueMax(), 40);
    EXPECT_EQ(w.Label3->text(), QStringLiteral("Fino a 35."));
    w.close();
    // The second load writes nothing: the 35 and its label must be gone. An empty chart still gets
    // an axis up to 10, from (0 + 1) * 10, not one of no length.
    w.top = 0;
    w.show();
    EXPECT_EQ(w.second->data(5, 1), 0);
    EXPECT_EQ(w.second->rowLabel(5), QString());
    EXPECT_EQ(w.second->valueMax(), 10);
    EXPECT_EQ(w.Label3->text(), QStringLiteral("Fino a 0."));
    w.close();
}

// Rows 1 and 2 share "0" and rows 3 and 4 are empty, so both kinds of clash occur. The axis drops
// repeated categories, and a lost one would shift the labels against the bars.
TEST_F(FormsTest, RowsSharingALabelAllStayOnTheAxis) {
    QWidget parent;
    charts::BarChart chart(&parent, QStringLiteral("MSChart1"), 4, {}, 0, 0, 3000, 2000);
    chart.setRowLabel(1, QStringLiteral("0"));
    chart.setRowLabel(2, QStringLiteral("0"));
    auto* axis = qobject_cast<QBarCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).first());
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->count(), 4);
    // The zero-width spaces that tell the rows apart go to the axis only; rowLabel returns the
    // text as it was set.
    EXPECT_EQ(chart.rowLabel(2), QStringLiteral("0"));
    // An empty list of series still makes one unnamed set of bars.
    EXPECT_EQ(chart.columnCount(), 1);
    EXPECT_FALSE(chart.chart()->legend()->isVisible()) << "one unnamed series draws no legend";
}

} // namespace
