#include "game/app/font_list_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

CFontListWarmUp::CFontListWarmUp() {
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: the first font question reads the configuration, as without this.
    }
}

CFontListWarmUp::~CFontListWarmUp() {
    Wait();
}

void CFontListWarmUp::Wait() {
    if (m_thread.joinable())
        m_thread.join();
}
