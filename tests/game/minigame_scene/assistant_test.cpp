/*
 * The assistant dialog is driven step by step through a scene with simulated mouse input, and its
 * position, colour, text and sounds are checked along the way. A click on its button starts a
 * waiting assistant; the character then slides in, the bubble rises and types a message, and the
 * button returns. Further clicks complete the message being typed or move on to the next one with
 * its face, until a click after the last message marks the shared context as finished. The timed
 * checks count steps of a sixtieth of a second, so their order and the step counts matter.
 */
#include "game/minigame_scene/assistant.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/device/texture.h"
#include "engine/dialog/chat_box.h"
#include "engine/sprite/sprite.h"
#include "engine/text/render_font.h"
#include "engine/text/sprite_font.h"
#include "game/core/language_index.h"
#include "game/minigame_scene/assistant_button.h"
#include "game/minigame_scene/assistant_character.h"
#include "game/minigame_scene/assistant_message.h"
#include "game/minigame_scene/background.h"
#include "tests/game/minigame_scene/game_dialog_host.h"
#include "tests/game/minigame_scene/scene_fixture.h"
#include "tests/game/minigame_scene/sound_recorder.h"

namespace {

using namespace tq::MiniGame::Dialog::Assistant;

constexpr i32 kButtonX = 550; // the middle of the button at its place
constexpr i32 kButtonY = 442;
constexpr u32 kClickSound = 30;

// The face numbers stand for these pictures: 0 normal, 1 laugh, 2 grieve.
const std::u16string kNormal = u"data/tq/texture/assistant/chat/normal/assi_female.png";
const std::u16string kLaugh = u"data/tq/texture/assistant/chat/laugh/assi_female.png";
const std::u16string kGrieve = u"data/tq/texture/assistant/chat/grieve/assi_female.png";

// The faces are 1, 2 and 0, all different, so each change of message must also change the picture.
const std::vector<SAssistantMessage> kThreeMessages = {
    {u"The first message.", 1}, {u"The second one,\non two lines.", 2}, {u"The third.", 0}};

// Without a texture the key is empty, so a comparison fails instead of reading through a null
// pointer.
std::u16string FaceKey(CMiniGameAssistant& assistant) {
    OrvEngine::CTexture* texture = assistant.GetCharacter()->GetSprite()->GetTexture();
    return texture ? texture->GetKey() : u"";
}

// The button is the last child, whether it stands alone or behind the character and the bubble.
// The list must not be empty; a last child of another type gives null.
CMyButtonNext* ButtonOf(CMiniGameAssistant& assistant) {
    OrvEngine::CList<OrvEngine::CDialog>* children = assistant.GetChildren();
    return dynamic_cast<CMyButtonNext*>(children->GetAt(children->GetCount() - 1));
}

f32 Y(OrvEngine::CDialog* dialog) {
    f32 x = 0.0f, y = 0.0f;
    dialog->GetPosition(&x, &y);
    return y;
}

f32 X(OrvEngine::CDialog* dialog) {
    f32 x = 0.0f, y = 0.0f;
    dialog->GetPosition(&x, &y);
    return x;
}

class AssistantTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Ready());
        // The record of played effects is shared between tests, so sounds of an earlier one would
        // be counted here.
        scenetest::ClearPlayedEffects();
    }
    void TearDown() override {
        // The pointer stays null in a test that does not use Make.
        if (assistant)
            scene.DeleteRoot(assistant);
    }

    // Call this once in a test: the fixture keeps one pointer, and TearDown deletes that one root.
    // In these tests mode 1 waits for a click and mode 0 starts at once.
    CMiniGameAssistant& Make(i32 kind, const std::vector<SAssistantMessage>& messages, bool okLabel,
                             u8 mode) {
        assistant = new CMiniGameAssistant(kind, messages, okLabel, mode);
        scene.AddRoot(assistant);
        return *assistant;
    }
    // Sixty steps make one second of the assistant's time.
    void Run(int steps) {
        for (int i = 0; i < steps; ++i)
            scene.Step();
    }
    // Pressed and released over the button's place, as a player does.
    void Click() {
        // A click takes two steps, one with the button down and one with it up, and both advance
        // the clocks as well.
        scene.Step(true, kButtonX, kButtonY, true);
        scene.Step(true, kButtonX, kButtonY, false);
    }
    // Needs an assistant with a bubble; GetMessage is null for the one that has a button alone.
    OrvEngine::CChatBox& Chat() { return *assistant->GetMessage()->GetChatBox(); }

    scenetest::SceneFixture scene;
    CMiniGameAssistant* assistant = nullptr;
};

