// Column command speed: the per-bar capping rule over every bar of 1 000 and 10 000 columns
// (twelve bars each); the batch capping ("柱封顶") over as many columns in the host-services
// double, floor by floor of 100 columns each, every column on the one below it, so that each
// run also hands its dowels to the floor above; a measurement table of as many columns
// parsed from its text and read into the import's table; and the import against the model,
// floor by floor, every bar moved 100 mm with the bar below following, and the same on one floor
// of all the columns over another. Each should take about ten times as long for ten times the
// columns: the ratios are printed after the rows, and the table import's is also taken pair by
// pair (BM_ImportMeasurementTableGrowth).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/paired_ratios.h"
#include "bench/ratio_reporter.h"
#include "platform/kernel/codepage.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/commands/bar_cap_rule.h"
#include "plugins/pellimor/commands/batch_cap_columns.h"
#include "plugins/pellimor/commands/measurement_table.h"
#include "plugins/pellimor/commands/measurement_table_columns.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

// Both sizes are whole multiples of kPerFloor, which the floor loops below rely on: they cut the
// ids into slices of 100 and would read past the end on a last, shorter slice. main also builds
// row names from these two numbers.
constexpr int kFewColumns = 1000;
constexpr int kManyColumns = 10000;
// CappingSite lays these out as two columns of six, 100 apart, so twelve just fill the 600 section
// from 50 to 550. Another count needs another layout there.
constexpr int kBarsPerColumn = 12;

// Times the rule alone, with no database or site. The facts of each bar come from remainders of
// the column and bar index, so every pass computes the same mixed set of cases.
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
                // Bars 0, 3, 6 and 9 are in the upper column and bars 0, 4 and 8 are corner bars,
                // so a column has bars with both flags (bar 0), with one and with none.
                bar.inUpperColumn = b % 3 == 0;
                bar.cornerBar = b % 4 == 0;
                // The lengths run from 500 to 720 and so lie on both sides of the beam depth of
                // 600: bar 5 gives exactly 600 and bar 6 gives 620.
                bar.capLength = 500 + 20 * (b % 12);
                bar.beamDepth = 600;
                bar.hook = 240;
                bar.jointType = bar.effectiveJointType = 2;
                sum += pellimor::CapBar(options, bar).top;
            }
        }
        // The sum has no other use; without this the compiler could drop the calls being timed.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

constexpr int kPerFloor = 100;
constexpr std::uint64_t kFirstFloor = 0x200;
constexpr std::uint64_t kFirstColumn = 0x10000000; // above the handles the transaction hands out
// Column i and its bar group share the index i: 0x10000000 + i and 0x20000000 + i. The largest
// site has 20 000 columns, far too few for the two ranges to meet.
constexpr std::uint64_t kFirstBar = 0x20000000;
constexpr double kPitch = 6000;

