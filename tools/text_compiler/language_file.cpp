/*
 * Serialises a text table by growing one byte vector and filling each offset slot just before its
 * text is appended.
 */
#include "tools/text_compiler/language_file.h"

namespace text_compiler {

namespace {

void PutU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

void AppendU16(std::vector<std::uint8_t>& out, char16_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

} // namespace

std::vector<std::uint8_t> WriteLanguageFile(const TextTable& table) {
    // The zero fill also supplies the four bytes of text 0.
    std::vector<std::uint8_t> out(kFirstTextOffset, 0);
    PutU32(out, 0, kOffsetTableSize);
    for (int id = 1; id < kTextCount; ++id) {
        // The current size is where the text will start. "Hi" as text 1 begins at 3084 and takes 6
        // bytes, so text 2 begins at 3090; an empty text still takes its 2-byte terminator.
        PutU32(out, 4 * id, static_cast<std::uint32_t>(out.size()));
        for (char16_t unit : table[id]) {
            AppendU16(out, unit);
        }
        AppendU16(out, 0);
    }
    return out;
}

} // namespace text_compiler
