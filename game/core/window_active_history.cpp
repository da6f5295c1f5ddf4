/*
 * Keeps the window's usability as a small shift register, newest value in element 0.
 */
#include "game/core/window_active_history.h"

#include "game/core/dxut_is_minimized.h"
#include "platform/dxut/dxut.h"

std::array<bool, 3> WindowActiveHistory = {true, true, true};

void UpdateActiveHistory() {
    // Oldest element first; the other order would copy the newest value through all the elements.
    WindowActiveHistory[2] = WindowActiveHistory[1];
    WindowActiveHistory[1] = WindowActiveHistory[0];
    WindowActiveHistory[0] = DXUTIsActive() && !DXUTIsMinimized() && !DXUTIsRenderingPaused();
}
