// CFreeTypeFont: one TrueType face with its default text properties and its cache of rasterised glyphs,
// keyed by UTF-16 code unit and pixel size. Fonts are made and deleted only by the font manager.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/noncopyable.hpp>

#include "engine/core/types.h"
#include "platform/win32/types.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_GlyphRec_;
using FT_Library = FT_LibraryRec_*;
using FT_Face = FT_FaceRec_*;
using FT_Glyph = FT_GlyphRec_*;

namespace OrvEngine {

class CFreeTypeFont;
class CTexture;

// FreeType's render modes, as the texts store them.
inline constexpr u32 kRenderModeNormal = 0; // 256-level antialiased
inline constexpr u32 kRenderModeMono = 2;   // 1 bit per pixel

// Placement of one glyph in whole pixels. Held as int so that large sizes cannot wrap around.
struct SGlyphMetrics {
    i32 left = 0;     // pen position to the bitmap's left column
    i32 top = 0;      // baseline up to the bitmap's top row
    i32 advanceX = 0; // pen advance
    i32 advanceY = 0; // kept, never used for placement
    i32 width = 0;    // bitmap width
    i32 rows = 0;     // bitmap height
};

// What a character gets when it has no glyph: it takes room and is never drawn.
inline constexpr SGlyphMetrics kFallbackMetrics{0, 0, 2, 0, 2, 0};

struct SGlyphCacheEntry {
    u16 code = 0;
    CFreeTypeFont* owner = nullptr;
    CTexture* texture = nullptr; // the glyph's 128 x 128 texture, made at its first draw
    u32 pixelSize = 0;
    FT_Glyph glyph = nullptr; // a bitmap glyph, or null when rasterising failed
    SGlyphMetrics metrics;
};

class CFreeTypeFont : private boost::noncopyable {
public:
    CFreeTypeFont() = default;
    virtual ~CFreeTypeFont();

    // Opens the face; E_FAIL when FreeType cannot start or the file cannot be read as a face.
    // The font stays usable either way: without a face every character gets the fallback metrics.
    HRESULT Create(const std::u16string& path);
    const std::u16string& GetPath() const { return m_path; }
    bool HasFace() const { return m_face != nullptr; }

    // The defaults a text copies when it takes the font.
    u32 GetPixelSize() const { return m_pixelSize; }
    u32 GetColour() const { return m_colour; }
    u32 GetLayoutFlags() const { return m_layoutFlags; }
    u32 GetRenderMode() const { return m_renderMode; }

    // Prepares the face for a layout at this size: 16 px and below rasterise monochrome.
    void SetPixelSize(u32 pixelSize);

    SGlyphCacheEntry* FindCached(u16 code, u32 pixelSize) const;
    // Takes ownership of the glyph. When (code, pixelSize) is cached already the glyph is freed and
    // the existing entry returned.
    SGlyphCacheEntry* AddToCache(u16 code, u32 pixelSize, FT_Glyph glyph, const SGlyphMetrics& metrics,
                                 CTexture* texture);
    // Loads the character at the current pixel size and caches it; failures cache the fallback.
    SGlyphCacheEntry* RasterizeChar(u16 code, u32 renderMode);
    size_t GetCacheSize() const { return m_cache.size(); }

    // Clears the texture to transparent white and blits the glyph at its top-left corner.
    void RenderGlyphToTexture(CTexture* texture, FT_Glyph glyph);

private:
    void ClearCache();

    std::u16string m_path;
    u32 m_pixelSize = 32;
    u32 m_colour = 0xFFFFFFFFu;
    u32 m_layoutFlags = 0;
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    std::vector<u8> m_faceBytes; // the font file; FreeType reads it for as long as the face lives
    u32 m_renderMode = kRenderModeMono;
    std::vector<std::unique_ptr<SGlyphCacheEntry>> m_cache;
};

} // namespace OrvEngine
