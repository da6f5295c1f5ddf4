// Shows the device's back buffer in the window through the window's own surface: when the window is
// the back buffer's size, the device draws straight into the surface's pixels, else the picture is
// scaled and letterboxed into the size the window really has. No OpenGL: without a GPU it would be
// rasterised in software, at many times the cost.
#pragma once

#include <memory>

#include "platform/d3d9/d3d9.h"
#include "platform/d3d9/device.h"
#include "platform/dxut/letterbox.h"
#include "platform/win32/win32.h"

struct SDL_Surface;
struct SDL_Window;

namespace dxut {

class Presenter {
public:
    // Null when the window has no surface to draw into.
    static std::unique_ptr<Presenter> Create(HWND window);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Copies the back buffer into the window; false when the back buffer cannot be read. The window
    // is shown with its first picture in it. Of a picture the device draws into the window itself,
    // only the parts it changed are pushed, unless `whole`.
    bool Show(IDirect3DDevice9* device, bool whole = false);
    // Shows the last finished picture (still in the back buffer between frames) again, for a window
    // the desktop has just uncovered, restored or resized; nothing before the first frame.
    void ShowAgain(IDirect3DDevice9* device);
    // The window lost what it showed while a frame was being drawn: that frame is shown whole.
    void ShowWholeNext() { wholeNext_ = true; }
    // A device reset emptied the back buffer: nothing to show again until the next frame.
    void DropPicture() { picture_ = false; }
    // Desktop full screen or back to the window; false when nobody on the desktop carries it out.
    bool SetFullScreen(bool fullScreen, int windowedWidth, int windowedHeight);

private:
    Presenter(HWND window, SDL_Window* sdl);

    // Pushes the surface the device draws into (its changed parts, or all of it); false when the device
    // no longer draws there or the surface is gone (SDL frees its memory only at the next
    // SDL_GetWindowSurface, so the picture can still be taken back from it).
    bool PushLent(bool whole);
    void Lend(d3d9::Device* device, SDL_Surface* target);
    void TakeBack();

    HWND window_;
    SDL_Window* sdl_;
    d3d9::Device* lentTo_ = nullptr; // draws into the window's pixels; kept alive meanwhile
    uint32_t* lentPixels_ = nullptr;
    bool shown_ = false;
    bool picture_ = false; // the back buffer holds a finished frame
    Placement placed_;     // where the picture was last scaled to whole
    bool wholeNext_ = false;
};

} // namespace dxut
