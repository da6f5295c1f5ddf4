// fontconfig reads its configuration and font caches on first use, a good part of the start-up:
// read on a thread of its own while the window and the device are made, and waited for before the
// engine looks for its fonts. Nothing else changes: the same configuration answers the same questions.
#pragma once

#include <thread>

class CFontListWarmUp {
public:
    CFontListWarmUp();
    ~CFontListWarmUp();
    CFontListWarmUp(const CFontListWarmUp&) = delete;
    CFontListWarmUp& operator=(const CFontListWarmUp&) = delete;

    void Wait();

private:
    std::thread m_thread;
};
