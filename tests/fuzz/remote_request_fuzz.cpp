// What a client sends to a published window's socket: the request reader directly, in pieces the
// input chooses, and the real serving thread over a socket, which must always let the client go.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/win32/remote_request.h"
#include "platform/win32/remote_server.h"

namespace {

std::unique_ptr<win32::RemoteWindowServer> g_server;
sockaddr_un g_address{};

void CheckReader(const uint8_t* data, size_t size) {
    // The first byte cuts the rest into pieces of 1 to 8 bytes, as reads may return them.
    const size_t piece = size ? 1 + data[0] % 8 : 1;
    win32::RemoteRequestReader reader;
    size_t questions = 0;
    bool dropped = false;
    for (size_t at = size ? 1 : 0; at < size; at += piece) {
        const std::string_view bytes(reinterpret_cast<const char*>(data) + at, std::min(piece, size - at));
        const win32::RemoteRequestReader::Requests requests = reader.Read(bytes);
        if (dropped && (!requests.drop || requests.iconicQuestions || requests.raise || requests.restore))
            __builtin_trap(); // a dropped client is served nothing more
        dropped = dropped || requests.drop;
        questions += requests.iconicQuestions;
    }
    if (questions > win32::kMaxRequestBytes)
        __builtin_trap();
}

// Sends everything, ends its side, and reads until the server closes: never more than the answers.
void CheckServer(const uint8_t* data, size_t size) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr*>(&g_address), sizeof g_address) != 0)
        std::abort();
    send(fd, data, size, MSG_NOSIGNAL);
    shutdown(fd, SHUT_WR);
    size_t answers = 0;
    for (;;) {
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, 30 * win32::RemoteWindowServer::kClientLifetimeMs) != 1)
            __builtin_trap(); // the server kept the client
        char reply[64];
        const ssize_t got = recv(fd, reply, sizeof reply, 0);
        if (got <= 0)
            break;
        answers += size_t(got);
    }
    close(fd);
    if (answers > win32::kMaxRequestBytes)
        __builtin_trap();
    g_server->Exchange(size % 2 == 0); // the window thread's turn
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_address.sun_family = AF_UNIX;
    std::snprintf(g_address.sun_path, sizeof g_address.sun_path, "/dev/shm/remote_request_fuzz_%d",
                  int(getpid()));
    unlink(g_address.sun_path);
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0 ||
        bind(listener, reinterpret_cast<const sockaddr*>(&g_address), sizeof g_address) != 0 ||
        listen(listener, 16) != 0)
        std::abort();
    g_server = std::make_unique<win32::RemoteWindowServer>(listener, false);
    std::atexit([] {
        g_server.reset();
        unlink(g_address.sun_path);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096)
        return 0;
    CheckReader(data, size);
    CheckServer(data, size);
    return 0;
}
