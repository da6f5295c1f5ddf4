/*
 * Turns command-line text into words and words into option fields. Words come from
 * SplitCommandLine for a single string or from ProcessArguments for the running process;
 * ParseCommandLine then strips the prefix, cuts at the colon and hands name and value to
 * ApplyOption. Each accepted option overwrites its field, so the last one wins, and a rejected one
 * leaves the field as it was. The word limits are applied both when splitting and when parsing.
 */
#include "platform/dxut/command_line.h"

#include <charconv>
#include <fstream>

#include "platform/win32/utf.h"

namespace dxut {

namespace {

// An engaged but empty list still replaces the real arguments; only nullopt selects
// /proc/self/cmdline.
std::optional<std::vector<std::u16string>> g_testArguments;

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Folds ASCII letters only, so the result does not depend on the locale.
char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

// A decimal integer in [low, high], or nothing.
std::optional<int> ParseInt(std::u16string_view text, int low, int high) {
    // Eleven characters hold the longest int, -2147483648, and cannot overflow the long long
    // below.
    if (text.empty() || text.size() > 11)
        return std::nullopt;
    std::string narrow;
    for (char16_t c : text) {
        // Must come before the narrowing: U+0131 cut to its low byte 0x31 would pass for the digit
        // 1.
        if (c > 0x7F)
            return std::nullopt;
        narrow += char(c);
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    // The end check refuses trailing text: "640x" stops at the x and yields nothing.
    if (error != std::errc() || end != narrow.data() + narrow.size() || value < low || value > high)
        return std::nullopt;
    return int(value);
}

// Seconds in (0, 1].
std::optional<float> ParseSeconds(std::u16string_view text) {
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    std::string narrow;
    for (char16_t c : text) {
        // Digits and dots only, which keeps out signs, exponents, "inf" and "nan" that from_chars
        // would accept.
        if (!((c >= u'0' && c <= u'9') || c == u'.'))
            return std::nullopt;
        narrow += char(c);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    // "0.05" passes, "0" and "1.5" fail the range, and "1.2.3" fails because parsing stops at the
    // second dot.
    if (error != std::errc() || end != narrow.data() + narrow.size() || !(value > 0.0f && value <= 1.0f))
        return std::nullopt;
    return value;
}

// A flag matches only without a value and a number only with one, so "windowed:1" changes nothing.
// A number out of range falls through the chain, where no later name matches it.
void ApplyOption(std::u16string_view name, std::optional<std::u16string_view> value, CommandLineOptions& o) {
    constexpr int kMaxSize = 16384;
    constexpr int kMaxPosition = 16384;
    auto flag = [&](std::u16string_view option) { return !value && EqualsNoCase(name, option); };
    // The chain below tests whether a value is present, not whether it is nonzero, so forcevsync:0
    // still takes effect.
    auto number = [&](std::u16string_view option, int low, int high) -> std::optional<int> {
        if (!value || !EqualsNoCase(name, option))
            return std::nullopt;
        return ParseInt(*value, low, high);
    };
    if (flag(u"windowed"))
        o.windowed = true;
    else if (flag(u"fullscreen"))
        o.windowed = false;
    else if (flag(u"forcehal"))
        o.forceHal = true, o.forceRef = false;
    else if (flag(u"forceref"))
        o.forceRef = true, o.forceHal = false;
    else if (flag(u"noerrormsgboxes"))
        o.noErrorMessageBoxes = true;
    else if (auto v = number(u"width", 1, kMaxSize))
        o.width = *v;
    else if (auto v = number(u"height", 1, kMaxSize))
        o.height = *v;
    else if (auto v = number(u"startx", -kMaxPosition, kMaxPosition))
        o.startX = *v;
    else if (auto v = number(u"starty", -kMaxPosition, kMaxPosition))
        o.startY = *v;
    else if (auto v = number(u"adapter", 0, 255))
        o.adapter = *v;
    else if (auto v = number(u"forceapi", 9, 9))
        o.forceApi = *v;
    else if (auto v = number(u"forcevsync", 0, 1))
        o.vsync = *v != 0;
    else if (auto v = number(u"quitafterframe", 1, 1'000'000'000))
        o.quitAfterFrame = *v;
    else if (value && EqualsNoCase(name, u"constantframetime")) {
        if (auto seconds = ParseSeconds(*value))
            o.constantFrameTime = *seconds;
    }
}

} // namespace

std::vector<std::u16string> SplitCommandLine(std::u16string_view line) {
    std::vector<std::u16string> words;
    size_t i = 0;
    while (i < line.size() && words.size() < kMaximumCommandLineWords) {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        // Without this, trailing whitespace would add an empty word.
        if (i == line.size())
            break;
        std::u16string word;
        bool quoted = false;
        for (; i < line.size() && (quoted || !IsSpace(line[i])); ++i) {
            // Only a backslash before a quote is special; others are kept, so C:\dir survives
            // unchanged.
            if (line[i] == u'\\' && i + 1 < line.size() && line[i + 1] == u'"') {
                ++i;
                word += u'"';
            } else if (line[i] == u'"') {
                // Quotes may open and close inside a word and are not stored: -a"b c" becomes -ab
                // c. An unclosed quote runs to the end of the line.
                quoted = !quoted;
            } else {
                word += line[i];
            }
        }
        // An overlong word keeps its place, so the first word stays the program's name.
        words.push_back(word.size() <= kMaximumCommandLineWordLength ? std::move(word) : std::u16string());
    }
    return words;
}

void ParseCommandLine(const std::vector<std::u16string>& words, CommandLineOptions& options) {
    for (size_t i = 1; i < words.size() && i < kMaximumCommandLineWords; ++i) {
        std::u16string_view word = words[i];
        // The size test comes first, so word[0] exists even for the empty words that stand in for
        // overlong ones.
        if (word.size() < 2 || word.size() > kMaximumCommandLineWordLength ||
            (word[0] != u'-' && word[0] != u'/'))
            continue;
        word.remove_prefix(1);
        // Splits at the first colon: "width:800" gives "width" and "800". "width:" gives an empty
        // value, which ParseInt refuses.
        const size_t colon = word.find(u':');
        if (colon == std::u16string_view::npos)
            ApplyOption(word, std::nullopt, options);
        else
            ApplyOption(word.substr(0, colon), word.substr(colon + 1), options);
    }
}

std::vector<std::u16string> ProcessArguments() {
    if (g_testArguments)
        return *g_testArguments;
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    std::vector<std::u16string> words;
    std::string word;
    // Arguments in this file end in a NUL byte, hence the delimiter. If the file cannot be opened,
    // the list stays empty. The length limit counts bytes here, before conversion to UTF-16.
    while (words.size() < kMaximumCommandLineWords && std::getline(file, word, '\0'))
        words.push_back(word.size() <= kMaximumCommandLineWordLength ? win32::ToUtf16(word.c_str()) : u"");
    return words;
}

void SetProcessArgumentsForTesting(std::optional<std::vector<std::u16string>> words) {
    g_testArguments = std::move(words);
}

} // namespace dxut
