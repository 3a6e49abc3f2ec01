// The calculation of a whole floor kept to the byte: beams of one to four spans on columns of
// three sizes, ends on walls, free ends, beams of three sections and bar sets, and secondary
// beams that rest on the girders. Every entity the calculation makes is written through its
// record writer and the bytes of the floor are summed into one fingerprint, taken from the
// calculation before its support search was indexed and its rule texts compiled. The search
// with the floor's support index and the one that walks every record give the same floor.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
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
// What the floor came to before its support search was indexed and its rule texts compiled.
constexpr std::size_t kGoldenEntities = 236;
constexpr std::uint64_t kGoldenFingerprint = 0x838c0f69f3268477ull;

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

// FNV-1a over every byte.
struct Fingerprint {
    std::uint64_t value = 1469598103934665603ull;
    std::size_t entities = 0;

    void Add(const void* bytes, std::size_t n) {
        const auto* p = static_cast<const std::uint8_t*>(bytes);
        for (std::size_t i = 0; i < n; ++i)
            value = (value ^ p[i]) * 1099511628211ull;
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

// Each run on a floor of its own, so that nothing one run leaves on the beams reaches the other.
Fingerprint CalculateFloor(bool indexed) {
    Floor floor;
    SupportPlanIndex plan;
    if (indexed) plan.Build(floor.scene.supports);
    const SupportPlanIndex* index = indexed ? &plan : nullptr;
    Fingerprint print;
    auto calculate = [&](ZrdFoucs& beam) {
        BeamCalcContext context(&beam, &floor.scene.supports, 0, nullptr, nullptr, index);
        std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
        const int refused = context.Calculate(&bars, &rings, &groups, &fixed, nullptr, 1, -1);
        print.Add(&refused, sizeof refused);
        for (const auto* list : {&bars, &rings, &groups, &fixed})
            print.Add(*list);
    };
    for (auto& beam : floor.girders)
        calculate(*beam);
    for (auto& beam : floor.secondaries)
        calculate(*beam);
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

} // namespace
} // namespace korvath
