// The device against SDL2's own software renderer, on the same sprites: 100 sprites of 64 x 64 a frame,
// alpha-blended as the game draws them, through the engine's render queue on the software device
// (bilinear), and through SDL's usual copy path (SDL_RenderCopyF, SDL_RenderCopyExF for the rotated
// ones) into a 640 x 480 surface, with SDL's default nearest scaling and with its linear one. The
// ratios SDL / device are printed after the run against the goal of 2. Unrotated sprites meet their
// texels one to one, where both filters give the same pixels; rotated ones are compared like with like:
// SDL's linear scaling with the engine's bilinear sprites, and its nearest scaling with the same sprites
// point-sampled (the engine's call sequence for a sprite quad with the filter changed, as the engine's
// own sprite always filters).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"
#include "bench/whole_frame.h"
#include "engine/device/device.h"
#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/device/vertex_buffer_manager.h"
#include "engine/file/file_dic.h"
#include "engine/sprite/gui_render.h"
#include "engine/sprite/sprite.h"
#include "platform/dxut/dxut.h"
#include "tests/platform/d3d9/engine_draw.h"

using namespace OrvEngine;

namespace {

constexpr int kSprites = 100;
constexpr int kSize = 64;
constexpr f32 kAngle = 0.3f; // radians
constexpr f32 kScale = 1.5f;
constexpr f64 kGoal = 2.0;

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

enum Variant { kOpaque, kBlended, kRotated, kScaled, kVariants };
const char* const kVariantNames[kVariants] = {"opaque", "blended", "rotated", "scaled"};

// Where sprite i sits: ten columns of ten rows over the frame.
SDL_FRect Place(int i) {
    return {f32(i % 10 * 60), f32(i / 10 * 45), kSize, kSize};
}

void BM_Device(benchmark::State& state, Variant variant) {
    IDirect3DDevice9* device = Device();
    if (!device) {
        state.SkipWithError("no device");
        return;
    }
    CTexture* texture = MakeTexture();
    std::vector<CSprite> sprites(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        CSprite& s = sprites[size_t(i)];
        const SDL_FRect at = Place(i);
        s.SetTexture(texture);
        s.Create(at.x, at.y, kSize, kSize, 0xFFFFFFFF, 0, 0, 1, 1);
        if (variant == kBlended) {
            s.SetColor(0xFF80C0FF);
            s.SetAlpha(160);
        } else if (variant == kRotated) {
            s.SetRotationZ(kAngle);
        } else if (variant == kScaled) {
            s.SetScale(kScale, kScale, 1.0f);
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
        bench::PresentDrawnWhole(device);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    sprites.clear();
    CTexDic::GetInstance()->Release(texture);
}

void BM_DevicePointRotated(benchmark::State& state) {
    IDirect3DDevice9* device = Device();
    if (!device) {
        state.SkipWithError("no device");
        return;
    }
    CTexture* texture = MakeTexture();
    std::vector<d3d9test::Sprite> sprites(kSprites);
    std::vector<IDirect3DVertexBuffer9*> quads;
    for (int i = 0; i < kSprites; ++i) {
        d3d9test::Sprite& s = sprites[size_t(i)];
        const SDL_FRect at = Place(i);
        s.x = at.x;
        s.y = at.y;
        s.width = s.height = kSize;
        s.rotationZ = kAngle;
        s.filter = D3DTEXF_POINT;
        s.texture = texture->GetTexture();
        quads.push_back(d3d9test::MakeSpriteQuad(device, s));
    }
    for (auto _ : state) {
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x002D32AA, 1.0f, 0);
        device->BeginScene();
        for (int i = 0; i < kSprites; ++i)
            d3d9test::DrawSprite(device, sprites[size_t(i)], quads[size_t(i)]);
        device->EndScene();
        bench::PresentDrawnWhole(device);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    for (IDirect3DVertexBuffer9* q : quads)
        q->Release();
    CTexDic::GetInstance()->Release(texture);
}

void BM_Sdl(benchmark::State& state, Variant variant, SDL_ScaleMode scaling) {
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
    SDL_SetTextureScaleMode(texture, scaling);
    if (variant == kBlended) {
        SDL_SetTextureColorMod(texture, 0x80, 0xC0, 0xFF);
        SDL_SetTextureAlphaMod(texture, 160);
    }
    constexpr f64 kDegrees = kAngle * 180.0 / 3.14159265358979;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0x2D, 0x32, 0xAA, 0x00);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_FRect at = Place(i);
            if (variant == kRotated) {
                SDL_RenderCopyExF(renderer, texture, nullptr, &at, kDegrees, nullptr, SDL_FLIP_NONE);
            } else if (variant == kScaled) {
                // Scaled about the centre, as the sprite is.
                const f32 grow = kSize * (kScale - 1.0f) / 2.0f;
                const SDL_FRect big{at.x - grow, at.y - grow, kSize * kScale, kSize * kScale};
                SDL_RenderCopyF(renderer, texture, nullptr, &big);
            } else {
                SDL_RenderCopyF(renderer, texture, nullptr, &at);
            }
        }
        SDL_RenderFlush(renderer);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

std::string Name(const char* renderer, Variant variant, const char* scaling = nullptr) {
    return std::string(renderer) + "/" + kVariantNames[variant] + (scaling ? std::string("/") + scaling : "");
}

const char* const kPointRotated = "Device100Sprites/rotated/point";

// The device's side of a pairing with SDL's `scaling`.
std::string DeviceName(Variant variant, SDL_ScaleMode scaling) {
    return variant == kRotated && scaling == SDL_ScaleModeNearest ? kPointRotated
                                                                  : Name("Device100Sprites", variant);
}

const std::pair<SDL_ScaleMode, const char*> kScalings[] = {{SDL_ScaleModeNearest, "nearest"},
                                                           {SDL_ScaleModeLinear, "linear"}};

} // namespace

int main(int argc, char** argv) {
    // Repetitions of the two sides taken in random turns, so that a busy spell of a shared machine does
    // not fall on one side of a ratio; a flag given on the command line wins.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    for (int v = 0; v < kVariants; ++v) {
        const auto variant = Variant(v);
        benchmark::RegisterBenchmark(Name("Device100Sprites", variant).c_str(), BM_Device, variant)
            ->Unit(benchmark::kMicrosecond);
        for (const auto& [scaling, name] : kScalings)
            benchmark::RegisterBenchmark(Name("SdlCopy100Sprites", variant, name).c_str(), BM_Sdl, variant,
                                         scaling)
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark(kPointRotated, BM_DevicePointRotated)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&count, args.data());
    zxbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int v = 0; v < kVariants; ++v)
        for (const auto& [scaling, name] : kScalings)
            std::printf(
                "SDL (%s) / %s: %.2f (goal >= %.0f)\n", name, DeviceName(Variant(v), scaling).c_str(),
                reporter.Ratio(Name("SdlCopy100Sprites", Variant(v), name), DeviceName(Variant(v), scaling)),
                kGoal);
    benchmark::Shutdown();
    return 0;
}
