// Game buttons heard through SDL's disk audio driver: entry 30 (the click) and entry 18 (the hover)
// are tones of different strength, every other entry is silent.
#include "game/common/button_common.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/message_manager.h"
#include "sound/sound.h"
#include "tests/engine/dialog/ui_fixture.h"
#include "tests/sound/test_sounds.h"

namespace {

using namespace std::chrono_literals;
using OrvEngine::BUTTON_STATE_MOUSE_OVER;
using OrvEngine::BUTTON_STATE_PRESSED;

constexpr uint32_t kRate = 44100;
constexpr int16_t kClickPeak = 20000;
constexpr int16_t kHoverPeak = 5000;

class CPanel : public OrvEngine::CDialog {
public:
    bool OnChildClicked(u32 childId) override {
        clicked.push_back(childId);
        return false;
    }
    std::vector<u32> clicked;
};

class ButtonCommon : public testing::Test {
protected:
    void SetUp() override {
        output = dir.Path() + "/out.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        const auto tone = [](int16_t peak) {
            return soundtest::EncodeOgg(soundtest::Sine(440, peak, kRate / 5, 1, kRate), 1, kRate);
        };
        std::vector<std::vector<uint8_t>> oggs(41, tone(0));
        oggs[30] = tone(kClickPeak); // the click
        oggs[18] = tone(kHoverPeak); // the hover
        archive = soundtest::SoundArchive(oggs, 41);
        SoundInit(nullptr, archive.data(), uint32_t(archive.size()));
        SoundResume();
        SoundSetSEVolume();
    }
    void TearDown() override { SoundShutdown(); }

    // The loudest sample of the output. When a sound is awaited, it waits for the first sample heard
    // and half a second beyond it, however late the sound thread comes on a busy machine; otherwise for
    // half a second of output.
    int Loudest(bool awaitSound = true) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        const auto waitFor = [&](const std::function<bool(const std::vector<int16_t>&)>& done) {
            while (!done(Samples()) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(10ms);
        };
        // Everything before the actions was silent.
        size_t from = Samples().size();
        if (awaitSound) {
            waitFor([&](const std::vector<int16_t>& samples) {
                const auto heard =
                    std::find_if(samples.begin(), samples.end(), [](int16_t sample) { return sample != 0; });
                if (heard == samples.end())
                    return false;
                from = size_t(heard - samples.begin());
                return true;
            });
        }
        // Half a second of two-channel samples.
        waitFor([&](const std::vector<int16_t>& samples) { return samples.size() >= from + kRate; });
        SoundShutdown();
        int loudest = 0;
        for (int16_t sample : Samples())
            loudest = std::max(loudest, std::abs(int(sample)));
        return loudest;
    }

    // The samples written so far, both channels.
    std::vector<int16_t> Samples() const {
        std::ifstream in(output, std::ios::binary);
        std::vector<int16_t> samples;
        int16_t sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), 2))
            samples.push_back(sample);
        return samples;
    }

    soundtest::TempDir dir;
    std::string output;
    std::vector<uint8_t> archive;
};

// At the start-up volume of -250 hundredths of a decibel, within what lossy coding adds; the two
// tones are four times apart.
bool Near(int loudest, int16_t peak) {
    return std::abs(loudest / (peak * 0.7499) - 1.0) < 0.1;
}

TEST_F(ButtonCommon, AClickTellsTheParentThenPlaysTheClick) {
    CPanel panel;
    auto* button = new tq::CButtonCommon;
    panel.AddChild(button);
    EXPECT_FALSE(button->OnClick(0, 0));
    EXPECT_EQ(panel.clicked, std::vector<u32>{button->GetId()});
    EXPECT_PRED2(Near, Loudest(), kClickPeak);
}

TEST_F(ButtonCommon, AButtonWithoutParentStillPlaysTheClick) {
    tq::CButtonCommon button;
    EXPECT_FALSE(button.OnButtonClicked());
    EXPECT_PRED2(Near, Loudest(), kClickPeak);
}

TEST_F(ButtonCommon, TheMouseEnteringAnEnabledButtonPlaysTheHover) {
    tq::CButtonCommon button;
    button.SetState(BUTTON_STATE_MOUSE_OVER);
    EXPECT_FALSE(button.OnMouseEnter(0, 0));
    EXPECT_PRED2(Near, Loudest(), kHoverPeak);
}

TEST_F(ButtonCommon, DisabledOrPressedButtonsStaySilent) {
    tq::CButtonCommon disabled, pressed;
    disabled.m_enabled = 0;
    disabled.SetState(BUTTON_STATE_MOUSE_OVER);
    EXPECT_FALSE(disabled.OnMouseEnter(0, 0));
    EXPECT_FALSE(disabled.OnClick(0, 0));
    pressed.SetState(BUTTON_STATE_PRESSED);
    EXPECT_FALSE(pressed.OnMouseEnter(0, 0));
    EXPECT_EQ(Loudest(false), 0);
}

// Through the message manager: the mouse-over message comes before the enter message in a step.
TEST_F(ButtonCommon, MovingTheMouseOntoTheButtonPlaysTheHover) {
    uitest::UiFixture ui;
    ASSERT_TRUE(ui.Ready());
    ui.LoadArchive({{"data/test/face.png", uitest::FramedPng(100, 40, 0xFF203040, 0xFF6080C0, 0xFF90B0E0)}});
    {
        CPanel panel;
        panel.Create(u"panel", 0, 0, 640, 480, 0xFFFFFFFF, OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
        auto* button = new tq::CButtonCommon;
        button->Create(200, 100, u"data/test/face.png", u"", nullptr, 0, 0xFFFFFFFF, 0, 0, 0, 0);
        panel.AddChild(button);
        panel.SetVisible(true);
        OrvEngine::CMessageManager::GetInstance()->SetFocus(&panel); // a root of the dialog tree
        ui.Step(10, 10, false);
        ui.Step(250, 120, false);
        EXPECT_TRUE(panel.clicked.empty());
    }
    EXPECT_PRED2(Near, Loudest(), kHoverPeak);
}

} // namespace
