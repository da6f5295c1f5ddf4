// Shows the device's back buffer in the window: an SDL renderer with a streaming texture, scaled and
// letterboxed to the window (SDL's logical size), so full screen keeps the back buffer's layout.
#pragma once

#include <memory>

#include "platform/d3d9/d3d9.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace dxut {

class Presenter {
public:
    // Null when the renderer or texture cannot be made.
    static std::unique_ptr<Presenter> Create(SDL_Window* window, int width, int height);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Copies the back buffer and presents it; false when the back buffer cannot be read.
    bool Show(IDirect3DDevice9* device);
    // Desktop full screen or back to the window; false when the desktop refuses.
    bool SetFullScreen(bool fullScreen);
    // A back buffer of another size (after Reset).
    bool Resize(int width, int height);

private:
    Presenter(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace dxut
