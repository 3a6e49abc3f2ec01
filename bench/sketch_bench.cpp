// Rebar sketch speed: a table's shape column repaints every visible sketch, measures each
// when sized, and computes each bar's length. A page of 30 rows of five shapes (straight,
// L with a hook, U, stirrup, ring) is painted into a bitmap, measured, and its lengths
// computed with formula texts.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/ui/draw/gdi_plus_font.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/gdi_composite.h"
#include "tolvek/ui/sketch/measure_composite.h"
#include "tolvek/ui/sketch/sketch_length.h"

// Runs one fixed page of sketches through the three jobs of a shape column: painting, measuring
// and computing lengths. Page builds the vertex lists with V, and each benchmark makes its own
// copy before timing. Painting and measuring share sys::DrawRebarSketch and differ in the
// composite they pass: GDI_Composite draws through the helper, Measure_Composite collects the
// extent. Lengths go through ui::SketchLength without any drawing surface.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

// Clearing the whole vertex first leaves each field not set here at zero. The flags are cut to 16
// bits.
ui::SketchVertex V(float x, float y, int value, int flags = 0) {
    ui::SketchVertex v;
    std::memset(&v, 0, sizeof v);
    v.x = x;
    v.y = y;
    v.value = value;
    v.flags = static_cast<std::uint16_t>(flags);
    return v;
}

std::vector<std::vector<ui::SketchVertex>> Page() {
    // One value packs two numbers, 200 in the low 16 bits and 300 above them: 300 * 65536 + 200 =
    // 19661000.
    ui::SketchVertex ring = V(200, 100, 200 | 300 << 16, 8);
    std::vector<std::vector<ui::SketchVertex>> page;
    for (int row = 0; row < 6; ++row) {
        page.push_back({V(20, 50, 3000), V(180, 50, 0)});
        // A vertex's value belongs to the piece that starts there: 1500 down to (20, 80), then 400
        // across to (120, 80). The last vertex starts no piece and has 0.
        page.push_back({V(20, 20, 1500), V(20, 80, 400), V(120, 80, 0, 8)});
        page.push_back({V(20, 20, 300), V(20, 80, 1500), V(180, 80, 300), V(180, 20, 0)});
        // Four sides need five vertices, the last one back at the first point to close the
        // outline.
        page.push_back(
            {V(40, 20, 453, 16 | 0x80), V(160, 20, 253), V(160, 80, 453), V(40, 80, 253), V(40, 20, 0, 16)});
        page.push_back({ring});
    }
    return page;
}

void BM_PaintPage(benchmark::State& state) {
    Gdiplus::Font* font = ui::CreateGdiPlusFont(L"宋体", 12, 0, Gdiplus::UnitPixel);
    Gdiplus::Bitmap bitmap(200, 110, Gdiplus::PixelFormat32bppARGB);
    auto page = Page();
    for (auto _ : state) {
        ui::GdiPlusHelper g(&bitmap);
        for (auto& sketch : page) {
            ui::SketchContext::GDI_Composite composite(&g, 0);
            sys::DrawRebarSketch(&composite, 0, 2, font, sketch.data(), static_cast<int>(sketch.size()), 0,
                                 0);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(page.size()));
    ui::DeleteGdiPlusFont(font);
}
BENCHMARK(BM_PaintPage);

void BM_MeasurePage(benchmark::State& state) {
    Gdiplus::Font* font = ui::CreateGdiPlusFont(L"宋体", 12, 0, Gdiplus::UnitPixel);
    // Smaller than the sketches, which reach x = 200: the result is read from the composite's
    // bounds, not from pixels.
    Gdiplus::Bitmap bitmap(10, 10, Gdiplus::PixelFormat32bppARGB);
    ui::GdiPlusHelper g(&bitmap);
    auto page = Page();
    for (auto _ : state) {
        for (auto& sketch : page) {
            // A new composite for each sketch, so that maxX covers that sketch alone.
            ui::SketchContext::Measure_Composite measure(&g);
            measure.SetFont(font);
            sys::DrawRebarSketch(&measure, 0, 2, font, sketch.data(), static_cast<int>(sketch.size()), 0, 0);
            benchmark::DoNotOptimize(measure.maxX);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(page.size()));
    ui::DeleteGdiPlusFont(font);
}
BENCHMARK(BM_MeasurePage);

void BM_LengthsOfPage(benchmark::State& state) {
    const float table[7] = {-0.35f, -0.5f, -0.85f, -2.0f, 2.0f, 3.0f, 4.0f};
    auto page = Page();
    for (auto _ : state) {
        for (auto& sketch : page) {
            // Starts empty for each sketch, so no text carries over; building the string is part
            // of the measured time.
            std::wstring formula;
            benchmark::DoNotOptimize(
                ui::SketchLength(sketch.data(), static_cast<int>(sketch.size()), 20, table, &formula));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(page.size()));
}
BENCHMARK(BM_LengthsOfPage);

} // namespace
