// The software device against a plain frame copy and against SDL2's software renderer drawing the same
// quads (SDL_RenderGeometry into a 640 x 480 surface), with the ratios printed after the run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/d3d9/d3d9.h"
#include "tests/platform/d3d9/engine_draw.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

struct Picture {
    int width, height;
    std::vector<uint32_t> texels;
};

// Like the game's buttons and icons: an opaque rounded shape with a soft edge on transparent ground.
Picture MakePicture(int width, int height, bool opaque, uint32_t seed) {
    Picture p{width, height, std::vector<uint32_t>(size_t(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const float dx = std::abs((x + 0.5f) / width - 0.5f) * 2,
                        dy = std::abs((y + 0.5f) / height - 0.5f) * 2;
            const float edge =
                (1.0f - std::max(dx * dx * dx * dx, dy * dy * dy * dy)) * 6.0f; // 0 outside, >1 inside
            const uint32_t alpha = opaque ? 255 : edge <= 0 ? 0 : edge >= 1 ? 255 : uint32_t(edge * 255);
            p.texels[size_t(y) * width + x] = (alpha << 24) | (seed & 0x00FFFFFFu);
        }
    return p;
}

struct SpriteSpec {
    int picture;
    float x, y, scale;
    uint8_t alpha; // the object alpha: some sprites are fading
};

struct Scene {
    std::vector<Picture> pictures;
    std::vector<SpriteSpec> sprites;
    Picture background = MakePicture(kWidth, kHeight, true, 7);

    Scene() {
        const int sizes[][2] = {{16, 16}, {32, 32}, {64, 64}, {105, 38}, {128, 96}, {200, 150}, {256, 64}};
        uint32_t seed = 1;
        for (const auto& s : sizes)
            pictures.push_back(MakePicture(s[0], s[1], false, seed++));
        for (int i = 0; i < 50; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const int picture = int((seed >> 8) % pictures.size());
            const float scale = i % 5 == 0 ? 1.5f : i % 7 == 0 ? 0.75f : 1.0f;
            const uint8_t alpha = i % 9 == 4 ? 128 : 255;
            sprites.push_back({picture, float((seed >> 12) % 560), float((seed >> 20) % 420), scale, alpha});
        }
    }
};

const Scene& TheScene() {
    static const Scene scene;
    return scene;
}

class SoftwareDevice {
public:
    SoftwareDevice() {
        d3d_ = Direct3DCreate9(D3D_SDK_VERSION);
        D3DPRESENT_PARAMETERS params{};
        params.BackBufferWidth = kWidth;
        params.BackBufferHeight = kHeight;
        params.BackBufferFormat = D3DFMT_A8R8G8B8;
        params.Windowed = TRUE;
        params.EnableAutoDepthStencil = TRUE;
        d3d_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &params, &device_);
        const Scene& scene = TheScene();
        for (const Picture& p : scene.pictures)
            textures_.push_back(Upload(p));
        background_ = Upload(scene.background);
        for (const SpriteSpec& s : scene.sprites) {
            d3d9test::Sprite sprite = SpriteOf(s);
            sprites_.push_back(sprite);
            quads_.push_back(d3d9test::MakeSpriteQuad(device_, sprite));
        }
        full_.width = kWidth;
        full_.height = kHeight;
        full_.texture = background_;
        fullQuad_ = d3d9test::MakeSpriteQuad(device_, full_);
    }
    ~SoftwareDevice() {
        for (IDirect3DVertexBuffer9* q : quads_)
            q->Release();
        for (IDirect3DTexture9* t : textures_)
            t->Release();
        fullQuad_->Release();
        background_->Release();
        device_->Release();
        d3d_->Release();
    }

    void FullScreenQuad() {
        device_->BeginScene();
        d3d9test::DrawSprite(device_, full_, fullQuad_);
        device_->EndScene();
    }

    void Sprites() {
        device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x002D32AA, 1.0f, 0);
        device_->BeginScene();
        for (size_t i = 0; i < sprites_.size(); ++i)
            d3d9test::DrawSprite(device_, sprites_[i], quads_[i]);
        device_->EndScene();
    }

private:
    IDirect3DTexture9* Upload(const Picture& p) {
        IDirect3DTexture9* texture = nullptr;
        device_->CreateTexture(p.width, p.height, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr);
        D3DLOCKED_RECT locked{};
        texture->LockRect(0, &locked, nullptr, 0);
        std::memcpy(locked.pBits, p.texels.data(), p.texels.size() * 4);
        texture->UnlockRect(0);
        return texture;
    }

    d3d9test::Sprite SpriteOf(const SpriteSpec& s) {
        const Picture& p = TheScene().pictures[s.picture];
        d3d9test::Sprite sprite;
        sprite.x = s.x;
        sprite.y = s.y;
        sprite.width = float(p.width);
        sprite.height = float(p.height);
        sprite.scaleX = sprite.scaleY = s.scale;
        sprite.alpha = s.alpha;
        sprite.clip = {-400, -400, 800, 800}; // let scaled sprites show whole
        sprite.texture = textures_[s.picture];
        return sprite;
    }

    IDirect3D9* d3d_ = nullptr;
    IDirect3DDevice9* device_ = nullptr;
    std::vector<IDirect3DTexture9*> textures_;
    IDirect3DTexture9* background_ = nullptr;
    std::vector<d3d9test::Sprite> sprites_;
    std::vector<IDirect3DVertexBuffer9*> quads_;
    d3d9test::Sprite full_;
    IDirect3DVertexBuffer9* fullQuad_ = nullptr;
};

