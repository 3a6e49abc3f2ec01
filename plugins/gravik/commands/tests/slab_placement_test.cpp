// Slabs found instead of drawn: every bay of a range of a beam grid, numbered column by column;
// the bays already holding a slab; a range too narrow; a slab in the bay around a point, and
// its refusal over a slab already there.
#include <cstring>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "plugins/gravik/commands/slab_placement.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "plugins/gravik/slab/gravik.h"

namespace gravik {
namespace {

using testing::SlabHost;

// A member of another module as the slab commands see it: by its class name, with its plan
// outline under key 4.
class StubMember final : public sys::Entity {
public:
    static inline const sys::ClassDescriptor BeamDesc{"ZrdFoucs", &sys::Entity::ClassDesc, nullptr};
    static inline const sys::ClassDescriptor ColumnWallDesc{"CGGQiangGj", &sys::Entity::ClassDesc, nullptr};
    const sys::ClassDescriptor* desc = &BeamDesc;
    std::vector<sys::PolyVertex> outline;

    const sys::ClassDescriptor* GetClassDesc() const override { return desc; }
    bool GetProperty(int key, void* out) const override {
        if (key != 4) return false;
        static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(outline);
        return true;
    }
};

constexpr double kHalf = 100; // half a beam's width

class Placement : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleSlabLayoutSettings() = SlabLayoutSettings{};
        PlatformSetMessageBoxHook(&Answer, &boxes);
        host.editor.region = [this](const sys::Point2d& p, std::vector<sys::Point2d>& out) { return Bay(p, out); };
    }
    void TearDown() override {
        PlatformSetMessageBoxHook(nullptr, nullptr);
        ModuleSlabLayoutSettings() = SlabLayoutSettings{};
    }
    static int CALLBACK Answer(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
        static_cast<std::vector<std::wstring>*>(context)->push_back(text != nullptr ? text : L"");
        return IDOK;
    }
    void Beam(double x1, double y1, double x2, double y2, const sys::ClassDescriptor* desc = &StubMember::BeamDesc) {
        auto beam = std::make_unique<StubMember>();
        beam->desc = desc;
        beam->outline = {sys::PolyVertex(x1, y1), sys::PolyVertex(x2, y1), sys::PolyVertex(x2, y2),
                         sys::PolyVertex(x1, y2)};
        host.database.Put(std::move(beam), SlabHost::kFloor);
    }
    // Beams along X at the ys and along Y at the xs, each across the whole grid.
    void Grid(const std::vector<double>& xs, const std::vector<double>& ys) {
        xs_ = xs;
        ys_ = ys;
        for (double y : ys) Beam(xs.front(), y - kHalf, xs.back(), y + kHalf);
        for (double x : xs) Beam(x - kHalf, ys.front(), x + kHalf, ys.back());
    }
    // The bay of the grid around the point, inside the beams.
    bool Bay(const sys::Point2d& p, std::vector<sys::Point2d>& out) const {
        for (std::size_t i = 1; i < xs_.size(); ++i)
            for (std::size_t j = 1; j < ys_.size(); ++j)
                if (p.x > xs_[i - 1] + kHalf && p.x < xs_[i] - kHalf && p.y > ys_[j - 1] + kHalf && p.y < ys_[j] - kHalf) {
                    out = {{xs_[i - 1] + kHalf, ys_[j - 1] + kHalf}, {xs_[i] - kHalf, ys_[j - 1] + kHalf},
                           {xs_[i] - kHalf, ys_[j] - kHalf}, {xs_[i - 1] + kHalf, ys_[j] - kHalf}};
                    return true;
                }
        return false;
    }
    std::vector<Gravik*> Slabs() {
        std::vector<Gravik*> slabs;
        for (std::uint64_t id : host.Floor().entities)
            if (auto* slab = dynamic_cast<Gravik*>(host.database.GetObject(id))) slabs.push_back(slab);
        return slabs;
    }

    SlabHost host;
    std::vector<std::wstring> boxes;
    std::vector<double> xs_, ys_;
};

TEST_F(Placement, EveryBayOfTheRangeColumnByColumn) {
    Grid({0, 3000, 6000, 9000}, {0, 3000, 6000});
    EXPECT_EQ(PlaceSlabsInRange({-500, -500}, {9500, 6500}), 6);
    const std::vector<Gravik*> slabs = Slabs();
    ASSERT_EQ(slabs.size(), 6u);
    EXPECT_EQ(host.database.commits, 1) << "one transaction for the batch";
    const double expected[6][2] = {{1500, 1500}, {1500, 4500}, {4500, 1500}, {4500, 4500}, {7500, 1500}, {7500, 4500}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(slabs[static_cast<std::size_t>(i)]->Number(), L"B" + std::to_wstring(i + 1) + L"#");
        EXPECT_NEAR(slabs[static_cast<std::size_t>(i)]->LabelPoint().x, expected[i][0], 1e-6) << i;
        EXPECT_NEAR(slabs[static_cast<std::size_t>(i)]->LabelPoint().y, expected[i][1], 1e-6) << i;
    }
    EXPECT_EQ(host.editor.regionSetsBuilt, 1);
    EXPECT_EQ(host.editor.regionSetsFreed, 1);

    // The same range again: every bay holds a slab whose label point lies in the range.
    EXPECT_EQ(PlaceSlabsInRange({-500, -500}, {9500, 6500}), 0);
    // Slabs of another layer do not hold their bays.
    slabs[0]->SetLayer(3);
    EXPECT_EQ(PlaceSlabsInRange({-500, -500}, {9500, 6500}), 1);
}

