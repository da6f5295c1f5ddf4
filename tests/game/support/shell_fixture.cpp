/*
 * Builds the game's singletons over the engine fixture and turns test clicks into input steps. The
 * archive is in the file dictionary before the texts are loaded, and the destructor takes texts,
 * fonts and shell down in reverse order. Ready must hold before a test builds a screen.
 */
#include "tests/game/support/shell_fixture.h"

#include "engine/file/file_dic.h"
#include "game/app/run_application.h"
#include "game/core/default_font.h"
#include "game/core/language_index.h"
#include "game/core/shell.h"
#include "game/core/text.h"
#include "game/screens/loading/archive_image.h"
#include "platform/win32/win32.h"

namespace shelltest {

ShellFixture::ShellFixture() {
    LocateArchiveImages(GetModuleHandleW(nullptr));
    OrvEngine::CFileDic::GetInstance()->Load(MainArchiveImage.data, MainArchiveImage.size);
    LanguageIndex = 0;
    tq::CText::Create()->LoadAll();
    tq::CDefaultFont::Create();
    tq::CShell::Create();
}

ShellFixture::~ShellFixture() {
    tq::CShell::Destroy();
    tq::CDefaultFont::Destroy();
    tq::CText::Destroy();
    LanguageIndex = 0;
}

bool ShellFixture::Ready() const {
    return ui.Ready() && MainArchiveImage.size > 0 && tq::CDefaultFont::GetInstance()->GetRegularFont();
}

void ShellFixture::Click(i32 x, i32 y) {
    // Kept so that later plain steps leave the mouse where the click was.
    m_mouseX = x;
    m_mouseY = y;
    ui.Step(x, y, true);
    ui.Step(x, y, false);
}

} // namespace shelltest
