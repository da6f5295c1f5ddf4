/*
 * Collects one step's input into m_current, one slot per message kind, then delivers it to the
 * dialogs. Update hit-tests the dialogs and fills the slots, DispatchAll copies each targeted slot
 * to m_previous and offers it to its dialog and then to the parents, and EndStep wipes m_current.
 * m_previous outlives the step: it remembers which dialog last got a press, hold or drag, and
 * clicks and drags are recognised from it. Messages name dialogs by id, looked up again at
 * delivery, and OnDialogDestroyed zeroes the ids of a dying dialog.
 */
#include "engine/input/message_manager.h"

#include "engine/dialog/dialog.h"
#include "engine/input/input_system.h"
#include "engine/input/mouse.h"

namespace OrvEngine {

namespace {

// The cursor as one message parameter: x in the low 16 bits, y in the high 16 bits. Masked, so
// a position outside the client area cannot spill into the other half.
u32 PackCursor(const CMouse& mouse) {
    const SMouseState& now = mouse.GetCurrent();
    // A cursor at x = -1, y = 5 packs to 0x0005FFFF.
    return ((static_cast<u32>(now.y) & 0xFFFFu) << 16) | (static_cast<u32>(now.x) & 0xFFFFu);
}

CMouse* GetMouse() {
    CInputSystem* input = CInputSystem::GetInstance();
    return input ? input->GetMouse() : nullptr;
}

bool AcceptsInput(CDialog* d) {
    return (d->GetFlags() & (DIALOG_FLAG_VISIBLE | DIALOG_FLAG_INPUT_WHEN_HIDDEN)) != 0;
}

} // namespace

CMessageManager::CMessageManager() {
    for (CMessage& slot : m_current)
        slot.Clear();
}

CMessageManager::~CMessageManager() {
    m_toDelete.DeleteAll();
    m_roots.Clear();
    DeleteModalsAndPopups();
    m_windowMessages.DeleteAll();
    m_keyMessages.DeleteAll();
}

void CMessageManager::DeleteModalsAndPopups() {
    m_modals.DeleteAll();
    m_popups.DeleteAll();
}

void CMessageManager::QueueWindowMessage(HWND window, u32 message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_KEYDOWN && message != WM_CHAR && message != WM_ACTIVATE)
        return;
    m_windowMessages.PushBack(new tagMSG{window, message, wParam, lParam, 0, POINT{0, 0}});
}

void CMessageManager::SetFocus(CDialog* d) {
    if (!d)
        return;
    if (m_roots.IndexOf(d) < 0)
        m_roots.PushBack(d);
    MoveFocus(d);
}

// Whichever dialog holds the focus loses it here, even when it is not d.
void CMessageManager::RemoveRoot(CDialog* d) {
    m_roots.Remove(d);
    if (m_focus)
        m_focus->OnFocusLost();
    m_focus = nullptr;
}

// A holder that contains d gets no OnFocusLost, so focus can move inward without it being told. A
// null d leaves no dialog focused.
void CMessageManager::MoveFocus(CDialog* d) {
    if (m_focus && !m_focus->Contains(d))
        m_focus->OnFocusLost();
    m_focus = d;
    if (d)
        d->OnFocusGained();
}

void CMessageManager::Update() {
    TranslateWindowMessages();
    CMouse* mouse = GetMouse();
    if (!mouse)
        return;
    const u32 cursor = PackCursor(*mouse);
    // Runs ahead of the hit tests and works from the hold and drag targets that earlier steps left
    // in m_previous.
    UpdateDrag(*mouse, cursor);
    // While a modal is open, only the last one and its children are hit-tested, which keeps the
    // mouse from roots and popups.
    if (m_modals.GetCount() > 0) {
        CDialog* top = m_modals.GetAt(m_modals.GetCount() - 1);
        if (top)
            HitTestDialog(top, *mouse, cursor);
    } else {
        ForEachDialog(&m_roots, [&](CDialog* d) { HitTestDialog(d, *mouse, cursor); });
        // Popups follow the roots so that, where both are hit, the popup overwrites the slots.
        ForEachDialog(&m_popups, [&](CDialog* d) { HitTestDialog(d, *mouse, cursor); });
    }
    FinishHitTest(*mouse, cursor);
}

void CMessageManager::TranslateWindowMessages() {
    for (i32 i = 0; i < m_windowMessages.GetCount(); ++i) {
        const tagMSG* msg = m_windowMessages.GetAt(i);
        if (msg->message == WM_ACTIVATE && LOWORD(msg->wParam) == 0)
            return; // deactivation: the rest of the step's keys are dropped
        // Keys are addressed to the focus held now; a press that moves the focus does so later, in
        // DispatchAll.
        if (!m_focus || (msg->message != WM_KEYDOWN && msg->message != WM_CHAR))
            continue;
        const u32 kind = msg->message == WM_KEYDOWN ? MESSAGE_KEY_DOWN : MESSAGE_CHAR;
        m_keyMessages.PushBack(new CMessage(m_focus->GetId(), kind, static_cast<u32>(msg->wParam),
                                            static_cast<u32>(msg->lParam)));
    }
}

