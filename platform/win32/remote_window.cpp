/*
 * Lets one copy of the program find and steer another's window through a Unix socket named after
 * the window's class and title. On the serving side, PublishWindow binds the socket and starts a
 * RemoteWindowServer, and ServeRemoteRequests applies on the window thread what clients asked for.
 * On the asking side, FindWindowW connects and returns the address of a RemoteWindow as the
 * handle, which the Remote functions look up before sending a one-byte request. A single deadline,
 * set in FindWindowW, covers the connection and the later requests on that handle.
 */
#include "platform/win32/remote_window.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/poll_timeout.h"
#include "platform/win32/remote_request.h"
#include "platform/win32/remote_server.h"
#include "platform/win32/runtime_folder.h"
#include "platform/win32/win32.h"

namespace win32 {

namespace {

using Clock = std::chrono::steady_clock;

// Room for a burst of copies started at once; the server takes them a handful at a time.
constexpr int kBacklog = 16;
constexpr auto kConnectRetry = std::chrono::milliseconds(10);

struct RemoteWindow {
    int fd;
    Clock::time_point giveUpAt;
};

// No lock guards this, so PublishWindow and ServeRemoteRequests must run on the same thread.
struct Publication {
    HWND window = nullptr;
    std::unique_ptr<RemoteWindowServer> server;
};

Publication& Published() {
    static Publication publication;
    return publication;
}

// The entries are allocated one by one because their addresses serve as handles, which must not
// move when the vector grows.
std::vector<std::unique_ptr<RemoteWindow>>& Remotes() {
    static std::vector<std::unique_ptr<RemoteWindow>> remotes;
    return remotes;
}

// Handles may be made and asked about on any thread.
std::mutex& RemotesMutex() {
    static std::mutex mutex;
    return mutex;
}

// Null names count as empty, so class "A" with no title becomes "A.". A slash is refused because
// it would point into another folder.
bool SocketAddress(LPCWSTR className, LPCWSTR windowName, sockaddr_un* address) {
    std::u16string name = className ? className : u"";
    name += u".";
    name += windowName ? windowName : u"";
    if (name.find(u'/') != std::u16string::npos)
        return false;
    const std::string path = KernelObjectPath(name, ".window");
    // The >= leaves room for the terminator, which the copy below includes.
    if (path.empty() || path.size() >= sizeof(address->sun_path))
        return false;
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

// A full backlog (a copy that does not accept) answers EAGAIN at once: try again until the time is up.
int Connect(const sockaddr_un& address, Clock::time_point giveUpAt) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    for (;;) {
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return fd;
        if (errno == EINPROGRESS) {
            // Becoming writable only says that the attempt has ended; SO_ERROR says whether it
            // succeeded.
            pollfd wait{fd, POLLOUT, 0};
            int error = 0;
            socklen_t size = sizeof error;
            if (poll(&wait, 1, PollTimeoutMs(giveUpAt)) == 1 &&
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
                return fd;
            break;
        }
        if ((errno != EAGAIN && errno != EINTR) || Clock::now() >= giveUpAt)
            break;
        // Never sleeps past the deadline: with 3 ms left it waits 3 ms, not 10.
        std::this_thread::sleep_for(std::min<Clock::duration>(kConnectRetry, giveUpAt - Clock::now()));
    }
    close(fd);
    return -1;
}

// Compares addresses without dereferencing the handle, so a local window's handle can be passed
// too. The result is used after the lock is released, which relies on entries not being removed
// from the list.
RemoteWindow* AsRemote(HWND window) {
    std::lock_guard lock(RemotesMutex());
    for (const auto& remote : Remotes())
        if (reinterpret_cast<HWND>(remote.get()) == window)
            return remote.get();
    return nullptr;
}

// MSG_NOSIGNAL turns a peer that has gone into a failed send instead of a SIGPIPE that could end
// the program. Past the deadline poll does not wait, but a socket that is ready still sends.
bool Send(const RemoteWindow& remote, char request) {
    pollfd wait{remote.fd, POLLOUT, 0};
    return poll(&wait, 1, PollTimeoutMs(remote.giveUpAt)) == 1 &&
           send(remote.fd, &request, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1;
}

} // namespace

bool PublishWindow(HWND window, LPCWSTR className, LPCWSTR windowName) {
    Publication& publication = Published();
    if (!window || (publication.server && IsWindow(publication.window)))
        return false;
    // The server of a window that no longer exists must stop before the probe below, or its own
    // listening socket would answer and pass for another copy.
    publication.server.reset();
    sockaddr_un address{};
    if (!SocketAddress(className, windowName, &address))
        return false;
    // A socket nobody answers on was left by a copy that has gone; one that is full is alive.
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0)
        return false;
    const bool alive = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                       errno == EAGAIN || errno == EINPROGRESS;
    close(probe);
    if (alive)
        return false;
    // bind fails on a path that exists, even when nobody listens there. A missing file is no
    // problem, so the result is ignored.
    unlink(address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Nobody can connect before listen, so the mode is set before anyone could use a wider one.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(address.sun_path, 0600) != 0 || listen(fd, kBacklog) != 0) {
        close(fd);
        return false;
    }
    publication.window = window;
    // The server owns the descriptor from here and closes it; until this point each failure has to
    // close it.
    publication.server = std::make_unique<RemoteWindowServer>(fd, IsIconic(window) != FALSE);
    return true;
}

void ServeRemoteRequests() {
    Publication& publication = Published();
    if (!publication.server)
        return;
    if (!IsWindow(publication.window)) {
        // Destroying the server joins its thread and closes the listener, so later searches no
        // longer reach this copy.
        publication.server.reset();
        return;
    }
    // Called even when nothing was asked, since it also hands the server the current minimized
    // state and releases questions waiting for it.
    const RemoteWindowServer::Asked asked =
        publication.server->Exchange(IsIconic(publication.window) != FALSE);
    // Restore goes first, so a client that asked for both has the window restored before it is
    // raised.
    if (asked.restore)
        SendMessageW(publication.window, WM_SYSCOMMAND, SC_RESTORE, 0);
    if (asked.raise)
        SetForegroundWindow(publication.window);
}

bool IsRemoteWindow(HWND window) {
    return AsRemote(window) != nullptr;
}

// FALSE covers a failed send, a late reply and an unknown handle as well as a window that is not
// minimized.
BOOL RemoteIsIconic(HWND window) {
    RemoteWindow* remote = AsRemote(window);
    if (!remote || !Send(*remote, kAskIconic))
        return FALSE;
    pollfd wait{remote->fd, POLLIN, 0};
    char reply = 0;
    if (poll(&wait, 1, PollTimeoutMs(remote->giveUpAt)) != 1 ||
        recv(remote->fd, &reply, 1, MSG_DONTWAIT) != 1)
        return FALSE;
    return reply ? TRUE : FALSE;
}

BOOL RemoteSetForegroundWindow(HWND window) {
    RemoteWindow* remote = AsRemote(window);
    return remote && Send(*remote, kRaise) ? TRUE : FALSE;
}

// Only a restore crosses to the other copy: a wParam of 0xF122 masks to SC_RESTORE and is sent.
// Other messages are ignored, and 0 is returned without waiting for the window to act.
LRESULT RemoteSendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    RemoteWindow* remote = AsRemote(window);
    if (remote && message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_RESTORE)
        Send(*remote, kRestore);
    return 0;
}

} // namespace win32

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
    // Fixed before connecting, so time spent on the connection shortens what is left for later
    // requests.
    const auto giveUpAt = win32::Clock::now() + std::chrono::milliseconds(win32::kRemoteExchangeMs);
    sockaddr_un address{};
    if (!win32::SocketAddress(className, windowName, &address))
        return nullptr;
    const int fd = win32::Connect(address, giveUpAt);
    if (fd < 0)
        return nullptr;
    // Taken only after connecting, so a slow connection does not hold up other threads that look
    // up handles.
    std::lock_guard lock(win32::RemotesMutex());
    auto& remotes = win32::Remotes();
    remotes.push_back(std::make_unique<win32::RemoteWindow>(win32::RemoteWindow{fd, giveUpAt}));
    return reinterpret_cast<HWND>(remotes.back().get());
}
