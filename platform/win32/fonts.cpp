/*
 * Answers font questions with file paths, working in UTF-8 for fontconfig and the file system and
 * converting to UTF-16 at the edges. A registered name is split into family and style, and
 * fontconfig's list for that family is then filtered by exact family, style and file format. The
 * folder search compares file names instead, and the fallback search walks fontconfig's ranking
 * until a usable face turns up. Searches that find nothing and fontconfig calls that fail both
 * give an empty path. Fontconfig objects are held by owning pointers, so the early returns release
 * them.
 */
#include "platform/win32/fonts.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/win32/utf.h"

namespace win32 {

namespace {

// Fontconfig has a separate release function for each of its types. unique_ptr skips the deleter
// for null, so a failed creation needs only a null check.
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
struct StrListDeleter {
    void operator()(FcStrList* list) const { FcStrListDone(list); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;

// The pointer is valid only while the string lives and is not changed.
const FcChar8* Chars(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// The index picks one of several values of the same property, and one past the last gives nullopt.
// The text belongs to the pattern, so it is copied.
std::optional<std::string> GetString(FcPattern* font, const char* object, int index = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(font, object, index, &value) != FcResultMatch || !value)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(value));
}

// A value that is not a single number, such as the weight range of a variable font, also counts as
// missing.
int GetInteger(FcPattern* font, const char* object, int missing) {
    int value = missing;
    return FcPatternGetInteger(font, object, 0, &value) == FcResultMatch ? value : missing;
}

// A plain TrueType file whose first face is the one described (the game opens face 0).
bool IsTrueTypeFaceZero(FcPattern* font) {
    // An absent format compares unequal to the text, and an absent index becomes -1, so both fail.
    // The file check is what lets callers dereference the FC_FILE result without testing it.
    return GetString(font, FC_FONTFORMAT) == "TrueType" && GetInteger(font, FC_INDEX, -1) == 0 &&
           GetString(font, FC_FILE).has_value();
}

struct StyleWanted {
    std::string family;
    bool bold = false;
    bool italic = false;
};

// The size test comes first: for a shorter text the subtraction would wrap round and substr would
// throw.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// "Family[ Bold][ Italic] (TrueType)".
std::optional<StyleWanted> ParseValueName(std::string_view name) {
    constexpr std::string_view kEnding = " (TrueType)";
    if (!EndsWith(name, kEnding))
        return std::nullopt;
    name.remove_suffix(kEnding.size());
    StyleWanted wanted;
    // The endings come off from the right, so Italic must go before Bold: "Verdana Bold Italic"
    // becomes "Verdana Bold", then "Verdana" with both flags set. In the other order Bold would
    // not be at the end and would stay in the family name.
    if (EndsWith(name, " Italic")) {
        wanted.italic = true;
        name.remove_suffix(7);
    }
    if (EndsWith(name, " Bold")) {
        wanted.bold = true;
        name.remove_suffix(5);
    }
    // A name such as " Bold (TrueType)" has nothing left for the family.
    if (name.empty())
        return std::nullopt;
    wanted.family = std::string(name);
    return wanted;
}

// A font can list several family names, for instance in different languages, so each is tried
// until GetString runs out. The comparison is exact, while fontconfig's own family match ignores
// letter case.
bool HasFamily(FcPattern* font, const std::string& family) {
    for (int index = 0;; ++index) {
        const std::optional<std::string> name = GetString(font, FC_FAMILY, index);
        if (!name)
            return false;
        if (*name == family)
            return true;
    }
}

bool HasStyle(FcPattern* font, const StyleWanted& wanted) {
    // Missing is -1 rather than 0, because 0 is FC_SLANT_ROMAN and would pass as upright. A
    // missing width counts as normal.
    const int weight = GetInteger(font, FC_WEIGHT, -1);
    const int slant = GetInteger(font, FC_SLANT, -1);
    const int width = GetInteger(font, FC_WIDTH, FC_WIDTH_NORMAL);
    // Weights in between fit neither choice: a medium or semi-bold face is not taken for regular
    // or for bold.
    const bool weightMatches =
        wanted.bold ? weight == FC_WEIGHT_BOLD : weight == FC_WEIGHT_REGULAR || weight == FC_WEIGHT_BOOK;
    const bool slantMatches =
        wanted.italic ? slant == FC_SLANT_ITALIC || slant == FC_SLANT_OBLIQUE : slant == FC_SLANT_ROMAN;
    return weightMatches && slantMatches && width == FC_WIDTH_NORMAL;
}

} // namespace

std::u16string FindRegisteredFontFile(const std::u16string& valueName) {
    const std::optional<StyleWanted> wanted = ParseValueName(ToUtf8(valueName.c_str()));
    if (!wanted)
        return {};
    const Pattern pattern(FcPatternCreate());
    if (!pattern || !FcPatternAddString(pattern.get(), FC_FAMILY, Chars(wanted->family)))
        return {};
    // The listed patterns carry only the properties named here, so one that the filters read has
    // to be in this list, which ends with the null.
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(
        FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_FILE, FC_INDEX, FC_FONTFORMAT, nullptr));
    // The null configuration means the current one. The patterns belong to the set and are valid
    // only as long as it is.
    const FontSet fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    if (!fonts)
        return {};
    std::optional<std::string> best;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        if (!IsTrueTypeFaceZero(font) || !HasFamily(font, wanted->family) || !HasStyle(font, *wanted))
            continue;
        const std::string file = *GetString(font, FC_FILE);
        // The list comes in no promised order; keeping the smallest path makes the answer the same
        // however it is ordered.
        if (!best || file < *best)
            best = file;
    }
    return best ? ToUtf16(best->c_str()) : std::u16string();
}

