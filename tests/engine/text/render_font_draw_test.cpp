/*
 * Draws texts into 640 by 480 frames and compares the pixels read back with glyph bitmaps, a
 * golden image or a second rendering. Text adds a text to the fixture's list, and Frame draws the
 * whole list in order and returns the image, which InkBox reduces to the extent of whatever
 * differs from the background. The list outlives a frame, so a test can change a text and draw it
 * again. Tests that need their own scissor between the clear and the draw open and close the frame
 * themselves instead of calling Frame.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include "engine/device/texture.h"
#include "engine/text/font_manager.h"
#include "engine/text/free_type_font.h"
#include "engine/text/render_font.h"
#include "tests/engine/text/text_fixture.h"
#include "tests/support/golden.h"

namespace {

using namespace OrvEngine;

constexpr D3DCOLOR kBeige = 0xFFDCD6C8u;
constexpr u32 kPlum = 0xFF5A3B5Bu;
constexpr D3DCOLOR kBlack = 0xFF000000u;
constexpr D3DCOLOR kWhite = 0xFFFFFFFFu;

// The character must have a glyph that is already a bitmap. The reference points into that glyph
// and copies nothing.
const FT_Bitmap& BitmapOf(const CFontChar& ch) {
    return reinterpret_cast<FT_BitmapGlyph>(ch.glyph)->bitmap;
}

struct Box {
    // Starts inverted, so the first ink pixel sets all four sides through min and max: a single
    // pixel at (5, 7) gives 5, 7, 5, 7, which is 5 - 5 + 1 = 1 wide. Without ink, right stays at
    // -1, below left, and the box counts as empty.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // right and bottom inclusive
    bool Empty() const { return right < left; }
};

// Where the frame differs from the background.
Box InkBox(const zxtest::Image& frame, uint32_t background) {
    // Only the colour bytes are compared, as the frame's alpha says nothing about visible ink.
    Box box;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if ((frame.at(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

class TextDrawing : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // device and the face without checking them again.
        ASSERT_TRUE(gpu.Ready());
        // Glyphs keep the sampler's address mode; the sprites drawn before any text leave it clamped.
        gpu.Device()->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
        gpu.Device()->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
        font = CFontManager::GetInstance()->GetFont(texttest::ToU16(texttest::kDejaVuSans));
        ASSERT_TRUE(font && font->HasFace());
    }

    // A text owned by the test, set up and laid out.
    CRenderFont& Text(f32 x, f32 y, f32 w, f32 h, u32 size, u32 colour, u32 flags, const std::u16string& s) {
        // Each text has its own allocation, so references handed out earlier stay valid when the
        // vector grows.
        texts.push_back(std::make_unique<CRenderFont>());
        CRenderFont& text = *texts.back();
        text.Setup(x, y, w, h, font, size, colour, flags);
        text.SetText(s);
        return text;
    }

    zxtest::Image Frame(D3DCOLOR background) {
        gpu.BeginFrame(background);
        // Texts from earlier calls are drawn again in each frame until the list is cleared; where
        // they overlap, later ones lie on top.
        for (const auto& text : texts)
            text->Draw();
        return gpu.EndFrame();
    }

    // Declared before the texts so that it is destroyed after them.
    texttest::TextDevice gpu;
    CFreeTypeFont* font = nullptr;
    std::vector<std::unique_ptr<CRenderFont>> texts;
};

TEST_F(TextDrawing, SizesAndColoursMatchTheGoldenFrame) {
    const std::u16string pangram = u"The quick brown fox jumps over the lazy dog. 0123456789";
    // The sizes lie on both sides of the switch from monochrome glyphs, up to 16 px, to
    // antialiased ones from 17 px.
    Text(10, 8, 620, 30, 12, kPlum, 0, pangram);
    Text(10, 30, 620, 30, 16, kPlum, 0, pangram);
    Text(10, 56, 620, 30, 17, kPlum, 0, pangram);
    Text(10, 84, 620, 40, 30, kPlum, 0, u"Gr\u00F6\u00DFe \u00C4rger \u00C9t\u00E9 17 \u20AC?");
    Text(10, 130, 620, 40, 30, 0xFF000000u, 0, u"Half black").SetAlpha(128);
    // The colour's alpha byte is zero here and the text is still opaque; only SetAlpha, as in the
    // line above, fades one.
    Text(330, 130, 300, 40, 30, 0x00FF0000u, 0, u"Opaque red");
    Text(10, 180, 620, 110, 17, 0xFF1E5AA0u, 0, u"Line one\nline two, 20 px below\n\nafter an empty line");
    Text(10, 300, 200, 170, 16, kPlum, TEXT_LAYOUT_WRAP_LINES,
         u"Wrapping is per character, with no word breaks, so long words are cut at the box edge.");
    Text(230, 300, 190, 80, 17, kPlum, TEXT_LAYOUT_CENTRE_H | TEXT_LAYOUT_CENTRE_V, u"Centred both ways");
    Text(440, 300, 190, 80, 17, kPlum, TEXT_LAYOUT_ALIGN_RIGHT, u"Right\naligned lines");
    // Every glyph grows about its own centre.
    CRenderFont& big = Text(300, 410, 60, 40, 12, kPlum, 0, u"A");
    big.SetScale(2.0f, 2.0f, 1.0f);
    // The clip is relative to the text at (300, 410), so it covers 280 to 360 across and 390 to
    // 450 down. Without the negative edges the doubled glyph would be cut at the text's own
    // corner.
    const RECT room{-20, -20, 60, 40};
    big.SetClipRect(&room);
    EXPECT_TRUE(zxtest::MatchesGolden(Frame(kBeige), "tests/engine/text/golden/text_frame.png"));
}

TEST_F(TextDrawing, EveryGlyphTexelLandsOnTextPlusCharacterPosition) {
    CRenderFont& text = Text(100, 50, 300, 100, 30, 0xFFFFFFFFu, 0, u"Tg");
    // Put the first character at (1, 6) as well, whatever the face's metrics are.
    const CFontChar& first = *text.GetChars().GetAt(0);
    // Moves the laid out characters in place, which is why the reference taken before sees the new
    // position. All of them shift by the same amount, so the spacing is kept.
    text.OffsetAll(static_cast<f32>(1 - first.x), static_cast<f32>(6 - first.y));
    ASSERT_EQ(first.x, 1);
    ASSERT_EQ(first.y, 6);
    const zxtest::Image frame = Frame(kBlack);
    for (i32 i = 0; i < text.GetChars().GetCount(); ++i) {
        const CFontChar& ch = *text.GetChars().GetAt(i);
        const FT_Bitmap& bitmap = BitmapOf(ch);
        ASSERT_EQ(bitmap.pixel_mode, FT_PIXEL_MODE_GRAY);
        for (unsigned r = 0; r < bitmap.rows; ++r)
            for (unsigned c = 0; c < bitmap.width; ++c) {
                // White over black leaves the coverage itself in each channel: 0x80 becomes
                // 0x808080. The comparison is exact, so a glyph one pixel off fails.
                const uint32_t coverage = bitmap.buffer[r * unsigned(bitmap.pitch) + c];
                ASSERT_EQ(frame.at(100 + ch.x + int(c), 50 + ch.y + int(r)) & 0xFFFFFF, coverage * 0x010101u)
                    << "char " << i << " texel " << c << "," << r;
            }
    }
    const Box ink = InkBox(frame, kBlack);
    // The text stands at 100 and its first character at 1.
    EXPECT_EQ(ink.left, 101);
}

// Drawing keeps the scissor tight around each glyph. A text with a (not applied) rotation draws every
// glyph's whole quad under the scissor it finds instead; given its clip there, the pixels must agree.
// (Wrapped sampling would differ: a quad's far edge picks up its glyph's first texels at positions
// between pixels, which the tight scissor keeps away.)
TEST_F(TextDrawing, TheTightGlyphScissorChangesNoPixel) {
    for (const f32 offset : {0.0f, 0.25f, 0.5f, 0.75f})
        for (const u32 size : {12u, 17u, 30u}) {
            const f32 x = 100 + offset;
            // The vertical offset runs at twice the horizontal one, giving 0, 0.5, 1 and 1.5, so
            // the two axes meet different fractions.
            const f32 y = 50 + offset * 2;
            CRenderFont& text = Text(x, y, 500, 300, size, 0xFFE0C020u, TEXT_LAYOUT_WRAP_LINES,
                                     u"Tight scissor: Wg\u00C4y, 0123456789!");
            const zxtest::Image tight = Frame(kBlack);
            // Any rotation other than zero switches to the path that leaves the scissor alone; the
            // value itself is not applied to the quads.
            const vec3 rotation{0.0f, 0.0f, 1e-6f};
            text.SetRotation(&rotation);
            gpu.BeginFrame(kBlack);
            // The default clip, the text's box, put at its position with the fraction cut off: for
            // an offset of 0.75 the text is at (100.75, 51.5) and the rectangle is (100, 51, 600,
            // 351).
            const RECT clip{LONG(x), LONG(y), LONG(x) + 500, LONG(y) + 300};
            gpu.Device()->SetScissorRect(&clip);
            text.Draw();
            const RECT whole{0, 0, 640, 480};
            // The rotated path restores nothing, so the scissor is widened by hand before the next
            // frame.
            gpu.Device()->SetScissorRect(&whole);
            const zxtest::Image quads = gpu.EndFrame();
            EXPECT_EQ(quads.pixels, tight.pixels) << "offset " << offset << ", " << size << " px";
            // Otherwise the next round's frame would also show this text. The reference to it ends
            // here.
            texts.clear();
        }
}

TEST_F(TextDrawing, TheClipRectangleBecomesTheScissorAtTheTextPosition) {
    CRenderFont& text = Text(10, 20, 400, 200, 40, 0xFFFFFFFFu, TEXT_LAYOUT_WRAP_LINES,
                             u"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    // Relative to the text at (10, 20), this becomes (10, 20, 210, 60) on screen. Right and bottom
    // are exclusive, so the last lit column is 209 and the last row 59.
    const RECT clip{0, 0, 200, 40};
    text.SetClipRect(&clip);
    const zxtest::Image frame = Frame(kBlack);
    const Box ink = InkBox(frame, kBlack);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 20);
    EXPECT_EQ(ink.right, 209); // 'M' fills its lines right up to the cut
    EXPECT_EQ(ink.bottom, 59);
    RECT scissor{};
    // Draw must hand back the full client area, or whatever is drawn next would be cut by the last
    // glyph's clip.
    gpu.Device()->GetScissorRect(&scissor);
    EXPECT_EQ(scissor.right, 640);
    EXPECT_EQ(scissor.bottom, 480);
}

TEST_F(TextDrawing, AClipOutsideTheClientAreaDrawsNothing) {
    CRenderFont& below = Text(10, 20, 300, 100, 17, 0xFFFFFFFFu, 0, u"Below");
    // Shifted by the text's y of 20, the clip runs from 490 to 620, below the last row of a 480
    // high frame.
    const RECT clip{0, 470, 300, 600};
    below.SetClipRect(&clip);
    // The default clip is the box itself, here from -400 to -100, and so wholly left of the frame.
    CRenderFont& left = Text(-400, 20, 300, 100, 17, 0xFFFFFFFFu, 0, u"Left");
    (void)left;
    EXPECT_TRUE(InkBox(Frame(kBlack), kBlack).Empty());
}

TEST_F(TextDrawing, ColourTintsAndObjectAlphaFades) {
    CRenderFont& black = Text(10, 10, 300, 60, 30, 0xFF000000u, 0, u"I");
    black.SetAlpha(128);
    CRenderFont& red = Text(310, 10, 300, 60, 30, 0x00FF0000u, 0, u"I");
    const zxtest::Image frame = Frame(kWhite);
    for (CRenderFont* text : {&black, &red}) {
        const CFontChar& ch = *text->GetChars().GetAt(0);
        const FT_Bitmap& bitmap = BitmapOf(ch);
        // The middle of the stem is fully covered.
        const unsigned c = bitmap.width / 2;
        const unsigned r = bitmap.rows / 2;
        ASSERT_EQ(bitmap.buffer[r * unsigned(bitmap.pitch) + c], 255);
        f32 x = 0, y = 0;
        text->GetPosition(&x, &y);
        const uint32_t pixel = frame.at(int(x) + ch.x + int(c), int(y) + ch.y + int(r)) & 0xFFFFFF;
        if (text == &red) {
            EXPECT_EQ(pixel, 0xFF0000u); // the colour's own alpha byte plays no part
        } else {
            // Black at alpha 128 over white leaves 255 - 128 = 127 in each channel; one step
            // either way allows for rounding.
            for (const int shift : {0, 8, 16})
                EXPECT_NEAR(int((pixel >> shift) & 0xFF), 127, 1);
        }
    }
}

TEST_F(TextDrawing, ScalingGrowsEachGlyphAboutItsCentre) {
    CRenderFont& plain = Text(100, 100, 300, 100, 30, 0xFFFFFFFFu, 0, u"H");
    // On screen this covers 50 to 400 across and 50 to 200 down, while the default clip would
    // start at 100 on both axes.
    const RECT roomAround{-50, -50, 300, 100}; // the grown glyph reaches above and left of the text
    plain.SetClipRect(&roomAround);
    const Box normal = InkBox(Frame(kBlack), kBlack);
    plain.SetScale(2.0f, 2.0f, 1.0f);
    const Box scaled = InkBox(Frame(kBlack), kBlack);
    const int normalWidth = normal.right - normal.left + 1;
    const int normalHeight = normal.bottom - normal.top + 1;
    EXPECT_NEAR(scaled.right - scaled.left + 1, 2 * normalWidth, 2);
    EXPECT_NEAR(scaled.bottom - scaled.top + 1, 2 * normalHeight, 2);
    // The sum of two opposite edges is twice the centre, so a tolerance of 2 allows one pixel of
    // drift. A glyph from 100 to 109 that grows to 95 to 114 keeps the sum 209 while its width
    // goes from 10 to 20.
    EXPECT_NEAR(scaled.left + scaled.right, normal.left + normal.right, 2);
    EXPECT_NEAR(scaled.top + scaled.bottom, normal.top + normal.bottom, 2);
}

TEST_F(TextDrawing, ARotatedTextKeepsTheScissorItFinds) {
    CRenderFont& text = Text(10, 10, 400, 100, 30, 0xFFFFFFFFu, 0, u"MMMMMMMM");
    const vec3 rotation{0.0f, 0.0f, 0.25f};
    text.SetRotation(&rotation);
    gpu.BeginFrame(kBlack);
    const RECT earlier{0, 0, 50, 50};
    // Set after the frame has begun and before the draw, a gap that Frame does not offer.
    gpu.Device()->SetScissorRect(&earlier);
    text.Draw();
    RECT after{};
    gpu.Device()->GetScissorRect(&after);
    const zxtest::Image frame = gpu.EndFrame();
    EXPECT_EQ(after.right, 50);
    EXPECT_EQ(after.bottom, 50);
    const Box ink = InkBox(frame, kBlack);
    ASSERT_FALSE(ink.Empty());
    // The scissor's right edge of 50 is exclusive, so 49 is the last column that may show ink.
    EXPECT_LE(ink.right, 49);
    EXPECT_LE(ink.bottom, 49);
    const RECT whole{0, 0, 640, 480};
    gpu.Device()->SetScissorRect(&whole);
}

TEST_F(TextDrawing, TextsShareOneTexturePerGlyphAndSize) {
    CRenderFont& a = Text(10, 10, 300, 60, 20, kWhite, 0, u"ab");
    CRenderFont& b = Text(10, 40, 300, 60, 20, kWhite, 0, u"ba");
    CRenderFont& bigger = Text(10, 80, 300, 60, 21, kWhite, 0, u"a");
    // Glyph textures are made by the draw, not by the layout, so the pointers can be compared only
    // after a frame.
    Frame(kBlack);
    CTexture* a20 = a.GetChars().GetAt(0)->texture;
    ASSERT_NE(a20, nullptr);
    // The same 'a' at 20 px, second in this text and first in the other. Another letter or another
    // size, even 21 px, gets its own texture.
    EXPECT_EQ(b.GetChars().GetAt(1)->texture, a20);
    EXPECT_EQ(font->FindCached(u'a', 20)->texture, a20);
    EXPECT_NE(a.GetChars().GetAt(1)->texture, a20);
    EXPECT_NE(bigger.GetChars().GetAt(0)->texture, a20);
    EXPECT_EQ(a20->GetWidth(), 128u);
    EXPECT_EQ(a20->GetHeight(), 128u);
}

TEST_F(TextDrawing, ADeviceResetPaintsEveryGlyphAgainOnce) {
    CRenderFont& text = Text(20, 20, 600, 100, 17, kPlum, 0, u"Reset me, reset me");
    const zxtest::Image before = Frame(kBeige);
    gpu.LoseAndReset();
    // The texture object survives the reset and only its content is lost, so pointers held by the
    // characters stay good.
    CTexture* e = font->FindCached(u'e', 17)->texture;
    ASSERT_TRUE(e->IsContentLost());
    const zxtest::Image after = Frame(kBeige);
    // The first 'e' drawn repaints the shared texture and clears the flag; the later ones in the
    // string find it ready.
    EXPECT_FALSE(e->IsContentLost());
    EXPECT_EQ(after.pixels, before.pixels);
    EXPECT_EQ(text.GetChars().GetAt(1)->texture, e);
}

TEST_F(TextDrawing, AFontWithoutAFaceTakesRoomButDrawsNothing) {
    CFreeTypeFont* missing = CFontManager::GetInstance()->GetFont(u"/nonexistent/missing.ttf");
    CRenderFont& text = Text(10, 10, 300, 60, 20, kWhite, 0, u"abc");
    text.SetFont(missing);
    // SetFont puts the size back to the font's default, so the size has to follow it.
    text.SetPixelSize(20);
    // The string must differ from the one already set, since an unchanged string is not laid out
    // again and would keep the real font's glyphs.
    text.SetText(u"xyz");
    ASSERT_EQ(text.GetChars().GetCount(), 3);
    // The two characters before this one take 4 pixels together, although neither has a glyph.
    EXPECT_EQ(text.GetChars().GetAt(2)->x, 4);
    EXPECT_TRUE(InkBox(Frame(kBlack), kBlack).Empty());
}

TEST_F(TextDrawing, TheCaretBlinksAtItsCharacter) {
    CRenderFont& text = Text(100, 50, 300, 60, 20, kWhite, 0, u"ab");
    const i32 bx = text.GetChars().GetAt(1)->x;
    int shown = 0;
    // The caret's phase moves with the calls to DrawCaret, so an exact count can be expected: 31
    // of 61 calls show it. Only the caret is drawn here, so all the ink is its own.
    for (int call = 0; call < 61; ++call) {
        gpu.BeginFrame(kBlack);
        text.DrawCaret(1);
        const Box ink = InkBox(gpu.EndFrame(), kBlack);
        if (ink.Empty())
            continue;
        ++shown;
        // The caret stands at the left edge of character 1, with a pixel of tolerance for
        // rasterising.
        EXPECT_NEAR(ink.left, 100 + bx, 1);
        EXPECT_NEAR(ink.top, 50, 1);
        EXPECT_NEAR(ink.bottom - ink.top + 1, 21, 1);
    }
    EXPECT_EQ(shown, 31);
}

} // namespace
