/*
 * Checks that creating the input system leaves both devices null and that Init supplies them with
 * nothing pressed. The test creates and destroys the singleton itself, leaving none for later
 * tests.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

namespace OrvEngine {
namespace {

TEST(CInputSystem, HasNoDevicesUntilInitAndFreshOnesAfter) {
    CInputSystem* input = CInputSystem::Create();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->GetKeyboard(), nullptr);
    EXPECT_EQ(input->GetMouse(), nullptr);
    EXPECT_TRUE(input->Init());
    ASSERT_NE(input->GetKeyboard(), nullptr);
    ASSERT_NE(input->GetMouse(), nullptr);
    EXPECT_EQ(input->GetMouse()->GetCurrent().left, 0u);
    EXPECT_EQ(input->GetKeyboard()->GetCurrent()[0x41], 0);
    CInputSystem::Destroy();
}

} // namespace
} // namespace OrvEngine
