/*
 * Assembles the picture list and renders single entries to PNG. The order of the Add calls fixes
 * the order in which MainManifest lists the pictures, so moving a call reorders the archive.
 */
#include "tools/asset_generator/canvas.h"
#include "tools/asset_generator/picture.h"

namespace zx::assets {

PictureList AllPictures() {
    PictureList out;
    AddLoadingAndLogoPictures(out);
    AddTitlePictures(out);
    AddSceneFramePictures(out);
    AddControlPictures(out);
    AddCountdownPictures(out);
    AddClockPictures(out);
    AddMiniGamePictures(out);
    AddResultPictures(out);
    AddAssistantPictures(out);
    AddClosingPictures(out);
    return out;
}

std::vector<unsigned char> RenderPicture(const PictureSpec& spec) {
    Canvas canvas(spec.width, spec.height);
    spec.draw(canvas.cr());
    return canvas.EncodePng();
}

} // namespace zx::assets
