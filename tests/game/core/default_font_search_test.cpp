// The search order of the default fonts, over a described font system, and on this machine's fonts.
#include "game/core/default_font_search.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/text/font_manager.h"
#include "engine/text/free_type_font.h"
#include "game/core/default_font.h"

namespace {

using tq::FindDefaultFonts;
using tq::SDefaultFontFiles;

// A font system described by tables; every path not named unusable opens as a face.
class FakeFontSystem : public tq::IFontSystem {
public:
    std::map<std::u16string, std::u16string> registered; // value name -> path
    std::map<std::u16string, std::u16string> folder;     // exact file name -> path
    // Left empty, these stand for a system without any TrueType face of that weight.
    win32::FontFace firstRegular, firstBold;
    std::set<std::u16string> unusable;

    // An unknown name gives an empty path, which is how the search learns that nothing was found.
    std::u16string FindRegisteredFontFile(const std::u16string& valueName) const override {
        const auto found = registered.find(valueName);
        return found == registered.end() ? u"" : found->second;
    }
    std::u16string FindFileInFontsFolder(const std::u16string& fileName) const override {
        const auto found = folder.find(fileName);
        return found == folder.end() ? u"" : found->second;
    }
    win32::FontFace FindFirstTrueTypeFont(bool bold) const override {
        return bold ? firstBold : firstRegular;
    }
    // An empty path passes as a face here as well, so the search itself has to reject empty paths
    // before it accepts a candidate.
    bool IsFontFace(const std::u16string& path) const override { return !unusable.contains(path); }
};

// Compares field by field, so a failure names the part that differs.
void ExpectFound(const SDefaultFontFiles& found, const SDefaultFontFiles& expected) {
    EXPECT_EQ(found.name, expected.name);
    EXPECT_EQ(found.regularPath, expected.regularPath);
    EXPECT_EQ(found.boldPath, expected.boldPath);
}

// The bold face is searched on its own, not by the family of the regular one. Verdana can
// therefore end up paired with Arial Bold, because every registered candidate is tried before the
// folder.
TEST(DefaultFontSearch, RegisteredFontsComeFirstInCandidateOrder) {
    FakeFontSystem fonts;
    fonts.registered = {{u"Arial (TrueType)", u"/f/arial.ttf"},
                        {u"Verdana (TrueType)", u"/f/verdana.ttf"},
                        {u"Arial Bold (TrueType)", u"/f/arialbd.ttf"}};
    fonts.folder = {{u"verdanab.TTF", u"/f/verdanab.ttf"}};
    // Set only to show that the last resort is not reached while a candidate is found.
    fonts.firstRegular = fonts.firstBold = {u"/f/first.ttf", u"First"};
    // Verdana beats Arial; a registered bold beats a bold file in the folder.
    ExpectFound(FindDefaultFonts(fonts), {u"Verdana (TrueType)", u"/f/verdana.ttf", u"/f/arialbd.ttf"});
}

TEST(DefaultFontSearch, TheFolderComesNextThenTheFirstTrueTypeFace) {
    FakeFontSystem fonts;
    fonts.folder = {{u"MICROSS.TTF", u"/f/micross.ttf"}, {u"ARIAL.TTF", u"/f/arial.ttf"}};
    fonts.firstRegular = {u"/f/first.ttf", u"First"};
    fonts.firstBold = {u"/f/first-bold.ttf", u"First"};
    // Arial precedes the MICROSS file in the candidate order. A font found by its file name still
    // reports the registered value name, and the bold, absent from the folder, falls through to
    // the first bold face.
    ExpectFound(FindDefaultFonts(fonts), {u"Arial (TrueType)", u"/f/arial.ttf", u"/f/first-bold.ttf"});

    fonts.folder.clear();
    // The last resort names the face by its family.
    ExpectFound(FindDefaultFonts(fonts), {u"First", u"/f/first.ttf", u"/f/first-bold.ttf"});
}

// A registered path that does not open as a face does not end the search: Verdana is found again
// in the folder under the same name, and the broken bold gives way to the first bold face.
TEST(DefaultFontSearch, AFileThatIsNoFaceIsPassedOver) {
    FakeFontSystem fonts;
    fonts.registered = {{u"Verdana (TrueType)", u"/f/missing.ttf"},
                        {u"Verdana Bold (TrueType)", u"/f/broken.ttf"}};
    fonts.folder = {{u"verdana.TTF", u"/f/verdana.ttf"}};
    fonts.firstRegular = {u"/f/first.ttf", u"First"};
    fonts.firstBold = {u"/f/first-bold.ttf", u"First"};
    fonts.unusable = {u"/f/missing.ttf", u"/f/broken.ttf"};
    ExpectFound(FindDefaultFonts(fonts), {u"Verdana (TrueType)", u"/f/verdana.ttf", u"/f/first-bold.ttf"});

    // Now the folder's Verdana and the last bold face fail too. The regular falls to the first
    // face, while the bold has nothing left and stays empty.
    fonts.unusable.insert(u"/f/verdana.ttf");
    fonts.unusable.insert(u"/f/first-bold.ttf");
    ExpectFound(FindDefaultFonts(fonts), {u"First", u"/f/first.ttf", u""});
}

// The missing bold is reported as an empty path; the regular path is not copied into it.
TEST(DefaultFontSearch, NoBoldFaceKeepsTheRegularOne) {
    FakeFontSystem fonts;
    fonts.registered = {{u"Verdana (TrueType)", u"/f/verdana.ttf"}};
    ExpectFound(FindDefaultFonts(fonts), {u"Verdana (TrueType)", u"/f/verdana.ttf", u""});
}

// Without a regular face the result is empty as a whole, even though a bold face is available
// here.
TEST(DefaultFontSearch, NoFontAtAllLeavesEverythingEmpty) {
    FakeFontSystem fonts;
    fonts.firstBold = {u"/f/first-bold.ttf", u"First"};
    ExpectFound(FindDefaultFonts(fonts), {u"", u"", u""});
}

// This machine has none of the candidates, so the last resort decides.
TEST(DefaultFont, OnThisSystemTheLastResortGivesDejaVuSans) {
    // CDefaultFont opens its fonts through the manager, so the manager is created first. The inner
    // scope ends the defaults before the manager is destroyed.
    OrvEngine::CFontManager::Create();
    {
        const tq::CDefaultFont defaults;
        EXPECT_EQ(defaults.GetName(), u"DejaVu Sans");
        EXPECT_TRUE(defaults.GetRegularPath().ends_with(u"/DejaVuSans.ttf"));
        EXPECT_TRUE(defaults.GetBoldPath().ends_with(u"/DejaVuSans-Bold.ttf"));
        ASSERT_NE(defaults.GetRegularFont(), nullptr);
        ASSERT_NE(defaults.GetBoldFont(), nullptr);
        EXPECT_TRUE(defaults.GetRegularFont()->HasFace());
        EXPECT_TRUE(defaults.GetBoldFont()->HasFace());
        // The manager hands out one font per path, so asking for the same path gives the same
        // pointer. The second CDefaultFont below shares it as well.
        EXPECT_EQ(defaults.GetRegularFont(),
                  OrvEngine::CFontManager::GetInstance()->GetFont(defaults.GetRegularPath()));

        const tq::CDefaultFont again;
        EXPECT_EQ(again.GetRegularPath(), defaults.GetRegularPath());
        EXPECT_EQ(again.GetRegularFont(), defaults.GetRegularFont());
    }
    OrvEngine::CFontManager::Destroy();
}

TEST(DefaultFont, FindsNothingWithoutFontsAndOpensNothing) {
    OrvEngine::CFontManager::Create();
    {
        // All tables are empty and so are both first faces, so each stage of the search comes back
        // with nothing.
        const FakeFontSystem none;
        const tq::CDefaultFont defaults(none);
        EXPECT_EQ(defaults.GetRegularFont(), nullptr);
        EXPECT_EQ(defaults.GetBoldFont(), nullptr);
        EXPECT_EQ(defaults.GetD3DXFont(), nullptr);
        // A count of zero shows that the empty paths were never passed on to be opened as fonts.
        EXPECT_EQ(OrvEngine::CFontManager::GetInstance()->GetFontCount(), 0u);
    }
    OrvEngine::CFontManager::Destroy();
}

} // namespace
