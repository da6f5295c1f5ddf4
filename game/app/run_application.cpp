#include "game/app/run_application.h"

#include <memory>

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

SArchiveImage Locate(HINSTANCE instance, unsigned id) {
    const HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(id), u"BIN");
    const HGLOBAL loaded = resource ? LoadResource(instance, resource) : nullptr;
    if (!loaded)
        return {};
    return {static_cast<const u8*>(LockResource(loaded)), u32(SizeofResource(instance, resource))};
}

} // namespace

void LocateArchiveImages(HINSTANCE instance) {
    LoadingArchiveImage = Locate(instance, kLoadingArchiveId);
    MainArchiveImage = Locate(instance, kMainArchiveId);
    SoundArchiveImage = Locate(instance, kSoundArchiveId);
}

int RunApplication(HINSTANCE instance) {
    auto single = std::make_unique<CSingleInstance>();
    const std::u16string title = u"Zenthorix";
    const std::u16string className = u"ZenthoWindowClass";
    if (!single->IsFirstInstance(title, className))
        return single->GetState() == CSingleInstance::kMutexFailed ? kExitMutexFailed : 0;

    CFontListWarmUp fontList;
    LocateArchiveImages(instance);
    CGameInterface& app = GetApp();
    OrvEngine::RegisterFrameworkCallbacks(app);
    {
        DXUTLock lock;
        GetDXUTState().SetWindowedStyleAtModeChange(app.GetWindowStyle());
    }
    app.CreateMessageManager();
    DXUTInit(true, true, u"dummy -width:640 -height:480");
    DXUTSetHotkeyHandling(app.GetHandleAltEnter(), app.GetHandleEscape(), app.GetHandlePause());
    DXUTSetCursorSettings(true, false);
    if (FAILED(DXUTCreateWindow(app.GetWindowTitle().c_str(), LoadIconW(instance, MAKEINTRESOURCEW(kIconId)),
                                app.GetWindowClassName().c_str(), instance)))
        return kExitNoWindow;
    if (FAILED(DXUTCreateDevice(app.IsWindowed(), app.GetWidth(), app.GetHeight())))
        return kExitNoWindow;
    fontList.Wait();
    app.CreateEngine();
    DXUTMainLoop();
    app.ShutdownEngine();
    app.DestroyMessageManager();
    return DXUTGetExitCode();
}
