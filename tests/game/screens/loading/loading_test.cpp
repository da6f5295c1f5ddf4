// The archive copies behind the loading screen, timed by a clock that moves on at every reading, and
// the screen's blink and result.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

#include "engine/file/file_dic.h"
#include "engine/sprite/sprite.h"
#include "game/screens/loading/archive_image.h"
#include "game/screens/loading/dialog_loading.h"
#include "game/screens/loading/file_loader.h"
#include "tests/game/support/shell_fixture.h"
#include "tools/packer/archive_writer.h"

namespace {

using tq::CFileLoader;
using tq::Loading::Dialog::CDialogLoading;

// 1000 ticks a second; every counter reading is 3 ticks (3 ms) after the one before, so a slice of
// 1/120 s goes on after the checks at 3 and 6 ms and stops at 9 ms: three chunks per slice.
class SteppingClock : public OrvEngine::CTime::ISource {
public:
    BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) override {
        // With 1000 ticks a second one tick is one millisecond, so the counter values can be read
        // as times.
        frequency->QuadPart = 1000;
        return TRUE;
    }
    BOOL QueryPerformanceCounter(LARGE_INTEGER* counter) override {
        // The counter moves before it is stored, so the first reading is 3 and no two readings are
        // equal.
        counter->QuadPart = (now += 3);
        return TRUE;
    }
    DWORD timeGetTime() override { return DWORD(now); }
    i64 now = 0;
};

std::vector<u8> Bytes(size_t size, u8 seed) {
    std::vector<u8> bytes(size);
    // The values count up from the seed and wrap from 255 to 0, so the pattern repeats every 256
    // bytes. Different seeds make the two archives differ from their first byte.
    std::iota(bytes.begin(), bytes.end(), seed);
    return bytes;
}

class Loading : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shell.Ready());
        // The shell's constructor has already filled these globals with the embedded archives.
        // They are saved here because the tests put small buffers in their place, and TearDown has
        // to put them back.
        saved[0] = LoadingArchiveImage;
        saved[1] = MainArchiveImage;
        saved[2] = SoundArchiveImage;
        MainArchiveImage = {main.data(), u32(main.size())};
        SoundArchiveImage = {sound.data(), u32(sound.size())};
        LoadingArchiveImage = {};
    }
    void TearDown() override {
        // The loader goes first, while the buffers it copied from still exist. Some tests have no
        // shared loader or have destroyed it themselves, so Destroy must also work when there is
        // none.
        CFileLoader::Destroy();
        LoadingArchiveImage = saved[0];
        MainArchiveImage = saved[1];
        SoundArchiveImage = saved[2];
    }

    shelltest::ShellFixture shell;
    SteppingClock clock;
    std::vector<u8> main = Bytes(5000, 1);
    std::vector<u8> sound = Bytes(3000, 7);
    SArchiveImage saved[3];
};

