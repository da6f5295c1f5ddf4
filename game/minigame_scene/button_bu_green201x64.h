// CButton_bu_green201x64: the green 201 x 64 game button at the assistant's place, with a caption
// in the regular default font.
#pragma once

#include "game/common/button_common.h"

namespace tq {

class CButton_bu_green201x64 : public CButtonCommon {
public:
    static constexpr f32 kX = 449.0f;
    static constexpr f32 kY = 410.0f;

    // The caption is the language text of this id.
    explicit CButton_bu_green201x64(int textId);
};

} // namespace tq
