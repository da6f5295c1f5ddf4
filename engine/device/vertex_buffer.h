// CVertexBuffer: one managed device vertex buffer, remade after a device reset.
// Its owner copies the vertices in whenever the needs-upload flag is set.
#pragma once

#include "engine/core/types.h"

class IDirect3DVertexBuffer9;

namespace OrvEngine {

class CVertexBuffer {
public:
    CVertexBuffer(u32 length, u32 fvf);
    CVertexBuffer(const CVertexBuffer&) = delete;
    CVertexBuffer& operator=(const CVertexBuffer&) = delete;
    ~CVertexBuffer();

    // Makes the device buffer when length and FVF are both set; always raises the needs-upload flag.
    void Create();
    void Release();

    // Copies the first bytes of data into the buffer and clears the needs-upload flag.
    // A failed lock leaves the flag set, so the next draw tries again.
    bool Upload(const void* data, u32 bytes);

    u32 GetLength() const { return m_length; }
    u32 GetFVF() const { return m_fvf; }
    IDirect3DVertexBuffer9* GetBuffer() const { return m_buffer; }
    bool NeedsUpload() const { return m_needsUpload != 0; }

private:
    u32 m_length;
    u32 m_fvf;
    IDirect3DVertexBuffer9* m_buffer = nullptr;
    u8 m_needsUpload = 0;
};

} // namespace OrvEngine
