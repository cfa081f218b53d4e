#include "forms/form.h"
#include "forms/menus.h"
#include "forms/twips.h"
#include "testing/testapp.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <vector>

namespace {

using forms::testing::FormsTest;

class CountingForm : public forms::Form {
  public:
    int loads = 0, activations = 0, deactivations = 0, queryUnloads = 0, unloads = 0;
    int lastMode = -1;
    bool refuseUnload = false;

  protected:
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
    void Form_Deactivate() override { ++deactivations; }
    void Form_QueryUnload(bool& cancel, int mode) override {
        ++queryUnloads;
        lastMode = mode;
        cancel = refuseUnload;
    }
    void Form_Unload(bool&) override { ++unloads; }
};

// A tool window that attaches itself to its opener when it loads, as the filter windows do.
class ToolForm : public CountingForm {
  public:
    ToolForm(QWidget* opener, QWidget* focusBack) : opener_(opener), focusBack_(focusBack) {}

  protected:
    void Form_Load() override {
        CountingForm::Form_Load();
        forms::setFormSizeTw(this, 4680, 4065);
        forms::attachToOpener(this, opener_, 2190, 1285, focusBack_);
    }

  private:
    QWidget* opener_;
    QWidget* focusBack_;
};

// A window created but not yet framed by the window manager is moved by its client area: it
// must be asked for the frame position plus the opener's frame offset, else it stands a title bar
// too high the first time it is opened. Framed or not yet created, the frame position is asked.
TEST(FramePlacement, UnframedCreatedWindowBorrowsTheReferenceFrameOffset) {
    const QPoint at(93, 46);
    const QPoint openbox(1, 20);
    struct Case {
        QPoint own, reference;
        bool created;
        QPoint expected;
    } cases[] = {
        {{}, openbox, true, {94, 66}}, // first opening: frame not known yet
        {openbox, openbox, true, at},  // later openings: its own frame is known
        {{}, openbox, false, at},      // no native window yet: Qt applies the frame itself
        {{}, {}, true, at},            // no window manager (off screen): no frame at all
        {{4, 24}, openbox, true, at},  // its own frame differs: its own is taken as known
    };
    for (const Case& c : cases)
        EXPECT_EQ(forms::frameMoveTarget(at, c.own, c.reference, c.created), c.expected)
            << c.own.x() << ',' << c.own.y() << " created " << c.created;
}

TEST_F(FormsTest, FormLoadsOnceBeforeShowingAndUnloadsOnRequest) {
    CountingForm f;
    EXPECT_FALSE(f.isLoaded());
    f.load(); // load without showing
    EXPECT_TRUE(f.isLoaded());
    EXPECT_FALSE(f.isVisible());
    f.show();
    f.activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(f.activations, 1) << "the system's report of the same activation is not repeated";

    f.refuseUnload = true;
    EXPECT_FALSE(f.unload());
    EXPECT_TRUE(f.isLoaded());
    EXPECT_FALSE(f.close()) << "the close box is refused too";
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.lastMode, forms::vbFormControlMenu);
    EXPECT_EQ(f.unloads, 0);

    f.refuseUnload = false;
    EXPECT_TRUE(f.unload());
    EXPECT_EQ(f.lastMode, forms::vbFormCode);
    EXPECT_EQ(f.unloads, 1);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(f.isVisible());

    // Showing it again loads it again.
    f.show();
    EXPECT_EQ(f.loads, 2);
    f.close();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.unloads, 2);
}

