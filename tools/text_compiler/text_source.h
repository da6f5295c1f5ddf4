#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/text_compiler/text_table.h"

namespace text_compiler {

// A fault in a text source, with the source name and line in its message ("en.txt:12: ...").
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the UTF-8 text source of one language (format in data/texts/en.txt's header):
//
//   [id]            starts the entry of text `id` (1 to 769, each once)
//   text lines      joined with U+000A; an empty line inside a text is an empty line of it
//   # comment       ignored anywhere
//
// Blank lines closing an entry separate entries. Throws SourceError on the first fault.
TextTable ParseTextSource(std::string_view source, std::string_view sourceName);

} // namespace text_compiler
