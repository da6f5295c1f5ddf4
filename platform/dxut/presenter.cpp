#include "platform/dxut/presenter.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/dxut/letterbox.h"
#include "platform/dxut/scale.h"
#include "platform/win32/window_internal.h"

namespace dxut {

namespace {

// The back buffer's alpha is not shown: read as X8R8G8B8, which is also the X server's usual layout.
constexpr Uint32 kShownFormat = SDL_PIXELFORMAT_RGB888;

void FillBars(SDL_Surface* target, const Placement& p, int width, int height) {
    const SDL_Rect bars[] = {{0, 0, width, p.y},
                             {0, p.y + p.height, width, height - p.y - p.height},
                             {0, p.y, p.x, p.height},
                             {p.x + p.width, p.y, width - p.x - p.width, p.height}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0)
            SDL_FillRect(target, &bar, SDL_MapRGB(target->format, 0, 0, 0));
}

} // namespace

Presenter::Presenter(HWND window, SDL_Window* sdl) : window_(window), sdl_(sdl) {}

std::unique_ptr<Presenter> Presenter::Create(HWND window) {
    SDL_Window* sdl = win32::SdlWindowOf(window);
    if (!sdl)
        return nullptr;
    // Left to itself SDL would put an OpenGL texture behind the window surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(sdl))
        return nullptr;
    return std::unique_ptr<Presenter>(new Presenter(window, sdl));
}

Presenter::~Presenter() {
    if (lentTo_)
        TakeBack();
}

bool Presenter::PushLent(bool whole) {
    // A reset gave the device memory of its own again.
    if (lentTo_->ColourPlane() != lentPixels_)
        return false;
    const raster::Target picture = lentTo_->LockBackBuffer(false); // writes out the clears still owed
    lentTo_->UnlockBackBuffer(false);
    int drawableWidth = 0, drawableHeight = 0;
    if (!win32::DrawableSize(window_, &drawableWidth, &drawableHeight) || drawableWidth != picture.width ||
        drawableHeight != picture.height)
        return false;
    std::vector<SDL_Rect> pushed;
    if (whole) {
        lentTo_->TakeChanges();
        pushed.push_back({0, 0, picture.width, picture.height});
    } else {
        for (const raster::Rect& r : lentTo_->TakeChanges())
            pushed.push_back({r.left, r.top, r.right - r.left, r.bottom - r.top});
        // The window already shows this picture.
        if (pushed.empty())
            return true;
    }
    // Refused once SDL has let the surface go (a resize); its memory lasts until SDL_GetWindowSurface.
    return SDL_UpdateWindowSurfaceRects(sdl_, pushed.data(), int(pushed.size())) == 0;
}

void Presenter::Lend(d3d9::Device* device, SDL_Surface* target) {
    device->AddRef();
    device->UseColourPlane(static_cast<uint32_t*>(target->pixels));
    lentTo_ = device;
    lentPixels_ = static_cast<uint32_t*>(target->pixels);
}

void Presenter::TakeBack() {
    if (lentTo_->ColourPlane() == lentPixels_)
        lentTo_->UseColourPlane(nullptr);
    lentTo_->Release();
    lentTo_ = nullptr;
    lentPixels_ = nullptr;
}

bool Presenter::Show(IDirect3DDevice9* device, bool whole) {
    whole = whole || wholeNext_;
    if (lentTo_) {
        if (lentTo_ == device && PushLent(whole)) {
            picture_ = true;
            wholeNext_ = false;
            return true;
        }
        TakeBack();
    }
    IDirect3DSurface9* backBuffer = nullptr;
    if (!device || FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer)) || !backBuffer)
        return false;
    D3DSURFACE_DESC desc{};
    D3DLOCKED_RECT locked{};
    SDL_Surface* target = SDL_GetWindowSurface(sdl_);
    int drawableWidth = 0, drawableHeight = 0;
    const bool ready = target && win32::DrawableSize(window_, &drawableWidth, &drawableHeight) &&
                       SUCCEEDED(backBuffer->GetDesc(&desc)) &&
                       SUCCEEDED(backBuffer->LockRect(&locked, nullptr, D3DLOCK_READONLY));
    if (!ready) {
        backBuffer->Release();
        return false;
    }
    const int width = int(desc.Width), height = int(desc.Height);
    std::vector<SDL_Rect> pushed; // the parts scaled again into a surface that keeps the rest
    bool kept = false;
    // SDL's idea of the window's size can lag behind the X server's: draw only where both agree.
    const int shownWidth = std::min(drawableWidth, target->w);
    const int shownHeight = std::min(drawableHeight, target->h);
    const Placement placement = Letterbox(drawableWidth, drawableHeight, width, height);
    const bool fits =
        placement.x + placement.width <= target->w && placement.y + placement.height <= target->h;
    // The window at the back buffer's size, in its layout: the device may draw straight into it.
    auto* own = dynamic_cast<d3d9::Device*>(device);
    const bool lendable = own && target->format->format == kShownFormat && target->w == width &&
                          target->h == height && target->pitch == width * 4 &&
                          placement == Placement{0, 0, width, height};
    if (lendable) {
        Lend(own, target);
    } else if (target->format->format == kShownFormat && fits) {
        auto* corner = static_cast<uint8_t*>(target->pixels) + placement.y * target->pitch + placement.x * 4;
        const PixelRows from{static_cast<uint32_t*>(locked.pBits), width, height, locked.Pitch};
        const PixelRows to{reinterpret_cast<uint32_t*>(corner), placement.width, placement.height,
                           target->pitch};
        // A surface this presenter filled at this placement keeps that picture: only the parts the
        // device changed since need scaling again. SDL makes a new surface (userdata null) on a resize.
        kept = !whole && own && target->userdata == this && placement == placed_;
        if (kept) {
            for (const raster::Rect& r : own->TakeChanges()) {
                const PixelArea part = TargetOf(from, to, {r.left, r.top, r.right, r.bottom});
                ScaleNearest(from, to, part);
                pushed.push_back({placement.x + part.left, placement.y + part.top, part.right - part.left,
                                  part.bottom - part.top});
            }
        } else {
            if (own)
                own->TakeChanges();
            FillBars(target, placement, shownWidth, shownHeight);
            ScaleNearest(from, to);
            target->userdata = this;
            placed_ = placement;
        }
    } else if (SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(locked.pBits, width, height, 32,
                                                                        locked.Pitch, kShownFormat)) {
        // Another layout of the window's pixels: SDL converts while it scales.
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        FillBars(target, placement, shownWidth, shownHeight);
        SDL_Rect to{placement.x, placement.y, placement.width, placement.height};
        SDL_BlitScaled(source, nullptr, target, &to);
        SDL_FreeSurface(source);
    }
    backBuffer->UnlockRect();
    backBuffer->Release();

    // Shown only now, so that the window never appears without a picture.
    if (!shown_) {
        ShowWindow(window_, SW_SHOW);
        shown_ = true;
    }
    picture_ = true;
    wholeNext_ = false;
    if (!kept)
        pushed.push_back({0, 0, shownWidth, shownHeight});
    if (!pushed.empty())
        SDL_UpdateWindowSurfaceRects(sdl_, pushed.data(), int(pushed.size()));
    return true;
}

void Presenter::ShowAgain(IDirect3DDevice9* device) {
    if (picture_)
        Show(device, true);
}

bool Presenter::SetFullScreen(bool fullScreen, int windowedWidth, int windowedHeight) {
    if (fullScreen && !win32::DesktopDoesFullScreen(window_))
        return false;
    if (SDL_SetWindowFullscreen(sdl_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return false;
    // Back at once to the window's own size, whatever the desktop remembered from before.
    if (!fullScreen)
        SDL_SetWindowSize(sdl_, windowedWidth, windowedHeight);
    return true;
}

} // namespace dxut
