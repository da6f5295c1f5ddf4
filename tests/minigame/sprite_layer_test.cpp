/*
 * Checks sprite layers, from the sheet table through animation to the draw queue.
 * CreateSpriteLayer builds a layer from a table row and adds it to the active list;
 * DrawSpriteLayers advances fades, resizes, motions and rotations, then queues visible sprites by
 * priority, with polylines last. Each DrawFrame call is therefore one animation step as well as
 * one picture. The active list and the layer slots hold plain pointers, so tests that delete
 * layers themselves clear the list first.
 */
#include "minigame/sprite_layer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/sprite/gui_render.h"
#include "engine/sprite/line_2d.h"
#include "engine/sprite/sprite.h"
#include "minigame/polyline.h"
#include "tests/minigame/minigame_fixture.h"

using OrvEngine::CGuiRender;
using OrvEngine::CObject;

namespace {

class SpriteLayerTest : public minigametest::MiniGameTest {
protected:
    // Runs after TearDown but before the MiniGameTest base is destroyed, so the layers go while
    // the base fixture still exists.
    ~SpriteLayerTest() override {
        for (SSpriteLayer* layer : owned)
            delete layer;
    }

    // Returns null for an unknown sheet. The layer is already on the active list when its priority
    // is set, which works because sorting waits until drawing. Layers made here are deleted by the
    // fixture, so a test must not delete them.
    SSpriteLayer* Make(int sheet, int priority = 0) {
        SSpriteLayer* layer = CreateSpriteLayer(sheet);
        if (layer) {
            layer->priority = priority;
            owned.push_back(layer);
        }
        return layer;
    }

    // The objects this frame's DrawSpriteLayers queued, in drawing order.
    std::vector<CObject*> DrawFrame() {
        CGuiRender& render = *CGuiRender::GetInstance();
        // Empties the queue first, so the result holds this frame's objects and nothing from
        // earlier draws.
        render.EndFrame();
        DrawSpriteLayers();
        std::vector<CObject*> queued;
        for (int i = 0; i < render.GetDrawQueue().GetCount(); ++i)
            queued.push_back(render.GetDrawQueue().GetAt(i));
        return queued;
    }

    std::vector<SSpriteLayer*> owned;
};

TEST_F(SpriteLayerTest, LayerTakesItsSheetRow) {
    SSpriteLayer* mark = Make(0);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->spriteCount, 1);
    EXPECT_EQ(mark->width[0], 305);
    EXPECT_EQ(mark->height[0], 302);
    EXPECT_EQ(mark->Sprite(0).GetWidth(), 305.0f);
    // The texture is 765 wide while the sprite is 305: the size comes from the table's cell, not
    // from the picture.
    EXPECT_EQ(mark->Sprite(0).GetTexture()->GetWidth(), 765u);
    EXPECT_EQ(mark->alpha[0], 255);
    EXPECT_EQ(mark->priority, 0);
    EXPECT_TRUE(IsSpriteLayerActive(mark));

    SSpriteLayer* shapes = Make(37);
    ASSERT_NE(shapes, nullptr);
    EXPECT_EQ(shapes->spriteCount, 7);

    // Ids run from 0 to 38. A refused sheet also leaves the active list alone, so the count stays
    // at the two layers made above.
    EXPECT_EQ(CreateSpriteLayer(39), nullptr);
    EXPECT_EQ(CreateSpriteLayer(-1), nullptr);
    EXPECT_EQ(GetActiveLayerCount(), 2);
}

// Finding every id from 0 up in a table with exactly as many rows leaves no room for duplicates.
// The sprite count is held to kMaxSprites, the most a layer has room for.
TEST_F(SpriteLayerTest, EverySheetIdIsListedOnce) {
    for (int id = 0; id < kSpriteSheetCount; ++id) {
        const SSpriteSheetInfo* row = FindSpriteSheet(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->id, id);
        EXPECT_GE(row->spriteCount, 1);
        EXPECT_LE(row->spriteCount, SSpriteLayer::kMaxSprites);
    }
}

