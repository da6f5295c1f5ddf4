// CGuiRender: the render queue. Owners submit drawables during a frame's render; the queue
// draws them in submission order, so later ones lie on top. Lines it makes live one frame.
#pragma once

#include "engine/core/list.h"
#include "engine/core/singleton.h"
#include "engine/core/types.h"

namespace OrvEngine {

class CObject;

class CGuiRender : public CSingleton<CGuiRender> {
public:
    CGuiRender() = default;
    // Deletes the frame objects; queued drawables belong to their owners.
    ~CGuiRender() override;

    // The same object may be queued, and drawn, more than once.
    void Submit(CObject* object);
    // A line of count (x, y) pairs for this frame only, queued like any drawable.
    void AddLine(const f32* xy, i32 count, u32 colour, f32 z);
    void Render();
    // After Render: empties the queue and deletes this frame's lines.
    void EndFrame();

    CList<CObject>& GetDrawQueue() { return m_drawQueue; }
    CList<CObject>& GetFrameObjects() { return m_frameObjects; }

private:
    CList<CObject> m_drawQueue;    // not owned
    CList<CObject> m_frameObjects; // owned
};

} // namespace OrvEngine
