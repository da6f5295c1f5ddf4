// Window message numbers and the constants carried in their parameters.
#pragma once

#include "platform/win32/types.h"

inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_ACTIVATEAPP = 0x001C;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
// The three WM_SYS key messages are their plain counterparts plus 4: WM_KEYDOWN 0x0100 becomes
// 0x0104.
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_SYSKEYUP = 0x0105;
inline constexpr UINT WM_SYSCHAR = 0x0106;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113;
// Mouse numbers run without a gap to 0x020D, so one filter range covers them. Each button has
// three in a row: down, up, double click.
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_MBUTTONUP = 0x0208;
inline constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
inline constexpr UINT WM_MOUSEWHEEL = 0x020A;
inline constexpr UINT WM_XBUTTONDOWN = 0x020B;
inline constexpr UINT WM_XBUTTONUP = 0x020C;
inline constexpr UINT WM_XBUTTONDBLCLK = 0x020D;
inline constexpr UINT WM_DEVICECHANGE = 0x0219;
inline constexpr UINT WM_IME_CONTROL = 0x0283;
// Numbers from here up to 0x7FFF are for a window class's own messages.
inline constexpr UINT WM_USER = 0x0400;

// WM_SYSCOMMAND: wParam & 0xFFF0.
inline constexpr WPARAM SC_SIZE = 0xF000;
// The low four bits are zero in each command because the system may use them in wParam: 0xF012 &
// 0xFFF0 gives SC_MOVE.
inline constexpr WPARAM SC_MOVE = 0xF010;
inline constexpr WPARAM SC_MINIMIZE = 0xF020;
inline constexpr WPARAM SC_MAXIMIZE = 0xF030;
inline constexpr WPARAM SC_CLOSE = 0xF060;
inline constexpr WPARAM SC_KEYMENU = 0xF100;
inline constexpr WPARAM SC_RESTORE = 0xF120;

// WM_ACTIVATE: LOWORD(wParam).
inline constexpr WPARAM WA_INACTIVE = 0;
inline constexpr WPARAM WA_ACTIVE = 1;
inline constexpr WPARAM WA_CLICKACTIVE = 2;

// WM_SIZE: wParam.
inline constexpr WPARAM SIZE_RESTORED = 0;
inline constexpr WPARAM SIZE_MINIMIZED = 1;
inline constexpr WPARAM SIZE_MAXIMIZED = 2;

// Mouse messages: wParam button flags; lParam packs the client position as (y << 16) | x.
inline constexpr WPARAM MK_LBUTTON = 0x0001;
// Single bits, so they combine: the left button with Shift held is 0x0005.
inline constexpr WPARAM MK_RBUTTON = 0x0002;
inline constexpr WPARAM MK_SHIFT = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;
inline constexpr WPARAM MK_MBUTTON = 0x0010;
inline constexpr WPARAM MK_XBUTTON1 = 0x0020;
inline constexpr WPARAM MK_XBUTTON2 = 0x0040;
// These name the button in the high word of wParam for the WM_XBUTTON messages; the MK_ flags are
// in the low word.
inline constexpr WORD XBUTTON1 = 0x0001;
inline constexpr WORD XBUTTON2 = 0x0002;
inline constexpr int WHEEL_DELTA = 120;

// Each half is cut to 16 bits before joining, or a negative x would overwrite y: (-1, 2) gives
// 0x0002FFFF. Going through uint32_t keeps a negative y from spreading into the upper half of a
// 64-bit LPARAM.
constexpr LPARAM MAKELPARAM(int low, int high) {
    return LPARAM(uint32_t(WORD(low)) | (uint32_t(WORD(high)) << 16));
}
// The cast to SHORT brings the sign back: a low word of 0xFFFF is -1, as happens with a position
// left of the client area.
constexpr int GET_X_LPARAM(LPARAM lp) {
    return int(SHORT(LOWORD(uintptr_t(lp))));
}
constexpr int GET_Y_LPARAM(LPARAM lp) {
    return int(SHORT(HIWORD(uintptr_t(lp))));
}
// Signed like the positions: a high word of 0xFF88 is -120, one notch towards the user.
constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM wp) {
    return int(SHORT(HIWORD(wp)));
}

// Key messages: lParam bits.
inline constexpr LPARAM KF_EXTENDED_BIT = LPARAM(1) << 24;
inline constexpr LPARAM KF_ALTDOWN_BIT = LPARAM(1) << 29;
// Set when the key was already down before the message, which tells auto-repeat from a first
// press.
inline constexpr LPARAM KF_REPEAT_BIT = LPARAM(1) << 30;
inline constexpr LPARAM KF_UP_BIT = LPARAM(1u) << 31;

// WM_DEVICECHANGE.
inline constexpr WPARAM DBT_DEVICEREMOVECOMPLETE = 0x8004;
inline constexpr DWORD DBT_DEVTYP_VOLUME = 2;
inline constexpr WORD DBTF_MEDIA = 0x0001;

// The common start of device broadcasts. A handler checks dbch_devicetype here before casting to
// DEV_BROADCAST_VOLUME, so the first three fields of both structs must keep the same types and
// order.
struct DEV_BROADCAST_HDR {
    DWORD dbch_size;
    DWORD dbch_devicetype;
    DWORD dbch_reserved;
};

struct DEV_BROADCAST_VOLUME {
    DWORD dbcv_size;
    DWORD dbcv_devicetype;
    DWORD dbcv_reserved;
    // Several drives can be named at once: 0x0000000C means C and D.
    DWORD dbcv_unitmask; // bit 0 = drive A
    // DBTF_MEDIA here means the medium changed, not the drive itself.
    WORD dbcv_flags;
};

// WM_IME_CONTROL: wParam.
inline constexpr WPARAM IMC_CLOSESTATUSWINDOW = 0x0021;
