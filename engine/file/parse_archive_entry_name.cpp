/*
 * Validates one table record and cuts the path from between the two markers of its stored name;
 * any failed check yields the unusable entry.
 */
#include "engine/file/parse_archive_entry_name.h"

#include <cstring>
#include <string_view>

namespace OrvEngine {

SFileEntry ParseArchiveEntryName(const SArchiveEntry& record, const u8* archive, u32 archiveSize) {
    const SFileEntry unusable{{}, 0, 0};
    if (u64{record.dataOffset} + record.size > archiveSize || record.nameOffset >= archiveSize)
        return unusable;

    const char* name = reinterpret_cast<const char*>(archive + record.nameOffset);
    // The search is bounded by the archive's end, so an unterminated name is rejected instead of
    // being read past it.
    const void* end = std::memchr(name, '\0', archiveSize - record.nameOffset);
    if (!end)
        return unusable;
    const std::string_view text(name, static_cast<const char*>(end) - name);

    constexpr std::string_view kOpen = "<cuename>\"";
    constexpr std::string_view kClose = "\"</cuename>";
    const size_t open = text.find(kOpen);
    const size_t close = text.find(kClose);
    if (open == std::string_view::npos || close == std::string_view::npos || close < open + kOpen.size())
        return unusable;
    // With the opening marker at 0 and the closing one at 13, the path starts at 10 and is 3
    // characters long.
    const size_t start = open + kOpen.size();
    return {std::string(text.substr(start, close - start)), record.dataOffset, record.size};
}

} // namespace OrvEngine