// The sheet table row by row in its own order, which is not id order.
TEST_F(SpriteLayerTest, SheetTableRows) {
    struct Row {
        int id;
        // A string object, so the defaulted comparison looks at characters and not at pointers.
        std::u16string key;
        int sprites, cellWidth, cellHeight;
        bool operator==(const Row&) const = default;
    };
    // A texture key does not identify a sheet: keisan.png serves ids 2, 8, 9 and 13, with three
    // different cell sizes.
    const Row rows[kSpriteSheetCount] = {
        {0, u"data/tq/old/MiniGame/KVR/correctwrong.png", 1, 305, 302},
        {1, u"data/tq/old/MiniGame/KVR/game_finish.e.png", 1, 300, 100},
        {2, u"data/tq/old/MiniGame/KVR/keisan.png", 1, 30, 54},
        {3, u"data/tq/old/MiniGame/KVR/hogan.png", 1, 54, 54},
        {4, u"data/tq/old/MiniGame/KVR/kinto_2.png", 2, 60, 60},
        {5, u"data/tq/old/MiniGame/KVR/plus11.png", 2, 54, 54},
        {6, u"data/tq/old/MiniGame/KVR/haguruma.png", 1, 54, 54},
        {7, u"data/tq/old/MiniGame/KVR/saitan.png", 2, 54, 54},
        {8, u"data/tq/old/MiniGame/KVR/keisan.png", 1, 54, 54},
        {9, u"data/tq/old/MiniGame/KVR/keisan.png", 1, 54, 54},
        {12, u"data/tq/old/MiniGame/KVR/kaiten.png", 1, 54, 54},
        {13, u"data/tq/old/MiniGame/KVR/keisan.png", 1, 34, 44},
        {10, u"data/tq/old/MiniGame/KVR/pair.png", 1, 54, 54},
        {11, u"data/tq/old/MiniGame/KVR/shigen.png", 2, 54, 54},
        {15, u"data/tq/old/MiniGame/KVR/zukei.png", 1, 72, 72},
        {23, u"data/tq/old/MiniGame/KVR/amida.png", 1, 54, 54},
        {24, u"data/tq/old/MiniGame/KVR/tasuketsu.png", 1, 54, 54},
        {14, u"data/tq/old/MiniGame/KVR/shirokuro.png", 2, 30, 54},
        {16, u"data/tq/old/MiniGame/KVR/kumiki.png", 1, 30, 54},
        {17, u"data/tq/old/MiniGame/KVR/nakama.png", 1, 48, 56},
        {18, u"data/tq/old/MiniGame/KVR/pair_touch.png", 2, 30, 54},
        {19, u"data/tq/old/MiniGame/KVR/pentomino.png", 2, 30, 54},
        {20, u"data/tq/old/MiniGame/KVR/gum.png", 1, 30, 54},
        {21, u"data/tq/old/MiniGame/KVR/juryo.png", 2, 30, 54},
        {27, u"data/tq/old/MiniGame/KVR/suretsu.png", 1, 30, 54},
        {22, u"data/tq/old/MiniGame/KVR/junban_m.png", 5, 62, 62},
        {28, u"data/tq/old/MiniGame/KVR/tento.png", 3, 54, 54},
        {25, u"data/tq/old/MiniGame/KVR/mekakushi.png", 1, 64, 64},
        {29, u"data/tq/old/MiniGame/KVR/gokaku.png", 2, 64, 64},
        {30, u"data/tq/old/MiniGame/KVR/kozeni.png", 1, 64, 64},
        {26, u"data/tq/old/MiniGame/KVR/category.e.png", 3, 64, 64},
        {31, u"data/tq/old/MiniGame/KVR/pipy.png", 2, 64, 64},
        {32, u"data/tq/old/MiniGame/KVR/tsumiki.png", 2, 64, 64},
        {33, u"data/tq/old/MiniGame/KVR/zukei_touch.png", 3, 64, 64},
        {34, u"data/tq/old/MiniGame/KVR/pattern.png", 3, 64, 64},
        {35, u"data/tq/old/MiniGame/KVR/zukei_keisan.png", 1, 64, 64},
        {36, u"data/tq/old/MiniGame/KVR/slide_panel.png", 1, 64, 64},
        {37, u"data/tq/old/MiniGame/KVR/kata.png", 7, 64, 64},
        {38, u"data/tq/old/MiniGame/KVR/hogan_button.e.png", 1, 54, 54},
    };
    for (int i = 0; i < kSpriteSheetCount; ++i) {
        // The index is the table position, not the id: position 10 holds id 12. Lookups by id
        // therefore go through FindSpriteSheet.
        const SSpriteSheetInfo& row = SpriteSheetTable[i];
        EXPECT_EQ((Row{row.id, row.textureKey, row.spriteCount, row.cellWidth, row.cellHeight}), rows[i])
            << "row " << i;
    }
}

