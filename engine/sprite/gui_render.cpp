/*
 * Collects pointers to drawables and draws them in one pass over the queue, skipping null entries,
 * so queued objects must stay alive until Render is done.
 */
#include "engine/sprite/gui_render.h"

#include "engine/sprite/line_2d.h"

namespace OrvEngine {

CGuiRender::~CGuiRender() {
    m_drawQueue.Clear();
    m_frameObjects.DeleteAll();
}

void CGuiRender::Submit(CObject* object) {
    m_drawQueue.PushBack(object);
}

void CGuiRender::AddLine(const f32* xy, i32 count, u32 colour, f32 z) {
    CLine2D* line = new CLine2D;
    line->SetPoints(xy, count, colour);
    line->SetZ(z);
    m_drawQueue.PushBack(line);
    m_frameObjects.PushBack(line);
}

void CGuiRender::Render() {
    for (i32 i = 0; i < m_drawQueue.GetCount(); ++i)
        if (CObject* object = m_drawQueue.GetAt(i))
            object->Draw();
}

void CGuiRender::EndFrame() {
    // Cleared first, so the queue never holds a pointer to a deleted line.
    m_drawQueue.Clear();
    m_frameObjects.DeleteAll();
}

} // namespace OrvEngine
