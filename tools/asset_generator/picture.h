#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace zx::assets {

// One picture of the main archive: its archive path, its size and how to draw it on a transparent canvas.
struct PictureSpec {
    std::string path;
    int width;
    int height;
    std::function<void(cairo_t*)> draw;
};

using PictureList = std::vector<PictureSpec>;

// The families, one per screen or widget; each appends its pictures in archive order.
void AddLoadingAndLogoPictures(PictureList& out);
void AddTitlePictures(PictureList& out);
void AddSceneFramePictures(PictureList& out); // bars, scene background, game icons, emblems, rules picture
void AddControlPictures(PictureList& out);    // green buttons, message icons, cursor
void AddCountdownPictures(PictureList& out);
void AddClockPictures(PictureList& out);
void AddMiniGamePictures(PictureList& out); // pieces, marks, finish banners
void AddResultPictures(PictureList& out);   // result and score panels
void AddAssistantPictures(PictureList& out);
void AddClosingPictures(PictureList& out);

// Every picture, in the main archive's order.
PictureList AllPictures();

// Draws one picture and returns its PNG bytes.
std::vector<unsigned char> RenderPicture(const PictureSpec& spec);

// The 64 x 64 window icon, outside the archives: a 32-bit BMP with its alpha channel.
std::vector<unsigned char> RenderWindowIcon();

} // namespace zx::assets
