// Test main: SDL's headless drivers unless the environment chooses others, and a word on any text face
// the tests draw with that this machine lacks, so that the failures it causes say why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

void NameMissingFaces() {
    const struct {
        const char* path;
        const char* package;
    } kFaces[] = {
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
        {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", "fonts-liberation2"},
    };
    for (const auto& face : kFaces)
        if (access(face.path, R_OK) != 0)
            std::fprintf(stderr, "missing text face %s (Debian package %s): tests that draw text fail\n",
                         face.path, face.package);
}

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    NameMissingFaces();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
