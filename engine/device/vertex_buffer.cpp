/*
 * Pairs a managed device buffer with a flag saying that its vertices are still owed: Create drops
 * the old buffer and raises the flag, and a successful Upload clears it.
 */
#include "engine/device/vertex_buffer.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d9/d3d9.h"
#include "platform/dxut/dxut.h"

namespace OrvEngine {

CVertexBuffer::CVertexBuffer(u32 length, u32 fvf) : m_length(length), m_fvf(fvf) {}

CVertexBuffer::~CVertexBuffer() {
    Release();
}

void CVertexBuffer::Create() {
    Release();
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    if (device && m_length != 0 && m_fvf != 0) {
        IDirect3DVertexBuffer9* buffer = nullptr;
        if (SUCCEEDED(device->CreateVertexBuffer(m_length, 0, m_fvf, D3DPOOL_MANAGED, &buffer, nullptr)))
            m_buffer = buffer;
        else if (buffer)
            buffer->Release();
    }
    // Raised even if no buffer was made; Upload then returns false and the flag stays up.
    m_needsUpload = 1;
}

void CVertexBuffer::Release() {
    if (m_buffer) {
        m_buffer->Release();
        m_buffer = nullptr;
    }
}

bool CVertexBuffer::Upload(const void* data, u32 bytes) {
    if (!m_buffer)
        return false;
    void* bits = nullptr;
    if (FAILED(m_buffer->Lock(0, m_length, &bits, 0)) || !bits)
        return false;
    // Capped at the buffer's length: 100 bytes offered to an 80-byte buffer copy 80.
    std::memcpy(bits, data, std::min(bytes, m_length));
    m_buffer->Unlock();
    m_needsUpload = 0;
    return true;
}

} // namespace OrvEngine
