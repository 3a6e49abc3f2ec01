// Rebar statistics speed: the weight and joint statistics of 1 000 000 bars (1 000 members
// of 1 000 bars each, of a few specifications, some with couplers) measured through the
// sketch chain, and the xlsx export of a statistics table of 100 000 rows. The export of
// 50 000 rows of 50 000 distinct texts is timed against deflating the same XML parts alone,
// what any writer of the package must do; the ratio of the two is printed last.
//   rebar_statistics_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>
#include <unzip.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "host/quantity/query_form_join_table.h"
#include "host/quantity/query_form_weight_table.h"
#include "host/quantity/save_xlsx_workbook.h"
#include "host/quantity/statistics_workbook.h"
#include "host/quantity/xlsx_workbook.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace {

// Times two stages of the statistics: gathering weights and joints from bars, and writing tables
// as xlsx. Bar and Member implement the rebar interfaces with fixed answers, so WeightTable::Build
// meets a known mix of specifications, lengths and couplers. The export benchmarks skip that stage
// and fill their tables directly. ExportDistinctTexts serves both sides of the ratio: one
// benchmark times it, the other runs it once untimed, reads the package back with PackageParts and
// times Deflate over those parts. main pairs the two by their registered names.
class Bar final : public sys::ZrRebarBase {
public:
    Bar(sys::GradeDiameter spec, std::uint32_t length, bool couplers)
        : spec_(spec), length_(length), couplers_(couplers) {}
    ~Bar() = default;
    std::uint64_t OwnerId() const override { return 0; }
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override {
        *out = spec_;
        return out;
    }
    int GetCount(std::uint16_t*, int) const override { return 4; }
    // A plain bar reports one straight piece and a bar with couplers a free shape, so the
    // statistics go through both visitor calls. The vertex array lives on this stack frame, so the
    // visitor may use the pointer only during the call.
    void DescribeShape(Perform* visitor, int, int) const override {
        if (!couplers_) {
            visitor->StraightBar(length_, 1, 1, 90);
            return;
        }
        sys::RebarShapeVertex items[2] = {};
        // Both ends carry 4 shifted past the three low bits, which is 32. The length sits on the
        // first vertex, where the piece starts; the second keeps 0.
        items[0].flags = 4 << 3;
        items[0].length = length_;
        items[1].flags = 4 << 3;
        visitor->FreeShape(items, 2, 0, 2);
    }

private:
    sys::GradeDiameter spec_;
    std::uint32_t length_;
    bool couplers_;
};

class Member final : public sys::ZrRebarOwner {
public:
    const wchar_t* DisplayName() const override { return name.c_str(); }
    // The list gets raw pointers while the member keeps ownership, so the bars must stay in place
    // as long as the list is in use.
    int CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj*) override {
        for (auto& bar : bars)
            list->AddRebar(bar.get());
        return static_cast<int>(bars.size());
    }
    std::wstring name;
    std::vector<std::unique_ptr<Bar>> bars;
};

SketchLengthRules OpenRules() {
    SketchLengthRules rules;
    rules.documentOpen = true;
    return rules;
}

