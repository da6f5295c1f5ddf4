/*
 * Decodes one code point per round: the lead byte gives the sequence length and top bits, the
 * following bytes add six bits each, and the result is range-checked before it is stored as one or
 * two units. Empty input gives an empty string, which differs from the nullopt of a failure.
 */
#include "tools/text_compiler/utf8.h"

#include <cstdint>

namespace text_compiler {

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8, std::size_t* badOffset) {
    std::u16string out;
    // Enough for any input, as no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    std::size_t i = 0;
    auto fail = [&](std::size_t at) -> std::optional<std::u16string> {
        if (badOffset) {
            *badOffset = at;
        }
        return std::nullopt;
    };
    while (i < utf8.size()) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        // The smallest value that needs this length; anything lower is an overlong form. C0 80
        // decodes to 0, below 0x80.
        char32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
            minimum = 0x10000;
        } else {
            return fail(i);
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= utf8.size()) {
                // A cut-off sequence is reported at its lead byte, a wrong following byte at its
                // own position.
                return fail(i);
            }
            const auto next = static_cast<std::uint8_t>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                return fail(i + k);
            }
            // For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return fail(i);
        }
        if (cp >= 0x10000) {
            // Splits the remaining 20 bits into a surrogate pair: 0x1F600 leaves 0xF600, giving
            // D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += extra + 1;
    }
    return out;
}

} // namespace text_compiler
