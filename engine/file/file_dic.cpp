/*
 * Checks an in-memory archive once, turns its table into a list of paths and byte ranges, and
 * serves lookups from that list. Load reads the header and records word by word and lets
 * ParseArchiveEntryName check each entry's range and name; Open narrows the requested path and
 * wraps the matching range in a CMemoryFile. Open finds nothing until a Load has succeeded.
 */
#include "engine/file/file_dic.h"

#include <new>
#include <vector>

#include "engine/file/archive_format.h"
#include "engine/file/memory_file.h"
#include "engine/file/parse_archive_entry_name.h"
#include "engine/file/wide_to_multi_byte.h"

namespace OrvEngine {

struct CFileDic::CFileDicImpl {
    const u8* archive = nullptr;
    u32 size = 0;
    std::vector<SFileEntry> entries;
};

namespace {

SArchiveHeader ReadHeader(const u8* at) {
    return {ReadArchiveWord(at),      ReadArchiveWord(at + 4),  ReadArchiveWord(at + 8),
            ReadArchiveWord(at + 12), ReadArchiveWord(at + 16), ReadArchiveWord(at + 20)};
}

SArchiveEntry ReadEntry(const u8* at) {
    return {ReadArchiveWord(at), ReadArchiveWord(at + 4), ReadArchiveWord(at + 8)};
}

} // namespace

CFileDic::CFileDic() : m_impl(std::make_unique<CFileDicImpl>()) {}

CFileDic::~CFileDic() = default;

void CFileDic::Load(const u8* archive, u32 size) {
    // Clearing first means a rejected archive leaves Open with nothing to match, even though an
    // earlier archive pointer stays set.
    m_impl->entries.clear();
    if (!archive || size < kArchiveHeaderSize)
        return;
    const SArchiveHeader header = ReadHeader(archive);
    if (header.version != kArchiveVersion || header.totalSize != size)
        return;
    // Summed in 64 bits so that a huge entryCount cannot wrap around and pass: two entries at
    // offset 24 need 24 + 12 * 2 = 48 bytes.
    if (header.tableOffset < kArchiveHeaderSize ||
        u64{header.tableOffset} + u64{kArchiveEntrySize} * header.entryCount > size)
        return;

    m_impl->archive = archive;
    m_impl->size = size;
    m_impl->entries.reserve(header.entryCount);
    for (u32 i = 0; i < header.entryCount; ++i) {
        const SArchiveEntry record = ReadEntry(archive + header.tableOffset + u64{kArchiveEntrySize} * i);
        m_impl->entries.push_back(ParseArchiveEntryName(record, archive, size));
    }
}

IFile* CFileDic::Open(const std::u16string& path) {
    if (!m_impl->archive || m_impl->size == 0)
        return nullptr;
    // Unusable entries carry an empty path; nothing may open them.
    const std::string narrow = WideToMultiByte(path);
    if (narrow.empty())
        return nullptr;
    for (const SFileEntry& entry : m_impl->entries) {
        if (entry.path == narrow)
            return new (std::nothrow) CMemoryFile(m_impl->archive, entry.dataOffset, entry.size);
    }
    return nullptr;
}

} // namespace OrvEngine
