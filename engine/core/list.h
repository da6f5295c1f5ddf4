// CList<T>: an ordered, growable list of T pointers that never owns its elements (except through DeleteAll).
#pragma once

#include <algorithm>
#include <cassert>
#include <vector>

#include "engine/core/types.h"

namespace OrvEngine {

// Elements may be null and may repeat. Callers walk by index and re-read GetCount each time,
// so an element appended during a walk is visited by that walk.
template <typename T>
class CList {
public:
    CList() = default;
    virtual ~CList() = default;

    void PushBack(T* item) { m_items.push_back(item); }

    // Erases the first occurrence only; never deletes.
    void Remove(T* item) {
        const auto it = std::find(m_items.begin(), m_items.end(), item);
        if (it != m_items.end())
            m_items.erase(it);
    }

    i32 IndexOf(T* item) const {
        const auto it = std::find(m_items.begin(), m_items.end(), item);
        return it == m_items.end() ? -1 : static_cast<i32>(it - m_items.begin());
    }

    // Looks at the elements themselves only; T must derive from CBase and no element may be null.
    T* FindById(u32 id) const {
        for (T* item : m_items)
            if (item->GetId() == id)
                return item;
        return nullptr;
    }

    i32 GetCount() const { return static_cast<i32>(m_items.size()); }

    T*& GetAt(i32 i) {
        assert(i >= 0 && i < GetCount());
        return m_items[static_cast<size_t>(i)];
    }
    T* GetAt(i32 i) const {
        assert(i >= 0 && i < GetCount());
        return m_items[static_cast<size_t>(i)];
    }

    void Clear() { m_items.clear(); }

    // Deletes every non-null element once, in order, then empties the list. Each entry is
    // nulled before its object is deleted, so a destructor that touches this list sees no dangling entry.
    void DeleteAll() {
        for (size_t i = 0; i < m_items.size(); ++i) {
            T* item = m_items[i];
            m_items[i] = nullptr;
            delete item;
        }
        m_items.clear();
    }

private:
    std::vector<T*> m_items;
};

} // namespace OrvEngine
