// The sound archive's entries the common widgets play.
#pragma once

#include <cstdint>

inline constexpr uint32_t kSoundButtonClick = 30;
inline constexpr uint32_t kSoundButtonHover = 18;
