/*
 * Exercises a slot that holds one window, makes it through a callback when needed and forgets it
 * on close or deletion. Each callback goes through make(), whose count tells a reused window from
 * a new one. A guard from loop() delays deletion, and settle() then lets the delayed deletion
 * happen.
 */
#include "forms/windowslot.h"
#include "testing/testapp.h"

#include <QPointer>
#include <QWidget>

namespace {

using forms::testing::FormsTest;
using forms::testing::settle;

class SlotForm : public forms::Form {
  public:
    // Tells unloading apart from deletion, which come at different times when a loop runs.
    int unloads = 0;

  protected:
    void Form_Unload(bool&) override { ++unloads; }
};

class WindowSlotTest : public FormsTest {
  protected:
    forms::WindowSlot<SlotForm> slot;
    int made = 0;
    SlotForm* make() {
        ++made;
        return new SlotForm();
    }
    void TearDown() override {
        slot.close();
        settle();
    }
};

TEST_F(WindowSlotTest, MakesTheWindowOnceAndAnotherAfterClose) {
    SlotForm* first = slot.activate([this] { return make(); });
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(slot.show([this] { return make(); }), first);
    EXPECT_EQ(made, 1);

    // A QPointer turns null when its object is deleted, which a raw pointer can't show.
    QPointer<SlotForm> gone = first;
    slot.close();
    EXPECT_EQ(slot.get(), nullptr);
    EXPECT_TRUE(gone.isNull()) << "no loop of the window runs: deleted at once";

    SlotForm* second = slot.show([this] { return make(); });
    // Not compared with the first window: that one is deleted, and its address may be used again.
    // The count proves a new one was made.
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(made, 2);
}

TEST_F(WindowSlotTest, AWindowDeletedElsewhereIsMadeAgain) {
    delete slot.ensure([this] { return make(); });
    EXPECT_EQ(slot.get(), nullptr);
    slot.ensure([this] { return make(); });
    EXPECT_EQ(made, 2);
}

TEST_F(WindowSlotTest, ClosedDuringItsLoopTheWindowIsUnloadedNowAndDeletedAfterTheLoop) {
    SlotForm* w = slot.activate([this] { return make(); });
    QPointer<SlotForm> kept = w;
    {
        auto running = slot.loop();
        {
            auto nested = slot.loop();
            slot.close(); // as the end of a run does from inside a yield of the loop
        }
        // Only the nested guard has ended. Settling here shows that the deletion waits for the
        // outer guard and is not merely queued.
        settle();
        ASSERT_FALSE(kept.isNull()) << "the outer loop still runs";
        EXPECT_EQ(kept->unloads, 1);
        EXPECT_FALSE(kept->isLoaded());
        EXPECT_EQ(slot.get(), nullptr);
        EXPECT_TRUE(slot.looping());

        // A use while the old window waits makes a new one; the old one is not shown again.
        SlotForm* fresh = slot.ensure([this] { return make(); });
        EXPECT_NE(fresh, w);
        EXPECT_FALSE(kept.isNull());
    }
    EXPECT_FALSE(slot.looping());
    ASSERT_FALSE(kept.isNull()) << "deleted only once the loop's function has returned";
    settle();
    EXPECT_TRUE(kept.isNull());
    // Deleting the old window leaves the new one in the slot.
    EXPECT_NE(slot.get(), nullptr);
}

TEST_F(WindowSlotTest, AWindowThatBelongsToAnOwnerGoesWithIt) {
    auto* owner = new QWidget();
    slot.ensureOwned(owner, [this] { return make(); });
    QPointer<SlotForm> w = slot.get();
    delete owner;
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(slot.get(), nullptr);

    // The same while the window's loop runs: it waits for the loop.
    auto* owner2 = new QWidget();
    slot.ensureOwned(owner2, [this] { return make(); });
    w = slot.get();
    {
        auto running = slot.loop();
        delete owner2;
        // Qt deletes children with their parent, so the window must no longer be a child of the
        // owner when the owner goes.
        EXPECT_FALSE(w.isNull());
        EXPECT_EQ(slot.get(), nullptr);
    }
    settle();
    EXPECT_TRUE(w.isNull());
}

} // namespace
