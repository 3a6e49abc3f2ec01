// The overlap test of automatic column placement, 1 000 and 10 000 columns placed one after
// another on a 6 m grid, each new column asking the plan index for the columns its box meets
// before it joins it. The index looks only at the columns in the new column's cells, so the
// run grows about linearly (the ratio printed after the rows is about 10 for ten times the
// columns), where a scan of the floor per new column would grow with the square.
//
// And automatic placement from an imported drawing of as many named column outlines on the
// same grid: each name looks up its detail, searches the strokes near it through the plan
// index of the selection and matches the nearest outlines, and the column's overlap test
// asks the index of the columns placed so far.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "plugins/pellimor/library/auto_place_names.h"
#include "plugins/pellimor/library/column_settling.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"

namespace {

constexpr int kFewColumns = 1000;
constexpr int kManyColumns = 10000;
constexpr double kPitch = 6000;

void BM_PlaceColumnsWithOverlapTest(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        pellimor::ColumnPlanIndex index;
        std::size_t refused = 0;
        for (int i = 0; i < n; ++i) {
            const double x = (i % 100) * kPitch;
            const double y = (i / 100) * kPitch;
            const sys::Bound2d box(sys::Point2d(x - 300, y - 300), sys::Point2d(x + 300, y + 300));
            if (!index.Candidates(box).empty()) {
                ++refused;
                continue;
            }
            index.Add(static_cast<std::size_t>(i), box);
        }
        benchmark::DoNotOptimize(refused);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlaceColumnsWithOverlapTest)
    ->Arg(kFewColumns)
    ->Arg(kManyColumns)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

void BM_AutoPlaceFromDrawing(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    pellimor::ZhuDaYang detail;
    detail.name = L"KZ1";
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    detail.AddItem(std::make_unique<pellimor::BianKuang_Base>(v, 4));
    std::vector<std::unique_ptr<sys::CadEntity>> drawing;
    std::vector<const sys::CadEntity*> selection;
    for (int i = 0; i < n; ++i) {
        const double x = (i % 100) * kPitch;
        const double y = (i / 100) * kPitch;
        const sys::PolyVertex r[] = {{x, y}, {x + 400, y}, {x + 400, y + 600}, {x, y + 600}};
        drawing.push_back(std::make_unique<sys::CadPolyline>(r, 4, true, 0.0F));
        drawing.push_back(std::make_unique<sys::CadText>(L"KZ1", -1, sys::Point2d(x + 450, y + 300), 200, 0, 1, 0));
    }
    for (const auto& e : drawing)
        selection.push_back(e.get());
    for (auto _ : state) {
        pellimor::ColumnPlanIndex floor;
        pellimor::AutoPlaceSteps steps;
        steps.findDetail = [&](const std::wstring&) { return &detail; };
        steps.measureName = [](const sys::CadText& t) {
            return sys::Bound2d(t.Position(), sys::Point2d(t.Position().x + 480, t.Position().y + 200));
        };
        steps.placeColumn = [&](const pellimor::ZhuDaYang&, std::vector<sys::Point2d>& corners) {
            const sys::Bound2d box(corners.data(), static_cast<int>(corners.size()));
            if (!floor.Candidates(box).empty()) return pellimor::PlaceOutcome::kOverlapping;
            floor.Add(floor.Size(), box);
            return pellimor::PlaceOutcome::kPlaced;
        };
        pellimor::PlacementResults results;
        const int placed =
            pellimor::AutoPlaceNames(pellimor::SortAutoPlaceSelection(selection), sys::Matrix44(), steps, results);
        if (placed != n) state.SkipWithError("not every column was placed");
        benchmark::DoNotOptimize(placed);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AutoPlaceFromDrawing)
    ->Arg(kFewColumns)
    ->Arg(kManyColumns)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const std::string name = "BM_PlaceColumnsWithOverlapTest";
    const std::string automatic = "BM_AutoPlaceFromDrawing";
    return bench::RunWithRatios(
        argc, argv,
        {{"overlap test, 10 000 columns / 1 000", name + "/" + std::to_string(kManyColumns),
          name + "/" + std::to_string(kFewColumns)},
         {"automatic placement, 10 000 columns / 1 000", automatic + "/" + std::to_string(kManyColumns),
          automatic + "/" + std::to_string(kFewColumns)}});
}
