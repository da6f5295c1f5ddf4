#include "platform/win32/remote_window.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/win32/runtime_folder.h"
#include "platform/win32/win32.h"

namespace win32 {

namespace {

constexpr char kAskIconic = 'I';
constexpr char kRaise = 'F';
constexpr char kRestore = 'R';
constexpr int kReplyTimeoutMs = 1000;

struct RemoteWindow {
    int fd;
};

struct Publication {
    HWND window = nullptr;
    int listener = -1;
    std::vector<int> clients;
};

Publication& Published() {
    static Publication publication;
    return publication;
}

std::vector<std::unique_ptr<RemoteWindow>>& Remotes() {
    static std::vector<std::unique_ptr<RemoteWindow>> remotes;
    return remotes;
}

// Handles may be made and asked about on any thread.
std::mutex& RemotesMutex() {
    static std::mutex mutex;
    return mutex;
}

bool SocketAddress(LPCWSTR className, LPCWSTR windowName, sockaddr_un* address) {
    std::u16string name = className ? className : u"";
    name += u".";
    name += windowName ? windowName : u"";
    if (name.find(u'/') != std::u16string::npos)
        return false;
    const std::string path = KernelObjectPath(name, ".window");
    if (path.empty() || path.size() >= sizeof(address->sun_path))
        return false;
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

int Connect(const sockaddr_un& address) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

RemoteWindow* AsRemote(HWND window) {
    std::lock_guard lock(RemotesMutex());
    for (const auto& remote : Remotes())
        if (reinterpret_cast<HWND>(remote.get()) == window)
            return remote.get();
    return nullptr;
}

bool Send(const RemoteWindow& remote, char request) {
    return send(remote.fd, &request, 1, MSG_NOSIGNAL) == 1;
}

// One request from a client of the published window; false when the client has gone.
bool Serve(int client) {
    char request = 0;
    const ssize_t got = recv(client, &request, 1, MSG_DONTWAIT);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
        return false;
    if (got < 0)
        return true;
    const HWND window = Published().window;
    switch (request) {
    case kAskIconic: {
        const char reply = IsIconic(window) ? 1 : 0;
        return send(client, &reply, 1, MSG_NOSIGNAL) == 1;
    }
    case kRaise:
        SetForegroundWindow(window);
        return true;
    case kRestore:
        SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
        return true;
    default:
        return false;
    }
}

} // namespace

bool PublishWindow(HWND window, LPCWSTR className, LPCWSTR windowName) {
    sockaddr_un address{};
    if (!window || Published().listener >= 0 || !SocketAddress(className, windowName, &address))
        return false;
    // A socket nobody answers on was left by a copy that has gone.
    const int alive = Connect(address);
    if (alive >= 0) {
        close(alive);
        return false;
    }
    unlink(address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Nobody can connect before listen, so the mode is set before anyone could use a wider one.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(address.sun_path, 0600) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return false;
    }
    Published().window = window;
    Published().listener = fd;
    return true;
}

void ServeRemoteRequests() {
    Publication& publication = Published();
    if (publication.listener < 0)
        return;
    if (!IsWindow(publication.window)) {
        for (int client : publication.clients)
            close(client);
        publication.clients.clear();
        return;
    }
    for (int client;
         (client = accept4(publication.listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;)
        publication.clients.push_back(client);
    std::vector<int> kept;
    for (int client : publication.clients) {
        if (Serve(client))
            kept.push_back(client);
        else
            close(client);
    }
    publication.clients = std::move(kept);
}

bool IsRemoteWindow(HWND window) {
    return AsRemote(window) != nullptr;
}

BOOL RemoteIsIconic(HWND window) {
    RemoteWindow* remote = AsRemote(window);
    if (!remote || !Send(*remote, kAskIconic))
        return FALSE;
    pollfd wait{remote->fd, POLLIN, 0};
    char reply = 0;
    if (poll(&wait, 1, kReplyTimeoutMs) != 1 || recv(remote->fd, &reply, 1, 0) != 1)
        return FALSE;
    return reply ? TRUE : FALSE;
}

BOOL RemoteSetForegroundWindow(HWND window) {
    RemoteWindow* remote = AsRemote(window);
    return remote && Send(*remote, kRaise) ? TRUE : FALSE;
}

LRESULT RemoteSendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    RemoteWindow* remote = AsRemote(window);
    if (remote && message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_RESTORE)
        Send(*remote, kRestore);
    return 0;
}

} // namespace win32

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
    sockaddr_un address{};
    if (!win32::SocketAddress(className, windowName, &address))
        return nullptr;
    const int fd = win32::Connect(address);
    if (fd < 0)
        return nullptr;
    std::lock_guard lock(win32::RemotesMutex());
    auto& remotes = win32::Remotes();
    remotes.push_back(std::make_unique<win32::RemoteWindow>(win32::RemoteWindow{fd}));
    return reinterpret_cast<HWND>(remotes.back().get());
}
