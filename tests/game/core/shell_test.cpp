// Queued shell operations, with the program starter replaced so that no browser or file manager opens.
#include "game/core/shell.h"

#include <gtest/gtest.h>

#include "platform/win32/shell.h"
#include "platform/win32/utf.h"

namespace {

using tq::CShell;
using Arguments = std::vector<std::string>;

// The starter passed to SetSpawnerForTests notes each argument list in `started` and reports
// success, so the tests compare command lines and launch nothing.
class Shell : public testing::Test {
protected:
    void SetUp() override {
        win32::SetSpawnerForTests([this](const Arguments& arguments) {
            started.push_back(arguments);
            // An operation queued while the flush runs.
            if (queueDuringFlush)
                shell.GetOpenQueue().push_back(u"https://later.example/");
            // Cleared after the first start, so a flush that starts several programs queues one
            // later address and not one for each of them.
            queueDuringFlush = false;
            return true;
        });
    }
    // The replacement captures `this`, so it has to be taken out before the fixture object goes
    // away.
    void TearDown() override { win32::SetSpawnerForTests(nullptr); }

    CShell shell;
    std::vector<Arguments> started;
    bool queueDuringFlush = false;
};

TEST_F(Shell, FlushRunsOpeningsThenSelectionsEachInQueueOrder) {
    // The selection is queued before both openings, so the order expected below cannot come from
    // the order of queueing across the two queues.
    shell.GetSelectQueue().push_back(u"/home/someone/shots/one.jpg");
    shell.GetOpenQueue().push_back(u"https://first.example/");
    shell.GetOpenQueue().push_back(u"https://second.example/");
    EXPECT_TRUE(started.empty());
    shell.Flush();
    // A selection starts the program on the containing folder: /home/someone/shots/one.jpg becomes
    // /home/someone/shots.
    EXPECT_EQ(started, (std::vector<Arguments>{{"xdg-open", "https://first.example/"},
                                               {"xdg-open", "https://second.example/"},
                                               {"xdg-open", "/home/someone/shots"}}));
    EXPECT_TRUE(shell.GetOpenQueue().empty());
    EXPECT_TRUE(shell.GetSelectQueue().empty());

    started.clear();
    // A second flush with nothing new queued must start nothing, which shows that finished
    // operations are not repeated.
    shell.Flush();
    EXPECT_TRUE(started.empty());
}

TEST_F(Shell, AnOperationQueuedDuringTheFlushWaitsForTheNextStep) {
    shell.GetOpenQueue().push_back(u"https://first.example/");
    queueDuringFlush = true;
    shell.Flush();
    ASSERT_EQ(started.size(), 1u);
    // The address pushed by the starter is still queued and was not started, so additions made
    // during a flush neither run in it nor get lost when the queue is emptied.
    EXPECT_EQ(shell.GetOpenQueue(), std::vector<std::u16string>{u"https://later.example/"});
    shell.Flush();
    EXPECT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1][1], "https://later.example/");
}

TEST_F(Shell, OnlyWebAddressesAreOpened) {
    struct Case {
        const char16_t* path;
        bool opened;
    };
    // Both http and https pass. The last refused address begins correctly but has a space and an
    // option after it, so the prefix alone does not decide.
    const Case cases[] = {
        {tq::kProductWebPage, true},
        {u"http://zenthorix.example/page", true},
        {u"C:\\Windows\\notepad.exe", false},
        {u"/usr/bin/xterm", false},
        {u"mailto:someone@zenthorix.example", false},
        {u"javascript:alert(1)", false},
        {u"https://zenthorix.example/ --new-window", false},
        {u"", false},
    };
    for (const Case& c : cases) {
        started.clear();
        shell.GetOpenQueue().push_back(c.path);
        shell.Flush();
        EXPECT_EQ(started.size(), c.opened ? 1u : 0u) << win32::ToUtf8(c.path);
    }
}

TEST_F(Shell, ShowInExplorerOpensTheFolderAndRefusesRelativePaths) {
    // ShowInExplorer is static and acts at once, with no queue or Flush. The spaces and comma in
    // the name do not matter, as the folder alone is passed on; the relative path adds no entry.
    CShell::ShowInExplorer(u"/data/a file, with commas.txt");
    CShell::ShowInExplorer(u"relative.txt");
    EXPECT_EQ(started, (std::vector<Arguments>{{"xdg-open", "/data"}}));
}

} // namespace
