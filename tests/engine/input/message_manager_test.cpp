/*
 * Runs the message manager with probe dialogs that record what reaches them. Each test builds a
 * small dialog tree, makes its root known through SetFocus and calls Step, which turns a mouse
 * report into messages and delivers them before it returns, so results can be checked at once. A
 * probe's return value steers the routing: a kind it does not handle may climb to its parent, and
 * the dialog that handles a press is the one later clicked. Roots live on the test's stack and are
 * taken out with RemoveRoot before they go.
 */
#include "engine/input/message_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/dialog/dialog.h"
#include "engine/input/input_system.h"

using namespace OrvEngine;

namespace {

struct SReceived {
    u32 kind;
    u32 p1;
    u32 p2;
};

// Records every message it receives; handles the kinds it is told to.
class CProbe : public CDialog {
public:
    // The set lists the kinds this probe claims to handle. With the default empty set it handles
    // nothing and lets messages climb.
    CProbe(f32 x, f32 y, f32 w, f32 h, std::set<u32> handled = {}) : m_handled(std::move(handled)) {
        Create(u"probe", x, y, w, h, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND);
    }
    bool HandleMessage(u32 kind, u32 p1, u32 p2) override {
        received.push_back({kind, p1, p2});
        if (deleteOnKind && *deleteOnKind == kind) {
            // The probe leaves its parent before it is deleted, so the parent keeps no pointer to
            // it. After the delete no member may be touched, and the return value is therefore a
            // constant. The probe must have a parent.
            GetParent()->RemoveChild(this);
            delete this;
            return true;
        }
        return m_handled.count(kind) != 0;
    }
    // Tells whether the kind arrived at least once since received was last cleared. It says
    // nothing about how often or in what order.
    bool Got(u32 kind) const {
        for (const SReceived& r : received)
            if (r.kind == kind)
                return true;
        return false;
    }
    std::vector<SReceived> received;
    // Null means the probe does not delete itself. Otherwise the value pointed to has to outlive
    // the probe's last message.
    const u32* deleteOnKind = nullptr;

private:
    std::set<u32> m_handled;
};

class MessageManagerTest : public testing::Test {
protected:
    void SetUp() override {
        CMessageManager::Create();
        CInputSystem::Create()->Init();
        manager = CMessageManager::GetInstance();
        mouse = CInputSystem::GetInstance()->GetMouse();
    }
    void TearDown() override {
        CMessageManager::Destroy();
        CInputSystem::Destroy();
    }
    // One fixed step with the mouse reported at (x, y) with the given buttons.
    void Step(i32 x, i32 y, bool left, bool right = false) {
        // The mouse state is updated before the manager looks at it, and dispatch follows the hit
        // test and the dialog updates. EndStep empties the window message queue, so key messages
        // have to be queued before the Step that should deliver them.
        mouse->RecordEvent(left, right, x, y);
        mouse->Update();
        manager->Update();
        manager->UpdateDialogs();
        manager->DispatchAll();
        manager->EndStep();
    }
    CMessageManager* manager = nullptr;
    CMouse* mouse = nullptr;
};

} // namespace

TEST_F(MessageManagerTest, PressAndReleaseOverAButtonClickIt) {
    CProbe root(0, 0, 640, 480);
    auto* button = new CProbe(100, 100, 50, 20, {MESSAGE_LBUTTON_DOWN, MESSAGE_LBUTTON_HOLD});
    root.AddChild(button);
    manager->SetFocus(&root);
    Step(110, 110, false);
    // The first step moved the cursor onto the button with nothing pressed. Clearing drops those
    // hover messages, so the checks below see just the press.
    button->received.clear();

    Step(110, 110, true);
    EXPECT_TRUE(button->Got(MESSAGE_LBUTTON_HOLD));
    EXPECT_TRUE(button->Got(MESSAGE_LBUTTON_DOWN));
    EXPECT_TRUE(button->Got(MESSAGE_MOUSE_OVER));
    // The press moved the focus from the root to the button that handled it.
    EXPECT_EQ(manager->GetFocus(), button);
    button->received.clear();

    Step(110, 110, true);
    EXPECT_TRUE(button->Got(MESSAGE_DRAG_OVER)) << "to the last receiver of LButtonHold";
    button->received.clear();

    Step(110, 110, false);
    EXPECT_TRUE(button->Got(MESSAGE_LBUTTON_UP));
    EXPECT_TRUE(button->Got(MESSAGE_LCLICK));
    EXPECT_TRUE(button->Got(MESSAGE_MOUSE_OVER));
    // The root is a local variable and dies before TearDown runs, so it has to be taken out of the
    // manager here.
    manager->RemoveRoot(&root);
}

