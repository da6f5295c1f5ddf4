/*
 * Writes numbers through a fresh string stream per call, so width, fill and sign settings never
 * carry over, then widens the result. Decimals are floored before they reach the stream, which
 * would otherwise round 75.56 to 75.6.
 */
#include "game/minigame_scene/number_format.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace tq::MiniGame {

namespace {

// Every character a number stream writes is ASCII.
std::u16string Widen(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

// Shifts the tenths in front of the point, floors and shifts back: 75.56 goes through 755.6 and
// 755 to 75.5.
f32 FloorToTenths(f32 value) {
    const f32 tenfold = value * 10.0f;
    return static_cast<f32>(std::floor(tenfold) / 10.0f);
}

} // namespace

std::u16string FormatZeroPadded(i32 width, i32 value) {
    std::ostringstream out;
    out << std::setw(width) << std::setfill('0') << value;
    return Widen(out.str());
}

std::u16string FormatOneDecimal(i32 width, f32 value) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << std::setw(width) << std::setfill('0')
        << FloorToTenths(value);
    return Widen(out.str());
}

std::u16string FormatSignedOneDecimal(f32 value) {
    std::ostringstream out;
    // A value just below zero keeps its minus sign and a visible amount: -0.04 becomes -0.1.
    out << std::fixed << std::setprecision(1) << std::showpos << FloorToTenths(value);
    return Widen(out.str());
}

} // namespace tq::MiniGame
