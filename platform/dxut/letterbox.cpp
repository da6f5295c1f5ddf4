/*
 * Letterbox fits the picture into a window by comparing aspect ratios, and ToPicture uses the
 * resulting placement to turn window positions into picture pixels.
 */
#include "platform/dxut/letterbox.h"

#include <algorithm>
#include <cmath>

namespace dxut {

Placement Letterbox(int drawableWidth, int drawableHeight, int pictureWidth, int pictureHeight) {
    if (drawableWidth <= 0 || drawableHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0)
        return {};
    const double wanted = double(pictureWidth) / pictureHeight;
    const double real = double(drawableWidth) / drawableHeight;
    // Nearly equal ratios fill the drawable, so rounding leaves no one-pixel bar.
    if (std::fabs(wanted - real) < 0.0001)
        return {0, 0, drawableWidth, drawableHeight};
    if (wanted > real) {
        // A 640x480 picture in a 600x800 drawable is scaled by 0.9375 to a height of 450, with y =
        // 175.
        const int height =
            std::max(1, int(std::floor(pictureHeight * (double(drawableWidth) / pictureWidth))));
        return {0, (drawableHeight - height) / 2, drawableWidth, height};
    }
    const int width = std::max(1, int(std::floor(pictureWidth * (double(drawableHeight) / pictureHeight))));
    return {(drawableWidth - width) / 2, 0, width, drawableHeight};
}

PicturePoint ToPicture(const Placement& placement, int pictureWidth, int pictureHeight, int x, int y) {
    // An empty placement would otherwise cause a division by zero below.
    if (placement.width <= 0 || placement.height <= 0)
        return {0, 0};
    // Truncation toward zero is enough: everything left of or above the picture is clamped to 0.
    const auto scale = [](int offset, int picture, int shown) {
        // Widened before multiplying, since the product could overflow an int.
        return int((long long)offset * picture / shown);
    };
    return {std::clamp(scale(x - placement.x, pictureWidth, placement.width), 0, pictureWidth - 1),
            std::clamp(scale(y - placement.y, pictureHeight, placement.height), 0, pictureHeight - 1)};
}

} // namespace dxut
