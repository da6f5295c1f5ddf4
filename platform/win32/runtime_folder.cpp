#include "platform/win32/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/win32/utf.h"

namespace win32 {

namespace {

void SetWhy(std::string* why, const std::string& text) {
    if (why)
        *why = text;
}

// The folder must be a real folder (not a link to one), owned by this user, and writable by nobody
// else; otherwise someone else made it and could plant or hold the files inside.
bool IsOwnFolder(const std::string& folder, std::string* why) {
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) {
        SetWhy(why, folder + ": " + std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        SetWhy(why, folder + " is not a folder");
        return false;
    }
    if (info.st_uid != geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH))) {
        char details[64];
        std::snprintf(details, sizeof details, " (owner %u, mode %04o)", unsigned(info.st_uid),
                      unsigned(info.st_mode & 07777));
        SetWhy(why, folder + " is not this user's own folder" + details);
        return false;
    }
    return true;
}

} // namespace

std::string RuntimeFolder(std::string* why) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        return runtime;
    const char* temporary = std::getenv("TMPDIR");
    const std::string folder = std::string(temporary && temporary[0] == '/' ? temporary : "/tmp") +
                               "/zx-runtime-" + std::to_string(geteuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        SetWhy(why, folder + ": " + std::strerror(errno));
        return {};
    }
    return IsOwnFolder(folder, why) ? folder : std::string();
}

std::string KernelObjectPath(const std::u16string& name, const char* suffix, std::string* why) {
    const std::string folder = RuntimeFolder(why);
    return folder.empty() ? folder : folder + "/" + ToUtf8(name.c_str()) + suffix;
}

} // namespace win32
