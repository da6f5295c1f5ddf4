/*
 * Dialogs form a tree whose positions share one coordinate space, so moving, showing, fading and
 * clipping a dialog are passed on to its objects and children. Drawing takes two steps:
 * RebuildDrawList gathers the background and objects, then SubmitRender prepares and submits them
 * before going on to the children. HandleMessage routes a message to the virtual handler for its
 * kind. The message manager lists roots, popups and modals, and Close moves a dialog from there to
 * the list of those to delete. DIALOG_CREATE_NO_OWN_BACKGROUND decides whether the background
 * sprite is deleted with the dialog.
 */
#include "engine/dialog/dialog.h"

#include <cmath>
#include <limits>

#include "engine/core/object.h"
#include "engine/device/tex_dic.h"
#include "engine/input/message_kind.h"
#include "engine/input/message_manager.h"
#include "engine/sprite/gui_render.h"
#include "engine/sprite/sprite.h"

namespace OrvEngine {

namespace {

// Float to a 32-bit integer toward zero; out-of-range values saturate instead of being undefined.
i32 Trunc(f32 v) {
    if (std::isnan(v))
        return 0;
    // 2147483520 is the largest f32 below 2^31, so everything from it upward saturates. Ordinary
    // values lose their fraction: 2.7 gives 2 and -2.7 gives -2.
    if (v >= 2147483520.0f)
        return std::numeric_limits<i32>::max();
    if (v <= -2147483648.0f)
        return std::numeric_limits<i32>::min();
    return static_cast<i32>(v);
}

} // namespace

CDialog::~CDialog() {
    // Comes before DestroyChildren, so the manager is told while the dialog's tree is still whole.
    if (CMessageManager* manager = CMessageManager::GetInstance())
        manager->OnDialogDestroyed(this);
    DestroyChildren();
}

void CDialog::AddChild(CDialog* child) {
    if (!child)
        return;
    if (!m_children)
        m_children = new CList<CDialog>;
    // From here on the child is owned by this dialog, and DestroyChildren deletes it.
    m_children->PushBack(child);
    child->SetParent(this);
}

void CDialog::RegisterPopup(CDialog* parent) {
    SetFlags(DIALOG_FLAG_POPUP, true);
    // The link goes one way: the popup does not join the parent's children, so the parent neither
    // draws nor deletes it, but it does get OnChildClosed.
    m_parent = parent;
    if (CMessageManager* manager = CMessageManager::GetInstance())
        manager->GetPopups().PushBack(this);
}

void CDialog::RebuildDrawList() {
    m_drawList.Clear();
    if (m_background)
        m_drawList.PushBack(m_background);
    for (i32 i = 0; i < m_objects.GetCount(); ++i)
        m_drawList.PushBack(m_objects.GetAt(i));
    // Each child fills its own list. A hidden child keeps its old one, so it needs another rebuild
    // after it is shown.
    ForEachDialog(m_children, [](CDialog* child) {
        if (child->GetFlags() & DIALOG_FLAG_VISIBLE)
            child->RebuildDrawList();
    });
}

bool CDialog::ClipToRect(const RECT* clip, f32* x, f32* y, f32* w, f32* h, f32* cutLeft, f32* cutTop) {
    // The clip is relative to the dialog. With the dialog at x 100 and a clip from 0 to 50, the
    // visible span is 100 to 150; a rectangle at 90 with width 30 becomes 100 with width 20, and
    // cutLeft is 10.
    const f32 left = m_x + static_cast<f32>(clip->left);
    const f32 top = m_y + static_cast<f32>(clip->top);
    const f32 right = left + static_cast<f32>(clip->right - clip->left);
    const f32 bottom = top + static_cast<f32>(clip->bottom - clip->top);
    f32 bx = *x, by = *y, bw = *w, bh = *h;
    // Rectangles that merely touch do not overlap, and a NaN fails the test as well. The outputs
    // are then left unwritten.
    if (!(bx < right && bx + bw > left && by < bottom && by + bh > top))
        return false;
    f32 cl = 0.0f, ct = 0.0f;
    // Taken before the left cut moves bx, so both sides can be cut: in the span 100 to 150, x 90
    // and width 100 lose 10 on the left and 40 on the right, leaving 50.
    const f32 oldRight = bx + bw;
    if (bx < left) {
        cl = left - bx;
        bx = left;
        bw -= cl;
    }
    if (oldRight > right)
        bw -= oldRight - right;
    const f32 oldBottom = by + bh;
    if (by < top) {
        ct = top - by;
        by = top;
        bh -= ct;
    }
    if (oldBottom > bottom)
        bh -= oldBottom - bottom;
    *x = bx;
    *y = by;
    *w = bw;
    *h = bh;
    *cutLeft = cl;
    *cutTop = ct;
    return true;
}

void CDialog::Close() {
    // The parent is told first, while this dialog is still in the manager's lists.
    if (m_parent)
        m_parent->OnChildClosed(GetId());
    CMessageManager* manager = CMessageManager::GetInstance();
    if (!manager)
        return;
    // The focus may lie on a dialog deeper in this tree, which goes away along with it.
    if (manager->GetFocus() && Contains(manager->GetFocus()))
        manager->ClearFocus();
    // Modal is tested first, so a dialog with both flags leaves only the modal list.
    if (m_flags & DIALOG_FLAG_MODAL)
        manager->GetModals().Remove(this);
    else if (m_flags & DIALOG_FLAG_POPUP)
        manager->GetPopups().Remove(this);
    else
        manager->GetRoots().Remove(this);
    // Queued, not deleted here, so a handler of this dialog that calls Close can still return into
    // a live object.
    manager->GetToDelete().PushBack(this);
}

u32 CDialog::Create(const std::u16string& name, f32 x, f32 y, f32 w, f32 h, u32 colour, u32 createFlags) {
    m_x = x;
    m_y = y;
    m_w = w;
    m_h = h;
    m_colour = colour;
    m_createFlags = createFlags;
    m_name = name;
    // The edges are truncated, not the size: x 10.6 and width 20.6 give 10 and 31, a width of 21.
    const RECT rect{Trunc(x), Trunc(y), Trunc(x + w), Trunc(y + h)};
    SetRect(&rect);
    // The clip starts out covering the whole dialog. SetClipRect also sets visibility, so a dialog
    // of width 0 fails the overlap test and begins hidden.
    const RECT clip{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    SetClipRect(&clip);
    if (!m_background && !(createFlags & DIALOG_CREATE_NO_OWN_BACKGROUND)) {
        m_background = new CSprite;
        m_background->Create(x, y, w, h, colour, 0.0f, 0.0f, 1.0f, 1.0f);
        m_background->SetColor(colour);
    }
    return GetId();
}

void CDialog::DestroyChildren() {
    if (m_children) {
        m_children->DeleteAll();
        delete m_children;
        m_children = nullptr;
    }
    // With the flag set the sprite belongs to someone else, and only the pointer is dropped.
    if (!(m_createFlags & DIALOG_CREATE_NO_OWN_BACKGROUND))
        delete m_background;
    m_background = nullptr;
    // The draw list only borrows its entries, so it is cleared; the background and the objects are
    // deleted through their owning members.
    m_drawList.Clear();
    m_objects.DeleteAll();
}

void CDialog::DoModal(CDialog* parent) {
    SetFlags(DIALOG_FLAG_MODAL, true);
    if (CMessageManager* manager = CMessageManager::GetInstance())
        manager->GetModals().PushBack(this);
    // A null parent leaves an earlier one in place.
    if (parent)
        m_parent = parent;
}

CDialog* CDialog::FindChildByName(const std::u16string& name) {
    if (!m_children)
        return nullptr;
    for (i32 i = 0; i < m_children->GetCount(); ++i) {
        CDialog* child = m_children->GetAt(i);
        if (!child)
            continue;
        // The search goes depth first: a child, then everything below it, then the next sibling.
        // Among equal names the first in that order wins. Unlike FindById, it does not test the
        // dialog it starts from.
        if (child->GetName() == name)
            return child;
        if (CDialog* found = child->FindChildByName(name))
            return found;
    }
    return nullptr;
}

CDialog* CDialog::FindById(u32 id) {
    if (GetId() == id)
        return this;
    if (!m_children)
        return nullptr;
    for (i32 i = 0; i < m_children->GetCount(); ++i) {
        CDialog* child = m_children->GetAt(i);
        if (!child)
            continue;
        if (child->GetId() == id)
            return child;
        if (CDialog* found = child->FindById(id))
            return found;
    }
    return nullptr;
}

void CDialog::GetPosition(f32* x, f32* y) {
    if (x)
        *x = m_x;
    if (y)
        *y = m_y;
}

void CDialog::GetSize(f32* w, f32* h) {
    if (w)
        *w = m_w;
    if (h)
        *h = m_h;
}

bool CDialog::Contains(const CDialog* dialog) {
    if (!dialog)
        return false;
    // A dialog contains itself; Close relies on this when it holds the focus in person.
    if (dialog == this)
        return true;
    if (!m_children)
        return false;
    for (i32 i = 0; i < m_children->GetCount(); ++i) {
        CDialog* child = m_children->GetAt(i);
        if (child && child->Contains(dialog))
            return true;
    }
    return false;
}

u32 CDialog::SetTexture(const std::u16string& key) {
    CTexDic* dictionary = CTexDic::GetInstance();
    // Fetched before the old reference is given up: for an unchanged key the count goes 1, 2, 1
    // and does not touch 0, which would delete the texture and load its file again.
    m_texture = dictionary ? dictionary->GetTexture(key) : nullptr;
    if (!m_background) {
        m_background = new CSprite;
        const vec3 position{m_x, m_y, m_z};
        m_background->SetPosition(&position);
        m_background->SetSize(m_w, m_h);
        m_background->SetColor(m_colour);
        // The sprite was made here, so the flag must go or DestroyChildren would not delete it.
        m_createFlags &= ~u32(DIALOG_CREATE_NO_OWN_BACKGROUND);
    } else if (!(m_createFlags & DIALOG_CREATE_NO_OWN_BACKGROUND)) {
        // The reference handed over by an earlier call would otherwise leak.
        m_background->ReleaseTexture();
    }
    // GetTexture has already counted this reference, and the sprite takes it over; counting again
    // would keep the texture from ever reaching 0.
    m_background->SetTextureNoRef(m_texture);
    return 0;
}

bool CDialog::HandleMessage(u32 kind, u32 p1, u32 p2) {
    // Either flag is enough, so a hidden dialog can still take input if it asks for it.
    if (!(m_flags & (DIALOG_FLAG_VISIBLE | DIALOG_FLAG_INPUT_WHEN_HIDDEN)))
        return false;
    switch (kind) {
    case MESSAGE_LBUTTON_HOLD:
        return OnLButtonHold(p1, p2);
    case MESSAGE_LBUTTON_DOWN:
        return OnLButtonDown(p1, p2);
    case MESSAGE_LBUTTON_UP:
        return OnLButtonUp(p1, p2);
    case MESSAGE_RBUTTON_HOLD:
        return OnRButtonHold(p1, p2);
    case MESSAGE_RBUTTON_DOWN:
        return OnRButtonDown(p1, p2);
    case MESSAGE_RBUTTON_UP:
        return OnRButtonUp(p1, p2);
    case MESSAGE_DRAG:
        return OnDrag(p1, p2);
    case MESSAGE_DRAG_END:
        return OnDragEnd(p1, p2);
    case MESSAGE_DRAG_OVER:
        return OnDragOver(p1, p2);
    case MESSAGE_DRAG_RELEASE:
        return OnDragRelease(p1, p2);
    case MESSAGE_MOUSE_OVER:
        return OnMouseOver(p1, p2);
    case MESSAGE_MOUSE_ENTER:
        return OnMouseEnter(p1, p2);
    case 13:
        return OnMessage13(p1, p2);
    case MESSAGE_LCLICK:
        return OnClick(p1, p2);
    case MESSAGE_RCLICK:
        return OnRClick(p1, p2);
    case MESSAGE_DOUBLE_CLICK:
        return OnDoubleClick(p1, p2);
    case MESSAGE_KEY_DOWN:
        return OnKeyDown(p1, p2);
    case 18:
        return OnMessage18(p1, p2);
    case MESSAGE_CHAR:
        return OnChar(p1, p2);
    default:
        return false;
    }
}

void CDialog::RemoveChild(CDialog* child) {
    // Only unlinks the child; deleting it is now up to the caller.
    if (child && m_children)
        m_children->Remove(child);
}

void CDialog::RemoveObject(CObject* object) {
    if (object)
        m_objects.Remove(object);
}

bool CDialog::SubmitRender() {
    if (!(m_flags & DIALOG_FLAG_VISIBLE))
        return false;
    CGuiRender* render = CGuiRender::GetInstance();
    for (i32 i = 0; i < m_drawList.GetCount(); ++i) {
        CObject* entry = m_drawList.GetAt(i);
        if (!entry)
            continue;
        // Runs for each entry even when there is no renderer to submit to.
        entry->PreRender();
        if (render)
            render->Submit(entry);
    }
    // Children come after their parent's own entries. A hidden child returns at once, and its
    // whole subtree is skipped with it.
    ForEachDialog(m_children, [](CDialog* child) { child->SubmitRender(); });
    return true;
}

void CDialog::Refresh() {
    // Unlike Update, this reaches hidden children too.
    ForEachDialog(m_children, [](CDialog* child) { child->Refresh(); });
}

void CDialog::SetBackground(CSprite* sprite) {
    if (!(m_createFlags & DIALOG_CREATE_NO_OWN_BACKGROUND))
        delete m_background;
    m_background = sprite;
    // The dialog takes ownership of the sprite, which DestroyChildren will delete. A null sprite
    // leaves the flag as it was.
    if (sprite)
        m_createFlags &= ~u32(DIALOG_CREATE_NO_OWN_BACKGROUND);
}

void CDialog::SetFlags(u32 mask, bool on) {
    if (on)
        m_flags |= mask;
    else
        m_flags &= ~mask;
}

void CDialog::SetVisible(bool on) {
    SetFlags(DIALOG_FLAG_VISIBLE, on);
    // Overwrites each child's own setting: showing the parent also shows children that were hidden
    // one by one.
    ForEachDialog(m_children, [on](CDialog* child) { child->SetVisible(on); });
}

void CDialog::SetAlpha(u32 alpha) {
    m_alpha = alpha;
    if (m_background)
        m_background->SetAlpha(alpha);
    // The value replaces each object's alpha and is not multiplied with it, so differences between
    // objects are lost.
    for (i32 i = 0; i < m_objects.GetCount(); ++i)
        if (CObject* object = m_objects.GetAt(i))
            object->SetAlpha(alpha);
    ForEachDialog(m_children, [alpha](CDialog* child) { child->SetAlpha(alpha); });
}

void CDialog::SetPosition(f32 x, f32 y) {
    // Taken before m_x and m_y change, since objects and children move by the difference: when the
    // dialog goes from 100 to 130, an object at 110 goes to 140.
    const f32 dx = x - m_x;
    const f32 dy = y - m_y;
    m_x = x;
    m_y = y;
    if (m_background)
        m_background->SetPosition(m_x, m_y);
    for (i32 i = 0; i < m_objects.GetCount(); ++i) {
        CObject* object = m_objects.GetAt(i);
        if (!object)
            continue;
        f32 ox = 0.0f, oy = 0.0f;
        object->GetPosition(&ox, &oy);
        object->SetPosition(ox + dx, oy + dy);
    }
    UpdateScreenRect();
    ForEachDialog(m_children, [dx, dy](CDialog* child) {
        f32 cx = 0.0f, cy = 0.0f;
        child->GetPosition(&cx, &cy);
        child->SetPosition(cx + dx, cy + dy);
    });
}

RECT CDialog::ClipInOwnCoordinates(const RECT* clip, f32 ox, f32 oy) const {
    // Shifts the clip from this dialog's origin to that of the item at (ox, oy). With the dialog
    // at x 100 and an item at 120, a clip from 0 to 50 becomes -20 to 30.
    return RECT{Trunc(static_cast<f32>(clip->left) + m_x - ox), Trunc(static_cast<f32>(clip->top) + m_y - oy),
                Trunc(static_cast<f32>(clip->right) + m_x - ox),
                Trunc(static_cast<f32>(clip->bottom) + m_y - oy)};
}

void CDialog::SetClipRect(const RECT* clip) {
    m_clip = *clip;
    f32 x = m_x, y = m_y, w = m_w, h = m_h, cutLeft = 0.0f, cutTop = 0.0f;
    if (ClipToRect(&m_clip, &x, &y, &w, &h, &cutLeft, &cutTop)) {
        // Here m_rect holds only the visible part; without an overlap it keeps its earlier value.
        m_rect = RECT{Trunc(x), Trunc(y), Trunc(x + w), Trunc(y + h)};
        // Shows the whole subtree, so it must come before the loop over the children below, where
        // those outside the clip are hidden again.
        SetVisible(true);
    } else {
        SetVisible(false);
    }
    for (i32 i = 0; i < m_objects.GetCount(); ++i) {
        CObject* object = m_objects.GetAt(i);
        if (!object)
            continue;
        f32 ox = 0.0f, oy = 0.0f;
        object->GetPosition(&ox, &oy);
        const RECT own = ClipInOwnCoordinates(&m_clip, ox, oy);
        // The cast is unchecked, so every entry in m_objects has to be a CSprite or derive from
        // it.
        static_cast<CSprite*>(object)->SetClipRect(&own);
    }
    ForEachDialog(m_children, [this](CDialog* child) {
        f32 cx = 0.0f, cy = 0.0f;
        child->GetPosition(&cx, &cy);
        const RECT own = ClipInOwnCoordinates(&m_clip, cx, cy);
        child->SetClipRect(&own);
    });
}

void CDialog::SetSize(f32 w, f32 h) {
    // Only the numbers change: m_rect follows at the next SetPosition or SetClipRect.
    m_w = w;
    m_h = h;
}

void CDialog::Update() {
    if (!(m_flags & DIALOG_FLAG_VISIBLE))
        return;
    ForEachDialog(m_children, [](CDialog* child) {
        // Tested here as well because an override may not look at the flag itself; CChatBox's does
        // not.
        if (child->GetFlags() & DIALOG_FLAG_VISIBLE)
            child->Update();
    });
}

void CDialog::UpdateScreenRect() {
    // Uses the full size and ignores m_clip, so after a move m_rect is unclipped until SetClipRect
    // runs again.
    m_rect = RECT{Trunc(m_x), Trunc(m_y), Trunc(m_x + m_w), Trunc(m_y + m_h)};
}

} // namespace OrvEngine
