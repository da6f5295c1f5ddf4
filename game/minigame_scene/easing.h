// The scene's quarter-sine easing curves, in 32-bit float steps. Neither clamps t: past t1 the curve
// turns back, so callers keep t within their own range. t1 must differ from t0.
#pragma once

#include "engine/core/types.h"

namespace tq::MiniGame {

// from at t0, to at t1.
f32 EaseSin(f32 from, f32 to, f32 t0, f32 t1, f32 t);
// base at t0, 255 at t1; the rise is truncated toward zero before base is added.
i32 EaseAlpha(i32 base, f32 t0, f32 t1, f32 t);

} // namespace tq::MiniGame