void BM_StatisticsOfAMillionBars(benchmark::State& state) {
    sys::InDatabase db(nullptr);
    const wchar_t* families[] = {L"框架柱", L"框架梁", L"楼梯段", L"独立基础"};
    std::vector<std::uint64_t> handles;
    for (int m = 0; m < 1000; ++m) {
        auto member = std::make_unique<Member>();
        member->name = families[m % 4];
        // Grades repeat every 3 bars and diameters every 8, which makes 24 specifications per
        // member: bar 25 is 'B' with 12. Lengths run from 1000 to 1999, and every tenth bar, 100
        // per member, has couplers.
        for (int b = 0; b < 1000; ++b)
            member->bars.push_back(std::make_unique<Bar>(sys::GradeDiameter('A' + b % 3, 10 + 2 * (b % 8)),
                                                         static_cast<std::uint32_t>(1000 + b), b % 10 == 0));
        handles.push_back(db.AllocHandle(std::move(member)));
    }
    QueryForm::WeightTable::Source source;
    source.lengthRules = &OpenRules;
    for (auto _ : state) {
        // Both tables start empty on each pass, so no rows pile up; one Build call gets the weight
        // table and the joint rows together.
        QueryForm::WeightTable weights;
        QueryForm::JoinTable joints;
        weights.Build(db, source, handles.data(), static_cast<int>(handles.size()), &joints.rows);
        benchmark::DoNotOptimize(weights.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_StatisticsOfAMillionBars)->Unit(benchmark::kMillisecond);

void BM_ExportOfAHundredThousandRows(benchmark::State& state) {
    QueryForm::WeightTable table;
    table.columns = {L"框架柱", L"框架梁", L"梯", L"总计"};
    table.symbolFont = 1;
    table.boldFont = 2;
    // The last value adds the first and third: row 100 holds 1334.5, -1, 25 and 1359.5, the -1
    // staying out of the total. As 3 divides 30, grade and diameter form 30 pairs, not 90.
    for (int r = 0; r < 100000; ++r)
        table.rows.push_back({{1234.5 + r, -1.0, 0.25 * r, 1234.5 + 1.25 * r},
                              sys::GradeDiameter('A' + r % 3, 10 + r % 30),
                              false});
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "rebar_statistics_bench.xlsx";
    for (auto _ : state) {
        XlsxWorkbook workbook;
        FillStatisticsWorkbook(workbook, table, StatisticsFonts{1, 2});
        if (!SaveXlsxWorkbook(workbook, path.wstring().c_str()))
            state.SkipWithError("the workbook was not written");
    }
    // With an error_code, remove reports a failure there instead of throwing.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ExportOfAHundredThousandRows)->Unit(benchmark::kMillisecond);

// A member name and its weight per row: every name differs, so each is a shared string of its
// own.
class DistinctTexts : public ui::DataGridView::Document {
public:
    static constexpr int kRows = 50000;
    int GetColumnCount() override { return 2; }
    int GetRowCount() override { return kRows; }
    int GetColumnWidth(int) override { return 80; }
    int GetRowHeight(int) override { return 20; }
    // Returns swprintf's count, which leaves out the terminator; the buffer must have room for 64
    // wide characters. Row 49999 gives storey 40 with KL49999, and 50999.99 beside it.
    int GetCellText(int column, int row, wchar_t* buffer) override {
        if (column == 0) return std::swprintf(buffer, 64, L"第%d层框架梁KL%d", row % 40 + 1, row);
        return std::swprintf(buffer, 64, L"%d.%02d", 1000 + row, row % 100);
    }
};

void ExportDistinctTexts(const std::filesystem::path& path, benchmark::State& state) {
    DistinctTexts table;
    XlsxWorkbook workbook;
    FillStatisticsWorkbook(workbook, table, {});
    if (!SaveXlsxWorkbook(workbook, path.wstring().c_str()))
        state.SkipWithError("the workbook was not written");
}

std::filesystem::path DistinctTextsPath() {
    return std::filesystem::temp_directory_path() / "rebar_statistics_bench_texts.xlsx";
}

void BM_ExportOfDistinctTexts(benchmark::State& state) {
    const std::filesystem::path path = DistinctTextsPath();
    for (auto _ : state)
        ExportDistinctTexts(path, state);
    state.SetItemsProcessed(state.iterations() * DistinctTexts::kRows);
}
BENCHMARK(BM_ExportOfDistinctTexts)->Unit(benchmark::kMillisecond);

// The inflated parts of the exported package.
std::vector<std::string> PackageParts(const std::filesystem::path& path) {
    std::vector<std::string> parts;
    unzFile zip = unzOpen64(path.string().c_str());
    if (zip == nullptr) return parts;
    // The step past the last entry returns a code other than UNZ_OK and ends the walk. An entry
    // that cannot be opened ends it too, and the parts read so far are returned.
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
        if (unzOpenCurrentFile(zip) != UNZ_OK) break;
        std::string part;
        char buffer[65536];
        int read = 0;
        // Zero means the end of the entry and a negative value an error; either one stops the
        // reading.
        while ((read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            part.append(buffer, static_cast<std::size_t>(read));
        unzCloseCurrentFile(zip);
        parts.push_back(std::move(part));
    }
    unzClose(zip);
    return parts;
}

// Raw deflate at the default level, as the package's entries are written.
std::size_t Deflate(const std::string& in, std::vector<unsigned char>& out) {
    z_stream z{};
    // Negative window bits make zlib leave out its header and checksum.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return 0;
    // deflateBound needs the initialised stream and gives the worst-case size, so a single deflate
    // call with Z_FINISH can complete. The caller's vector keeps its capacity from part to part.
    out.resize(deflateBound(&z, static_cast<uLong>(in.size())));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    const std::size_t written = z.total_out;
    deflateEnd(&z);
    return written;
}

void BM_DeflateOfTheSameXml(benchmark::State& state) {
    const std::filesystem::path path = DistinctTextsPath();
    // Exported again here, outside the timing, so that this benchmark also works when a filter
    // runs it alone.
    ExportDistinctTexts(path, state);
    const std::vector<std::string> parts = PackageParts(path);
    if (parts.empty()) state.SkipWithError("the workbook could not be read back");
    std::vector<unsigned char> out;
    std::size_t bytes = 0;
    for (auto _ : state)
        for (const std::string& part : parts)
            bytes += Deflate(part, out);
    benchmark::DoNotOptimize(bytes);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    state.SetItemsProcessed(state.iterations() * DistinctTexts::kRows);
}
BENCHMARK(BM_DeflateOfTheSameXml)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The names must match the registered benchmarks. The export is the numerator: 1.5 would mean
    // it takes half as long again as deflating alone.
    return bench::RunWithRatios(
        argc, argv,
        {{"xlsx export / deflate of its XML", "BM_ExportOfDistinctTexts", "BM_DeflateOfTheSameXml"}});
}
