// The serving side of a published window: a thread of its own accepts the other copies on the
// window's listening socket and answers them, so they get their answer even while the window thread
// is busy (inside a message box, or stalled). What they ask of the window itself is carried out by
// the window thread, through Exchange.
//
// No client can stop, slow or end the program: at most kMaxClients are held at once, each for at
// most kClientLifetimeMs, each read takes what is there in one call, and a client that sends more
// than a copy would, or anything else, is dropped.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace win32 {

class RemoteWindowServer {
public:
    static constexpr size_t kMaxClients = 8;
    static constexpr int kClientLifetimeMs = 1000;
    // How long a question about the window waits for the window thread's fresh answer before the
    // last known one is given.
    static constexpr int kFreshAnswerMs = 200;

    // Takes over a listening, non-blocking socket; iconic is the window's state now.
    RemoteWindowServer(int listener, bool iconic);
    // Stops the thread and closes every socket.
    ~RemoteWindowServer();
    RemoteWindowServer(const RemoteWindowServer&) = delete;
    RemoteWindowServer& operator=(const RemoteWindowServer&) = delete;

    struct Asked {
        bool raise = false;
        bool restore = false;
    };
    // Window thread, whenever it reads its messages: the window's state now, in exchange for what
    // clients have asked for since the last call.
    Asked Exchange(bool iconic);

private:
    struct Client;
    void Run();

    int m_listener;
    int m_wake; // an eventfd: the thread is stopping, or a fresh answer is there
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_iconic;
    std::atomic<uint64_t> m_generation = 0; // counts the window thread's fresh answers
    std::atomic<bool> m_waiting = false;    // a question waits for a fresh answer
    std::atomic<bool> m_raise = false;
    std::atomic<bool> m_restore = false;
    std::thread m_thread;
};

} // namespace win32
