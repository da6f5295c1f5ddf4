// CMessage: one dialog event, aimed at a dialog by id (0: none).
#pragma once

#include "engine/core/base.h"
#include "engine/core/types.h"

namespace OrvEngine {

class CMessage : public CBase {
public:
    CMessage() = default;
    CMessage(u32 target, u32 kind, u32 p1, u32 p2) : target(target), kind(kind), p1(p1), p2(p2) {}

    // Copies the contents; each record keeps its own id.
    void Assign(const CMessage& other) {
        target = other.target;
        kind = other.kind;
        p1 = other.p1;
        p2 = other.p2;
    }
    void Clear() { target = kind = p1 = p2 = 0; }

    u32 target = 0;
    u32 kind = 0;
    u32 p1 = 0;
    u32 p2 = 0;
};

} // namespace OrvEngine