TEST_F(FormsTest, ActivationIsNewOnlyAfterAnotherWindowOfTheProgram) {
    CountingForm f;
    f.show();
    f.activate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_EQ(f.activations, 1);

    // A modal dialog over it takes the activation and gives it back.
    QDialog box;
    box.setModal(true);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.hide();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.activations, 1);

    // Another program taking the activation and giving it back.
    QApplication::setActiveWindow(nullptr);
    ASSERT_FALSE(f.isActiveWindow());
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(f.isActiveWindow());
    EXPECT_EQ(f.activations, 1);
    EXPECT_EQ(f.deactivations, 0) << "neither the dialog nor another program deactivates it";

    // Another window of the program taking the activation makes the next one new, a Form or not.
    CountingForm other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(f.deactivations, 1);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.activations, 2);
    EXPECT_EQ(other.deactivations, 1);
    QWidget plain;
    plain.show();
    QApplication::setActiveWindow(&plain);
    QApplication::setActiveWindow(nullptr); // and then another program, before coming back
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(f.activations, 3);
    EXPECT_EQ(f.deactivations, 2) << "a plain window of the program deactivates it too";
    EXPECT_EQ(other.activations, 1);
    // activate() by code deactivates the window active before, once.
    other.activate();
    EXPECT_EQ(f.deactivations, 3);
    f.activate();
    EXPECT_EQ(other.deactivations, 2);

    // A disabled window that the system activates (a click on it while a tool window keeps it
    // disabled) runs nothing, and the window it took the activation from stays active.
    f.setEnabled(false);
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&f);
    QApplication::setActiveWindow(&other);
    EXPECT_EQ(f.activations, 4);
    EXPECT_EQ(other.activations, 3);
    EXPECT_EQ(f.deactivations, 4);
    // An unloaded window is not deactivated.
    EXPECT_TRUE(other.unload());
    f.setEnabled(true);
    f.activate();
    EXPECT_EQ(other.deactivations, 2);
}

struct DpiPin {
    explicit DpiPin(int dpi) { forms::setDpiOverride(dpi); }
    ~DpiPin() { forms::setDpiOverride(0); }
};

TEST_F(FormsTest, ToolWindowDisablesItsOpenerAndEnablesItAgain) {
    DpiPin pin(96);
    CountingForm main;
    forms::setFormGeometryTw(&main, 1500, 600, 9600, 7200);
    auto* button = new QPushButton(&main);
    main.show();
    main.activate();
    const int activationsBefore = main.activations;

    ToolForm tool(&main, button);
    tool.show();
    tool.activate();
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(tool.pos(), main.pos() + QPoint(146, 86)); // 2190 and 1285 twips

    ASSERT_TRUE(tool.unload());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(main.focusWidget(), button) << "the focus goes back to the named control";
    EXPECT_EQ(main.activations, activationsBefore + 1) << "the opener is activated again on the return";

    // Loaded and unloaded without being shown: the opener is enabled again and not re-activated.
    tool.load();
    EXPECT_FALSE(main.isEnabled());
    tool.unload();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(main.activations, activationsBefore + 1);

    // The close box releases the opener too, unless the window refuses to close.
    tool.show();
    tool.refuseUnload = true;
    tool.close();
    EXPECT_FALSE(main.isEnabled());
    tool.refuseUnload = false;
    tool.close();
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(FormsTest, AClickOnTheDisabledOpenerBringsTheToolWindowBackInFront) {
    CountingForm main;
    main.show();
    main.activate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ToolForm tool(&main, nullptr);
    tool.show();
    tool.activate();
    // Kept above the opener, its native window counts as active already while the opener's is.
    ASSERT_TRUE(QTest::qWaitFor([&tool] { return tool.isActiveWindow(); }));
    ASSERT_FALSE(main.isEnabled());
    const int activations = tool.activations;

    // The system activates the opener over the tool window, as a click on it does.
    std::vector<QWindow*> focused;
    const QMetaObject::Connection c = QObject::connect(qApp, &QGuiApplication::focusWindowChanged,
                                                       [&focused](QWindow* w) { focused.push_back(w); });
    main.windowHandle()->requestActivate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return focused.size() >= 2; }));
    QObject::disconnect(c);
    EXPECT_EQ(focused, (std::vector<QWindow*>{main.windowHandle(), tool.windowHandle()}));
    EXPECT_TRUE(tool.isActiveWindow());
    EXPECT_EQ(tool.activations, activations) << "the tool window never stopped being the active one";
    EXPECT_EQ(main.activations, 1);

    // Once the tool window has gone, the opener is activated as usual.
    ASSERT_TRUE(tool.unload());
    main.windowHandle()->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    QCoreApplication::processEvents();
    EXPECT_TRUE(main.isActiveWindow());
}