// Lower priorities draw first; equal ones keep the order they joined the list in.
TEST_F(SpriteLayerTest, DrawOrderFollowsPriorityThenListOrder) {
    SSpriteLayer* a = Make(25, 10);
    SSpriteLayer* b = Make(25, 10);
    SSpriteLayer* c = Make(25, 0);
    SSpriteLayer* d = Make(25, 200);
    SSpriteLayer* e = Make(25, 10);
    EXPECT_EQ(DrawFrame(), (std::vector<CObject*>{&c->Sprite(0), &a->Sprite(0), &b->Sprite(0), &e->Sprite(0),
                                                  &d->Sprite(0)}));
    // The list keeps its sorted order; a layer put back goes to the end of its priority.
    SetSpriteLayerActive(a, false);
    SetSpriteLayerActive(a, true);
    SetSpriteLayerActive(a, true);
    EXPECT_EQ(GetActiveLayerCount(), 5);
    EXPECT_EQ(DrawFrame(), (std::vector<CObject*>{&c->Sprite(0), &b->Sprite(0), &e->Sprite(0), &a->Sprite(0),
                                                  &d->Sprite(0)}));
    ClearSpriteLayers();
    EXPECT_TRUE(DrawFrame().empty());
}

TEST_F(SpriteLayerTest, PositionAddsEachSpritesOffset) {
    SSpriteLayer* layer = Make(4); // two sprites
    layer->offsetX[0] = -15;
    layer->offsetY[0] = -8;
    // Index -1 addresses all sprites. Sprite 0 lands at 200 - 15 = 185 and 100 - 8 = 92, while
    // baseX and baseY keep the position without the offset.
    layer->SetPosition(200, 100, -1);
    float x = 0, y = 0;
    layer->Sprite(0).GetPosition(&x, &y);
    EXPECT_EQ(x, 185.0f);
    EXPECT_EQ(y, 92.0f);
    layer->Sprite(1).GetPosition(&x, &y);
    EXPECT_EQ(x, 200.0f);
    EXPECT_EQ(y, 100.0f);
    EXPECT_EQ(layer->baseX[0], 200.0f);
    EXPECT_EQ(layer->baseY[0], 100.0f);

    // Index 1 moves the second sprite alone, so the first is still at 185.
    layer->SetPosition(10, 20, 1);
    layer->Sprite(0).GetPosition(&x, &y);
    EXPECT_EQ(x, 185.0f);
    EXPECT_EQ(layer->baseX[1], 10.0f);
}

// alphas lists the value expected after each drawn frame, and its length is also the number of
// frames run. The step carries the direction: negative to fade out.
struct FadeCase {
    int from;
    int target;
    int step;
    std::vector<int> alphas;
};

class LayerFadeTest : public SpriteLayerTest, public testing::WithParamInterface<FadeCase> {};

