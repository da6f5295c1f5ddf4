/*
 * Owns a cairo image surface and its drawing context for the life of the object, and turns the
 * finished pixels into PNG bytes in memory. Failures of cairo come out as exceptions.
 */
#include "tools/asset_generator/canvas.h"

#include <stdexcept>

namespace zx::assets {

namespace {

// Called by cairo for each chunk of the PNG; closure is the byte vector that EncodePng passes
// along.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {
    // Creating a context on a failed surface yields a context in an error state, so this one check
    // covers both calls.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a cairo surface");
    }
    // Grey antialiasing without hinting: the same outlines whatever the font configuration says.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::vector<std::uint8_t> Canvas::EncodePng() const {
    // Completes pending drawing before the pixels are read.
    cairo_surface_flush(surface_);
    std::vector<std::uint8_t> bytes;
    if (cairo_surface_write_to_png_stream(surface_, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot encode a PNG");
    }
    return bytes;
}

} // namespace zx::assets
