// RemovableMedium: the mount that holds a file (the program's own), watched through the process's
// mount table. The mount's disappearance counts as the removal of the medium the program was started
// from. A file on the root file system is never removed.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win32 {

struct MountEntry {
    int id = -1;
    std::string point; // unescaped
};

// The mounts of a table in /proc/self/mountinfo's format; lines that do not parse are skipped.
std::vector<MountEntry> ParseMountTable(std::string_view table);
// The mount that holds an absolute path (the longest mount point over it), or null.
const MountEntry* MountHolding(const std::vector<MountEntry>& mounts, const std::string& path);

class RemovableMedium {
public:
    explicit RemovableMedium(const std::string& path, std::string mountTable = "/proc/self/mountinfo");
    ~RemovableMedium();
    RemovableMedium(const RemovableMedium&) = delete;
    RemovableMedium& operator=(const RemovableMedium&) = delete;

    // True once the mount has gone. Reads the table only when it has changed, or when the last
    // reading failed.
    bool WasRemoved();
    // Reads the table now. Only a table read whole that lacks the mount means removal: one that
    // cannot be read keeps the last known state (and is read again at the next WasRemoved).
    bool CheckNow();
    // A mount other than the root holds the file.
    bool IsWatching() const { return m_mountId >= 0; }
    const std::string& GetMountPoint() const { return m_mountPoint; }

private:
    // The table read whole through the descriptor kept open on it, so that reading needs no new
    // descriptor; nothing when it cannot be read.
    std::optional<std::vector<MountEntry>> ReadTable() const;

    std::string m_mountTable;
    std::string m_mountPoint;
    int m_mountId = -1;
    int m_fd = -1;
    bool m_removed = false;
    bool m_readFailed = false;
    timespec m_modified{};
};

} // namespace win32
