/*
 * Creates a dialog and, on request, covers it with a colour rectangle taken from the dialog's
 * current position and size.
 */
#include "game/common/static_picture.h"

#include "engine/sprite/sprite.h"
#include "game/minigame_scene/drawable_factory.h"

namespace tq {

CStaticPicture::CStaticPicture(f32 x, f32 y, f32 w, f32 h) {
    Create(u"Picture", x, y, w, h, 0xFFFFFFFF, OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
}

void CStaticPicture::CreateBlankPicture() {
    if (m_picture) {
        // Taken off the object list before it is deleted, so the list is not left with a dangling
        // pointer.
        RemoveObject(m_picture);
        delete m_picture;
    }
    f32 x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    GetPosition(&x, &y);
    GetSize(&w, &h);
    m_picture = MiniGame::CreateColorRect(0x00000000, x, y, w, h);
    AddObject(m_picture);
}

} // namespace tq
