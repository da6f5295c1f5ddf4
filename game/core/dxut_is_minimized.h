// The framework's minimized state, which it keeps but does not report on its own.
#pragma once

// True when the window is minimized, in a window or from full screen.
bool DXUTIsMinimized();
