#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/text_compiler/text_table.h"

namespace text_compiler {

// Layout of a language file: a table of kTextCount little-endian u32 byte offsets, then the texts as
// UTF-16LE, each ended by one zero unit, stored in id order. Text 0 is empty and takes four zero
// bytes, so text 1 begins right behind it.
inline constexpr std::size_t kOffsetTableSize = 4 * kTextCount;
inline constexpr std::size_t kFirstTextOffset = kOffsetTableSize + 4;

// The bytes of the language file for `table`. Text 0 is written empty whatever the table holds.
std::vector<std::uint8_t> WriteLanguageFile(const TextTable& table);

} // namespace text_compiler
