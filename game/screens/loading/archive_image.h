// SArchiveImage: where one embedded archive lies in the program's image. The entry fills the three
// records at start-up; the bytes stay for the whole run and are never freed.
#pragma once

#include "engine/core/types.h"

struct SArchiveImage {
    const u8* data = nullptr; // null when the resource is missing
    u32 size = 0;             // 0 when the resource is missing
};

extern SArchiveImage LoadingArchiveImage; // resource 132: the loading screen's picture
extern SArchiveImage MainArchiveImage;    // resource 129: textures, cursor, language files
extern SArchiveImage SoundArchiveImage;   // resource 130: the sounds
