/*
 * Serves reads by copying from the archive bytes at an advancing position.
 */
#include "engine/file/memory_file.h"

#include <algorithm>
#include <cstring>

namespace OrvEngine {

CMemoryFile::CMemoryFile(const u8* archive, u32 dataOffset, u32 size)
    : m_dataOffset(dataOffset), m_size(size), m_archive(archive) {}

bool CMemoryFile::Read(void* dst, u32 count, u32* got) {
    // The position never passes m_size, so the subtraction cannot wrap: with size 10, position 8
    // and count 4, 2 bytes are copied.
    const u32 copied = std::min(count, m_size - m_position);
    if (copied > 0)
        std::memcpy(dst, m_archive + m_dataOffset + m_position, copied);
    m_position += copied;
    if (got)
        *got = copied;
    return copied == count;
}

} // namespace OrvEngine
