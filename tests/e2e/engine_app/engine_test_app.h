// The engine test application: the engine on the framework with one test screen. Each frame runs
// exactly one fixed step, so a scripted run is the same on every machine; a script called after each
// step drives it, and a frame can be read back from the device after it is drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/game_interface.h"
#include "tests/support/golden.h"

namespace engineapp {

class CTestScreen;

class CEngineTestApp : public OrvEngine::IGameInterface {
public:
    // Called after each step with the step's number, from 1.
    using Script = std::function<void(CEngineTestApp& app, u32 step)>;

    CEngineTestApp(std::vector<uint8_t> archive, Script script);
    ~CEngineTestApp() override;

    void OnFrameRender(IDirect3DDevice9* device, f64 time, f32 elapsedTime) override;
    // The engine, then the keyboard and mouse, the archive and the screen.
    void CreateEngine() override;
    // The screen goes before the engine it draws with.
    void ShutdownEngine() override;

    bool GetHandleAltEnter() override { return true; }
    bool GetHandleEscape() override { return false; }
    bool GetHandlePause() override { return false; }
    const std::u16string& GetWindowTitle() override { return m_title; }
    const std::u16string& GetWindowClassName() override { return m_className; }
    bool IsWindowed() override { return true; }
    int GetWidth() override { return 640; }
    int GetHeight() override { return 480; }
    u32 GetWindowStyle() override { return 0x00CB0000; }
    void Update() override;
    void Render() override;
    void RenderFrame() override;

    // The next drawn frame is kept for Captured.
    void RequestCapture() { m_captureRequested = true; }
    const zxtest::Image& Captured() const { return m_captured; }
    CTestScreen* GetScreen() const { return m_screen; }
    u32 GetSteps() const { return m_steps; }

private:
    std::vector<uint8_t> m_archive; // the file dictionary reads it for as long as the engine lives
    Script m_script;
    CTestScreen* m_screen = nullptr;
    u32 m_steps = 0;
    bool m_captureRequested = false;
    zxtest::Image m_captured;
    std::u16string m_title = u"Engine test";
    std::u16string m_className = u"EngineTestWindowClass";
};

} // namespace engineapp
