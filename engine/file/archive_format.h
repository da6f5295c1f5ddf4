// The records of the resource archive format: a 24-byte header, then a table of 12-byte entry records.
// All words are little-endian u32; every offset counts from the archive's first byte.
#pragma once

#include <string>

#include "engine/core/types.h"

namespace OrvEngine {

inline constexpr u32 kArchiveVersion = 3;
inline constexpr u32 kArchiveHeaderSize = 24;
inline constexpr u32 kArchiveEntrySize = 12;

struct SArchiveHeader {
    u32 totalSize;
    u32 version;
    u32 lastWordOffset; // 20; no reader looks at what it points to
    u32 tableOffset;
    u32 entryCount;
    u32 zero;
};

struct SArchiveEntry {
    u32 size;
    u32 dataOffset;
    u32 nameOffset;
};

// One entry of the file dictionary: its path as stored, and where its bytes are.
struct SFileEntry {
    std::string path;
    u32 dataOffset;
    u32 size;
};

inline u32 ReadArchiveWord(const u8* at) {
    return u32{at[0]} | u32{at[1]} << 8 | u32{at[2]} << 16 | u32{at[3]} << 24;
}

} // namespace OrvEngine
