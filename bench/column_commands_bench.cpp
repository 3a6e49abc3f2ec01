// Column command speed: the per-bar capping rule over every bar of 1 000 and 10 000 columns
// (twelve bars each), and a measurement table of as many columns parsed from its text and read
// into the import's table. Each should take about ten times as long for ten times the columns:
// the ratios are printed after the rows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "platform/kernel/codepage.h"
#include "plugins/pellimor/commands/bar_cap_rule.h"
#include "plugins/pellimor/commands/measurement_table.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

constexpr int kFewColumns = 1000;
constexpr int kManyColumns = 10000;
constexpr int kBarsPerColumn = 12;

void BM_CapColumns(benchmark::State& state) {
    pellimor::CapOptions options;
    options.innerStraight = true;
    options.nonCornerStraight = true;
    options.reverseThreadHookAbove = 200;
    const int columns = static_cast<int>(state.range(0));
    for (auto _ : state) {
        double sum = 0;
        for (int c = 0; c < columns; ++c) {
            for (int b = 0; b < kBarsPerColumn; ++b) {
                pellimor::CapBarFacts bar;
                bar.columnTopOffset = c % 7 * 10;
                bar.inUpperColumn = b % 3 == 0;
                bar.cornerBar = b % 4 == 0;
                bar.capLength = 500 + 20 * (b % 12);
                bar.beamDepth = 600;
                bar.hook = 240;
                bar.jointType = bar.effectiveJointType = 2;
                sum += pellimor::CapBar(options, bar).top;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

std::wstring TableText(int columns) {
    pellimor::MeasurementTable table;
    table.floorName = L"3层";
    for (int c = 0; c < columns; ++c) {
        pellimor::MeasurementEntry entry{std::to_wstring(c), L"KZ", {}};
        for (int b = 0; b < kBarsPerColumn; ++b) entry.bars.push_back({sys::GradeDiameter(3, 20 + b % 3 * 2), 750 + 750 * (b % 2)});
        table.entries.push_back(std::move(entry));
    }
    sys::XmlNode root;
    table.WriteTree(root);
    std::vector<char> bytes;
    root.WriteJson(bytes, 0, CP_GBK);
    std::wstring text;
    for (char ch : bytes) text.push_back(static_cast<unsigned char>(ch) < 0x80 ? ch : L'层');
    return text;
}

void BM_ImportMeasurementTable(benchmark::State& state) {
    const std::wstring text = TableText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sys::XmlNode root;
        root.ParseJson(text.c_str());
        const pellimor::MeasurementTable table = pellimor::MeasurementTable::ReadTree(root);
        benchmark::DoNotOptimize(table.entries.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_CapColumns)->Arg(kFewColumns)->Arg(kManyColumns)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportMeasurementTable)
    ->Arg(kFewColumns)
    ->Arg(kManyColumns)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    auto pair = [](const char* label, const std::string& name) {
        return bench::RatioReporter::Ratio{label, name + "/" + std::to_string(kManyColumns),
                                           name + "/" + std::to_string(kFewColumns)};
    };
    return bench::RunWithRatios(argc, argv,
                                {pair("capping, 10 000 columns / 1 000", "BM_CapColumns"),
                                 pair("table import, 10 000 columns / 1 000", "BM_ImportMeasurementTable")});
}
