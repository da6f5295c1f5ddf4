// The framework's command-line options: split like a Windows command line, bounded, and parsed into
// known options only. Unknown words and values out of range change nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dxut {

struct CommandLineOptions {
    std::optional<bool> windowed; // -windowed: true, -fullscreen: false
    int width = 0;                // 0: not given
    int height = 0;
    int startX = -1; // -1: not given
    int startY = -1;
    int adapter = -1;
    int forceApi = -1;
    bool forceHal = false;
    bool forceRef = false;
    std::optional<bool> vsync;
    float constantFrameTime = 0.0f; // seconds; 0: real time
    int quitAfterFrame = 0;         // 0: never
    bool noErrorMessageBoxes = false;
};

inline constexpr size_t kMaximumCommandLineWords = 256;
inline constexpr size_t kMaximumCommandLineWordLength = 1024;

// Whitespace separates words; double quotes group, \" is a quote. Words beyond the limits are dropped.
std::vector<std::u16string> SplitCommandLine(std::u16string_view line);
// Skips the first word (the program's name) and applies the options that follow, in order.
void ParseCommandLine(const std::vector<std::u16string>& words, CommandLineOptions& options);

// The process's own arguments (from /proc/self/cmdline), unless a test replaced them.
std::vector<std::u16string> ProcessArguments();
void SetProcessArgumentsForTesting(std::optional<std::vector<std::u16string>> words);

} // namespace dxut