// Floors of 100 columns (or perFloor) of 600x600 on a 6 m grid, each with one bar group of
// twelve d25 bars that continue from the bar group of the column below.
struct CappingSite {
    // Fills the floors from the bottom up, perFloor columns at a time, so column i stands directly
    // over column i - perFloor. The database gets plain pointers, while the vectors below own the
    // objects and must live as long as the database is used.
    explicit CappingSite(int n, int perFloor = kPerFloor) : project(L"/tmp") {
        auto& database = project.document.database;
        database.transaction = &transaction;
        project.document.laeFactor = 40;
        pellimor::InitProjectColumnDefaults(pellimor::CurrentColumnSettings());
        database.buildings[0]->floors.clear();
        // Rounds up, so a part-filled top floor still gets its floor object: 1 000 columns at 100
        // make 10 floors, 1 050 would make 11.
        const int floorCount = (n + perFloor - 1) / perFloor;
        // A floor of 100 is a 10 by 10 square. Larger floors have rows of 100, so 1 000 columns
        // give 10 rows and 10 000 give a 100 by 100 square.
        const int row = perFloor > kPerFloor ? 100 : 10;
        for (int f = 0; f < floorCount; ++f) {
            floors.push_back(std::make_unique<pellimor::testing::ProjectFloor>());
            const std::uint64_t floorId = kFirstFloor + static_cast<std::uint64_t>(f);
            floors.back()->bottomElevation = 3000 * f;
            database.Store(floorId, floors.back().get());
            database.buildings[0]->floors.push_back(floorId);
        }
        const sys::PolyVertex outline[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        for (int i = 0; i < n; ++i) {
            auto column = std::make_unique<pellimor::CZhuGouJian>();
            column->columnType = 3;
            column->section.name = L"KZ1";
            column->sectionOutlines.emplace_back(outline, 4);
            // The place on the floor sets both the number and the position, so a column and the
            // one below it agree in both. With 100 per floor, column 257 is on floor index 2 at
            // place 57: number 58, x = 42 000, y = 30 000.
            const int onFloor = i % perFloor;
            column->number = std::to_wstring(onFloor + 1);
            column->placement = sys::Matrix44::Translation((onFloor % row) * kPitch, (onFloor / row) * kPitch, 0);
            const std::uint64_t floorId = kFirstFloor + static_cast<std::uint64_t>(i / perFloor);
            column->SetBlockHandle(floorId);
            const std::uint64_t handle = kFirstColumn + static_cast<std::uint64_t>(i);
            database.Store(handle, column.get());
            floors[static_cast<std::size_t>(i / perFloor)]->entities.push_back(handle);

            auto bar = std::make_unique<pellimor::CZhuJin_GangJin>(*column);
            bar->barSet.isDowel = false;
            bar->barSet.gradeDiameter = sys::GradeDiameter(3, 25);
            bar->barSet.jointType = 2;
            // Column 257 names the bar group of column 157. The lowest floor has nothing beneath
            // it and keeps 0.
            const std::uint64_t below = i >= perFloor ? kFirstBar + static_cast<std::uint64_t>(i - perFloor) : 0;
            for (int b = 0; b < kBarsPerColumn; ++b) {
                pellimor::ZhuJinRun run;
                // Even bars stand at x = 50 and odd ones at 550, with y rising by 100 per pair:
                // bar 0 is at (50, 50), bar 11 at (550, 550). The section's bar dots take the same
                // points, so section and runs agree.
                run.position = {50.0 + 500.0 * (b % 2), 50.0 + 100.0 * (b / 2)};
                column->sectionBarDots.emplace_back(static_cast<float>(run.position.x),
                                                    static_cast<float>(run.position.y), false,
                                                    sys::GradeDiameter(3, 25));
                // Neighbouring bars start at 500 and 750 in turn.
                run.bottom = 500 + 250 * (b % 2);
                run.lowerBarId = below;
                bar->runs.push_back(run);
            }
            const std::uint64_t barId = kFirstBar + static_cast<std::uint64_t>(i);
            database.Store(barId, bar.get());
            column->barRebarIds = {barId};
            // The ids stay in building order, lowest floor first; the benchmarks pick out a floor
            // by its range of positions in this list.
            ids.push_back(handle);
            bars.push_back(std::move(bar));
            columns.push_back(std::move(column));
        }
    }

    pellimor::testing::OpenProject project;
    std::vector<std::unique_ptr<pellimor::testing::ProjectFloor>> floors;
    // Must stay declared after project, because its initializer takes the database out of it.
    pellimor::testing::InPlaceTransaction transaction{project.document.database};
    std::vector<std::unique_ptr<pellimor::CZhuGouJian>> columns;
    std::vector<std::unique_ptr<pellimor::CZhuJin_GangJin>> bars;
    std::vector<std::uint64_t> ids;
};

// Capping changes the model, so each pass gets a new site, built and taken down with the clock
// stopped. Only the capping calls and the small copy of each floor's ids are timed.
void BM_BatchCapping(benchmark::State& state) {
    pellimor::BatchCapSettings settings;
    settings.onlyUnconnected = false;
    settings.cover = 50;
    settings.hookLength = L"12*d";
    std::size_t capped = 0, expected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto site = std::make_unique<CappingSite>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        for (std::size_t first = 0; first < site->ids.size(); first += kPerFloor) {
            const std::vector<std::uint64_t> floor(site->ids.begin() + static_cast<std::ptrdiff_t>(first),
                                                   site->ids.begin() + static_cast<std::ptrdiff_t>(first + kPerFloor));
            // All ids of a slice lie on one floor, so its first column tells which floor has to be
            // current for the call.
            site->project.document.database.currentFloor = site->columns[first]->BlockId();
            pellimor::CapSelectedColumns(floor, settings);
        }
        state.PauseTiming();
        // Counts a column once, at its first bar group that is not a dowel and no longer continues
        // at the top. Dowels are passed over because a column can also hold those handed up from
        // the floor below, and they say nothing of its own capping.
        for (const auto& column : site->columns) {
            for (const std::uint64_t id : column->barRebarIds) {
                const auto* bar =
                    dynamic_cast<const pellimor::CZhuJin_GangJin*>(site->project.document.database.GetObject(id));
                if (bar != nullptr && !bar->barSet.isDowel && bar->barSet.topHook != pellimor::kTopContinues) {
                    ++capped;
                    break;
                }
            }
        }
        expected += site->columns.size();
        site.reset();
        // This value is not part of the site and would outlast it, so it is put back for each pass
        // to start from the same state.
        pellimor::LastBatchCapCover() = 0;
        state.ResumeTiming();
    }
    // A run that left a column uncapped did less work, so its time is reported as an error and not
    // as a result.
    if (capped != expected) state.SkipWithError("a column was not capped");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The measurement table of the floor's columns with every measured bar 100 higher, so that an
// import moves each bar.
pellimor::MeasurementTable RaisedMeasurementTable(const std::vector<std::uint64_t>& floor) {
    pellimor::MeasurementTable table;
    // The table is read from the model itself, so its entries belong to columns that are really
    // there and only the values differ.
    pellimor::BuildMeasurementTable(floor, &table, nullptr);
    for (pellimor::MeasurementEntry& entry : table.entries)
        for (pellimor::MeasurementBar& bar : entry.bars) bar.value += 100;
    return table;
}

// The lowest floor is left out, so 1 000 columns import 9 floors and 10 000 import 99. The work
// therefore grows elevenfold, and a linear import shows a ratio nearer 11 than 10.
void BM_ImportAgainstTheModel(benchmark::State& state) {
    std::size_t moved = 0, expected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto site = std::make_unique<CappingSite>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        // Every floor but the lowest, whose columns stand on nothing.
        for (std::size_t first = kPerFloor; first < site->ids.size(); first += kPerFloor) {
            state.PauseTiming();
            const std::vector<std::uint64_t> floor(site->ids.begin() + static_cast<std::ptrdiff_t>(first),
                                                   site->ids.begin() + static_cast<std::ptrdiff_t>(first + kPerFloor));
            // Read just before this floor's import, not ahead for all floors, so that the 100 is
            // added to the values as the earlier imports left them.
            const pellimor::MeasurementTable table = RaisedMeasurementTable(floor);
            site->project.document.database.currentFloor = site->columns[first]->BlockId();
            // For 1 000 columns this adds up to 9 x 100 x 12 = 10 800 bars.
            expected += floor.size() * kBarsPerColumn;
            state.ResumeTiming();
            // Matching and applying are timed together; the second works on the columns the first
            // found and returns the number compared with expected.
            const pellimor::MeasurementMatch match = pellimor::MatchMeasurementTable(table);
            moved += static_cast<std::size_t>(pellimor::ApplyMeasurements(match.columns));
        }
        state.PauseTiming();
        site.reset();
        state.ResumeTiming();
    }
    if (moved != expected) state.SkipWithError("a bar was not moved");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The batch capping of one floor of as many columns under a floor of as many: each column's
// neighbours above are found without walking the whole floor above for every column.
void BM_BatchCappingOneLargeFloor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    pellimor::BatchCapSettings settings;
    settings.onlyUnconnected = false;
    settings.cover = 50;
    settings.hookLength = L"12*d";
    for (auto _ : state) {
        state.PauseTiming();
        // Twice n columns at n per floor make exactly two floors, and the first n ids are the
        // lower one.
        auto site = std::make_unique<CappingSite>(2 * n, n);
        const std::vector<std::uint64_t> floor(site->ids.begin(), site->ids.begin() + n);
        site->project.document.database.currentFloor = site->columns.front()->BlockId();
        state.ResumeTiming();
        // The only timed call. Walking the whole upper floor for each column would take 1 million
        // steps at 1 000 columns and 100 million at 10 000, which would show as a ratio near 100.
        pellimor::CapSelectedColumns(floor, settings);
        state.PauseTiming();
        site.reset();
        pellimor::LastBatchCapCover() = 0;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The import on one floor of as many columns over a floor of as many: each column's
// neighbours below are found without walking the whole floor below for every column.
void BM_ImportOnOneLargeFloor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::size_t moved = 0, expected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto site = std::make_unique<CappingSite>(2 * n, n);
        // The upper half is imported here, as its bars are the ones with a group below to follow
        // them.
        const std::vector<std::uint64_t> floor(site->ids.begin() + n, site->ids.end());
        const pellimor::MeasurementTable table = RaisedMeasurementTable(floor);
        // Position n is the first column of the upper floor.
        site->project.document.database.currentFloor = site->columns[static_cast<std::size_t>(n)]->BlockId();
        // Here the work is exactly ten times as large: 12 000 bars against 120 000.
        expected += floor.size() * kBarsPerColumn;
        state.ResumeTiming();
        const pellimor::MeasurementMatch match = pellimor::MatchMeasurementTable(table);
        moved += static_cast<std::size_t>(pellimor::ApplyMeasurements(match.columns));
        state.PauseTiming();
        site.reset();
        state.ResumeTiming();
    }
    if (moved != expected) state.SkipWithError("a bar was not moved");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Makes the input by the table's own writer, so the text has the form that ReadText is given to
// parse. It is built before the timing starts.
std::wstring TableText(int columns) {
    pellimor::MeasurementTable table;
    table.floorName = L"3层";
    for (int c = 0; c < columns; ++c) {
        pellimor::MeasurementEntry entry{std::to_wstring(c), L"KZ", {}};
        // Diameters go 20, 22, 24 and the values 750 and 1500 in turn, so neighbouring bars of an
        // entry always differ.
        for (int b = 0; b < kBarsPerColumn; ++b) entry.bars.push_back({sys::GradeDiameter(3, 20 + b % 3 * 2), 750 + 750 * (b % 2)});
        table.entries.push_back(std::move(entry));
    }
    sys::XmlNode root;
    table.WriteTree(root);
    std::vector<char> bytes;
    root.WriteJson(bytes, 0, CP_GBK);
    std::wstring text;
    // This is no decoding: ASCII, and with it the JSON structure, passes unchanged, while each
    // byte from 0x80 up becomes one 层. A character of two such bytes comes out as two, so names
    // are not kept exactly.
    for (char ch : bytes) text.push_back(static_cast<unsigned char>(ch) < 0x80 ? ch : L'层');
    return text;
}

void BM_ImportMeasurementTable(benchmark::State& state) {
    // Parsing only reads the text, so one copy serves all passes and the clock need not be
    // stopped.
    const std::wstring text = TableText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const pellimor::MeasurementTable table = pellimor::MeasurementTable::ReadText(text.c_str());
        benchmark::DoNotOptimize(table.entries.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The table import's growth from 1 000 to 10 000 columns, pair by pair.
void BM_ImportMeasurementTableGrowth(benchmark::State& state) {
    const std::wstring few = TableText(kFewColumns);
    const std::wstring many = TableText(kManyColumns);
    const auto import = [](const std::wstring& text) {
        // The first part, the preparation, is empty because a parse leaves nothing to restore. The
        // lambda keeps a reference to the text, so the argument has to be a variable that outlives
        // the timing, as few and many do, and not a temporary.
        return bench::GrowthCase{{}, [&text] { return pellimor::MeasurementTable::ReadText(text.c_str()).entries.size(); }};
    };
    bench::TimeGrowth(state, import(few), import(many));
}

} // namespace

BENCHMARK(BM_CapColumns)->Arg(kFewColumns)->Arg(kManyColumns)->Repetitions(3)->Unit(benchmark::kMillisecond);
// One iteration per repetition, because every pass has to build a whole site first, which takes
// real time even though it is not measured.
BENCHMARK(BM_BatchCapping)
    ->Arg(kFewColumns)
    ->Arg(kManyColumns)
    ->Repetitions(3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportAgainstTheModel)
    ->Arg(kFewColumns)
    ->Arg(kManyColumns)
    ->Repetitions(3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchCappingOneLargeFloor)
    ->Arg(kFewColumns)
    ->Arg(kManyColumns)
    ->Repetitions(3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportOnOneLargeFloor)
    ->Arg(kFewColumns)
    ->Arg(kManyColumns)
    ->Repetitions(3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportMeasurementTable)
    ->Arg(kFewColumns)
    ->Arg(kManyColumns)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
// Takes no Arg, since both sizes are timed within the one benchmark; for the same reason main
// lists no ratio for it.
BENCHMARK(BM_ImportMeasurementTableGrowth)->Iterations(7)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Row names are the function's name, a slash and the argument, such as BM_CapColumns/10000.
    // The larger size comes first, as the number to be divided.
    auto pair = [](const char* label, const std::string& name) {
        return bench::RatioReporter::Ratio{label, name + "/" + std::to_string(kManyColumns),
                                           name + "/" + std::to_string(kFewColumns)};
    };
    // The names are plain strings that the compiler does not check against the functions, so
    // renaming a benchmark means changing it here too.
    return bench::RunWithRatios(argc, argv,
                                {pair("capping, 10 000 columns / 1 000", "BM_CapColumns"),
                                 pair("batch capping, 10 000 columns / 1 000", "BM_BatchCapping"),
                                 pair("table import, 10 000 columns / 1 000", "BM_ImportMeasurementTable"),
                                 pair("import against the model, 10 000 columns / 1 000", "BM_ImportAgainstTheModel"),
                                 pair("batch capping of one floor, 10 000 columns / 1 000", "BM_BatchCappingOneLargeFloor"),
                                 pair("import on one floor, 10 000 columns / 1 000", "BM_ImportOnOneLargeFloor")});
}
