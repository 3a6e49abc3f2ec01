// Lowered slabs drawn on a host slab: the host cut where the area reaches its edge, the inner
// edges pushed under the host by its thickness (at least 150), number and thickness taken
// from the host, the panel's elevation difference as the top offset.
#include <algorithm>

#include <gtest/gtest.h>

#include "host/shell/geometry_factories.h"
#include "plugins/gravik/commands/lowered_slabs.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "plugins/gravik/slab/gravik.h"

namespace gravik {
namespace {

using testing::SlabHost;

// A polygon difference that answers a scripted result and records its operands.
class ScriptedPaths final : public sys::PathFactory {
public:
    // Has to be set before the command runs; it is handed out unchanged for whatever operands
    // arrive.
    sys::PolygonPaths answer;
    // These hold the operands of the latest difference and stay empty if none was asked for.
    sys::PolygonPath subject, clip;
    // Every operation except the difference of two single paths reports failure, so a command that
    // took another route would get no polygon from here.
    bool UnionPathsPaths(const sys::PolygonPaths&, const sys::PolygonPaths&, sys::PolygonPaths&) override { return false; }
    bool UnionPathsPath(const sys::PolygonPaths&, const sys::PolygonPath&, sys::PolygonPaths&) override { return false; }
    bool UnionPathPaths(const sys::PolygonPath&, const sys::PolygonPaths&, sys::PolygonPaths&) override { return false; }
    bool UnionPathPath(const sys::PolygonPath&, const sys::PolygonPath&, sys::PolygonPaths&) override { return false; }
    bool DifferencePathsPaths(const sys::PolygonPaths&, const sys::PolygonPaths&, sys::PolygonPaths&) override {
        return false;
    }
    bool DifferencePathsPath(const sys::PolygonPaths&, const sys::PolygonPath&, sys::PolygonPaths&) override {
        return false;
    }
    bool DifferencePathPaths(const sys::PolygonPath&, const sys::PolygonPaths&, sys::PolygonPaths&) override {
        return false;
    }
    bool DifferencePathPath(const sys::PolygonPath& s, const sys::PolygonPath& c, sys::PolygonPaths& out) override {
        subject = s;
        clip = c;
        out = answer;
        return true;
    }
    bool IntersectionPathsPaths(const sys::PolygonPaths&, const sys::PolygonPaths&, sys::PolygonPaths&) override {
        return false;
    }
    bool IntersectionPathsPath(const sys::PolygonPaths&, const sys::PolygonPath&, sys::PolygonPaths&) override {
        return false;
    }
    bool IntersectionPathPaths(const sys::PolygonPath&, const sys::PolygonPaths&, sys::PolygonPaths&) override {
        return false;
    }
    bool IntersectionPathPath(const sys::PolygonPath&, const sys::PolygonPath&, sys::PolygonPaths&) override {
        return false;
    }
};

class Lowered : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleSlabLayoutSettings() = SlabLayoutSettings{};
        // The application gets a bare pointer; the fixture keeps ownership of paths. It must be in
        // place before DrawLoweredSlabs asks for a difference.
        host.app.paths = &paths;
    }
    void TearDown() override { ModuleSlabLayoutSettings() = SlabLayoutSettings{}; }
    // The thickness is the parameter because it sets how far the lowered slab reaches under the
    // host: 200 gives 200, while 120 is raised to 150.
    std::uint64_t Host(std::int32_t thickness) {
        std::vector<sys::Point2d> points = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
        auto slab = std::make_unique<Gravik>(points.data(), 4, false);
        slab->SetNumber(L"B7");
        slab->SetThickness(thickness);
        return host.database.Put(std::move(slab), SlabHost::kFloor);
    }
    // Host and lowered slab are both Gravik objects, so the Lowered() flag is what tells them
    // apart. Returns the first match in the floor's order, or null when none was made.
    Gravik* LoweredSlab() {
        for (std::uint64_t id : host.Floor().entities)
            if (auto* slab = dynamic_cast<Gravik*>(host.database.GetObject(id)); slab && slab->Lowered()) return slab;
        return nullptr;
    }
    SlabHost host;
    ScriptedPaths paths;
};

// Keeps only the vertex positions, in outline order, so comparisons depend on the starting corner
// too.
std::vector<sys::Point2d> Points(const Gravik& slab) {
    std::vector<sys::Point2d> points;
    for (const sys::PolyVertex& v : slab.Outline()) points.push_back(v.point);
    return points;
}

