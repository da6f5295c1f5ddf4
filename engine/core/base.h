// CBase: the root of every engine object; hands out ids from one process-wide counter.
#pragma once

#include "engine/core/types.h"

namespace OrvEngine {

// Ids are never reused, so other objects may refer to an engine object by id across steps
// (id 0 is taken by the message manager's first record and therefore means "none" for dialogs).
class CBase {
public:
    CBase();
    CBase(const CBase&) = delete;
    CBase& operator=(const CBase&) = delete;
    virtual ~CBase() = default;

    u32 GetId() const { return m_id; }

private:
    const u32 m_id;
};

} // namespace OrvEngine
