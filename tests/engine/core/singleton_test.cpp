/*
 * Walks one CSingleton through absence, creation, a repeated Create, destruction and a second
 * life, counting constructors and destructors on the way.
 */
#include "engine/core/singleton.h"

#include <gtest/gtest.h>

namespace OrvEngine {
namespace {

class Probe : public CSingleton<Probe> {
public:
    Probe() { ++constructed; }
    ~Probe() override {
        ++destroyed;
        // The instance pointer is still set while the destructor runs, and reads null only once
        // Destroy has returned.
        seenDuringDestruction = GetInstance();
    }
    // Static, so that the counts outlast the instances they count.
    static inline int constructed = 0;
    static inline int destroyed = 0;
    static inline Probe* seenDuringDestruction = nullptr;
};

TEST(CSingleton, CreateKeepsAnExistingInstanceAndDestroyMakesRoomForAFreshOne) {
    EXPECT_EQ(Probe::GetInstance(), nullptr);
    Probe::Destroy(); // absent: nothing happens
    EXPECT_EQ(Probe::destroyed, 0);

    Probe* first = Probe::Create();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Probe::Create(), first);
    EXPECT_EQ(Probe::GetInstance(), first);
    EXPECT_EQ(Probe::constructed, 1);

    Probe::Destroy();
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(Probe::seenDuringDestruction, first);
    EXPECT_EQ(Probe::GetInstance(), nullptr);

    ASSERT_NE(Probe::Create(), nullptr);
    EXPECT_EQ(Probe::constructed, 2);
    Probe::Destroy();
}

} // namespace
} // namespace OrvEngine
