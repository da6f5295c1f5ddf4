#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace zx::assets {

// A transparent ARGB picture with its drawing context.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The picture as PNG bytes; cairo writes no time stamp, so equal pixels give equal bytes.
    std::vector<std::uint8_t> EncodePng() const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace zx::assets
