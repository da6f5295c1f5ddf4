/*
 * Keeps two tables of 256 keys, one following what is down now and one remembering a press until
 * it is asked about. ReportKeyState feeds them, GetAsyncKeyState reads them and clears the memory
 * of the keys asked for, and ReleaseAllKeys lifts all keys at once. These three share one mutex,
 * because the class has no lock and even a query writes.
 */
#include "platform/win32/key_state.h"

#include <mutex>

#include "platform/win32/win32.h"

namespace win32 {

void KeyStateLatch::OnKey(UINT virtualKey, bool down) {
    if (virtualKey > 0xFF)
        return;
    // A release leaves this set, so a tap that begins and ends between two queries still reads as
    // 1.
    if (down)
        pressed_[virtualKey] = true;
    down_[virtualKey] = down;
}

SHORT KeyStateLatch::QueryOne(unsigned key) {
    // A key newly pressed and still held gives 0x8001, then 0x8000 on the next query. As a SHORT,
    // a value with the top bit set is negative.
    const int state = (down_[key] ? 0x8000 : 0) | (pressed_[key] ? 1 : 0);
    pressed_[key] = false;
    return SHORT(state);
}

SHORT KeyStateLatch::Query(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 0xFF)
        return 0;
    unsigned left = 0;
    switch (unsigned(virtualKey)) {
    case VK_SHIFT:
        left = VK_LSHIFT;
        break;
    case VK_CONTROL:
        left = VK_LCONTROL;
        break;
    case VK_MENU:
        left = VK_LMENU;
        break;
    default:
        return QueryOne(unsigned(virtualKey));
    }
    // The bitwise operator makes all three calls run; a short-circuiting one could leave a latch
    // set. The right key's code is the left's plus one, as 0xA0 and 0xA1 for Shift.
    return SHORT(QueryOne(unsigned(virtualKey)) | QueryOne(left) | QueryOne(left + 1));
}

void KeyStateLatch::ReleaseAll() {
    // The latches stay, so a press made before the release is still reported once.
    down_.fill(false);
}

namespace {

std::mutex g_mutex;
KeyStateLatch g_keys;

} // namespace

void ReportKeyState(UINT virtualKey, bool down) {
    std::lock_guard lock(g_mutex);
    g_keys.OnKey(virtualKey, down);
}

void ReleaseAllKeys() {
    std::lock_guard lock(g_mutex);
    g_keys.ReleaseAll();
}

} // namespace win32

SHORT GetAsyncKeyState(int virtualKey) {
    std::lock_guard lock(win32::g_mutex);
    return win32::g_keys.Query(virtualKey);
}
