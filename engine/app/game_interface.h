// IGameInterface: the application interface through which the framework reaches the engine and the
// game. It owns the lifetime of the engine singletons and of the message manager, gives default device,
// frame and input handling, and leaves the window settings and each frame's update and render to the game.
#pragma once

#include <string>

#include "engine/core/types.h"
#include "platform/dxut/dxut.h"

namespace OrvEngine {

class IGameInterface {
public:
    // The frame's clear colour: alpha 0x00, red 0x2D, green 0x32, blue 0xAA.
    static constexpr D3DCOLOR kClearColour = 0x002D32AA;

    virtual ~IGameInterface() = default;

    // Refuses back-buffer formats that cannot alpha-blend; the windowed flag plays no part.
    virtual bool IsDeviceAcceptable(D3DCAPS9* caps, D3DFORMAT adapterFormat, D3DFORMAT backBufferFormat,
                                    bool windowed);
    virtual bool ModifyDeviceSettings(DXUTDeviceSettings* settings) { return true; }
    // The device callbacks act only on singletons that exist, and always report success.
    virtual HRESULT OnCreateDevice(IDirect3DDevice9* device, const D3DSURFACE_DESC* backBuffer);
    virtual HRESULT OnResetDevice(IDirect3DDevice9* device, const D3DSURFACE_DESC* backBuffer);
    virtual void OnFrameMove(f64 time, f32 elapsedTime) { Update(); }
    virtual void OnTimer(u32 timerId) { RenderFrame(); }
    // Clear, scene, Render, end of scene; a failed BeginScene draws nothing. Texture failures recorded
    // during the frame are shown afterwards.
    virtual void OnFrameRender(IDirect3DDevice9* device, f64 time, f32 elapsedTime);
    // Only the left and right buttons and the position reach the engine.
    virtual void OnMouse(bool left, bool right, bool middle, bool side1, bool side2, i32 wheelDelta, i32 x,
                         i32 y);
    virtual void OnKeyboard(u32 key, bool down, bool altDown);
    // Queues a copy for the next step; returns 0 and leaves the flag alone.
    virtual LRESULT MsgProc(HWND window, u32 message, WPARAM wParam, LPARAM lParam,
                            bool* noFurtherProcessing);
    virtual void OnLostDevice();
    virtual void OnDestroyDevice();
    // The message manager lives from before the window is made until after it is gone.
    virtual void CreateMessageManager();
    virtual void DestroyMessageManager();
    // Each singleton only when absent; the input system without keyboard and mouse.
    virtual void CreateEngine();
    // Remaining modal and popup dialogs first, then the singletons in the reverse order of creation.
    virtual void ShutdownEngine();

    virtual bool GetHandleAltEnter() = 0;
    virtual bool GetHandleEscape() = 0;
    virtual bool GetHandlePause() = 0;
    virtual const std::u16string& GetWindowTitle() = 0;
    virtual const std::u16string& GetWindowClassName() = 0;
    virtual bool IsWindowed() = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual u32 GetWindowStyle() = 0;
    // One frame of game logic.
    virtual void Update() = 0;
    // The frame's content, inside the scene.
    virtual void Render() = 0;
    // One whole frame now.
    virtual void RenderFrame() = 0;
};

} // namespace OrvEngine
