// The caption and text of the box shown when no font was found.
#pragma once

#include <string>

namespace tq {

struct SFontErrorTexts {
    std::u16string caption;
    std::u16string text;
};

// Texts 764 and 765 of the current language; the English wording for either one that is empty, so
// the box says something even without language files.
SFontErrorTexts GetFontErrorTexts();

} // namespace tq
