// Builds language files in the system's own layout: the offset table, then every text in id order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "game/core/language_file.h"

namespace tqtest {

// Writes the value low byte first over four existing bytes, so the vector must already reach at +
// 4. For example, 3080 is 0x0C08 and becomes 08 0C 00 00.
inline void PutWord(std::vector<u8>& bytes, size_t at, u32 value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<u8>(value >> (8 * i));
}

class LanguageFile {
public:
    // The id must be below kLanguageTextCount, as the array access is unchecked. Setting an id
    // again replaces its text.
    void SetText(u32 id, const std::u16string& text) { m_texts[id] = text; }

    // The table is reserved first, so the current size is the offset of the next text. An id
    // without a text still gets its own two zero bytes: with text 0 empty, text 1 starts two bytes
    // after the table's end.
    std::vector<u8> Bytes() const {
        std::vector<u8> bytes(tq::kLanguageTableBytes, 0);
        for (u32 id = 0; id < tq::kLanguageTextCount; ++id) {
            PutWord(bytes, 4 * id, static_cast<u32>(bytes.size()));
            for (const char16_t unit : m_texts[id]) {
                bytes.push_back(static_cast<u8>(unit));
                bytes.push_back(static_cast<u8>(unit >> 8));
            }
            bytes.push_back(0);
            bytes.push_back(0);
        }
        return bytes;
    }

private:
    std::array<std::u16string, tq::kLanguageTextCount> m_texts;
};

} // namespace tqtest
