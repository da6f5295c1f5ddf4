/*
 * Runs the start-up once the loading screen posts its first result: archives, sound, texts, then
 * the font check. With a regular font the maker logo scene is requested; without one a message box
 * appears and the application shuts down.
 */
#include "game/scene/init_scene.h"

#include "game/core/default_font.h"
#include "game/core/font_error_texts.h"
#include "game/core/text.h"
#include "game/scene/scene_state_controller.h"
#include "game/scene/scene_state_id.h"
#include "game/screens/loading/file_loader.h"
#include "platform/dxut/dxut.h"
#include "sound/sound.h"

namespace tq::Init {

void CContext::OnLoadingResult(const Loading::Dialog::SResult&) {
    // The loading screen posts until the scene changes; the start-up runs once.
    if (m_done)
        return;
    // Set before the work below: the message box runs its own message loop, and a result posted
    // meanwhile must not start everything again.
    m_done = true;
    if (CFileLoader* loader = CFileLoader::GetInstance())
        loader->RegisterArchives();
    SoundResume();
    SoundSetSEVolume();
    SoundSetMusicVolume();
    if (CText* texts = CText::GetInstance())
        texts->LoadAll();
    const CDefaultFont* fonts = CDefaultFont::GetInstance();
    // A missing font object and a missing regular font both lead to the error box.
    if (fonts && fonts->GetRegularFont()) {
        if (CSceneStateController* controller = CSceneStateController::GetInstance())
            controller->RequestScene(SCENE_MAKER_LOGO);
        return;
    }
    const SFontErrorTexts box = GetFontErrorTexts();
    MessageBoxW(DXUTGetHWND(), box.text.c_str(), box.caption.c_str(), MB_ICONERROR);
    DXUTShutdown();
}

CDialogRoot::CDialogRoot()
    : m_paramResult(&m_context, &CContext::OnLoadingResult),
      m_screen(Loading::Dialog::CreateDialogLoading(&m_paramResult)) {
    Create(u"InitRoot", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFF, OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    AddChild(m_screen);
    SetVisible(true);
}

} // namespace tq::Init
