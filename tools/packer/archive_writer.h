// Builds a resource archive image in memory: a 24-byte header, a table of 12-byte records, then each
// entry's data followed by its padded <cuename>"path"</cuename> name. Entries keep the given order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zxpack {

struct ArchiveEntry {
    std::string path; // relative, ASCII, forward slashes; the same path may appear twice
    std::vector<uint8_t> data;
};

// Why a path cannot name an archive entry, or "" when it can. An entry path is relative, in printable
// ASCII without double quotes, with forward slashes between non-empty segments, none "." or "..".
std::string ArchivePathFault(std::string_view path);

// Throws std::invalid_argument for a path that ArchivePathFault refuses and std::length_error when
// the archive would pass 4 GiB.
std::vector<uint8_t> BuildArchive(std::span<const ArchiveEntry> entries);

// The stored name of a path, zero-terminated and zero-padded to a multiple of 4 bytes.
std::string EntryName(const std::string& path);

} // namespace zxpack
