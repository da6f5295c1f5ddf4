// The main loop: SDL events become window messages, posted and timer messages are dispatched, and a
// whole frame runs whenever no message waits. Frames are paced to 60 Hz.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/dxut/event_translation.h"
#include "platform/dxut/presenter.h"
#include "platform/dxut/state.h"
#include "platform/win32/window_internal.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFramePeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
constexpr auto kMaximumLag = std::chrono::milliseconds(100);

// Waits for the next 1/60 s slot; after a long frame the schedule starts again from now.
void Pace() {
    static Clock::time_point next{};
    const Clock::time_point now = Clock::now();
    if (next == Clock::time_point{} || now > next + kMaximumLag)
        next = now;
    next += kFramePeriod;
    std::this_thread::sleep_until(next);
}

void DeliverEvents(dxut::EventTranslator& translator) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        win32::NoteWindowEvent(event);
        dxut::State& s = dxut::TheState();
        const HWND window = s.focusWindow;
        if (!window)
            continue;
        int width = 0, height = 0;
        if (win32::DrawableSize(window, &width, &height))
            translator.SetDrawableSize(width, height);
        const dxut::Translation t = translator.Translate(event);
        if (t.key)
            win32::ReportKeyState(t.key->virtualKey, t.key->down);
        if (t.undoMaximize)
            SDL_RestoreWindow(win32::SdlWindowOf(window));
        if (t.iconic)
            win32::UpdateIconic(window, *t.iconic);
        if (t.uncovered && s.presenter) {
            if (s.insideFrameRender)
                s.presenter->ShowWholeNext(); // the frame being drawn shows it
            else
                s.presenter->ShowAgain(s.device);
        }
        for (const dxut::WindowMessage& m : t.messages)
            SendMessageW(window, m.message, m.wParam, m.lParam);
    }
}

void AdvanceTime() {
    dxut::State& s = dxut::TheState();
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    double elapsed = s.lastFrameCounter ? double(counter.QuadPart - s.lastFrameCounter) / 1e9 : 0.0;
    s.lastFrameCounter = counter.QuadPart;
    elapsed = std::max(elapsed, 0.0);
    if (s.options.constantFrameTime > 0.0f)
        elapsed = s.options.constantFrameTime;
    if (s.pauseTimeCount > 0)
        elapsed = 0.0;
    s.time += elapsed;
    s.elapsedTime = float(elapsed);
}

} // namespace

void DXUTRender3DEnvironment() {
    dxut::State& s = dxut::TheState();
    // Never a frame in the middle of a device change or of another frame's drawing (a timer frame
    // from a modal loop); nested inside a frame move it runs, so the clock and input keep going.
    if (!s.device || s.insideDeviceCallback || s.insideFrameRender)
        return;
    if (s.pauseRenderingCount > 0) {
        Pace();
        return;
    }
    AdvanceTime();
    const dxut::Callbacks c = s.callbacks;
    if (c.frameMove)
        c.frameMove(s.time, s.elapsedTime, c.frameMoveContext);
    // The frame move may have shut the framework down or toggled the mode.
    if (!s.device)
        return;
    if (c.frameRender) {
        s.insideFrameRender = true;
        c.frameRender(s.device, s.time, s.elapsedTime, c.frameRenderContext);
        s.insideFrameRender = false;
    }
    if (!s.device)
        return;
    s.device->Present(nullptr, nullptr, nullptr, nullptr);
    if (s.presenter)
        s.presenter->Show(s.device);
    ++s.framesRendered;
    if (s.options.quitAfterFrame && s.framesRendered >= s.options.quitAfterFrame)
        DXUTShutdown(0);
    if (s.options.vsync.value_or(true))
        Pace();
}

HRESULT DXUTMainLoop() {
    dxut::State& s = dxut::TheState();
    if (s.insideMainLoop || !s.device || !s.focusWindow || !IsWindow(s.focusWindow))
        return E_FAIL;
    s.insideMainLoop = true;
    RECT client{0, 0, 640, 480};
    GetClientRect(s.focusWindow, &client);
    dxut::EventTranslator translator(client.right, client.bottom);
    for (;;) {
        if (s.shutdownRequested && s.focusWindow) {
            s.shutdownRequested = false;
            DestroyWindow(s.focusWindow);
        }
        DeliverEvents(translator);
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                break;
            DispatchMessageW(&message);
            continue;
        }
        if (!s.focusWindow)
            break;
        DXUTRender3DEnvironment();
    }
    s.insideMainLoop = false;
    s.shutdownRequested = false;
    return S_OK;
}

void DXUTShutdown(int exitCode) {
    dxut::State& s = dxut::TheState();
    s.exitCode = exitCode;
    if (s.insideMainLoop) {
        s.shutdownRequested = true;
        return;
    }
    dxut::Cleanup();
}

int DXUTGetExitCode() {
    return dxut::TheState().exitCode;
}

HWND DXUTGetHWND() {
    return dxut::TheState().focusWindow;
}

bool DXUTIsActive() {
    return dxut::TheState().active;
}

bool DXUTIsRenderingPaused() {
    return dxut::TheState().pauseRenderingCount > 0;
}

bool DXUTIsTimePaused() {
    return dxut::TheState().pauseTimeCount > 0;
}

void DXUTPause(bool pauseTime, bool pauseRendering) {
    dxut::State& s = dxut::TheState();
    s.pauseTimeCount = std::max(0, s.pauseTimeCount + (pauseTime ? 1 : -1));
    s.pauseRenderingCount = std::max(0, s.pauseRenderingCount + (pauseRendering ? 1 : -1));
    s.lastFrameCounter = 0; // no jump in time when it runs again
}

double DXUTGetTime() {
    return dxut::TheState().time;
}

float DXUTGetElapsedTime() {
    return dxut::TheState().elapsedTime;
}