TEST_P(LayerFadeTest, AlphaStepsOncePerDrawnFrame) {
    const FadeCase& c = GetParam();
    SSpriteLayer* layer = Make(25);
    layer->SetAlpha(c.from, -1);
    // Active flag, target, step. The step is applied while drawing, so the first frame already
    // shows from + step.
    layer->fade[0] = {true, c.target, c.step};
    for (size_t frame = 0; frame < c.alphas.size(); ++frame) {
        const std::vector<CObject*> queued = DrawFrame();
        EXPECT_EQ(layer->alpha[0], c.alphas[frame]) << frame;
        EXPECT_EQ(layer->Sprite(0).GetAlpha(), u32(c.alphas[frame]));
        // A fully transparent sprite is not queued, also in the frame it gets there.
        EXPECT_EQ(queued.size(), c.alphas[frame] != 0 ? 1u : 0u) << frame;
    }
    EXPECT_FALSE(layer->fade[0].active);
}

// The last step is cut to the target: 192 + 64 = 256 becomes 255, and 63 - 64 = -1 becomes 0. A
// fade that starts on its target stays there and ends after one frame.
INSTANTIATE_TEST_SUITE_P(Fades, LayerFadeTest,
                         testing::Values(FadeCase{0, 255, 64, {64, 128, 192, 255}},
                                         FadeCase{255, 0, -64, {191, 127, 63, 0}},
                                         FadeCase{100, 100, 5, {100}}));

// Cells of sheet 25 are 64 square, so the centre is 300 + 32 = 332 across. At size 74 the left
// edge is 332 - 37 = 295, and at the final 100 it is 332 - 50 = 282. The fourth step would reach
// 104 and is cut to 100. Down the screen all values are 100 less, as the layer starts at 200.
TEST_F(SpriteLayerTest, ResizeKeepsTheCentre) {
    SSpriteLayer* layer = Make(25);
    layer->SetPosition(300, 200, -1);
    layer->resize[0] = {true, 100, 100, 10, 10};
    const int expectedSize[] = {74, 84, 94, 100};
    const float expectedCorner[] = {295, 290, 285, 282};
    for (int frame = 0; frame < 4; ++frame) {
        DrawFrame();
        float x = 0, y = 0;
        layer->Sprite(0).GetPosition(&x, &y);
        EXPECT_EQ(layer->width[0], expectedSize[frame]);
        EXPECT_EQ(layer->Sprite(0).GetHeight(), float(expectedSize[frame]));
        EXPECT_EQ(x, expectedCorner[frame] + 0.0f) << frame;
        EXPECT_EQ(y, expectedCorner[frame] - 100.0f) << frame;
    }
    EXPECT_FALSE(layer->resize[0].active);
}

TEST_F(SpriteLayerTest, MotionArrivesExactlyAndEnds) {
    SSpriteLayer* layer = Make(25);
    layer->SetPosition(0, 0, -1);
    layer->motion[0] = {true, 10, 30, 40}; // 50 pixels away
    // Speed 10 over a distance of 50 splits into 10 * 30 / 50 = 6 across and 10 * 40 / 50 = 8 down
    // per frame.
    for (int frame = 1; frame <= 4; ++frame) {
        DrawFrame();
        EXPECT_FLOAT_EQ(layer->baseX[0], 6.0f * float(frame));
        EXPECT_FLOAT_EQ(layer->baseY[0], 8.0f * float(frame));
    }
    // The fifth frame must hit the target exactly, hence EXPECT_EQ: a sum of rounded steps could
    // end slightly off.
    DrawFrame();
    EXPECT_EQ(layer->baseX[0], 30.0f);
    EXPECT_EQ(layer->baseY[0], 40.0f);
    EXPECT_FALSE(layer->motion[0].active);
}

TEST_F(SpriteLayerTest, RotationTurnsTheWholeLayer) {
    SSpriteLayer* layer = Make(4);
    // A full turn is 65536, so 16384 is a quarter and comes out as pi / 2 radians on the sprite.
    // Setting entry 0 alone turns both sprites.
    layer->rotation[0] = {true, 16384}; // a quarter turn per frame
    DrawFrame();
    EXPECT_EQ(layer->angle[0], 16384);
    EXPECT_EQ(layer->angle[1], 16384);
    EXPECT_FLOAT_EQ(layer->Sprite(1).GetRotationPtr()->z, 3.1415927f / 2.0f);
}

