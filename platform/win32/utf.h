// UTF-16 <-> UTF-8 for the layer's own use (SDL speaks UTF-8).
#pragma once

#include <string>

namespace win32 {

std::string ToUtf8(const char16_t* text); // null gives ""
std::u16string ToUtf16(const char* text);

} // namespace win32
