// The published window and the copies that ask it for something, within one process: the window
// thread is this test's thread, and the asking copies are other threads or raw sockets. Whatever a
// client does, the asker's exchange is bounded and the publishing side holds a handful of clients.
#include "platform/win32/remote_window.h"

#include <dirent.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win32/remote_request.h"
#include "platform/win32/remote_server.h"
#include "platform/win32/runtime_folder.h"
#include "platform/win32/win32.h"
#include "tests/support/scoped_environment.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char16_t* kClass = u"RemoteWindowTestClass";
constexpr const char16_t* kTitle = u"Remote";

int OpenDescriptors() {
    int count = 0;
    if (DIR* folder = opendir("/proc/self/fd")) {
        while (readdir(folder))
            ++count;
        closedir(folder);
    }
    return count;
}

sockaddr_un AddressOf(const char16_t* className) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = win32::KernelObjectPath(std::u16string(className) + u"." + kTitle, ".window");
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

// A connection made without waiting; -1 when the backlog is full.
int ConnectNow(const sockaddr_un& address) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    close(fd);
    return -1;
}

bool ClosedByPeer(int fd) {
    char byte;
    return recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

// Another copy asking on a thread of its own, as IsFirstInstance does.
class Asker {
public:
    explicit Asker(const char16_t* className) {
        m_thread = std::thread([this, className] {
            if (HWND window = FindWindowW(className, kTitle)) {
                found = true;
                iconic = IsIconic(window) != FALSE;
                if (iconic)
                    SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
                else
                    SetForegroundWindow(window);
            }
            finished = true;
        });
    }
    // A thread stuck for good is left behind, so that the failure is reported instead of hanging.
    ~Asker() {
        if (finished)
            m_thread.join();
        else
            m_thread.detach();
    }
    std::atomic<bool> finished = false;
    bool found = false;
    bool iconic = false;

private:
    std::thread m_thread;
};

class RemoteWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(runtime.Path(), "");
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = kClass;
        RegisterClassExW(&windowClass);
        const mode_t mask = umask(0); // the socket's mode must not depend on it
        window =
            CreateWindowExW(0, kClass, kTitle, WS_VISIBLE, 0, 0, 64, 48, nullptr, nullptr, nullptr, nullptr);
        const bool published = window && win32::PublishWindow(window, kClass, kTitle);
        umask(mask);
        ASSERT_TRUE(published);
    }
    void TearDown() override {
        if (window)
            DestroyWindow(window);
        win32::ServeRemoteRequests(); // the publication ends with its window
    }

    // Reads the window's messages, as the main loop does, until done or the time is up.
    bool ServeUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        MSG message;
        while (!done()) {
            if (Clock::now() > end)
                return false;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Waits without reading any message, as while a message box is open.
    static bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done() && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return done();
    }

    zxtest::TempFolder runtime{"zx-remote"};
    zxtest::ScopedVariable runtimeVariable{"XDG_RUNTIME_DIR", runtime.Path()};
    HWND window = nullptr;
};

