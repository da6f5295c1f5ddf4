/*
 * Turns one font file into glyph bitmaps and keeps them in a cache that every text using the font
 * shares. Create loads the file into memory and opens the face; SetPixelSize then fixes the size
 * at which RasterizeChar loads characters and under which it files them, so it has to run before a
 * layout. Cache entries start without a texture. The drawing code attaches one later and has
 * RenderGlyphToTexture paint it, and ClearCache gives glyphs and textures back together.
 */
#include "engine/text/free_type_font.h"

#include <filesystem>
#include <fstream>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/file/wide_to_multi_byte.h"
#include "engine/text/blit_glyph.h"

namespace OrvEngine {

namespace {

// Regular files only: a font path naming a device or a pipe is not read.
bool ReadFile(const std::string& path, std::vector<u8>& bytes) {
    std::error_code error;
    // The error_code overload reports a missing or unreachable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    // One read of the whole file: a font is close to a megabyte, too much to take a byte at a time.
    const std::streamoff size = in.tellg();
    if (size < 0 || !in.seekg(0))
        return false;
    bytes.resize(size_t(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // A short read sets failbit but not badbit, so it still counts as success with the buffer cut
    // to the bytes that arrived. Create rejects an empty result.
    bytes.resize(size_t(in.gcount()));
    return !in.bad();
}

bool IsDrawableBitmap(FT_Glyph glyph) {
    if (glyph->format != FT_GLYPH_FORMAT_BITMAP)
        return false;
    const FT_Bitmap& bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap;
    return bitmap.pixel_mode == FT_PIXEL_MODE_MONO || bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
}

} // namespace

CFreeTypeFont::~CFreeTypeFont() {
    // Glyphs go first, then the face, then the library, because FreeType frees glyphs and faces
    // through the library they came from.
    ClearCache();
    if (m_face)
        FT_Done_Face(m_face);
    if (m_library)
        FT_Done_FreeType(m_library);
}

HRESULT CFreeTypeFont::Create(const std::u16string& path) {
    m_path = path;
    m_pixelSize = 12;
    m_renderMode = kRenderModeMono;
    if (!m_library && FT_Init_FreeType(&m_library) != 0) {
        m_library = nullptr;
        return E_FAIL;
    }
    ClearCache();
    // The old face must be closed before m_faceBytes is cleared, since it reads from that buffer.
    if (m_face) {
        FT_Done_Face(m_face);
        m_face = nullptr;
    }
    // FreeType reads the face from our copy of the file, so any path the platform can open works.
    m_faceBytes.clear();
    if (!ReadFile(WideToMultiByte(path), m_faceBytes) || m_faceBytes.empty() ||
        FT_New_Memory_Face(m_library, m_faceBytes.data(), static_cast<FT_Long>(m_faceBytes.size()), 0,
                           &m_face) != 0) {
        m_face = nullptr;
        m_faceBytes.clear();
        return E_FAIL;
    }
    FT_Set_Pixel_Sizes(m_face, 12, 12);
    return S_OK;
}

void CFreeTypeFont::SetPixelSize(u32 pixelSize) {
    m_pixelSize = pixelSize;
    if (m_face)
        FT_Set_Pixel_Sizes(m_face, pixelSize, pixelSize);
    // 16 gives monochrome and 17 antialiased. The comparison is signed, so a size with the top bit
    // set counts as negative and stays monochrome.
    m_renderMode = static_cast<i32>(pixelSize) > 16 ? kRenderModeNormal : kRenderModeMono;
}

SGlyphCacheEntry* CFreeTypeFont::FindCached(u16 code, u32 pixelSize) const {
    // The render mode is not part of the key: the first rasterisation at a size serves later
    // requests in either mode.
    for (const auto& entry : m_cache)
        if (entry->code == code && entry->pixelSize == pixelSize)
            return entry.get();
    return nullptr;
}

SGlyphCacheEntry* CFreeTypeFont::AddToCache(u16 code, u32 pixelSize, FT_Glyph glyph,
                                            const SGlyphMetrics& metrics, CTexture* texture) {
    if (SGlyphCacheEntry* existing = FindCached(code, pixelSize)) {
        // The comparison keeps a glyph that the entry already holds from being freed under it.
        if (glyph && glyph != existing->glyph)
            FT_Done_Glyph(glyph);
        return existing;
    }
    auto entry = std::make_unique<SGlyphCacheEntry>();
    entry->code = code;
    entry->owner = this;
    entry->texture = texture;
    entry->pixelSize = pixelSize;
    entry->glyph = glyph;
    entry->metrics = metrics;
    m_cache.push_back(std::move(entry));
    return m_cache.back().get();
}

SGlyphCacheEntry* CFreeTypeFont::RasterizeChar(u16 code, u32 renderMode) {
    FT_Glyph glyph = nullptr;
    SGlyphMetrics metrics = kFallbackMetrics;
    if (m_face) {
        // Monochrome loading leaves an outline for FT_Glyph_To_Bitmap to render; FT_LOAD_RENDER
        // has already produced the bitmap.
        const FT_Int32 flags = renderMode == kRenderModeMono ? FT_LOAD_MONOCHROME : FT_LOAD_RENDER;
        // A failed load would leave the previous character in the slot: never copy it then.
        if (FT_Load_Char(m_face, code, flags) == 0 && FT_Get_Glyph(m_face->glyph, &glyph) == 0) {
            // The final 1 destroys the source glyph only on success, so after a failure the
            // pointer still names one live glyph, which the else branch frees.
            if (FT_Glyph_To_Bitmap(&glyph, static_cast<FT_Render_Mode>(renderMode), nullptr, 1) == 0 &&
                IsDrawableBitmap(glyph)) {
                const auto bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
                metrics.left = bitmapGlyph->left;
                metrics.top = bitmapGlyph->top;
                // Slot advances are 26.6 fixed point: 704 >> 6 gives 11 pixels.
                metrics.advanceX = static_cast<i32>(m_face->glyph->advance.x >> 6);
                metrics.advanceY = static_cast<i32>(m_face->glyph->advance.y >> 6);
                metrics.width = static_cast<i32>(bitmapGlyph->bitmap.width);
                metrics.rows = static_cast<i32>(bitmapGlyph->bitmap.rows);
            } else {
                FT_Done_Glyph(glyph);
                glyph = nullptr;
            }
        } else {
            glyph = nullptr;
        }
    }
    // Failures are cached too, so a character without a glyph is not loaded again for each
    // occurrence.
    return AddToCache(code, m_pixelSize, glyph, metrics, nullptr);
}

void CFreeTypeFont::RenderGlyphToTexture(CTexture* texture, FT_Glyph glyph) {
    if (!texture || !texture->GetTexture())
        return;
    if (!texture->Lock()) {
        texture->SetContentLost(true); // the next draw paints it again
        return;
    }
    texture->ClearToTransparentWhite();
    if (glyph && glyph->format == FT_GLYPH_FORMAT_BITMAP) {
        const SLockedTexels texels{texture->GetLockedBits(), static_cast<i32>(texture->GetLockedPitch()),
                                   texture->GetWidth(), texture->GetHeight()};
        BlitGlyph(texels, 0, 0, reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    texture->Unlock();
}

void CFreeTypeFont::ClearCache() {
    CTexDic* dictionary = CTexDic::GetInstance();
    // Laid-out characters hold copies of these glyph and texture pointers, so no layout made with
    // this font may be drawn after this.
    for (auto& entry : m_cache) {
        if (entry->glyph)
            FT_Done_Glyph(entry->glyph);
        if (entry->texture && dictionary)
            dictionary->Release(entry->texture);
    }
    m_cache.clear();
}

} // namespace OrvEngine
