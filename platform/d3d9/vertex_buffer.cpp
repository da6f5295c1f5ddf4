/*
 * Stores vertices in a byte vector that is sized once at creation, so a pointer from Lock stays
 * valid for the buffer's lifetime. Lock and Unlock must alternate; a second Lock is refused until
 * the first is undone.
 */
#include "platform/d3d9/vertex_buffer.h"

#include <new>

namespace d3d9 {

VertexBuffer::VertexBuffer(UINT length) : bytes_(length) {}

VertexBuffer* VertexBuffer::Create(UINT length, HRESULT* result) {
    if (length == 0 || length > kMaxLength) {
        *result = D3DERR_INVALIDCALL;
        return nullptr;
    }
    try {
        VertexBuffer* buffer = new VertexBuffer(length);
        *result = D3D_OK;
        return buffer;
    } catch (const std::bad_alloc&) {
        *result = D3DERR_OUTOFVIDEOMEMORY;
        return nullptr;
    }
}

HRESULT VertexBuffer::Lock(UINT offset, UINT size, void** data, DWORD flags) {
    if (!data)
        return D3DERR_INVALIDCALL;
    *data = nullptr;
    // Subtracting cannot wrap because offset is already below the length. With 100 bytes and
    // offset 40, size 60 passes and 61 fails.
    if (locked_ || offset >= bytes_.size() || size > bytes_.size() - offset)
        return D3DERR_INVALIDCALL;
    *data = bytes_.data() + offset;
    locked_ = true;
    return D3D_OK;
}

HRESULT VertexBuffer::Unlock() {
    if (!locked_)
        return D3DERR_INVALIDCALL;
    locked_ = false;
    return D3D_OK;
}

} // namespace d3d9
