// The ramp module's pile caps (three-pile, hexagonal and irregular) computing their bars as the
// host's batch runs them: n caps in rows 4 m apart, all stored on the current floor with the
// bar sets they store there, each recomputed so that it erases its old sets first. Run at
// 1 000 and 10 000 caps, the time per cap should stay about the same; the ratio of the two
// rows is printed after the table. A floor of 1 000 or 10 000 caps of one kind drawn in a frame,
// in the plan and in 3D, grows about tenfold (`growth`, pair by pair).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "bench/floor_bench.h"
#include "bench/member_drawing.h"
#include "bench/ratio_reporter.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/app/app_instance.h"

namespace {

// The database's part in a batch: a stored bar is a copy the floor keeps (the database takes a
// copy), found again by its handle when the cap erases it on the next calculation.
class StoringTransaction final : public sys::Transaction {
public:
    explicit StoringTransaction(korvath::testing::FakeDatabase& database) : database_(database) {}
    sys::HandledObject* GetObject(std::uint64_t handle, bool) override { return database_.GetObject(handle); }
    std::uint64_t AddObject(sys::HandledObject* object) override {
        kept.emplace_back(object->Clone(nullptr));
        const std::uint64_t handle = database_.AddObject(kept.back().get());
        object->SetHandle(handle);
        return handle;
    }
    void Commit() override {}
    std::vector<std::unique_ptr<sys::HandledObject>> kept;

private:
    korvath::testing::FakeDatabase& database_;
};

struct FloorOfCaps {
    korvath::testing::HostFixture host;
    std::vector<std::unique_ptr<sys::ZrRebarOwner>> caps;
    StoringTransaction transaction{host.database};

    // The three kinds in turn, or with `kind` 0 to 2 that kind alone (three-pile, hexagonal,
    // irregular).
    explicit FloorOfCaps(int count, int kind = -1) {
        host.document.covers[0] = 40;
        for (int i = 0; i < count; ++i) {
            const double x = (i % 100) * 4000.0;
            const double y = (i / 100) * 4000.0;
            std::unique_ptr<sys::ZrRebarOwner> cap;
            switch (kind >= 0 ? kind : i % 3) {
            case 0: {
                auto threePile = std::make_unique<haldric::CCTSZ_GouJian>(haldric::CT_SZ_Data());
                threePile->position = sys::Point2d(x, y);
                cap = std::move(threePile);
                break;
            }
            case 1: {
                auto hexagon = std::make_unique<haldric::CCTLBX_GouJian>(haldric::CT_LBX_Data());
                hexagon->position = sys::Point2d(x, y);
                cap = std::move(hexagon);
                break;
            }
            default: {
                auto irregular = std::make_unique<haldric::CCTYX_GouJian>();
                irregular->data.outline = {
                    {x, y}, {x + 3000, y}, {x + 3000, y + 2000}, {x + 1000, y + 2600}, {x, y + 2000}};
                cap = std::move(irregular);
                break;
            }
            }
            bench::StoreOnFloor(host.database, cap.get(), host.floor);
            caps.push_back(std::move(cap));
        }
    }

    std::size_t ComputeAll() {
        const std::size_t before = transaction.kept.size();
        for (auto& cap : caps)
            cap->ComputeRebar(&transaction, nullptr, nullptr, 1);
        return transaction.kept.size() - before;
    }

    // The commit's part, outside the timing: the erased sets leave the database and the floor,
    // so that every run starts from the same model.
    void DropErased() {
        std::vector<std::unique_ptr<sys::HandledObject>> live;
        for (auto& object : transaction.kept) {
            if (object->IsErased())
                host.database.objects.erase(object->Handle());
            else
                live.push_back(std::move(object));
        }
        transaction.kept = std::move(live);
        host.floor.entities.clear();
        for (const auto& cap : caps)
            host.floor.entities.push_back(cap->Handle());
        for (const auto& object : transaction.kept)
            host.floor.entities.push_back(object->Handle());
    }
};

void BM_HaldricCapCalculation(benchmark::State& state) {
    FloorOfCaps floor(static_cast<int>(state.range(0)));
    bench::TimeRecomputedBatch(state, floor, "caps/s", "no bar sets were stored");
}
BENCHMARK(BM_HaldricCapCalculation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One kind of cap (the first argument), 1 000 and 10 000 of them on a floor, drawn in a frame in
// the render mode (the second), pair by pair.
void BM_CapFrameGrowth(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    FloorOfCaps few(1000, kind);
    FloorOfCaps many(10000, kind);
    const auto drawn = [](FloorOfCaps& floor) {
        bench::DrawnFloor out{[&floor] { sys::SetAppInstance(&floor.host.app); }, {}};
        for (auto& cap : floor.caps) out.members.push_back(cap.get());
        return out;
    };
    bench::TimeFrameGrowth(state, drawn(few), drawn(many), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_CapFrameGrowth)
    ->ArgNames({"kind", "mode"})
    ->ArgsProduct({{0, 1, 2}, {bench::kPlanMode, bench::kSolidMode}})
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {{"10 000 over 1 000 caps", "BM_HaldricCapCalculation/10000", "BM_HaldricCapCalculation/1000"}});
}
