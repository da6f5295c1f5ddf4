// zx_assets <data dir> [--contact-sheet <png>]: regenerates every picture, sound and manifest of the
// archives.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/asset_generator/generator.h"

int main(int argc, char** argv) {
    // The count is tested before argv[2] is read, so a short command line never reaches the string
    // comparison. Bad usage exits with 2, a failed run with 1.
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--contact-sheet")) {
        std::fprintf(stderr, "usage: %s <data dir> [--contact-sheet <png>]\n", argv[0]);
        return 2;
    }
    try {
        int files = zx::assets::GenerateAll(argv[1]);
        std::printf("%d files written under %s\n", files, argv[1]);
        // The sheet comes after the assets, so an exception in GenerateAll also prevents the
        // sheet.
        if (argc == 4) {
            zx::assets::WriteContactSheet(argv[3]);
            std::printf("contact sheet: %s\n", argv[3]);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zx_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
