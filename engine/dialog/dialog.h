// CDialog: the base of every screen, panel, widget and button. A tree of child dialogs with the
// drawables each owns, a screen rectangle that is also the hit rectangle, and one handler per
// message kind; the message manager updates, draws, hit-tests and deletes the top-level ones.
#pragma once

#include <string>

#include "engine/core/base.h"
#include "engine/core/list.h"
#include "engine/core/types.h"
#include "engine/dialog/dialog_flags.h"
#include "platform/win32/types.h"

namespace OrvEngine {

class CObject;
class CSprite;
class CTexture;

class CDialog : public CBase {
public:
    CDialog() = default;
    // Tells the message manager first, so no message, slot or focus keeps this dialog's id.
    ~CDialog() override;

    virtual void SetInputWhenHidden(bool on) { SetFlags(DIALOG_FLAG_INPUT_WHEN_HIDDEN, on); }
    // The child is not removed from an earlier parent.
    virtual void AddChild(CDialog* child);
    // Queued in the current draw pass only.
    virtual void AddDrawObject(CObject* object) { m_drawList.PushBack(object); }
    // Owned from now on: moved, faded, clipped and deleted with the dialog. Must be a sprite.
    virtual void AddObject(CObject* object) { m_objects.PushBack(object); }
    // Sets the parent without becoming its child.
    virtual void RegisterPopup(CDialog* parent);
    virtual void RebuildDrawList();
    virtual bool ReservedQuery() { return false; }
    // Intersects a box with this dialog's clip region in screen coordinates; an edge contact is no overlap.
    virtual bool ClipToRect(const RECT* clip, f32* x, f32* y, f32* w, f32* h, f32* cutLeft, f32* cutTop);
    // Deferred deletion: leaves the manager's lists now, is deleted at the end of the step.
    virtual void Close();
    virtual u32 Create(const std::u16string& name, f32 x, f32 y, f32 w, f32 h, u32 colour, u32 createFlags);
    // Deletes children, background (when owned) and objects; the dialog stays usable.
    virtual void DestroyChildren();
    virtual void DoModal(CDialog* parent);
    virtual u32 GetAlpha() { return m_alpha; }
    virtual CDialog* FindChildByName(const std::u16string& name);
    virtual CDialog* FindById(u32 id);
    virtual RECT* GetRect() { return &m_rect; }
    virtual CList<CDialog>* GetChildren() { return m_children; }
    virtual CDialog* GetParent() { return m_parent; }
    virtual void GetPosition(f32* x, f32* y);
    virtual RECT* GetClipRect() { return &m_clip; }
    virtual void GetSize(f32* w, f32* h);
    virtual u32 GetFlags() { return m_flags; }
    virtual bool HasFlags(u32 mask) { return (m_flags & mask) == mask; }
    virtual bool Contains(const CDialog* dialog);
    virtual bool IsVisible() { return (m_flags & DIALOG_FLAG_VISIBLE) != 0; }
    virtual u32 ReservedLookup(u32) { return 0; }
    virtual u32 SetTexture(const std::u16string& key);
    virtual bool HandleMessage(u32 kind, u32 p1, u32 p2);
    // Neither deletes the child nor clears its parent.
    virtual void RemoveChild(CDialog* child);
    virtual void RemoveObject(CObject* object);
    virtual bool SubmitRender();
    virtual void Refresh();
    virtual void ReservedNotify(u32) {}
    virtual void OnFocusGained() { SetFlags(DIALOG_FLAG_FOCUSED, true); }
    virtual void OnFocusLost() { SetFlags(DIALOG_FLAG_FOCUSED, false); }
    virtual void SetBackground(CSprite* sprite);
    virtual void SetFlags(u32 mask, bool on);
    // On this dialog and every descendant.
    virtual void SetVisible(bool on);
    // Buttons report their clicks here, with their own id.
    virtual bool OnChildClicked(u32 childId) { return false; }
    virtual bool ReservedEvent1(u32, u32) { return false; }
    virtual bool OnChildClosed(u32 childId) { return false; }
    virtual bool ReservedEvent2(u32, u32) { return false; }
    virtual bool ReservedEvent3(u32, u32) { return false; }
    virtual bool ReservedEvent4(u32, u32) { return false; }
    virtual bool ReservedEvent5(u32, u32) { return false; }
    virtual bool ReservedEvent6(u32, u32) { return false; }
    virtual void SetRect(const RECT* rect) { m_rect = *rect; }
    // On the background, every object and every child, recursively.
    virtual void SetAlpha(u32 alpha);
    // The background keeps its colour.
    virtual void SetColor(u32 argb) { m_colour = argb; }
    // Moves the background, the objects and the whole subtree; clips stay as they are.
    virtual void SetPosition(f32 x, f32 y);
    virtual void SetParent(CDialog* parent) { m_parent = parent; }
    // Children inherit the clip region, in their own coordinates.
    virtual void SetClipRect(const RECT* clip);
    // Rectangles, clip and background stay as they are.
    virtual void SetSize(f32 w, f32 h);
    virtual void Update();
    // The whole box, ignoring the clip.
    virtual void UpdateScreenRect();
    virtual void PostUpdate() {}
    virtual void ReservedHook() {}
    virtual void CallReservedHook() { ReservedHook(); }

