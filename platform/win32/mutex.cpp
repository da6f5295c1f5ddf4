/*
 * Maps a mutex name to a lock file and tries for an exclusive flock without waiting. Whether or
 * not the lock is won, the open descriptor moves into a NamedMutex and the caller gets its handle;
 * the last error tells the owner from a latecomer. Failures go through Fail, which records the
 * reason and the error for the calling thread.
 */
#include "platform/win32/mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/win32/runtime_folder.h"
#include "platform/win32/win32.h"

namespace win32 {

namespace {

class NamedMutex final : public KernelObject {
public:
    explicit NamedMutex(int fd) : m_fd(fd) {}
    // Closing the descriptor gives up the flock; the file stays behind for the next copy.
    ~NamedMutex() override { close(m_fd); }
    DWORD Wait(DWORD) override { return WAIT_OBJECT_0; }

private:
    int m_fd;
};

thread_local std::string t_lastFailure;

HANDLE Fail(DWORD error, std::string why) {
    t_lastFailure = std::move(why);
    SetLastError(error);
    return nullptr;
}

} // namespace

const std::string& LastMutexFailure() {
    return t_lastFailure;
}

} // namespace win32

HANDLE CreateMutexW(void* attributes, BOOL initialOwner, LPCWSTR name) {
    const std::u16string wideName = name ? std::u16string(name) : std::u16string();
    if (attributes || wideName.empty() || wideName.find(u'/') != std::u16string::npos)
        return win32::Fail(ERROR_INVALID_PARAMETER, "the mutex name is not a plain name");
    std::string why;
    const std::string path = win32::KernelObjectPath(wideName, ".lock", &why);
    if (path.empty())
        return win32::Fail(ERROR_ACCESS_DENIED, why);
    // O_CLOEXEC keeps an exec'd child from inheriting the descriptor and holding the lock after
    // this copy ends. O_NOFOLLOW refuses a symbolic link at the path.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return win32::Fail(ERROR_ACCESS_DENIED, path + ": " + std::strerror(errno));
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        SetLastError(ERROR_SUCCESS);
    } else if (errno == EWOULDBLOCK) {
        SetLastError(ERROR_ALREADY_EXISTS);
    } else {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        close(fd);
        return win32::Fail(ERROR_ACCESS_DENIED, path + ": " + std::strerror(error));
    }
    win32::t_lastFailure.clear();
    return win32::ToHandle(new win32::NamedMutex(fd));
}