struct SEdgeCase {
    i32 x, y;
    bool inside;
};

void PrintTo(const SEdgeCase& c, std::ostream* os) {
    *os << "x" << c.x << "y" << c.y;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class HitTestEdgeTest : public MessageManagerTest, public testing::WithParamInterface<SEdgeCase> {};

// The screen rectangle {100, 100, 150, 120} holds its left, right, top and bottom edges.
TEST_P(HitTestEdgeTest, BothEdgesCountAsInside) {
    CProbe root(0, 0, 640, 480);
    auto* box = new CProbe(100, 100, 50, 20);
    root.AddChild(box);
    manager->SetFocus(&root);
    Step(GetParam().x, GetParam().y, false);
    EXPECT_EQ(box->Got(MESSAGE_MOUSE_OVER), GetParam().inside);
    manager->RemoveRoot(&root);
}

// Each edge is tried at its last inside pixel and one pixel beyond. The right edge is 100 + 50 =
// 150, so x = 150 hits and 151 misses, where a half-open rectangle would already miss at 150.
INSTANTIATE_TEST_SUITE_P(Edges, HitTestEdgeTest,
                         testing::Values(SEdgeCase{100, 110, true}, SEdgeCase{99, 110, false},
                                         SEdgeCase{150, 110, true}, SEdgeCase{151, 110, false},
                                         SEdgeCase{120, 100, true}, SEdgeCase{120, 99, false},
                                         SEdgeCase{120, 120, true}, SEdgeCase{120, 121, false}));

TEST_F(MessageManagerTest, ReleaseOffTheButtonPostsNoClick) {
    CProbe root(0, 0, 640, 480);
    auto* button = new CProbe(100, 100, 50, 20, {MESSAGE_LBUTTON_DOWN});
    root.AddChild(button);
    manager->SetFocus(&root);
    Step(110, 110, true);
    // The release lands on the root, which gets the button-up message. It gets no click, because
    // the press was handled by another dialog.
    Step(300, 300, false);
    EXPECT_FALSE(button->Got(MESSAGE_LCLICK));
    EXPECT_TRUE(root.Got(MESSAGE_LBUTTON_UP));
    EXPECT_FALSE(root.Got(MESSAGE_LCLICK));
    manager->RemoveRoot(&root);
}

TEST_F(MessageManagerTest, UnhandledPressClimbsAndTheParentGetsTheClick) {
    CProbe root(0, 0, 640, 480);
    auto* parent = new CProbe(100, 100, 200, 200, {MESSAGE_LBUTTON_DOWN});
    // Positions are screen coordinates and not offsets from the parent: this child is hit at 125,
    // 125, though its parent starts at 100, 100.
    auto* child = new CProbe(120, 120, 20, 20);
    root.AddChild(parent);
    parent->AddChild(child);
    manager->SetFocus(&root);
    Step(125, 125, true);
    EXPECT_TRUE(child->Got(MESSAGE_LBUTTON_DOWN));
    EXPECT_TRUE(parent->Got(MESSAGE_LBUTTON_DOWN));
    // The slot remembers the dialog that handled the press, not the child that saw it first.
    EXPECT_EQ(manager->GetPreviousSlot(MESSAGE_LBUTTON_DOWN).target, parent->GetId());
    // This point is outside the child, which ends at 140, but still inside the parent, which ends
    // at 300. The parent handled the press, so the click is its own.
    Step(250, 250, false);
    EXPECT_TRUE(parent->Got(MESSAGE_LCLICK));
    manager->RemoveRoot(&root);
}

TEST_F(MessageManagerTest, PressOverNothingKeepsTheLastPressedDialog) {
    CProbe root(0, 0, 300, 300);
    root.SetFlags(DIALOG_FLAG_MOUSE_TRANSPARENT, true);
    auto* button = new CProbe(100, 100, 50, 20, {MESSAGE_LBUTTON_DOWN});
    root.AddChild(button);
    manager->SetFocus(&root);
    Step(110, 110, true);
    Step(110, 110, false);
    button->received.clear();
    Step(500, 400, true); // over no dialog
    // The left button is still down from the step over nothing, so this step holds no new press.
    // The click that follows rests on the press remembered from before.
    Step(110, 110, true);
    Step(110, 110, false);
    EXPECT_TRUE(button->Got(MESSAGE_LBUTTON_UP));
    EXPECT_TRUE(button->Got(MESSAGE_LCLICK));
    manager->RemoveRoot(&root);
}

TEST_F(MessageManagerTest, ClimbStopsAtAChildOutsideItsParentAndAtATransparentParent) {
    CProbe root(0, 0, 640, 480);
    auto* parent = new CProbe(0, 0, 100, 100);
    // This child lies wholly outside its parent's 0 to 100 square. It can still be hit, but its
    // unhandled messages have no parent under the cursor to climb to.
    auto* outside = new CProbe(200, 200, 20, 20);
    auto* layer = new CProbe(300, 0, 300, 300);
    layer->SetFlags(DIALOG_FLAG_MOUSE_TRANSPARENT, true);
    auto* underLayer = new CProbe(400, 100, 20, 20);
    root.AddChild(parent);
    parent->AddChild(outside);
    root.AddChild(layer);
    layer->AddChild(underLayer);
    manager->SetFocus(&root);

    Step(205, 205, false);
    EXPECT_TRUE(outside->Got(MESSAGE_MOUSE_OVER));
    EXPECT_FALSE(parent->Got(MESSAGE_MOUSE_OVER)) << "the parent is not under the cursor";

    Step(405, 105, false);
    EXPECT_TRUE(underLayer->Got(MESSAGE_MOUSE_OVER));
    EXPECT_TRUE(layer->received.empty()) << "a transparent layer never receives";
    manager->RemoveRoot(&root);
}

TEST_F(MessageManagerTest, ModalDialogShieldsTheRestButKeysStillGoToTheFocus) {
    CProbe root(0, 0, 640, 480, {MESSAGE_KEY_DOWN});
    manager->SetFocus(&root);
    auto* modal = new CProbe(200, 200, 100, 100);
    modal->DoModal(&root);
    // The point 10, 10 is on the root and outside the modal dialog's square from 200 to 300, so
    // the root would receive the press if the modal dialog did not shield it.
    Step(10, 10, true);
    Step(10, 10, false);
    EXPECT_TRUE(root.received.empty());
    Step(10, 10, true);
    EXPECT_FALSE(root.Got(MESSAGE_LBUTTON_DOWN));
    EXPECT_FALSE(root.Got(MESSAGE_MOUSE_OVER));
    manager->QueueWindowMessage(nullptr, WM_KEYDOWN, 'A', 0);
    Step(10, 10, false);
    EXPECT_TRUE(root.Got(MESSAGE_KEY_DOWN));
    manager->RemoveRoot(&root);
}

TEST_F(MessageManagerTest, LaterRootWinsAndEnteringParentAndChildPostsOneEnter) {
    CProbe first(0, 0, 200, 200);
    CProbe second(0, 0, 200, 200);
    auto* child = new CProbe(50, 50, 20, 20, {MESSAGE_MOUSE_ENTER});
    second.AddChild(child);
    manager->SetFocus(&first);
    // Both roots cover the same area, so the order of these two calls decides which one is hit.
    manager->SetFocus(&second);
    Step(55, 55, false);
    EXPECT_FALSE(first.Got(MESSAGE_MOUSE_OVER));
    EXPECT_TRUE(child->Got(MESSAGE_MOUSE_ENTER));
    EXPECT_FALSE(second.Got(MESSAGE_MOUSE_ENTER));
    // The child handled the enter message, so it did not climb to its parent. The parent is still
    // marked as entered, without a message of its own.
    EXPECT_TRUE(second.HasFlags(DIALOG_FLAG_MOUSE_INSIDE));
    manager->RemoveRoot(&first);
    manager->RemoveRoot(&second);
}

TEST_F(MessageManagerTest, DragStartsOnMovementAndEndsOverNoDialog) {
    CProbe root(0, 0, 100, 100, {MESSAGE_LBUTTON_HOLD, MESSAGE_DRAG});
    manager->SetFocus(&root);
    // Places the cursor first, so the press at the same point carries no movement.
    Step(10, 10, false);
    Step(10, 10, true);
    Step(10, 10, true); // the press step's movement is zero: no drag yet
    EXPECT_FALSE(root.Got(MESSAGE_DRAG));
    Step(20, 10, true);
    EXPECT_TRUE(root.Got(MESSAGE_DRAG));
    root.received.clear();
    // The release is outside the root's 0 to 100 square, yet the dialog being dragged must still
    // learn that the drag is over. Afterwards the drag slot names no target.
    Step(400, 400, false);
    EXPECT_TRUE(root.Got(MESSAGE_DRAG_END));
    EXPECT_TRUE(root.Got(MESSAGE_DRAG_RELEASE));
    EXPECT_EQ(manager->GetPreviousSlot(MESSAGE_DRAG).target, 0u);
    manager->RemoveRoot(&root);
}

TEST_F(MessageManagerTest, KeysNeedAFocusAndStopAtADeactivation) {
    CProbe root(0, 0, 100, 100, {MESSAGE_KEY_DOWN, MESSAGE_CHAR});
    manager->QueueWindowMessage(nullptr, WM_KEYDOWN, 'A', 0);
    // The cursor stays off the root throughout this test, so no mouse messages mix with the keys
    // and the exact count below holds.
    Step(500, 500, false);
    EXPECT_TRUE(root.received.empty()) << "no focus: dropped";

    manager->SetFocus(&root);
    manager->QueueWindowMessage(nullptr, WM_CHAR, u'é', 7);
    // Queue order matters here: the character before the deactivation is delivered, while the key
    // after it is dropped.
    manager->QueueWindowMessage(nullptr, WM_ACTIVATE, 0, 0);
    manager->QueueWindowMessage(nullptr, WM_KEYDOWN, 'B', 0);
    Step(500, 500, false);
    ASSERT_EQ(root.received.size(), 1u);
    EXPECT_EQ(root.received[0].kind, u32(MESSAGE_CHAR));
    EXPECT_EQ(root.received[0].p1, u32(u'é'));
    EXPECT_EQ(root.received[0].p2, 7u);
    manager->RemoveRoot(&root);
}

TEST_F(MessageManagerTest, OnlyTranslatedWindowMessagesAreKept) {
    manager->QueueWindowMessage(nullptr, WM_MOUSEMOVE, 0, 0);
    manager->QueueWindowMessage(nullptr, WM_TIMER, 1, 0);
    manager->QueueWindowMessage(nullptr, WM_KEYDOWN, 'A', 0);
    // The mouse move and the timer message are not counted, which leaves the key press.
    EXPECT_EQ(manager->GetWindowMessageCount(), 1);
    manager->EndStep();
    EXPECT_EQ(manager->GetWindowMessageCount(), 0);
}

TEST_F(MessageManagerTest, HandlerThatDeletesItsDialogStopsTheMessage) {
    CProbe root(0, 0, 640, 480);
    auto* victim = new CProbe(10, 10, 50, 50);
    static const u32 kind = MESSAGE_MOUSE_OVER;
    victim->deleteOnKind = &kind;
    root.AddChild(victim);
    manager->SetFocus(&root);
    // The victim deletes itself during this call, so its pointer must not be used afterwards. The
    // root also covers 20, 20 and would receive the message if it went on climbing.
    Step(20, 20, false);
    EXPECT_FALSE(root.Got(MESSAGE_MOUSE_OVER)) << "not passed up once the receiver is gone";
    EXPECT_FALSE(root.Got(MESSAGE_MOUSE_ENTER)) << "the rest of the step's messages for it are dropped";
    manager->RemoveRoot(&root);
}

TEST_F(MessageManagerTest, CursorPackingMasksEachHalf) {
    // The root starts at -100 so that a cursor with a negative x still hits it.
    CProbe root(-100, -100, 640, 480);
    manager->SetFocus(&root);
    Step(-2, 3, false);
    ASSERT_FALSE(root.received.empty());
    // x fills the low 16 bits and y the high 16. Here -2 becomes 0xFFFE and 3 goes above it,
    // giving 0x0003FFFE; without the mask the sign bits of x would overwrite y.
    EXPECT_EQ(root.received.back().p2, (3u << 16) | 0xFFFEu);
    manager->RemoveRoot(&root);
}
