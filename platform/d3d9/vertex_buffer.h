// Vertex buffers: bytes in memory, written between Lock and Unlock; kept across device resets.
#pragma once

#include <vector>

#include "platform/d3d9/d3d9.h"

namespace d3d9 {

class VertexBuffer final : public ComObject<IDirect3DVertexBuffer9> {
public:
    static constexpr UINT kMaxLength = 64u << 20;

    // Null when the length is 0 or above kMaxLength, or memory runs out (*result says which).
    static VertexBuffer* Create(UINT length, HRESULT* result);

    // size 0 locks from offset to the end.
    HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags) override;
    HRESULT Unlock() override;

    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    explicit VertexBuffer(UINT length);

    bool locked_ = false;
    std::vector<uint8_t> bytes_;
};

} // namespace d3d9