    // One handler per message kind; true when consumed, false lets the message climb to the parent.
    virtual bool OnMouseOver(u32 p1, u32 p2) { return false; }
    virtual bool OnMouseEnter(u32 p1, u32 p2) { return false; }
    virtual bool OnLButtonHold(u32 p1, u32 p2) { return false; }
    virtual bool OnLButtonDown(u32 p1, u32 p2) { return false; }
    virtual bool OnLButtonUp(u32 p1, u32 p2) { return false; }
    virtual bool OnRClick(u32 p1, u32 p2) { return false; }
    virtual bool OnRButtonHold(u32 p1, u32 p2) { return false; }
    virtual bool OnRButtonDown(u32 p1, u32 p2) { return false; }
    virtual bool OnRButtonUp(u32 p1, u32 p2) { return false; }
    virtual bool OnMessage13(u32 p1, u32 p2) { return false; }
    virtual bool OnDrag(u32 p1, u32 p2) { return false; }
    virtual bool OnDragEnd(u32 p1, u32 p2) { return false; }
    virtual bool OnDragOver(u32 p1, u32 p2) { return false; }
    virtual bool OnDragRelease(u32 p1, u32 p2) { return false; }
    virtual bool OnClick(u32 p1, u32 p2) { return false; }
    virtual bool OnDoubleClick(u32 p1, u32 p2) { return false; }
    virtual bool OnChar(u32 p1, u32 p2) { return false; }
    virtual bool OnUnmappedMessage1(u32 p1, u32 p2) { return false; }
    virtual bool OnKeyDown(u32 p1, u32 p2) { return false; }
    virtual bool OnMessage18(u32 p1, u32 p2) { return false; }
    virtual bool OnUnmappedMessage2(u32 p1, u32 p2) { return false; }

    CSprite* GetBackground() const { return m_background; }
    CTexture* GetTextureField() const { return m_texture; }
    const std::u16string& GetName() const { return m_name; }
    CList<CObject>& GetObjects() { return m_objects; }
    CList<CObject>& GetDrawList() { return m_drawList; }
    u32 GetColor() const { return m_colour; }
    u32 GetCreateFlags() const { return m_createFlags; }

protected:
    // A box (the dialog's own, or a drawable's) placed in the screen area of a clip rectangle.
    RECT ClipInOwnCoordinates(const RECT* clip, f32 ox, f32 oy) const;

    CDialog* m_parent = nullptr;
    CList<CDialog>* m_children = nullptr; // made by the first AddChild; owned with its elements
    CList<CObject> m_drawList;            // rebuilt each draw pass; not owned
    CList<CObject> m_objects;             // owned
    CSprite* m_background = nullptr;      // owned unless DIALOG_CREATE_NO_OWN_BACKGROUND
    CTexture* m_texture = nullptr;        // the texture last set by SetTexture
    RECT m_clip{0, 0, 0, 0};              // in the dialog's own coordinates
    RECT m_rect{0, 0, 0, 0};              // on screen, whole pixels; the hit rectangle
    u32 m_alpha = 255;
    f32 m_x = 0.0f;
    f32 m_y = 0.0f;
    f32 m_z = 0.0f;
    f32 m_w = 0.0f;
    f32 m_h = 0.0f;
    u32 m_colour = 0xFFFFFFFFu;
    u32 m_createFlags = 0;
    u32 m_flags = DIALOG_FLAG_VISIBLE;
    std::u16string m_name;
};

// Calls fn on each non-null dialog of the list (none for a null list), re-reading the count, so dialogs
// may leave or join the list while it is walked.
template <typename Fn>
void ForEachDialog(CList<CDialog>* list, Fn fn) {
    if (!list)
        return;
    for (i32 i = 0; i < list->GetCount(); ++i)
        if (CDialog* d = list->GetAt(i))
            fn(d);
}

} // namespace OrvEngine
