// 计算马凳 over picked slabs: full chair groups with 满布; otherwise an exclusion outline from
// the top bars that enter the slab through one edge, full cover when a bar crosses the slab
// or a temperature bar lies in it, and no chairs when nothing enters.
#include <gtest/gtest.h>

#include <memory>

#include "plugins/gravik/chairs/zma_deng.h"
#include "plugins/gravik/commands/layout_chairs.h"
#include "plugins/gravik/common/slab_bar_group_view.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "plugins/gravik/slab/gravik.h"

namespace gravik {
namespace {

using testing::SlabHost;

// A bar group as the chair layout reads it: class name, kind and representative bar.
class StubBarGroup final : public sys::Entity, public SlabBarGroupView {
public:
    // The stub answers to three bar class names but derives from Entity alone, so code under test
    // may tell it by name and read it through SlabBarGroupView. A cast to ZSteel would be invalid
    // on it.
    static inline const sys::ClassDescriptor SupportTopDesc{"ZGJSteel", &sys::Entity::ClassDesc, nullptr};
    static inline const sys::ClassDescriptor TopDesc{"ZMJSteel", &sys::Entity::ClassDesc, nullptr};
    static inline const sys::ClassDescriptor DistributionDesc{"ZFBJSteel", &sys::Entity::ClassDesc, nullptr};
    StubBarGroup(const sys::ClassDescriptor& d, int k, sys::Point2d s, sys::Point2d e)
        : desc(&d), kind(k), start(s), end(e) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return desc; }
    int GroupKind() const override { return kind; }
    sys::Point2d RepresentativeStart() const override { return start; }
    sys::Point2d RepresentativeEnd() const override { return end; }

    // Not owned: it points at one of the static descriptors above, which outlive the groups put in
    // the database.
    const sys::ClassDescriptor* desc;
    int kind;
    sys::Point2d start, end;
};

struct Bar {
    double x1, y1, x2, y2;
};

class ChairLayout : public ::testing::Test {
protected:
    // The settings are one module-wide object and Run writes fullLayout into it. Resetting before
    // and after keeps one test's mode out of the next.
    void SetUp() override { ModuleSlabLayoutSettings() = SlabLayoutSettings{}; }
    void TearDown() override { ModuleSlabLayoutSettings() = SlabLayoutSettings{}; }

    // A w × h slab, 120 thick, from the origin, counter-clockwise.
    std::uint64_t Slab(double w, double h, int layer = 0) {
        // Corner 0 is the origin and the edges follow as bottom, right, top, left. The expected
        // exclusion outlines below run the same way round.
        std::vector<sys::Point2d> points = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        auto slab = std::make_unique<Gravik>(points.data(), 4, false);
        slab->SetThickness(120);
        slab->SetLayer(layer);
        return host.database.Put(std::move(slab), SlabHost::kFloor);
    }
    std::uint64_t Group(const sys::ClassDescriptor& desc, int kind, Bar b, int layer = 0) {
        auto group = std::make_unique<StubBarGroup>(desc, kind, sys::Point2d(b.x1, b.y1), sys::Point2d(b.x2, b.y2));
        group->SetLayer(layer);
        return host.database.Put(std::move(group), SlabHost::kFloor);
    }
    // Kind 3 goes with ZGJSteel here, the same kind the stored groups further down are built with.
    std::uint64_t TopBar(Bar b, int layer = 0) { return Group(StubBarGroup::SupportTopDesc, 3, b, layer); }
    std::vector<const ZMaDeng*> Chairs() {
        std::vector<const ZMaDeng*> out;
        for (const std::uint64_t id : host.Floor().entities) {
            const sys::HandledObject* o = host.database.GetObject(id);
            // The name test has to come before the static_cast, which checks nothing itself. Ids
            // that resolve to no object are passed over.
            if (o != nullptr && o->IsKindOfName("ZMaDeng")) out.push_back(static_cast<const ZMaDeng*>(o));
        }
        return out;
    }
    // Queues one selection and runs the command to its end. LayoutChairs keeps asking until a
    // selection is cancelled, and an empty queue counts as that cancel, so selections queued
    // earlier are consumed in the same run and share this fullLayout value.
    void Run(std::vector<std::uint64_t> picked, bool full) {
        ModuleSlabLayoutSettings().fullLayout = full;
        host.editor.selections.push_back(std::move(picked));
        LayoutChairs();
    }
    SlabHost host;
};

// The four bars entering 1200 from the edges of the 6000 × 4000 slab.
constexpr Bar kFromLeft{-300, 2000, 1200, 2000}, kFromRight{6300, 1000, 4800, 1000};
// The inner ends lie 1200 from their edges: y 1200 from the bottom, and 4000 - 2800 = 1200 from
// the top. kFromBottom starts inside the slab while the other three start outside, so the result
// must not depend on which end comes first.
constexpr Bar kFromBottom{3000, 1200, 3000, -300}, kFromTop{2000, 4300, 2000, 2800};

// Compares corner by corner, so the starting corner and the direction matter as well as the shape.
// The size assertion leaves this helper early, which keeps the loop from indexing past the end of
// got.
void ExpectOutline(const std::vector<sys::Point2d>& got, const std::vector<sys::Point2d>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-6) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-6) << i;
    }
}

