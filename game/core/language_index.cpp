/*
 * Defines the shared language index, which starts at English.
 */
#include "game/core/language_index.h"

int LanguageIndex = 0;
