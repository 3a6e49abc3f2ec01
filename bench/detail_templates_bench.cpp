// Detail template speed: a column detail library of 1 000 and of 10 000 details (each a
// rectangle with a stirrup, a tie and twelve bar dots) written into the 柱大样.f image and
// read back from it, outlines getting their stirrup-line edges as they are read; and the bar
// dots of every detail ordered around its bar line. Each should take about ten times as
// long for ten times the details: the ratios are printed after the rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/ratio_reporter.h"
#include "plugins/pellimor/detail/dong_data_list_ex.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

constexpr int kFewDetails = 1000;
// The count passes through a 16-bit field in the image and is read back unsigned, so a larger
// value here must stay within 65535.
constexpr int kManyDetails = 10000;

// The detail depends on the index alone, so the small library equals the first 1 000 details of
// the large one. Widths cycle over seven values and heights over five, so a size recurs after 35
// details: index 9 gives 500 x 700.
std::unique_ptr<pellimor::ZhuDaYang> Detail(int index) {
    auto drawing = std::make_unique<pellimor::ZhuDaYang>();
    drawing->name = L"KZ" + std::to_wstring(index);
    drawing->stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C10@100/200");
    const double w = 400 + 50 * (index % 7);
    const double h = 500 + 50 * (index % 5);
    const sys::PolyVertex outline[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    drawing->AddItem(std::make_unique<pellimor::BianKuang_Base>(outline, 4));
    // The hoop repeats its first point to close the loop, hence five points, while the outline
    // passes its four corners once.
    const sys::PolyVertex hoop[] = {{40, 40}, {w - 40, 40}, {w - 40, h - 40}, {40, h - 40}, {40, 40}};
    drawing->AddItem(std::make_unique<pellimor::GuJin_Base>(hoop, 5, drawing->stirrupSpec, 3, 3, nullptr));
    const sys::PolyVertex tie[] = {{40, h / 2}, {w - 40, h / 2}};
    drawing->AddItem(std::make_unique<pellimor::GuJin_Base>(tie, 2, drawing->stirrupSpec, 3, 3, nullptr));
    // Twelve bars on the bar line, listed out of order.
    for (int k = 0; k < 12; ++k) {
        // As k runs from 0 to 11, side cycles through 0 to 3 and t through 0, 0.25 and 0.5. Since
        // 4 and 3 share no factor, each pair occurs once and no two dots coincide. Successive dots
        // land on different sides, which leaves the ordering real work.
        const int side = (k * 5) % 4;
        const double t = 0.25 * ((k * 7) % 3);
        // Sides run round the rectangle 40 inside the outline, each starting at the corner where
        // the one before ends. For a 400 x 500 section, k = 5 gives side 1 and t = 0.5, so the dot
        // is at (360, 250).
        const double x = side == 0   ? 40 + t * (w - 80)
                         : side == 1 ? w - 40
                         : side == 2 ? w - 40 - t * (w - 80)
                                     : 40;
        const double y = side == 0   ? 40
                         : side == 1 ? 40 + t * (h - 80)
                         : side == 2 ? h - 40
                                     : h - 40 - t * (h - 80);
        drawing->AddItem(std::make_unique<pellimor::DianJin_Base>(
            static_cast<float>(x), static_cast<float>(y), true, sys::GradeDiameter(3, 25)));
    }
    return drawing;
}

// The libraries are static and keyed by detail count, so benches and repetitions with the same
// count share one list. It is filled on the first call only, and callers ask for it before their
// timed loop, which keeps construction out of the results.
pellimor::DataListEx& Library(int count) {
    static pellimor::Dong_DataListEx libraries;
    pellimor::DataListEx& list = libraries.ListFor(static_cast<std::uint64_t>(count));
    if (list.Count() == 0) {
        for (int i = 0; i < count; ++i)
            list.Add(std::make_unique<pellimor::DataBase_DaYang>(Detail(i)));
    }
    return list;
}

// Layout is the count, then the entries in list order. BM_ReadColumnDetails parses exactly this,
// so the two must change together.
void WriteLibrary(const pellimor::DataListEx& list, sys::MemoryStream& stream) {
    stream.WriteInt16(list.Count());
    for (int i = 0; i < list.Count(); ++i)
        list.At(i)->Write(stream);
}

void BM_WriteColumnDetails(benchmark::State& state) {
    const pellimor::DataListEx& list = Library(static_cast<int>(state.range(0)));
    sys::MemoryStream stream(1u << 20);
    for (auto _ : state) {
        // Each pass starts from an empty stream; otherwise the images would pile up and later
        // passes would measure something else.
        stream.Clear();
        WriteLibrary(list, stream);
        benchmark::DoNotOptimize(stream.Size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadColumnDetails(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    sys::MemoryStream image(1u << 20);
    WriteLibrary(Library(count), image);
    for (auto _ : state) {
        // A new stream over the same image lets every pass read from the beginning; the image
        // itself is written once, untimed.
        sys::MemoryStream stream(image.Data(), image.Size());
        // Declared inside the loop, so freeing the details read counts towards the pass as well.
        pellimor::DataListEx read;
        const int entries = stream.ReadUInt16();
        for (int i = 0; i < entries; ++i) {
            // The entry starts with a blank drawing for Read to fill.
            auto entry = std::make_unique<pellimor::DataBase_DaYang>(std::make_unique<pellimor::ZhuDaYang>());
            entry->Read(stream);
            read.Add(std::move(entry));
        }
        benchmark::DoNotOptimize(read.Count());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_OrderBarDots(benchmark::State& state) {
    const pellimor::DataListEx& list = Library(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int i = 0; i < list.Count(); ++i)
            list.At(i)->drawing->OrderBarDots();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// The counts are written as a u16 in the file: 10 000 fits.
BENCHMARK(BM_WriteColumnDetails)
    ->Arg(kFewDetails)
    ->Arg(kManyDetails)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadColumnDetails)
    ->Arg(kFewDetails)
    ->Arg(kManyDetails)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderBarDots)
    ->Arg(kFewDetails)
    ->Arg(kManyDetails)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Builds the two row names of a ratio, larger count first, such as BM_ReadColumnDetails/10000
    // over BM_ReadColumnDetails/1000. The names are plain strings, so renaming a bench function
    // means changing them by hand.
    auto pair = [](const char* label, const std::string& name) {
        return bench::RatioReporter::Ratio{label, name + "/" + std::to_string(kManyDetails),
                                           name + "/" + std::to_string(kFewDetails)};
    };
    return bench::RunWithRatios(argc, argv,
                                {pair("write, 10 000 details / 1 000", "BM_WriteColumnDetails"),
                                 pair("read, 10 000 details / 1 000", "BM_ReadColumnDetails"),
                                 pair("order bar dots, 10 000 details / 1 000", "BM_OrderBarDots")});
}
