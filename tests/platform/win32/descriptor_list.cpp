// A stand-in for the desktop's opener: writes the descriptors it was started with, one number a
// line, to the file $ZX_DESCRIPTOR_LIST (complete once it appears under that name).
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main() {
    const char* out = std::getenv("ZX_DESCRIPTOR_LIST");
    DIR* folder = opendir("/proc/self/fd");
    if (!out || !folder)
        return 1;
    std::vector<std::string> open;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && std::atoi(name.c_str()) != dirfd(folder))
            open.push_back(name);
    }
    closedir(folder);
    const std::string part = std::string(out) + ".part";
    FILE* file = std::fopen(part.c_str(), "w");
    if (!file)
        return 1;
    for (const std::string& fd : open)
        std::fprintf(file, "%s\n", fd.c_str());
    std::fclose(file);
    return std::rename(part.c_str(), out) == 0 ? 0 : 1;
}
