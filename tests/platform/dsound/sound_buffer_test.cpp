/*
 * Drives the DirectSound interfaces the way a program would: create a device, create buffers on
 * it, then lock, play, query and release them. The fixture owns the device for one test, and the
 * tests release their buffers before TearDown lets the device go. Playback advances on the
 * device's own thread, so results that depend on it are polled or waited for with generous limits,
 * not read at a fixed moment. The last test stands outside the fixture and checks the failure to
 * open a device.
 */
#include "platform/dsound/dsound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/event.h"

namespace {

using namespace std::chrono_literals;

// Builds a consistent format: the block align is the bytes in one frame and the average rate
// follows from it. The creation cases start from this and break a field.
WAVEFORMATEX Pcm16(WORD channels, DWORD rate) {
    WAVEFORMATEX f{};
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = channels;
    f.nSamplesPerSec = rate;
    f.wBitsPerSample = 16;
    f.nBlockAlign = WORD(2 * channels);
    f.nAvgBytesPerSec = f.nBlockAlign * rate;
    return f;
}

// Keeps the caller's format pointer, so the format has to live until CreateSoundBuffer has been
// called.
DSBUFFERDESC Desc(DWORD flags, DWORD bytes, WAVEFORMATEX* format) {
    DSBUFFERDESC d{};
    d.dwSize = sizeof(d);
    d.dwFlags = flags;
    d.dwBufferBytes = bytes;
    d.lpwfxFormat = format;
    return d;
}

// Waits up to two seconds for a condition that the device's thread brings about.
template <typename F>
bool Eventually(F done) {
    // Up to 200 rounds of 10 ms.
    for (int i = 0; i < 200 && !done(); ++i)
        std::this_thread::sleep_for(10ms);
    // Asks once more, so that a condition met during the last sleep still counts. On success the
    // condition is therefore called twice in a row and has to stay true.
    return done();
}

class SoundBufferTest : public testing::Test {
protected:
    // A failed ASSERT here skips the test body, yet TearDown still runs, hence its null check.
    void SetUp() override { ASSERT_EQ(DirectSoundCreate8(nullptr, &device_, nullptr), DS_OK); }
    void TearDown() override {
        if (device_)
            device_->Release();
    }

    // Returns a reference that the caller has to release. A failed creation is recorded by EXPECT
    // without stopping the test.
    IDirectSoundBuffer* Make(DWORD flags, DWORD bytes, WORD channels = 1, DWORD rate = 44100) {
        WAVEFORMATEX format = Pcm16(channels, rate);
        const DSBUFFERDESC desc = Desc(flags, bytes, &format);
        IDirectSoundBuffer* buffer = nullptr;
        EXPECT_EQ(device_->CreateSoundBuffer(&desc, &buffer, nullptr), DS_OK);
        return buffer;
    }

    IDirectSound8* device_ = nullptr;
};

struct FormatCase {
    const char* what;
    WAVEFORMATEX format;
    DWORD flags;
    DWORD bytes;
    HRESULT result;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.what;
}

// Works on a copy of the format, so a case reads as a valid format with one change. Lambdas
// without captures convert to the function pointer.
WAVEFORMATEX With(WAVEFORMATEX f, void (*change)(WAVEFORMATEX&)) {
    change(f);
    return f;
}

class CreateSoundBufferTest : public SoundBufferTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(CreateSoundBufferTest, ChecksTheDescription) {
    // A copy, because the description takes a pointer to a format that is not const.
    FormatCase c = GetParam();
    const DSBUFFERDESC desc = Desc(c.flags, c.bytes, &c.format);
    IDirectSoundBuffer* buffer = nullptr;
    EXPECT_EQ(device_->CreateSoundBuffer(&desc, &buffer, nullptr), c.result) << c.what;
    // The out pointer must be filled on success and stay null on failure.
    EXPECT_EQ(buffer != nullptr, SUCCEEDED(c.result));
    if (buffer)
        buffer->Release();
}

// The size must be a whole number of frames: 16-bit stereo has 4 bytes a frame, so 6 bytes are one
// and a half. The block align case sets 2 where stereo needs 4. The unknown flag is the accepted
// 0x8080 with one more bit set.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, CreateSoundBufferTest,
    testing::Values(FormatCase{"memory sound", Pcm16(1, 44100), 0x8080, 88200, DS_OK},
                    FormatCase{"streaming ring", Pcm16(2, 22050), 0x18180, 0x140000, DS_OK},
                    FormatCase{"three channels",
                               With(Pcm16(1, 44100), [](WAVEFORMATEX& f) { f.nChannels = 3; }), 0x8080, 600,
                               DSERR_BADFORMAT},
                    FormatCase{"8 bits", With(Pcm16(1, 44100), [](WAVEFORMATEX& f) { f.wBitsPerSample = 8; }),
                               0x8080, 600, DSERR_BADFORMAT},
                    FormatCase{"not PCM", With(Pcm16(1, 44100), [](WAVEFORMATEX& f) { f.wFormatTag = 3; }),
                               0x8080, 600, DSERR_BADFORMAT},
                    FormatCase{"block align",
                               With(Pcm16(2, 44100), [](WAVEFORMATEX& f) { f.nBlockAlign = 2; }), 0x8080, 600,
                               DSERR_BADFORMAT},
                    FormatCase{"rate too low", Pcm16(1, 50), 0x8080, 600, DSERR_BADFORMAT},
                    FormatCase{"empty", Pcm16(1, 44100), 0x8080, 0, DSERR_INVALIDPARAM},
                    FormatCase{"half a frame", Pcm16(2, 44100), 0x8080, 6, DSERR_INVALIDPARAM},
                    FormatCase{"unknown flag", Pcm16(1, 44100), 0x8081, 600, DSERR_INVALIDPARAM}));

