#include "platform/win32/remote_server.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "platform/win32/poll_timeout.h"
#include "platform/win32/remote_request.h"

namespace win32 {

namespace {

using Clock = std::chrono::steady_clock;

// After a failure for want of a resource, the pause before the next try.
constexpr int kRetryMs = 100;

// Fails only when the counter is full, and then the thread is woken anyway.
void Wake(int eventFd) {
    const uint64_t one = 1;
    while (write(eventFd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void Drain(int eventFd) {
    uint64_t count = 0;
    while (read(eventFd, &count, sizeof count) < 0 && errno == EINTR) {
    }
}

} // namespace

struct RemoteWindowServer::Client {
    int fd;
    Clock::time_point dropAt;
    RemoteRequestReader reader;
    size_t unanswered = 0; // questions about the window not yet answered
    uint64_t askedAt = 0;  // the generation when they were asked
    Clock::time_point answerBy;
};

RemoteWindowServer::RemoteWindowServer(int listener, bool iconic)
    : m_listener(listener), m_wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), m_iconic(iconic) {
    m_thread = std::thread([this] { Run(); });
}

RemoteWindowServer::~RemoteWindowServer() {
    m_stop = true;
    Wake(m_wake);
    m_thread.join();
    close(m_wake);
    close(m_listener);
}

RemoteWindowServer::Asked RemoteWindowServer::Exchange(bool iconic) {
    m_iconic = iconic;
    if (m_waiting.exchange(false)) {
        ++m_generation;
        Wake(m_wake);
    }
    Asked asked;
    asked.raise = m_raise.exchange(false);
    asked.restore = m_restore.exchange(false);
    return asked;
}

void RemoteWindowServer::Run() {
    std::vector<Client> clients;
    std::vector<pollfd> watched;
    auto drop = [](Client& client) {
        close(client.fd);
        client.fd = -1;
    };
    // After a failed accept (no descriptor left) the connection stays queued and the listener stays
    // readable: wait a while instead of trying again at once.
    Clock::time_point acceptAgainAt{};
    while (!m_stop) {
        Clock::time_point now = Clock::now();
        int timeoutMs = -1;
        const bool accepting = clients.size() < kMaxClients && now >= acceptAgainAt;
        if (now < acceptAgainAt)
            timeoutMs = PollTimeoutMs(acceptAgainAt, now);
        watched.assign({pollfd{m_wake, POLLIN, 0}, pollfd{m_listener, short(accepting ? POLLIN : 0), 0}});
        for (const Client& client : clients) {
            watched.push_back(pollfd{client.fd, POLLIN, 0});
            Clock::time_point due = client.dropAt;
            if (client.unanswered)
                due = std::min(due, client.answerBy);
            const int wait = PollTimeoutMs(due, now);
            timeoutMs = timeoutMs < 0 ? wait : std::min(timeoutMs, wait);
        }
        if (poll(watched.data(), watched.size(), timeoutMs) < 0) {
            // Interrupted, or short of kernel memory for a moment: serving goes on after a pause.
            if (errno != EINTR)
                std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
            continue;
        }
        if (watched[0].revents)
            Drain(m_wake);
        now = Clock::now();

        // What the clients sent: one read each of what is there.
        for (size_t i = 0; i < clients.size(); ++i) {
            Client& client = clients[i];
            if (!watched[i + 2].revents)
                continue;
            char bytes[kMaxRequestBytes + 1];
            const ssize_t got = recv(client.fd, bytes, sizeof bytes, MSG_DONTWAIT);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
            if (got <= 0) {
                drop(client);
                continue;
            }
            const RemoteRequestReader::Requests requests = client.reader.Read({bytes, size_t(got)});
            if (requests.drop) {
                drop(client);
                continue;
            }
            if (requests.raise)
                m_raise = true;
            if (requests.restore)
                m_restore = true;
            if (requests.iconicQuestions) {
                if (!client.unanswered) {
                    client.askedAt = m_generation;
                    client.answerBy = now + std::chrono::milliseconds(kFreshAnswerMs);
                    m_waiting = true; // after reading the generation: the window thread's next answer counts
                }
                client.unanswered += requests.iconicQuestions;
            }
        }

        // Answers: fresh from the window thread, or the last known state once it took too long.
        const uint64_t generation = m_generation;
        const std::string answer(kMaxRequestBytes, m_iconic ? 1 : 0);
        for (Client& client : clients) {
            if (client.fd < 0 || !client.unanswered ||
                (generation == client.askedAt && now < client.answerBy))
                continue;
            if (send(client.fd, answer.data(), client.unanswered, MSG_DONTWAIT | MSG_NOSIGNAL) !=
                ssize_t(client.unanswered)) {
                drop(client);
                continue;
            }
            client.unanswered = 0;
        }

        for (Client& client : clients)
            if (client.fd >= 0 && now >= client.dropAt)
                drop(client);
        std::erase_if(clients, [](const Client& client) { return client.fd < 0; });

        if (watched[1].revents) {
            while (clients.size() < kMaxClients) {
                const int fd = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (fd < 0) {
                    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED)
                        acceptAgainAt = now + std::chrono::milliseconds(kRetryMs);
                    break;
                }
                clients.push_back(
                    Client{fd, now + std::chrono::milliseconds(kClientLifetimeMs), {}, 0, 0, now});
            }
        }
        if (std::none_of(clients.begin(), clients.end(), [](const Client& c) { return c.unanswered > 0; }))
            m_waiting = false;
    }
    for (Client& client : clients)
        drop(client);
}

} // namespace win32
