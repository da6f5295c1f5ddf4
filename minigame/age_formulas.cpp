/*
 * Turns the global MiniGameScore into an age by a separate formula for each supported game: a
 * line, a parabola or a logarithm. ComputeZenthoAge first settles games without a formula and a
 * zero score, then narrows Age's double result to float and clamps it.
 */
#include "minigame/age_formulas.h"

#include <algorithm>
#include <cmath>

#include "minigame/mini_game.h"

namespace {

// Every constant is the float nearest to its decimal, widened: the formulas run in double.
double C(float value) {
    return static_cast<double>(value);
}

// Must list the same ids as the switch in Age: an id accepted here without a case there would get
// 0.0 and be clamped to 20.
bool HasFormula(int id) {
    return (id >= 0 && id <= 4) || (id >= 12 && id <= 16) || (id >= 24 && id <= 29);
}

double Age(int id, double s) {
    switch (id) {
    case 0:
        return C(75.6f) - C(0.5774f) * s;
    case 1:
        return C(75.675f) - C(0.6344f) * s;
    case 2:
        return C(69.4f) - C(0.5103f) * s;
    case 3:
        return C(64.282f) - (C(0.3001f) * s + C(0.0018f) * s * s);
    case 4:
        return C(61.74f) - C(0.4334f) * s;
    case 12:
        return C(62.33f) - C(0.4503f) * s;
    case 13:
        return C(91.636f) + (C(0.0035f) * s * s - C(1.141f) * s);
    case 14:
        // The logarithm is rounded to float before it is multiplied. At s = 30 it is about 3.401,
        // giving an age near 60.5.
        return C(180.007f) - C(35.136f) * static_cast<double>(static_cast<float>(std::log(s)));
    case 15:
        return C(63.86f) - C(0.4666f) * s;
    case 16:
        return C(116.02f) - C(1.0325f) * s;
    case 24:
        return C(78.319f) - C(0.6139f) * s;
    case 25:
        return C(68.657f) - (C(0.27f) * s + C(0.0027f) * s * s);
    case 26:
        return C(80.108f) - (C(0.1197f) * s + C(0.0054f) * s * s);
    case 27:
        return C(65.336f) - C(0.4872f) * s;
    case 28:
        return C(86.282f) - (C(0.4399f) * s + C(0.003f) * s * s);
    case 29:
        return C(55.586f) + (C(0.1103f) * s - C(0.0053f) * s * s);
    default:
        return 0.0;
    }
}

} // namespace

float ComputeZenthoAge(int gameId) {
    const float s = static_cast<float>(MiniGameScore / 10.0);
    if (!HasFormula(gameId))
        return 0.0f;
    // Caught before the formulas, where game 14 would take the logarithm of 0 and game 29 would
    // give about 55.6.
    if (s == 0.0f)
        return 80.0f;
    const float age = static_cast<float>(Age(gameId, static_cast<double>(s)));
    // For game 0, a score of 1000 gives s = 100 and 75.6 - 57.74 = 17.86, raised to 20.
    return std::clamp(age, 20.0f, 80.0f);
}
