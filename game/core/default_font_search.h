// The search for the game's regular and bold system fonts: the registered font list, then the fonts
// folder, then the system's first TrueType face. A candidate counts only when its file opens as a face.
#pragma once

#include <span>
#include <string>

#include "game/core/font_candidates.h"
#include "game/core/font_system.h"

namespace tq {

struct SFoundFont {
    std::u16string name; // the candidate's value name, or the family name of the last resort
    std::u16string path; // empty when nothing was found
};

struct SDefaultFontFiles {
    std::u16string name;        // the regular font's name as found
    std::u16string regularPath; // empty when no font was found at all
    std::u16string boldPath;    // empty when no bold face was found; readers then use the regular one
};

SFoundFont FindFont(const IFontSystem& fonts, std::span<const SFontCandidate> candidates, bool bold);
SDefaultFontFiles FindDefaultFonts(const IFontSystem& fonts);

} // namespace tq
