// The desktop hand-offs, with the program starter replaced so that no browser opens.
#include "platform/win32/shell.h"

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

class Shell : public testing::Test {
protected:
    void SetUp() override {
        win32::SetSpawnerForTests([this](const Arguments& arguments) {
            started.push_back(arguments);
            return spawnSucceeds;
        });
    }
    void TearDown() override { win32::SetSpawnerForTests(nullptr); }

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
    SHELLEXECUTEINFOW info = Open(u"https://zenthorix.example/?a=1;b=2&c=$(x)");
    EXPECT_TRUE(ShellExecuteExW(&info));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (Arguments{"xdg-open", "https://zenthorix.example/?a=1;b=2&c=$(x)"}));
}

TEST_F(Shell, RefusesOtherVerbsParametersAndNonAddresses) {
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
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(Shell, FileManagerOpensTheFolderHoldingTheFile) {
    EXPECT_TRUE(win32::ShowInFileManager(u"/home/someone/My Pictures/shot, one.jpg"));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (Arguments{"xdg-open", "/home/someone/My Pictures"}));

    EXPECT_FALSE(win32::ShowInFileManager(u"relative/file.txt"));
    EXPECT_FALSE(win32::ShowInFileManager(u"/"));
    EXPECT_FALSE(win32::ShowInFileManager(u"/tmp/a\nb"));
    EXPECT_FALSE(win32::ShowInFileManager(u""));
    EXPECT_EQ(started.size(), 1u);
}

// The real starter, with a stand-in xdg-open first in PATH that records its arguments.
TEST(ShellStart, StartsXdgOpenFromPathWithoutAShell) {
    const std::string folder = testing::TempDir() + "shell_start_bin";
    const std::string record = folder + "/arguments";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(record);
    {
        std::ofstream script(folder + "/xdg-open");
        script << "#!/bin/sh\nprintf '%s|' \"$@\" > \"" << record << ".part\" && mv \"" << record
               << ".part\" \"" << record << "\"\n";
    }
    std::filesystem::permissions(folder + "/xdg-open", std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", (folder + ":" + savedPath).c_str(), 1);

    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    info.lpVerb = u"open";
    info.lpFile = u"https://zenthorix.example/a;b&c|d";
    info.nShow = SW_SHOWNORMAL;
    const BOOL started = ShellExecuteExW(&info);
    setenv("PATH", savedPath.c_str(), 1);
    ASSERT_TRUE(started);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::string arguments;
    std::getline(in, arguments);
    EXPECT_EQ(arguments, "https://zenthorix.example/a;b&c|d|");
    std::filesystem::remove_all(folder);
}

} // namespace