// A tool window stays above its opener while it is open: its window is transient for the
// opener's window from its load on (before it is shown), along a chain of tool windows, and lets go
// when it unloads, closes or is freed.
TEST_F(FormsTest, ToolWindowStaysAboveItsOpenerWhileOpen) {
    const auto transientFor = [](QWidget* w) {
        return w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
    };
    CountingForm main;
    main.show();
    main.activate();

    // main -> filter window (attaches itself on load) -> points window -> chart (a plain widget).
    ToolForm filter(&main, nullptr);
    new QPushButton(&filter); // a window with controls
    filter.load();
    ASSERT_NE(filter.windowHandle(), nullptr) << "the native window is made for a window not shown yet";
    EXPECT_EQ(transientFor(&filter), main.windowHandle());
    forms::setBorderStyle(&filter, forms::FormBorder::Fixed); // new flags before it is shown
    filter.show();
    filter.activate();
    EXPECT_EQ(transientFor(&filter), main.windowHandle());

    ToolForm points(&filter, nullptr);
    points.show();
    points.activate();
    EXPECT_EQ(transientFor(&points), filter.windowHandle());
    QWidget chart;
    forms::openToolWindow(&chart, &points, 400, 270);
    EXPECT_EQ(transientFor(&chart), points.windowHandle());

    chart.close();
    EXPECT_EQ(transientFor(&chart), nullptr);
    ASSERT_TRUE(points.unload());
    EXPECT_EQ(transientFor(&points), nullptr);
    EXPECT_EQ(transientFor(&filter), main.windowHandle()) << "the window below keeps its own relation";
    filter.close();
    EXPECT_EQ(transientFor(&filter), nullptr);

    // Opened again, it is tied again; a window that disables its opener its own way ties itself,
    // and one that minimises its opener lets go.
    filter.show();
    EXPECT_EQ(transientFor(&filter), main.windowHandle());
    filter.unload();
    CountingForm own;
    forms::keepAboveOpener(&own, &main);
    own.show();
    EXPECT_EQ(transientFor(&own), main.windowHandle());
    forms::freeFromOpener(&own);
    EXPECT_EQ(transientFor(&own), nullptr);
}

// A window enabled again enables every menu it holds; a menu switched by setMenuEnabled keeps
// the state code gave it, also when code switched it while the window was disabled.
TEST_F(FormsTest, MenusKeepTheirStateAcrossAToolWindow) {
    QMainWindow main;
    QMenu* off = forms::addMenu(main.menuBar(), QStringLiteral("mnucond"), QStringLiteral("&Condizioni"));
    QMenu* on = forms::addMenu(main.menuBar(), QStringLiteral("mnutools"), QStringLiteral("&Strumenti"));
    forms::setMenuEnabled(off, false);
    main.show();
    QWidget tool;
    forms::openToolWindow(&tool, &main, 600, 700);
    EXPECT_FALSE(on->menuAction()->isEnabled());
    forms::setMenuEnabled(on, false); // switched while the window is disabled
    forms::setMenuEnabled(on, true);
    tool.close();
    EXPECT_FALSE(off->menuAction()->isEnabled()) << "the menu disabled by code stays disabled";
    EXPECT_TRUE(on->menuAction()->isEnabled());

    forms::openToolWindow(&tool, &main, 600, 700);
    forms::setMenuEnabled(on, false);
    tool.close();
    EXPECT_FALSE(on->menuAction()->isEnabled());
}

TEST_F(FormsTest, PlainToolWindowReleasesItsOpenerWhenClosedOrDestroyed) {
    QWidget opener;
    opener.show();
    {
        QWidget tool;
        forms::openToolWindow(&tool, &opener, 600, 700);
        EXPECT_FALSE(opener.isEnabled());
        tool.close();
        EXPECT_TRUE(opener.isEnabled());
    }
    {
        auto* tool = new QWidget;
        forms::openToolWindowCentred(tool, &opener);
        EXPECT_FALSE(opener.isEnabled());
        delete tool;
        EXPECT_TRUE(opener.isEnabled());
    }
    {
        auto* tool = new CountingForm;
        forms::openedBy(tool, &opener);
        tool->load();
        delete tool; // destroyed while loaded
        EXPECT_TRUE(opener.isEnabled());
    }
}

} // namespace
