/*
 * Combines the framework's two separate minimized flags; either one is enough.
 */
#include "game/core/dxut_is_minimized.h"

#include "platform/dxut/dxut.h"

bool DXUTIsMinimized() {
    return GetDXUTState().GetMinimized() || GetDXUTState().GetMinimizedWhileFullscreen();
}
