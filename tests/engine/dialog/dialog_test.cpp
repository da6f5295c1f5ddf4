/*
 * Checks CDialog by building small dialog trees and reading their state straight back. The tests
 * cover how Create turns a float box into whole-number rectangles, who owns the background, how
 * clipping, visibility and movement pass from a dialog to its children, which handler a message
 * kind reaches, and how searches walk the tree. Children are allocated with new and handed to a
 * parent, so the tests keep plain pointers and do not delete them. Tests that need the message
 * manager or the texture dictionary create it first, keep their dialogs in an inner scope, and
 * destroy it after that scope has ended.
 */
#include "engine/dialog/dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/device/tex_dic.h"
#include "engine/input/message_kind.h"
#include "engine/input/message_manager.h"
#include "engine/sprite/sprite.h"

using namespace OrvEngine;

namespace {

// RECT has no comparison of its own. Because this one sits in the unnamed namespace, GoogleTest's
// templates would not find it through EXPECT_EQ, so the tests compare inside EXPECT_TRUE. The
// doubled parentheses there keep the commas of RECT{...} from splitting the macro argument.
bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Records which handler each message reached.
class CRecordingDialog : public CDialog {
public:
    // Holds pointers to string literals made by the macro below, so nothing has to be freed.
    // Compare them as text, not as addresses.
    std::vector<const char*> calls;
    int updates = 0;

// Stringizing the name makes the recorded text match the overridden handler exactly. Returning
// true lets a test tell a handled message from one that no handler received.
#define ZX_RECORD(name)                                                                                      \
    bool name(u32, u32) override {                                                                           \
        calls.push_back(#name);                                                                              \
        return true;                                                                                         \
    }
    ZX_RECORD(OnMouseOver)
    ZX_RECORD(OnMouseEnter)
    ZX_RECORD(OnLButtonHold)
    ZX_RECORD(OnLButtonDown)
    ZX_RECORD(OnLButtonUp)
    ZX_RECORD(OnRClick)
    ZX_RECORD(OnRButtonHold)
    ZX_RECORD(OnRButtonDown)
    ZX_RECORD(OnRButtonUp)
    ZX_RECORD(OnMessage13)
    ZX_RECORD(OnDrag)
    ZX_RECORD(OnDragEnd)
    ZX_RECORD(OnDragOver)
    ZX_RECORD(OnDragRelease)
    ZX_RECORD(OnClick)
    ZX_RECORD(OnDoubleClick)
    ZX_RECORD(OnChar)
    ZX_RECORD(OnKeyDown)
    ZX_RECORD(OnMessage18)
#undef ZX_RECORD
    void Update() override {
        ++updates;
        // The base call keeps the normal update running, so a recording dialog still behaves like
        // a plain one inside a tree.
        CDialog::Update();
    }
};

// Counts its own destruction.
class CCountedSprite : public CSprite {
public:
    // The counter must outlive the sprite, because the destructor writes through this pointer.
    explicit CCountedSprite(int* deaths) : m_deaths(deaths) {}
    ~CCountedSprite() override { ++*m_deaths; }

private:
    int* m_deaths;
};

// The position is in the same coordinates as the parent's, not relative to it: a child at (110,
// 110) lies 10 pixels inside a parent at (100, 100). The flag leaves the child without a
// background.
CDialog* MakeChild(CDialog& parent, f32 x, f32 y, f32 w, f32 h) {
    auto* child = new CDialog;
    child->Create(u"child", x, y, w, h, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND);
    parent.AddChild(child);
    return child;
}

} // namespace

TEST(Dialog, CreateTruncatesRectanglesAndMakesABackground) {
    CDialog d;
    d.Create(u"d", 10.7f, 20.2f, 100.5f, 50.0f, 0xFF112233, 0);
    // Right and bottom are summed before truncation: 10.7 + 100.5 = 111.2 gives 111, and 20.2 + 50
    // = 70.2 gives 70. The clip takes its size from the truncated edges, so it is 111 - 10 = 101
    // wide, not 100.
    EXPECT_TRUE((*d.GetRect() == RECT{10, 20, 111, 70}));
    EXPECT_TRUE((*d.GetClipRect() == RECT{0, 0, 101, 50}));
    EXPECT_TRUE(d.IsVisible());
    ASSERT_NE(d.GetBackground(), nullptr);
    EXPECT_EQ(d.GetBackground()->GetColor(), 0xFF112233u);
}

TEST(Dialog, BackgroundOwnershipFollowsTheCreateFlag) {
    int deaths = 0;
    CDialog d;
    d.Create(u"d", 0, 0, 10, 10, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND);
    EXPECT_EQ(d.GetBackground(), nullptr);
    // Runs on a dialog with neither background nor children, which must be harmless.
    d.DestroyChildren();
    // SetBackground hands the sprite over and clears the no-own flag. Without that change
    // DestroyChildren would leave the sprite alive and the count would stay 0.
    d.SetBackground(new CCountedSprite(&deaths));
    EXPECT_EQ(d.GetCreateFlags() & DIALOG_CREATE_NO_OWN_BACKGROUND, 0u);
    d.DestroyChildren();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(d.GetBackground(), nullptr);
}

struct ClipCase {
    const char* name;
    f32 x, y, w, h; // the child's box; the parent is (100, 100, 50, 50)
    bool visible;
};

class DialogClip : public testing::TestWithParam<ClipCase> {};

TEST_P(DialogClip, ChildVisibilityFollowsTheParentClipRegion) {
    const ClipCase& c = GetParam();
    CDialog parent;
    parent.Create(u"p", 100, 100, 50, 50, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND);
    CDialog* child = MakeChild(parent, c.x, c.y, c.w, c.h);
    // A copy, since GetRect returns a pointer to a rectangle that clipping can rewrite.
    const RECT before = *child->GetRect();
    // The clip is relative to the parent, so it stands for 100 to 150 on both axes. A child
    // starting at 150 or ending at 100 shares an edge but no area and counts as hidden, while one
    // from 145 to 155 overlaps by 5 and stays visible.
    const RECT clip{0, 0, 50, 50};
    parent.SetClipRect(&clip);
    EXPECT_EQ(child->IsVisible(), c.visible) << c.name;
    if (!c.visible) {
        EXPECT_TRUE(*child->GetRect() == before) << "a hidden dialog keeps its rectangle";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogClip,
                         testing::Values(ClipCase{"inside", 110, 110, 10, 10, true},
                                         ClipCase{"touches the right edge only", 150, 110, 10, 10, false},
                                         ClipCase{"touches the left edge only", 90, 110, 10, 10, false},
                                         ClipCase{"overlaps the bottom edge", 110, 145, 10, 10, true},
                                         ClipCase{"far outside", 400, 400, 10, 10, false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so the spaces of the readable names are replaced.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ')
                                     ch = '_';
                             return n;
                         });

TEST(Dialog, ClippedChildGetsTheVisiblePartAsItsRectangle) {
    CDialog parent;
    parent.Create(u"p", 100, 100, 50, 50, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND);
    CDialog* child = MakeChild(parent, 140, 90, 30, 30);
    const RECT clip{0, 0, 50, 50};
    parent.SetClipRect(&clip);
    // The child's box runs from 140 to 170 and from 90 to 120. Cut by the region from 100 to 150,
    // it leaves 140 to 150 and 100 to 120. The clip below is measured from the uncut origin: 100 -
    // 140 = -40 and 100 - 90 = 10.
    EXPECT_TRUE((*child->GetRect() == RECT{140, 100, 150, 120}));
    // The child's clip is the parent's region in the child's own coordinates.
    EXPECT_TRUE((*child->GetClipRect() == RECT{-40, 10, 10, 60}));
}

TEST(Dialog, EmptyBoxIsHiddenByItsOwnClip) {
    CDialog d;
    auto* child = new CDialog;
    // Added before Create, so that the hiding done there for the zero width can reach the child.
    d.AddChild(child);
    d.Create(u"d", 5, 5, 0, 20, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND);
    EXPECT_FALSE(d.IsVisible());
    EXPECT_FALSE(child->IsVisible());
    d.SetVisible(true);
    EXPECT_TRUE(child->IsVisible());
}

TEST(Dialog, ChildOutsideTheParentBoxButInsideItsClipRegionStaysVisible) {
    CDialog parent;
    parent.Create(u"p", 100, 100, 50, 50, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND);
    CDialog* child = MakeChild(parent, 300, 300, 10, 10);
    // Relative to the parent at 100 this spans 0 to 500, so the child at 300 is inside although
    // the parent's own box ends at 150.
    const RECT wide{-100, -100, 400, 400};
    parent.SetClipRect(&wide);
    EXPECT_TRUE(child->IsVisible());
}

TEST(Dialog, SetPositionMovesTheWholeSubtree) {
    CDialog parent;
    parent.Create(u"p", 10, 20, 50, 40, 0xFFFFFFFF, 0);
    auto* object = new CSprite;
    object->SetPosition(15.0f, 25.0f);
    parent.AddObject(object);
    CDialog* child = MakeChild(parent, 30, 30, 10, 10);
    CDialog* grandchild = MakeChild(*child, 32, 34, 4, 4);
    // The region ends at x = 30, exactly where the child begins, so the move also has to carry a
    // child that only touches the clip region.
    const RECT clip{0, 0, 20, 20};
    parent.SetClipRect(&clip); // clips the parent's rectangle
    // The move is a shift of (100, 200) applied to the background, the object and both levels of
    // children: the grandchild goes from (32, 34) to (132, 234).
    parent.SetPosition(110.0f, 220.0f);

    f32 x = 0, y = 0;
    parent.GetBackground()->GetPosition(&x, &y);
    EXPECT_EQ(x, 110.0f);
    EXPECT_EQ(y, 220.0f);
    object->GetPosition(&x, &y);
    EXPECT_EQ(x, 115.0f);
    EXPECT_EQ(y, 225.0f);
    grandchild->GetPosition(&x, &y);
    EXPECT_EQ(x, 132.0f);
    EXPECT_EQ(y, 234.0f);
    EXPECT_TRUE((*parent.GetRect() == RECT{110, 220, 160, 260})) << "the unclipped box again";
    EXPECT_TRUE((*child->GetRect() == RECT{130, 230, 140, 240}));
}

TEST(Dialog, HiddenChildrenAreNotUpdatedOrDrawn) {
    CDialog parent;
    parent.Create(u"p", 0, 0, 100, 100, 0xFFFFFFFF, 0);
    auto* shown = new CRecordingDialog;
    shown->Create(u"shown", 0, 0, 10, 10, 0xFFFFFFFF, 0);
    auto* hidden = new CRecordingDialog;
    // Flags of 0 give this dialog a background too, so its empty draw list below comes from being
    // hidden and not from having nothing to draw.
    hidden->Create(u"hidden", 0, 0, 10, 10, 0xFFFFFFFF, 0);
    parent.AddChild(shown);
    parent.AddChild(hidden);
    hidden->SetVisible(false);
    parent.Update();
    parent.RebuildDrawList();
    EXPECT_EQ(shown->updates, 1);
    EXPECT_EQ(hidden->updates, 0);
    EXPECT_EQ(shown->GetDrawList().GetCount(), 1);
    EXPECT_EQ(hidden->GetDrawList().GetCount(), 0);
    parent.SetVisible(false);
    EXPECT_FALSE(shown->IsVisible());
}

struct KindCase {
    u32 kind;
    const char* handler; // null: no handler is called
};

class DialogHandleMessage : public testing::TestWithParam<KindCase> {};

TEST_P(DialogHandleMessage, EachKindReachesItsHandler) {
    const KindCase& c = GetParam();
    CRecordingDialog d;
    const bool handled = d.HandleMessage(c.kind, 1, 2);
    if (!c.handler) {
        EXPECT_FALSE(handled);
        EXPECT_TRUE(d.calls.empty());
        return;
    }
    // Fatal on failure, because the next line reads the first element.
    ASSERT_EQ(d.calls.size(), 1u);
    EXPECT_STREQ(d.calls[0], c.handler);
    EXPECT_TRUE(handled);

    d.calls.clear();
    // Clears the flag directly, which leaves everything else about the dialog as it was for the
    // two calls that follow.
    d.SetFlags(DIALOG_FLAG_VISIBLE, false);
    EXPECT_FALSE(d.HandleMessage(c.kind, 1, 2)) << "hidden dialogs take no messages";
    d.SetInputWhenHidden(true);
    EXPECT_TRUE(d.HandleMessage(c.kind, 1, 2)) << "unless they take input while hidden";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DialogHandleMessage,
    testing::Values(KindCase{0, "OnLButtonHold"}, KindCase{1, "OnLButtonDown"}, KindCase{2, "OnLButtonUp"},
                    KindCase{3, "OnRButtonHold"}, KindCase{4, "OnRButtonDown"}, KindCase{5, "OnRButtonUp"},
                    KindCase{6, "OnDrag"}, KindCase{7, "OnDragEnd"}, KindCase{8, "OnDragOver"},
                    KindCase{9, "OnDragRelease"}, KindCase{10, "OnMouseOver"}, KindCase{11, "OnMouseEnter"},
                    KindCase{12, nullptr}, KindCase{13, "OnMessage13"}, KindCase{14, "OnClick"},
                    KindCase{15, "OnRClick"}, KindCase{16, "OnDoubleClick"}, KindCase{17, "OnKeyDown"},
                    KindCase{18, "OnMessage18"}, KindCase{19, nullptr}, KindCase{20, "OnChar"},
                    KindCase{21, nullptr}));

TEST(Dialog, SearchesAreDepthFirstAndSkipTheCallerByName) {
    CDialog root;
    root.Create(u"same", 0, 0, 10, 10, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND);
    CDialog* a = MakeChild(root, 0, 0, 1, 1);
    CDialog* a1 = MakeChild(*a, 0, 0, 1, 1);
    CDialog* b = MakeChild(root, 0, 0, 1, 1);
    // Both a1 and b now share root's name. A breadth-first search would meet b first, one level
    // down; depth first reaches a1 through a before it gets to b.
    a1->Create(u"same", 0, 0, 1, 1, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND);
    b->Create(u"same", 0, 0, 1, 1, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND);
    EXPECT_EQ(root.FindById(root.GetId()), &root);
    EXPECT_EQ(root.FindById(a1->GetId()), a1);
    EXPECT_EQ(root.FindById(0xFFFFFFF0u), nullptr);
    EXPECT_EQ(root.FindChildByName(u"same"), a1) << "depth first, and never the dialog itself";
    EXPECT_EQ(root.FindChildByName(u"sam"), nullptr);
    EXPECT_TRUE(root.Contains(a1));
    EXPECT_FALSE(a->Contains(b));
    EXPECT_FALSE(root.Contains(nullptr));
}

TEST(Dialog, ClosedDialogLeavesTheListsAtOnceAndIsDeletedAtTheEndOfTheStep) {
    CMessageManager::Create();
    {
        CDialog root;
        root.Create(u"root", 0, 0, 100, 100, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND);
        CMessageManager::GetInstance()->SetFocus(&root);
        auto* popup = new CRecordingDialog;
        popup->Create(u"popup", 0, 0, 10, 10, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND);
        popup->RegisterPopup(&root);
        const u32 id = popup->GetId();
        CMessageManager& manager = *CMessageManager::GetInstance();
        EXPECT_EQ(manager.FindDialog(id), popup);

        popup->Close();
        EXPECT_EQ(manager.GetPopups().GetCount(), 0);
        EXPECT_EQ(manager.FindDialog(id), nullptr);
        manager.UpdateDialogs();
        // Reading popup here relies on Close only queuing the deletion. After EndStep the pointer
        // must not be used.
        EXPECT_EQ(popup->updates, 0) << "still alive, no longer updated";
        manager.EndStep();
        EXPECT_EQ(manager.GetToDelete().GetCount(), 0);
        // root lives on the stack, so the manager has to let go of it before the scope ends.
        manager.RemoveRoot(&root);
    }
    CMessageManager::Destroy();
}

TEST(Dialog, SecondTextureReleasesTheFirst) {
    CTexDic::Create();
    {
        CDialog d;
        d.Create(u"d", 0, 0, 10, 10, 0xFFFFFFFF, 0);
        d.SetTexture(u"data/none/a.png");
        d.SetTexture(u"data/none/b.png");
        // Replacing the texture must drop the dialog's reference to the first one, which removes
        // its entry. The second goes when the scope destroys the dialog, leaving a count of 0.
        EXPECT_EQ(CTexDic::GetInstance()->Find(u"data/none/a.png"), nullptr);
    }
    EXPECT_EQ(CTexDic::GetInstance()->GetCount(), 0);
    CTexDic::Destroy();
}
