// The stirrup zones of the column rebar editor: the zones made from the beams at the column,
// the dimension chain, the in-place edits with their undo, and the foundation stirrups.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/rebar_editor/tests/recording_render.h"
#include "tolvek/sys/entity/entity.h"
#include "plugins/pellimor/rebar_editor/foundation_stirrup_levels.h"
#include "plugins/pellimor/rebar_editor/view_gu_jin.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {
namespace {

using testing::StubMember;
using Zones = std::vector<ColumnZone>;

// Gives both ends the same fixed length, so the expected zones follow from plain subtraction and
// do not depend on the length formula.
ColumnFloorSettings FixedDenseZones(const wchar_t* length) {
    ColumnFloorSettings s;
    s.topDenseZone = length;
    s.bottomDenseZone = length;
    return s;
}

// The beam reaches the column top and is dropped from the joints; the top joint zone comes from
// topJointHeight instead: 3000 - 500 = 2500. The upper zone hangs below it, 2500 - 500 = 2000, and
// the middle is what remains, 2500 - 500 - 500 = 1500.
TEST(GuJinZones, ATopJointOfFiveHundredOverThreeThousand) {
    View_GuJin view;
    view.topJointHeight = 500;
    const ColumnFloorSettings settings = FixedDenseZones(L"500");
    // The beam at the top stands for the top joint zone.
    view.SetZones({{2500, 3000}}, 0, 3000, &settings, 400);
    EXPECT_EQ(view.zones, (Zones{{0, 500}, {2000, 2500}, {2500, 3000}}));
    EXPECT_EQ(view.DimensionLengths(0, 3000), (std::vector<std::int64_t>{500, 500, 1500, 500}))
        << "top joint, upper, the middle, lower";
}

// The order of the result is part of the check: lower zone, upper zone, the joints kept, then the
// top joint when its height is not 0. Joints come in absolute heights and leave relative to the
// base.
TEST(GuJinZones, JointsAreMergedRaisedToTheBaseAndTheOneAtTheTopDropped) {
    struct Case {
        const char* what;
        Zones joints;
        std::int32_t topJoint;
        Zones zones;
    };
    // With base 10000 and height 3000, a joint counts as the top one when its end is at 2500 or
    // more. So 12500 goes and 12499 stays as 2499. In the first case 11800 to 12000 becomes 1800
    // to 2000 and joins 1400 to 1800 as 1400 to 2000.
    const Case cases[] = {
        {"two touching joints merge, made relative to the base", {{11800, 12000}, {11400, 11800}}, 0,
         {{0, 500}, {2500, 3000}, {1400, 2000}}},
        {"a joint from below the base starts at the base", {{9500, 10300}}, 0, {{0, 500}, {2500, 3000}, {0, 300}}},
        {"a joint ending 500 below the top is the top one", {{11400, 11800}, {12000, 12500}}, 400,
         {{0, 500}, {2100, 2600}, {1400, 1800}, {2600, 3000}}},
        {"one ending 501 below the top is kept", {{12000, 12499}}, 0, {{0, 500}, {2500, 3000}, {2000, 2499}}},
        {"only the first at the top goes", {{12600, 12700}, {12900, 13000}}, 0,
         {{0, 500}, {2500, 3000}, {2900, 3000}}},
    };
    const ColumnFloorSettings settings = FixedDenseZones(L"500");
    for (const Case& c : cases) {
        // Each case gets a new view, so neither lengths nor zones carry over from the one before.
        View_GuJin view;
        view.topJointHeight = c.topJoint;
        view.SetZones(c.joints, 10000, 3000, &settings, 400);
        EXPECT_EQ(view.zones, c.zones) << c.what;
    }
}

TEST(GuJinZones, WithoutRecomputingTheStoredLengthsAreKept) {
    View_GuJin view;
    view.lowerDenseLength = 700;
    view.upperDenseLength = 800;
    view.topJointHeight = 600;
    // Null settings mean that nothing is recomputed: the zones are laid out from the lengths
    // already in the view. The top joint starts at 3000 - 600 = 2400 and the upper zone at 2400 -
    // 800 = 1600.
    view.SetZones({}, 0, 3000, nullptr, 0);
    EXPECT_EQ(view.zones, (Zones{{0, 700}, {1600, 2400}, {2400, 3000}}));
    // Hn = 2400, Hc 400: max(Hc, Hn / 6, 500) = 500.
    const ColumnFloorSettings settings;
    view.SetZones({}, 0, 3000, &settings, 400);
    EXPECT_EQ(view.lowerDenseLength, 500);
    EXPECT_EQ(view.upperDenseLength, 500);
}

// With a bottom cover of 150 the first stirrup lies 100 below the foundation's top and the last at
// thickness - 250, so D is thickness - 350. The two ends come first in the result and those
// between follow, which is why the depths are not ascending. At 350 D is 0 and the list is empty;
// at 351 D is 1 and the ends are 100 and 101.
TEST(GuJinFoundation, StirrupsInsideTheFoundation) {
    // The notation goes through the section's own text setter, so the spec has the form a column
    // would hold, counts such as 3C10 included.
    const auto spec = [](const wchar_t* text) {
        ZhuSection section;
        section.SetFoundationStirrupText(text);
        return section.footingStirrupSpec;
    };
    struct Case {
        const char* what;
        std::int32_t thickness;
        sys::RebarSpacingSpec stirrups;
        std::vector<double> depths;
    };
    // A spacing s puts int(D / s + 0.6 - 1) stirrups between the ends, at equal steps. For D 1150
    // and the default 500 that is int(1.9) = 1, at 100 + 575 = 675; for D 650 it is int(0.9) = 0.
    // A count n puts n - 2 between them.
    const Case cases[] = {
        {"a count of three in 1000 (D 650): both ends and one at 325", 1000, spec(L"3C10"), {100, 750, 425}},
        {"a spacing larger than D: the two ends", 1000, spec(L"C10@700"), {100, 750}},
        {"a count of 8: six between, 650 / 7 apart", 1000, spec(L"8C10"),
         {100, 750, 100 + 650.0 / 7, 100 + 2 * 650.0 / 7, 100 + 3 * 650.0 / 7, 100 + 4 * 650.0 / 7,
          100 + 5 * 650.0 / 7, 100 + 6 * 650.0 / 7}},
        {"a count of 2: the two ends", 1000, spec(L"2C10"), {100, 750}},
        {"a spacing of 200: int(650 / 200 + 0.6 - 1) = 2 between", 1000, spec(L"C10@200"),
         {100, 750, 100 + 650.0 / 3, 100 + 2 * 650.0 / 3}},
        {"no notation: a spacing of 500, none between", 1000, sys::RebarSpacingSpec{}, {100, 750}},
        {"no notation in 1500 (D 1150): one between", 1500, sys::RebarSpacingSpec{}, {100, 1250, 675}},
        {"350 leaves no room", 350, spec(L"3C10"), {}},
        {"351 leaves 1 mm", 351, spec(L"C10@200"), {100, 101}},
    };
    for (const Case& c : cases) {
        const std::vector<double> depths = FoundationStirrupDepths(c.thickness, 150, c.stirrups);
        // The sizes must agree before the loop, which indexes both vectors by the same i.
        ASSERT_EQ(depths.size(), c.depths.size()) << c.what;
        for (std::size_t i = 0; i < depths.size(); ++i) EXPECT_NEAR(depths[i], c.depths[i], 1e-9) << c.what;
    }
}

// One floor of 3000 mm at elevation 0 with a 400 x 400 column on it.
class GuJinColumn : public ::testing::Test {
protected:
    // The floor is stored under the same handle that the building lists and the column names as
    // its block; the view needs this link to find the floor and its beams. The top deduction of
    // 600 gives the top joint (2400, 3000). The stored dense lengths of 700 differ from the 500
    // the formula gives, so a test can tell kept lengths from recomputed ones.
    GuJinColumn() : project(L"/tmp") {
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        column.SetBlockHandle(kFloor);
        column.columnType = 3;
        const sys::PolyVertex square[] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
        column.sectionOutlines.emplace_back(square, 4);
        column.section.topDeduction = 600;
        column.section.bottomDenseLength = 700;
        column.section.topDenseLength = 700;
        column.section.footingThickness = 1000;
        column.section.stirrupSpec.Parse(L"C10@100/200");
    }
    // Adds a beam to the floor running along x from -2000 to 2000, with y from 100 to 300, so it
    // crosses the column's square. Bottom and top are heights above the floor.
    void Beam(std::int32_t bottom, std::int32_t top) {
        members.push_back(std::make_unique<StubMember>("ZrdFoucs"));
        // Taken after the push, so the handles start at 0x1001 and stay clear of the floor's 0x200
        // and the plate's 0x700.
        const std::uint64_t handle = 0x1000 + members.size();
        project.document.database.Store(handle, members.back().get());
        floor.entities.push_back(handle);
        members.back()->spans = {{sys::Bound2d({-2000, 100}, {2000, 300}), top - bottom, top,
                                  {sys::PolyVertex(-2000, 100), sys::PolyVertex(2000, 100),
                                   sys::PolyVertex(2000, 300), sys::PolyVertex(-2000, 300)},
                                  bottom}};
    }
    static constexpr std::uint64_t kFloor = 0x200;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    // Owns the beams. The unique_ptr keeps each stub at a fixed address while the vector grows, as
    // the database was given its raw pointer.
    std::vector<std::unique_ptr<StubMember>> members;
    CZhuGouJian column;
};

// Making the view keeps the column's stored lengths of 700, so the upper zone starts at 2400 - 700
// = 1700 and nothing counts as changed. The beam ending at 3000 stands for the top joint, which
// appears once. Rebuild(true) recomputes the lengths: max(400, 2400 / 6, 500) = 500.
TEST_F(GuJinColumn, TheViewTakesTheColumnsValuesAndItsBeams) {
    Beam(1400, 1800);
    Beam(2400, 3000);
    const auto view = View_GuJin::ForColumn(column, nullptr);
    EXPECT_EQ(view->ViewKind(), 3);
    EXPECT_EQ(view->foundationThickness, 1000);
    EXPECT_EQ(view->extensionHeight, 0);
    EXPECT_EQ(view->zones, (Zones{{0, 700}, {1700, 2400}, {1400, 1800}, {2400, 3000}}));
    EXPECT_FALSE(view->IsChanged());
    view->Rebuild(true); // Hn 2400, Hc 400: the floor's default formula gives 500
    EXPECT_EQ(view->zones, (Zones{{0, 500}, {1900, 2400}, {1400, 1800}, {2400, 3000}}));
    EXPECT_TRUE(view->IsChanged()) << "the lengths differ from the column's";
}

TEST_F(GuJinColumn, TheCheckBoxWithoutAColumnAboveTakesOnlyTheTopJointAway) {
    column.upperFloorFlag = 1;
    const auto view = View_GuJin::ForColumn(column, nullptr);
    EXPECT_EQ(view->extensionHeight, 0) << "nothing above to run on into";
    // The toggle also recomputes the lengths. With the top joint at 0 the clear height is 3000,
    // and 3000 / 6 = 500 replaces the stored 700 at both ends.
    view->ToggleExtension();
    EXPECT_EQ(view->extensionHeight, 0);
    EXPECT_EQ(view->topJointHeight, 0);
    EXPECT_EQ(view->zones, (Zones{{0, 500}, {2500, 3000}}));
}

TEST_F(GuJinColumn, EditsInPlaceAreUndoneOneByOne) {
    sys::QuickDraw canvas;
    std::vector<int> targets;
    // The unique_ptr gives the view up here because it is added to the canvas below; the test goes
    // on with the raw pointer.
    View_GuJin* view = View_GuJin::ForColumn(column, nullptr).release();
    view->undoTargets = &targets;
    canvas.AddShape(view);
    const Zones before = view->zones;
    ASSERT_EQ(before, (Zones{{0, 700}, {1700, 2400}, {2400, 3000}}));

    struct Case {
        const char* what;
        std::uint64_t code;
        const wchar_t* text;
        Zones zones;
    };
    // The upper zone is measured down from the top joint. A joint of 800 starts at 2200 and the
    // zone, still 700 long, at 1500. Editing the zone's own length moves only its lower end: 2400
    // - 300 = 2100.
    const Case cases[] = {
        {"a top joint of 800 moves the upper zone down whole", kGuJinTopJoint, L"800",
         {{0, 700}, {1500, 2200}, {2200, 3000}}},
        {"an upper zone of 300.9 is cut to 300", kGuJinUpperDense, L"300.9", {{0, 700}, {2100, 2400}, {2400, 3000}}},
        {"a lower zone of 900", kGuJinLowerDense, L"900", {{0, 900}, {1700, 2400}, {2400, 3000}}},
    };
    // Each edit is undone before the next, so all cases start from the same zones. The undo must
    // also clear the changed state, and a second one must find nothing left.
    for (const Case& c : cases) {
        view->SetText(c.code, c.text, static_cast<unsigned>(std::wcslen(c.text)), &canvas);
        EXPECT_EQ(view->zones, c.zones) << c.what;
        EXPECT_TRUE(view->IsChanged()) << c.what;
        ASSERT_TRUE(canvas.Undo()) << c.what;
        EXPECT_EQ(view->zones, before) << c.what;
        EXPECT_FALSE(view->IsChanged()) << c.what;
        EXPECT_FALSE(canvas.Undo()) << "one record for one edit: " << c.what;
    }
    EXPECT_EQ(targets, (std::vector<int>{2, 2, 2})) << "each edit goes back to the elevation";

    // Done after the targets are compared, so this edit cannot add to the three entries expected
    // there.
    view->SetText(kGuJinFoundationThickness, L"1200", 4, &canvas);
    EXPECT_EQ(view->foundationThickness, 1200);
    EXPECT_EQ(view->zones, before) << "an edit does not make the zones again";
    canvas.Undo();
}

// A length typed on the stirrup view is the number the text begins with, cut to the millimetre,
// 0 when there is none, nothing said: "abc" leaves no lower zone, -300 turns the upper zone over,
// "8OO" is a top joint of 8. A foundation of 1 or 2 mm would mark the column as standing on a
// column or a beam, a negative one the other mark its sign keeps: refused on the prompt line,
// the zones and the thickness staying. The column's zones (0, 700), (1700, 2400), (2400, 3000)
// under a top joint of 600, its foundation 1000.
TEST_F(GuJinColumn, ALengthIsTheNumberTheTextBeginsWith) {
    struct Case {
        std::uint64_t code;
        const wchar_t* text;
        Zones zones;
        std::int32_t thickness;
        const wchar_t* prompt; // null: nothing said
    };
    // The typed number is used as it is, even where the zone loses its meaning: -300 gives 2400 +
    // 300 = 2700, above the zone's upper end of 2400. For the top joint, 8 gives 3000 - 8 = 2992
    // and an upper zone from 2292. The thickness is cut before its range is checked, so 1.9 is
    // refused as 1, while an empty text gives 0, which is allowed.
    const Case cases[] = {
        {kGuJinLowerDense, L"abc", {{0, 0}, {1700, 2400}, {2400, 3000}}, 1000, nullptr},
        {kGuJinUpperDense, L"-300", {{0, 700}, {2700, 2400}, {2400, 3000}}, 1000, nullptr},
        {kGuJinTopJoint, L"8OO", {{0, 700}, {2292, 2992}, {2992, 3000}}, 1000, nullptr},
        {kGuJinFoundationThickness, L"", {{0, 700}, {1700, 2400}, {2400, 3000}}, 0, nullptr},
        {kGuJinFoundationThickness, L"3", {{0, 700}, {1700, 2400}, {2400, 3000}}, 3, nullptr},
        {kGuJinFoundationThickness, L"1.9", {{0, 700}, {1700, 2400}, {2400, 3000}}, 1000,
         L"基础厚度 1 不在 0、3～2147483647 之间，请重新输入"},
        {kGuJinFoundationThickness, L"-1000", {{0, 700}, {1700, 2400}, {2400, 3000}}, 1000,
         L"基础厚度 -1000 不在 0、3～2147483647 之间，请重新输入"},
    };
    for (const Case& c : cases) {
        const std::string name = ::testing::PrintToString(c.text);
        // A new view for each case, since an accepted edit stays in the view and there is no
        // canvas to undo it with.
        std::unique_ptr<View_GuJin> view = View_GuJin::ForColumn(column, nullptr);
        ASSERT_EQ(view->zones, (Zones{{0, 700}, {1700, 2400}, {2400, 3000}}));
        ASSERT_EQ(view->foundationThickness, 1000);
        // The project is shared by all cases, so a prompt from an earlier one would otherwise be
        // counted again.
        project.app.prompts.clear();
        view->SetText(c.code, c.text, static_cast<unsigned>(std::wcslen(c.text)), nullptr);
        EXPECT_EQ(view->zones, c.zones) << name;
        EXPECT_EQ(view->foundationThickness, c.thickness) << name;
        // A refused text must leave the view unchanged, so the changed state and the prompt
        // exclude each other.
        EXPECT_EQ(view->IsChanged(), c.prompt == nullptr) << name;
        EXPECT_EQ(project.app.prompts, c.prompt != nullptr ? std::vector<std::wstring>{c.prompt}
                                                           : std::vector<std::wstring>{})
            << name;
    }
}

// The stored word is the evidence: a text that does not parse must leave it as it was, both for
// the main stirrups, which start with a notation, and for the joint's, which start at 0. The
// length passed is the text's character count.
TEST_F(GuJinColumn, ANotationIsStoredOnlyWhenItParses) {
    const auto view = View_GuJin::ForColumn(column, nullptr);
    const std::uint16_t word = view->stirrupSpec.word;
    view->SetText(kGuJinStirrups, L"abc", 3, nullptr);
    EXPECT_EQ(view->stirrupSpec.word, word);
    EXPECT_FALSE(view->IsChanged());
    view->SetText(kGuJinStirrups, L"C8@150", 6, nullptr);
    EXPECT_EQ(view->stirrupSpec.Spacing(), 150);
    EXPECT_TRUE(view->IsChanged());

    view->SetText(kGuJinJointStirrups, L"x", 1, nullptr);
    EXPECT_EQ(view->jointStirrupSpec.word, 0) << "nothing stored";
    view->SetText(kGuJinJointStirrups, L"C12@100", 7, nullptr);
    // The low 12 bits of the word hold the spacing, here 100.
    EXPECT_EQ(view->jointStirrupSpec.word & 0xFFF, 100);
}

TEST_F(GuJinColumn, WithoutItsFloorInTheDatabaseTheZonesStay) {
    const auto view = View_GuJin::ForColumn(column, nullptr);
    const Zones zones = view->zones;
    // If the zones were made again, this would remove the top joint zone and move the upper one to
    // the column top. Equal zones therefore show that Rebuild stopped at the unknown floor handle,
    // not that it arrived at the same result.
    view->topJointHeight = 0;
    column.SetBlockHandle(0x999);
    view->Rebuild(true);
    EXPECT_EQ(view->zones, zones);
}

// A water-stop plate along a line at a centre height.
class Plate final : public sys::Entity {
public:
    Plate(std::vector<sys::PolyVertex> line, std::int32_t height) : line_(std::move(line)), height_(height) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    // The key decides the type behind out: an int32 for 1 and 5, a list of polylines for 4. Other
    // keys return false and leave out untouched. Only the height and the line vary between plates;
    // key 5 gives a fixed 200.
    bool GetProperty(int key, void* out) const override {
        if (key == 1 || key == 5) {
            *static_cast<std::int32_t*>(out) = key == 1 ? height_ : 200;
            return true;
        }
        if (key != 4) return false;
        *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out) = {line_};
        return true;
    }

private:
    // Held by the object itself, so the pointer from GetClassDesc is valid only as long as the
    // plate lives.
    sys::ClassDescriptor descriptor_{"CWaStop_GouJian", &sys::Entity::ClassDesc, nullptr};
    std::vector<sys::PolyVertex> line_;
    std::int32_t height_;
};

