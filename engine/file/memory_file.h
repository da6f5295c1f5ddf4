// CMemoryFile: an IFile over one entry of an archive in memory. Copies and owns nothing; the archive
// bytes must outlive it.
#pragma once

#include <boost/noncopyable.hpp>

#include "engine/file/file.h"

namespace OrvEngine {

class CMemoryFile : public IFile, private boost::noncopyable {
public:
    CMemoryFile(const u8* archive, u32 dataOffset, u32 size);

    void ReservedOp() override {}
    u32 GetSize() override { return m_size; }
    // Never reads past the entry: a request beyond its end copies what is left and returns false.
    bool Read(void* dst, u32 count, u32* got) override;
    bool ReservedIo(u32, u32, u32) override { return true; }

private:
    u32 m_dataOffset;
    u32 m_size;
    u32 m_position = 0;
    const u8* m_archive;
};

} // namespace OrvEngine
