/*
 * Lays an archive out in two passes over the entries. The first checks each path and adds up the
 * exact size, so a bad path or an oversized archive is refused before the image is allocated. The
 * second fills the zeroed image by absolute offset, using the same name builder as the first,
 * which is what keeps sizes and offsets in agreement.
 */
#include "tools/packer/archive_writer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zxpack {

namespace {

constexpr uint32_t kVersion = 3;
constexpr uint32_t kHeaderSize = 24;
constexpr uint32_t kRecordSize = 12;
constexpr std::string_view kOpenMarker = "<cuename>\"";
constexpr std::string_view kCloseMarker = "\"</cuename>";

// Stores the low 32 bits of value, lowest byte first. The range must already exist in out, and
// larger values would lose their top bits, so BuildArchive checks the total beforehand.
void PutWord(std::vector<uint8_t>& out, uint64_t at, uint64_t value) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

std::string ArchivePathFault(std::string_view path) {
    if (path.empty())
        return "the path is empty";
    for (const char c : path) {
        // Where char is signed, bytes from 0x80 up would be negative; the cast lets the range test
        // see them as 128 to 255.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || byte < 0x20 || byte >= 0x7F)
            return "only printable ASCII without double quotes can be stored";
        if (c == '\\')
            return "segments are separated by forward slashes";
    }
    if (path.front() == '/')
        return "the path is absolute";
    // The bound is <= so that a trailing slash is caught: for "a/" the second round starts at 2,
    // the size, and finds an empty segment. After the last segment start becomes size + 1 and the
    // loop ends.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty())
            return "the path has an empty segment";
        if (segment == "." || segment == "..")
            return "the path has a '" + std::string(segment) + "' segment";
        start = end + 1;
    }
    // Readers take the name up to the first closing marker, searched from the name's start: a path
    // that begins with the marker's text after its quote would read back empty.
    if (path.starts_with(kCloseMarker.substr(1)))
        return "the path begins with " + std::string(kCloseMarker.substr(1));
    return {};
}

std::string EntryName(const std::string& path) {
    std::string name = std::string(kOpenMarker) + path + std::string(kCloseMarker);
    // One zero is added unconditionally, so a name whose length is already a multiple of 4 still
    // gets a terminator. For "a.txt" the markers and path take 26 bytes, the terminator makes 27
    // and padding 28.
    name.push_back('\0');
    while (name.size() % 4 != 0)
        name.push_back('\0');
    return name;
}

std::vector<uint8_t> BuildArchive(std::span<const ArchiveEntry> entries) {
    uint64_t total = kHeaderSize + uint64_t{kRecordSize} * entries.size();
    for (const ArchiveEntry& entry : entries) {
        if (const std::string fault = ArchivePathFault(entry.path); !fault.empty())
            throw std::invalid_argument("archive path " + entry.path + " refused: " + fault);
        total += entry.data.size() + EntryName(entry.path).size();
    }
    if (total > std::numeric_limits<uint32_t>::max())
        throw std::length_error("archive would exceed 4 GiB");

    std::vector<uint8_t> out(total, 0);
    PutWord(out, 0, total);
    PutWord(out, 4, kVersion);
    PutWord(out, 8, 20); // offset of the header's last word
    PutWord(out, 12, kHeaderSize);
    PutWord(out, 16, entries.size());
    PutWord(out, 20, 0);

    // Data begins right behind the record table. With one entry "a.txt" of 5 bytes, the data is at
    // 36, its name at 41 and the total is 69; data itself is not padded.
    uint64_t at = kHeaderSize + uint64_t{kRecordSize} * entries.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        const ArchiveEntry& entry = entries[i];
        const std::string name = EntryName(entry.path);
        const uint64_t record = kHeaderSize + kRecordSize * i;
        // A record holds the data size, the data offset and the name offset, both offsets counted
        // from the start of the archive.
        PutWord(out, record, entry.data.size());
        PutWord(out, record + 4, at);
        PutWord(out, record + 8, at + entry.data.size());
        std::copy(entry.data.begin(), entry.data.end(), out.begin() + at);
        at += entry.data.size();
        std::copy(name.begin(), name.end(), out.begin() + at);
        at += name.size();
    }
    return out;
}

} // namespace zxpack
