/*
 * Copies an object's x and y out and in; z is set elsewhere.
 */
#include "engine/core/object.h"

namespace OrvEngine {

void CObject::GetPosition(f32* x, f32* y) {
    if (x)
        *x = m_position.x;
    if (y)
        *y = m_position.y;
}

void CObject::SetPosition(f32 x, f32 y) {
    m_position.x = x;
    m_position.y = y;
}

} // namespace OrvEngine
