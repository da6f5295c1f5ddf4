// The language-file format: 770 little-endian u32 byte offsets, then UTF-16LE texts each ended by
// 0x0000. The reader trusts no offset: texts are cut at the end of the file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/types.h"

namespace tq {

inline constexpr u32 kLanguageTextCount = 770;
inline constexpr u32 kLanguageTableBytes = kLanguageTextCount * 4;
// Longer texts are cut: a damaged file could otherwise make every id a copy of one huge text.
inline constexpr size_t kMaxTextUnits = 4096;

// The text from byte offset up to the next 0x0000 unit, or to the end of the file when there is none,
// at most kMaxTextUnits long.
// An offset at or past the end gives an empty text; units are read bytewise, so odd offsets are fine.
std::u16string MakeTextString(const u8* bytes, size_t size, size_t offset);

// All 770 texts of a language file, or an empty table when it is shorter than the offset table.
std::vector<std::u16string> ParseLanguageFile(const u8* bytes, size_t size);

} // namespace tq
