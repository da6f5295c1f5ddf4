/*
 * Builds the input devices, destroying any left from an earlier call.
 */
#include "engine/input/input_system.h"

namespace OrvEngine {

bool CInputSystem::Init() {
    m_keyboard = std::make_unique<CKeyboard>();
    m_mouse = std::make_unique<CMouse>();
    return true;
}

} // namespace OrvEngine
