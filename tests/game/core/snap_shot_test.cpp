// Screenshots of the software device's back buffer, written into a per-user folder under the test's
// own temporary data folder.
#include "game/core/snap_shot.h"

#include <turbojpeg.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/d3d9/d3d9.h"
#include "platform/dxut/dxut.h"
#include "tests/support/framework_device.h"

namespace {

using tq::CSnapShot;

// Zero in both fields stands for a file that could not be read as a JPEG.
struct JpegSize {
    int width = 0, height = 0;
};

// The picture's size, or 0 x 0 when the file is not a JPEG.
JpegSize ReadJpegSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    JpegSize size;
    tjhandle handle = tjInitDecompress();
    int subsampling = 0, colourspace = 0;
    // Reading the header gives the size without decoding the pixels. A missing file arrives here
    // as an empty buffer, which the call refuses with a nonzero result, so it too ends as 0 x 0.
    if (tjDecompressHeader3(handle, bytes.data(), bytes.size(), &size.width, &size.height, &subsampling,
                            &colourspace) != 0)
        size = {};
    tjDestroy(handle);
    return size;
}

// The fixture points XDG_DATA_HOME at a folder of its own, so the shots land there and not in the
// data folder of whoever runs the tests.
class SnapShot : public testing::Test {
protected:
    void SetUp() override {
        // Per process: CTest runs the cases of this file side by side.
        dataHome = std::filesystem::path(testing::TempDir()) / ("snap_shot_data_" + std::to_string(getpid()));
        // Process ids are reused, so a folder left by an earlier run could have the same name and
        // would upset the checks that nothing was written.
        std::filesystem::remove_all(dataHome);
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    }
    void TearDown() override {
        std::filesystem::remove_all(dataHome);
        unsetenv("XDG_DATA_HOME");
    }

    // Tests that need a back buffer call this before Update; the first test must not, since it
    // checks the case without a device.
    static IDirect3DDevice9* Device() { return zxtest::FrameworkDevice(); }
    std::filesystem::path ShotFolder() const { return dataHome / "zenthorix" / "snapshots"; }

    std::filesystem::path dataHome;
    CSnapShot shot;
};

// First, before any test makes the device.
TEST_F(SnapShot, WithoutABackBufferTheResultIsOne) {
    EXPECT_EQ(shot.GetResult(), CSnapShot::kNeverRequested);
    ASSERT_EQ(DXUTGetD3D9Device(), nullptr);
    // Request accepts the name even though there is no device. The failure shows in Update, which
    // uses up the request all the same.
    ASSERT_TRUE(shot.Request(u"none.jpg"));
    shot.Update();
    EXPECT_EQ(shot.GetResult(), CSnapShot::kNoBackBuffer);
    EXPECT_FALSE(shot.IsRequested());
    EXPECT_FALSE(std::filesystem::exists(ShotFolder() / "none.jpg"));
}

TEST_F(SnapShot, NothingHappensUntilRequested) {
    ASSERT_NE(Device(), nullptr);
    shot.Update();
    EXPECT_EQ(shot.GetResult(), CSnapShot::kNeverRequested);
    // Not even the folder is made while no shot is requested.
    EXPECT_FALSE(std::filesystem::exists(ShotFolder()));
}

TEST_F(SnapShot, ARequestedShotWritesTheBackBufferOnceAsJpeg) {
    ASSERT_NE(Device(), nullptr);
    // The clear gives the back buffer defined contents; the checks below look at the size of the
    // picture and not at its colour.
    Device()->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF3366CC, 1.0f, 0);
    ASSERT_TRUE(shot.Request(u"frame one.jpg"));
    EXPECT_TRUE(shot.IsRequested());
    shot.Update();
    EXPECT_EQ(shot.GetResult(), CSnapShot::kSaved);
    const JpegSize size = ReadJpegSize(ShotFolder() / "frame one.jpg");
    EXPECT_EQ(size.width, 640);
    EXPECT_EQ(size.height, 480);

    // The request was used up.
    std::filesystem::remove(ShotFolder() / "frame one.jpg");
    // The file was deleted first, so a second write by this Update would be seen as the file
    // coming back.
    shot.Update();
    EXPECT_FALSE(std::filesystem::exists(ShotFolder() / "frame one.jpg"));

    // The second argument is left at its default above; with true the picture is 640 wide as well.
    ASSERT_TRUE(shot.Request(u"whole.jpg", true));
    shot.Update();
    EXPECT_EQ(shot.GetResult(), CSnapShot::kSaved);
    EXPECT_EQ(ReadJpegSize(ShotFolder() / "whole.jpg").width, 640);
}

TEST_F(SnapShot, AFolderThatCannotBeMadeFailsTheSave) {
    ASSERT_NE(Device(), nullptr);
    std::filesystem::create_directories(dataHome);
    // A regular file now holds the place of a parent folder, so the snapshots folder below it
    // cannot be created. The data folder has to exist first because ofstream makes no folders, and
    // the temporary stream closes the file at the end of this statement.
    std::ofstream(dataHome / "zenthorix") << "a file where the folder should be";
    ASSERT_TRUE(shot.Request(u"blocked.jpg"));
    shot.Update();
    EXPECT_EQ(shot.GetResult(), CSnapShot::kSaveFailed);
}

TEST_F(SnapShot, OnlyPlainFileNamesAreRequested) {
    // The names cover the empty name, the two dot entries, separators of both kinds and a control
    // character. They are refused in Request, so nothing is left pending and the result stays
    // untouched.
    for (const char16_t* name : {u"", u".", u"..", u"../escape.jpg", u"/tmp/abs.jpg", u"sub/dir.jpg",
                                 u"back\\slash.jpg", u"new\nline.jpg"}) {
        EXPECT_FALSE(shot.Request(name));
        EXPECT_FALSE(shot.IsRequested());
    }
    EXPECT_EQ(shot.GetResult(), CSnapShot::kNeverRequested);
}

// This case sets the environment itself and compares the returned path, so it needs neither the
// fixture nor a device.
TEST(SnapShotFolder, FollowsTheUsersDataFolder) {
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(CSnapShot::GetShotFolder(), "/data/home/zenthorix/snapshots");
    // A relative XDG_DATA_HOME is ignored, and the folder is then built from HOME with
    // .local/share below it.
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(CSnapShot::GetShotFolder(), "/home/someone/.local/share/zenthorix/snapshots");
    unsetenv("XDG_DATA_HOME");
}

} // namespace
