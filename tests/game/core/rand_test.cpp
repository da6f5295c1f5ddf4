#include "game/core/rand.h"

#include "game/core/random_source.h"

#include <climits>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int.hpp>
#include <boost/random/variate_generator.hpp>

namespace {

using tq::CRand;

TEST(Rand, MapToRange) {
    struct Case {
        int x, inLow, inHigh, outLow, outHigh;
        int expected;
    };
    const Case cases[] = {
        {5, 0, 10, 100, 100, 100},          // empty output range
        {5, 3, 3, 10, 21, 15},              // empty input range: the middle
        {16384, 0, 32767, 0, 32767, 16384}, // the draws' identity
        {1, 0, 2, 0, 9, 4},                 // truncating
        {-1, 0, 2, 0, 9, -4},               // toward zero
        {10, 0, 10, 10, 0, 0},              // a falling output range
        // Output spans above 32767 scale both spans by 127 first, above 0x7FFFFF by 32767.
        {32767, 0, 32767, 0, 100000, 99952}, // 32767 * (100000 / 127) / (32767 / 127)
        {32767, 0, 32767, 0, 0x7FFFFFFF, 2147483646},
        // Input spans too small to scale are computed exactly.
        {1, 0, 2, 0, 100000, 50000},
        {1, 0, 2, 0, 0x7FFFFFFF, 1073741823},
        {2, 0, 3, INT_MIN, INT_MAX, 715827882}, // spans beyond 32 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRand::MapToRange(c.x, c.inLow, c.inHigh, c.outLow, c.outHigh), c.expected)
            << c.x << " in " << c.inLow << ".." << c.inHigh << " to " << c.outLow << ".." << c.outHigh;
}

TEST(Rand, TheGeneratorIsMadeAtTheFirstDrawAndKept) {
    CRand rand;
    EXPECT_FALSE(rand.HasGenerator());
    bool different = false;
    const int first = rand.Draw();
    EXPECT_TRUE(rand.HasGenerator());
    for (int i = 0; i < 1000; ++i) {
        const int value = rand.Draw();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
        different |= value != first;
    }
    EXPECT_TRUE(different);
}

TEST(Rand, ASeedOfZeroCountsAsOne) {
    std::unique_ptr<tq::SRandomSource> zero, one, two;
    CRand::CreateGenerator(zero, 0);
    CRand::CreateGenerator(one, 1);
    CRand::CreateGenerator(two, 2);
    EXPECT_EQ(CRand::DrawFrom(*zero), CRand::DrawFrom(*one));
    EXPECT_EQ(CRand::DrawFrom(*zero), CRand::DrawFrom(*one));
    std::unique_ptr<tq::SRandomSource> again;
    CRand::CreateGenerator(again, 2);
    int same = 0;
    for (int i = 0; i < 8; ++i)
        same += CRand::DrawFrom(*again) == CRand::DrawFrom(*two);
    EXPECT_EQ(same, 8);
}

// The draws are Boost's Mersenne Twister through its uniform distribution over 0 to 32767.
TEST(Rand, DrawsAreTheTwistersUniformNumbersFromZeroTo32767) {
    std::unique_ptr<tq::SRandomSource> source;
    CRand::CreateGenerator(source, 2024);
    boost::variate_generator<boost::mt19937, boost::uniform_int<>> twister(boost::mt19937(2024u),
                                                                           boost::uniform_int<>(0, 32767));
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(CRand::DrawFrom(*source), twister()) << "draw " << i;
}

TEST(Rand, NextValueIsZeroUntilSeededThenFollowsRand) {
    CRand rand;
    EXPECT_EQ(rand.NextValue(), 0);

    // Seed within one second, then replay the C library's sequence from the same seed.
    std::time_t before = 0, after = 0;
    do {
        before = std::time(nullptr);
        rand.SeedValue();
        after = std::time(nullptr);
    } while (before != after);
    std::srand(static_cast<unsigned>(before));
    const int expected[] = {std::rand(), std::rand(), std::rand()};
    // Back to where the seeding left the C library: one value taken.
    std::srand(static_cast<unsigned>(before));
    std::rand();
    EXPECT_EQ(rand.NextValue(), expected[0]);
    EXPECT_EQ(rand.NextValue(), expected[1]);
    EXPECT_EQ(rand.NextValue(), expected[2]);
}

TEST(Rand, AHeldValueIsNeitherRefreshedNorReseeded) {
    CRand rand;
    rand.SeedValue();
    rand.SetHold(true);
    const int held = rand.NextValue();
    rand.SeedValue();
    EXPECT_EQ(rand.NextValue(), held);
    EXPECT_EQ(rand.NextValue(), held);
    rand.SetHold(false);
    EXPECT_EQ(rand.NextValue(), held); // the refresh comes after the answer
}

} // namespace
