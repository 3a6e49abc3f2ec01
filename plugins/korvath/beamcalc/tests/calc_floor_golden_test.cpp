// The calculation of a whole floor kept to the byte: beams of one to four spans on columns of
// three sizes, ends on walls, free ends, beams of three sections and bar sets, and secondary
// beams that rest on the girders. Every entity the calculation makes is written through its
// record writer and the bytes of the floor are summed into one fingerprint, taken from the
// calculation before its support search was indexed and its rule texts compiled. The search
// with the floor's support index and the one that walks every record give the same floor.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/supports/support_plan_index.h"
#include "plugins/korvath/supports/tests/support_member_double.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

constexpr int kStorey = 3300;
constexpr double kSpan = 6000;
constexpr double kPitch = 3000;
constexpr int kGirders = 24;
// What the floor came to before its support search was indexed and its rule texts compiled
// (the fingerprint since top and bottom bars took magenta, erection bars pink).
constexpr std::size_t kGoldenEntities = 236;
constexpr std::uint64_t kGoldenFingerprint = 0x50ec800f12c58885ull;

struct Floor {
    testing::HostFixture host;
    testing::ScopedFakeRuleHost rules;
    BeamSettings saved = ModuleBeamSettings();
    testing::SupportScene scene;
    std::vector<std::unique_ptr<ZrdFoucs>> girders;
    std::vector<std::unique_ptr<ZrdFoucs>> secondaries;

    Floor() {
        host.floor.storeyHeight = kStorey;
        host.floor.bottomElevation = 0;
        ModuleBeamSettings() = BeamSettings();
        for (int i = 0; i < kGirders; ++i)
            AddGirder(i);
        // Girders carry the secondary beams: gathered as supports once they are all there.
        for (auto& girder : girders) {
            host.database.AddObject(girder.get());
            scene.supports.push_back(std::make_unique<BeamSupport>());
            GatherBeamSupports(scene.supports.back().get(), girder.get(), 0, true, true);
        }
        for (int i = 0; i + 1 < kGirders; i += 3)
            AddSecondary(i);
    }
    ~Floor() { ModuleBeamSettings() = saved; }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    static int SpansOf(int i) { return 1 + i % 4; }

    void AddGirder(int i) {
        const double y = i * kPitch;
        const int spans = SpansOf(i);
        const double half = 250 + 50 * (i % 3);
        const bool wallEnds = i % 7 == 3;
        const bool freeEnd = i % 5 == 4;
        for (int c = 0; c <= spans; ++c) {
            const double x = c * kSpan;
            if (freeEnd && c == spans) continue;
            if (wallEnds && (c == 0 || c == spans))
                scene.Wall(x - 100, y - 1500, x + 100, y + 1500, 200, 0, kStorey);
            else
                scene.Column(x - half, y - half, x + half, y + half, 0, kStorey);
        }
        auto beam = std::make_unique<ZrdFoucs>();
        beam->SetBlockHandle(10);
        notation::BeamNotation& n = beam->notation;
        n.Kind = i % 6 == 5 ? kBeamKindWKL : kBeamKindKL;
        n.NameText = L"KL" + std::to_wstring(i + 1);
        static const int kSections[3][2] = {{250, 500}, {300, 600}, {350, 700}};
        n.Section.Set(kSections[i % 3][0], kSections[i % 3][1]);
        n.Stirrups.Set(RebarSpec{3, static_cast<std::uint8_t>(i % 2 == 0 ? 8 : 10)}, RebarSpec{}, 100, 200,
                       2 + 2 * (i % 2));
        static const wchar_t* kTop[3] = {L"2C22", L"2C25", L"2C25+2C20"};
        static const wchar_t* kBottom[3] = {L"3C20", L"4C25", L"6C25 2/4"};
        n.TopBars = kTop[i % 3];
        n.BottomBars = kBottom[(i / 3) % 3];
        if (i % 2 == 0) n.SideBars.SetCount(3, 12, 4, false);
        const double end = freeEnd ? (spans - 1) * kSpan + 2000 : spans * kSpan;
        for (int s = 0; s < spans; ++s) {
            const double x0 = s * kSpan + (s > 0 ? half : 0);
            const double x1 = s + 1 == spans ? end : (s + 1) * kSpan - half;
            beam->AppendSpan(BeamSpanModel(sys::Point2d(x0, y), sys::Point2d(x1, y)));
        }
        girders.push_back(std::move(beam));
    }

