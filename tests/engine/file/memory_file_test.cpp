/*
 * Reads a small entry from the middle of a buffer piece by piece, checking the result, the count
 * and the bytes of each read.
 */
#include "engine/file/memory_file.h"

#include <gtest/gtest.h>

namespace OrvEngine {
namespace {

struct ReadStep {
    u32 count;
    bool ok;
    u32 got;
    std::string bytes;
};

// The entry is "hello" at offset 2 of "..hello!!"; reads never reach the bytes around it.
TEST(CMemoryFile, ReadsInPiecesAndStopsAtTheEndOfItsEntry) {
    const std::string archive = "..hello!!";
    CMemoryFile file(reinterpret_cast<const u8*>(archive.data()), 2, 5);
    EXPECT_EQ(file.GetSize(), 5u);
    // The position carries over between steps. After "he" three bytes remain, so asking for four
    // copies "llo" but reports failure.
    const std::vector<ReadStep> steps{
        {0, true, 0, ""}, {2, true, 2, "he"}, {4, false, 3, "llo"}, {1, false, 0, ""}};
    for (const ReadStep& step : steps) {
        std::string out(8, '#');
        // The start value 99 exposes a Read that fails without writing the count.
        u32 got = 99;
        EXPECT_EQ(file.Read(out.data(), step.count, &got), step.ok) << step.count;
        EXPECT_EQ(got, step.got);
        EXPECT_EQ(out.substr(0, got), step.bytes);
        EXPECT_EQ(out.substr(got), std::string(8 - got, '#')); // nothing beyond what was copied
    }
}

TEST(CMemoryFile, ReadAcceptsANullCount) {
    const std::string archive = "abc";
    CMemoryFile file(reinterpret_cast<const u8*>(archive.data()), 0, 3);
    char out[3];
    EXPECT_TRUE(file.Read(out, 3, nullptr));
    EXPECT_EQ(std::string(out, 3), "abc");
    EXPECT_FALSE(file.Read(out, 1, nullptr));
}

} // namespace
} // namespace OrvEngine