TEST_F(Loading, CopiesInTimedSlicesOfWholeChunks) {
    CFileLoader loader(clock);
    tq::SArchiveCopyJob& job = loader.GetMainJob();
    EXPECT_EQ(job.copied, 0u);
    std::vector<u32> copied;
    std::vector<bool> done;
    for (int step = 0; step < 4; ++step) {
        // A chunk is 1024 bytes. The first call copies three, 3072 bytes; the second has 1928 left
        // and copies 1024 and then the remaining 904, which makes 5000. The third finds nothing to
        // do and returns true.
        done.push_back(loader.StepCopy(job));
        copied.push_back(job.copied);
    }
    // The last bytes arrive in a call that still says false.
    EXPECT_EQ(copied, (std::vector<u32>{3072, 5000, 5000, 5000}));
    EXPECT_EQ(done, (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(std::equal(main.begin(), main.end(), job.destination));
}

TEST_F(Loading, OneChunkEvenWhenTheSliceIsUsedUpAtOnce) {
    class SlowClock : public SteppingClock {
        BOOL QueryPerformanceCounter(LARGE_INTEGER* counter) override {
            // One reading moves the clock by 50 ms, well past the slice of about 8.3 ms. Since the
            // time is checked after a chunk and not before, the call still copies 1024 bytes, and
            // a slow machine keeps making progress.
            counter->QuadPart = (now += 50);
            return TRUE;
        }
    } slow;
    CFileLoader loader(slow);
    EXPECT_FALSE(loader.StepCopy(loader.GetMainJob()));
    EXPECT_EQ(loader.GetMainJob().copied, 1024u);
}

TEST_F(Loading, MissingResourceIsCompleteAtOnce) {
    // Emptied before the loader is built, because the loader's jobs take their sizes from the
    // images at that time.
    SoundArchiveImage = {};
    CFileLoader loader(clock);
    EXPECT_EQ(loader.GetSoundJob().size, 0u);
    EXPECT_TRUE(loader.StepCopy(loader.GetSoundJob()));
}

TEST_F(Loading, MainArchiveBeforeSoundAndTheResultAStepAfterTheLastChunk) {
    // The shared loader must have the stepping clock before the screen's first update, or the
    // number of chunks per step would depend on the machine's speed.
    CFileLoader::Create()->SetClock(clock);
    shelltest::ResultRecorder<tq::Loading::Dialog::SParam, tq::Loading::Dialog::SResult> recorder;
    const std::unique_ptr<CDialogLoading> screen(tq::Loading::Dialog::CreateDialogLoading(&recorder));
    CFileLoader* loader = CFileLoader::GetInstance();
    int step = 0;
    int soundStarted = -1, soundDone = -1;
    // The limit of 20 steps turns a result that does not come into a failed check below instead of
    // an endless loop.
    while (recorder.results.empty() && step < 20) {
        screen->Update();
        ++step;
        if (soundStarted < 0 && loader->GetSoundJob().copied > 0) {
            soundStarted = step;
            EXPECT_EQ(loader->GetMainJob().copied, 5000u)
                << "the sound started before the main archive was in";
        }
        if (soundDone < 0 && loader->GetSoundJob().copied == 3000)
            soundDone = step;
    }
    // Main in 2 steps; the 3rd finds it done and copies the whole sound, which the 4th finds done.
    EXPECT_EQ(soundStarted, 3);
    // The 3000 bytes are 1024, 1024 and 952, three chunks and so exactly one slice: the sound
    // starts and ends within the same step.
    EXPECT_EQ(soundDone, 3);
    ASSERT_EQ(recorder.results.size(), 1u);
    EXPECT_EQ(step, 4);
    screen->Update();
    EXPECT_EQ(recorder.results.size(), 2u) << "the result repeats while the scene stays";
}

TEST_F(Loading, TextBlinksOverTheBackgroundInACycleOf121Steps) {
    // SetUp emptied this image; the text's picture and its size are needed here, so the embedded
    // archive is put back before the loader is created.
    LoadingArchiveImage = saved[0];
    CFileLoader::Create()->SetClock(clock);
    // There is no result interface, so the updates can run on long after the copies are done
    // without posting.
    const std::unique_ptr<CDialogLoading> screen(tq::Loading::Dialog::CreateDialogLoading(nullptr));
    ASSERT_EQ(screen->GetObjects().GetCount(), 2);
    EXPECT_EQ(screen->GetObjects().GetAt(1), screen->GetText()) << "the text lies over the colour";
    auto* colour = dynamic_cast<OrvEngine::CSprite*>(screen->GetObjects().GetAt(0));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetColor(), 0xFFDCD6C8u); // the light beige, opaque
    EXPECT_EQ(colour->GetAlpha(), 255u);
    f32 x = 0.0f, y = 0.0f;
    screen->GetText()->GetPosition(&x, &y);
    EXPECT_EQ(x, 449.0f);
    EXPECT_EQ(y, 411.0f);
    EXPECT_EQ(screen->GetText()->GetWidth(), 178.0f);
    std::vector<int> counters;
    std::vector<u32> alphas;
    // Entry i is taken after i + 1 updates, so it belongs to counter i + 1 until the wrap: entry
    // 119 has 120 and entry 120 has 0. The 122nd step shows the next cycle starting.
    for (int step = 0; step < 122; ++step) {
        screen->Update();
        counters.push_back(screen->GetBlinkCounter());
        alphas.push_back(screen->GetText()->GetAlpha());
    }
    EXPECT_EQ(counters[0], 1);
    EXPECT_EQ(counters[119], 120);
    EXPECT_EQ(counters[120], 0);
    EXPECT_EQ(counters[121], 1);
    // The values fit an even rise of 255 over 60 steps: 59 steps give 250.75, cut to 250. The
    // alpha then falls back to 0 by counter 120.
    EXPECT_EQ(alphas[58], 250u); // counter 59
    EXPECT_EQ(alphas[59], 255u); // counter 60
    EXPECT_EQ(alphas[119], 0u);  // counter 120
    EXPECT_EQ(alphas[120], 0u);  // counter 0
}

TEST_F(Loading, PictureFromTheLoadingArchiveUntilTheMainCopyIsRegistered) {
    // Both archives hold the same path, with 3 bytes here and 4 in the other, so the size of the
    // opened file tells which archive it came from.
    const std::vector<u8> loadingArchive = zxpack::BuildArchive(
        std::vector<zxpack::ArchiveEntry>{{"data/tq/Loading/txt_loding.png", {1, 1, 1}}});
    const std::vector<u8> mainArchive = zxpack::BuildArchive(
        std::vector<zxpack::ArchiveEntry>{{"data/tq/Loading/txt_loding.png", {2, 2, 2, 2}}});
    LoadingArchiveImage = {loadingArchive.data(), u32(loadingArchive.size())};
    MainArchiveImage = {mainArchive.data(), u32(mainArchive.size())};
    SoundArchiveImage = {};
    // A file that cannot be opened counts as size 0. The pointer owns the opened file and releases
    // it at the end of the call.
    auto sizeOfPicture = [] {
        std::unique_ptr<OrvEngine::IFile> file(
            OrvEngine::CFileDic::GetInstance()->Open(u"data/tq/Loading/txt_loding.png"));
        return file ? file->GetSize() : 0;
    };
    CFileLoader::Create()->SetClock(clock);
    // Creating the loader is enough to make the picture open from the loading archive; no copy
    // step has run yet.
    EXPECT_EQ(sizeOfPicture(), 3u);
    CFileLoader* loader = CFileLoader::GetInstance();
    // The whole main archive has to be copied before it is registered, since the dictionary then
    // reads from the copy.
    while (!loader->StepCopy(loader->GetMainJob())) {
    }
    loader->RegisterArchives();
    EXPECT_EQ(sizeOfPicture(), 4u);
    // The dictionary lets go of the copy before it is freed.
    CFileLoader::Destroy();
    EXPECT_EQ(sizeOfPicture(), 0u);
}

} // namespace
