// The stirrup zones of the column rebar editor: the zones made from the beams at the column,
// the dimension chain, the in-place edits with their undo, and the foundation stirrups.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/rebar_editor/foundation_stirrup_levels.h"
#include "plugins/pellimor/rebar_editor/view_gu_jin.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {
namespace {

using testing::StubMember;
using Zones = std::vector<ColumnZone>;

ColumnFloorSettings FixedDenseZones(const wchar_t* length) {
    ColumnFloorSettings s;
    s.topDenseZone = length;
    s.bottomDenseZone = length;
    return s;
}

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

TEST(GuJinZones, JointsAreMergedRaisedToTheBaseAndTheOneAtTheTopDropped) {
    struct Case {
        const char* what;
        Zones joints;
        std::int32_t topJoint;
        Zones zones;
    };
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
    view.SetZones({}, 0, 3000, nullptr, 0);
    EXPECT_EQ(view.zones, (Zones{{0, 700}, {1600, 2400}, {2400, 3000}}));
    // Hn = 2400, Hc 400: max(Hc, Hn / 6, 500) = 500.
    const ColumnFloorSettings settings;
    view.SetZones({}, 0, 3000, &settings, 400);
    EXPECT_EQ(view.lowerDenseLength, 500);
    EXPECT_EQ(view.upperDenseLength, 500);
}

TEST(GuJinFoundation, StirrupsInsideTheFoundation) {
    const auto spec = [](const wchar_t* text) {
        ZhuSection section;
        section.SetFootingStirrupText(text);
        return section.footingStirrupSpec;
    };
    struct Case {
        const char* what;
        std::int32_t thickness;
        sys::RebarSpacingSpec stirrups;
        std::vector<double> depths;
    };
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
        ASSERT_EQ(depths.size(), c.depths.size()) << c.what;
        for (std::size_t i = 0; i < depths.size(); ++i) EXPECT_NEAR(depths[i], c.depths[i], 1e-9) << c.what;
    }
}

// One floor of 3000 mm at elevation 0 with a 400 x 400 column on it.
class GuJinColumn : public ::testing::Test {
protected:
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
    void Beam(std::int32_t bottom, std::int32_t top) {
        members.push_back(std::make_unique<StubMember>("ZrdFoucs"));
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
    std::vector<std::unique_ptr<StubMember>> members;
    CZhuGouJian column;
};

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
    view->ToggleExtension();
    EXPECT_EQ(view->extensionHeight, 0);
    EXPECT_EQ(view->topJointHeight, 0);
    EXPECT_EQ(view->zones, (Zones{{0, 500}, {2500, 3000}}));
}

TEST_F(GuJinColumn, EditsInPlaceAreUndoneOneByOne) {
    sys::QuickDraw canvas;
    std::vector<int> targets;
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
    const Case cases[] = {
        {"a top joint of 800 moves the upper zone down whole", kGuJinTopJoint, L"800",
         {{0, 700}, {1500, 2200}, {2200, 3000}}},
        {"an upper zone of 300.9 is cut to 300", kGuJinUpperDense, L"300.9", {{0, 700}, {2100, 2400}, {2400, 3000}}},
        {"a lower zone of 900", kGuJinLowerDense, L"900", {{0, 900}, {1700, 2400}, {2400, 3000}}},
    };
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

    view->SetText(kGuJinFoundationThickness, L"1200", 4, &canvas);
    EXPECT_EQ(view->foundationThickness, 1200);
    EXPECT_EQ(view->zones, before) << "an edit does not make the zones again";
    canvas.Undo();
}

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
    EXPECT_EQ(view->jointStirrupSpec.word & 0xFFF, 100);
}

TEST_F(GuJinColumn, WithoutItsFloorInTheDatabaseTheZonesStay) {
    const auto view = View_GuJin::ForColumn(column, nullptr);
    const Zones zones = view->zones;
    view->topJointHeight = 0;
    column.SetBlockHandle(0x999);
    view->Rebuild(true);
    EXPECT_EQ(view->zones, zones);
}

} // namespace
} // namespace pellimor
