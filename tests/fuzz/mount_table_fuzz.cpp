// Mount tables: the parser and the lookup of the mount over a path on any text, and the medium watch
// reading a table written with that text.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/win32/removable_medium.h"

namespace {

std::string g_folder;

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, data, size) != ssize_t(size))
        std::abort();
    close(fd);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char folder[] = "/dev/shm/mount_table_fuzz_XXXXXX";
    if (!mkdtemp(folder))
        std::abort();
    g_folder = folder;
    WriteFile(g_folder + "/game", nullptr, 0);
    std::atexit([] { std::system(("rm -rf '" + g_folder + "'").c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 16)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<win32::MountEntry> mounts = win32::ParseMountTable(text);
    for (const std::string& path : {std::string("/media/stick/game"), g_folder + "/game",
                                    mounts.empty() ? std::string("/") : mounts.back().point + "/x"}) {
        const win32::MountEntry* holding = win32::MountHolding(mounts, path);
        if (holding && holding->point != "/" && path.compare(0, holding->point.size(), holding->point) != 0)
            __builtin_trap(); // a mount that is not over the path
    }

    // The watch reads the same text as its table, then the table changes to the input's second half.
    const std::string table = g_folder + "/mountinfo";
    WriteFile(table, data, size);
    win32::RemovableMedium watch(g_folder + "/game", table);
    WriteFile(table, data + size / 2, size - size / 2);
    const bool removed = watch.CheckNow();
    if (removed && !watch.IsWatching())
        __builtin_trap(); // a medium that was never watched cannot go
    watch.WasRemoved();
    return 0;
}