TEST_F(AssistantTest, TheChildrenAreTheCharacterTheBubbleAndTheButtonAllMouseTransparentButTheButton) {
    CMiniGameAssistant& a = Make(0, kThreeMessages, false, 1);
    ASSERT_EQ(a.GetChildren()->GetCount(), 3);
    EXPECT_EQ(a.GetChildren()->GetAt(0), a.GetCharacter());
    EXPECT_EQ(a.GetChildren()->GetAt(1), a.GetMessage());
    ASSERT_NE(ButtonOf(a), nullptr);
    EXPECT_EQ(a.GetContext()->assistant, &a);
    // The dialogs that do not react to the mouse let it through, so they cannot keep a click from
    // the button.
    for (OrvEngine::CDialog* d :
         {static_cast<OrvEngine::CDialog*>(&a), static_cast<OrvEngine::CDialog*>(a.GetCharacter()),
          static_cast<OrvEngine::CDialog*>(a.GetMessage())})
        EXPECT_TRUE(d->HasFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT)) << &d;
    EXPECT_FALSE(ButtonOf(a)->HasFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT));
    // The first message's face from the start.
    EXPECT_EQ(a.GetCharacter()->GetFace(), 1);
    // The picture is already right after construction, before any step has run.
    EXPECT_EQ(FaceKey(a), kLaugh);
    ASSERT_NE(ButtonOf(a)->GetCaption(), nullptr);
    EXPECT_EQ(ButtonOf(a)->GetCaption()->GetText()->GetText(), u"Next");
    EXPECT_EQ(ButtonOf(a)->GetCaption()->GetText()->GetColor(), 0xFFE1F2DFu);
    // The chat box: 400 x 76 at (40, 390) of the bubble's dialog, wherever that is in its rise.
    f32 bubbleX = 0.0f, bubbleY = 0.0f;
    a.GetMessage()->GetPosition(&bubbleX, &bubbleY);
    // The rectangle is in screen coordinates, so the bubble's height is added: with the bubble 32
    // down, the box would reach from 422 to 498.
    const RECT* chat = Chat().GetRect();
    EXPECT_EQ((std::vector<LONG>{chat->left, chat->top, chat->right, chat->bottom}),
              (std::vector<LONG>{40, 390 + LONG(bubbleY), 440, 466 + LONG(bubbleY)}));
}

TEST_F(AssistantTest, AWaitingAssistantShowsOnlyItsButtonHoweverLongItWaits) {
    CMiniGameAssistant& a = Make(0, kThreeMessages, false, 1);
    CMyButtonNext* button = ButtonOf(a);
    Run(1);
    EXPECT_TRUE(button->m_enabled); // it appears at once
    // The first step enables the button but leaves it at its starting height, 32 below its place;
    // 31 more bring it up to 410.
    EXPECT_EQ(Y(button), 410.0f + 32.0f);
    Run(31);
    EXPECT_EQ(Y(button), 410.0f);
    EXPECT_EQ(button->GetAlpha(), 255u);
    // Ten more seconds without a click must not start the character or the bubble.
    Run(600);
    EXPECT_FALSE(a.GetContext()->running);
    EXPECT_EQ(X(a.GetCharacter()), CMiniGameAssistant_Character::kSlide);
    // The mask drops the alpha, leaving red, green and blue: the waiting character is black.
    EXPECT_EQ(a.GetCharacter()->GetSprite()->GetColor() & 0xFFFFFFu, 0u);
    EXPECT_EQ(Y(a.GetMessage()), 32.0f);
    EXPECT_EQ(a.GetMessage()->GetAlpha(), 0u);
    EXPECT_TRUE(Chat().GetText().empty());
}

