/*
 * Creates, animates and draws the mini-games' sprite layers. CreateSpriteLayer looks up a sheet
 * row, builds its sprites and adds the layer to the active list; DrawSpriteLayers sorts that list,
 * runs each layer's callback, advances its animations by one step and submits the sprites,
 * followed by the polylines. The setters write both the CSprite and the layer's own arrays, and
 * the animations continue from those arrays, so a change made directly on a sprite is not seen by
 * them. The active list does not own its layers: take a layer out before deleting it.
 */
#include "minigame/sprite_layer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/device/tex_dic.h"
#include "engine/sprite/gui_render.h"
#include "engine/sprite/sprite.h"
#include "minigame/polyline.h"

using OrvEngine::CSprite;

// Rows are found by id, not by position, as the ids are out of order. Some rows cut one image into
// different cells: ids 2, 8 and 13 use keisan.png with 30 x 54, 54 x 54 and 34 x 44.
const SSpriteSheetInfo SpriteSheetTable[kSpriteSheetCount] = {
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

SSpriteLayer* LayerSlots[kLayerSlotCount] = {};

namespace {

// Built on first use, so a call during the static initialisation of another source file still
// finds a constructed vector.
std::vector<SSpriteLayer*>& ActiveLayers() {
    static std::vector<SSpriteLayer*> layers;
    return layers;
}

std::vector<SPolyline>& Polylines() {
    static std::vector<SPolyline> lines;
    return lines;
}

// One step of value toward target; a step of 0 never arrives.
int MoveToward(int value, int target, int step) {
    // The sign of step must match the direction: 100 toward 70 by -20 gives 80, then 70. With the
    // wrong sign the value stays where it is and its animation remains active.
    if (step > 0 && value < target)
        return std::min(value + step, target);
    if (step < 0 && value > target)
        return std::max(value + step, target);
    return value;
}

bool Selected(int i, int index) {
    return index < 0 || index == i;
}

// One resize step around the centre: a step from width 54 to 64 shifts baseX by -5. Since the base
// position itself changes, a motion advanced later in the same frame starts from the shifted
// point.
void AdvanceResize(SSpriteLayer& layer, int i) {
    SSpriteLayer::SResize& r = layer.resize[i];
    const int oldWidth = layer.width[i];
    const int oldHeight = layer.height[i];
    const int w = MoveToward(oldWidth, r.targetWidth, r.stepWidth);
    const int h = MoveToward(oldHeight, r.targetHeight, r.stepHeight);
    // stopResize is false here, because true would end the very resize being advanced.
    layer.SetSize(w, h, i, false);
    // The sprite keeps its centre.
    layer.SetPosition(static_cast<float>(layer.baseX[i] - (w - oldWidth) * 0.5),
                      static_cast<float>(layer.baseY[i] - (h - oldHeight) * 0.5), i);
    // Both sides must arrive: a side with step 0 and a different target keeps the resize active.
    if (w == r.targetWidth && h == r.targetHeight)
        r.active = false;
}

void AdvanceFade(SSpriteLayer& layer, int i) {
    SSpriteLayer::SFade& f = layer.fade[i];
    const int a = MoveToward(layer.alpha[i], f.targetAlpha, f.step);
    layer.SetAlpha(a, i);
    if (a == f.targetAlpha)
        f.active = false;
}

// Straight toward the target by speed pixels, landing exactly on it.
void AdvanceMotion(SSpriteLayer& layer, int i) {
    SSpriteLayer::SMotion& m = layer.motion[i];
    const float dx = static_cast<float>(m.targetX) - layer.baseX[i];
    const float dy = static_cast<float>(m.targetY) - layer.baseY[i];
    const float dist = std::sqrt(dx * dx + dy * dy);
    // At a distance of 0 and a speed of 0 or more this returns before the division below. With
    // speed 5 and a target 6 right and 8 down, dist is 10 and the sprite moves by 3 and 4; on the
    // next frame dist is 5 and it lands.
    if (dist <= static_cast<float>(m.speed)) {
        layer.SetPosition(static_cast<float>(m.targetX), static_cast<float>(m.targetY), i);
        // Clears speed and target along with the active flag, so a new motion has to fill in the
        // whole record.
        m = {};
        return;
    }
    const float k = static_cast<float>(m.speed) / dist;
    layer.SetPosition(layer.baseX[i] + dx * k, layer.baseY[i] + dy * k, i);
}

} // namespace

// Both initialisers clamp count, so spriteCount matches the allocated array and stays within the
// fixed per-sprite arrays. alpha has no default in the class and is set to opaque here.
SSpriteLayer::SSpriteLayer(int count)
    : spriteCount(std::clamp(count, 1, kMaxSprites)),
      sprites(new CSprite[std::clamp(count, 1, kMaxSprites)]) {
    std::fill(std::begin(alpha), std::end(alpha), 255);
}

// Defined here because the unique_ptr needs the complete CSprite type to delete the array, and the
// header only forward-declares it.
SSpriteLayer::~SSpriteLayer() = default;

CSprite& SSpriteLayer::Sprite(int i) {
    return sprites[i];
}

void SSpriteLayer::SetPosition(float x, float y, int index) {
    for (int i = 0; i < spriteCount; ++i) {
        if (!Selected(i, index))
            continue;
        // The offset reaches the sprite alone; the base stays without it, so an animation that
        // starts from the base does not add the offset twice.
        sprites[i].SetPosition(x + static_cast<float>(offsetX[i]), y + static_cast<float>(offsetY[i]));
        baseX[i] = x;
        baseY[i] = y;
    }
}

void SSpriteLayer::SetAlpha(int a, int index) {
    for (int i = 0; i < spriteCount; ++i) {
        if (!Selected(i, index))
            continue;
        alpha[i] = a;
        sprites[i].SetAlpha(static_cast<u32>(a));
    }
}

void SSpriteLayer::SetRotation(float a) {
    // 65536 units are a full turn, so 16384 becomes a quarter turn, about 1.5708 radians. The
    // stored angle is cut to whole units.
    const float radians = static_cast<float>(a * (1.0 / 65536.0) * 2.0 * static_cast<double>(3.1415927f));
    for (int i = 0; i < spriteCount; ++i) {
        sprites[i].SetRotationZ(radians);
        angle[i] = static_cast<int>(a);
    }
}

void SSpriteLayer::SetSize(int w, int h, int index, bool stopResize) {
    for (int i = 0; i < spriteCount; ++i) {
        if (!Selected(i, index))
            continue;
        sprites[i].SetSize(static_cast<f32>(w), static_cast<f32>(h));
        width[i] = w;
        height[i] = h;
        // Without this a running resize would carry on from the new size toward its old target.
        if (stopResize)
            resize[i].active = false;
    }
}

const SSpriteSheetInfo* FindSpriteSheet(int sheetId) {
    for (const SSpriteSheetInfo& row : SpriteSheetTable)
        if (row.id == sheetId)
            return &row;
    return nullptr;
}

SSpriteLayer* CreateSpriteLayer(int sheetId) {
    const SSpriteSheetInfo* row = FindSpriteSheet(sheetId);
    if (!row)
        return nullptr;
    OrvEngine::CTexDic* dic = OrvEngine::CTexDic::GetInstance();
    // A missing dictionary or texture still yields a layer, whose sprites are then given a null
    // texture.
    OrvEngine::CTexture* texture = dic ? dic->GetTexture(row->textureKey) : nullptr;
    auto* layer = new SSpriteLayer(row->spriteCount);
    for (int i = 0; i < layer->spriteCount; ++i) {
        CSprite& sprite = layer->sprites[i];
        sprite.Create(0.0f, 0.0f, static_cast<f32>(row->cellWidth), static_cast<f32>(row->cellHeight),
                      0xFFFFFFFFu, 0.0f, 0.0f, 1.0f, 1.0f);
        // Each sprite releases its texture when it goes: the first takes over the dictionary's
        // reference, every further one holds its own.
        if (i > 0 && dic && texture)
            dic->AddRef(texture);
        sprite.SetTextureNoRef(texture);
        layer->SetSize(row->cellWidth, row->cellHeight, i, true);
    }
    ActiveLayers().push_back(layer);
    return layer;
}

void SetSpriteLayerActive(SSpriteLayer* layer, bool active) {
    if (!layer)
        return;
    std::vector<SSpriteLayer*>& layers = ActiveLayers();
    // The search keeps a layer from being listed twice, which would advance its animations twice
    // per frame.
    const auto it = std::find(layers.begin(), layers.end(), layer);
    if (active && it == layers.end())
        layers.push_back(layer);
    else if (!active && it != layers.end())
        layers.erase(it);
}

bool IsSpriteLayerActive(const SSpriteLayer* layer) {
    const std::vector<SSpriteLayer*>& layers = ActiveLayers();
    return layer && std::find(layers.begin(), layers.end(), layer) != layers.end();
}

void ClearSpriteLayers() {
    ActiveLayers().clear();
}

int GetActiveLayerCount() {
    return static_cast<int>(ActiveLayers().size());
}

void DrawSpriteLayers() {
    std::vector<SSpriteLayer*>& layers = ActiveLayers();
    // A stable sort keeps the list order among equal priorities, so such layers do not swap places
    // between frames.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const SSpriteLayer* a, const SSpriteLayer* b) { return a->priority < b->priority; });
    OrvEngine::CGuiRender* render = OrvEngine::CGuiRender::GetInstance();
    for (SSpriteLayer* layer : layers) {
        // The callback runs before the layer's animations, so values it sets already count in this
        // frame. It must not add or remove active layers, because the loop is walking that same
        // vector.
        if (layer->hasCallback && layer->callback)
            layer->callback(layer);
        for (int i = 0; i < layer->spriteCount; ++i) {
            // SetRotation turns the whole layer, so one active record is enough; the speeds of
            // several active records add up within a frame.
            if (layer->rotation[i].active)
                layer->SetRotation(static_cast<float>(layer->angle[i] + layer->rotation[i].speed));
            if (layer->resize[i].active)
                AdvanceResize(*layer, i);
            if (layer->fade[i].active)
                AdvanceFade(*layer, i);
            if (layer->motion[i].active)
                AdvanceMotion(*layer, i);
            // A sprite at alpha 0 is left out of the queue but still animated, so a fade can bring
            // it back.
            if (render && layer->sprites[i].GetAlpha() != 0)
                render->Submit(&layer->sprites[i]);
        }
    }
    if (!render)
        return;
    // Drawing leaves the lines stored; they are submitted again on the next call unless
    // ClearPolylines runs. The size is halved because points holds two floats per vertex.
    for (const SPolyline& line : Polylines())
        render->AddLine(line.points.data(), static_cast<i32>(line.points.size() / 2), line.colour, -1.0f);
}

void AddPolyline(const float* vertices, int count) {
    if (!vertices || count < 2)
        return;
    constexpr int kStride = 7;
    const float* last = vertices + (count - 1) * kStride;
    // Truncates, so 0.5 becomes 127. The mask keeps a fraction above 1 from spilling into the
    // neighbouring channel.
    const auto channel = [](float fraction) {
        return static_cast<u32>(static_cast<int>(fraction * 255.0f)) & 0xFFu;
    };
    SPolyline line;
    line.colour = 0xFF000000u | channel(last[5]) << 16 | channel(last[4]) << 8 | channel(last[3]);
    line.points.reserve(static_cast<size_t>(count) * 2);
    for (int i = 0; i < count; ++i) {
        line.points.push_back(vertices[i * kStride]);
        line.points.push_back(vertices[i * kStride + 1]);
    }
    Polylines().push_back(std::move(line));
}

void ClearPolylines() {
    Polylines().clear();
}

int GetPolylineCount() {
    return static_cast<int>(Polylines().size());
}

// i must lie between 0 and GetPolylineCount() - 1. The reference may dangle once another line is
// added or the list is cleared.
const SPolyline& GetPolyline(int i) {
    return Polylines()[static_cast<size_t>(i)];
}

// A layer still held by a slot is not freed here, so its owner needs another pointer to it.
void ResetLayerGlobals() {
    std::fill(std::begin(LayerSlots), std::end(LayerSlots), nullptr);
}

void DestroyLayerGlobals() {
    for (SSpriteLayer*& slot : LayerSlots) {
        delete slot;
        // Emptying the slot makes a second call harmless, since deleting null does nothing.
        slot = nullptr;
    }
}
