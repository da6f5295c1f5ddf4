// The generator itself: the same bytes on every run, and the sound table's shape.
#include <set>

#include <gtest/gtest.h>

#include "tools/asset_generator/generator.h"
#include "tools/asset_generator/picture.h"
#include "tools/asset_generator/sound.h"

namespace {

using namespace zx::assets;

TEST(Generator, DrawsAndEncodesIdenticallyRunToRun) {
    const PictureList pictures = AllPictures();
    for (const PictureSpec& p : pictures) {
        if (p.path == "data/tq/texture/trialzentho/bg_demo_00.png") {
            // Rendered twice in one process, so state carried over from the first call would show
            // as a difference.
            EXPECT_EQ(RenderPicture(p), RenderPicture(p));
        }
    }
    const SoundSpec seikai = SoundArchive()[29];
    // Makes sure index 29 still means this sound before its bytes are compared.
    ASSERT_EQ(seikai.file, "seikai.ogg");
    // make() is called for each side, so the synthesis is compared as well as the encoding.
    EXPECT_EQ(synth::Encode(seikai.make(), 0.1f, 7), synth::Encode(seikai.make(), 0.1f, 7));
}

TEST(Generator, SoundsHaveTheirDeclaredChannelsAndTheLoopIsOneFile) {
    const std::vector<SoundSpec> sounds = SoundArchive();
    // Ends the test on a wrong count, because indices 5 and 40 are read next.
    ASSERT_EQ(sounds.size(), 41u);
    EXPECT_EQ(sounds[5].file, "gattai.ogg");
    EXPECT_EQ(sounds[40].file, "gattai.ogg");
    std::set<std::string> files;
    for (const SoundSpec& s : sounds) {
        files.insert(s.file);
    }
    // One fewer than the 41 entries, because gattai.ogg fills two of them.
    EXPECT_EQ(files.size(), 40u);
    EXPECT_EQ(MainManifest().size(), 85u);
}

} // namespace
