/*
 * Gives a dialog one black sprite covering its own area, which stays invisible until its alpha is
 * raised from 0.
 */
#include "game/screens/common_dialog/static_picture.h"

#include "engine/sprite/sprite.h"

namespace tq {

CStaticPicture::CStaticPicture(f32 x, f32 y, f32 w, f32 h) {
    Create(u"Picture", x, y, w, h, 0xFFFFFFFF, OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
}

void CStaticPicture::CreateBlankPicture() {
    if (m_picture) {
        // A repeated call replaces the sprite; the object list has to let go of it before the
        // delete, or it would keep a dangling pointer.
        RemoveObject(m_picture);
        delete m_picture;
    }
    f32 x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    GetPosition(&x, &y);
    GetSize(&w, &h);
    m_picture = new OrvEngine::CSprite;
    m_picture->Create(x, y, w, h, 0x00000000, 0.0f, 0.0f, 0.0f, 0.0f);
    m_picture->SetAlpha(0);
    m_picture->SetVisible(true);
    AddObject(m_picture);
}

} // namespace tq
