// 手动布置 of support top bars: a stretch picked along a beam gives one ZGJSteel across the beam,
// each side by its rule; the 盖筋 box's lengths; a cancelled pick ends the command.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/manual_top_bars.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {
namespace {

using testing::SlabHost;

// A beam of another module as the slab commands see it: by its class name, its outline under key 4.
class StubBeam final : public sys::Entity {
public:
    // The descriptor is all that marks this object as a beam; there is no beam type to cast to.
    static inline const sys::ClassDescriptor Desc{"ZrdFoucs", &sys::Entity::ClassDesc, nullptr};
    std::vector<sys::PolyVertex> outline;
    const sys::ClassDescriptor* GetClassDesc() const override { return &Desc; }
    bool GetProperty(int key, void* out) const override {
        if (key != 4) return false;
        // The caller must pass a list of outlines for key 4, as the cast from void* is unchecked.
        // The outline is appended, so one list can gather several beams.
        static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(outline);
        return true;
    }
};

class ManualTopBars : public ::testing::Test {
protected:
    // Choices, page data and project settings are module-wide and the tests overwrite the latter
    // two, so all three return to their defaults on both sides of each test.
    void SetUp() override {
        ModuleSlabRebarChoices() = SlabRebarChoices{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
        ModuleSlabProjectSettings() = SlabProjectSettings{};
    }
    void TearDown() override {
        ModuleSlabRebarChoices() = SlabRebarChoices{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
        ModuleSlabProjectSettings() = SlabProjectSettings{};
    }
    // A beam along X, its centre line at y 0.
    void Beam(double width) {
        auto beam = std::make_unique<StubBeam>();
        const double h = width / 2;
        // The beam runs from x -1000 to 5000, so stretches picked between 0 and 4000 lie wholly
        // along it, with the faces at half the width on either side of y 0.
        beam->outline = {sys::PolyVertex(-1000, -h), sys::PolyVertex(5000, -h), sys::PolyVertex(5000, h),
                         sys::PolyVertex(-1000, h)};
        host.database.Put(std::move(beam), SlabHost::kFloor);
    }
    std::vector<ZSteel*> Groups() {
        std::vector<ZSteel*> groups;
        for (std::uint64_t id : host.Floor().entities) {
            sys::HandledObject* o = host.database.GetObject(id);
            // The name test makes the static_cast to the common base ZSteel valid.
            if (o != nullptr && o->IsKindOfName("ZGJSteel")) groups.push_back(static_cast<ZSteel*>(o));
        }
        return groups;
    }
    SlabHost host;
};

TEST_F(ManualTopBars, AStretchAlongABeamGivesOneGroupAcrossIt) {
    struct Case {
        const char* box;
        const wchar_t* middleRule;
        const wchar_t* edgeRule;
        // Measured from the centre line, so they depend on the rule. With a 200 wide beam, 到支座边
        // adds the half width, 1000 + 100 = 1100, while 到支座中 leaves 1000.
        double from, to; // the first bar's ends across the beam
        // The lengths as typed in the box, without the half width. The first row therefore keeps
        // 1000 although its bar ends at 1100.
        std::int32_t left, right; // the lengths the group keeps
    } cases[] = {
        {"C10@200,1000,1000", L"到支座边", L"到支座边", -1100, 1100, 1000, 1000},
        {"C10@200,1000,1000", L"到支座中", L"到支座边", -1000, 1000, 1000, 1000},
        {"C10@200,1000,800", L"到支座边", L"到支座边", -1100, 900, 1000, 800},
        {"C10@200", L"到支座边", L"到支座边", -600, 600, 500, 500}, // the unmarked 500 each side
    };
    for (const Case& c : cases) {
        // A new host for each row, so the commit and prompt counts below start from zero and no
        // earlier group is found.
        SlabHost fresh;
        const double h = 100;
        auto beam = std::make_unique<StubBeam>();
        beam->outline = {sys::PolyVertex(-1000, -h), sys::PolyVertex(5000, -h), sys::PolyVertex(5000, h),
                         sys::PolyVertex(-1000, h)};
        fresh.database.Put(std::move(beam), SlabHost::kFloor);
        // Widens the text character by character, which works because the box strings are plain
        // ASCII.
        ModuleSlabRebarPageData().SupportTop = std::wstring(c.box, c.box + std::strlen(c.box));
        // Only this rule differs between the first two rows, and the bar's ends move by 100 with
        // it; the edge rule is the same in all four.
        ModuleSlabProjectSettings().MiddleDimension = c.middleRule;
        ModuleSlabProjectSettings().EdgeDimension = c.edgeRule;
        // Picked from right to left, yet the first length still falls on the y-negative side: with
        // 1000,800 the bar runs from -1100 to 900. The test without a support picks from left to
        // right and finds its first length on that side as well.
        fresh.editor.Pick(3000, 0);
        fresh.editor.Pick(0, 0);
        fresh.editor.End();
        PlaceTopBarManual();
        std::vector<ZSteel*> groups;
        for (std::uint64_t id : fresh.Floor().entities)
            if (sys::HandledObject* o = fresh.database.GetObject(id); o != nullptr && o->IsKindOfName("ZGJSteel"))
                groups.push_back(static_cast<ZSteel*>(o));
        ASSERT_EQ(groups.size(), 1u) << c.box;
        const ZSteel& g = *groups.front();
        EXPECT_EQ(g.kind, 3);
        // Taking the minimum and maximum leaves open which end of the bar is stored as the start.
        EXPECT_NEAR(std::min(g.firstStart.y, g.firstEnd.y), c.from, 1e-6) << c.box;
        EXPECT_NEAR(std::max(g.firstStart.y, g.firstEnd.y), c.to, 1e-6) << c.box;
        EXPECT_NEAR(g.firstStart.x, g.firstEnd.x, 1e-6) << "the bars run across the beam";
        EXPECT_EQ(g.leftEnd, ModuleSlabProjectSettings().MidSlabHook);
        // Must hold before supportMarks[0] is read below.
        ASSERT_EQ(g.supportMarks.size(), 1u) << c.box;
        EXPECT_EQ(g.supportMarks[0].front, c.left) << c.box;
        EXPECT_EQ(g.supportMarks[0].back, c.right) << c.box;
        EXPECT_EQ(fresh.database.commits, 1);
        EXPECT_EQ(fresh.editor.prompts.size(), 3u) << "start, end, then the cancelled start";
    }
}

TEST_F(ManualTopBars, EachPickedStretchIsItsOwnTransaction) {
    Beam(200);
    host.editor.Pick(0, 0);
    host.editor.Pick(1000, 0);
    host.editor.Pick(2000, 0);
    host.editor.Pick(3000, 0);
    host.editor.Pick(4000, 0); // the second pick of a third stretch is cancelled
    // Five picks make two whole stretches and half of a third. The half leaves neither a group nor
    // a commit, so both counts are 2.
    PlaceTopBarManual();
    EXPECT_EQ(Groups().size(), 2u);
    EXPECT_EQ(host.database.commits, 2);
    EXPECT_EQ(host.editor.prompts.front(), L"拾取布筋起点");
    EXPECT_EQ(host.editor.prompts[1], L"拾取布筋终点");
}

TEST_F(ManualTopBars, WithoutASupportTheBarIsCentredOnTheStretch) {
    // The 0 is a real length, not a missing one. With no beam on the floor there is no half width
    // to add, so the bar reaches 800 to one side of the picked line at y 0 and ends on that line
    // at the other.
    ModuleSlabRebarPageData().SupportTop = L"C10@200,800,0";
    host.editor.Pick(0, 0);
    host.editor.Pick(3000, 0);
    // No End() is queued here; the command also stops when the picks run out.
    PlaceTopBarManual();
    ASSERT_EQ(Groups().size(), 1u);
    const ZSteel& g = *Groups().front();
    EXPECT_NEAR(std::min(g.firstStart.y, g.firstEnd.y), -800, 1e-6);
    EXPECT_NEAR(std::max(g.firstStart.y, g.firstEnd.y), 0, 1e-6);
}

TEST_F(ManualTopBars, ABoxWithoutASpecStillLaysAGroupWithNoNotation) {
    // 200 wide beam under the stretch, 到支座边 both sides, both lengths the unmarked 500: each
    // side runs 500 from the beam face, 500 + 200 / 2 = 600 from its centre line.
    for (const wchar_t* text : {L"", L"abc"}) {
        SlabHost fresh;
        auto beam = std::make_unique<StubBeam>();
        beam->outline = {sys::PolyVertex(-1000, -100), sys::PolyVertex(5000, -100), sys::PolyVertex(5000, 100),
                         sys::PolyVertex(-1000, 100)};
        fresh.database.Put(std::move(beam), SlabHost::kFloor);
        ModuleSlabRebarPageData().SupportTop = text;
        fresh.editor.Pick(0, 0);
        fresh.editor.Pick(3000, 0);
        PlaceTopBarManual();
        // Guards front() on the next line, and shows that unusable box text does not stop the
        // command before its first question.
        ASSERT_FALSE(fresh.editor.prompts.empty()) << "the picks are asked";
        EXPECT_EQ(fresh.editor.prompts.front(), L"拾取布筋起点");
        std::vector<ZSteel*> groups;
        for (std::uint64_t id : fresh.Floor().entities)
            if (sys::HandledObject* o = fresh.database.GetObject(id); o != nullptr && o->IsKindOfName("ZGJSteel"))
                groups.push_back(static_cast<ZSteel*>(o));
        // The message prints the text's length, 0 or 3, which is enough to tell the two inputs
        // apart.
        ASSERT_EQ(groups.size(), 1u) << "[" << std::wstring(text).size() << "]";
        const ZSteel& g = *groups.front();
        // The spacing is 0 because neither text yields a spec, yet the group is made and its
        // geometry is complete.
        EXPECT_EQ(g.spec.Spacing(), 0) << "no bar spec";
        EXPECT_NEAR(std::min(g.firstStart.y, g.firstEnd.y), -600, 1e-6);
        EXPECT_NEAR(std::max(g.firstStart.y, g.firstEnd.y), 600, 1e-6);
        ASSERT_EQ(g.supportMarks.size(), 1u);
        EXPECT_EQ(g.supportMarks[0].front, 500);
        EXPECT_EQ(g.supportMarks[0].back, 500);
    }
}

TEST(TopBarBox, TheSpecAndItsLengths) {
    struct Case {
        const wchar_t* text;
        const wchar_t* notation;
        std::int32_t left, right;
    } cases[] = {
        {L"C10@200,1500,1200", L"C10@200", 1500, 1200},
        {L"C10@200", L"C10@200", 500, 500},
        {L"C10-200,1500", L"C10@200", 1500, 0},
        {L"C10@200,0,1200", L"C10@200", 0, 1200},
        {L"abc", L"", 500, 500}, // no spec: the lengths stay unmarked, as the panel's runner leaves them
    };
    for (const Case& c : cases) {
        // 500 is the fallback for unmarked lengths. It fills both sides only when no length was
        // read: C10-200,1500 gives 1500 and 0, not 1500 and 500, and a typed 0 stays 0. The
        // notation comes back with @ even where the text had a dash.
        const TopBarBox box = ReadTopBarBox(c.text, 500);
        EXPECT_EQ(box.notation, c.notation) << c.text;
        EXPECT_EQ(box.left, c.left) << c.text;
        EXPECT_EQ(box.right, c.right) << c.text;
    }
}

} // namespace
} // namespace gravik
