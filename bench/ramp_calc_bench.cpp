// Ramp slab bar calculation speed: straight ramps of varied length, width and rise (one or
// two pieces), each computing its bar sets, ties and chairs into a transaction that keeps a
// copy of every entity as the database would; reported per ramp. Run at 1 000 and 10 000
// ramps, the time per ramp should stay about the same.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

class CopyingTransaction final : public sys::Transaction {
public:
    sys::HandledObject* GetObject(std::uint64_t, bool) override { return nullptr; }
    // A copy by the stored record, as the database makes it (the ties and chairs have no
    // Clone of their own).
    std::uint64_t AddObject(sys::HandledObject* object) override {
        std::unique_ptr<sys::HandledObject> copy(object->GetClassDesc()->factory());
        sys::FileStream s;
        object->Write(&s);
        s.Seek(0);
        copy->Read(&s);
        kept.push_back(std::move(copy));
        object->SetHandle(++next);
        return next;
    }
    void Commit() override {}
    std::vector<std::unique_ptr<sys::HandledObject>> kept;
    std::uint64_t next = 1;
};

haldric::CPaoDao_GouJian Ramp(int i) {
    haldric::CPaoDao_GouJian ramp;
    const double length = 4000 + (i % 9) * 500;
    const double width = 2400 + (i % 5) * 300;
    ramp.outline = {sys::PolyVertex(0, 0), sys::PolyVertex(length, 0), sys::PolyVertex(length, width),
                    sys::PolyVertex(0, width)};
    const bool twoPieces = i % 2 == 1;
    ramp.centreLine = {sys::PolyVertex(0, width / 2)};
    if (twoPieces) ramp.centreLine.emplace_back(length / 2, width / 2);
    ramp.centreLine.emplace_back(length, width / 2);
    ramp.trackPoints.resize(ramp.centreLine.size());
    for (std::size_t k = 0; k < ramp.trackPoints.size(); ++k) {
        ramp.trackPoints[k].position = static_cast<double>(k);
        ramp.trackPoints[k].elevation = -static_cast<int>((ramp.trackPoints.size() - 1 - k) * (600 + (i % 4) * 100));
    }
    return ramp;
}

void BM_RampCalculation(benchmark::State& state) {
    korvath::testing::HostFixture host;
    const int count = static_cast<int>(state.range(0));
    std::size_t entities = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            CopyingTransaction t;
            haldric::CPaoDao_GouJian ramp = Ramp(i);
            ramp.ComputeRebar(&t, nullptr, nullptr, 0);
            entities += t.kept.size();
        }
    }
    benchmark::DoNotOptimize(entities);
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_RampCalculation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