// The plate's line runs from x -500 to 900 at y 200, through the middle of the column's square.
// The level is looked up when the view is made, so the view made before the plate exists has none
// and a second one is needed.
TEST_F(GuJinColumn, AWaterStopAcrossTheColumnIsFoundWhenTheViewIsMade) {
    EXPECT_FALSE(View_GuJin::ForColumn(column, nullptr)->waterStopLevel.has_value());
    Plate plate({{-500, 200}, {900, 200}}, 1200);
    project.document.database.Store(0x700, &plate);
    floor.entities.push_back(0x700);
    const auto view = View_GuJin::ForColumn(column, nullptr);
    ASSERT_TRUE(view->waterStopLevel.has_value());
    EXPECT_EQ(*view->waterStopLevel, 1200);
    // The plate is local and dies with this test, so its handle is taken off the floor first.
    floor.entities.pop_back();
}

// The levels with a colour, those between two heights (exclusive).
std::vector<View_GuJin::StirrupLevel> Between(const std::vector<View_GuJin::StirrupLevel>& levels, std::int32_t low,
                                              std::int32_t high) {
    std::vector<View_GuJin::StirrupLevel> out;
    for (const auto& l : levels)
        if (l.y > low && l.y < high) out.push_back(l);
    // StirrupLevels need not return its levels in ascending order, while ExpectRun compares
    // neighbours.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    return out;
}

