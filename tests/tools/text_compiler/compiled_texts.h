#pragma once

// The compiled language files of the build, read back for the tests of their content.
#include <array>
#include <set>
#include <string>
#include <vector>

namespace text_compiler::compiled {

// Language index order of the game: file letter and name.
struct Language {
    char letter;
    const char* name;
};
inline constexpr std::array<Language, 5> kLanguages{
    {{'e', "English"}, {'g', "German"}, {'f', "French"}, {'s', "Spanish"}, {'i', "Italian"}}};

// The raw bytes of data/tq/Language/text_<letter>.bin in the build tree.
std::vector<unsigned char> ReadCompiledFile(char letter);

// The 770 texts of a language file, each read from its offset up to its terminator. Fails the
// current test (and returns what it could read) when an offset or terminator lies outside the file.
std::vector<std::u16string> ReadCompiledTexts(char letter);

// The ids of data/texts/used_ids.txt.
std::set<int> UsedTextIds();

std::string ToUtf8(const std::u16string& text);

} // namespace text_compiler::compiled
