// The mini-games' drawing: sprite layers (one to seven sprites cut from one sheet, placed together,
// with a draw priority and per-sprite rotation, resize, fade and motion advanced once per drawn
// frame), the process-wide list of active layers, the per-frame polylines and the long-lived layer
// slots.
#pragma once

#include <memory>

#include "engine/core/types.h"

namespace OrvEngine {
class CSprite;
}

struct SSpriteSheetInfo {
    int id;
    const char16_t* textureKey;
    int spriteCount;
    int cellWidth;
    int cellHeight;
};

constexpr int kSpriteSheetCount = 39;
extern const SSpriteSheetInfo SpriteSheetTable[kSpriteSheetCount];

// Null for an id the table does not list.
const SSpriteSheetInfo* FindSpriteSheet(int sheetId);

struct SSpriteLayer {
    static constexpr int kMaxSprites = 7;

    struct SRotation {
        bool active;
        int speed; // 1/65536 turn per frame
    };
    struct SResize {
        bool active;
        int targetWidth, targetHeight, stepWidth, stepHeight;
    };
    struct SFade {
        bool active;
        int targetAlpha, step;
    };
    struct SMotion {
        bool active;
        int speed; // pixels per frame
        int targetX, targetY;
    };

    explicit SSpriteLayer(int count);
    ~SSpriteLayer();
    SSpriteLayer(const SSpriteLayer&) = delete;
    SSpriteLayer& operator=(const SSpriteLayer&) = delete;

    // An index below 0 selects every sprite, 0 or more that sprite only.
    void SetPosition(float x, float y, int index);
    void SetAlpha(int alpha, int index);
    // angle in 1/65536 of a turn, for the whole layer.
    void SetRotation(float angle);
    void SetSize(int width, int height, int index, bool stopResize);

    OrvEngine::CSprite& Sprite(int i);

    int spriteCount;
    int priority = 0; // lower draws first
    int offsetX[kMaxSprites]{};
    int offsetY[kMaxSprites]{};
    int work[16]{}; // the owning game's own words
    float baseX[kMaxSprites]{};
    float baseY[kMaxSprites]{};
    int angle[kMaxSprites]{};
    int width[kMaxSprites]{};
    int height[kMaxSprites]{};
    int alpha[kMaxSprites];
    SRotation rotation[kMaxSprites]{};
    SResize resize[kMaxSprites]{};
    SFade fade[kMaxSprites]{};
    SMotion motion[kMaxSprites]{};
    bool hasCallback = false;
    void (*callback)(SSpriteLayer* layer) = nullptr;
    std::unique_ptr<OrvEngine::CSprite[]> sprites;
};

// A layer of the sheet's sprites, appended to the active list; owned by the caller. Null for a
// sheet the table does not list.
SSpriteLayer* CreateSpriteLayer(int sheetId);
// Appends (once) or removes the layer, keeping the order of the others. Null is ignored.
void SetSpriteLayerActive(SSpriteLayer* layer, bool active);
bool IsSpriteLayerActive(const SSpriteLayer* layer);
// Empties the active list; deletes nothing.
void ClearSpriteLayers();
int GetActiveLayerCount();

// Sorts the active list by priority, advances each layer's animations, queues its visible sprites
// in the render queue, then queues the polylines.
void DrawSpriteLayers();

struct SPolyline;
// vertices: count vertices of seven floats; 0 and 1 are x and y, 3, 4 and 5 of the last vertex the
// colour's blue, green and red as fractions. A polyline needs at least 2 points; fewer are ignored.
void AddPolyline(const float* vertices, int count);
void ClearPolylines();
int GetPolylineCount();
const SPolyline& GetPolyline(int i);

// The games' long-lived layers; slot 0 is the correct/wrong mark, slot 1 the finish banner.
constexpr int kLayerSlotCount = 24;
extern SSpriteLayer* LayerSlots[kLayerSlotCount];
// Empties every slot without deleting anything.
void ResetLayerGlobals();
// Deletes the layer of every filled slot and empties it. The active list is the caller's to empty.
void DestroyLayerGlobals();
