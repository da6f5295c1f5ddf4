// WideToMultiByte: narrows a UTF-16 string with the ANSI code page (UTF-8 on this system).
#pragma once

#include <string>

namespace OrvEngine {

std::string WideToMultiByte(const std::u16string& s);

} // namespace OrvEngine
