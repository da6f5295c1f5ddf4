// CMiniGameBarWatermark: one word in large, faint white letters across the top bar.
#pragma once

#include <string>

#include "engine/dialog/dialog.h"

namespace OrvEngine {
class CSpriteFont;
}

namespace tq::MiniGame::Dialog::BarWatermark {

class CMiniGameBarWatermark : public OrvEngine::CDialog {
public:
    static constexpr u32 kAlpha = 25;
    static constexpr f32 kSqueeze = 0.85f; // of the rendered width

    explicit CMiniGameBarWatermark(const std::u16string& text);

    OrvEngine::CSpriteFont* GetWord() const { return m_word; }

private:
    OrvEngine::CSpriteFont* m_word = nullptr; // owned through the object list
};

} // namespace tq::MiniGame::Dialog::BarWatermark
