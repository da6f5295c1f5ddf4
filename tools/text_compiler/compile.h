#pragma once

#include <filesystem>

namespace text_compiler {

// Reads the UTF-8 text source at `source` and writes its language file to `output`, replacing it.
// Throws SourceError for a faulty source and std::runtime_error when a file cannot be read or
// written; `output` is left untouched when the source is faulty.
void CompileTextFile(const std::filesystem::path& source, const std::filesystem::path& output);

} // namespace text_compiler