std::u16string FindFileInFontFolders(const std::u16string& fileName) {
    const std::string wanted = ToUtf8(fileName.c_str());
    // A slash would make this a path, which can't equal the name of a single folder entry.
    if (wanted.empty() || wanted.find('/') != std::string::npos)
        return {};
    const std::unique_ptr<FcStrList, StrListDeleter> folders(FcConfigGetFontDirs(nullptr));
    if (!folders)
        return {};
    std::optional<std::string> best;
    // Fontconfig's folder list already includes subfolders, so each folder is read without
    // descending. The string belongs to the list.
    while (const FcChar8* folder = FcStrListNext(folders.get())) {
        // With an error code, a folder that can't be opened gives an empty loop instead of an
        // exception, and the search moves on to the next.
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(reinterpret_cast<const char*>(folder), error)) {
            const std::string name = entry.path().filename().string();
            // The name is compared first, so the file type is asked only for entries that match.
            if (strcasecmp(name.c_str(), wanted.c_str()) != 0 || !entry.is_regular_file(error))
                continue;
            const std::string path = entry.path().string();
            if (!best || path < *best)
                best = path;
        }
    }
    return best ? ToUtf16(best->c_str()) : std::u16string();
}

FontFace FindFirstTrueTypeFont(bool bold) {
    const Pattern pattern(FcNameParse(Chars(bold ? "sans-serif:bold" : "sans-serif")));
    // Fontconfig expects both substitutions before a sort: the configuration's rules turn
    // sans-serif into real families, and the defaults fill in what the pattern leaves open.
    if (!pattern || !FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
        return {};
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // FcFalse keeps the full list. Trimming drops fonts that add no new characters, which could
    // remove the TrueType face looked for here.
    const FontSet fonts(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!fonts)
        return {};
    // Best match first, so the first face that passes is the answer.
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        if (!IsTrueTypeFaceZero(font))
            continue;
        return {ToUtf16(GetString(font, FC_FILE)->c_str()),
                ToUtf16(GetString(font, FC_FAMILY).value_or("").c_str())};
    }
    return {};
}

bool IsFontFace(const std::u16string& path) {
    const std::string file = ToUtf8(path.c_str());
    if (file.empty())
        return false;
    int count = 0;
    // Gives null when the file can't be read as a font. The face count is a required output and is
    // not used.
    const Pattern face(FcFreeTypeQuery(Chars(file), 0, nullptr, &count));
    return face != nullptr;
}

} // namespace win32