// Every level of the run in the colour, each the spacing above the one before.
void ExpectRun(const std::vector<View_GuJin::StirrupLevel>& run, int colour, std::int32_t spacing, const char* what) {
    // An empty or single level would pass the loop without checking any spacing. A failed
    // assertion here leaves only this helper; the calling test goes on.
    ASSERT_GE(run.size(), 2u) << what;
    for (std::size_t i = 0; i < run.size(); ++i) {
        EXPECT_EQ(run[i].colour, colour) << what << " at " << run[i].y;
        if (i > 0) {
            EXPECT_EQ(run[i].y - run[i - 1].y, spacing) << what << " at " << run[i].y;
        }
    }
}

class GuJinLevels : public GuJinColumn {
protected:
    // The column settings are global, so they are set to the defaults both before and after each
    // test. Lap densification is switched off so that the spacing depends on the zones and the
    // notation alone.
    GuJinLevels() {
        InitProjectColumnDefaults(CurrentColumnSettings());
        CurrentColumnSettings().lapDensify = false;
        // A closed hoop 25 inside the column's outline, its first point repeated at the end. It
        // carries the column's own notation, which is what lets an edit of the view's notation
        // take effect on it.
        const sys::PolyVertex hoop[] = {{25, 25}, {375, 25}, {375, 375}, {25, 375}, {25, 25}};
        column.sectionStirrups = {GuJin_Base(hoop, 5, column.section.stirrupSpec, 3, 3, nullptr)};
    }
    ~GuJinLevels() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    // The canvas heights are set by hand, since the levels are taken and drawn without a canvas.
    // The span of 3000 matches the storey height.
    std::unique_ptr<View_GuJin> View() {
        auto view = View_GuJin::ForColumn(column, nullptr);
        view->canvasBottom = 0;
        view->canvasTop = 3000;
        return view;
    }
};

