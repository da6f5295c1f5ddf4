// Pack::cUnpacker: copies a sound archive and checks its header, table and entries. Nothing is
// rewritten in the copy; entries keep offsets, which are checked to lie inside it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Pack {

struct Entry {
    uint32_t dataOffset = 0;
    uint32_t size = 0;
    bool dataInside = false; // false: the entry cannot be opened
    uint32_t nameOffset = 0;
    uint32_t nameLength = 0; // up to the name's zero byte; 0 when it has none inside the archive
};

struct Archive {
    std::vector<uint8_t> bytes;
    std::vector<Entry> entries; // table order, one per record, so indices stay the entries' identities

    const uint8_t* Data(const Entry& entry) const { return bytes.data() + entry.dataOffset; }
    std::string_view Name(const Entry& entry) const {
        return {reinterpret_cast<const char*>(bytes.data()) + entry.nameOffset, entry.nameLength};
    }
};

class cUnpacker {
public:
    virtual ~cUnpacker() = default;

    // Nothing when the archive is refused: shorter than its header, a version other than 3, a
    // total-size word other than size, or a table that does not fit.
    std::optional<Archive> Unpack(const void* data, uint32_t size) const;
};

} // namespace Pack
