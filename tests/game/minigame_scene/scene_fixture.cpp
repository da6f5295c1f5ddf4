/*
 * Builds the surroundings a widget test runs in and takes them down in reverse order. Construction
 * loads the archive from the program's own resources, sets the language before the texts load,
 * then makes the font. A failed archive load is only remembered, so a test has to ask Ready first.
 * Step moves the window history and the clock ahead of the inner fixture's step, so updates in
 * that step see the new values.
 */
#include "tests/game/minigame_scene/scene_fixture.h"

#include <string>

#include "engine/core/time.h"
#include "engine/dialog/dialog.h"
#include "engine/file/file_dic.h"
#include "engine/input/message_manager.h"
#include "game/core/default_font.h"
#include "game/core/language_index.h"
#include "game/core/text.h"
#include "game/core/window_active_history.h"
#include "platform/win32/win32.h"

namespace scenetest {

namespace {

constexpr unsigned kMainArchive = 129;

bool LoadMainArchive() {
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(kMainArchive), u"BIN");
    if (!found)
        return false;
    const auto* bytes = static_cast<const u8*>(LockResource(LoadResource(nullptr, found)));
    if (!bytes)
        return false;
    OrvEngine::CFileDic::GetInstance()->Load(bytes, SizeofResource(nullptr, found));
    return true;
}

} // namespace

SceneFixture::SceneFixture() {
    m_archive = LoadMainArchive();
    LanguageIndex = 0;
    tq::CText::Create()->LoadAll();
    tq::CDefaultFont::Create();
    WindowActiveHistory = {true, true, true};
}

SceneFixture::~SceneFixture() {
    WindowActiveHistory = {true, true, true};
    tq::CDefaultFont::Destroy();
    tq::CText::Destroy();
}

bool SceneFixture::Ready() const {
    return m_ui.Ready() && m_archive && tq::CDefaultFont::GetInstance()->GetRegularFont();
}

bool SceneFixture::HasGoldenFont() const {
    const std::u16string& path = tq::CDefaultFont::GetInstance()->GetRegularPath();
    const std::u16string face = u"/DejaVuSans.ttf";
    // The size test comes first because the subtraction is unsigned and would wrap for a path
    // shorter than the 15 characters of face. The leading slash makes the whole file name match.
    return path.size() >= face.size() && path.compare(path.size() - face.size(), face.size(), face) == 0;
}

void SceneFixture::AddRoot(OrvEngine::CDialog* dialog) {
    OrvEngine::CMessageManager::GetInstance()->GetRoots().PushBack(dialog);
}

void SceneFixture::DeleteRoot(OrvEngine::CDialog* dialog) {
    OrvEngine::CMessageManager::GetInstance()->RemoveRoot(dialog);
    delete dialog;
}

void SceneFixture::Step(bool windowActive, i32 x, i32 y, bool left) {
    // The braces read the old values before the assignment, newest first: from {true, true, true}
    // one inactive step gives {false, true, true}, a second {false, false, true}.
    WindowActiveHistory = {windowActive, WindowActiveHistory[0], WindowActiveHistory[1]};
    OrvEngine::CTime* time = OrvEngine::CTime::GetInstance();
    time->m_frameDelta = m_frameDelta;
    time->m_currentTime += m_frameDelta;
    m_ui.Step(x, y, left);
}

zxtest::Image SceneFixture::Draw() {
    return m_ui.Draw(0xFF000000u);
}

} // namespace scenetest
