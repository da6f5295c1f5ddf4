#include "platform/win32/mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/win32/utf.h"
#include "platform/win32/win32.h"

namespace win32 {

namespace {

class NamedMutex final : public KernelObject {
public:
    explicit NamedMutex(int fd) : m_fd(fd) {}
    ~NamedMutex() override { close(m_fd); }
    DWORD Wait(DWORD) override { return WAIT_OBJECT_0; }

private:
    int m_fd;
};

} // namespace

std::string KernelObjectPath(const std::u16string& name, const char* suffix) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        return std::string(runtime) + "/" + ToUtf8(name.c_str()) + suffix;
    const char* temporary = std::getenv("TMPDIR");
    const std::string folder = temporary && temporary[0] == '/' ? temporary : "/tmp";
    return folder + "/" + ToUtf8(name.c_str()) + "-" + std::to_string(getuid()) + suffix;
}

} // namespace win32

HANDLE CreateMutexW(void* attributes, BOOL initialOwner, LPCWSTR name) {
    const std::u16string wideName = name ? std::u16string(name) : std::u16string();
    if (attributes || wideName.empty() || wideName.find(u'/') != std::u16string::npos) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const std::string path = win32::KernelObjectPath(wideName, ".lock");
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        SetLastError(ERROR_SUCCESS);
    } else if (errno == EWOULDBLOCK) {
        SetLastError(ERROR_ALREADY_EXISTS);
    } else {
        close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return win32::ToHandle(new win32::NamedMutex(fd));
}