TEST_F(AssistantTest, TheFirstClickStartsTheAssistantAndTheButtonComesBackAfterTheBubble) {
    CMiniGameAssistant& a = Make(0, kThreeMessages, false, 1);
    // The rise takes 32 steps, so the button has reached its place before the click.
    Run(40);
    Click();
    EXPECT_TRUE(a.GetContext()->running);
    EXPECT_FALSE(a.GetContext()->finished);
    // One entry for the press and the release together, so a click sounds once.
    EXPECT_EQ(scenetest::PlayedEffects(), std::vector<uint32_t>{kClickSound});
    CMyButtonNext* button = ButtonOf(a);
    // The click that starts the assistant also switches the button off, so the player cannot click
    // on before there is a message.
    EXPECT_FALSE(button->m_enabled);
    // The character waits with its left edge at the screen's right edge: 328 + 312 = 640.
    EXPECT_EQ(X(a.GetCharacter()), 312.0f);

    // 0.2 s to 0.7 s after the click the character slides in from black; 0.5 s later the bubble.
    Run(24); // 0.4 s after the click
    // This moment lies inside the slide, so both limits are strict: the character has left its
    // start and has not arrived.
    EXPECT_LT(X(a.GetCharacter()), 312.0f);
    EXPECT_GT(X(a.GetCharacter()), 0.0f);
    const u32 grey = a.GetCharacter()->GetSprite()->GetColor();
    EXPECT_GT(grey & 0xFF, 0u);
    EXPECT_LT(grey & 0xFF, 255u);
    // Red equals blue, so the picture is brightened evenly from black and gets no tint. The shift
    // is done before the mask, as it binds more tightly.
    EXPECT_EQ(grey >> 16 & 0xFF, grey & 0xFF);
    EXPECT_EQ(a.GetMessage()->GetAlpha(), 0u);
    // With the 24 steps before it this makes 48 steps, or 0.8 s; the slide is over and the bubble
    // has not moved yet.
    Run(24); // 0.8 s
    EXPECT_EQ(X(a.GetCharacter()), 0.0f);
    EXPECT_EQ(a.GetCharacter()->GetSprite()->GetColor() & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(Y(a.GetMessage()), 32.0f);
    Run(18); // 1.1 s: the bubble on its way up
    EXPECT_GT(a.GetMessage()->GetAlpha(), 0u);
    EXPECT_LT(a.GetMessage()->GetAlpha(), 255u);
    EXPECT_LT(Y(a.GetMessage()), 32.0f);
    // The text is held back until the bubble has arrived, so an empty chat box is right while it
    // rises.
    EXPECT_TRUE(Chat().GetText().empty());
    EXPECT_EQ(button->GetAlpha(), 0u);
    Run(14); // 1.33 s: the bubble types its first message
    EXPECT_EQ(Y(a.GetMessage()), 0.0f);
    // GetText gives the whole message as soon as typing begins; the part typed so far is in
    // m_shown.
    EXPECT_EQ(Chat().GetText(), kThreeMessages[0].text);
    EXPECT_FALSE(button->m_enabled);
    Run(6); // 1.43 s
    EXPECT_TRUE(button->m_enabled);
    // The button is fully opaque while it is still rising, unlike the bubble, which fades in on
    // its way.
    EXPECT_EQ(button->GetAlpha(), 255u);
    EXPECT_GT(Y(button), 410.0f);
    Run(30);
    EXPECT_EQ(Y(button), 410.0f);
}

TEST_F(AssistantTest, EachClickCompletesTheMessageOrShowsTheNextWithItsFaceThenFinishes) {
    CMiniGameAssistant& a = Make(0, kThreeMessages, false, 1);
    Run(31);
    Click();
    // The button is back while the first message is still being typed.
    for (int i = 0; i < 200 && !ButtonOf(a)->m_enabled; ++i)
        Run(1);
    ASSERT_EQ(Chat().GetText(), kThreeMessages[0].text);
    EXPECT_EQ(FaceKey(a), kLaugh);

    // A click during typing shows the rest of the message at once and stays on it, so text and
    // face are unchanged. The first check matters: on a finished message the same click would move
    // on to the next one.
    const auto clickWhileTyping = [&](const SAssistantMessage& message, const std::u16string& face) {
        ASSERT_FALSE(Chat().IsFinished());
        Click();
        EXPECT_TRUE(Chat().IsFinished());
        EXPECT_EQ(Chat().GetText(), message.text);
        EXPECT_EQ(Chat().m_shown, message.text);
        EXPECT_EQ(FaceKey(a), face);
        EXPECT_FALSE(a.GetContext()->finished);
    };
    clickWhileTyping(kThreeMessages[0], kLaugh);
    // The message is complete now, so this click goes to the second one, whose typing starts anew.
    Click();
    EXPECT_EQ(Chat().GetText(), kThreeMessages[1].text);
    clickWhileTyping(kThreeMessages[1], kGrieve);
    Click();
    EXPECT_EQ(Chat().GetText(), kThreeMessages[2].text);
    EXPECT_EQ(a.GetCharacter()->GetFace(), 0);
    EXPECT_EQ(FaceKey(a), kNormal);
    // One second is enough for the ten characters of the third message. Typing to the end does not
    // finish the assistant; that takes another click.
    Run(60); // typed out by itself
    EXPECT_TRUE(Chat().IsFinished());
    EXPECT_FALSE(a.GetContext()->finished);
    Click();
    EXPECT_TRUE(a.GetContext()->finished);
    // The index is one past the last message, since there are three.
    EXPECT_EQ(a.GetMessage()->GetNextIndex(), 3);
    Click();
    EXPECT_TRUE(a.GetContext()->finished);
    EXPECT_EQ(Chat().GetText(), kThreeMessages[2].text); // the last message stays
    // One click starts the assistant, two complete a message, two move on, one finishes, and the
    // one after that still sounds although it changes nothing.
    EXPECT_EQ(scenetest::PlayedEffects(), std::vector<uint32_t>(7, kClickSound));
}

TEST_F(AssistantTest, AnEmptyListShowsFaceZeroAnEmptyBubbleAndTheFirstClickFinishes) {
    CMiniGameAssistant& a = Make(0, {}, false, 1);
    EXPECT_EQ(a.GetCharacter()->GetFace(), 0);
    EXPECT_EQ(FaceKey(a), kNormal);
    Run(31);
    // In mode 1 this click merely starts the assistant; the next one is the first to reach the
    // empty bubble, and it finishes.
    Click();
    EXPECT_FALSE(a.GetContext()->finished);
    // Two seconds are enough for the bubble to arrive and for the button to come back.
    Run(120);
    EXPECT_EQ(a.GetMessage()->GetAlpha(), 255u);
    EXPECT_TRUE(Chat().GetText().empty());
    Click();
    EXPECT_TRUE(a.GetContext()->finished);
}

TEST_F(AssistantTest, AClickBeforeTheButtonHasAppearedDoesNothing) {
    CMiniGameAssistant& a = Make(0, kThreeMessages, false, 0); // runs at once; the button after 1.4 s
    EXPECT_TRUE(a.GetContext()->running);
    // One second is too early for the button, so the click that follows falls on nothing and must
    // be silent too.
    Run(60);
    Click();
    EXPECT_TRUE(scenetest::PlayedEffects().empty());
    Run(30);
    EXPECT_EQ(Chat().GetText(), kThreeMessages[0].text);
    Run(60);
    Click();
    // The second message appears directly, so the first had been typed out by then; during typing
    // the click would have completed it instead.
    EXPECT_EQ(Chat().GetText(), kThreeMessages[1].text);
    // A single sound for two clicks confirms that the early one was ignored.
    EXPECT_EQ(scenetest::PlayedEffects(), std::vector<uint32_t>{kClickSound});
}

TEST_F(AssistantTest, TheButtonOnlyAssistantSlidesInAtOnceAsOkAndItsFirstClickFinishes) {
    // Without a character and a bubble the two getters return null, so code that handles such an
    // assistant has to check HasCharacter or the pointers first.
    CMiniGameAssistant& a = Make(5, {}, true, 0); // kind 5: the button alone
    ASSERT_EQ(a.GetChildren()->GetCount(), 1);
    EXPECT_FALSE(a.HasCharacter());
    EXPECT_EQ(a.GetCharacter(), nullptr);
    EXPECT_EQ(a.GetMessage(), nullptr);
    CMyButtonNext* button = ButtonOf(a);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetCaption()->GetText()->GetText(), u"OK");
    Run(31);
    EXPECT_EQ(Y(button), 410.0f);
    // There are no messages to go through, so the first click already finishes.
    Click();
    EXPECT_TRUE(a.GetContext()->finished);
    EXPECT_EQ(scenetest::PlayedEffects(), std::vector<uint32_t>{kClickSound});
}