TEST_F(GuJinLevels, EveryStirrupIsDrawnInTheColourOfItsSpacingGroup) {
    // Zones (0, 700), (1700, 2400) and the top joint (2400, 3000); C10@100/200.
    const auto view = View();
    const std::vector<View_GuJin::StirrupLevel> levels = view->StirrupLevels();
    // The levels start at 50 and go up by 100: 50, 150, 250 and so on. The windows here stop short
    // of the zone borders, where the spacing or the colour changes and a run would break.
    ExpectRun(Between(levels, 0, 660), 0x00FFFF, 100, "the lower densified zone, second to last group");
    EXPECT_EQ(Between(levels, 0, 660).front().y, 50);
    ExpectRun(Between(levels, 800, 1600), 0xFFFFFF, 200, "the middle, the last group");
    ExpectRun(Between(levels, 1750, 2340), 0x00FFFF, 100, "the upper densified zone");
    ExpectRun(Between(levels, 2440, 2900), 0xFF00FF, 100, "the top joint, third to last");

    // The levels stand on the canvas's column bottom.
    view->canvasBottom = 500;
    // Both ends move by 500, so the height stays 3000 and the number of levels too. The levels
    // themselves remain relative to the column bottom; only the drawing adds the 500.
    view->canvasTop = 3500;
    ASSERT_EQ(view->StirrupLevels().size(), levels.size());
    testing::Recorder r;
    view->Draw(&r, false);
    std::size_t drawn = 0;
    // A level is recognised by its horizontal stroke from x 210 to 430. Each must match a level in
    // height and colour, and the equal count below then shows that none is left out.
    for (const auto& s : r.strokes)
        if (s.points.size() == 2 && s.points[0].x == 210 && s.points[1].x == 430 && s.points[0].y == s.points[1].y) {
            ++drawn;
            EXPECT_TRUE(std::any_of(levels.begin(), levels.end(), [&](const auto& l) {
                return l.y + 500 == s.points[0].y && l.colour == s.colour;
            })) << s.points[0].y;
        }
    EXPECT_EQ(drawn, levels.size());
}

