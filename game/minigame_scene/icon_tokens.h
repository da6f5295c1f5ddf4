// The inline icon tokens of the instruction bar's texts: a "$" and two ASCII digits name an icon,
// and the text keeps room for it.
#pragma once

#include <string>
#include <vector>

namespace tq::MiniGame::Dialog::BarMsg {

struct SIconToken {
    size_t index = 0;    // of the "$", in the text after the replacement
    std::u16string path; // the icon's texture key
};

// Replaces each token in text by four spaces, in text order, and returns where each one stood. A "$"
// not followed by two digits stays as it is.
std::vector<SIconToken> ParseIconTokens(std::u16string& text);

} // namespace tq::MiniGame::Dialog::BarMsg
