// The font questions against the fonts this machine has: DejaVu and Liberation, no Verdana or Arial.
#include "platform/win32/fonts.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/win32/utf.h"

namespace {

std::string Narrow(const std::u16string& text) {
    return win32::ToUtf8(text.c_str());
}

// Only the last path component is compared, since the folder a font is installed in differs
// between systems: "/usr/share/fonts/DejaVuSans.ttf" gives "DejaVuSans.ttf".
std::string FileName(const std::u16string& path) {
    return std::filesystem::path(Narrow(path)).filename().string();
}

TEST(Fonts, RegisteredNamesMatchFamilyAndStyleExactly) {
    struct Case {
        const char16_t* valueName;
        const char* fileName; // "" when nothing may be found
    };
    const Case cases[] = {
        {u"DejaVu Sans (TrueType)", "DejaVuSans.ttf"},
        {u"DejaVu Sans Bold (TrueType)", "DejaVuSans-Bold.ttf"},
        {u"Liberation Sans (TrueType)", "LiberationSans-Regular.ttf"},
        {u"Liberation Sans Bold (TrueType)", "LiberationSans-Bold.ttf"},
        {u"Liberation Sans Bold Italic (TrueType)", "LiberationSans-BoldItalic.ttf"},
        // fontconfig would substitute a face for these; a substitute is not the registered file.
        {u"Verdana (TrueType)", ""},
        {u"Arial Bold (TrueType)", ""},
        // Letter case and the ending count.
        {u"dejavu sans (TrueType)", ""},
        {u"DejaVu Sans", ""},
        {u"DejaVu Sans (OpenType)", ""},
        {u" (TrueType)", ""},
        {u"", ""},
    };
    for (const Case& c : cases) {
        // An empty path means no match and is compared as "". The value name is streamed into the
        // failure message because all the rows share this one check.
        const std::u16string path = win32::FindRegisteredFontFile(c.valueName);
        EXPECT_EQ(path.empty() ? "" : FileName(path), c.fileName) << Narrow(c.valueName);
    }
}

TEST(Fonts, FolderSearchIgnoresLetterCase) {
    // The name asked for differs in case from the one on disk, and the result must carry the
    // spelling on disk, so the path can be opened on a case-sensitive file system.
    const std::u16string path = win32::FindFileInFontFolders(u"dejavusans.TTF");
    EXPECT_EQ(FileName(path), "DejaVuSans.ttf");
    EXPECT_TRUE(std::filesystem::path(Narrow(path)).is_absolute());
    EXPECT_TRUE(std::filesystem::is_regular_file(Narrow(path)));

    // Three misses: a font that is not installed, a name with a folder in it, and an empty name.
    // Only a bare file name is looked up.
    EXPECT_EQ(win32::FindFileInFontFolders(u"verdana.TTF"), u"");
    EXPECT_EQ(win32::FindFileInFontFolders(u"dejavu/DejaVuSans.ttf"), u"");
    EXPECT_EQ(win32::FindFileInFontFolders(u""), u"");
}

TEST(Fonts, LastResortIsTheSameSansTextFaceEveryTime) {
    const win32::FontFace regular = win32::FindFirstTrueTypeFont(false);
    const win32::FontFace bold = win32::FindFirstTrueTypeFont(true);
    EXPECT_EQ(FileName(regular.path), "DejaVuSans.ttf");
    EXPECT_EQ(regular.family, u"DejaVu Sans");
    EXPECT_EQ(FileName(bold.path), "DejaVuSans-Bold.ttf");
    // Asking again after the bold query must give the same path, so the answer does not depend on
    // earlier calls.
    EXPECT_EQ(win32::FindFirstTrueTypeFont(false).path, regular.path);
    EXPECT_TRUE(win32::IsFontFace(regular.path));
    EXPECT_TRUE(win32::IsFontFace(bold.path));
}

TEST(Fonts, OnlyRealFacesCount) {
    const std::string garbage = testing::TempDir() + "not_a_font.ttf";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before IsFontFace reads it.
    std::ofstream(garbage) << "this is not a font";
    EXPECT_FALSE(win32::IsFontFace(win32::ToUtf16(garbage.c_str())));
    EXPECT_FALSE(win32::IsFontFace(u"/nonexistent/missing.ttf"));
    // A folder exists but is no face, so existence alone is not enough.
    EXPECT_FALSE(win32::IsFontFace(win32::ToUtf16(testing::TempDir().c_str())));
    EXPECT_FALSE(win32::IsFontFace(u""));
    std::remove(garbage.c_str());
}

} // namespace
