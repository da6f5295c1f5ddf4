#pragma once

#include <cairo.h>

#include "tools/asset_generator/color.h"

// Motifs that recur on several screens.
namespace zx::assets {

// The product's emblem: a two-lobed brain with a light fold line, centred on (cx, cy), size = its width.
void Emblem(cairo_t* cr, double cx, double cy, double size, Rgba colour);

// A round numbered token of the order-memory game.
void NumberToken(cairo_t* cr, double cx, double cy, double radius, int number, Rgba colour);

// The covered token: a dome with a star, as the covers look while the pieces move.
void CoverToken(cairo_t* cr, double cx, double cy, double radius, bool question);

// The window-sized backdrop of the screens: gradient from top to bottom tone with soft discs.
void Backdrop(cairo_t* cr, double w, double h, Rgba top, Rgba bottom, unsigned seed);

// Soft light rays from (cx, cy), fading out by radius.
void Sunburst(cairo_t* cr, double cx, double cy, double radius);

// Two gentle hills along the bottom of a 640-wide screen, the first cresting near y = top.
void Waves(cairo_t* cr, double top);

} // namespace zx::assets
