// The text compiler's input: any source is refused with a SourceError or compiles, and what compiles
// reads back from its language file through the game's own reader as the same texts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/core/language_file.h"
#include "tools/text_compiler/language_file.h"
#include "tools/text_compiler/text_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 18)
        return 0;
    text_compiler::TextTable table;
    try {
        table = text_compiler::ParseTextSource(std::string_view(reinterpret_cast<const char*>(data), size),
                                               "fuzz.txt");
    } catch (const text_compiler::SourceError&) {
        return 0;
    }
    const std::vector<uint8_t> file = text_compiler::WriteLanguageFile(table);
    const std::vector<std::u16string> texts = tq::ParseLanguageFile(file.data(), file.size());
    if (texts.size() != tq::kLanguageTextCount || !texts[0].empty())
        __builtin_trap();
    for (size_t id = 1; id < texts.size(); ++id) {
        const std::u16string& written = table[id];
        if (written.size() <= tq::kMaxTextUnits && written.find(u'\0') == std::u16string::npos &&
            texts[id] != written)
            __builtin_trap(); // the game would show another text than the source holds
    }
    return 0;
}
