// Beam rebar calculation speed: a synthetic building whose floors each hold KL beams of one to
// four spans on 600 columns, every beam computed through the calculation into its bar, ring
// and tie entities, reported in beams per CPU-second. The support search of each beam asks the
// plan index of its floor's columns, built once per floor as the floor cache builds it in the
// batch.
// The threaded run computes the beams of a floor on several threads that share its supports,
// their index, the settings and the rule programs. BM_CalculationBatch runs the module's part
// of the host's batch end to end: beams and columns stored on a floor, the batch begun (the
// beams calculated on worker threads), each beam's ComputeRebar storing its rebar in order.
// The default run computes a small building; BM_CalculateFullBuilding (30 floors of 1 000
// beams) is long and runs only when asked for by name
// (--benchmark_filter=BM_CalculateFullBuilding). BM_BeamFrameGrowth draws a floor of the beams
// in a frame, in the plan and in 3D, at 1 000 and 10 000 beams.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/member_drawing.h"
#include "bench/paired_ratios.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/background_disposal.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beams_calculated_ahead.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/beamcalc/register_beam_calculation.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/supports/support_plan_index.h"
#include "plugins/korvath/supports/tests/support_member_double.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/calculation_batch_record.h"

namespace {

// The frames ask the beams for what their plans read ahead, as the module has the host do.
[[maybe_unused]] const bool beamCalcBenchPrefetchRegistered =
    (sys::RegisterDrawPrefetch(&korvath::ZrdFoucs::ClassDesc, &korvath::ZrdFoucs::PrefetchDrawing), true);

// The beams' ComputeRebar reaches the calculation handed over as the module does.
[[maybe_unused]] const bool beamCalcBenchCalculationRegistered = (korvath::RegisterBeamCalculation(), true);

using korvath::testing::SupportScene;

constexpr int kStorey = 3300;
constexpr double kSpan = 6000;
// Beams lie this far apart across, so that their columns never meet.
constexpr double kBeamPitch = 2000;

// The columns of one floor: beam i runs along y = i × pitch over 1 + i % 4 spans.
int SpansOf(int beam) {
    return 1 + beam % 4;
}

void AddColumns(SupportScene& scene, int beams) {
    for (int i = 0; i < beams; ++i) {
        const double y = i * kBeamPitch;
        for (int c = 0; c <= SpansOf(i); ++c) {
            const double x = c * kSpan;
            scene.Column(x - 300, y - 300, x + 300, y + 300, 0, kStorey);
        }
    }
}

// KL 300x600 with top 2C25, bottom 4C25, side bars G4C12 and C8 stirrups; its spans drawn
// between the column faces.
std::unique_ptr<korvath::ZrdFoucs> MakeBeam(int index) {
    auto beam = std::make_unique<korvath::ZrdFoucs>();
    beam->SetBlockHandle(10);
    korvath::notation::BeamNotation& n = beam->notation;
    n.Kind = korvath::kBeamKindKL;
    n.NameText = L"KL" + std::to_wstring(index + 1);
    n.Section.Set(300, 600);
    n.Stirrups.Set(korvath::RebarSpec{3, 8}, korvath::RebarSpec{}, 100, 200, 2);
    n.TopBars = L"2C25";
    n.BottomBars = L"4C25";
    n.SideBars.SetCount(3, 12, 4, false);
    const double y = index * kBeamPitch;
    const int spans = SpansOf(index);
    for (int s = 0; s < spans; ++s) {
        const double x0 = s * kSpan + (s > 0 ? 300 : 0);
        const double x1 = (s + 1) * kSpan - (s + 1 < spans ? 300 : 0);
        beam->AppendSpan(korvath::BeamSpanModel(sys::Point2d(x0, y), sys::Point2d(x1, y)));
    }
    return beam;
}

// The beams of each floor are taken in turn by `threads` threads (1: the calling thread alone),
// each computing its beams into entities of its own.
void CalculateBuilding(benchmark::State& state, int floors, int beamsPerFloor, int threads = 1) {
    korvath::testing::HostFixture host;
    host.floor.storeyHeight = kStorey;
    host.floor.bottomElevation = 0;
    korvath::testing::ScopedFakeRuleHost rules;
    const korvath::BeamSettings saved = korvath::ModuleBeamSettings();
    korvath::ModuleBeamSettings() = korvath::BeamSettings();
    // Every floor of the synthetic building has the same plan, so one floor's columns serve
    // them all.
    SupportScene scene;
    AddColumns(scene, beamsPerFloor);

    std::atomic<std::int64_t> beams{0};
    std::atomic<std::int64_t> entities{0};
    for (auto _ : state) {
        for (int f = 0; f < floors; ++f) {
            const korvath::SupportPlanIndex index(scene.supports);
            std::atomic<int> next{0};
            auto work = [&] {
                for (int i = next++; i < beamsPerFloor; i = next++) {
                    std::unique_ptr<korvath::ZrdFoucs> beam = MakeBeam(i);
                    korvath::BeamCalcContext context(beam.get(), &scene.supports, 0, nullptr, nullptr,
                                                     &index);
                    std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
                    context.Calculate(&bars, &rings, &groups, &fixed, nullptr, 1, -1);
                    entities +=
                        static_cast<std::int64_t>(bars.size() + rings.size() + groups.size() + fixed.size());
                    ++beams;
                }
            };
            if (threads <= 1) {
                work();
                continue;
            }
            std::vector<std::thread> workers;
            for (int t = 0; t < threads; ++t)
                workers.emplace_back(work);
            for (std::thread& worker : workers)
                worker.join();
        }
    }
    korvath::ModuleBeamSettings() = saved;
    const auto count = static_cast<double>(beams.load());
    state.counters["beams/s"] = benchmark::Counter(count, benchmark::Counter::kIsRate);
    state.counters["entities/beam"] =
        benchmark::Counter(count == 0 ? 0.0 : static_cast<double>(entities) / count);
}

// A few floors of a few hundred beams: the default run; and one floor of 1 000 and of 10 000
// beams, whose times should stand about 1 : 10 now that a beam end no longer looks at every
// support of its floor.
void BM_CalculateBuilding(benchmark::State& state) {
    CalculateBuilding(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_CalculateBuilding)
    ->ArgNames({"floors", "beams"})
    ->Args({2, 200})
    ->Args({1, 1000})
    ->Args({1, 10000})
    ->Unit(benchmark::kMillisecond);

// The full building: 30 floors of 1 000 beams, one pass.
void BM_CalculateFullBuilding(benchmark::State& state) {
    CalculateBuilding(state, 30, 1000);
}

// The full building on 1, 2 and 4 threads, timed by the clock on the wall: beams/s is then
// per second of the whole run, and the ratio to the one-thread row is the speed-up.
void BM_CalculateFullBuildingThreads(benchmark::State& state) {
    CalculateBuilding(state, 30, 1000, static_cast<int>(state.range(0)));
}

// The batch's transaction as far as the bench needs it: the members are the stored objects,
// and the added rebar gets a handle but is not kept (the calculation's lists free it).
class CountingTransaction final : public sys::Transaction {
public:
    explicit CountingTransaction(korvath::testing::FakeDatabase& database) : database_(database) {}
    sys::HandledObject* GetObject(std::uint64_t handle, bool) override { return database_.GetObject(handle); }
    std::uint64_t AddObject(sys::HandledObject* object) override {
        if (object == nullptr) return 0;
        object->SetHandle(++next_);
        return next_;
    }
    void Commit() override {}

private:
    korvath::testing::FakeDatabase& database_;
    std::uint64_t next_ = 1ull << 40;
};

// One floor of `beams` beams stored with their columns as the host's database holds them, the
// module's beam settings in force while it lives.
class StoredFloor {
public:
    explicit StoredFloor(int count) : saved_(korvath::ModuleBeamSettings()) {
        host_.floor.storeyHeight = kStorey;
        host_.floor.bottomElevation = 0;
        korvath::ModuleBeamSettings() = korvath::BeamSettings();
        for (int i = 0; i < count; ++i) {
            const double y = i * kBeamPitch;
            for (int c = 0; c <= SpansOf(i); ++c) {
                auto column = std::make_unique<korvath::testing::SupportMemberDouble>("CZhuGouJian");
                const double x = c * kSpan;
                column->outlines = korvath::MemberOutlineList{
                    korvath::testing::Rectangle(x - 300, y - 300, x + 300, y + 300)};
                column->solid =
                    sys::Bound3d(sys::Point3d(x - 300, y - 300, 0), sys::Point3d(x + 300, y + 300, kStorey));
                column->flags[korvath::kColumnIsFrame] = true;
                Place(std::move(column));
            }
            std::unique_ptr<korvath::ZrdFoucs> beam = MakeBeam(i);
            korvath::ZrdFoucs* made = beam.get();
            Place(std::move(beam));
            ids_.push_back(made->Handle());
        }
        floorEntities_ = host_.floor.entities.size();
    }
    ~StoredFloor() {
        korvath::ClearFloorCalcCaches();
        korvath::ModuleBeamSettings() = saved_;
    }
    StoredFloor(const StoredFloor&) = delete;
    StoredFloor& operator=(const StoredFloor&) = delete;

    // The batch's two phases, in milliseconds: the beams calculated ahead on the threads, and
    // the beams stored one after another on the calling thread, which no number of threads
    // shortens.
    struct Phases {
        double aheadMs = 0;
        double storeMs = 0;
    };

    Phases RunBatch(unsigned threads) {
        ++tick_;
        sys::CalculationBatchRecord record{&transaction_, nullptr, nullptr, &ids_};
        const auto t0 = std::chrono::steady_clock::now();
        korvath::BeginCalculationBatch(record, threads);
        const auto t1 = std::chrono::steady_clock::now();
        for (std::uint64_t id : ids_)
            static_cast<korvath::ZrdFoucs*>(transaction_.GetObject(id, true))
                ->ComputeRebar(&transaction_, nullptr, nullptr, tick_);
        korvath::EndCalculationBatch();
        const auto t2 = std::chrono::steady_clock::now();
        return Phases{std::chrono::duration<double, std::milli>(t1 - t0).count(),
                      std::chrono::duration<double, std::milli>(t2 - t1).count()};
    }

    // The rebar a batch stored on the floor is let go, so that every batch finds the floor as
    // the first did.
    void Reset() { host_.floor.entities.resize(floorEntities_); }

    // The floor's beams as a frame draws them, the floor's host the library's first.
    bench::DrawnFloor Drawn() {
        bench::DrawnFloor out{[this] { sys::SetAppInstance(&host_.app); }, {}};
        for (std::uint64_t id : ids_) out.members.push_back(static_cast<sys::Entity*>(host_.database.GetObject(id)));
        return out;
    }

private:
    void Place(std::unique_ptr<sys::Entity> entity) {
        host_.database.AddObject(entity.get());
        entity->SetBlockId(&host_.floor);
        host_.floor.entities.push_back(entity->Handle());
        members_.push_back(std::move(entity));
    }

    korvath::testing::HostFixture host_;
    korvath::testing::ScopedFakeRuleHost rules_;
    korvath::BeamSettings saved_;
    std::vector<std::unique_ptr<sys::Entity>> members_;
    std::vector<std::uint64_t> ids_;
    std::size_t floorEntities_ = 0;
    CountingTransaction transaction_{host_.database};
    int tick_ = 0;
};

// One floor of `beams` beams stored with their columns, computed by one batch after another on
// `threads` threads (0: every core); beams/s by the clock on the wall.
void BM_CalculationBatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto threads = static_cast<unsigned>(state.range(1));
    StoredFloor floor(count);
    double aheadMs = 0;
    double storeMs = 0;
    for (auto _ : state) {
        const StoredFloor::Phases phases = floor.RunBatch(threads);
        aheadMs += phases.aheadMs;
        storeMs += phases.storeMs;
        state.PauseTiming();
        floor.Reset();
        state.ResumeTiming();
    }
    const auto batches = static_cast<double>(state.iterations());
    state.counters["ahead_ms"] = aheadMs / batches;
    state.counters["stored_ms"] = storeMs / batches;
    state.counters["beams/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CalculationBatch)
    ->ArgNames({"beams", "threads"})
    ->Args({1000, 1})
    ->Args({1000, 2})
    ->Args({1000, 4})
    ->Args({1000, 0})
    ->Args({10000, 1})
    ->Args({10000, 2})
    ->Args({10000, 4})
    ->Args({10000, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Two threads against one on the same floor, batch by batch: each iteration runs one batch on
// one thread and then one on two, so that both meet the machine in the same state (a virtual
// machine's cores can run half as fast for seconds at a time, which makes rows run minutes
// apart disagree by more than the speed-up sought). speed-up is the median over the
// iterations of one batch's time over the next's. Each batch starts once the previous
// batch's outputs are freed, as a user's batch finds the program.
void BM_CalculationBatchSpeedUp(benchmark::State& state) {
    StoredFloor floor(static_cast<int>(state.range(0)));
    std::vector<double> one;
    std::vector<double> two;
    std::vector<double> ratios;
    for (auto _ : state) {
        double ms[2] = {0, 0};
        for (unsigned threads = 1; threads <= 2; ++threads) {
            state.PauseTiming();
            korvath::ModuleDisposal().Wait();
            floor.Reset();
            state.ResumeTiming();
            const StoredFloor::Phases phases = floor.RunBatch(threads);
            ms[threads - 1] = phases.aheadMs + phases.storeMs;
        }
        one.push_back(ms[0]);
        two.push_back(ms[1]);
        ratios.push_back(ms[1] > 0 ? ms[0] / ms[1] : 0);
    }
    korvath::ModuleDisposal().Wait();
    state.counters["one_ms"] = bench::Median(one);
    state.counters["two_ms"] = bench::Median(two);
    bench::SetRatioCounters(state, "speed-up", ratios);
}
BENCHMARK(BM_CalculationBatchSpeedUp)
    ->ArgName("beams")
    ->Arg(1000)
    ->Arg(10000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A frame of the floor's beams (their spans, in the plan and as solids) at 1 000 and 10 000
// beams, pair by pair: `growth` about 10.
void BM_BeamFrameGrowth(benchmark::State& state) {
    StoredFloor few(1000);
    StoredFloor many(10000);
    bench::TimeFrameGrowth(state, few.Drawn(), many.Drawn());
}
BENCHMARK(BM_BeamFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);

// Registered only when the filter names it, so that the default run stays short.
bool FullBuildingAsked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--benchmark_filter=", 0) == 0 && arg.find("FullBuilding") != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (FullBuildingAsked(argc, argv))
        benchmark::RegisterBenchmark("BM_CalculateFullBuilding", BM_CalculateFullBuilding)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    if (FullBuildingAsked(argc, argv))
        benchmark::RegisterBenchmark("BM_CalculateFullBuildingThreads", BM_CalculateFullBuildingThreads)
            ->ArgName("threads")
            ->Arg(1)
            ->Arg(2)
            ->Arg(4)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
