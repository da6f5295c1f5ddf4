// The desktop hand-offs, with the program starter replaced so that no browser opens.
#include "platform/win32/shell.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/win32/utf.h"
#include "platform/win32/win32.h"

namespace {

using Arguments = std::vector<std::string>;

// Records each start request instead of running a program, so a test can check both the exact
// arguments and that nothing was started.
class Shell : public testing::Test {
protected:
    void SetUp() override {
        // The lambda holds this fixture's address, so TearDown has to take it out before the
        // fixture is destroyed. It reads spawnSucceeds at the time of the call, which lets a test
        // change the outcome after SetUp.
        win32::SetSpawnerForTests([this](const Arguments& arguments) {
            started.push_back(arguments);
            return spawnSucceeds;
        });
    }
    void TearDown() override { win32::SetSpawnerForTests(nullptr); }

    // Builds a request that is accepted when the file is a web address. The remaining fields are
    // zero, so there are no parameters, and only the pointer to the file name is stored, so the
    // text must outlive the request.
    static SHELLEXECUTEINFOW Open(LPCWSTR file) {
        SHELLEXECUTEINFOW info{};
        info.cbSize = sizeof(info);
        info.lpVerb = u"open";
        info.lpFile = file;
        info.nShow = SW_SHOWNORMAL;
        return info;
    }