// The last writer of a kind wins. A child is tested after its parent, so it takes over the slots
// they both fill.
void CMessageManager::SetSlot(u32 kind, u32 target, u32 p1, u32 p2) {
    CMessage& slot = m_current[kind];
    slot.target = target;
    slot.kind = kind;
    slot.p1 = p1;
    slot.p2 = p2;
}

void CMessageManager::UpdateDrag(const CMouse& mouse, u32 cursor) {
    const SMouseState& now = mouse.GetCurrent();
    const u32 holdTarget = m_previous[MESSAGE_LBUTTON_HOLD].target;
    if (!now.left || holdTarget == 0)
        return;
    // The holder stays the same for the whole drag, while the hold target follows the cursor from
    // dialog to dialog. MESSAGE_DRAG therefore goes to the holder and MESSAGE_DRAG_OVER to the
    // dialog of the last hold.
    const u32 holder = m_previous[MESSAGE_DRAG].target;
    if (holder != 0)
        SetSlot(MESSAGE_DRAG, holder, 0, cursor);
    else if (now.dx != 0 || now.dy != 0)
        SetSlot(MESSAGE_DRAG, holdTarget, 0, cursor); // the drag starts when this is dispatched
    SetSlot(MESSAGE_DRAG_OVER, holdTarget, m_previous[MESSAGE_LBUTTON_HOLD].p2, cursor);
}

void CMessageManager::EndDrag(u32 cursor) {
    const u32 holder = m_previous[MESSAGE_DRAG].target;
    if (holder == 0)
        return;
    SetSlot(MESSAGE_DRAG_END, holder, 0, cursor);
    SetSlot(MESSAGE_DRAG_RELEASE, holder, m_previous[MESSAGE_DRAG].p2, cursor);
    // Several hit dialogs may call this in one release step; clearing the holder makes the later
    // calls return early.
    m_previous[MESSAGE_DRAG].Clear();
}

bool CMessageManager::HitTest(CDialog* d) const {
    if (!d || !GetMouse())
        return false;
    const u32 flags = d->GetFlags();
    if (!(flags & DIALOG_FLAG_VISIBLE) || (flags & DIALOG_FLAG_MOUSE_TRANSPARENT))
        return false;
    const SMouseState& now = GetMouse()->GetCurrent();
    const RECT* r = d->GetRect();
    // All four edges count as inside: a rectangle from 10 to 20 is hit at both x = 10 and x = 20.
    return r->left <= now.x && now.x <= r->right && r->top <= now.y && now.y <= r->bottom;
}

// A dialog that accepts no input hides its whole subtree from the mouse. Otherwise the children
// are tested even if the cursor misses the dialog itself.
void CMessageManager::HitTestDialog(CDialog* d, CMouse& mouse, u32 cursor) {
    if (!AcceptsInput(d))
        return;
    if (HitTest(d)) {
        const SMouseState& now = mouse.GetCurrent();
        const SMouseState& before = mouse.GetPrevious();
        const u32 id = d->GetId();
        SetSlot(MESSAGE_MOUSE_OVER, id, 0, cursor);
        // The flag limits MESSAGE_MOUSE_ENTER to the first hit; a later test that misses the
        // dialog clears it again.
        if (!(d->GetFlags() & DIALOG_FLAG_MOUSE_INSIDE))
            SetSlot(MESSAGE_MOUSE_ENTER, id, 0, cursor);
        d->SetFlags(DIALOG_FLAG_MOUSE_INSIDE, true);
        if (now.left) {
            SetSlot(MESSAGE_LBUTTON_HOLD, id, 0, cursor);
            if (!before.left)
                SetSlot(MESSAGE_LBUTTON_DOWN, id, 0, cursor);
        }
        if (mouse.IsDoubleClick())
            SetSlot(MESSAGE_DOUBLE_CLICK, id, 0, cursor);
        if (!now.left && before.left) {
            SetSlot(MESSAGE_LBUTTON_UP, id, 0, cursor);
            // A click needs press and release on the same dialog. If a parent handled the press,
            // Dispatch stored the parent's id, so the parent gets the click.
            if (m_previous[MESSAGE_LBUTTON_DOWN].target == id)
                SetSlot(MESSAGE_LCLICK, id, 0, cursor);
            EndDrag(cursor);
        }
        if (now.right) {
            SetSlot(MESSAGE_RBUTTON_HOLD, id, 0, cursor);
            if (!before.right)
                SetSlot(MESSAGE_RBUTTON_DOWN, id, 0, cursor);
        }
        if (!now.right && before.right) {
            SetSlot(MESSAGE_RBUTTON_UP, id, 0, cursor);
            if (m_previous[MESSAGE_RBUTTON_DOWN].target == id)
                SetSlot(MESSAGE_RCLICK, id, 0, cursor);
        }
    } else {
        d->SetFlags(DIALOG_FLAG_MOUSE_INSIDE, false);
    }
    ForEachDialog(d->GetChildren(), [&](CDialog* child) { HitTestDialog(child, mouse, cursor); });
}

