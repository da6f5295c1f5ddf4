// Archive images for the file tests, built with the packer and patched in place to damage them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/types.h"
#include "tools/packer/archive_writer.h"

namespace OrvEngine::test {

using Image = std::vector<u8>;

inline std::vector<u8> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

inline Image Pack(const std::vector<zxpack::ArchiveEntry>& entries) {
    return zxpack::BuildArchive(entries);
}

inline u32 Word(const Image& image, size_t at) {
    return u32{image[at]} | u32{image[at + 1]} << 8 | u32{image[at + 2]} << 16 | u32{image[at + 3]} << 24;
}

inline void PatchWord(Image& image, size_t at, u32 value) {
    for (int i = 0; i < 4; ++i)
        image[at + i] = static_cast<u8>(value >> (8 * i));
}

// Byte offset of field (0 size, 4 data offset, 8 name offset) of table record index.
inline size_t RecordField(size_t index, size_t field) {
    return 24 + 12 * index + field;
}

} // namespace OrvEngine::test
