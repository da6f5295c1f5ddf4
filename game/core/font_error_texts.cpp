/*
 * Looks up the caption and text separately, so one can be in English while the other is
 * translated. A missing text table counts as an empty text, which lets this run before the table
 * exists.
 */
#include "game/core/font_error_texts.h"

#include "game/core/text.h"

namespace tq {

namespace {

constexpr int kCaptionTextId = 764;
constexpr int kTextTextId = 765;

std::u16string TextOr(int id, const char16_t* english) {
    const CText* texts = CText::GetInstance();
    const std::u16string text = texts ? texts->GetText(id) : std::u16string();
    return text.empty() ? english : text;
}

} // namespace

SFontErrorTexts GetFontErrorTexts() {
    return {TextOr(kCaptionTextId, u"Zenthorix Error"),
            TextOr(kTextTextId, u"The applicable font can not be found.")};
}

} // namespace tq
