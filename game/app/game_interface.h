// CGameInterface: the game's application object. Gives the framework its window settings, drives
// each frame (the window-active history, then the fixed steps of the game layer), hands rendering to
// the game layer, and turns the frame timer, the maximize command and the removal of the program's
// medium into frames, a full-screen toggle and an orderly end.
#pragma once

#include <memory>
#include <string>

#include "engine/app/game_interface.h"
#include "platform/win32/removable_medium.h"

namespace tq {
class CTexturePathGenerater;
}

class CGameInterface : public OrvEngine::IGameInterface {
public:
    static constexpr int kMaxPassesPerFrame = 60;
    static constexpr UINT_PTR kFrameTimerId = 1;
    static constexpr UINT kFrameTimerMs = 16;
    static constexpr u32 kWindowStyle = 0x00CB0000; // caption, system menu, minimize and maximize boxes

    CGameInterface();
    ~CGameInterface() override;

    LRESULT MsgProc(HWND window, u32 message, WPARAM wParam, LPARAM lParam,
                    bool* noFurtherProcessing) override;
    void CreateEngine() override;
    void ShutdownEngine() override;
    bool GetHandleAltEnter() override { return true; }
    bool GetHandleEscape() override { return false; }
    bool GetHandlePause() override { return false; }
    const std::u16string& GetWindowTitle() override { return m_windowTitle; }
    const std::u16string& GetWindowClassName() override { return m_windowClassName; }
    bool IsWindowed() override { return true; }
    int GetWidth() override { return 640; }
    int GetHeight() override { return 480; }
    u32 GetWindowStyle() override { return kWindowStyle; }
    void Update() override;
    void Render() override;
    void RenderFrame() override;

    // The game-layer root; null outside CreateEngine..ShutdownEngine.
    tq::CTexturePathGenerater* GetGameLayer() const;
    const std::u16string& GetModulePath() const { return m_modulePath; }
    // Replaces the watch on the program's medium (tests give one over a mount table of their own).
    void WatchMedium(std::unique_ptr<win32::RemovableMedium> medium) { m_medium = std::move(medium); }

private:
    struct SGameLayerHolder;

    // A new game-layer root in the holder, replacing any earlier one.
    void CreateTexturePathGenerater();

    std::u16string m_windowTitle = u"Zenthorix";
    std::u16string m_windowClassName = u"ZenthoWindowClass";
    std::u16string m_modulePath;
    std::unique_ptr<SGameLayerHolder> m_gameLayer;
    HIMC m_savedInputContext = nullptr;
    std::unique_ptr<win32::RemovableMedium> m_medium; // the mount the program was started from
};

// The application object, built on the first call and destroyed at process exit.
CGameInterface& GetApp();

// True while a game step runs: nested frames skip theirs.
extern bool GameStepRunning;