TEST_F(Placement, TwoMembersOrANarrowRangePlaceNothing) {
    xs_ = {0, 3000};
    ys_ = {0, 3000};
    Beam(0, -kHalf, 3000, kHalf);
    Beam(0, 3000 - kHalf, 3000, 3000 + kHalf);
    EXPECT_EQ(PlaceSlabsInRange({-500, -500}, {3500, 3500}), 0);
    Grid({0, 3000, 6000}, {0, 3000});
    host.editor.Pick(0, 0);
    host.editor.Pick(1000, 5000);
    PickSlabRange();
    EXPECT_TRUE(Slabs().empty()) << "1000 wide is too narrow";
    host.editor.Pick(-500, -500);
    host.editor.Pick(6500, 3500);
    PickSlabRange();
    EXPECT_EQ(Slabs().size(), 2u);
}

TEST_F(Placement, WithoutTheBoundingModulesNothingIsPlaced) {
    EXPECT_EQ(PlaceSlabsInRange({-500, -500}, {9500, 6500}), 0) << "no beams, walls or columns at all";
    // Column-walls bound the bays but give no grid lines.
    xs_ = {0, 3000, 6000};
    ys_ = {0, 3000};
    for (double y : ys_) Beam(0, y - kHalf, 6000, y + kHalf, &StubMember::ColumnWallDesc);
    for (double x : xs_) Beam(x - kHalf, 0, x + kHalf, 3000, &StubMember::ColumnWallDesc);
    EXPECT_EQ(PlaceSlabsInRange({-500, -500}, {6500, 3500}), 0);
    EXPECT_EQ(host.database.commits, 2) << "each batch commits its one transaction";
}

TEST_F(Placement, BeamsCloserThan400AreOneLine) {
    Grid({0, 3000, 6000}, {0, 3000});
    Beam(3300 - kHalf, 0, 3300 + kHalf, 3000); // a second beam 300 beside x = 3000
    EXPECT_EQ(PlaceSlabsInRange({-500, -500}, {6500, 3500}), 2);
}

TEST_F(Placement, APointPlacesTheBayAroundItButNotOverASlab) {
    Grid({0, 3000, 6000}, {0, 3000});
    host.editor.Pick(1000, 1000);
    host.editor.Pick(-5000, -5000); // no region: nothing, and the next prompt
    host.editor.Pick(1200, 1200);   // the same bay again: refused
    PlaceSlabAtPoint();
    ASSERT_EQ(Slabs().size(), 1u);
    EXPECT_EQ(Slabs()[0]->Outline()[0].point, sys::Point2d(kHalf, kHalf));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], L"板存在重叠，请重新布置");
    EXPECT_EQ(ModuleSlabLayoutSettings().numberPattern, L"B2+#") << "a refused slab takes no number";
}

// A slab already on the floor whose edge is an arc swelling into the bay: the bay's slab would
// lie over the arc's segment, and is refused. The drawn slab runs from x = 2900 to 5900, its
// edge from (2900, 2900) down to (2900, 100) of bulge 0.2 swelling away from it by the
// sagitta 0.2 * 2800 / 2 = 280, to x = 2620; the bay's slab ends at x = 2900, its edge tested
// 5 inside at x = 2895, which the arc crosses and the chord at x = 2900 does not. A straight
// edge there leaves the bay free.
TEST_F(Placement, APointIsRefusedWhereAnotherSlabsArcReachesIntoTheBay) {
    Grid({0, 3000, 6000}, {0, 3000});
    std::vector<sys::Point2d> points = {{2900, 100}, {5900, 100}, {5900, 2900}, {2900, 2900}};
    auto owned = std::make_unique<Gravik>(points.data(), 4, false);
    Gravik* drawn = owned.get();
    host.database.Put(std::move(owned), SlabHost::kFloor);
    for (const float bulge : {0.2f, 0.0f}) {
        std::vector<sys::PolyVertex> outline = drawn->Outline();
        outline[3].bulge = bulge;
        drawn->SetOutline(outline);
        boxes.clear();
        host.editor.Pick(1000, 1000);
        PlaceSlabAtPoint();
        EXPECT_EQ(Slabs().size(), bulge != 0.0f ? 1u : 2u) << bulge;
        EXPECT_EQ(boxes.size(), bulge != 0.0f ? 1u : 0u) << bulge;
    }
}

// 点布 takes only a pick: a point typed as "4000,1000" inside a bay ends the command and makes no
// slab, whatever bay lies there; the picks after it are not asked for.
TEST_F(Placement, ATypedPointEndsThePointPlacementWithoutASlab) {
    Grid({0, 3000, 6000}, {0, 3000});
    host.editor.Type(L"4000,1000");
    host.editor.Pick(4000, 1000);
    PlaceSlabAtPoint();
    EXPECT_TRUE(Slabs().empty());
    EXPECT_EQ(host.editor.script.size(), 1u) << "the command ended";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Placement, AFailingRegionServiceEndsThePointPlacement) {
    host.editor.region = [](const sys::Point2d&, std::vector<sys::Point2d>&) -> bool { throw "err"; };
    host.editor.Pick(1000, 1000);
    host.editor.Pick(1000, 1000);
    PlaceSlabAtPoint();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], L"板支座可能存在间隙，请调整支座或用其他方法布置");
    EXPECT_EQ(host.editor.script.size(), 1u) << "the command ended";
}

} // namespace
} // namespace gravik
