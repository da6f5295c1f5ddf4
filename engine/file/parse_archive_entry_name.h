// Cuts an entry's path out of its stored name, <cuename>"path"</cuename>.
#pragma once

#include "engine/file/archive_format.h"

namespace OrvEngine {

// An entry whose data or name does not lie inside the archive, or whose name lacks either marker,
// gets an empty path (and no range), so it can never be opened.
SFileEntry ParseArchiveEntryName(const SArchiveEntry& record, const u8* archive, u32 archiveSize);

} // namespace OrvEngine
