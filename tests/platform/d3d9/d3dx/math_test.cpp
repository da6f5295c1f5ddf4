// Matrix helpers: row vectors, left to right composition, the left-handed orthographic projection.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/d3d9/d3dx9.h"

namespace {

struct Point {
    float x, y, z;
};

// Treats p as the row vector (x, y, z, 1), so translation comes from the fourth row of m. The
// division matters only when w differs from 1; w must not be 0.
Point Apply(const Point& p, const D3DXMATRIX& m) {
    const float w = p.x * m._14 + p.y * m._24 + p.z * m._34 + m._44;
    return {(p.x * m._11 + p.y * m._21 + p.z * m._31 + m._41) / w,
            (p.x * m._12 + p.y * m._22 + p.z * m._32 + m._42) / w,
            (p.x * m._13 + p.y * m._23 + p.z * m._33 + m._43) / w};
}

TEST(MatrixHelpers, ComposeLeftToRight) {
    D3DXMATRIX scale, move, both;
    D3DXMatrixScaling(&scale, 2, 3, 4);
    D3DXMatrixTranslation(&move, 10, 20, 30);
    D3DXMatrixMultiply(&both, &scale, &move);
    // Scale first, then move: 1 * 2 + 10 = 12. The other order would give (1 + 10) * 2 = 22.
    const Point p = Apply({1, 1, 1}, both);
    EXPECT_FLOAT_EQ(p.x, 12);
    EXPECT_FLOAT_EQ(p.y, 23);
    EXPECT_FLOAT_EQ(p.z, 34);
    EXPECT_TRUE(both == scale * move);
    // Gives (0 + 10) * 2 + 10 = 30, provided the product doesn't read elements of `both` that it
    // has already overwritten.
    D3DXMatrixMultiply(&both, &move, &both);       // the output may be an input
    EXPECT_FLOAT_EQ(Apply({0, 0, 0}, both).x, 30); // move, scale, move
}

TEST(MatrixHelpers, RotationsTurnCounterClockwiseLookingDownTheAxis) {
    D3DXMATRIX r;
    const float quarter = float(M_PI / 2);
    D3DXMatrixRotationZ(&r, quarter);
    Point p = Apply({1, 0, 0}, r);
    // The cosine of a float quarter turn is not quite 0, so these checks need an absolute
    // tolerance.
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);
    D3DXMatrixRotationX(&r, quarter);
    p = Apply({0, 1, 0}, r);
    EXPECT_NEAR(p.y, 0, 1e-6);
    EXPECT_NEAR(p.z, 1, 1e-6);
    D3DXMatrixRotationY(&r, quarter);
    p = Apply({0, 0, 1}, r);
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_NEAR(p.z, 0, 1e-6);
}

TEST(MatrixHelpers, OrthoMapsTheClientAreaOntoClipSpace) {
    D3DXMATRIX ortho;
    // x is scaled by 2 / 640 and y by 2 / 480, so the bottom right corner (320, -240) lands on (1,
    // -1).
    D3DXMatrixOrthoLH(&ortho, 640, 480, -1, 1);
    const Point corner = Apply({320, -240, 1}, ortho);
    EXPECT_FLOAT_EQ(corner.x, 1);
    EXPECT_FLOAT_EQ(corner.y, -1);
    EXPECT_FLOAT_EQ(corner.z, 1);
    EXPECT_FLOAT_EQ(Apply({0, 0, 0}, ortho).z, 0.5f); // z' = (z + 1) / 2
    EXPECT_FLOAT_EQ(Apply({0, 0, -1}, ortho).z, 0);

    // The sprite at (100, 50), 64 x 32: centre (-188.5, 174.5).
    D3DXMATRIX world;
    // Adding half the size leads to the centre, 320 and 240 move the origin to the middle of the
    // client area, and y is negated because it grows upwards here. The half pixel lines texels up
    // with Direct3D 9 pixel centres.
    D3DXMatrixTranslation(&world, 100 + 32 - 320 - 0.5f, -(50 + 16 - 240 - 0.5f), 0);
    EXPECT_FLOAT_EQ(Apply({0, 0, 0}, world).x, -188.5f);
    EXPECT_FLOAT_EQ(Apply({0, 0, 0}, world).y, 174.5f);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    EXPECT_TRUE(identity * world == world);
}

} // namespace
