// 布置加强筋: the text decides a strip 50 wide or a hidden beam with its width and stirrup spec; a
// text of neither form is refused and creates nothing; the line is ordered and moved to the right
// of its direction by half the width; the ends anchor, and before a narrow support they stop
// at its far face and bend off the rest, unless they run on straight inside a slab behind it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/strengthening_placement.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/placement/strengthening_text.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/find_supports.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {
namespace {

using testing::SlabHost;

// A member of the given class that answers its plan outline.
class StrengtheningPlacementStubMember : public sys::Entity {
public:
    explicit StrengtheningPlacementStubMember(const sys::ClassDescriptor& desc) : desc_(desc) {}
    std::vector<sys::PolyVertex> outline;
    const sys::ClassDescriptor* GetClassDesc() const override { return &desc_; }
    bool GetProperty(int key, void* out) const override {
        if (key != 4) return false;
        static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(outline);
        return true;
    }

private:
    const sys::ClassDescriptor& desc_;
};

const sys::ClassDescriptor kBeamDesc{"ZrdFoucs", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kWallDesc{"CQiangGouJian", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kColumnDesc{"CZhuGouJian", &sys::Entity::ClassDesc, nullptr};

class StubBeam final : public StrengtheningPlacementStubMember {
public:
    StubBeam() : StrengtheningPlacementStubMember(kBeamDesc) {}
};

class Strengthening : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        ModuleSlabRebarPageData() = SlabRebarPageData{};
        ModuleSlabProjectSettings() = SlabProjectSettings{};
    }
    static std::vector<ZSteel*> Groups(SlabHost& h) {
        std::vector<ZSteel*> groups;
        for (std::uint64_t id : h.Floor().entities)
            if (sys::HandledObject* o = h.database.GetObject(id); o != nullptr && o->IsKindOfName("ZJQJSteel"))
                groups.push_back(static_cast<ZSteel*>(o));
        return groups;
    }
    static void AddSlab(SlabHost& h, double x0, double x1, const wchar_t* number) {
        const sys::Point2d points[4] = {{x0, 0}, {x1, 0}, {x1, 4000}, {x0, 4000}};
        auto slab = std::make_unique<Gravik>(points, 4, false);
        slab->SetNumber(number);
        h.database.Put(std::move(slab), SlabHost::kFloor);
    }
    SlabHost host;
};

TEST_F(Strengthening, TheTextDecidesAStripOrAHiddenBeam) {
    const struct {
        const wchar_t* text;
        int kind;
        int width;
        int count;
        int spacing; // of the group's notation: none for a strip
    } cases[] = {
        {L"2C14", 6, 50, 2, 0},
        {L"200,C6@200,4C16", 7, 200, 4, 200},
        {L"1200,C8-150,6C20", 7, 1200, 6, 150},
    };
    for (const auto& c : cases) {
        SlabHost fresh;
        AddSlab(fresh, 0, 6000, L"B3");
        ModuleSlabRebarPageData().Strengthening = c.text;
        fresh.editor.Pick(1000, 2000);
        fresh.editor.Pick(5000, 2000);
        StrengtheningPlacement();
        const std::vector<ZSteel*> groups = Groups(fresh);
        ASSERT_EQ(groups.size(), 1u) << c.text;
        const ZSteel& g = *groups[0];
        EXPECT_EQ(g.kind, c.kind) << c.text;
        EXPECT_EQ(g.beamWidth, c.width) << c.text;
        EXPECT_EQ(g.barCount, c.count) << c.text;
        EXPECT_EQ(g.beamBars.count, c.count) << c.text;
        EXPECT_EQ(g.spacing, c.spacing) << c.text;
        EXPECT_EQ(g.number, L"B3");
        // The line moved to the right of its direction by half the width; the bars run past
        // both ends by the same anchorage when no support is found.
        EXPECT_NEAR(g.lastStart.y, 2000 - c.width / 2.0, 1e-6) << c.text;
        EXPECT_NEAR(g.lastStart.x, 1000, 1e-6);
        EXPECT_NEAR(g.lastEnd.x, 5000, 1e-6);
        EXPECT_GT(1000 - g.firstStart.x, 0) << c.text;
        EXPECT_NEAR(1000 - g.firstStart.x, g.firstEnd.x - 5000, 1e-6) << c.text;
        EXPECT_TRUE(g.leftEnd.empty() && g.rightEnd.empty()) << "no end texts without a short support";
        EXPECT_EQ(fresh.database.commits, 1);
    }
}

TEST_F(Strengthening, AnyOtherTextIsRefusedAndNothingIsPicked) {
    for (const wchar_t* text : {L"C14", L"2C", L"20,C6@200,4C16", L""}) {
        SlabHost fresh;
        ModuleSlabRebarPageData().Strengthening = text;
        fresh.editor.Pick(1000, 2000);
        fresh.editor.Pick(5000, 2000);
        StrengtheningPlacement();
        EXPECT_TRUE(Groups(fresh).empty()) << text;
        ASSERT_FALSE(fresh.app.prompts.empty()) << text;
        EXPECT_EQ(fresh.app.prompts.back(), kStrengtheningTextRefused) << text;
        EXPECT_TRUE(fresh.editor.prompts.empty()) << text;
        EXPECT_EQ(fresh.database.commits, 0);
    }
}

TEST_F(Strengthening, ALinePickedBackwardsGivesTheSameGroup) {
    ModuleSlabRebarPageData().Strengthening = L"200,C6@200,4C16";
    host.editor.Pick(5000, 2000);
    host.editor.Pick(1000, 2000);
    host.editor.Pick(1000, 2000);
    host.editor.Pick(5000, 2000);
    StrengtheningPlacement();
    const std::vector<ZSteel*> groups = Groups(host);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups[0]->IsEqual(groups[1]));
    EXPECT_EQ(host.database.commits, 2) << "one transaction a line";
}