TEST_F(AssistantTest, AHiddenAssistantsClocksStand) {
    CMiniGameAssistant& a = Make(0, kThreeMessages, false, 0);
    a.SetVisible(false);
    // More than three seconds pass here, enough to bring in the character and the button if the
    // clocks ran while hidden.
    Run(200);
    a.SetVisible(true);
    Run(1);
    // After a single visible step the character is still at its start, so the hidden time is not
    // caught up later.
    EXPECT_EQ(X(a.GetCharacter()), CMiniGameAssistant_Character::kSlide);
    EXPECT_FALSE(ButtonOf(a)->m_enabled);
}

TEST_F(AssistantTest, DrawsTheBubbleMidWayUp) {
    // Text drawn with another font would differ from the stored picture, so the test is skipped
    // before anything is created.
    if (!scene.HasGoldenFont())
        GTEST_SKIP() << "the golden image was drawn with DejaVu Sans";
    auto* host = new scenetest::CGameDialogHost;
    tq::MiniGame::CreateMiniGameBackground(host->data, host);
    // The assistant goes into a local pointer and under the host. The fixture's own pointer stays
    // null, so TearDown does not try to delete it as a root.
    auto* a = new CMiniGameAssistant(0, {{u"Wonderful!\nA perfect score!", 1}}, false, 1);
    host->Layer(tq::MiniGame::Dialog::MINIGAME_LAYER_ASSISTANT_BUTTON)->AddChild(a);
    scene.AddRoot(host);
    Run(31);
    Click();
    Run(62); // 1.05 s after the click: the bubble half-way up, the character in
    EXPECT_GT(Y(a->GetMessage()), 0.0f);
    EXPECT_LT(Y(a->GetMessage()), 32.0f);
    EXPECT_TRUE(
        zxtest::MatchesGolden(scene.Draw(), "tests/game/minigame_scene/golden/assistant_bubble_rising.png"));
    // One more second completes the typing, which the second picture depends on.
    Run(60); // the message typed out, the button back
    EXPECT_TRUE(a->GetMessage()->GetChatBox()->IsFinished());
    EXPECT_TRUE(
        zxtest::MatchesGolden(scene.Draw(), "tests/game/minigame_scene/golden/assistant_message.png"));
    scene.DeleteRoot(host);
}

} // namespace
