// Where the back buffer goes in a window of any size: scaled to fit, centred, with bars on the two
// sides that are left over; and the way back from a window position to a back-buffer pixel.
#pragma once

namespace dxut {

struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Placement&) const = default;
};

// The picture's rectangle in a drawable of the given size (the rule of SDL's logical size).
Placement Letterbox(int drawableWidth, int drawableHeight, int pictureWidth, int pictureHeight);

struct PicturePoint {
    int x;
    int y;

    bool operator==(const PicturePoint&) const = default;
};

// A drawable position as a picture pixel; positions on the bars or outside go to the nearest edge.
PicturePoint ToPicture(const Placement& placement, int pictureWidth, int pictureHeight, int x, int y);

} // namespace dxut
