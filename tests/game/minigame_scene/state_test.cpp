/*
 * Checks that setting a state's owner stores the pointer before it calls OnAttach, so a state may
 * read its data block there.
 */
#include "game/minigame_scene/state.h"

#include <gtest/gtest.h>

#include "game/minigame_scene/game_dialog_data.h"

namespace {

using namespace tq::MiniGame::Dialog;

// Records what the data block says when it is attached.
class CAttachProbe : public IState {
public:
    // The values tell the failures apart: -2 means OnAttach never ran, -1 that it ran while the
    // owner was still null, and 25 that it saw the block.
    void OnAttach() override { seenGame = m_owner ? m_owner->param.gameIds[0] : -1; }
    void OnDetach() override {}
    void Enter(OrvEngine::CDialog*) override {}
    void Exit(OrvEngine::CDialog*) override {}
    void OnRefresh() override {}
    void Update(OrvEngine::CDialog*, bool) override {}
    bool Render() override { return false; }
    bool IsDialogRenderEnabled() override { return true; }

    int seenGame = -2;
};

TEST(State, OnAttachAlreadySeesTheDataBlock) {
    SGameDialogData data;
    data.param.gameIds[0] = 25;
    CAttachProbe state;
    EXPECT_EQ(state.GetOwner(), nullptr);
    state.SetOwner(&data);
    EXPECT_EQ(state.GetOwner(), &data);
    EXPECT_EQ(state.seenGame, 25);
}

} // namespace
