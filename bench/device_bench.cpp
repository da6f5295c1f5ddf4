// The software device against a plain frame copy (a full-screen opaque quad), and a frame of 50 mixed
// sprites like the game's; the figures against their goals are printed after the run. The comparison
// with SDL2's own software renderer is sprite_bench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/whole_frame.h"
#include "platform/d3d9/d3d9.h"
#include "tests/platform/d3d9/engine_draw.h"

namespace {

// Measures drawing through the Direct3D 9 interface with a repeatable scene. Scene generates
// pictures and sprite placements from fixed seeds; SoftwareDevice turns them into textures and
// vertex buffers in its constructor, so the timed loops only draw and present. The memcpy
// benchmark supplies the denominator for the full-screen ratio, and main reads the collected times
// back from the reporter by benchmark name.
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
            // Steps a generator that wraps modulo 2^32, so the same seed gives the same texels in
            // each run. The low 24 bits become the colour.
            seed = seed * 1664525u + 1013904223u;
            // Distance from the centre along each axis, sampled at the texel's middle: 0 at the
            // centre, just under 1 at the border.
            const float dx = std::abs((x + 0.5f) / width - 0.5f) * 2,
                        dy = std::abs((y + 0.5f) / height - 0.5f) * 2;
            // The fourth power keeps the interior opaque and drops steeply near the border. In a
            // 64 x 64 picture at mid-height, column 0 has dx 0.984 and edge about 0.37, which
            // gives alpha 93; column 1 is already above 1 and gets 255.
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
            // Takes higher bits of the seed because the lowest bits of such a generator repeat
            // with short periods.
            const int picture = int((seed >> 8) % pictures.size());
            // The test for 5 comes first, so sprites 0 and 35 are enlarged, not shrunk. Of the 50,
            // ten are drawn at 1.5, six at 0.75 and the other 34 at their own size.
            const float scale = i % 5 == 0 ? 1.5f : i % 7 == 0 ? 0.75f : 1.0f;
            const uint8_t alpha = i % 9 == 4 ? 128 : 255;
            // Positions stay within 0..559 and 0..419, but a large sprite can still reach past the
            // right or bottom edge of the frame.
            sprites.push_back({picture, float((seed >> 12) % 560), float((seed >> 20) % 420), scale, alpha});
        }
    }
};

// Built on the first call and shared by the devices of both drawing benchmarks, so they see
// identical input.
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
        // Textures go in the same order as the scene's pictures. This must come before the sprite
        // loop, since SpriteOf uses a picture's index to look up its texture.
        for (const Picture& p : scene.pictures)
            textures_.push_back(Upload(p));
        background_ = Upload(scene.background);
        for (const SpriteSpec& s : scene.sprites) {
            d3d9test::Sprite sprite = SpriteOf(s);
            sprites_.push_back(sprite);
            // quads_[i] belongs to sprites_[i]; Sprites() relies on the two vectors staying
            // parallel.
            quads_.push_back(d3d9test::MakeSpriteQuad(device_, sprite));
        }
        full_.width = kWidth;
        full_.height = kHeight;
        full_.texture = background_;
        fullQuad_ = d3d9test::MakeSpriteQuad(device_, full_);
    }
    // Gives back the reference held on each buffer and texture before the device, and the device
    // before the Direct3D object that made it.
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

    // Needs no Clear, as the opaque quad covers the whole target.
    void FullScreenQuad() {
        device_->BeginScene();
        d3d9test::DrawSprite(device_, full_, fullQuad_);
        device_->EndScene();
        bench::PresentDrawnWhole(device_);
    }

    void Sprites() {
        // The sprites blend with what lies beneath them, so without this clear each frame would
        // build on the one before.
        device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x002D32AA, 1.0f, 0);
        device_->BeginScene();
        for (size_t i = 0; i < sprites_.size(); ++i)
            d3d9test::DrawSprite(device_, sprites_[i], quads_[i]);
        device_->EndScene();
        bench::PresentDrawnWhole(device_);
    }

private:
    // Returns a single-level texture whose reference the caller must release. The texels are
    // already packed with alpha in the top byte, as the format expects.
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
        // Width and height are the unscaled picture size; the scale is passed separately.
        sprite.width = float(p.width);
        sprite.height = float(p.height);
        sprite.scaleX = sprite.scaleY = s.scale;
        sprite.alpha = s.alpha;
        sprite.clip = {-400, -400, 800, 800}; // let scaled sprites show whole
        // Borrowed: the reference stays with textures_, which the destructor releases.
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

void BM_FrameMemcpy(benchmark::State& state) {
    std::vector<uint32_t> from(size_t(kWidth) * kHeight, 0x12345678u), to(from.size());
    for (auto _ : state) {
        // Copies 640 x 480 x 4 = 1,228,800 bytes. The two calls after it keep the compiler from
        // dropping a copy whose result is never read.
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

void BM_DeviceFiftySprites(benchmark::State& state) {
    SoftwareDevice device;
    for (auto _ : state)
        device.Sprites();
}
BENCHMARK(BM_DeviceFiftySprites)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    zxbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the benchmark functions exactly. If a filter on the command line leaves
    // one out, Ratio returns 0 and the line prints 0.00, which is not a measurement.
    std::printf("full-screen quad / frame memcpy: %.2f (goal <= 3)\n",
                reporter.Ratio("BM_DeviceFullScreenQuad", "BM_FrameMemcpy"));
    // Seconds is independent of the unit chosen for the console, so the factor 1e6 yields
    // microseconds whatever Unit the benchmark sets.
    std::printf("50 mixed sprites: %.0f us (goal < 1000)\n", reporter.Seconds("BM_DeviceFiftySprites") * 1e6);
    benchmark::Shutdown();
    return 0;
}
