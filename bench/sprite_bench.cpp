// 100 sprites a frame through the render queue on the software device, beside SDL2's own software
// renderer copying the same 100 textured quads into a 640 x 480 surface.
#include <SDL.h>

#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/device/device.h"
#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/device/vertex_buffer_manager.h"
#include "engine/file/file_dic.h"
#include "engine/sprite/gui_render.h"
#include "engine/sprite/sprite.h"
#include "platform/dxut/dxut.h"

using namespace OrvEngine;

namespace {

constexpr int kSprites = 100;
constexpr int kSize = 64;

uint32_t Texel(int x, int y) {
    return 0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(y * 4) << 8 | 0x80u;
}

// The framework's window and software device, made once under SDL's headless video driver.
IDirect3DDevice9* Device() {
    static IDirect3DDevice9* device = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        DXUTInit(false, false);
        DXUTCreateWindow(u"sprite bench");
        DXUTCreateDevice(true, 640, 480);
        CDevice::Create();
        CVertexBufferManager::Create();
        CFileDic::Create();
        CTexDic::Create();
        CGuiRender::Create();
        return DXUTGetD3D9Device();
    }();
    return device;
}

CTexture* MakeTexture() {
    CTexture* texture = CTexDic::GetInstance()->CreateTexture(kSize, kSize);
    if (texture->Lock()) {
        for (int y = 0; y < kSize; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(texture->GetLockedBits() + y * texture->GetLockedPitch());
            for (int x = 0; x < kSize; ++x)
                row[x] = Texel(x, y);
        }
        texture->Unlock();
    }
    return texture;
}

enum Variant { kOpaque, kBlended, kRotatedScaled };

void BM_RenderQueue100Sprites(benchmark::State& state) {
    IDirect3DDevice9* device = Device();
    if (!device) {
        state.SkipWithError("no device");
        return;
    }
    const auto variant = static_cast<Variant>(state.range(0));
    CTexture* texture = MakeTexture();
    std::vector<CSprite> sprites(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        CSprite& s = sprites[size_t(i)];
        s.SetTexture(texture);
        s.Create(f32(i % 10 * 60), f32(i / 10 * 45), kSize, kSize, 0xFFFFFFFF, 0, 0, 1, 1);
        if (variant == kBlended) {
            s.SetColor(0xFF80C0FF);
            s.SetAlpha(160);
        } else if (variant == kRotatedScaled) {
            s.SetScale(1.5f, 1.5f, 1.0f);
            s.SetRotationZ(0.3f);
        }
    }
    CGuiRender& queue = *CGuiRender::GetInstance();
    for (auto _ : state) {
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x002D32AA, 1.0f, 0);
        device->BeginScene();
        for (CSprite& s : sprites)
            queue.Submit(&s);
        queue.Render();
        queue.EndFrame();
        device->EndScene();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    sprites.clear();
    CTexDic::GetInstance()->Release(texture);
}
BENCHMARK(BM_RenderQueue100Sprites)
    ->ArgName("opaque0_blended1_rotated2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);

// The reference: the same quads copied by SDL2's software renderer.
void BM_SdlSoftwareRenderer100Quads(benchmark::State& state) {
    const auto variant = static_cast<Variant>(state.range(0));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    std::vector<uint32_t> texels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            texels[size_t(y * kSize + x)] = Texel(x, y);
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STATIC, kSize, kSize)
                                    : nullptr;
    if (!texture) {
        state.SkipWithError("no SDL software renderer");
        return;
    }
    SDL_UpdateTexture(texture, nullptr, texels.data(), kSize * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (variant == kBlended) {
        SDL_SetTextureColorMod(texture, 0x80, 0xC0, 0xFF);
        SDL_SetTextureAlphaMod(texture, 160);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0x2D, 0x32, 0xAA, 0x00);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_FRect rect{f32(i % 10 * 60), f32(i / 10 * 45), kSize, kSize};
            if (variant == kRotatedScaled) {
                const SDL_FRect big{rect.x - kSize / 4.0f, rect.y - kSize / 4.0f, kSize * 1.5f, kSize * 1.5f};
                SDL_RenderCopyExF(renderer, texture, nullptr, &big, 17.19, nullptr, SDL_FLIP_NONE);
            } else {
                SDL_RenderCopyF(renderer, texture, nullptr, &rect);
            }
        }
        SDL_RenderFlush(renderer);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_SdlSoftwareRenderer100Quads)
    ->ArgName("opaque0_blended1_rotated2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);

} // namespace
