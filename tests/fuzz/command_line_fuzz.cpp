// The framework's command line: splitting and option parsing stay within their bounds on any line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/dxut/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 18)
        return 0;
    // A first byte of 0 makes the rest UTF-16LE; otherwise each byte is one character.
    std::u16string line;
    if (size && data[0] == 0) {
        for (size_t i = 1; i + 1 < size; i += 2)
            line.push_back(char16_t(data[i] | data[i + 1] << 8));
    } else {
        line.assign(data, data + size);
    }
    const std::vector<std::u16string> words = dxut::SplitCommandLine(line);
    if (words.size() > dxut::kMaximumCommandLineWords)
        __builtin_trap();
    for (const std::u16string& word : words)
        if (word.size() > dxut::kMaximumCommandLineWordLength)
            __builtin_trap();
    dxut::CommandLineOptions options;
    dxut::ParseCommandLine(words, options);
    if (options.width < 0 || options.height < 0 || options.constantFrameTime < 0.0f ||
        options.constantFrameTime > 1.0f)
        __builtin_trap();
    return 0;
}
