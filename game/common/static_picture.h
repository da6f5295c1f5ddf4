// CStaticPicture: a dialog covered by one picture sprite; the confirmation box's dark overlay.
#pragma once

#include "engine/dialog/dialog.h"

namespace OrvEngine {
class CSprite;
}

namespace tq {

class CStaticPicture : public OrvEngine::CDialog {
public:
    CStaticPicture(f32 x, f32 y, f32 w, f32 h);

    // A transparent black picture over the whole dialog, replacing any earlier one; the owner sets
    // its strength with the dialog's alpha.
    void CreateBlankPicture();

    OrvEngine::CSprite* GetPicture() const { return m_picture; }

private:
    OrvEngine::CSprite* m_picture = nullptr; // owned through the object list
};

} // namespace tq
