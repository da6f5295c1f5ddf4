#include "platform/dxut/presenter.h"

#include <SDL.h>

#include "platform/win32/window_internal.h"

namespace dxut {

Presenter::Presenter(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

std::unique_ptr<Presenter> Presenter::Create(SDL_Window* window, int width, int height) {
    if (!window)
        return nullptr;
    // Headless drivers show nothing: draw in memory and leave OpenGL unloaded.
    const bool headless = win32::IsHeadlessVideoDriver(SDL_GetCurrentVideoDriver());
    if (headless)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, headless ? SDL_RENDERER_SOFTWARE : 0);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer)
        return nullptr;
    std::unique_ptr<Presenter> presenter(new Presenter(window, renderer));
    if (!presenter->Resize(width, height))
        return nullptr;
    return presenter;
}

Presenter::~Presenter() {
    if (texture_)
        SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
}

bool Presenter::Resize(int width, int height) {
    if (texture_ && width == width_ && height == height_)
        return true;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture)
        return false;
    if (texture_)
        SDL_DestroyTexture(texture_);
    texture_ = texture;
    width_ = width;
    height_ = height;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE); // the back buffer's alpha is not shown
    // Mouse events arrive in these logical pixels, letterboxed or not.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    return true;
}

bool Presenter::Show(IDirect3DDevice9* device) {
    IDirect3DSurface9* surface = nullptr;
    if (!device || FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface)) || !surface)
        return false;
    D3DSURFACE_DESC desc{};
    D3DLOCKED_RECT locked{};
    bool shown = false;
    if (SUCCEEDED(surface->GetDesc(&desc)) && Resize(int(desc.Width), int(desc.Height)) &&
        SUCCEEDED(surface->LockRect(&locked, nullptr, 0))) {
        SDL_UpdateTexture(texture_, nullptr, locked.pBits, locked.Pitch);
        surface->UnlockRect();
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        shown = true;
    }
    surface->Release();
    return shown;
}

bool Presenter::SetFullScreen(bool fullScreen) {
    return SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

} // namespace dxut
