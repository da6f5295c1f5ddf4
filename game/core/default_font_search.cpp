/*
 * Takes the first candidate whose file opens as a face, working through the whole list once per
 * source. A registered Arial therefore beats a Verdana found only in the fonts folder.
 */
#include "game/core/default_font_search.h"

namespace tq {

SFoundFont FindFont(const IFontSystem& fonts, std::span<const SFontCandidate> candidates, bool bold) {
    for (const SFontCandidate& candidate : candidates) {
        std::u16string path = fonts.FindRegisteredFontFile(candidate.valueName);
        if (!path.empty() && fonts.IsFontFace(path))
            return {candidate.valueName, std::move(path)};
    }
    for (const SFontCandidate& candidate : candidates) {
        std::u16string path = fonts.FindFileInFontsFolder(candidate.fileName);
        // The value name is returned here too, so the reported name does not depend on which of
        // the two lists matched.
        if (!path.empty() && fonts.IsFontFace(path))
            return {candidate.valueName, std::move(path)};
    }
    win32::FontFace last = fonts.FindFirstTrueTypeFont(bold);
    if (!last.path.empty() && fonts.IsFontFace(last.path))
        return {std::move(last.family), std::move(last.path)};
    return {};
}

SDefaultFontFiles FindDefaultFonts(const IFontSystem& fonts) {
    SFoundFont regular = FindFont(fonts, RegularFontCandidates, false);
    // Without a regular face the bold search is skipped, so a bold path is not returned on its
    // own.
    if (regular.path.empty())
        return {};
    SFoundFont bold = FindFont(fonts, BoldFontCandidates, true);
    return {std::move(regular.name), std::move(regular.path), std::move(bold.path)};
}

} // namespace tq
