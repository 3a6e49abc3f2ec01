// One-way placement between two picked supports: the group runs between the inner faces of the
// outermost beams over the picked range, over a middle beam too; supports that do not run along
// the range give the error box and no group; FootOnLine.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/commands/two_support_placement.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {
namespace {

using testing::SlabHost;

// Stands in for a beam on the floor. The descriptor gives it its class name, and property 4 hands
// out the plan outline, so a test sets nothing but outline.
class TwoSupportPlacementStubBeam final : public sys::Entity {
public:
    static inline const sys::ClassDescriptor Desc{"ZrdFoucs", &sys::Entity::ClassDesc, nullptr};
    std::vector<sys::PolyVertex> outline;
    const sys::ClassDescriptor* GetClassDesc() const override { return &Desc; }
    // For key 4, out must point to a vector of rings; the outline is appended as a copy and
    // whatever the vector already holds is kept. Other keys return false and leave out untouched.
    bool GetProperty(int key, void* out) const override {
        if (key != 4) return false;
        static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(outline);
        return true;
    }
};

// Besides the module-wide settings, this fixture takes over the message box, so an error raised by
// the command is recorded in boxes and can be checked by its text.
class TwoSupports : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleSlabRebarChoices() = SlabRebarChoices{};
        ModuleSlabRebarOptions() = SlabRebarOptions{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
        // The hook holds the address of boxes, a member of this fixture. It has to be taken off in
        // TearDown, before that member is destroyed, or a later box would write into freed memory.
        PlatformSetMessageBoxHook(&Answer, &boxes);
    }
    void TearDown() override {
        PlatformSetMessageBoxHook(nullptr, nullptr);
        ModuleSlabRebarChoices() = SlabRebarChoices{};
        ModuleSlabRebarOptions() = SlabRebarOptions{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
    }
    // Static because the hook is a plain function pointer; the list comes back through context,
    // whose type must match what SetUp passes. A null text is recorded as an empty string, so the
    // number of boxes still counts.
    static int CALLBACK Answer(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
        static_cast<std::vector<std::wstring>*>(context)->push_back(text != nullptr ? text : L"");
        return IDOK;
    }
    // A 200 wide beam along X with its centre line at y, or along Y at x.
    std::uint64_t Beam(double at, bool alongX) {
        auto beam = std::make_unique<TwoSupportPlacementStubBeam>();
        // With at = 1000 and alongX false, the outline covers x 900 to 1100 and y 0 to 6000.
        if (alongX)
            beam->outline = {sys::PolyVertex(0, at - 100), sys::PolyVertex(6000, at - 100),
                             sys::PolyVertex(6000, at + 100), sys::PolyVertex(0, at + 100)};
        else
            beam->outline = {sys::PolyVertex(at - 100, 0), sys::PolyVertex(at + 100, 0),
                             sys::PolyVertex(at + 100, 6000), sys::PolyVertex(at - 100, 6000)};
        // The returned id is what a test puts into the editor's queued selection.
        return host.database.Put(std::move(beam), SlabHost::kFloor);
    }
    // Looks only at the fixture's own host. The tests that create a fresh host for each case have
    // to repeat this loop on that host.
    std::vector<ZSteel*> Groups(const char* className) {
        std::vector<ZSteel*> groups;
        for (std::uint64_t id : host.Floor().entities)
            if (sys::HandledObject* o = host.database.GetObject(id); o != nullptr && o->IsKindOfName(className))
                groups.push_back(static_cast<ZSteel*>(o));
        return groups;
    }
    std::vector<std::wstring> boxes;
    SlabHost host;
};

TEST_F(TwoSupports, TheBarsRunBetweenTheInnerFacesOverThePickedRange) {
    struct Case {
        std::vector<double> beams; // centre lines along X
        bool topBars;
        const char* className;
        int kind;
        double from, to; // the bars' ends once the group has fitted them into the beams
    } cases[] = {
        {{0, 4000}, false, "ZDJSteel", 1, 0, 4000},
        {{0, 2000, 4000}, false, "ZDJSteel", 1, 0, 4000}, // over the middle beam
        // Top bars reach 200 − 50 beyond each inner face (y 100 and 3900).
        {{0, 4000}, true, "ZMJSteel", 2, -50, 4050},
    };
    for (const Case& c : cases) {
        // A new host for each case keeps the groups, prompts and commits of the case before out of
        // the counts. The command takes no host as an argument, so the one created last has to be
        // the one it works on.
        SlabHost fresh;
        ModuleSlabRebarPageData().TopBars = c.topBars;
        ModuleSlabRebarChoices().yNotation = L"C10@150";
        std::vector<std::uint64_t> ids;
        for (double y : c.beams) {
            auto beam = std::make_unique<TwoSupportPlacementStubBeam>();
            beam->outline = {sys::PolyVertex(0, y - 100), sys::PolyVertex(6000, y - 100),
                             sys::PolyVertex(6000, y + 100), sys::PolyVertex(0, y + 100)};
            ids.push_back(fresh.database.Put(std::move(beam), SlabHost::kFloor));
        }
        // The queue has to follow the command's requests: first the supports, then the two points
        // of the range, then the end of input that stops the repeated asking.
        fresh.editor.selections.push_back(ids);
        // Picked from right to left; the spread is still expected as 1000 to 5000.
        fresh.editor.Pick(5000, 1000);
        fresh.editor.Pick(1000, 1000);
        fresh.editor.End();
        TwoSupportPlacement();
        std::vector<ZSteel*> groups;
        for (std::uint64_t id : fresh.Floor().entities)
            if (sys::HandledObject* o = fresh.database.GetObject(id); o != nullptr && o->IsKindOfName(c.className))
                groups.push_back(static_cast<ZSteel*>(o));
        ASSERT_EQ(groups.size(), 1u) << c.beams.size();
        const ZSteel& g = *groups.front();
        EXPECT_EQ(g.kind, c.kind);
        EXPECT_EQ(g.spacing, 150) << "bars along Y take the Y notation";
        EXPECT_NEAR(std::min(g.firstStart.y, g.firstEnd.y), c.from, 1e-6) << c.beams.size();
        EXPECT_NEAR(std::max(g.firstStart.y, g.firstEnd.y), c.to, 1e-6) << c.beams.size();
        EXPECT_NEAR(std::min(g.firstStart.x, g.lastStart.x), 1000, 1e-6);
        EXPECT_NEAR(std::max(g.firstStart.x, g.lastStart.x), 5000, 1e-6);
        EXPECT_NEAR(g.firstStart.x, g.firstEnd.x, 1e-6) << "the bars run along Y";
        // boxes belongs to the fixture and is not emptied between the cases, so this covers the
        // earlier cases as well.
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(fresh.database.commits, 1);
    }
}

// With 连续 the first span is followed by further ranges of the same length along the first
// face, and the command then ends instead of asking for supports again; without it, it asks.
TEST_F(TwoSupports, TheContinuousOptionFollowsTheFirstSpanWithRangesOfItsLength) {
    // The same input is used for both settings, so the different number of groups and prompts
    // comes from the option alone.
    for (const bool continuous : {true, false}) {
        SlabHost fresh;
        ModuleSlabRebarOptions().continuous = continuous;
        ModuleSlabRebarChoices().yNotation = L"C10@150";
        std::vector<std::uint64_t> ids;
        for (double y : {0.0, 4000.0}) {
            auto beam = std::make_unique<TwoSupportPlacementStubBeam>();
            // The beams are 9000 long so that the further range, x 6000 to 7000, still lies over
            // them.
            beam->outline = {sys::PolyVertex(0, y - 100), sys::PolyVertex(9000, y - 100),
                             sys::PolyVertex(9000, y + 100), sys::PolyVertex(0, y + 100)};
            ids.push_back(fresh.database.Put(std::move(beam), SlabHost::kFloor));
        }
        fresh.editor.selections.push_back(ids);
        fresh.editor.Pick(1000, 1000);
        fresh.editor.Pick(3000, 1000);
        // The y values 2000 and 2500 differ from each other and from the first span; only the x
        // values count, because the points are dropped onto the first face, which runs along X.
        fresh.editor.Pick(6000, 2000); // a further range, with 连续
        fresh.editor.Pick(7000, 2500);
        fresh.editor.End();
        TwoSupportPlacement();
        std::vector<ZSteel*> groups;
        for (std::uint64_t id : fresh.Floor().entities)
            if (sys::HandledObject* o = fresh.database.GetObject(id); o != nullptr && o->IsKindOfName("ZDJSteel"))
                groups.push_back(static_cast<ZSteel*>(o));
        // The support prompt serves as a counter of how often the command started: 1 means it
        // ended after one pass, 2 that it came round again and stopped at the end of input.
        const auto asked = std::count(fresh.editor.prompts.begin(), fresh.editor.prompts.end(), L"选取墙或梁模型");
        if (continuous) {
            ASSERT_EQ(groups.size(), 2u);
            const ZSteel& second = *groups[1];
            EXPECT_NEAR(std::min(second.firstStart.x, second.lastStart.x), 6000, 1e-6);
            EXPECT_NEAR(std::max(second.firstStart.x, second.lastStart.x), 7000, 1e-6);
            // Compared with the first group and not with a fixed number, since the rule is that a
            // further range takes over the bar length of the first span.
            EXPECT_NEAR(std::fabs(second.firstEnd.y - second.firstStart.y),
                        std::fabs(groups[0]->firstEnd.y - groups[0]->firstStart.y), 1e-6)
                << "the same length as the first span's bars";
            EXPECT_EQ(asked, 1) << "the command ends after the continuation";
        } else {
            EXPECT_EQ(groups.size(), 1u);
            EXPECT_EQ(asked, 2) << "the command starts again";
        }
    }
}

TEST_F(TwoSupports, SupportsAcrossTheRangeGiveTheErrorBoxAndNoGroup) {
    // These beams run along Y and cover x 900 to 1100 and 4900 to 5100. The range below runs along
    // X from 2000 to 4000, at right angles to them, so neither can bound bars laid across that
    // range.
    const std::uint64_t a = Beam(1000, false), b = Beam(5000, false);
    host.editor.selections.push_back({a, b});
    // A range along X, across the two beams along Y.
    host.editor.Pick(2000, 3000);
    host.editor.Pick(4000, 3000);
    host.editor.End();
    TwoSupportPlacement();
    EXPECT_TRUE(Groups("ZDJSteel").empty());
    // Exactly one box: the refusal is reported once, and the end of input that follows adds no
    // second message.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], L"选取支座错误");
}

TEST_F(TwoSupports, EachContinuousRangeIsProjectedOntoTheFirstFaceAndGetsTheSameLength) {
    // Points are taken in pairs, one group for each pair. The first pair is picked backwards and
    // at two heights, 1500 and 700; both drop to y 100, leaving the spread 2000 to 3000.
    host.editor.Pick(3000, 1500);
    host.editor.Pick(2000, 700);
    host.editor.Pick(4000, 2000);
    host.editor.Pick(5000, 2000);
    host.editor.End();
    // Called directly, without a first span being placed. The two points are the ends of that
    // span's bar: the first fixes the face at y 100, and their distance, 3900 - 100 = 3800, is the
    // length each group gets.
    ContinuousPlacement(host.database, L"C8@200", {1000, 100}, {1000, 3900});
    std::vector<ZSteel*> groups = Groups("ZDJSteel");
    ASSERT_EQ(groups.size(), 2u);
    // One commit for each range, so a group already placed does not depend on the ranges picked
    // after it.
    EXPECT_EQ(host.database.commits, 2);
    const double spreads[2][2] = {{2000, 3000}, {4000, 5000}};
    for (int i = 0; i < 2; ++i) {
        const ZSteel& g = *groups[i];
        EXPECT_NEAR(std::min(g.firstStart.x, g.lastStart.x), spreads[i][0], 1e-6) << i;
        EXPECT_NEAR(std::max(g.firstStart.x, g.lastStart.x), spreads[i][1], 1e-6) << i;
        EXPECT_NEAR(g.firstStart.x, g.firstEnd.x, 1e-6) << "the bars run along Y";
        // 3800 from the face at y 100, less the group's own 25 a side without supports.
        EXPECT_NEAR(std::min(g.firstStart.y, g.firstEnd.y), 125, 1e-6) << i;
        // 100 + 3800 - 25 = 3875. No beams are on the floor in this test, so the group has none to
        // fit its bars into and shortens them instead.
        EXPECT_NEAR(std::max(g.firstStart.y, g.firstEnd.y), 3875, 1e-6) << i;
    }
}

TEST(FootOnLine, ThePointDropsOntoTheLine) {
    sys::Point2d p(3, 4);
    // The point is changed in place. Here the share along the line is (3 * 10 + 4 * 0) / 100 =
    // 0.3, which gives (3, 0).
    FootOnLine(p, {0, 0}, {10, 0});
    EXPECT_NEAR(p.x, 3, 1e-12);
    EXPECT_NEAR(p.y, 0, 1e-12);
    sys::Point2d q(0, 2);
    // A sloping line, where dropping one coordinate would not be enough: (0 * 1 + 2 * 1) / 2 = 1,
    // so the foot is (1, 1) and both coordinates change.
    FootOnLine(q, {0, 0}, {1, 1});
    EXPECT_NEAR(q.x, 1, 1e-12);
    EXPECT_NEAR(q.y, 1, 1e-12);
}

} // namespace
} // namespace gravik
