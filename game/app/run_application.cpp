/*
 * Brings the program up, runs the framework's main loop and takes the engine and message manager
 * down again. The single-instance check comes first, so a second copy ends before it sets anything
 * up. Callbacks are registered before the framework is initialised, and the window, the device and
 * the engine follow in that order, since each needs the one before. A failed window or device ends
 * the run before the engine is created.
 */
#include "game/app/run_application.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/framework_callbacks.h"
#include "game/app/create_window.h"
#include "game/app/font_list_warm_up.h"
#include "game/app/game_interface.h"
#include "game/app/single_instance.h"
#include "game/screens/loading/archive_image.h"

namespace {

constexpr unsigned kLoadingArchiveId = 132;
constexpr unsigned kMainArchiveId = 129;
constexpr unsigned kSoundArchiveId = 130;
constexpr unsigned kIconId = 107;

// The record points at the resource's own memory; nothing is copied. A resource that cannot be
// found or loaded gives an empty record.
SArchiveImage Locate(HINSTANCE instance, unsigned id) {
    const HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(id), u"BIN");
    const HGLOBAL loaded = resource ? LoadResource(instance, resource) : nullptr;
    if (!loaded)
        return {};
    return {static_cast<const u8*>(LockResource(loaded)), u32(SizeofResource(instance, resource))};
}

// A variable set to an empty string counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Nobody would see a box: the reason goes to standard error, on one line.
void ReportNoDisplay() {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "Zenthorix: cannot open its window: there is no display "
                             "(neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return;
    }
    // At least one of the two is set here; DISPLAY is the one named when both are.
    const std::string display = IsSet("DISPLAY")
                                    ? std::string("DISPLAY=") + std::getenv("DISPLAY")
                                    : std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
    std::fprintf(stderr, "Zenthorix: cannot open its window: the display (%s) cannot be reached\n",
                 display.c_str());
}

} // namespace

void LocateArchiveImages(HINSTANCE instance) {
    LoadingArchiveImage = Locate(instance, kLoadingArchiveId);
    MainArchiveImage = Locate(instance, kMainArchiveId);
    SoundArchiveImage = Locate(instance, kSoundArchiveId);
}

int RunApplication(HINSTANCE instance) {
    // Lives until this function returns, so the mutex stays held for the whole run and later
    // copies find it.
    auto single = std::make_unique<CSingleInstance>();
    const std::u16string title = u"Zenthorix";
    const std::u16string className = u"ZenthoWindowClass";
    if (!single->IsFirstInstance(title, className)) {
        if (single->GetState() != CSingleInstance::kMutexFailed)
            return 0;
        std::fprintf(stderr, "Zenthorix: cannot start: the single-instance lock cannot be made (%s)\n",
                     single->GetFailure().c_str());
        return kExitMutexFailed;
    }

    // Its destructor also joins the thread, so the early returns below do not leave it running.
    CFontListWarmUp fontList;
    LocateArchiveImages(instance);
    CGameInterface& app = GetApp();
    OrvEngine::RegisterFrameworkCallbacks(app);
    {
        DXUTLock lock;
        // Must be stored before DXUTCreateWindow, which takes the window's style from here.
        GetDXUTState().SetWindowedStyleAtModeChange(app.GetWindowStyle());
    }
    app.CreateMessageManager();
    DXUTInit(true, true, u"dummy -width:640 -height:480");
    DXUTSetHotkeyHandling(app.GetHandleAltEnter(), app.GetHandleEscape(), app.GetHandlePause());
    DXUTSetCursorSettings(true, false);
    const HRESULT created =
        DXUTCreateWindow(app.GetWindowTitle().c_str(), LoadIconW(instance, MAKEINTRESOURCEW(kIconId)),
                         app.GetWindowClassName().c_str(), instance);
    if (FAILED(created)) {
        // Only an unavailable display is explained on standard error; another failure shows in the
        // exit code alone.
        if (created == HRESULT_FROM_WIN32(ERROR_DISPLAY_UNAVAILABLE))
            ReportNoDisplay();
        return kExitNoWindow;
    }
    if (FAILED(DXUTCreateDevice(app.IsWindowed(), app.GetWidth(), app.GetHeight())))
        return kExitNoWindow;
    fontList.Wait();
    app.CreateEngine();
    DXUTMainLoop();
    app.ShutdownEngine();
    app.DestroyMessageManager();
    return DXUTGetExitCode();
}
