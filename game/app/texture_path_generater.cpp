/*
 * Brings the game layer up around the engine and takes it down again. The constructor makes the
 * game singletons, registers this object with the texture dictionary and sets up the clock and
 * input; the destructor withdraws the registration, then destroys the singletons in exactly the
 * reverse order. In between, GeneratePath reads LanguageIndex afresh at each call, so a language
 * change affects later lookups only.
 */
#include "game/app/texture_path_generater.h"

#include "engine/core/time.h"
#include "engine/device/tex_dic.h"
#include "engine/input/input_system.h"
#include "game/core/default_font.h"
#include "game/core/language_index.h"
#include "game/core/rand.h"
#include "game/core/shell.h"
#include "game/core/snap_shot.h"
#include "game/core/text.h"
#include "game/scene/scene_state_controller.h"
#include "game/screens/loading/file_loader.h"

namespace tq {

namespace {

constexpr f32 kStepRate = 60.0f;
constexpr char16_t kEnglishInfix[] = u".e.";

} // namespace

const char16_t* GetLanguageInfix(int languageIndex) {
    // The array is sized by kLanguageCount, so raising that count without adding an infix here
    // leaves a null entry.
    static constexpr const char16_t* kInfixes[kLanguageCount] = {u".e.", u".g.", u".f.", u".s.", u".i."};
    return languageIndex >= 0 && languageIndex < kLanguageCount ? kInfixes[languageIndex] : kEnglishInfix;
}

CTexturePathGenerater::CTexturePathGenerater() {
    CFileLoader::Create();
    CShell::Create();
    CRand::Create();
    CSnapShot::Create();
    CText::Create();
    CSceneStateController::Create();
    CDefaultFont::Create();
    if (OrvEngine::CTexDic* textures = OrvEngine::CTexDic::GetInstance())
        textures->SetPathGenerater(this);
    if (OrvEngine::CTime* clock = OrvEngine::CTime::GetInstance()) {
        clock->m_stepRate = kStepRate;
        clock->m_fixedStep = true;
    }
    if (OrvEngine::CInputSystem* input = OrvEngine::CInputSystem::GetInstance())
        input->Init();
}

CTexturePathGenerater::~CTexturePathGenerater() {
    // Unregistered first, so the dictionary is not left pointing at this object once it is gone.
    if (OrvEngine::CTexDic* textures = OrvEngine::CTexDic::GetInstance())
        textures->SetPathGenerater(nullptr);
    // The scene goes before the archives its textures came from; the sound goes with the loader.
    CDefaultFont::Destroy();
    CSceneStateController::Destroy();
    CText::Destroy();
    CSnapShot::Destroy();
    CRand::Destroy();
    CShell::Destroy();
    CFileLoader::Destroy();
}

std::u16string CTexturePathGenerater::GeneratePath(const std::u16string& key) {
    if (LanguageIndex == 0)
        return key;
    // With index 2, "a.e.png" becomes "a.f.png"; a key without the infix is shared by all
    // languages.
    const size_t at = key.find(kEnglishInfix);
    if (at == std::u16string::npos)
        return key;
    std::u16string path = key;
    path.replace(at, 3, GetLanguageInfix(LanguageIndex));
    return path;
}

} // namespace tq
