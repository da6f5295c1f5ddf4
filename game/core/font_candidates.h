// The typefaces the default-font search tries, in order, by registered name and by file name.
#pragma once

#include <array>

namespace tq {

struct SFontCandidate {
    const char16_t* valueName; // as the system registers it, compared exactly
    const char16_t* fileName;  // in the fonts folder, letter case ignored
};

inline constexpr std::array<SFontCandidate, 3> RegularFontCandidates = {{
    {u"Verdana (TrueType)", u"verdana.TTF"},
    {u"Arial (TrueType)", u"ARIAL.TTF"},
    {u"Microsoft Sans Serif (TrueType)", u"MICROSS.TTF"},
}};

inline constexpr std::array<SFontCandidate, 2> BoldFontCandidates = {{
    {u"Verdana Bold (TrueType)", u"verdanab.TTF"},
    {u"Arial Bold (TrueType)", u"ARIALBD.TTF"},
}};

} // namespace tq