TEST_F(SoundBufferTest, LockAtTheRingsEndGivesTwoPartsThatUnlockWritesBack) {
    IDirectSoundBuffer* buffer = Make(0x8080, 16);
    void *p1, *p2;
    DWORD n1, n2;
    // Eight bytes from offset 12 of 16: four up to the end, then four from the start.
    ASSERT_EQ(buffer->Lock(12, 8, &p1, &n1, &p2, &n2, 0), DS_OK);
    EXPECT_EQ(n1, 4u);
    EXPECT_EQ(n2, 4u);
    std::memset(p1, 0x11, n1);
    std::memset(p2, 0x22, n2);
    ASSERT_EQ(buffer->Unlock(p1, n1, p2, n2), DS_OK);

    // With DSBLOCK_ENTIREBUFFER the offset and size arguments are ignored, so 0 and 0 still yield
    // all 16 bytes in one part.
    ASSERT_EQ(buffer->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER), DS_OK);
    EXPECT_EQ(n1, 16u);
    EXPECT_EQ(n2, 0u);
    EXPECT_EQ(p2, nullptr);
    // The second part landed at the front and the first at the end. The eight bytes between were
    // not written and must still be zero from creation.
    std::vector<uint8_t> expected(16, 0);
    std::memset(expected.data(), 0x22, 4);
    std::memset(expected.data() + 12, 0x11, 4);
    EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(p1), static_cast<uint8_t*>(p1) + 16), expected);
    EXPECT_EQ(buffer->Unlock(p1, n1, nullptr, 0), DS_OK);
    buffer->Release();
}

