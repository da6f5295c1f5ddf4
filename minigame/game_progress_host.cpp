/*
 * Keeps one copy of the installed callbacks and answers each query through it, falling back to a
 * default when that callback is null.
 */
#include "minigame/game_progress_host.h"

namespace {

SGameProgressHost g_host;

} // namespace

void SetGameProgressHost(const SGameProgressHost& host) {
    g_host = host;
}

bool IsGameWindowActiveNow() {
    return g_host.isWindowActive ? g_host.isWindowActive() : true;
}

OrvEngine::CFreeTypeFont* GetGameProgressLabelFont() {
    return g_host.labelFont ? g_host.labelFont() : nullptr;
}

std::u16string GetGameProgressText(int id) {
    return g_host.text ? g_host.text(id) : std::u16string();
}
