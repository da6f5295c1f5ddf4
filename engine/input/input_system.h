// CInputSystem: the singleton that owns the engine's keyboard and mouse.
#pragma once

#include <memory>

#include "engine/core/singleton.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"

namespace OrvEngine {

class CInputSystem : public CSingleton<CInputSystem> {
public:
    ~CInputSystem() override = default;

    // Creates a fresh keyboard and mouse with nothing down and nothing queued.
    bool Init();

    // Null until Init.
    CKeyboard* GetKeyboard() const { return m_keyboard.get(); }
    CMouse* GetMouse() const { return m_mouse.get(); }

private:
    std::unique_ptr<CKeyboard> m_keyboard;
    std::unique_ptr<CMouse> m_mouse;
};

} // namespace OrvEngine
