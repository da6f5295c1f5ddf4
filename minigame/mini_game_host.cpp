/*
 * Holds the installed random source and activity query; each accessor calls its callback when one
 * is set and otherwise uses its default, rand or true.
 */
#include "minigame/mini_game_host.h"

#include <cstdlib>

namespace {

MiniGameRandomSource g_randomSource = nullptr;
MiniGameActiveQuery g_activeQuery = nullptr;

} // namespace

void SetMiniGameRandomSource(MiniGameRandomSource source) {
    g_randomSource = source;
}

void SetMiniGameActiveQuery(MiniGameActiveQuery query) {
    g_activeQuery = query;
}

int NextMiniGameRandomValue() {
    return g_randomSource ? g_randomSource() : std::rand();
}

bool WasWindowActiveTwoFramesAgo() {
    return g_activeQuery ? g_activeQuery() : true;
}
