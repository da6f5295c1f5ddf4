// The scene's number texts. The one-decimal forms round down to tenths (toward minus infinity), so
// 75.56 shows as 75.5 and -1.25 as -1.3.
#pragma once

#include <string>

#include "engine/core/types.h"

namespace tq::MiniGame {

// Right-aligned in width characters, filled with '0' on the left; a longer number is not cut.
std::u16string FormatZeroPadded(i32 width, i32 value);
// One decimal, zero-filled to width characters: (5, 75.56) gives "075.5".
std::u16string FormatOneDecimal(i32 width, f32 value);
// One decimal and always a sign: 0 gives "+0.0".
std::u16string FormatSignedOneDecimal(f32 value);

} // namespace tq::MiniGame
