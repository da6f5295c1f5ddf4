// CRand: the game's two random sources. Draw feeds the assistant's choice of comments from a
// Mersenne Twister; NextValue and SeedValue give the mini-game the C library's rand values.
#pragma once

#include <memory>

#include "engine/core/singleton.h"
#include "engine/core/types.h"

namespace tq {

struct SRandomSource;

class CRand : public OrvEngine::CSingleton<CRand> {
public:
    static constexpr int kDrawLow = 0;
    static constexpr int kDrawHigh = 32767;

    CRand();
    ~CRand() override;

    // The current value, then (unless held) the next rand value.
    int NextValue();
    // Unless held: srand with the time in seconds, and the current value becomes the next rand value.
    void SeedValue();
    // While held, the value is neither reseeded nor refreshed.
    void SetHold(bool hold);

    // 0 to 32767 from the generator, which is made at the first draw.
    int Draw();
    bool HasGenerator() const;

    // The next number of a source, mapped to its range.
    static int DrawFrom(SRandomSource& source);
    // A new generator seeded with seed (0 counts as 1) takes the slot's place.
    static void CreateGenerator(std::unique_ptr<SRandomSource>& slot, u32 seed);
    // x scaled from the input range to the output range, divisions truncating toward zero.
    static int MapToRange(int x, int inLow, int inHigh, int outLow, int outHigh);

private:
    struct CRandImpl;
    std::unique_ptr<CRandImpl> m_impl;
};

} // namespace tq
