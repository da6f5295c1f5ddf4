#include "platform/win32/removable_medium.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace win32 {

namespace {

struct Mount {
    int id = -1;
    std::string point;
};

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

std::vector<Mount> ReadMounts(const std::string& table) {
    std::vector<Mount> mounts;
    std::ifstream in(table);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Mount mount;
        std::string parent, device, root, point;
        if (fields >> mount.id >> parent >> device >> root >> point) {
            mount.point = Unescape(point);
            mounts.push_back(std::move(mount));
        }
    }
    return mounts;
}

bool HoldsPath(const std::string& point, const std::string& path) {
    if (point == "/")
        return true;
    return path.compare(0, point.size(), point) == 0 &&
           (path.size() == point.size() || path[point.size()] == '/');
}

} // namespace

RemovableMedium::RemovableMedium(const std::string& path, std::string mountTable)
    : m_mountTable(std::move(mountTable)) {
    char resolved[PATH_MAX];
    const std::string real = realpath(path.c_str(), resolved) ? std::string(resolved) : path;
    const Mount* best = nullptr;
    const std::vector<Mount> mounts = ReadMounts(m_mountTable);
    for (const Mount& mount : mounts)
        if (HoldsPath(mount.point, real) && (!best || mount.point.size() >= best->point.size()))
            best = &mount;
    if (!best || best->point == "/")
        return;
    m_mountId = best->id;
    m_mountPoint = best->point;
    m_fd = open(m_mountTable.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (m_fd >= 0 && fstat(m_fd, &info) == 0)
        m_modified = info.st_mtim;
}

RemovableMedium::~RemovableMedium() {
    if (m_fd >= 0)
        close(m_fd);
}

bool RemovableMedium::CheckNow() {
    if (m_removed || m_mountId < 0)
        return m_removed;
    bool present = false;
    for (const Mount& mount : ReadMounts(m_mountTable))
        present = present || (mount.id == m_mountId && mount.point == m_mountPoint);
    m_removed = !present;
    return m_removed;
}

bool RemovableMedium::WasRemoved() {
    if (m_removed || m_fd < 0)
        return m_removed;
    // The kernel marks its table with an exceptional condition whenever a mount comes or goes; a
    // table kept in an ordinary file changes its modification time instead.
    pollfd watch{m_fd, POLLPRI, 0};
    const bool marked = poll(&watch, 1, 0) > 0 && (watch.revents & (POLLPRI | POLLERR));
    struct stat info {};
    const bool touched = fstat(m_fd, &info) == 0 && (info.st_mtim.tv_sec != m_modified.tv_sec ||
                                                     info.st_mtim.tv_nsec != m_modified.tv_nsec);
    if (!marked && !touched)
        return false;
    m_modified = info.st_mtim;
    // Reading the table from the start acknowledges the change.
    char buffer[4096];
    lseek(m_fd, 0, SEEK_SET);
    while (read(m_fd, buffer, sizeof buffer) > 0) {
    }
    return CheckNow();
}

} // namespace win32
