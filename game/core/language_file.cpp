/*
 * Decodes one text per entry of the offset table, in table order, so a text's index in the result
 * is its id.
 */
#include "game/core/language_file.h"

namespace tq {

namespace {

// The lowest byte comes first: 08 0C 00 00 gives 0x0C08 = 3080, the first byte after the offset
// table.
u32 ReadWord(const u8* at) {
    return u32{at[0]} | u32{at[1]} << 8 | u32{at[2]} << 16 | u32{at[3]} << 24;
}

} // namespace

// Testing at < size before size - at keeps the unsigned subtraction from wrapping when the offset
// lies past the end.
std::u16string MakeTextString(const u8* bytes, size_t size, size_t offset) {
    std::u16string text;
    // A half unit at the very end belongs to no text.
    for (size_t at = offset; at < size && size - at >= 2 && text.size() < kMaxTextUnits; at += 2) {
        const char16_t unit = static_cast<char16_t>(bytes[at] | bytes[at + 1] << 8);
        if (unit == 0)
            break;
        text.push_back(unit);
    }
    return text;
}

std::vector<std::u16string> ParseLanguageFile(const u8* bytes, size_t size) {
    std::vector<std::u16string> texts;
    // This covers the whole table, so ReadWord needs no bounds check of its own.
    if (!bytes || size < kLanguageTableBytes)
        return texts;
    texts.reserve(kLanguageTextCount);
    for (u32 id = 0; id < kLanguageTextCount; ++id)
        texts.push_back(MakeTextString(bytes, size, ReadWord(bytes + 4 * id)));
    return texts;
}

} // namespace tq
