/*
 * Runs the engine one scripted step at a time. CreateEngine loads the archive and focuses the
 * screen; Update then moves input through the message manager and hands the finished step to the
 * script, while Render draws the dialogs and two fixed line shapes. The script asks for a picture
 * by setting a flag, which the next OnFrameRender clears as it reads the back buffer. CreateEngine
 * has to come before the script uses the screen, and ShutdownEngine ends that use.
 */
#include "tests/e2e/engine_app/engine_test_app.h"

#include "engine/core/time.h"
#include "engine/file/file_dic.h"
#include "engine/input/input_system.h"
#include "engine/input/message_manager.h"
#include "engine/sprite/gui_render.h"
#include "engine/text/font_manager.h"
#include "tests/e2e/engine_app/test_screen.h"
#include "tests/support/framework_device.h"

using namespace OrvEngine;

namespace engineapp {

namespace {

constexpr const char16_t* kFontPath = u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

} // namespace

CEngineTestApp::CEngineTestApp(std::vector<uint8_t> archive, Script script)
    : m_archive(std::move(archive)), m_script(std::move(script)) {}

CEngineTestApp::~CEngineTestApp() = default;

void CEngineTestApp::CreateEngine() {
    IGameInterface::CreateEngine();
    CInputSystem::GetInstance()->Init();
    // The archive is loaded before the screen is made, because the screen's constructor names
    // textures stored in it.
    CFileDic::GetInstance()->Load(m_archive.data(), static_cast<u32>(m_archive.size()));
    m_screen = new CTestScreen(CFontManager::GetInstance()->GetFont(kFontPath));
    CMessageManager::GetInstance()->SetFocus(m_screen);
}

void CEngineTestApp::ShutdownEngine() {
    delete m_screen;
    m_screen = nullptr;
    IGameInterface::ShutdownEngine();
}

void CEngineTestApp::Update() {
    CTime* time = CTime::GetInstance();
    CInputSystem* input = CInputSystem::GetInstance();
    CMessageManager* manager = CMessageManager::GetInstance();
    // A call that finds a manager missing is not counted as a step and does not reach the script.
    if (!time || !input || !manager)
        return;
    time->Tick(); // the frame delta, for whatever animates in seconds
    input->GetKeyboard()->Update();
    input->GetMouse()->Update();
    manager->Update();
    manager->UpdateDialogs();
    manager->DispatchAll();
    manager->EndStep();
    ++m_steps;
    if (m_script)
        m_script(*this, m_steps);
}

void CEngineTestApp::Render() {
    CMessageManager* manager = CMessageManager::GetInstance();
    CGuiRender* render = CGuiRender::GetInstance();
    if (!manager || !render)
        return;
    manager->DrawDialogs();
    // This frame's lines: a frame around the button area and an underline below the title.
    const f32 box[] = {224, 188, 416, 188, 416, 260, 224, 260, 224, 188};
    // Five points for four sides: the first is repeated to close the frame. It stands 16 pixels
    // off the button's left and right edges and 12 off its top and bottom.
    render->AddLine(box, 5, 0xFFE1F2DF, 0.0f);
    const f32 underline[] = {160, 84, 480, 84};
    render->AddLine(underline, 2, 0xFFDCD6C8, 0.0f);
    render->Render();
    render->EndFrame();
}

void CEngineTestApp::RenderFrame() {
    DXUTRender3DEnvironment();
}

void CEngineTestApp::OnFrameRender(IDirect3DDevice9* device, f64 time, f32 elapsedTime) {
    // The base class goes first so that the back buffer holds this frame when it is read.
    IGameInterface::OnFrameRender(device, time, elapsedTime);
    if (m_captureRequested) {
        m_captureRequested = false;
        m_captured = zxtest::ReadBackBuffer(device);
    }
}

} // namespace engineapp
