/*
 * Defines the three archive records, empty until start-up fills them.
 */
#include "game/screens/loading/archive_image.h"

SArchiveImage LoadingArchiveImage;
SArchiveImage MainArchiveImage;
SArchiveImage SoundArchiveImage;