TEST_F(GuJinLevels, TheEditedNotationReplacesTheColumnsOwnAndOtherSetsAddTheirLevels) {
    const auto view = View();
    // The edit is held by the view, while the column's set still has C10@100/200. The levels must
    // follow the view: 150 in the dense zones and 300 in the middle. The joint has no notation of
    // its own and takes the dense 150.
    view->SetText(kGuJinStirrups, L"C10@150/300", 11, nullptr);
    std::vector<View_GuJin::StirrupLevel> levels = view->StirrupLevels();
    ExpectRun(Between(levels, 0, 600), 0x00FFFF, 150, "the edited densified spacing");
    ExpectRun(Between(levels, 900, 1500), 0xFFFFFF, 300, "the edited normal spacing");
    ExpectRun(Between(levels, 2440, 2870), 0xFF00FF, 150, "the joint notation taken from the edited one");

    // A set of its own notation keeps it; its levels join those not yet there.
    const sys::PolyVertex tie[] = {{200, 25}, {200, 375}};
    // Added to the column after the view was made: StirrupLevels reads the column's sets at each
    // call, so no new view is needed.
    column.sectionStirrups.emplace_back(tie, 2, sys::RebarAltDenseSpacingSpec::FromText(L"C8@100/200"), 3, 3, nullptr);
    levels = view->StirrupLevels();
    const auto has = [&](std::int32_t y) {
        return std::count_if(levels.begin(), levels.end(), [y](const auto& l) { return l.y == y; });
    };
    // The edited set gives 50, 200, 350 and the tie 50, 150, 250. So 200 comes from the first, 150
    // from the second, and 50, which both have, must appear once.
    EXPECT_EQ(has(200), 1) << "the first set's";
    EXPECT_EQ(has(150), 1) << "the second set's, added";
    EXPECT_EQ(has(50), 1) << "one level where both sets have one";
}

TEST_F(GuJinLevels, AConstructionColumnKeepsOneSpacingAndNoColumnGivesNoLevels) {
    // The fixture's type is 3. With type 1 the notation's 200 also applies in the lower zone,
    // where type 3 has 100.
    column.columnType = 1;
    const auto view = View();
    const std::vector<View_GuJin::StirrupLevel> levels = view->StirrupLevels();
    const auto low = Between(levels, 0, 650);
    ASSERT_GE(low.size(), 2u);
    for (std::size_t i = 1; i < low.size(); ++i) EXPECT_EQ(low[i].y - low[i - 1].y, 200) << low[i].y;
    // A view made directly, not by ForColumn, has no column to read stirrups from and must return
    // an empty list.
    View_GuJin detached;
    EXPECT_TRUE(detached.StirrupLevels().empty());
}

} // namespace
} // namespace pellimor