TEST_F(Strengthening, ANarrowSupportStopsTheBarsAtItsFarFaceUnlessASlabGoesOnBehind) {
    // 2C14 strip along y = 1975 from x = 1000 to 5000; a beam 150 wide (x 850..1000) under the
    // start. fs = 150 (the probe from x 1050 to 950, lengthened by 1000, crosses x 1000 and 850).
    // The straight anchorage ls runs from x 1000 outwards to 1000 − ls.
    // Anchorage 400 > 150: the bar cannot anchor straight within the beam, so (22G101, end
    // support of a slab bar) it runs to the beam's far face less 25 cover, x = 1000 − (150 − 25)
    // = 875, and bends off the rest: 400 − 125 = 275. With anchorage 160 the rest is 35, taken
    // as the least bent-off leg, 100. With anchorage 100 the beam is wide enough: straight to 900.
    // A slab behind the beam that the bar ends well inside (x −3000..850: the probe from x 600
    // over 50, lengthened by 1000 to −450, stays inside it) lets the bar run on straight to 600;
    // a narrow slab behind (x 300..850: the probe crosses its edge at 300) cuts it back as no slab.
    const struct {
        const wchar_t* anchorage;
        double behindFrom, behindTo;  // the slab behind the beam; none when both are 0
        double start;                 // where the bars start
        const wchar_t* bend;          // the start's end text
    } cases[] = {
        {L"400", 0, 0, 875, L"275"},
        {L"160", 0, 0, 875, L"100"},
        {L"100", 0, 0, 900, L""},
        {L"400", -3000, 850, 600, L""},
        {L"160", -3000, 850, 840, L""},
        {L"400", 300, 850, 875, L"275"},
    };
    for (const auto& c : cases) {
        SlabHost fresh;
        ModuleSlabProjectSettings().StrengtheningAnchorage = c.anchorage;
        ModuleSlabRebarPageData().Strengthening = L"2C14";
        AddSlab(fresh, 1000, 6000, L"B1");
        if (c.behindFrom != c.behindTo) AddSlab(fresh, c.behindFrom, c.behindTo, L"B0");
        auto beam = std::make_unique<StubBeam>();
        beam->outline = {sys::PolyVertex(850, -500), sys::PolyVertex(1000, -500), sys::PolyVertex(1000, 4500),
                         sys::PolyVertex(850, 4500)};
        fresh.database.Put(std::move(beam), SlabHost::kFloor);
        fresh.editor.Pick(1000, 2000);
        fresh.editor.Pick(5000, 2000);
        StrengtheningPlacement();
        const std::vector<ZSteel*> groups = Groups(fresh);
        ASSERT_EQ(groups.size(), 1u);
        const ZSteel& g = *groups[0];
        EXPECT_NEAR(g.firstStart.x, c.start, 1e-6) << c.anchorage << " behind " << c.behindFrom;
        EXPECT_EQ(g.leftEnd, c.bend) << c.anchorage << " behind " << c.behindFrom;
        EXPECT_TRUE(g.rightEnd.empty());
        EXPECT_EQ(g.number, L"B1");
    }
}

