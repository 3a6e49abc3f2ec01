// Fuzz target: rebar sketches, the vertex arrays that rebar rows keep in their files and
// that table models hand to the drawer. The input bytes are the array (37 bytes a vertex,
// a short tail ignored). It is drawn into the measuring, picking and painting composites
// and its bar length is computed for a few diameters; the length must not depend on
// whether a formula text is asked for. The grid's services measure it, bound it and squeeze
// it into a width and height without a grid (texts unmeasured).
// fuzz-link: ui_sketch ui_grid
//
// Input: packed sketch vertices.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/document/design_settings.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/fit_sketch.h"
#include "tolvek/ui/grid/measure_rebar_sketch.h"
#include "tolvek/ui/grid/sketch_bounds.h"
#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/gdi_composite.h"
#include "tolvek/ui/sketch/measure_composite.h"
#include "tolvek/ui/sketch/pick_text_composite.h"
#include "tolvek/ui/sketch/sketch_length.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!PlatformUseNullDriver()) fuzz::Fail("sketch_fuzz", "no null display driver");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t count = std::min<std::size_t>(size / sizeof(ui::SketchVertex), 300);
    std::vector<ui::SketchVertex> vertices(count);
    if (count > 0) std::memcpy(vertices.data(), data, count * sizeof(ui::SketchVertex));
    const int n = static_cast<int>(count);

    static const sys::DesignSettings settings;
    for (float d : {0.0f, 8.0f, 25.0f}) {
        std::wstring formula;
        const int withText =
            ui::SketchLength(vertices.data(), n, d, settings.bendAdjustments.data(), &formula);
        const int without = ui::SketchLength(vertices.data(), n, d, settings.bendAdjustments.data(), nullptr);
        if (withText != without) fuzz::Fail("sketch_fuzz", "the length depends on the formula text");
    }

    ui::SketchContext::Measure_Composite measure(nullptr);
    sys::DrawRebarSketch(&measure, 0, 2, nullptr, vertices.data(), n, 0, 1);
    for (int tag : {0x100, 0x103, 0x200, 0x300}) {
        ui::SketchContext::PickText_Composite pick(nullptr, nullptr, nullptr, tag, 0);
        sys::DrawRebarSketch(&pick, 0, 2, nullptr, vertices.data(), n, 2, 0);
    }
    const float point[2] = {50, 50};
    const float box[4] = {40, 40, 60, 60};
    ui::SketchContext::PickText_Composite path(nullptr, nullptr, point, 0, 3);
    path.box = box;
    sys::DrawRebarSketch(&path, 0, 2, nullptr, vertices.data(), n, 0, 0);

    float extent[4];
    sys::MeasureRebarSketch(vertices.data(), n, nullptr, nullptr, extent);
    float bounds[4];
    ui::SketchBounds(nullptr, vertices.data(), n, 0, 0, bounds);
    std::vector<ui::SketchVertex> fitted = vertices;
    ui::FitSketch(nullptr, fitted.data(), n, 40, 30);

    Gdiplus::Bitmap bitmap(64, 48, Gdiplus::PixelFormat32bppARGB);
    {
        ui::GdiPlusHelper g(&bitmap);
        ui::SketchContext::GDI_Composite paint(&g, 0);
        sys::DrawRebarSketch(&paint, 0, 2, nullptr, vertices.data(), n, 1, 0);
    }
    return 0;
}
