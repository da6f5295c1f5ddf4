/*
 * Both curves scale their distance by the same quarter sine, which rises fast at first and levels
 * off at the end.
 */
#include "game/minigame_scene/easing.h"

#include <cmath>

namespace tq::MiniGame {

namespace {

constexpr f32 kPi = 3.1415927f;

f32 QuarterSine(f32 t0, f32 t1, f32 t) {
    // Equal times would divide by zero. Halfway, the ratio 0.5 gives sin(45°), about 0.707.
    const f32 ratio = (t - t0) / (t1 - t0);
    const f32 angle = ratio * kPi * 0.5f;
    return static_cast<f32>(std::sin(static_cast<double>(angle)));
}

} // namespace

f32 EaseSin(f32 from, f32 to, f32 t0, f32 t1, f32 t) {
    const f32 rise = (to - from) * QuarterSine(t0, t1, t);
    return from + rise;
}

i32 EaseAlpha(i32 base, f32 t0, f32 t1, f32 t) {
    const f32 rise = static_cast<f32>(255 - base) * QuarterSine(t0, t1, t);
    // From base 55, halfway: 200 * 0.707 = 141.4, cut to 141, gives 196.
    return base + static_cast<i32>(rise);
}

} // namespace tq::MiniGame
