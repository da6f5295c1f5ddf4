// DXUTInit and the settings made before the window exists.
#include <cstdlib>

#include "platform/dxut/state.h"

namespace {

// The device and window are released at process exit unless the program shut down before.
void ShutdownAtExit() {
    // DXUTShutdown stores its argument as the exit code, so passing the current one back keeps it
    // unchanged.
    DXUTShutdown(DXUTGetExitCode());
}

} // namespace

HRESULT DXUTInit(bool parseCommandLine, bool showMsgBoxOnError, const WCHAR* extraCommandLine,
                 bool threadSafe) {
    std::lock_guard guard(dxut::StateMutex());
    dxut::State& s = dxut::TheState();
    s.initCalled = true;
    // Both sources write into the same options, the process arguments first and the extra command
    // line second.
    if (parseCommandLine)
        dxut::ParseCommandLine(dxut::ProcessArguments(), s.options);
    if (extraCommandLine)
        dxut::ParseCommandLine(dxut::SplitCommandLine(extraCommandLine), s.options);
    // Must follow the parsing, which fills in the options. They can only turn the message boxes
    // off, not on.
    s.showMessageBoxOnError = showMsgBoxOnError && !s.options.noErrorMessageBoxes;
    // A static local is initialised once, so repeated DXUTInit calls register the exit handler a
    // single time.
    static const bool registered = std::atexit(ShutdownAtExit) == 0;
    (void)registered;
    s.inited = true;
    return S_OK;
}

void DXUTSetHotkeyHandling(bool altEnterToggleFullScreen, bool escapeToQuit, bool pauseToToggleTimePause) {
    dxut::State& s = dxut::TheState();
    s.handleAltEnter = altEnterToggleFullScreen;
    s.handleEscape = escapeToQuit;
    s.handlePause = pauseToToggleTimePause;
}

void DXUTSetCursorSettings(bool showCursorWhenFullScreen, bool clipCursorWhenFullScreen) {
    dxut::State& s = dxut::TheState();
    s.showCursorWhenFullScreen = showCursorWhenFullScreen;
    s.clipCursorWhenFullScreen = clipCursorWhenFullScreen;
}
