// Font files through the engine's FreeType font: any bytes give a face or none, and every glyph of a
// face rasterises and blits into a glyph texture's texels without a bad access.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_GLYPH_H

#include "engine/text/blit_glyph.h"
#include "engine/text/free_type_font.h"

namespace {

constexpr uint32_t kGlyphTextureSize = 128;
std::string g_path;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The font class reads a file: one in memory-backed storage, rewritten for each input.
    char path[] = "/dev/shm/font_fuzz_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        std::abort();
    close(fd);
    g_path = path;
    std::atexit([] { unlink(g_path.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 20)
        return 0;
    const int fd = open(g_path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0 || write(fd, data, size) != ssize_t(size))
        std::abort();
    close(fd);

    OrvEngine::CFreeTypeFont font;
    font.Create(std::u16string(g_path.begin(), g_path.end()));
    if (!font.HasFace())
        return 0;
    // The characters the texts use most, one the input picks, and sizes on both sides of the switch
    // to antialiased glyphs at 17 pixels.
    const uint16_t picked = size >= 2 ? uint16_t(data[0] | data[1] << 8) : 0;
    std::vector<uint8_t> texels(kGlyphTextureSize * kGlyphTextureSize * 4);
    const OrvEngine::SLockedTexels target{texels.data(), int32_t(kGlyphTextureSize * 4), kGlyphTextureSize,
                                          kGlyphTextureSize};
    for (const uint32_t pixels : {12u, 40u}) {
        font.SetPixelSize(pixels);
        for (const uint16_t code :
             {uint16_t(u'A'), uint16_t(u'g'), uint16_t(u' '), uint16_t(0xE9), uint16_t(0x3042), picked}) {
            const OrvEngine::SGlyphCacheEntry* entry = font.RasterizeChar(code, font.GetRenderMode());
            if (entry && entry->glyph)
                OrvEngine::BlitGlyph(target, entry->metrics.left, 0,
                                     reinterpret_cast<FT_BitmapGlyph>(entry->glyph));
        }
    }
    return 0;
}
