/*
 * Runs one text source through parsing and serialising in memory, then puts the result in place
 * through a temporary file. Both conversions finish before anything is opened for writing, which
 * is why a faulty source cannot disturb an existing output.
 */
#include "tools/text_compiler/compile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tools/text_compiler/language_file.h"
#include "tools/text_compiler/text_source.h"

namespace text_compiler {

void CompileTextFile(const std::filesystem::path& source, const std::filesystem::path& output) {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + source.string());
    }
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw std::runtime_error("cannot read " + source.string());
    }
    // Only the file name is passed on, so error messages read "en.txt:12: ..." without the
    // directory.
    const auto bytes = WriteLanguageFile(ParseTextSource(content, source.filename().string()));

    // Write beside the target and rename, so a failed write never leaves a half file for the packer.
    std::filesystem::path temporary = output;
    // Appends to the file name itself: en.bin becomes en.bin.tmp.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing explicitly brings late write errors into the stream state before it is tested;
        // the destructor would swallow them.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary);
            throw std::runtime_error("cannot write " + output.string());
        }
    }
    std::filesystem::rename(temporary, output);
}

} // namespace text_compiler
