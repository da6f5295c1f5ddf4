// Archive checks: all sums in 64 bits, every offset against the copy's size.
#include "sound/unpacker.h"

#include <cstring>

namespace Pack {
namespace {

// Copies an archive and turns its table into entries, checking offsets against the copy. The
// header gives the total size, version, table offset and entry count; a mismatch there refuses the
// whole archive, while a bad record only leaves dataInside false or the name without a length.
constexpr uint32_t kHeaderSize = 24;
constexpr uint32_t kRecordSize = 12;
constexpr uint32_t kVersion = 3;

// Little-endian and free of alignment needs: the bytes 10 02 00 00 read as 0x210. The caller has
// to make sure that four bytes lie at offset.
uint32_t Word(const std::vector<uint8_t>& bytes, uint64_t offset) {
    const uint8_t* p = bytes.data() + offset;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

std::optional<Archive> cUnpacker::Unpack(const void* data, uint32_t size) const {
    if (!data || size < kHeaderSize)
        return std::nullopt;
    Archive archive;
    const auto* first = static_cast<const uint8_t*>(data);
    archive.bytes.assign(first, first + size);
    const std::vector<uint8_t>& bytes = archive.bytes;
    if (Word(bytes, 4) != kVersion || Word(bytes, 0) != size)
        return std::nullopt;
    const uint64_t table = Word(bytes, 12);
    const uint64_t count = Word(bytes, 16);
    // A table at 24 with 2 records ends at 48. Passing this check also bounds the resize below by
    // the archive's size.
    if (table < kHeaderSize || table + kRecordSize * count > size)
        return std::nullopt;

    archive.entries.resize(count);
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t record = table + kRecordSize * i;
        Entry& entry = archive.entries[i];
        entry.size = Word(bytes, record);
        entry.dataOffset = Word(bytes, record + 4);
        entry.nameOffset = Word(bytes, record + 8);
        // In 32 bits, 0xFFFFFFF0 + 0x20 would wrap to 0x10 and pass.
        entry.dataInside = uint64_t(entry.dataOffset) + entry.size <= size;
        if (entry.nameOffset < size) {
            const void* zero = std::memchr(bytes.data() + entry.nameOffset, 0, size - entry.nameOffset);
            if (zero)
                entry.nameLength =
                    uint32_t(static_cast<const uint8_t*>(zero) - (bytes.data() + entry.nameOffset));
        }
    }
    return archive;
}

} // namespace Pack