TEST(SupportSearch, TheMaskChoosesTheKindsAndOnlySlabsAndBeamsKeepToTheLayer) {
    SlabHost host;
    const sys::Point2d corners[4] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    auto slab = std::make_unique<Gravik>(corners, 4, false);
    const auto square = [](double x) {
        return std::vector<sys::PolyVertex>{sys::PolyVertex(x, 0), sys::PolyVertex(x + 200, 0),
                                            sys::PolyVertex(x + 200, 1000), sys::PolyVertex(x, 1000)};
    };
    std::vector<std::unique_ptr<StrengtheningPlacementStubMember>> members;
    for (const sys::ClassDescriptor* desc : {&kBeamDesc, &kWallDesc, &kColumnDesc}) {
        members.push_back(std::make_unique<StrengtheningPlacementStubMember>(*desc));
        members.back()->outline = square(200.0 * static_cast<double>(members.size()));
        members.back()->SetLayer(3); // not the document's current layer (0)
    }
    auto beamHere = std::make_unique<StubBeam>();
    beamHere->outline = square(5000); // far from the box
    host.database.Put(std::move(slab), SlabHost::kFloor);
    for (auto& m : members) host.database.Put(std::move(m), SlabHost::kFloor);
    host.database.Put(std::move(beamHere), SlabHost::kFloor);
    const sys::Bound2d box(sys::Point2d(0, 0), sys::Point2d(2000, 1000));
    const auto kinds = [&](unsigned mask) {
        std::vector<SupportOutline> found;
        FindSupports(found, box, mask);
        std::vector<SupportKind> out;
        for (const SupportOutline& s : found) out.push_back(s.kind);
        return out;
    };
    EXPECT_EQ(kinds(12), (std::vector<SupportKind>{SupportKind::kWall, SupportKind::kColumn}));
    EXPECT_EQ(kinds(15), (std::vector<SupportKind>{SupportKind::kSlab, SupportKind::kWall, SupportKind::kColumn}))
        << "the beam on layer 3 is left out, the one on layer 0 lies outside the box";
    EXPECT_EQ(kinds(1), (std::vector<SupportKind>{SupportKind::kSlab}));
    // Across the slab from x 100 towards x 50, lengthened by 1000: one crossing, at x 0.
    EXPECT_EQ(MeasureSupportAcross(sys::Point2d(100, 500), sys::Point2d(50, 500), true), 100);
    // Members only (the beam on layer 3 left out): the probe from x 350 to 450 meets the wall's
    // box (x 400..600); lengthened to 1450 it crosses the wall at 400 and 600: 200 wide.
    EXPECT_EQ(MeasureSupportAcross(sys::Point2d(350, 500), sys::Point2d(450, 500), false), 200);
    // The probe from (380, 990) to (420, 1030) meets the wall's box at its corner, but its line
    // y = x + 610 passes above the corner (400, 1000): no crossing.
    EXPECT_EQ(MeasureSupportAcross(sys::Point2d(380, 990), sys::Point2d(420, 1030), false), -2);
    EXPECT_EQ(MeasureSupportAcross(sys::Point2d(3000, 500), sys::Point2d(3100, 500), true), -1) << "no slab there";
    // The probe from (300, -100) to (400, 0), on the line y = x - 400, enters the wall at its
    // corner (400, 0), met by both edges there, and leaves it at (600, 200): the width across
    // is the diagonal sqrt(200² + 200²) = 282.84, 283, the corner's two crossings one point.
    EXPECT_EQ(MeasureSupportAcross(sys::Point2d(300, -100), sys::Point2d(400, 0), false), 283);
}

} // namespace
} // namespace gravik
