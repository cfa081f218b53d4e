#include "forms/menus.h"
#include "testing/testapp.h"

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

using forms::testing::FormsTest;

// How the menu draws the row of `entry`.
QImage row(QMenu* menu, QAction* entry) {
    return menu->grab(menu->actionGeometry(entry)).toImage();
}

TEST_F(FormsTest, AnEntryNotTickedDrawsNothingBesideItAndATickedOneATick) {
    QMainWindow w;
    QMenu* menu = forms::addMenu(w.menuBar(), QStringLiteral("mnucond"), QStringLiteral("&Condizioni"));
    QMenu* sub = forms::addMenu(menu, QStringLiteral("mnucondfilt"), QStringLiteral("&Filtri"));
    w.show();
    for (QMenu* m : {menu, sub}) {
        SCOPED_TRACE(m->objectName().toStdString());
        // Three entries alike but for their mark, so their rows differ only by what stands beside
        // them; an entry above and below keeps the menu's frame out of their rows.
        forms::addMenuEntry(m, QStringLiteral("above"), QStringLiteral("Sopra"));
        QAction* plain = forms::addMenuEntry(m, QStringLiteral("plain"), QStringLiteral("Voce"));
        QAction* unticked = forms::addMenuEntry(m, QStringLiteral("unticked"), QStringLiteral("Voce"));
        QAction* ticked = forms::addMenuEntry(m, QStringLiteral("ticked"), QStringLiteral("Voce"));
        forms::addMenuEntry(m, QStringLiteral("below"), QStringLiteral("Sotto"));
        for (QAction* a : {unticked, ticked})
            a->setCheckable(true);
        ticked->setChecked(true);
        m->popup(w.geometry().topLeft());
        ASSERT_TRUE(m->isVisible());

        EXPECT_FALSE(unticked->isChecked());
        EXPECT_TRUE(ticked->isChecked());
        const QImage plainRow = row(m, plain);
        ASSERT_FALSE(plainRow.isNull());
        EXPECT_EQ(row(m, unticked), plainRow) << "an entry not ticked shows an empty box";
        EXPECT_NE(row(m, ticked), plainRow) << "a ticked entry shows no tick";

        // The mark follows the state, both ways.
        ticked->setChecked(false);
        unticked->setChecked(true);
        EXPECT_EQ(row(m, ticked), plainRow);
        EXPECT_NE(row(m, unticked), plainRow);
        m->hide();
    }
}

} // namespace