    // An L 250x500 across from girder i to girder i + 1, in the middle of their first span.
    void AddSecondary(int i) {
        auto beam = std::make_unique<ZrdFoucs>();
        beam->SetBlockHandle(10);
        notation::BeamNotation& n = beam->notation;
        n.Kind = kBeamKindL;
        n.NameText = L"L" + std::to_wstring(i + 1);
        n.Section.Set(250, 500);
        n.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{}, 200, 200, 2);
        n.TopBars = L"2C16";
        n.BottomBars = L"3C18";
        const double x = kSpan / 2;
        beam->AppendSpan(
            BeamSpanModel(sys::Point2d(x, i * kPitch + 150), sys::Point2d(x, (i + 1) * kPitch - 150)));
        secondaries.push_back(std::move(beam));
    }
};

// The bytes of one beam's calculation: its answer, then per output list the count and each
// entity's class name and record.
struct BeamRecord {
    std::vector<std::uint8_t> bytes;
    std::size_t entities = 0;

    void Add(const void* data, std::size_t n) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + n);
    }
    void Add(const std::vector<std::unique_ptr<sys::Entity>>& list) {
        const std::uint64_t count = list.size();
        Add(&count, sizeof count);
        for (const auto& entity : list) {
            const std::string name = entity->GetClassDesc()->name;
            Add(name.data(), name.size());
            sys::FileStream stream;
            entity->Write(&stream);
            Add(stream.Data(), stream.Size());
            ++entities;
        }
    }
};

// FNV-1a over the beams' bytes in floor order.
struct Fingerprint {
    std::uint64_t value = 1469598103934665603ull;
    std::size_t entities = 0;

    void Add(const BeamRecord& record) {
        for (std::uint8_t b : record.bytes)
            value = (value ^ b) * 1099511628211ull;
        entities += record.entities;
    }
};

// Each run on a floor of its own, so that nothing one run leaves on the beams reaches the other.
// With several threads each takes the next beam not yet taken; the records are summed in floor
// order all the same.
Fingerprint CalculateFloor(bool indexed, int threads = 1) {
    Floor floor;
    SupportPlanIndex plan;
    if (indexed) plan.Build(floor.scene.supports);
    const SupportPlanIndex* index = indexed ? &plan : nullptr;
    std::vector<ZrdFoucs*> beams;
    for (auto& beam : floor.girders)
        beams.push_back(beam.get());
    for (auto& beam : floor.secondaries)
        beams.push_back(beam.get());
    std::vector<BeamRecord> records(beams.size());
    auto calculate = [&](std::size_t i) {
        BeamCalcContext context(beams[i], &floor.scene.supports, 0, nullptr, nullptr, index);
        std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
        const int refused = context.Calculate(&bars, &rings, &groups, &fixed, nullptr, 1, -1);
        records[i].Add(&refused, sizeof refused);
        for (const auto* list : {&bars, &rings, &groups, &fixed})
            records[i].Add(*list);
    };
    if (threads <= 1) {
        for (std::size_t i = 0; i < beams.size(); ++i)
            calculate(i);
    } else {
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                for (std::size_t i = next++; i < beams.size(); i = next++)
                    calculate(i);
            });
        for (std::thread& worker : workers)
            worker.join();
    }
    Fingerprint print;
    for (const BeamRecord& record : records)
        print.Add(record);
    return print;
}

TEST(CalcFloorGolden, TheFloorsEntitiesAreUnchangedToTheByte) {
    const Fingerprint indexed = CalculateFloor(true);
    const Fingerprint walked = CalculateFloor(false);
    EXPECT_EQ(indexed.value, walked.value);
    EXPECT_EQ(indexed.entities, walked.entities);
    EXPECT_EQ(indexed.entities, kGoldenEntities);
    EXPECT_EQ(indexed.value, kGoldenFingerprint) << std::hex << indexed.value;
}

// The beams of one floor computed on four threads at once, sharing the floor's supports, their
// index and the module's settings and rule programs, come to the same bytes as on one.
TEST(CalcFloorGolden, FourThreadsComeToTheSameFloor) {
    const Fingerprint threaded = CalculateFloor(true, 4);
    EXPECT_EQ(threaded.entities, kGoldenEntities);
    EXPECT_EQ(threaded.value, kGoldenFingerprint) << std::hex << threaded.value;
}

} // namespace
} // namespace korvath
