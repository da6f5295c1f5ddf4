// CMessageManager: turns each step's mouse and keyboard state into dialog messages and delivers
// them. It holds the top-level dialog lists, the keyboard focus, the window messages copied from
// the framework and the dialogs closed during the step, and runs the update and draw passes.
#pragma once

#include "engine/core/list.h"
#include "engine/core/singleton.h"
#include "engine/core/types.h"
#include "engine/input/message.h"
#include "engine/input/message_kind.h"
#include "platform/win32/win32.h"

namespace OrvEngine {

class CDialog;
class CMouse;

class CMessageManager : public CSingleton<CMessageManager> {
public:
    CMessageManager();
    // Deletes the closed, modal and popup dialogs; the roots belong to their scenes.
    ~CMessageManager() override;

    // Only the messages the step translates are kept: key downs, characters and activation.
    void QueueWindowMessage(HWND window, u32 message, WPARAM wParam, LPARAM lParam);
    // Makes d a root when it is not one yet, then gives it the focus.
    void SetFocus(CDialog* d);
    void RemoveRoot(CDialog* d);

    // The step, in this order: Update, (scene switch), UpdateDialogs, DispatchAll, EndStep.
    void Update();
    void UpdateDialogs();
    void DispatchAll();
    void EndStep();
    // Once per rendered frame.
    void DrawDialogs();

    void OnDialogDestroyed(CDialog* d);
    CDialog* FindDialog(u32 id);

    // Before the engine goes: modal and popup dialogs hold sprites that need the engine singletons.
    void DeleteModalsAndPopups();

    CDialog* GetFocus() const { return m_focus; }
    // Drops the focus without telling the dialog.
    void ClearFocus() { m_focus = nullptr; }
    CList<CDialog>& GetRoots() { return m_roots; }
    CList<CDialog>& GetModals() { return m_modals; }
    CList<CDialog>& GetPopups() { return m_popups; }
    CList<CDialog>& GetToDelete() { return m_toDelete; }
    CList<CMessage>& GetKeyMessages() { return m_keyMessages; }
    const CMessage& GetCurrentSlot(u32 kind) const { return m_current[kind]; }
    const CMessage& GetPreviousSlot(u32 kind) const { return m_previous[kind]; }
    i32 GetWindowMessageCount() const { return m_windowMessages.GetCount(); }

private:
    void TranslateWindowMessages();
    void UpdateDrag(const CMouse& mouse, u32 cursor);
    void EndDrag(u32 cursor);
    void HitTestDialog(CDialog* d, CMouse& mouse, u32 cursor);
    void FinishHitTest(const CMouse& mouse, u32 cursor);
    bool HitTest(CDialog* d) const;
    void MoveFocus(CDialog* d);
    void Dispatch(CMessage& message);
    void SetSlot(u32 kind, u32 target, u32 p1, u32 p2);

    CDialog* m_focus = nullptr;
    CList<tagMSG> m_windowMessages; // owned
    CList<CDialog> m_roots;         // not owned
    CList<CDialog> m_modals;        // owned; the top is the last
    CList<CDialog> m_toDelete;      // owned
    CList<CDialog> m_popups;        // owned
    CList<CMessage> m_keyMessages;  // owned
    CMessage m_current[kMessageSlotCount];
    CMessage m_previous[kMessageSlotCount];
};

} // namespace OrvEngine
