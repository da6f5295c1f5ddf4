#pragma once

#include <array>
#include <string>

namespace text_compiler {

// A language file always holds exactly this many texts; ids run from 0 to kTextCount - 1.
inline constexpr int kTextCount = 770;

// One language: the UTF-16 text of every id, empty where the source has no entry.
using TextTable = std::array<std::u16string, kTextCount>;

} // namespace text_compiler
