#include "platform/win32/removable_medium.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace win32 {

namespace {

// Far beyond any real table; a larger one is not read.
constexpr size_t kMaxTableBytes = 64u << 20;

// Mount points escape space, tab, newline and backslash as octal.
std::string Unescape(const std::string& field) {
    auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) &&
            isOctal(field[i + 3])) {
            out += char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool HoldsPath(const std::string& point, const std::string& path) {
    if (point == "/")
        return true;
    return path.compare(0, point.size(), point) == 0 &&
           (path.size() == point.size() || path[point.size()] == '/');
}

// The whole file from its start; nothing when a read fails or it is too large.
std::optional<std::string> ReadWhole(int fd) {
    if (fd < 0 || lseek(fd, 0, SEEK_SET) != 0)
        return std::nullopt;
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0)
            return text;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || text.size() + size_t(got) > kMaxTableBytes)
            return std::nullopt;
        text.append(buffer, size_t(got));
    }
}

} // namespace

std::vector<MountEntry> ParseMountTable(std::string_view table) {
    std::vector<MountEntry> mounts;
    std::istringstream in{std::string(table)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        MountEntry mount;
        std::string parent, device, root, point;
        if (fields >> mount.id >> parent >> device >> root >> point) {
            mount.point = Unescape(point);
            mounts.push_back(std::move(mount));
        }
    }
    return mounts;
}

const MountEntry* MountHolding(const std::vector<MountEntry>& mounts, const std::string& path) {
    const MountEntry* best = nullptr;
    for (const MountEntry& mount : mounts)
        if (HoldsPath(mount.point, path) && (!best || mount.point.size() >= best->point.size()))
            best = &mount;
    return best;
}

RemovableMedium::RemovableMedium(const std::string& path, std::string mountTable)
    : m_mountTable(std::move(mountTable)) {
    m_fd = open(m_mountTable.c_str(), O_RDONLY | O_CLOEXEC);
    const std::optional<std::vector<MountEntry>> mounts = ReadTable();
    char resolved[PATH_MAX];
    const std::string real = realpath(path.c_str(), resolved) ? std::string(resolved) : path;
    const MountEntry* holding = mounts ? MountHolding(*mounts, real) : nullptr;
    struct stat info {};
    if (!holding || holding->point == "/" || fstat(m_fd, &info) != 0) {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
        return;
    }
    m_mountId = holding->id;
    m_mountPoint = holding->point;
    m_modified = info.st_mtim;
}

RemovableMedium::~RemovableMedium() {
    if (m_fd >= 0)
        close(m_fd);
}

std::optional<std::vector<MountEntry>> RemovableMedium::ReadTable() const {
    const std::optional<std::string> text = ReadWhole(m_fd);
    if (!text)
        return std::nullopt;
    std::vector<MountEntry> mounts = ParseMountTable(*text);
    // Every process sees at least its root: a table without a single mount was not read whole.
    if (mounts.empty())
        return std::nullopt;
    return mounts;
}

bool RemovableMedium::CheckNow() {
    if (m_removed || m_mountId < 0)
        return m_removed;
    const std::optional<std::vector<MountEntry>> mounts = ReadTable();
    m_readFailed = !mounts;
    if (m_readFailed)
        return false;
    bool present = false;
    for (const MountEntry& mount : *mounts)
        present = present || (mount.id == m_mountId && mount.point == m_mountPoint);
    m_removed = !present;
    return m_removed;
}

bool RemovableMedium::WasRemoved() {
    if (m_removed || m_fd < 0)
        return m_removed;
    // The kernel marks its table with an exceptional condition whenever a mount comes or goes; a
    // table kept in an ordinary file changes its modification time instead. Reading the table from
    // the start acknowledges the mark.
    pollfd watch{m_fd, POLLPRI, 0};
    const bool marked = poll(&watch, 1, 0) > 0 && (watch.revents & (POLLPRI | POLLERR));
    struct stat info {};
    const bool touched = fstat(m_fd, &info) == 0 && (info.st_mtim.tv_sec != m_modified.tv_sec ||
                                                     info.st_mtim.tv_nsec != m_modified.tv_nsec);
    if (!marked && !touched && !m_readFailed)
        return false;
    if (touched)
        m_modified = info.st_mtim;
    return CheckNow();
}

} // namespace win32
