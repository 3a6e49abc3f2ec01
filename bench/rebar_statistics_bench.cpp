// Rebar statistics speed: the weight and joint statistics of 1 000 000 bars (1 000 members
// of 1 000 bars each, of a few specifications, some with couplers) measured through the
// sketch chain, and the xlsx export of a statistics table of 100 000 rows.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
    void DescribeShape(Perform* visitor, int, int) const override {
        if (!couplers_) {
            visitor->StraightBar(length_, 1, 1, 90);
            return;
        }
        sys::RebarShapeVertex items[2] = {};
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
    int CollectRebar(sys::HandledTableOnlyAdd* list, int) override {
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
        for (int b = 0; b < 1000; ++b)
            member->bars.push_back(std::make_unique<Bar>(sys::GradeDiameter('A' + b % 3, 10 + 2 * (b % 8)),
                                                         static_cast<std::uint32_t>(1000 + b), b % 10 == 0));
        handles.push_back(db.AllocHandle(std::move(member)));
    }
    QueryForm::WeightTable::Source source;
    source.lengthRules = &OpenRules;
    for (auto _ : state) {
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
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ExportOfAHundredThousandRows)->Unit(benchmark::kMillisecond);

} // namespace
