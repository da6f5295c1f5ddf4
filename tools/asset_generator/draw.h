#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "tools/asset_generator/color.h"

// Small drawing vocabulary shared by every picture family.
namespace zx::assets {

void SetColor(cairo_t* cr, Rgba c);

// Adds a rounded rectangle to the current path.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void FillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba c);
void FillCircle(cairo_t* cr, double cx, double cy, double radius, Rgba c);

// Fills the current path (and clears it) with a vertical gradient from y0 to y1.
void FillPathVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
void FillPathRadial(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer);

// A soft drop shadow under a rounded rectangle, built from stacked translucent outlines.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                double alpha);

// A glossy flat button face: gradient body, darker rim, light top edge.
void ButtonFace(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba base);

// Large blurred discs for depth in backgrounds; fixed seed, so the same picture every run.
void SoftDiscs(cairo_t* cr, double w, double h, int count, std::uint32_t seed, Rgba tint, double maxAlpha);

// A small deterministic generator (std distributions differ between libraries).
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed ? seed : 1) {}
    std::uint32_t Next();
    double Uniform(double lo, double hi); // [lo, hi)

private:
    std::uint32_t state_;
};

} // namespace zx::assets
