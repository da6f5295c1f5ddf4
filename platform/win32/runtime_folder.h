// Where the program's lock files and sockets live: $XDG_RUNTIME_DIR when it is set, else a folder of
// the user's own under the temporary folder. A shared temporary folder itself is never used, since
// any user could put a file there under the name another user's copy will look for.
#pragma once

#include <string>

namespace win32 {

// $XDG_RUNTIME_DIR when it is an absolute path; else <$TMPDIR or /tmp>/zx-runtime-<uid>, made 0700
// when missing. Empty, with the reason in *why, when that folder is not a folder of the user's own
// that nobody else may write to.
std::string RuntimeFolder(std::string* why = nullptr);

// <runtime folder>/<name><suffix>; empty (and *why set) when there is no usable folder.
std::string KernelObjectPath(const std::u16string& name, const char* suffix, std::string* why = nullptr);

} // namespace win32