TEST_F(RemoteWindow, TheSocketIsTheUsersOnlyWhateverTheUmask) {
    struct stat info {};
    ASSERT_EQ(stat(AddressOf(kClass).sun_path, &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// The window thread reads no message (a message box of its own is open): the question is still
// answered, and the restore happens once the window thread reads its messages again.
TEST_F(RemoteWindow, AnswersWhileTheWindowThreadIsBusyAndRestoresLater) {
    ShowWindow(window, SW_MINIMIZE);
    win32::ServeRemoteRequests();
    Asker asker(kClass);
    ASSERT_TRUE(WaitUntil([&] { return asker.finished.load(); }));
    EXPECT_TRUE(asker.found);
    EXPECT_TRUE(asker.iconic) << "the last known state, given by the serving thread";
    EXPECT_TRUE(IsIconic(window)) << "nothing is done to the window off its thread";
    EXPECT_TRUE(ServeUntil([&] { return !IsIconic(window); }));
}

TEST_F(RemoteWindow, AFreshStateIsGivenWhenTheWindowThreadReadsItsMessages) {
    Asker asker(kClass);
    ShowWindow(window, SW_MINIMIZE); // before any message is read: only a fresh answer knows it
    ASSERT_TRUE(ServeUntil([&] { return asker.finished.load(); }));
    EXPECT_TRUE(asker.iconic);
    EXPECT_TRUE(ServeUntil([&] { return !IsIconic(window); }));
}

// Idle clients, clients that send junk or far too much: at most a handful are held at once, each is
// dropped soon, and a copy that asks afterwards is served.
TEST_F(RemoteWindow, AFloodOfClientsIsCappedAndDropped) {
    const sockaddr_un address = AddressOf(kClass);
    const int before = OpenDescriptors();
    std::vector<int> flood;
    for (int i = 0; i < 64; ++i)
        if (const int fd = ConnectNow(address); fd >= 0)
            flood.push_back(fd);
    ASSERT_GE(flood.size(), win32::RemoteWindowServer::kMaxClients + 2);
    const std::string junk(1 << 16, win32::kAskIconic);
    send(flood[0], junk.data(), junk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    send(flood[1], "hello", 5, MSG_NOSIGNAL);

    int mostHeld = 0;
    size_t dropped = 0;
    const bool allDropped = ServeUntil([&] {
        mostHeld = std::max(mostHeld, OpenDescriptors() - before - int(flood.size()));
        dropped = 0;
        for (const int fd : flood)
            dropped += ClosedByPeer(fd) ? 1 : 0;
        return dropped == flood.size();
    });
    EXPECT_TRUE(allDropped) << dropped << " of " << flood.size() << " clients dropped";
    EXPECT_LE(mostHeld, int(win32::RemoteWindowServer::kMaxClients));
    for (const int fd : flood)
        close(fd);

    Asker asker(kClass);
    ASSERT_TRUE(ServeUntil([&] { return asker.finished.load(); }));
    EXPECT_TRUE(asker.found);
    EXPECT_FALSE(asker.iconic);
}

// A copy that never serves its socket (stopped), with room in its backlog or none: the asker gives
// up instead of waiting for it.
TEST_F(RemoteWindow, ACopyThatNeverAnswersCostsTheAskerAtMostTheBound) {
    for (const bool full : {false, true}) {
        const char16_t* silentClass = full ? u"SilentFullClass" : u"SilentClass";
        const sockaddr_un address = AddressOf(silentClass);
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(listen(listener, 1), 0);
        std::vector<int> queued;
        for (int fd; full && queued.size() < 64 && (fd = ConnectNow(address)) >= 0;)
            queued.push_back(fd);

        Asker asker(silentClass);
        ASSERT_TRUE(WaitUntil([&] { return asker.finished.load(); })) << "full backlog: " << full;
        EXPECT_EQ(asker.found, !full);
        for (const int fd : queued)
            close(fd);
        close(listener);
    }
}

// With no descriptor left, a waiting connection cannot be accepted and the listener stays readable:
// the serving thread must wait, not spin. (Under heavy load a spinning thread may get too little
// processor time to show; a thread that waits never fails this.)
TEST(RemoteWindowServer, NoDescriptorLeftIsWaitedOutNotSpunOn) {
    const zxtest::TempFolder folder("zx-server");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, (folder.Path() + "/socket").c_str(), sizeof address.sun_path - 1);
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    win32::RemoteWindowServer server(listener, false);

    rusage before{}, after{};
    bool connected = false;
    int client = -1;
    {
        const zxtest::DescriptorLimit limit(1); // room for the client's socket only
        ASSERT_TRUE(limit.Active());
        client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        connected =
            client >= 0 && connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        getrusage(RUSAGE_SELF, &before);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        getrusage(RUSAGE_SELF, &after);
    }
    ASSERT_TRUE(connected);
    auto seconds = [](const rusage& usage) {
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    EXPECT_LT(seconds(after) - seconds(before), 0.3) << "processor time while one second passed";
    close(client);
}

} // namespace