// Every sprite of a layer releases the texture when it goes, so each must hold a reference.
TEST_F(SpriteLayerTest, SpritesOfOneLayerEachHoldTheTexture) {
    OrvEngine::CTexDic& dic = *OrvEngine::CTexDic::GetInstance();
    // Made without the fixture's Make because the test deletes both layers itself; Make would have
    // them deleted a second time.
    SSpriteLayer* first = CreateSpriteLayer(37);  // seven sprites
    SSpriteLayer* second = CreateSpriteLayer(37); // the same texture
    ASSERT_TRUE(first && second);
    OrvEngine::CTexture* texture = first->Sprite(0).GetTexture();
    ASSERT_NE(texture, nullptr);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(first->Sprite(i).GetTexture(), texture);
    // Two layers of seven sprites hold 2 * 7 = 14 references. Deleting one layer leaves 7, and the
    // texture leaves the dictionary when the last of those is released.
    EXPECT_EQ(texture->GetRefCount(), 14);
    ClearSpriteLayers();
    const int textures = dic.GetCount();
    delete first;
    EXPECT_EQ(texture->GetRefCount(), 7);
    EXPECT_EQ(dic.GetCount(), textures);
    delete second;
    EXPECT_EQ(dic.GetCount(), textures - 1);
}

TEST_F(SpriteLayerTest, DestroyLayerGlobalsDeletesTheSlotsLayers) {
    OrvEngine::CTexDic& dic = *OrvEngine::CTexDic::GetInstance();
    const int textures = dic.GetCount();
    LayerSlots[0] = CreateSpriteLayer(0);
    LayerSlots[5] = CreateSpriteLayer(25);
    EXPECT_EQ(dic.GetCount(), textures + 2);
    // The active list is emptied first, so it holds no pointers to the layers about to be deleted.
    ClearSpriteLayers();
    DestroyLayerGlobals();
    for (SSpriteLayer* slot : LayerSlots)
        EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(dic.GetCount(), textures);

    SSpriteLayer* kept = Make(25);
    LayerSlots[3] = kept;
    // The slot is emptied but the layer lives on, still owned by the fixture; reading its
    // spriteCount below relies on that.
    ResetLayerGlobals(); // empties, deletes nothing
    EXPECT_EQ(LayerSlots[3], nullptr);
    EXPECT_EQ(kept->spriteCount, 1);
}

// Seven floats a vertex: x, y, unused, then blue, green, red of the last vertex.
TEST_F(SpriteLayerTest, PolylineTakesPointsAndLastVertexColour) {
    // The first vertex is white to show that its colour is ignored. From the last one, blue 0.5
    // gives 127.5, cut to 0x7F, green 1.0 gives 0xFF and red 0 gives 0x00; with full alpha that is
    // 0xFF00FF7F.
    const float vertices[] = {10, 20, 0, 1.0f, 1.0f, 1.0f, 0, //
                              30, 40, 0, 0.5f, 1.0f, 0.0f, 0};
    AddPolyline(vertices, 2);
    ASSERT_EQ(GetPolylineCount(), 1);
    EXPECT_EQ(GetPolyline(0).points, (std::vector<f32>{10, 20, 30, 40}));
    EXPECT_EQ(GetPolyline(0).colour, 0xFF00FF7Fu);

    // Fewer than two points make no line.
    AddPolyline(vertices, 1);
    AddPolyline(vertices, 0);
    AddPolyline(nullptr, 2);
    EXPECT_EQ(GetPolylineCount(), 1);

    // Drawn after every layer, at z -1.
    SSpriteLayer* cover = Make(25, 10);
    const std::vector<CObject*> queued = DrawFrame();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0], &cover->Sprite(0));
    // The queue holds base pointers, so the cast proves that the second entry is the line and not
    // another sprite.
    auto* line = dynamic_cast<OrvEngine::CLine2D*>(queued[1]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetPointCount(), 2);
    EXPECT_EQ(line->GetColor(), 0xFF00FF7Fu);

    ClearPolylines();
    EXPECT_EQ(GetPolylineCount(), 0);
    EXPECT_EQ(DrawFrame().size(), 1u);
}

} // namespace
