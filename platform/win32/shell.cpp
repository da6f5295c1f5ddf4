#include "platform/win32/shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <thread>

#include "platform/win32/utf.h"
#include "platform/win32/win32.h"

extern char** environ;

namespace win32 {

namespace {

bool SpawnDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return false;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    // Reaped in the background so that no finished child lingers.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

Spawner& TestSpawner() {
    static Spawner spawner;
    return spawner;
}

bool Spawn(const std::vector<std::string>& arguments) {
    return TestSpawner() ? TestSpawner()(arguments) : SpawnDetached(arguments);
}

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

bool ShowInFileManager(const std::u16string& path) {
    for (const char16_t c : path)
        if (c < 0x20 || c == 0x7F)
            return false;
    const std::filesystem::path file(ToUtf8(path.c_str()));
    if (!file.is_absolute() || !file.has_relative_path())
        return false;
    return Spawn({"xdg-open", file.parent_path().string()});
}

void SetSpawnerForTests(Spawner spawner) {
    TestSpawner() = std::move(spawner);
}

} // namespace win32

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
