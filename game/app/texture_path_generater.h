// CTexturePathGenerater: the game layer's root. Creates and deletes the game singletons, sets the
// clock to the game's fixed step, makes the keyboard and mouse, and picks each picture's language
// variant for the texture dictionary.
#pragma once

#include <string>

#include "engine/device/texture_path_generater.h"

namespace tq {

class CTexturePathGenerater : public OrvEngine::ITexturePathGenerater {
public:
    CTexturePathGenerater();
    ~CTexturePathGenerater() override;

    // The key with its first ".e." replaced by the current language's infix.
    std::u16string GeneratePath(const std::u16string& key) override;
};

// ".e.", ".g.", ".f.", ".s.", ".i."; ".e." for any other index.
const char16_t* GetLanguageInfix(int languageIndex);

} // namespace tq
