/*
 * Checks the id that each CBase receives and the default placement, partial setters and alpha of
 * CObject. Ids come from one counter shared by both kinds of object, so the test compares them
 * with the first id it gets and not with fixed numbers.
 */
#include "engine/core/object.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace OrvEngine {
namespace {

TEST(CBase, IdsCountUpAcrossKindsAndAreNeverReused) {
    auto first = std::make_unique<CBase>();
    auto second = std::make_unique<CObject>();
    const u32 firstId = first->GetId();
    EXPECT_EQ(second->GetId(), firstId + 1);
    // Both are destroyed before the third is made, so a scheme that recycled ids would show up
    // here.
    first.reset();
    second.reset();
    CBase third;
    EXPECT_EQ(third.GetId(), firstId + 2);
}

TEST(CObject, StartsAtOriginUnscaledAndOpaque) {
    CObject object;
    const vec3& p = *object.GetPositionPtr();
    const vec3& r = *object.GetRotationPtr();
    const vec3& s = *object.GetScalePtr();
    EXPECT_EQ((std::array{p.x, p.y, p.z}), (std::array{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ((std::array{r.x, r.y, r.z}), (std::array{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ((std::array{s.x, s.y, s.z}), (std::array{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(object.GetExtra(), 0.0f);
    EXPECT_EQ(object.GetAlpha(), 255u);
}

TEST(CObject, GetPositionSkipsANullPointer) {
    CObject object;
    object.SetPosition(3.0f, 4.0f);
    // Neither expected result is -1, so an output that was not written is noticed.
    f32 x = -1.0f;
    f32 y = -1.0f;
    object.GetPosition(nullptr, &y);
    EXPECT_EQ(y, 4.0f);
    object.GetPosition(&x, nullptr);
    EXPECT_EQ(x, 3.0f);
}

TEST(CObject, SettingXYKeepsZAndSetZKeepsXY) {
    CObject object;
    const vec3 v{1.0f, 2.0f, 3.0f};
    object.SetPosition(&v);
    object.SetPosition(5.0f, 6.0f);
    EXPECT_EQ(object.GetPositionPtr()->z, 3.0f);
    object.SetZ(7.0f);
    EXPECT_EQ(object.GetPositionPtr()->x, 5.0f);
    EXPECT_EQ(object.GetPositionPtr()->y, 6.0f);
    EXPECT_EQ(object.GetPositionPtr()->z, 7.0f);
}

TEST(CObject, AlphaIsStoredUnclamped) {
    CObject object;
    // Above the opaque value of 255. Kept in a single byte it would come back as 44.
    object.SetAlpha(300);
    EXPECT_EQ(object.GetAlpha(), 300u);
}

} // namespace
} // namespace OrvEngine
