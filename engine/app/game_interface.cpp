/*
 * Gives the default link between framework events and the engine's singletons. CreateEngine builds
 * the singletons and ShutdownEngine takes them down; in between, device events go to the resource
 * managers, input goes to the mouse, keyboard and message queue, and each rendered frame wraps the
 * game's Render in a scene. The handlers look their singleton up at every call and skip it when
 * null, so events may arrive before creation or after shutdown.
 */
#include "engine/app/game_interface.h"

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/tex_dic.h"
#include "engine/device/vertex_buffer_manager.h"
#include "engine/file/file_dic.h"
#include "engine/input/input_system.h"
#include "engine/input/message_manager.h"
#include "engine/sprite/gui_render.h"
#include "engine/text/font_manager.h"

namespace OrvEngine {

bool IGameInterface::IsDeviceAcceptable(D3DCAPS9* caps, D3DFORMAT adapterFormat, D3DFORMAT backBufferFormat,
                                        bool windowed) {
    IDirect3D9* d3d = DXUTDelayLoadD3D9();
    // Without the Direct3D object the format can't be queried, so the device is refused.
    if (!d3d)
        return false;
    return SUCCEEDED(d3d->CheckDeviceFormat(caps->AdapterOrdinal, caps->DeviceType, adapterFormat,
                                            D3DUSAGE_QUERY_POSTPIXELSHADER_BLENDING, D3DRTYPE_TEXTURE,
                                            backBufferFormat));
}

HRESULT IGameInterface::OnCreateDevice(IDirect3DDevice9* device, const D3DSURFACE_DESC* backBuffer) {
    if (CFontManager* fonts = CFontManager::GetInstance())
        fonts->OnCreateDevice();
    return S_OK;
}

HRESULT IGameInterface::OnResetDevice(IDirect3DDevice9* device, const D3DSURFACE_DESC* backBuffer) {
    // Textures first; vertex buffers are made again and refilled by their owners at the next draw.
    if (CTexDic* textures = CTexDic::GetInstance())
        textures->OnResetDevice();
    if (CVertexBufferManager* buffers = CVertexBufferManager::GetInstance())
        buffers->OnResetDevice();
    // Fonts come last here and first in OnLostDevice, so the two handlers run in opposite orders.
    if (CFontManager* fonts = CFontManager::GetInstance())
        fonts->OnResetDevice();
    return S_OK;
}

void IGameInterface::OnFrameRender(IDirect3DDevice9* device, f64 time, f32 elapsedTime) {
    // Clearing happens outside the scene, so the target is wiped even when BeginScene fails; depth
    // 1.0 is the farthest value.
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kClearColour, 1.0f, 0);
    // EndScene is called only after a BeginScene that succeeded, since the two must pair.
    if (SUCCEEDED(device->BeginScene())) {
        Render();
        device->EndScene();
    }
    // Shown only now: a message box inside the drawing would run nested frames.
    if (CTexDic* textures = CTexDic::GetInstance())
        textures->ShowDeferredMessages();
}

void IGameInterface::OnMouse(bool left, bool right, bool middle, bool side1, bool side2, i32 wheelDelta,
                             i32 x, i32 y) {
    CInputSystem* input = CInputSystem::GetInstance();
    // Two things can be missing: the input system itself, or its mouse, which CreateEngine doesn't
    // make. Either way the event is dropped.
    if (CMouse* mouse = input ? input->GetMouse() : nullptr)
        mouse->RecordEvent(left, right, x, y);
}

void IGameInterface::OnKeyboard(u32 key, bool down, bool altDown) {
    CInputSystem* input = CInputSystem::GetInstance();
    // Only the low byte of the key code is kept, so 0x141 would arrive as 0x41. The Alt state
    // isn't passed on.
    if (CKeyboard* keyboard = input ? input->GetKeyboard() : nullptr)
        keyboard->OnKey(static_cast<u8>(key & 0xFFu), down);
}

// Returning 0 with the flag untouched lets the framework go on with its own handling of the
// message.
LRESULT IGameInterface::MsgProc(HWND window, u32 message, WPARAM wParam, LPARAM lParam,
                                bool* noFurtherProcessing) {
    if (CMessageManager* manager = CMessageManager::GetInstance())
        manager->QueueWindowMessage(window, message, wParam, lParam);
    return 0;
}

// Runs before a device reset, which Direct3D 9 refuses while default-pool resources are still
// held.
void IGameInterface::OnLostDevice() {
    if (CFontManager* fonts = CFontManager::GetInstance())
        fonts->OnLostDevice();
    if (CVertexBufferManager* buffers = CVertexBufferManager::GetInstance())
        buffers->OnLostDevice();
    if (CTexDic* textures = CTexDic::GetInstance())
        textures->OnLostDevice();
}

void IGameInterface::OnDestroyDevice() {
    if (CFontManager* fonts = CFontManager::GetInstance())
        fonts->OnDestroyDevice();
}

void IGameInterface::CreateMessageManager() {
    CMessageManager::Create();
}

// After this GetInstance returns null, so MsgProc drops later messages instead of queueing them.
void IGameInterface::DestroyMessageManager() {
    CMessageManager::Destroy();
}

// The results of Create aren't checked; a failed allocation leaves that instance null. A second
// call keeps the instances that already exist.
void IGameInterface::CreateEngine() {
    CDevice::Create();
    CVertexBufferManager::Create();
    CFileDic::Create();
    CTexDic::Create();
    CInputSystem::Create();
    CFontManager::Create();
    CGuiRender::Create();
    CTime::Create();
}

// The message manager itself survives this call and is deleted only by DestroyMessageManager.
// Destroy does nothing for an absent instance, so a partly created engine can be shut down too.
void IGameInterface::ShutdownEngine() {
    // Their sprites still need the vertex buffers and the texture dictionary.
    if (CMessageManager* manager = CMessageManager::GetInstance())
        manager->DeleteModalsAndPopups();
    CTime::Destroy();
    CGuiRender::Destroy();
    CFontManager::Destroy();
    CInputSystem::Destroy();
    CTexDic::Destroy();
    CFileDic::Destroy();
    CVertexBufferManager::Destroy();
    CDevice::Destroy();
}

} // namespace OrvEngine
