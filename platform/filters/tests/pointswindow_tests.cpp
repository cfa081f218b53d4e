// The points window of toggles: its fifteen toggles in three rows, "On" as Check2 or as Check1(14),
// a click stored at once, showing a row storing nothing, and its place beside and above its filter
// window.

#include "filters/pointswindow.h"
#include "forms/twips.h"
#include "testing/testapp.h"

#include <QPushButton>
#include <QWindow>

#include <array>
#include <vector>

namespace {

using forms::testing::FormsTest;

class RowWindow : public filters::PointsWindow {
  public:
    RowWindow(QWidget* filter, bool onInArray)
        : filters::PointsWindow(filter, {QStringLiteral("frmpti"), 2520, 1305, 5600, -270, onInArray}) {}
    std::array<int, 15> row{};
    std::vector<int> stored; // toggles whose click was stored
    void show_row() { showRow(); }

  protected:
    int cell(int i) const override { return row[static_cast<std::size_t>(i)]; }
    void setCell(int i, int value) override {
        row[static_cast<std::size_t>(i)] = value;
        stored.push_back(i);
    }
};

TEST_F(FormsTest, PointsWindowShowsARowAndStoresEachClick) {
    forms::setDpiOverride(96);
    QWidget filter;
    filter.move(300, 200);
    for (bool onInArray : {false, true}) {
        RowWindow w(&filter, onInArray);
        EXPECT_EQ(w.Check1.count(), onInArray ? 15 : 14);
        EXPECT_EQ(w.Check2 == nullptr, onInArray);
        QPushButton* on = w.toggle(14);
        EXPECT_EQ(on->objectName(), onInArray ? QStringLiteral("Check1_14") : QStringLiteral("Check2"));
        EXPECT_EQ(on->text(), QStringLiteral("On"));
        EXPECT_TRUE(on->font().bold());
        // Rows of six, six and two, "On" after "13"; all inside the window.
        EXPECT_EQ(w.toggle(6)->x(), w.toggle(0)->x());
        EXPECT_GT(w.toggle(6)->y(), w.toggle(5)->y());
        EXPECT_EQ(on->y(), w.toggle(12)->y());
        EXPECT_GT(on->x(), w.toggle(13)->geometry().right());
        EXPECT_GT(on->width(), w.toggle(13)->width());
        for (int i = 0; i <= 14; ++i)
            EXPECT_TRUE(w.rect().contains(w.toggle(i)->geometry())) << i;

        w.row = {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        w.show();
        w.show_row();
        EXPECT_TRUE(w.toggle(0)->isChecked() && w.toggle(3)->isChecked() && on->isChecked());
        EXPECT_FALSE(w.toggle(1)->isChecked());
        EXPECT_TRUE(w.stored.empty()) << "showing the row stores nothing";
        EXPECT_EQ(w.pos(), filter.pos() + QPoint(forms::twipsToPx(5600), forms::twipsToPx(-270)));
        EXPECT_EQ(w.windowHandle()->transientParent(), filter.windowHandle())
            << "it stays above its filter window";
        EXPECT_TRUE(filter.isEnabled());

        w.toggle(13)->click();
        on->click();
        EXPECT_EQ(w.row[13], 1);
        EXPECT_EQ(w.row[14], 0);
        EXPECT_EQ(w.stored, (std::vector<int>{13, 14}));
        w.unload();
    }
    forms::setDpiOverride(0);
}

} // namespace
