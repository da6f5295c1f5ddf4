// Where lock files and sockets go without a runtime folder from the session: a folder of the user's
// own, refused when anyone else could have made or could write it.
#include "platform/win32/runtime_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/win32/mutex.h"
#include "platform/win32/win32.h"
#include "tests/support/scoped_environment.h"

namespace {

// Members are built in the order declared, so the shared folder must come first: both TMPDIR and
// the expected fallback path are made from its path.
class RuntimeFolder : public testing::Test {
protected:
    zxtest::TempFolder shared{"zx-runtime-test"}; // stands for the shared /tmp
    zxtest::ScopedVariable noRuntime{"XDG_RUNTIME_DIR", nullptr};
    zxtest::ScopedVariable temporary{"TMPDIR", shared.Path()};
    // The folder the fallback should use.
    const std::string own = shared.Path() + "/zx-runtime-" + std::to_string(geteuid());
};

TEST_F(RuntimeFolder, TheSessionsFolderIsUsedAsItIs) {
    const zxtest::ScopedVariable runtime("XDG_RUNTIME_DIR", shared.Path());
    EXPECT_EQ(win32::RuntimeFolder(), shared.Path());
    EXPECT_EQ(win32::KernelObjectPath(u"Name", ".lock"), shared.Path() + "/Name.lock");
    EXPECT_NE(access(own.c_str(), F_OK), 0) << "no fallback made";
}

TEST_F(RuntimeFolder, WithoutOneTheFallbackIsMadeForThisUserOnly) {
    // With no mask, the mode passed when the folder is made is kept in full, so 0700 can only come
    // from the code under test.
    umask(0);
    EXPECT_EQ(win32::RuntimeFolder(), own);
    umask(022);
    struct stat info {};
    // Unlike stat, lstat does not follow a link, so this proves that the entry itself is a folder.
    ASSERT_EQ(lstat(own.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask 07777 takes in the set-id and sticky bits too, so none of those may be set either.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(win32::RuntimeFolder(), own) << "found again";
}

// A squatter's lock file in the shared folder, under the name the program once used there, held
// open and locked: it no longer keeps the program from starting.
TEST_F(RuntimeFolder, ALockPlantedInTheSharedFolderHoldsNothing) {
    const std::string planted = shared.Path() + "/SquatTest-" + std::to_string(geteuid()) + ".lock";
    const int squatter = open(planted.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(squatter, 0);
    // A flock lock belongs to the open file description, so this one would block a second open of
    // the same file even within this process.
    ASSERT_EQ(flock(squatter, LOCK_EX | LOCK_NB), 0);
    HANDLE mutex = CreateMutexW(nullptr, TRUE, u"SquatTest");
    ASSERT_NE(mutex, nullptr);
    // CreateMutexW also returns a handle when the mutex already exists; only the last error tells
    // the first copy from a later one.
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS) << "this copy is the first";
    CloseHandle(mutex);
    close(squatter);
}

// One way to spoil the fallback folder. The lambdas below capture nothing, so they convert to this
// plain function pointer.
struct Squat {
    const char* what;
    void (*plant)(const std::string& folder);
};

// GoogleTest finds this by argument type and prints the description for a failing parameter
// instead of its raw bytes.
void PrintTo(const Squat& squat, std::ostream* out) {
    *out << squat.what;
}

class SquattedFolder : public RuntimeFolder, public testing::WithParamInterface<Squat> {};

TEST_P(SquattedFolder, IsRefusedWithTheReason) {
    GetParam().plant(own);
    std::string why;
    EXPECT_EQ(win32::RuntimeFolder(&why), "");
    EXPECT_NE(why.find(own), std::string::npos) << why;
    // The refusal carries on to what is built on the folder: no object path, and below no mutex,
    // with the reason kept for LastMutexFailure.
    EXPECT_EQ(win32::KernelObjectPath(u"Name", ".lock"), "");

    EXPECT_EQ(CreateMutexW(nullptr, TRUE, u"SquatTest"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_NE(win32::LastMutexFailure().find(own), std::string::npos) << win32::LastMutexFailure();
}

INSTANTIATE_TEST_SUITE_P(Plants, SquattedFolder,
                         testing::Values(Squat{"writable by anyone",
                                               [](const std::string& folder) {
                                                   mkdir(folder.c_str(), 0700);
                                                   // The mode given to mkdir is cut by the umask, while
                                                   // chmod sets it exactly: under 022, mkdir with 0777
                                                   // would leave 0755, which nobody else can write.
                                                   chmod(folder.c_str(), 0777);
                                               }},
                                         Squat{"writable by the group",
                                               [](const std::string& folder) {
                                                   mkdir(folder.c_str(), 0700);
                                                   chmod(folder.c_str(), 0770);
                                               }},
                                         Squat{"a link to a folder of the user's own",
                                               [](const std::string& folder) {
                                                   mkdir((folder + "-target").c_str(), 0700);
                                                   // The target has the right owner and mode, so the
                                                   // link itself is the only ground for refusal.
                                                   symlink((folder + "-target").c_str(), folder.c_str());
                                               }},
                                         Squat{"a file", [](const std::string& folder) {
                                                   close(creat(folder.c_str(), 0600));
                                               }}));

TEST_F(RuntimeFolder, AFolderOfAnotherUserIsRefused) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can make a folder that belongs to someone else";
    ASSERT_EQ(mkdir(own.c_str(), 0700), 0);
    // The mode is already the accepted 0700, so only the owner differs and the reason must name
    // it.
    ASSERT_EQ(chown(own.c_str(), 65534, 65534), 0);
    std::string why;
    EXPECT_EQ(win32::RuntimeFolder(&why), "");
    EXPECT_NE(why.find("owner 65534"), std::string::npos) << why;
}

} // namespace