// Covers a cursor that hit no dialog. The drag holder is kept while the button stays down, so the
// drag can resume over a dialog, and a release out here still ends it.
void CMessageManager::FinishHitTest(const CMouse& mouse, u32 cursor) {
    if (m_current[MESSAGE_MOUSE_OVER].target != 0)
        return;
    const SMouseState& now = mouse.GetCurrent();
    if (now.left)
        m_previous[MESSAGE_LBUTTON_HOLD].Clear(); // drags pause off every dialog
    if (!now.left && mouse.GetPrevious().left)
        EndDrag(cursor);
}

void CMessageManager::UpdateDialogs() {
    auto step = [](CDialog* d) {
        d->Update();
        d->PostUpdate();
    };
    ForEachDialog(&m_popups, step);
    ForEachDialog(&m_modals, step);
    ForEachDialog(&m_roots, step);
}

void CMessageManager::DispatchAll() {
    for (u32 k = 0; k < kMessageSlotCount; ++k) {
        CMessage& slot = m_current[k];
        // An untargeted slot leaves m_previous as it was, which is how a press is still known when
        // its release comes steps later.
        if (slot.target == 0)
            continue;
        // Copied before dispatch, because Dispatch may then replace the target with the dialog
        // that handled the message.
        m_previous[k].Assign(slot);
        if (k == MESSAGE_LBUTTON_DOWN)
            MoveFocus(FindDialog(slot.target));
        Dispatch(slot);
    }
    for (i32 i = 0; i < m_keyMessages.GetCount(); ++i)
        Dispatch(*m_keyMessages.GetAt(i));
}

// Offers the message to its target and, while unhandled, to each parent in turn, stopping at a
// parent the cursor is not over. That test applies to key messages too. The message is passed by
// reference so that OnDialogDestroyed can zero its target during a handler.
void CMessageManager::Dispatch(CMessage& message) {
    while (message.target != 0) {
        CDialog* d = FindDialog(message.target);
        if (!d)
            return;
        const bool handled = d->HandleMessage(message.kind, message.p1, message.p2);
        // Must come before any further use of d, which may be gone by now.
        if (message.target == 0)
            return; // the handler deleted its dialog
        if (handled) {
            // The bound protects the array: MESSAGE_KEY_DOWN (17) fits in the 19 slots,
            // MESSAGE_CHAR (20) does not.
            if (message.kind < kMessageSlotCount)
                m_previous[message.kind].target = d->GetId();
            return;
        }
        CDialog* parent = d->GetParent();
        if (!parent || !HitTest(parent))
            return;
        message.target = parent->GetId();
    }
}

// Leaves m_previous alone for the next step. Closed dialogs are deleted only here, after every
// message has been delivered.
void CMessageManager::EndStep() {
    for (CMessage& slot : m_current)
        slot.Clear();
    m_keyMessages.DeleteAll();
    m_windowMessages.DeleteAll();
    m_toDelete.DeleteAll();
}

void CMessageManager::DrawDialogs() {
    auto draw = [](CDialog* d) {
        d->RebuildDrawList();
        d->SubmitRender();
    };
    ForEachDialog(&m_roots, draw);
    ForEachDialog(&m_modals, draw);
    ForEachDialog(&m_popups, draw);
}

// Covers d and the dialogs below it, so it has to run while d can still search its children. The
// focus is dropped without OnFocusLost.
void CMessageManager::OnDialogDestroyed(CDialog* d) {
    if (d->Contains(m_focus))
        m_focus = nullptr;
    auto forget = [d](CMessage& message) {
        if (message.target != 0 && d->FindById(message.target))
            message.target = 0;
    };
    for (CMessage& slot : m_current)
        forget(slot);
    for (CMessage& slot : m_previous)
        forget(slot);
    for (i32 i = 0; i < m_keyMessages.GetCount(); ++i)
        forget(*m_keyMessages.GetAt(i));
    // A dialog deleted by its owner while still listed must not be reached again.
    m_roots.Remove(d);
    m_modals.Remove(d);
    m_popups.Remove(d);
}

CDialog* CMessageManager::FindDialog(u32 id) {
    if (id == 0)
        return nullptr;
    // Root ids are compared first, so a root wins over a nested dialog with the same id.
    for (i32 i = 0; i < m_roots.GetCount(); ++i)
        if (CDialog* d = m_roots.GetAt(i); d && d->GetId() == id)
            return d;
    for (CList<CDialog>* list : {&m_popups, &m_modals, &m_roots})
        for (i32 i = 0; i < list->GetCount(); ++i)
            if (CDialog* d = list->GetAt(i))
                if (CDialog* found = d->FindById(id))
                    return found;
    return nullptr;
}

} // namespace OrvEngine