    std::vector<Arguments> started;
    bool spawnSucceeds = true;
};

TEST(WebAddress, OnlyAbsoluteHttpAndHttpsAddresses) {
    struct Case {
        const char16_t* address;
        bool accepted;
    };
    // The refused rows each break one rule: another scheme, an empty host, a host starting with a
    // dash, a user name, a space or control character, an empty or overlong port, a letter outside
    // ASCII, or a leading space. The upper-case scheme in the accepted rows shows that its case
    // does not count.
    const Case cases[] = {
        {u"https://zenthorix.example/", true},
        {u"http://zenthorix.example", true},
        {u"HTTPS://zenthorix.example:8443/path?q=1#top", true},
        {u"https://zenthorix.example/a%20b", true},
        {u"ftp://zenthorix.example/", false},
        {u"file:///etc/passwd", false},
        {u"/usr/bin/xterm", false},
        {u"https://", false},
        {u"https:///path", false},
        {u"https://-option.example/", false},
        {u"https://user@zenthorix.example/", false},
        {u"https://zenthorix.example/a b", false},
        {u"https://zenthorix.example/\n", false},
        {u"https://zenthorix.example:/", false},
        {u"https://zenthorix.example:123456/", false},
        {u"https://zenth\u00F6rix.example/", false},
        {u" https://zenthorix.example/", false},
        {u"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(win32::IsWebAddress(c.address), c.accepted) << win32::ToUtf8(c.address);
}

TEST_F(Shell, OpenStartsXdgOpenWithTheAddressAsOneArgument) {
    // The characters ; & $ ( ) mean something to a shell. They must arrive unchanged within one
    // argument, with no quoting added.
    SHELLEXECUTEINFOW info = Open(u"https://zenthorix.example/?a=1;b=2&c=$(x)");
    EXPECT_TRUE(ShellExecuteExW(&info));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (Arguments{"xdg-open", "https://zenthorix.example/?a=1;b=2&c=$(x)"}));
}

TEST_F(Shell, RefusesOtherVerbsParametersAndNonAddresses) {
    // Each request departs from an accepted one in a single field, so each refusal is tied to that
    // field.
    SHELLEXECUTEINFOW path = Open(u"/home/someone/document.txt");
    SHELLEXECUTEINFOW edit = Open(u"https://zenthorix.example/");
    edit.lpVerb = u"edit";
    SHELLEXECUTEINFOW noVerb = Open(u"https://zenthorix.example/");
    noVerb.lpVerb = nullptr;
    SHELLEXECUTEINFOW parameters = Open(u"https://zenthorix.example/");
    parameters.lpParameters = u"--new-window";
    SHELLEXECUTEINFOW noFile = Open(nullptr);
    SHELLEXECUTEINFOW wrongSize = Open(u"https://zenthorix.example/");
    wrongSize.cbSize = 60;
    for (SHELLEXECUTEINFOW* info : {&path, &edit, &noVerb, &parameters, &noFile, &wrongSize}) {
        // Reset on every pass, or the error left by the previous request would satisfy the check.
        SetLastError(0);
        EXPECT_FALSE(ShellExecuteExW(info));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    EXPECT_FALSE(ShellExecuteExW(nullptr));
    EXPECT_TRUE(started.empty());
}

TEST_F(Shell, AFailedStartIsReported) {
    spawnSucceeds = false;
    SHELLEXECUTEINFOW info = Open(u"https://zenthorix.example/");
    EXPECT_FALSE(ShellExecuteExW(&info));
    // One recorded start shows that the starter was really asked, and that a failure is not
    // followed by a second try.
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(Shell, FileManagerOpensTheFolderHoldingTheFile) {
    // The last component is dropped and the folder is handed over as a plain path, with its space
    // neither escaped nor split.
    EXPECT_TRUE(win32::ShowInFileManager(u"/home/someone/My Pictures/shot, one.jpg"));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (Arguments{"xdg-open", "/home/someone/My Pictures"}));

    EXPECT_FALSE(win32::ShowInFileManager(u"relative/file.txt"));
    EXPECT_FALSE(win32::ShowInFileManager(u"/"));
    EXPECT_FALSE(win32::ShowInFileManager(u"/tmp/a\nb"));
    EXPECT_FALSE(win32::ShowInFileManager(u""));
    // Still the single start from the accepted path above: the refused ones never reached the
    // starter.
    EXPECT_EQ(started.size(), 1u);
}

// The real starter, with a stand-in xdg-open first in PATH that records its arguments.
TEST(ShellStart, StartsXdgOpenFromPathWithoutAShell) {
    const std::string folder = testing::TempDir() + "shell_start_bin";
    const std::string record = folder + "/arguments";
    std::filesystem::create_directories(folder);
    // The wait below ends as soon as this file exists, so one left by an earlier run would be
    // taken for the new result.
    std::filesystem::remove(record);
    {
        // The inner scope closes the script before it is run; Linux refuses to execute a file that
        // is still open for writing.
        std::ofstream script(folder + "/xdg-open");
        // printf repeats its format for each argument, so the arguments a and b would be recorded
        // as "a|b|". Writing to a .part file and then renaming it means the record is complete
        // once it appears.
        script << "#!/bin/sh\nprintf '%s|' \"$@\" > \"" << record << ".part\" && mv \"" << record
               << ".part\" \"" << record << "\"\n";
    }
    std::filesystem::permissions(folder + "/xdg-open", std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied, because the pointer from getenv may no longer be valid after setenv.
    const std::string savedPath = oldPath ? oldPath : "";
    // The new folder goes first so that its xdg-open wins; the old folders stay because the script
    // needs mv.
    setenv("PATH", (folder + ":" + savedPath).c_str(), 1);

    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    info.lpVerb = u"open";
    info.lpFile = u"https://zenthorix.example/a;b&c|d";
    info.nShow = SW_SHOWNORMAL;
    const BOOL started = ShellExecuteExW(&info);
    // Restored before the assertion, which leaves the test at once when it fails.
    setenv("PATH", savedPath.c_str(), 1);
    ASSERT_TRUE(started);

    // The script may still be running when ShellExecuteExW returns, so the record is polled for,
    // with a limit so that a failed start cannot hang the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::string arguments;
    std::getline(in, arguments);
    // A single bar, at the end, shows that exactly one argument arrived.
    EXPECT_EQ(arguments, "https://zenthorix.example/a;b&c|d|");
    std::filesystem::remove_all(folder);
}

TEST(FindProgram, OnlyAbsoluteFoldersOfThePathAreSearched) {
    const std::string folder = testing::TempDir() + "find_program";
    std::filesystem::create_directories(folder + "/bin");
    // A folder named like the program: it has execute permission, so a search that checked only
    // permission would stop here.
    std::filesystem::create_directories(folder + "/xdg-open-folder/xdg-open");
    std::ofstream(folder + "/bin/xdg-open") << "#!/bin/sh\n";
    // A new file made through a stream gets no execute permission, so it is found by name but must
    // be refused.
    std::ofstream(folder + "/bin/not-executable") << "text";
    std::filesystem::permissions(folder + "/bin/xdg-open", std::filesystem::perms::owner_all);
    const std::string bin = folder + "/bin";
    const std::string program = bin + "/xdg-open";
    struct Case {
        std::string name, path, found;
    };
    // Relative and empty elements are skipped, a trailing slash is not doubled in the result, and
    // a name that contains a slash is refused even where joining it to the folder would reach the
    // program.
    const Case cases[] = {
        {"xdg-open", bin, program},
        {"xdg-open", bin + "/", program},
        {"xdg-open", "/nonexistent:" + bin, program},
        {"xdg-open", folder + "/xdg-open-folder:" + bin, program}, // a folder is not a program
        {"not-executable", bin, ""},
        {"xdg-open", "", ""},
        {"xdg-open", ":", ""},
        {"xdg-open", ".", ""},
        {"xdg-open", "bin", ""},
        {"xdg-open", "./bin:../bin", ""},
        {"bin/xdg-open", folder, ""},
        {"", bin, ""},
    };
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(folder); // "bin" and "./bin" would name the real one from here
    for (const Case& c : cases)
        EXPECT_EQ(win32::FindProgram(c.name, c.path), c.found) << c.name << " in " << c.path;
    // The current folder belongs to the whole process, so it is put back for later tests, and
    // before the folder is deleted.
    std::filesystem::current_path(saved);
    std::filesystem::remove_all(folder);
}

// The real starter and a stand-in opener that lists the descriptors it got. The current folder holds
// an opener of its own, which an empty element at the start of PATH would once have run.
TEST(ShellStart, TheOpenerGetsOnlyTheStandardStreamsAndNeverComesFromTheCurrentFolder) {
    const std::string folder = testing::TempDir() + "shell_descriptors";
    const std::string list = folder + "/descriptors";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/bin");
    std::filesystem::create_directories(folder + "/here");
    std::filesystem::create_symlink(ZX_DESCRIPTOR_LIST_PROGRAM, folder + "/bin/xdg-open");
    // This opener would write "current-folder" to the same list, so running the wrong one shows up
    // in the final comparison.
    std::ofstream(folder + "/here/xdg-open") << "#!/bin/sh\necho current-folder > \"$ZX_DESCRIPTOR_LIST\"\n";
    std::filesystem::permissions(folder + "/here/xdg-open", std::filesystem::perms::owner_all);

    const int inherited = open("/dev/null", O_RDONLY); // no close-on-exec, as a library might leave it
    // A number below 3 would mean that a standard stream was closed, and the extra descriptor
    // could not be told from the expected ones.
    ASSERT_GE(inherited, 3);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    const std::filesystem::path savedFolder = std::filesystem::current_path();
    // The leading colon makes an empty element, which by convention means the current folder. The
    // old PATH is left out, so the link in bin is the only opener that should be found.
    setenv("PATH", (":" + folder + "/bin").c_str(), 1);
    setenv("ZX_DESCRIPTOR_LIST", list.c_str(), 1);
    std::filesystem::current_path(folder + "/here");
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    info.lpVerb = u"open";
    info.lpFile = u"https://zenthorix.example/";
    const BOOL started = ShellExecuteExW(&info);
    // All the process-wide settings are put back before the first assertion that could leave the
    // test.
    std::filesystem::current_path(savedFolder);
    setenv("PATH", savedPath.c_str(), 1);
    unsetenv("ZX_DESCRIPTOR_LIST");
    close(inherited);
    ASSERT_TRUE(started);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(list) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(list);
    std::vector<std::string> descriptors;
    for (std::string line; std::getline(in, line);)
        descriptors.push_back(line);
    // The descriptor opened above is missing from the list although it lacks close-on-exec, so the
    // starter itself must keep it from the child. The opener leaves out the one it uses to read
    // its own list.
    EXPECT_EQ(descriptors, (std::vector<std::string>{"0", "1", "2"}));
    std::filesystem::remove_all(folder);
}

} // namespace