TEST_F(SoundBufferTest, LockRefusesRegionsOutsideTheBufferAndASecondLock) {
    IDirectSoundBuffer* buffer = Make(0x8080, 16);
    void *p1, *p2;
    DWORD n1, n2;
    EXPECT_EQ(buffer->Lock(16, 4, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(buffer->Lock(0, 17, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDPARAM);
    // This region wraps, and without pointers for the second part the caller could not learn of
    // it, so the lock is refused.
    EXPECT_EQ(buffer->Lock(12, 8, &p1, &n1, nullptr, nullptr, 0), DSERR_INVALIDPARAM);
    ASSERT_EQ(buffer->Lock(0, 8, &p1, &n1, &p2, &n2, 0), DS_OK);
    void* q1;
    DWORD m1;
    // Bytes 8..15 do not overlap the locked 0..7; a second lock is refused all the same.
    EXPECT_EQ(buffer->Lock(8, 8, &q1, &m1, nullptr, nullptr, 0), DSERR_INVALIDCALL);
    // A size larger than the locked part is refused and leaves the lock in place, which is why the
    // correct Unlock below still succeeds.
    EXPECT_EQ(buffer->Unlock(p1, 9, nullptr, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(buffer->Unlock(p1, n1, nullptr, 0), DS_OK);
    buffer->Release();
}

TEST_F(SoundBufferTest, OneShotStopsByItselfAndLoopKeepsPlaying) {
    IDirectSoundBuffer* once = Make(0x8080, 2 * 2205); // 50 ms
    IDirectSoundBuffer* loop = Make(0x8080, 2 * 2205);
    DWORD status = 0;
    ASSERT_EQ(once->Play(0, 0, 0), DS_OK);
    ASSERT_EQ(loop->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
    once->GetStatus(&status);
    EXPECT_EQ(status, DSBSTATUS_PLAYING);
    loop->GetStatus(&status);
    EXPECT_EQ(status, DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);

    // The status must fall to 0 without a call to Stop.
    EXPECT_TRUE(Eventually([&] {
        DWORD s;
        once->GetStatus(&s);
        return s == 0;
    }));
    std::this_thread::sleep_for(100ms); // two turns of the loop
    loop->GetStatus(&status);
    EXPECT_EQ(status, DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
    loop->Stop();
    loop->GetStatus(&status);
    EXPECT_EQ(status, 0u);
    once->Release();
    loop->Release();
}

TEST_F(SoundBufferTest, PlayCursorMovesWhilePlayingAndHoldsWhenStopped) {
    IDirectSoundBuffer* buffer = Make(0x18180, 0x140000);
    // Starts at 1 so that a cursor of 0 must have been written by the call.
    DWORD play = 1, write = 1;
    buffer->GetCurrentPosition(&play, &write);
    EXPECT_EQ(play, 0u);
    buffer->Play(0, 0, DSBPLAY_LOOPING);
    // The ring holds nearly 15 seconds of mono at 88200 bytes a second, so the cursor cannot wrap
    // back to 0 within the two seconds of waiting.
    EXPECT_TRUE(Eventually([&] {
        buffer->GetCurrentPosition(&play, nullptr);
        return play > 0;
    }));
    // The cursor counts bytes but rests on whole frames, 2 bytes each here.
    EXPECT_EQ(play % 2, 0u);
    buffer->Stop();
    DWORD stopped, later;
    // This first reading after Stop has to be final already; the cursor may not drift on while the
    // device's thread catches up.
    buffer->GetCurrentPosition(&stopped, nullptr);
    std::this_thread::sleep_for(50ms);
    buffer->GetCurrentPosition(&later, nullptr);
    EXPECT_EQ(stopped, later);
    buffer->Release();
}

TEST_F(SoundBufferTest, InterfacesAndControls) {
    // The two buffers differ in their flags alone, and these decide whether volume control is
    // available.
    IDirectSoundBuffer* plain = Make(DSBCAPS_GLOBALFOCUS, 64);
    IDirectSoundBuffer* ring = Make(0x18180, 64);
    IDirectSoundBuffer8* buffer8 = nullptr;
    ASSERT_EQ(plain->QueryInterface(IID_IDirectSoundBuffer8, reinterpret_cast<void**>(&buffer8)), S_OK);
    EXPECT_EQ(static_cast<IDirectSoundBuffer*>(buffer8), plain);
    // Gives back the reference that QueryInterface added; plain keeps its own.
    buffer8->Release();

    // Not null beforehand, to show that the failing query clears it.
    void* notify = reinterpret_cast<void*>(1);
    EXPECT_EQ(plain->QueryInterface(IID_IDirectSoundNotify, &notify), E_NOINTERFACE);
    EXPECT_EQ(notify, nullptr);
    EXPECT_EQ(plain->SetVolume(-250), DSERR_CONTROLUNAVAIL);

    // The accepted range is -10000 to 0, with both neighbours outside it refused.
    EXPECT_EQ(ring->SetVolume(-250), DS_OK);
    EXPECT_EQ(ring->SetVolume(-10000), DS_OK);
    EXPECT_EQ(ring->SetVolume(-10001), DSERR_INVALIDPARAM);
    EXPECT_EQ(ring->SetVolume(1), DSERR_INVALIDPARAM);
    plain->Release();
    ring->Release();
}

TEST_F(SoundBufferTest, NotificationSetsTheEventWhenTheCursorPassesIt) {
    IDirectSoundBuffer* ring = Make(0x18180, 2 * 4410); // 100 ms of mono
    IDirectSoundNotify* notify = nullptr;
    ASSERT_EQ(ring->QueryInterface(IID_IDirectSoundNotify, reinterpret_cast<void**>(&notify)), S_OK);
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Offsets run from 0 to 8819, so 8820 is one past the end.
    const DSBPOSITIONNOTIFY bad{2 * 4410, event};
    EXPECT_EQ(notify->SetNotificationPositions(1, &bad), DSERR_INVALIDPARAM);
    const DSBPOSITIONNOTIFY last{2 * 4410 - 1, event};
    ASSERT_EQ(notify->SetNotificationPositions(1, &last), DS_OK);
    notify->Release(); // the buffer keeps its positions

    // Registering the position must not set the event by itself; the cursor has to move first.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    ring->Play(0, 0, DSBPLAY_LOOPING);
    // One turn lasts 100 ms, so the limit allows about twenty.
    EXPECT_EQ(WaitForSingleObject(event, 2000), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0); // manual reset: stays set
    // A manual-reset event stays set until told otherwise, so without this the next wait would
    // succeed at once and prove nothing.
    ResetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 2000), WAIT_OBJECT_0); // the next turn sets it again
    // Playback stops and the ring is released before the handle is closed, since the ring still
    // refers to the event.
    ring->Stop();
    ring->Release();
    CloseHandle(event);
}

// A plain TEST, because the fixture's SetUp would have opened a device first.
TEST(DirectSoundCreateTest, FailsWithoutAnAudioDevice) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string, since the setenv below may invalidate the pointer from getenv.
    const std::string previous = driver ? driver : "dummy";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    IDirectSound8* device = reinterpret_cast<IDirectSound8*>(1);
    EXPECT_EQ(DirectSoundCreate8(nullptr, &device, nullptr), DSERR_NODRIVER);
    EXPECT_EQ(device, nullptr);
    // Put back so that later tests in the same process can open a device again.
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
}

} // namespace
