/*
 * Checks the seven fixed layers of the mini game screen: their names, the dialog made for each,
 * and the lookup by index. The lookup relies on the layers being added to the host in index order,
 * because it returns the child at that position.
 */
#include "game/minigame_scene/layers.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/dialog/dialog.h"

namespace {

using namespace tq::MiniGame;

// The order of the names is the order of the layer indices. Indices on either side of 0 to 6 give
// an empty name.
TEST(Layers, NamesByIndexAndNothingOutsideTheSeven) {
    const char16_t* expected[] = {u"BG",      u"MiniGame",  u"Dialog",          u"Bar",
                                  u"BarIcon", u"Assistant", u"Assistant_Button"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(GetMiniGameLayerName(i), expected[i]) << i;
    EXPECT_EQ(GetMiniGameLayerName(7), u"");
    EXPECT_EQ(GetMiniGameLayerName(-1), u"");
}

TEST(Layers, ALayerIsAFullScreenMouseTransparentDialogWithoutBackground) {
    // The caller owns the new layer until it is added to a parent, hence the unique_ptr here.
    std::unique_ptr<OrvEngine::CDialog> layer(CreateLayerDialog(u"Bar"));
    EXPECT_EQ(layer->GetName(), u"Bar");
    const RECT* rect = layer->GetRect();
    EXPECT_EQ(rect->left, 0);
    EXPECT_EQ(rect->top, 0);
    EXPECT_EQ(rect->right, 640);
    EXPECT_EQ(rect->bottom, 480);
    EXPECT_EQ(layer->GetBackground(), nullptr);
    EXPECT_EQ(layer->GetCreateFlags(), u32(OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND));
    EXPECT_TRUE(layer->HasFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT | OrvEngine::DIALOG_FLAG_VISIBLE));
}

TEST(Layers, TheLayerOfAnIndexIsTheHostsChildOfThatIndex) {
    OrvEngine::CDialog host;
    EXPECT_EQ(GetMiniGameLayer(&host, 0), nullptr); // no children yet
    OrvEngine::CDialog* layers[7];
    for (int i = 0; i < 7; ++i) {
        layers[i] = CreateLayerDialog(GetMiniGameLayerName(i));
        host.AddChild(layers[i]);
    }
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(GetMiniGameLayer(&host, i), layers[i]) << i;
    // An index outside the children or a null host gives null, so callers can test the result
    // instead of checking the arguments first.
    EXPECT_EQ(GetMiniGameLayer(&host, 7), nullptr);
    EXPECT_EQ(GetMiniGameLayer(&host, -1), nullptr);
    EXPECT_EQ(GetMiniGameLayer(nullptr, 0), nullptr);
}

} // namespace