TEST_F(ChairLayout, FullLayoutGivesEachPickedSlabAGroupAndAgainOnTheNextPick) {
    const std::uint64_t slab = Slab(3000, 4000);
    // Queued by hand ahead of the one Run adds, so a single command run sees two picks of the same
    // slab. The second pick holds the slab without its new chairs and therefore gives a second
    // group.
    host.editor.selections.push_back({slab});
    Run({slab}, true);
    EXPECT_EQ(host.editor.prompts.front(), L"选取板模型");
    EXPECT_TRUE(host.app.prompts.empty()) << "the panel's button names the selection once, not each pick";
    // Two selections answered plus the cancelled one make three prompts.
    EXPECT_EQ(host.editor.prompts.size(), 3U) << "the command repeats until a selection is cancelled";
    const auto chairs = Chairs();
    ASSERT_EQ(chairs.size(), 2U);
    // 35 is 5 × 7: chairs 600 apart starting 300 in stand at 300 to 2700 across the 3000 width and
    // at 300 to 3900 along the 4000 height.
    EXPECT_EQ(chairs[0]->count, 35);
    EXPECT_EQ(chairs[0]->LabelText(), L"马凳80高 35个");
    EXPECT_TRUE(chairs[0]->exclusion.empty());
}

TEST_F(ChairLayout, BarsEnteringFromEveryEdgeShrinkTheExclusionOutline) {
    const std::uint64_t slab = Slab(6000, 4000);
    // The bottom bar is a ZMJSteel of kind 2, the others are ZGJSteel of kind 3; both classes have
    // to count as top bars for all four sides to move.
    Run({slab, TopBar(kFromLeft), TopBar(kFromRight), Group(StubBarGroup::TopDesc, 2, kFromBottom), TopBar(kFromTop)},
        false);
    EXPECT_EQ(host.editor.prompts.front(), L"选取板模型、盖筋、温度筋");
    EXPECT_TRUE(host.app.prompts.empty());
    const auto chairs = Chairs();
    ASSERT_EQ(chairs.size(), 1U);
    // Each side moves in to the inner end of its bar: right to x 4800, top to y 2800, left to x
    // 1200, bottom to y 1200. The list starts where the bottom and right sides meet.
    ExpectOutline(chairs[0]->exclusion, {{4800, 1200}, {4800, 2800}, {1200, 2800}, {1200, 1200}});
    // A reference group over the same slab with no exclusion, kept out of the database so that
    // Chairs() does not find it. LayOut has to run before its count is compared.
    ZMaDeng whole(L"马凳", L"C8@600*600矩", *static_cast<Gravik*>(host.database.GetObject(slab)), L"S/2", 40);
    whole.LayOut();
    EXPECT_GT(chairs[0]->count, 0);
    EXPECT_LT(chairs[0]->count, whole.count) << "no chair in the excluded middle";
}

TEST_F(ChairLayout, BarsFromTwoOppositeEdgesLeaveTheOtherTwoEdges) {
    Run({Slab(6000, 4000), TopBar(kFromLeft), TopBar(kFromRight)}, false);
    const auto chairs = Chairs();
    ASSERT_EQ(chairs.size(), 1U);
    // Nothing enters through the bottom or top, so those sides stay on the slab's own edges at y 0
    // and y 4000.
    ExpectOutline(chairs[0]->exclusion, {{4800, 0}, {4800, 4000}, {1200, 4000}, {1200, 0}});
}

TEST_F(ChairLayout, OnlyTheFirstBarThroughAnEdgeCounts) {
    // Both bars cross the left edge, the second reaching 800 deeper. The side stops at 1200, so
    // the order in the selection decides, not the longest reach.
    Run({Slab(6000, 4000), TopBar(kFromLeft), TopBar({-300, 1000, 2000, 1000})}, false);
    const auto chairs = Chairs();
    ASSERT_EQ(chairs.size(), 1U);
    ExpectOutline(chairs[0]->exclusion, {{6000, 0}, {6000, 4000}, {1200, 4000}, {1200, 0}});
}

