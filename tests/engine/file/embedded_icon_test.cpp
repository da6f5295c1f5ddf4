// The window icon the build embeds: the window class finds it by id and SDL decodes it with its
// transparency, so the window shows a rounded badge rather than a square.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <utility>

#include "platform/win32/win32.h"

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

int AlphaAt(const SDL_Surface* s, int x, int y) {
    const Uint32 pixel = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    return int(pixel >> 24);
}

TEST(EmbeddedIcon, DecodesAsATranslucentBadgeOfIconSize) {
    const HRSRC icon = reinterpret_cast<HRSRC>(LoadIconW(nullptr, MAKEINTRESOURCEW(107)));
    ASSERT_NE(icon, nullptr);
    const void* bytes = LockResource(LoadResource(nullptr, icon));
    const DWORD size = SizeofResource(nullptr, icon);
    ASSERT_NE(bytes, nullptr);
    ASSERT_GT(size, 0u);

    const Surface decoded(SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes, int(size)), 1));
    ASSERT_NE(decoded, nullptr) << SDL_GetError();
    EXPECT_EQ(decoded->w, 64);
    EXPECT_EQ(decoded->h, 64);
    // Without an alpha mask SDL would make every pixel opaque.
    EXPECT_NE(decoded->format->Amask, 0u);

    const Surface argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_NE(argb, nullptr) << SDL_GetError();
    const int last = argb->w - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
        EXPECT_EQ(AlphaAt(argb.get(), x, y), 0) << x << "," << y;
    }
    EXPECT_EQ(AlphaAt(argb.get(), argb->w / 2, argb->h / 2), 255);
    EXPECT_EQ(AlphaAt(argb.get(), argb->w / 2, 6), 255); // the badge, above the emblem
}

} // namespace
