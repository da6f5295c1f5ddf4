// IFile: a read-only file handed out by the file dictionary; deleted by whoever opened it.
#pragma once

#include "engine/core/types.h"

namespace OrvEngine {

class IFile {
public:
    virtual ~IFile() = default;
    // Kept for the interface's shape; no effect.
    virtual void ReservedOp() = 0;
    virtual u32 GetSize() = 0;
    // Copies up to count bytes from the read position and advances it; *got (when not null) receives
    // the bytes copied. False when fewer than count bytes were left.
    virtual bool Read(void* dst, u32 count, u32* got) = 0;
    // Kept for the interface's shape; succeeds and does nothing.
    virtual bool ReservedIo(u32, u32, u32) = 0;
};

} // namespace OrvEngine