TEST_F(ChairLayout, ContinuousTopLayerOrNoBarDecideTheCover) {
    struct Case {
        const char* name;
        Bar bar;
        // Kinds 4 and 5 share the class ZFBJSteel, so only the kind separates a distribution bar
        // from a temperature bar.
        int distributionKind; // 0: the bar is a support top bar
        std::size_t groups;
    };
    const Case cases[] = {
        {"a bar across the slab", {-300, 2000, 6300, 2000}, 0, 1},
        {"a temperature bar inside", {1000, 2000, 5000, 2000}, 5, 1},
        {"a distribution bar inside is no temperature bar", {1000, 2000, 5000, 2000}, 4, 0},
        {"a bar wholly inside enters nowhere", {1000, 2000, 5000, 2000}, 0, 0},
        {"a temperature bar outside", {7000, 2000, 9000, 2000}, 5, 0},
    };
    for (const Case& c : cases) {
        const std::uint64_t slab = Slab(6000, 4000);
        const std::uint64_t bar = c.distributionKind == 0 ? TopBar(c.bar)
                                                          : Group(StubBarGroup::DistributionDesc, c.distributionKind, c.bar);
        Run({slab, bar}, false);
        const auto chairs = Chairs();
        ASSERT_EQ(chairs.size(), c.groups) << c.name;
        // Full cover shows as a group with an empty exclusion. The check also keeps chairs[0] from
        // being read in the rows that expect no group.
        if (c.groups == 1) {
            EXPECT_TRUE(chairs[0]->exclusion.empty()) << c.name;
        }
        // Empties the floor's list so that the next row counts only its own chairs.
        host.database.Floor(SlabHost::kFloor).entities.clear();
    }
}

TEST_F(ChairLayout, SlabsWithTheirChairsOrOnAnotherLayerAreSkipped) {
    const std::uint64_t slab = Slab(3000, 4000);
    Run({slab}, true);
    ASSERT_EQ(Chairs().size(), 1U);
    // The chairs were added after the slab, so they are the last entity on the floor.
    const std::uint64_t chairs = host.Floor().entities.back();
    Run({slab, chairs, TopBar({-300, 2000, 1200, 2000})}, false);
    EXPECT_EQ(Chairs().size(), 1U) << "the slab already has chairs";
    // Full layout needs no bars, so the layer alone can be what keeps this slab from getting
    // chairs.
    Run({Slab(3000, 4000, 4)}, true);
    EXPECT_EQ(Chairs().size(), 1U) << "a slab of another layer";
    // The existing chairs are left out of this pick, so they cannot be the reason for the
    // unchanged count. With the bar on layer 4 ignored, nothing enters the slab.
    Run({slab, TopBar({-300, 2000, 1200, 2000}, 4)}, false);
    EXPECT_EQ(Chairs().size(), 1U) << "a bar of another layer does not enter";
}

TEST_F(ChairLayout, StoredSupportTopBarGroupsShrinkTheChairs) {
    // Support top-bar groups drawn along the four bars, each over a range 1000 wide.
    auto group = [&](Bar b) {
        const sys::Point2d from(b.x1, b.y1), to(b.x2, b.y2);
        // A vector 500 long at right angles to the bar; subtracted and added at the start point it
        // gives the two ends of the 1000 wide range.
        const sys::Point2d across = (to - from).Normalized().Perpendicular() * 500;
        auto made = std::make_unique<ZGJSteel>(3, L"C10@200", from, to, from - across, from + across, 0.5f);
        return host.database.Put(std::move(made), SlabHost::kFloor);
    };
    const std::uint64_t slab = Slab(6000, 4000);
    Run({slab, group(kFromLeft), group(kFromRight), group(kFromBottom), group(kFromTop)}, false);
    const auto chairs = Chairs();
    ASSERT_EQ(chairs.size(), 1U);
    // The same outline as with the stub groups, now read from real ZGJSteel objects.
    ExpectOutline(chairs[0]->exclusion, {{4800, 1200}, {4800, 2800}, {1200, 2800}, {1200, 1200}});
}

TEST(ChairCoverPlan, AnEndOnTheOutlineKeepsItsEdge) {
    const std::vector<sys::Point2d> w = {{1000, 1000}, {7000, 1000}, {7000, 5000}, {1000, 5000}};
    std::vector<sys::Point2d> exclusion;
    // The bar's inner end lies exactly on the left edge at x 1000. The bar still counts as
    // entering, so the answer is Excluded rather than None, but its side does not move and the
    // exclusion equals the whole outline.
    EXPECT_EQ(PlanChairCover(w, w, {{{700, 3000}, {1000, 3000}}}, {}, exclusion), ChairCover::Excluded);
    ExpectOutline(exclusion, {{7000, 1000}, {7000, 5000}, {1000, 5000}, {1000, 1000}});
    EXPECT_EQ(PlanChairCover(w, {}, {}, {}, exclusion), ChairCover::None);
}

} // namespace
} // namespace gravik
