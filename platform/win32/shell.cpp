/*
 * Passes web addresses and folders to the desktop by starting xdg-open as a separate process.
 * ShellExecuteExW and ShowInFileManager each check their input first, then go through Spawn, which
 * hands the argument vector to the test function if one is set and otherwise to SpawnDetached.
 * That one resolves the program to an absolute path, starts it without waiting and leaves a
 * background thread to collect its exit status. Success therefore means that the program started,
 * not that anything was opened.
 */
#include "platform/win32/shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/win32/utf.h"
#include "platform/win32/win32.h"

extern char** environ;

namespace win32 {

namespace {

// The first confstr call only asks for the size, which includes the terminating zero; a second
// answer of another size counts as failure and gives the fixed fallback.
std::string DefaultSearchPath() {
    const size_t size = confstr(_CS_PATH, nullptr, 0);
    std::string path(size, '\0');
    if (size == 0 || confstr(_CS_PATH, path.data(), size) != size)
        return "/usr/bin:/bin";
    // Drops that terminating zero, which would otherwise become part of the last folder's name.
    path.pop_back();
    return path;
}

// The regular-file test matters because folders usually carry execute permission too and would
// pass access alone.
bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool SpawnDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return false;
    const char* path = std::getenv("PATH");
    const std::string program = FindProgram(arguments[0], path ? path : DefaultSearchPath());
    if (program.empty())
        return false;
    std::vector<char*> argv;
    // The pointers borrow from arguments, which outlives the posix_spawn call. argv[0] stays the
    // plain name, while the resolved path goes to posix_spawn separately.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The child gets the standard streams only: no descriptor of ours, whoever opened it without
    // close-on-exec (a library, or the program that started us), reaches the desktop's opener.
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    pid_t child = 0;
    // If the close action cannot be added, the && keeps the child from being started at all.
    const bool started = posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0 &&
                         posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return false;
    // Reaped in the background so that no finished child lingers.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

// Empty until SetSpawnerForTests fills it, and empty means the real starter.
Spawner& TestSpawner() {
    static Spawner spawner;
    return spawner;
}

bool Spawn(const std::vector<std::string>& arguments) {
    return TestSpawner() ? TestSpawner()(arguments) : SpawnDetached(arguments);
}

// Only text is folded, and only its ASCII letters, so start must be given in lower case.
bool StartsWithIgnoringCase(const std::u16string& text, std::u16string_view start) {
    if (text.size() < start.size())
        return false;
    for (size_t i = 0; i < start.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != start[i])
            return false;
    }
    return true;
}

bool IsHostCharacter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' ||
           c == u'-';
}

bool IsPathCharacter(char16_t c) {
    return c > 0x20 && c < 0x7F;
}

bool EqualsIgnoringCase(LPCWSTR text, std::u16string_view wanted) {
    return text && StartsWithIgnoringCase(text, wanted) && std::u16string_view(text).size() == wanted.size();
}

} // namespace

bool IsWebAddress(const std::u16string& address) {
    size_t at = 0;
    if (StartsWithIgnoringCase(address, u"https://"))
        at = 8;
    else if (StartsWithIgnoringCase(address, u"http://"))
        at = 7;
    else
        return false;
    const size_t hostStart = at;
    while (at < address.size() && IsHostCharacter(address[at]))
        ++at;
    if (at == hostStart || address[hostStart] == u'.' || address[hostStart] == u'-')
        return false;
    if (at < address.size() && address[at] == u':') {
        const size_t portStart = ++at;
        while (at < address.size() && address[at] >= u'0' && address[at] <= u'9')
            ++at;
        if (at == portStart || at - portStart > 5)
            return false;
    }
    if (at < address.size() && address[at] != u'/' && address[at] != u'?' && address[at] != u'#')
        return false;
    for (; at < address.size(); ++at)
        if (!IsPathCharacter(address[at]))
            return false;
    return true;
}

std::string FindProgram(const std::string& name, std::string_view searchPath) {
    // A slash in the name could lead out of the folder being searched, so only plain names are
    // accepted.
    if (name.empty() || name.find('/') != std::string::npos)
        return {};
    // For "/usr/bin:/bin" start goes 0, 9, 14 and the loop ends past size 13. An empty search path
    // gets one pass, whose empty element is skipped.
    for (size_t start = 0; start <= searchPath.size();) {
        const size_t end = std::min(searchPath.find(':', start), searchPath.size());
        const std::string_view folder = searchPath.substr(start, end - start);
        start = end + 1;
        // An empty element, ".", or any relative one names the current folder or one below it.
        if (folder.empty() || folder.front() != '/')
            continue;
        std::string candidate(folder);
        if (candidate.back() != '/')
            candidate += '/';
        candidate += name;
        if (IsExecutableFile(candidate))
            return candidate;
    }
    return {};
}

bool ShowInFileManager(const std::u16string& path) {
    for (const char16_t c : path)
        if (c < 0x20 || c == 0x7F)
            return false;
    const std::filesystem::path file(ToUtf8(path.c_str()));
    // The root folder has no relative part and no folder that holds it, so it is refused along
    // with relative paths.
    if (!file.is_absolute() || !file.has_relative_path())
        return false;
    return Spawn({"xdg-open", file.parent_path().string()});
}

void SetSpawnerForTests(Spawner spawner) {
    TestSpawner() = std::move(spawner);
}

} // namespace win32

// The && order matters: the size is checked before other fields are read, and lpFile is tested for
// null before IsWebAddress turns it into a string. An accepted address begins with http, so
// xdg-open cannot mistake it for an option.
BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info) {
    const bool accepted = info && info->cbSize == sizeof(SHELLEXECUTEINFOW) &&
                          win32::EqualsIgnoringCase(info->lpVerb, u"open") && info->lpFile &&
                          (!info->lpParameters || !*info->lpParameters) && win32::IsWebAddress(info->lpFile);
    if (!accepted || !win32::Spawn({"xdg-open", win32::ToUtf8(info->lpFile)})) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}
