// The system's font list, through fontconfig: the questions the game's font search asks of the
// registered font list and the fonts folder.
#pragma once

#include <string>

namespace win32 {

struct FontFace {
    std::u16string path;   // full path of the file; empty when nothing was found
    std::u16string family; // the face's family name
};

// The installed face a registered value name stands for: "Verdana (TrueType)" is family Verdana,
// regular; "Verdana Bold (TrueType)" is family Verdana, bold. Family and style must match exactly
// (fontconfig's substitutes never count); with several files, the first path in byte order wins.
// An empty path when there is no such face or the name has no " (TrueType)" ending.
std::u16string FindRegisteredFontFile(const std::u16string& valueName);

// A file of this name, letter case ignored, in one of the font folders (subfolders included);
// the first path in byte order, or empty.
std::u16string FindFileInFontFolders(const std::u16string& fileName);

// The TrueType face fontconfig ranks best for "sans-serif" (or "sans-serif:bold"): always a text face,
// the same on every run. An empty path when no TrueType face is installed at all.
FontFace FindFirstTrueTypeFont(bool bold);

// Whether FreeType reads face 0 of the file.
bool IsFontFace(const std::u16string& path);

} // namespace win32
