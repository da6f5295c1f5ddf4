/*
 * Reads the compiled language files and the list of used text ids, and turns UTF-16 into UTF-8 for
 * test output. ReadCompiledTexts decodes the bytes that ReadCompiledFile returns: a table of 770
 * little-endian offsets, then zero-terminated UTF-16 texts. Problems are recorded as failures of
 * the running test while the functions still return what they have, so callers must check the size
 * before they index.
 */
#include "tests/tools/text_compiler/compiled_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace text_compiler::compiled {

std::vector<unsigned char> ReadCompiledFile(char letter) {
    const std::string path = std::string(ZX_LANGUAGE_DIR) + "/text_" + letter + ".bin";
    std::ifstream in(path, std::ios::binary);
    // An ASSERT macro would need a void function, so the failure is only recorded and an empty
    // vector is returned.
    EXPECT_TRUE(in) << "cannot open " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::u16string> ReadCompiledTexts(char letter) {
    const auto bytes = ReadCompiledFile(letter);
    std::vector<std::u16string> texts;
    // The offset table alone takes 770 * 4 = 3080 bytes; past this check the table reads below
    // stay in bounds.
    if (bytes.size() < 3080) {
        ADD_FAILURE() << "text_" << letter << ".bin is only " << bytes.size() << " bytes";
        return texts;
    }
    for (std::size_t id = 0; id < 770; ++id) {
        const std::size_t at4 = 4 * id;
        std::size_t at = bytes[at4] | bytes[at4 + 1] << 8 | bytes[at4 + 2] << 16 | bytes[at4 + 3] << 24;
        std::u16string text;
        for (;; at += 2) {
            // Both bytes of a unit must be there. The break leaves only the inner loop, so the
            // partial text is still stored and the index of each text stays equal to its id.
            if (at + 1 >= bytes.size()) {
                ADD_FAILURE() << "text " << id << " of text_" << letter << ".bin runs past the file's end";
                break;
            }
            const char16_t unit = static_cast<char16_t>(bytes[at] | bytes[at + 1] << 8);
            if (unit == 0) {
                break;
            }
            text.push_back(unit);
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

std::set<int> UsedTextIds() {
    const std::string path = std::string(ZX_TEXT_SOURCE_DIR) + "/used_ids.txt";
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot open " << path;
    std::set<int> ids;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        int first = 0;
        int last = 0;
        char dash = 0;
        std::istringstream parts(line);
        // "12" ends after its number and is single. "12-15" stops at the dash, so the next
        // statement reads the dash and the end of the range.
        const bool single = static_cast<bool>(parts >> first) && (parts >> std::ws).eof();
        last = first;
        const bool range = !single && parts >> dash >> last && dash == '-' && (parts >> std::ws).eof();
        EXPECT_TRUE(single || range) << "bad line in used_ids.txt: " << line;
        for (int id = first; id <= last; ++id) {
            // Both ends of a range belong to it, and an id covered by two lines is reported.
            EXPECT_TRUE(ids.insert(id).second) << "id " << id << " listed twice in used_ids.txt";
        }
    }
    return ids;
}

std::string ToUtf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size()) {
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; ++i consumes the
            // second unit so that it is not encoded again.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // The shift binds tighter than the OR: for U+00E9 the bytes are 0xC0 | 3 = C3 and 0x80
            // | 0x29 = A9.
            out += static_cast<char>(0xC0 | cp >> 6);
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | cp >> 12);
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | cp >> 18);
            out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace text_compiler::compiled
