#include "platform/dxut/letterbox.h"

#include <gtest/gtest.h>

namespace {

using dxut::Letterbox;
using dxut::Placement;

TEST(Letterbox, ThePictureFillsOneSideAndIsCentredOnTheOther) {
    struct Case {
        int width, height;
        Placement expected;
    } cases[] = {
        {640, 480, {0, 0, 640, 480}},    // the window itself: no scaling
        {1024, 768, {0, 0, 1024, 768}},  // the same shape
        {1280, 720, {160, 0, 960, 720}}, // wide: bars left and right
        {1920, 1080, {240, 0, 1440, 1080}},
        {1280, 1024, {0, 32, 1280, 960}}, // tall: bars above and below
        {1366, 768, {171, 0, 1024, 768}}, // an odd bar width: the spare pixel goes right
        {641, 480, {0, 0, 640, 480}},     // a pixel too wide: no scaling, one column of bar
        {320, 240, {0, 0, 320, 240}},     // smaller than the picture
        {0, 0, {}},                       // nothing to draw into
    };
    for (const Case& c : cases)
        EXPECT_EQ(Letterbox(c.width, c.height, 640, 480), c.expected) << c.width << " x " << c.height;
}

} // namespace
