/*
 * Converts in two calls, one to measure and one to write, and returns an empty string when the
 * input is empty or the conversion fails.
 */
#include "engine/file/wide_to_multi_byte.h"

#include <vector>

#include "platform/win32/win32.h"

namespace OrvEngine {

std::string WideToMultiByte(const std::u16string& s) {
    if (s.empty())
        return {};
    const int length = static_cast<int>(s.size());
    // Passing the length explicitly keeps a terminator out of the count, so needed is exactly the
    // text's bytes.
    const int needed = WideCharToMultiByte(CP_ACP, 0, s.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return {};
    std::vector<char> buffer(static_cast<size_t>(needed));
    const int written =
        WideCharToMultiByte(CP_ACP, 0, s.data(), length, buffer.data(), needed, nullptr, nullptr);
    return std::string(buffer.data(), written > 0 ? static_cast<size_t>(written) : 0);
}

} // namespace OrvEngine
