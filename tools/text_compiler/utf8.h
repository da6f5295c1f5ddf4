#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace text_compiler {

// Strict UTF-8 to UTF-16: overlong forms, surrogate code points, values above U+10FFFF and truncated
// sequences are refused. On failure `badOffset` (when given) receives the offset of the offending byte.
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8, std::size_t* badOffset = nullptr);

} // namespace text_compiler
