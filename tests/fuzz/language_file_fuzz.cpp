// Feeds arbitrary bytes to the language-file reader as a whole file, and reads texts at offsets
// the bytes name from their end.
#include <cstddef>
#include <cstdint>

#include "game/core/language_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 20)
        return 0;
    const std::vector<std::u16string> texts = tq::ParseLanguageFile(data, size);
    if (!texts.empty() && texts.size() != tq::kLanguageTextCount)
        __builtin_trap();
    for (const std::u16string& text : texts)
        if (text.size() > tq::kMaxTextUnits || text.find(u'\0') != std::u16string::npos)
            __builtin_trap();
    // Offsets near and past the end, odd ones included.
    for (size_t back = 0; back < 4 && back <= size; ++back)
        tq::MakeTextString(data, size, size - back);
    tq::MakeTextString(data, size, size + 1);
    return 0;
}
