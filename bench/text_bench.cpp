// A 200-character paragraph at 17 px on the software device: laying it out with its glyphs cached,
// and drawing it (one glyph quad per character) once its glyph textures exist.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/whole_frame.h"
#include "engine/device/device.h"
#include "engine/device/tex_dic.h"
#include "engine/device/vertex_buffer_manager.h"
#include "engine/text/font_manager.h"
#include "engine/text/render_font.h"
#include "platform/dxut/dxut.h"

using namespace OrvEngine;

namespace {

constexpr u32 kPixelSize = 17;

const std::u16string kParagraph =
    u"Watch the cards closely: each one turns over for a moment, then the order is yours to repeat. "
    u"Take your time, remember the colours and the shapes, and then tap them in the very same order to "
    u"score.";

// The framework's window and software device and the singletons drawing needs, made once.
CRenderFont* Paragraph() {
    static CRenderFont* text = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        DXUTInit(false, false);
        DXUTCreateWindow(u"text bench");
        DXUTCreateDevice(true, 640, 480);
        if (!DXUTGetD3D9Device())
            return static_cast<CRenderFont*>(nullptr);
        CDevice::Create();
        CVertexBufferManager::Create();
        CTexDic::Create();
        CFontManager::Create();
        CFreeTypeFont* font =
            CFontManager::GetInstance()->GetFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        auto* paragraph = new CRenderFont;
        paragraph->Setup(20, 20, 600, 440, font, kPixelSize, 0xFF5A3B5Bu, TEXT_LAYOUT_WRAP_LINES);
        paragraph->SetText(kParagraph);
        return paragraph;
    }();
    return text;
}

void BM_LayoutParagraph17px(benchmark::State& state) {
    CRenderFont* text = Paragraph();
    if (!text) {
        state.SkipWithError("no device");
        return;
    }
    // Two strings in turn, so that every setting lays out again.
    const std::u16string other = kParagraph.substr(0, kParagraph.size() - 1) + u"!";
    bool flip = false;
    for (auto _ : state) {
        text->SetText(flip ? kParagraph : other);
        flip = !flip;
        benchmark::DoNotOptimize(text->GetChars().GetCount());
    }
    text->SetText(kParagraph);
    state.SetLabel(std::to_string(kParagraph.size()) + " characters");
}
BENCHMARK(BM_LayoutParagraph17px)->Unit(benchmark::kMicrosecond);

void BM_DrawParagraph17px(benchmark::State& state) {
    CRenderFont* text = Paragraph();
    if (!text) {
        state.SkipWithError("no device");
        return;
    }
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    text->SetText(kParagraph);
    device->BeginScene();
    text->Draw(); // makes and fills the glyph textures
    device->EndScene();
    for (auto _ : state) {
        device->BeginScene();
        text->Draw();
        device->EndScene();
        bench::PresentDrawnWhole(device);
    }
    state.SetLabel(std::to_string(kParagraph.size()) + " characters");
}
BENCHMARK(BM_DrawParagraph17px)->Unit(benchmark::kMicrosecond);

} // namespace