TEST_F(Lowered, AnAreaAtTheHostsEdgeCutsItAndReachesUnderIt) {
    const std::uint64_t id = Host(200);
    ModuleSlabLayoutSettings().elevation = -50;
    // The scripted remainder is the host with a notch from x 2000 to 4000 and y 3000 to 4000. Its
    // eight corners are what the outline count below looks for.
    paths.answer = {{{0, 0}, {6000, 0}, {6000, 4000}, {4000, 4000}, {4000, 3000}, {2000, 3000}, {2000, 4000}, {0, 4000}}};
    // A rectangle from (2000, 3000) to (4000, 4000), its top on the host's top edge.
    host.editor.Pick(2000, 3000);
    // Two picks give opposite corners of the rectangle, and End() then stops the command from
    // asking for another one.
    host.editor.Pick(4000, 4000);
    host.editor.End();
    DrawLoweredSlabs();
    Gravik* lowered = LoweredSlab();
    ASSERT_NE(lowered, nullptr);
    EXPECT_EQ(lowered->Number(), L"B7");
    EXPECT_EQ(lowered->Thickness(), 200);
    EXPECT_EQ(lowered->TopOffset(), -50);
    // The bottom, right and left edges move out by 200; the top edge on the boundary stays.
    EXPECT_EQ(Points(*lowered), (std::vector<sys::Point2d>{{4200, 2800}, {4200, 4000}, {1800, 4000}, {1800, 2800}}));
    // Also shows that the difference was really requested, since clip starts out empty, and it
    // guards the index on the next line.
    ASSERT_EQ(paths.clip.size(), 4u);
    EXPECT_EQ(paths.clip[2], sys::Point2d(4000, 4002)) << "the boundary edge taken 2 beyond the host";
    // Looked up again under the id from before the command: the host is changed in place and keeps
    // its identity.
    const Gravik& cut = *static_cast<Gravik*>(host.database.GetObject(id));
    EXPECT_EQ(cut.Outline().size(), 8u);
    // (3000, 2000) is the centre of the uncut 6000 × 4000 outline, and it lies below the notch,
    // which begins at y 3000.
    EXPECT_EQ(cut.LabelPoint(), sys::Point2d(3000, 2000)) << "the host's label point stays";
}

TEST_F(Lowered, AThinHostStillGets150AndAnAreaInsideKeepsTheHostWhole) {
    const std::uint64_t id = Host(120);
    // Two paths: the full outline and, running the other way round, the hole. The host must come
    // out with its four corners, so the hole is not cut into it.
    paths.answer = {{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, {{1000, 1000}, {1000, 2000}, {2000, 2000}, {2000, 1000}}};
    host.editor.Pick(1000, 1000);
    host.editor.Pick(2000, 2000);
    host.editor.End();
    DrawLoweredSlabs();
    Gravik* lowered = LoweredSlab();
    ASSERT_NE(lowered, nullptr);
    // 120 is below the minimum, so all four sides move out by 150: 1000 - 150 = 850 and 2000 + 150
    // = 2150. None stays put, as none lies on the host's boundary.
    EXPECT_EQ(Points(*lowered), (std::vector<sys::Point2d>{{2150, 850}, {2150, 2150}, {850, 2150}, {850, 850}}));
    EXPECT_EQ(static_cast<Gravik*>(host.database.GetObject(id))->Outline().size(), 4u);
}

TEST_F(Lowered, NoHostUnderTheAreaIsReported) {
    // No slab has been put on the floor in this test, so any area would lack a host.
    host.editor.Pick(10000, 10000);
    host.editor.Pick(11000, 11000);
    host.editor.End();
    DrawLoweredSlabs();
    EXPECT_EQ(LoweredSlab(), nullptr);
    const std::vector<std::wstring>& prompts = host.app.prompts;
    // Searched for among all the prompts, because the command also says other things and the
    // position of this message is not fixed.
    EXPECT_NE(std::find(prompts.begin(), prompts.end(), L"!降板布置不成功,请重新操作!"), prompts.end());
    // A failed placement still closes its transaction with a commit, so the count is 1 and not 0.
    EXPECT_EQ(host.database.commits, 1) << "committed with nothing changed";
}

} // namespace
} // namespace gravik
