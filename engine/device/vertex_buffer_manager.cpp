/*
 * Holds each buffer in a map for lookup by id and in a vector for creation order, so Create and
 * Destroy must change both together.
 */
#include "engine/device/vertex_buffer_manager.h"

#include <algorithm>

namespace OrvEngine {

CVertexBufferManager::CVertexBufferManager() : m_empty(new CVertexBuffer(0, 0)) {}

CVertexBufferManager::~CVertexBufferManager() {
    m_order.clear();
    m_buffers.clear();
    m_empty.reset();
}

int CVertexBufferManager::Create(u32 length, u32 fvf) {
    const int id = m_nextId++;
    boost::shared_ptr<CVertexBuffer> buffer(new CVertexBuffer(length, fvf));
    buffer->Create();
    m_buffers[id] = buffer;
    m_order.push_back(buffer);
    return id;
}

void CVertexBufferManager::Destroy(const int& id) {
    const auto it = m_buffers.find(id);
    if (it == m_buffers.end())
        return;
    // The search finds its entry because Create puts each buffer in both containers. A shared_ptr
    // kept elsewhere outlives this, but no longer follows device resets.
    m_order.erase(std::find(m_order.begin(), m_order.end(), it->second));
    m_buffers.erase(it);
}

const boost::shared_ptr<CVertexBuffer>& CVertexBufferManager::Get(const int& id) const {
    const auto it = m_buffers.find(id);
    // The reference points into the map, so it ends when that id is destroyed.
    return it == m_buffers.end() ? m_empty : it->second;
}

void CVertexBufferManager::OnLostDevice() {
    for (const auto& buffer : m_order)
        buffer->Release();
}

void CVertexBufferManager::OnResetDevice() {
    for (const auto& buffer : m_order)
        buffer->Create();
}

} // namespace OrvEngine
