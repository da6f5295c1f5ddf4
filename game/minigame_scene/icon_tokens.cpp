/*
 * Scans the text once from left to right, edits it in place and notes each icon's position. A
 * position is taken after all earlier replacements, so it fits the finished text.
 */
#include "game/minigame_scene/icon_tokens.h"

#include "game/minigame_scene/bar_message_tables.h"

namespace tq::MiniGame::Dialog::BarMsg {

namespace {

constexpr size_t kTokenLength = 3;
constexpr const char16_t* kIconRoom = u"    ";
constexpr size_t kIconRoomLength = 4;

// Only ASCII digits: digits of other scripts would make numbers no text means.
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

std::vector<SIconToken> ParseIconTokens(std::u16string& text) {
    std::vector<SIconToken> tokens;
    size_t i = 0;
    while (i < text.size()) {
        // The length test comes first, so neither digit is read past the end.
        if (text[i] == u'$' && i + 2 < text.size() && IsDigit(text[i + 1]) && IsDigit(text[i + 2])) {
            const int number = (text[i + 1] - u'0') * 10 + (text[i + 2] - u'0');
            text.replace(i, kTokenLength, kIconRoom);
            tokens.push_back({i, GetMessageIconPath(number)});
            // Steps over the inserted room. "$05$12" becomes eight spaces, with tokens at 0 and 4.
            i += kIconRoomLength;
        } else {
            ++i;
        }
    }
    return tokens;
}

} // namespace tq::MiniGame::Dialog::BarMsg