class SdlSoftware {
public:
    SdlSoftware() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        const Scene& scene = TheScene();
        for (const Picture& p : scene.pictures)
            textures_.push_back(Upload(p));
        background_ = Upload(scene.background);
    }
    ~SdlSoftware() {
        for (SDL_Texture* t : textures_)
            SDL_DestroyTexture(t);
        SDL_DestroyTexture(background_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    void FullScreenQuad() {
        Quad(background_, 0, 0, kWidth, kHeight);
        SDL_RenderFlush(renderer_);
    }

    void Sprites() {
        SDL_SetRenderDrawColor(renderer_, 0x2D, 0x32, 0xAA, 0);
        SDL_RenderClear(renderer_);
        const Scene& scene = TheScene();
        for (const SpriteSpec& s : scene.sprites) {
            const Picture& p = scene.pictures[s.picture];
            const float w = p.width * s.scale, h = p.height * s.scale;
            Quad(textures_[s.picture], s.x + p.width / 2.0f - w / 2, s.y + p.height / 2.0f - h / 2, w, h,
                 s.alpha);
        }
        SDL_RenderFlush(renderer_);
    }

private:
    SDL_Texture* Upload(const Picture& p) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           p.width, p.height);
        SDL_UpdateTexture(t, nullptr, p.texels.data(), p.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return t;
    }

    void Quad(SDL_Texture* texture, float x, float y, float w, float h, uint8_t alpha = 255) {
        const SDL_Color white = {255, 255, 255, alpha};
        const SDL_Vertex v[4] = {{{x, y}, white, {0, 0}},
                                 {{x, y + h}, white, {0, 1}},
                                 {{x + w, y}, white, {1, 0}},
                                 {{x + w, y + h}, white, {1, 1}}};
        const int indices[6] = {0, 1, 2, 2, 1, 3};
        SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    SDL_Texture* background_ = nullptr;
};

void BM_FrameMemcpy(benchmark::State& state) {
    std::vector<uint32_t> from(size_t(kWidth) * kHeight, 0x12345678u), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameMemcpy);

void BM_DeviceFullScreenQuad(benchmark::State& state) {
    SoftwareDevice device;
    for (auto _ : state)
        device.FullScreenQuad();
}
BENCHMARK(BM_DeviceFullScreenQuad);

void BM_SdlFullScreenQuad(benchmark::State& state) {
    SdlSoftware sdl;
    for (auto _ : state)
        sdl.FullScreenQuad();
}
BENCHMARK(BM_SdlFullScreenQuad);

void BM_DeviceFiftySprites(benchmark::State& state) {
    SoftwareDevice device;
    for (auto _ : state)
        device.Sprites();
}
BENCHMARK(BM_DeviceFiftySprites)->Unit(benchmark::kMicrosecond);

void BM_SdlFiftySprites(benchmark::State& state) {
    SdlSoftware sdl;
    for (auto _ : state)
        sdl.Sprites();
}
BENCHMARK(BM_SdlFiftySprites)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's real time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // One figure per benchmark: the run itself, or the median when repetitions are aggregated.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                seconds_[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    double Ratio(const std::string& a, const std::string& b) const {
        const auto ia = seconds_.find(a), ib = seconds_.find(b);
        return ia == seconds_.end() || ib == seconds_.end() ? 0.0 : ia->second / ib->second;
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("full-screen quad / frame memcpy: %.2f (goal <= 3)\n",
                reporter.Ratio("BM_DeviceFullScreenQuad", "BM_FrameMemcpy"));
    std::printf("SDL / device, full-screen quad: %.2f\n",
                reporter.Ratio("BM_SdlFullScreenQuad", "BM_DeviceFullScreenQuad"));
    std::printf("SDL / device, 50 sprites: %.2f (goal >= 1, aiming for 2)\n",
                reporter.Ratio("BM_SdlFiftySprites", "BM_DeviceFiftySprites"));
    benchmark::Shutdown();
    return 0;
}
