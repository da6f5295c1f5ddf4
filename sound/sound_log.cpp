// Writing the failure log. The file is opened without following a link at its name and written only
// when it is a regular file with no other name, so a planted link (symbolic or hard), folder or device
// is never truncated.
#include "sound/sound_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

constexpr const char* kLogPath = "./SoundLog.txt";

void WriteLog(const std::string& text) {
    const int fd = open(kLogPath, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && ftruncate(fd, 0) == 0) {
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = write(fd, text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += size_t(n);
        }
    }
    close(fd);
}

} // namespace

void WriteStreamFailureLog(uint32_t index) {
    WriteLog("Create in memory stream failed.\nStream index:" + std::to_string(index) + "\n");
}

void WriteStreamFailureLog(std::string_view name) {
    WriteLog("Create in memory stream failed.\nStream Name:" + std::string(name) + "\n");
}

void WriteDeviceFailureLog() {
    WriteLog("Create sound device failed.\n");
}
