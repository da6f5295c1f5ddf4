// CVertexBufferManager: owns every vertex buffer; drawables hold an id instead of a buffer.
// Ids start at 1 and are never reused; 0 means no buffer.
#pragma once

#include <map>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "engine/core/singleton.h"
#include "engine/core/types.h"
#include "engine/device/vertex_buffer.h"

namespace OrvEngine {

class CVertexBufferManager : public CSingleton<CVertexBufferManager> {
public:
    CVertexBufferManager();
    ~CVertexBufferManager() override;

    // The singleton's own Create() and Destroy() stay reachable beside the buffer operations.
    using CSingleton<CVertexBufferManager>::Create;
    using CSingleton<CVertexBufferManager>::Destroy;

    int Create(u32 length, u32 fvf);
    // Nothing for 0 or an unknown id. The caller then sets its own id to 0.
    void Destroy(const int& id);
    // The empty buffer (no device buffer) for 0 or an unknown id.
    const boost::shared_ptr<CVertexBuffer>& Get(const int& id) const;

    // Device lost and reset: every live buffer in creation order.
    void OnLostDevice();
    void OnResetDevice();

private:
    boost::shared_ptr<CVertexBuffer> m_empty;
    std::map<int, boost::shared_ptr<CVertexBuffer>> m_buffers;
    std::vector<boost::shared_ptr<CVertexBuffer>> m_order;
    int m_nextId = 1;
};

} // namespace OrvEngine
