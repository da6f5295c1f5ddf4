// The watch on the program's medium when its mount table cannot be read: only a table read whole
// that lacks the medium means the medium has gone.
#include "platform/win32/removable_medium.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/scoped_environment.h"

namespace {

class MediumWatch : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(folder.Path(), "");
        table = folder.Path() + "/mountinfo";
        const std::string program = folder.Path() + "/game";
        std::ofstream(program) << "x";
        root = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n";
        medium = "40 22 8:17 / " + folder.Path() + " rw - vfat /dev/sdb1 rw\n";
        Write(root + medium);
        watch = std::make_unique<win32::RemovableMedium>(program, table);
        ASSERT_TRUE(watch->IsWatching());
        ASSERT_FALSE(watch->WasRemoved());
    }
    // Rewrites the table in place (the watch keeps it open), as the kernel's table changes.
    void Write(const std::string& text) { std::ofstream(table, std::ios::trunc) << text; }

    zxtest::TempFolder folder{"zx-medium"};
    std::string table, root, medium;
    std::unique_ptr<win32::RemovableMedium> watch;
};

// Every descriptor in use (idle clients once did that) and then a mount event elsewhere.
TEST_F(MediumWatch, NoDescriptorLeftIsNoRemoval) {
    Write(root + medium + "41 22 8:33 / /media/other rw - vfat /dev/sdc1 rw\n");
    bool opened = true;
    bool removed = true;
    {
        const zxtest::DescriptorLimit none(0);
        ASSERT_TRUE(none.Active());
        opened = open("/dev/null", O_RDONLY | O_CLOEXEC) >= 0;
        removed = watch->WasRemoved();
    }
    ASSERT_FALSE(opened) << "descriptors should have run out";
    EXPECT_FALSE(removed);

    Write(root);
    EXPECT_TRUE(watch->WasRemoved()) << "a table read whole without the medium";
}

// A table that yields no mount at all was not read whole: the state stays, and the table is read
// again at the next look even when it does not seem to change.
TEST_F(MediumWatch, AnUnreadableTableKeepsTheStateAndIsReadAgain) {
    struct stat before {};
    ASSERT_EQ(stat(table.c_str(), &before), 0);
    Write("");
    EXPECT_FALSE(watch->WasRemoved());
    EXPECT_FALSE(watch->CheckNow());

    Write(root);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, table.c_str(), times, 0), 0); // no sign of a change
    EXPECT_TRUE(watch->WasRemoved());
}

TEST(MountTable, ParsesEscapedPointsAndFindsTheDeepestMountOverAPath) {
    const std::vector<win32::MountEntry> mounts =
        win32::ParseMountTable("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                               "not a mount line\n"
                               "40 22 8:17 / /media/my\\040stick rw - vfat /dev/sdb1 rw\n"
                               "41 40 8:18 / /media/my\\040stick/inner rw - vfat /dev/sdb2 rw");
    ASSERT_EQ(mounts.size(), 3u);
    EXPECT_EQ(mounts[1].point, "/media/my stick");
    EXPECT_EQ(win32::MountHolding(mounts, "/media/my stick/game")->id, 40);
    EXPECT_EQ(win32::MountHolding(mounts, "/media/my stick/inner/game")->id, 41);
    EXPECT_EQ(win32::MountHolding(mounts, "/media/my sticky/game")->id, 22);
    EXPECT_EQ(win32::MountHolding({}, "/game"), nullptr);
}

} // namespace
