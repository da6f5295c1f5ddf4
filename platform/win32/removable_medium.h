// RemovableMedium: the mount that holds a file (the program's own), watched through the process's
// mount table. The mount's disappearance counts as the removal of the medium the program was started
// from. A file on the root file system is never removed.
#pragma once

#include <ctime>
#include <string>

namespace win32 {

class RemovableMedium {
public:
    explicit RemovableMedium(const std::string& path, std::string mountTable = "/proc/self/mountinfo");
    ~RemovableMedium();
    RemovableMedium(const RemovableMedium&) = delete;
    RemovableMedium& operator=(const RemovableMedium&) = delete;

    // True once the mount has gone. Reads the table only when it has changed.
    bool WasRemoved();
    // Reads the table now.
    bool CheckNow();
    // A mount other than the root holds the file.
    bool IsWatching() const { return m_mountId >= 0; }
    const std::string& GetMountPoint() const { return m_mountPoint; }

private:
    std::string m_mountTable;
    std::string m_mountPoint;
    int m_mountId = -1;
    int m_fd = -1;
    bool m_removed = false;
    timespec m_modified{};
};

} // namespace win32
