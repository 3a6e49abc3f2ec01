// All stirrups of a column: the base zone over its foundation and the sets along it with
// their count texts, the second diameter of an alternating notation, the core stirrups, and
// a notation without a bar stopping everything.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/columncalc/column_stirrups.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/entity/entity.h"

namespace pellimor {
namespace {

using Sets = std::vector<std::unique_ptr<CGuJin_GangJin>>;

// A water-stop plate along a line at a centre height.
class Plate final : public sys::Entity {
public:
    Plate(std::vector<sys::PolyVertex> line, std::int32_t height) : line_(std::move(line)), height_(height) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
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
    sys::ClassDescriptor descriptor_{"CWaStop_GouJian", &sys::Entity::ClassDesc, nullptr};
    std::vector<sys::PolyVertex> line_;
    std::int32_t height_;
};
using Positions = std::vector<std::int32_t>;

constexpr std::uint64_t kColumnStirrupsFloor = 0x200, kColumn = 0x500;

sys::RebarAltDenseSpacingSpec Notation(float first, float second, int densified, int normal) {
    sys::RebarAltDenseSpacingSpec spec;
    spec.SetSpecs(3, first, second);
    spec.SetSpacings(densified, normal);
    return spec;
}

// A 600 x 600 frame column over a 1000 mm foundation with one outer hoop.
class ColumnStirrups : public ::testing::Test {
protected:
    ColumnStirrups() : project(L"/tmp") {
        project.document.database.Store(kColumnStirrupsFloor, &floor);
        project.document.database.Store(kColumn, &column);
        project.document.database.currentFloor = kColumnStirrupsFloor;
        column.SetBlockHandle(kColumnStirrupsFloor);
        column.section.name = L"KZ1";
        column.section.footingThickness = 1000;
        const sys::PolyVertex square[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.sectionOutlines.emplace_back(square, 4);
        const sys::PolyVertex hoop[] = {{40, 40}, {560, 40}, {560, 560}, {40, 560}, {40, 40}};
        column.sectionStirrups.emplace_back(hoop, 5, Notation(8, 0, 100, 200), 3, 3, nullptr);
    }
    void SetUp() override {
        InitProjectColumnDefaults(CurrentColumnSettings());
        CurrentFloorSettingsTable().clear();
    }
    void TearDown() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    Sets Build() {
        Sets sets;
        BuildColumnStirrups(column, sets, zones, {}, 0, 3000);
        return sets;
    }
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZhuGouJian column;
    std::vector<ColumnZone> zones = {{0, 500}, {2400, 3000}, {2400, 3000}};
};

Positions Grid(std::int32_t from, std::int32_t to, std::int32_t step) {
    Positions p;
    for (std::int32_t x = from; x <= to; x += step)
        p.push_back(x);
    return p;
}

TEST_F(ColumnStirrups, TheBaseZoneAndTheSetAlongTheColumn) {
    const Sets sets = Build();
    ASSERT_EQ(sets.size(), 2u);
    const CGuJin_GangJin& base = *sets[0];
    EXPECT_EQ(base.baseZone, 1);
    EXPECT_EQ(base.heights, (std::vector<Positions>{{0, 10, -100, -750}}));
    EXPECT_EQ(base.text, L"下2+上(2)");
    EXPECT_EQ(base.OwnerId(), kColumn);
    const CGuJin_GangJin& main = *sets[1];
    EXPECT_EQ(main.baseZone, 0);
    EXPECT_EQ(main.shapeKind, kClosedHoop);
    Positions expected = Grid(50, 550, 100);
    for (std::int32_t h : Grid(750, 2150, 200))
        expected.push_back(h);
    expected.push_back(2350);
    for (std::int32_t h : Grid(2450, 2850, 100))
        expected.push_back(h);
    expected.push_back(2930);
    ASSERT_EQ(main.heights.size(), 1u);
    EXPECT_EQ(main.heights[0], expected);
    EXPECT_EQ(main.text, L"6+9+6；@100/200");
    EXPECT_EQ(main.gradeDiameter.DiameterInt(), 8);
    ASSERT_EQ(main.legLengths.size(), 2u);
    EXPECT_EQ(main.legLengths[0], main.legLengths[1]);

    // The foundation's own stirrups at 200: two more inside it.
    column.section.footingStirrupSpec.Set(sys::GradeDiameter(3, 10), 200);
    const Sets withFooting = Build();
    ASSERT_EQ(withFooting.size(), 2u);
    EXPECT_EQ(withFooting[0]->heights, (std::vector<Positions>{{0, 10, -100, -750, -316, -533}}));
    EXPECT_EQ(withFooting[0]->text, L"下4+上(2)");
    EXPECT_EQ(withFooting[0]->gradeDiameter.DiameterInt(), 10);
}

TEST_F(ColumnStirrups, AlternatingDiametersAndASeparateCore) {
    column.sectionStirrups[0].SetSpec(Notation(8, 10, 100, 200));
    column.section.footingThickness = 1; // on a column: no base zone
    CurrentColumnSettings().separateCoreStirrups = true;
    const Sets sets = Build();
    ASSERT_EQ(sets.size(), 4u) << "the first and the second bar, along the column and in the core";
    EXPECT_EQ(sets[0]->gradeDiameter.DiameterInt(), 8);
    EXPECT_EQ(sets[1]->gradeDiameter.DiameterInt(), 10);
    EXPECT_EQ(sets[2]->gradeDiameter.DiameterInt(), 8);
    EXPECT_EQ(sets[3]->gradeDiameter.DiameterInt(), 10);
    std::size_t all = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        all += sets[k]->heights[0].size();
        if (k < 2) continue;
        EXPECT_NE(sets[k]->text.find(L"核心箍@100"), std::wstring::npos);
        for (std::int32_t h : sets[k]->heights[0])
            EXPECT_GE(h, 2400) << "core stirrups in the joint only";
    }
    EXPECT_EQ(all, 21u) << "every position of the single notation once";
    EXPECT_EQ(sets[0]->heights[0].front(), 50) << "the first bar takes the first stirrup";
    EXPECT_EQ(sets[1]->heights[0].front(), 150);
}

TEST_F(ColumnStirrups, TheStirrupsBelowAWaterStopJoinTheBaseZone) {
    column.section.footingThickness = 1;
    Plate plate({{-500, 300}, {1100, 300}}, 300);
    project.document.database.Store(0x700, &plate);
    floor.entities.push_back(0x700);
    const Sets sets = Build();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0]->heights[0].front(), 350) << "the set along the column starts above the plate";
    EXPECT_EQ(sets[1]->baseZone, 1);
    EXPECT_EQ(sets[1]->heights, (std::vector<Positions>{{50, 150, 250}}));
    EXPECT_EQ(sets[1]->text, L"上3");
    floor.entities.clear();
}

// The positions of the hoop along the column with these zones (as in the first test): 50 to
// 550 at 100 in the lower zone, 750 to 2150 at 200, 2350, then 2450 to 2850 at 100 and 2930 in
// the upper zone.
const Positions kLower{50, 150, 250, 350, 450};          // inside zone 0 [0, 500], ends included
const Positions kUpper{2450, 2550, 2650, 2750, 2850, 2930}; // inside zone 1 [2400, 3000]

Positions Joined(std::initializer_list<Positions> parts) {
    Positions all;
    for (const Positions& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A suffix letter after the column's own two-diameter notation keeps the first bar in its
// zones and gives every other stirrup the second bar. The core notation is set equal to the
// column's, so no core set takes the joint's stirrups away. Count texts: with the rounding
// threshold 5 the lower zone counts up to 500 + trunc(100 x 0.5) = 550, the upper from 2400,
// the joint from 0 + 3000 - 0 = 3000.
TEST_F(ColumnStirrups, ASuffixLetterKeepsTheFirstBarInItsZones) {
    const Positions middle = Joined({Grid(750, 2150, 200), {2350}}); // 9 stirrups
    struct Case {
        std::uint8_t suffix;
        Positions first, second;
        const wchar_t* firstText;
        const wchar_t* secondText;
    } cases[] = {
        // B: the lower zone's 5 stay C10; 550, the 9 between and the upper 6 take C8.
        {1, kLower, Joined({{550}, middle, kUpper}), L"5；@100/200", L"1+9+6；@100/200"},
        // T: the upper zone's 6 stay; the lower 6 (50 to 550) and the 9 between take C8.
        {2, kUpper, Joined({kLower, {550}, middle}), L"6；@100/200", L"6+9；@100/200"},
        // E: both zones' 5 + 6 stay; 550 and the 9 between take C8.
        {3, Joined({kLower, kUpper}), Joined({{550}, middle}), L"5+6；@100/200", L"1+9；@100/200"},
    };
    column.section.footingThickness = 1; // on a column: no base zone
    const sys::RebarAltDenseSpacingSpec notation = Notation(10, 8, 100, 200);
    column.sectionStirrups[0].SetSpec(notation);
    column.section.stirrupSpec = notation;
    column.section.coreStirrupSpec.SetSpecs(3, 10, 8);
    column.section.coreStirrupSpec.SetSpacing(100);
    for (const Case& c : cases) {
        column.section.stirrupSuffix = c.suffix;
        const Sets sets = Build();
        ASSERT_EQ(sets.size(), 2u) << "suffix " << int(c.suffix);
        EXPECT_EQ(sets[0]->gradeDiameter.DiameterInt(), 10) << "suffix " << int(c.suffix);
        EXPECT_EQ(sets[0]->heights, (std::vector<Positions>{c.first})) << "suffix " << int(c.suffix);
        EXPECT_EQ(sets[0]->text, c.firstText) << "suffix " << int(c.suffix);
        EXPECT_EQ(sets[1]->gradeDiameter.DiameterInt(), 8) << "suffix " << int(c.suffix);
        EXPECT_EQ(sets[1]->heights, (std::vector<Positions>{c.second})) << "suffix " << int(c.suffix);
        EXPECT_EQ(sets[1]->text, c.secondText) << "suffix " << int(c.suffix);
    }
}

// A number of stirrups written in place of the spacing spreads them over the length:
// L / (n - 1), and the text shows that spacing.
TEST_F(ColumnStirrups, ACountInPlaceOfTheSpacingSpreadsTheStirrups) {
    struct Case {
        int count;
        const wchar_t* text;
    } cases[] = {
        {5, L"@750"},  // 3000 / (5 - 1)
        {4, L"@1000"}, // 3000 / (4 - 1)
        {7, L"@500"},  // 3000 / (7 - 1)
    };
    column.section.footingThickness = 1;
    for (const Case& c : cases) {
        column.sectionStirrups[0].SetSpec(Notation(8, 0, c.count, 0));
        const Sets sets = Build();
        ASSERT_EQ(sets.size(), 1u) << c.count;
        EXPECT_EQ(sets[0]->text, c.text) << c.count;
        const Positions& h = sets[0]->heights[0];
        ASSERT_GE(h.size(), 2u) << c.count;
        const std::int32_t spacing = 3000 / (c.count - 1);
        for (std::size_t k = 1; k < h.size(); ++k)
            EXPECT_LE(h[k] - h[k - 1], spacing) << c.count << " at " << h[k];
    }
}

// Without "核心区拉勾" a tie leaves the joint [2400, 3000] free: of the 21 positions the 6 in
// the joint go.
TEST_F(ColumnStirrups, TiesStayOutOfTheJointWithoutCoreZoneTies) {
    column.section.footingThickness = 1;
    const sys::PolyVertex tie[] = {{40, 300}, {560, 300}};
    column.sectionStirrups.clear();
    column.sectionStirrups.emplace_back(tie, 2, Notation(8, 0, 100, 200), 3, 3, nullptr);
    const Positions all = Joined({kLower, {550}, Grid(750, 2150, 200), {2350}, kUpper});
    struct Case {
        bool coreZoneTies;
        Positions expected;
    } cases[] = {
        {true, all},
        {false, Joined({kLower, {550}, Grid(750, 2150, 200), {2350}})},
    };
    for (const Case& c : cases) {
        CurrentColumnSettings().coreZoneTies = c.coreZoneTies;
        const Sets sets = Build();
        ASSERT_EQ(sets.size(), 1u) << c.coreZoneTies;
        EXPECT_EQ(sets[0]->shapeKind, kStraightTie);
        EXPECT_EQ(sets[0]->heights, (std::vector<Positions>{c.expected})) << c.coreZoneTies;
    }
}

// A circular hoop by the circular-stirrup mode. Of its 21 positions 6 lie in the joint
// [2400, 3000]. Mode 1: 21 separate hoops. Mode 2: the joint's 6 form a core set of separate
// hoops, the other 15 one spiral, its first leg 15 + 1 = 16. Mode 3: one spiral of 21, first
// leg 22.
TEST_F(ColumnStirrups, ACircularHoopBecomesASpiralByTheMode) {
    column.section.footingThickness = 1;
    const sys::PolyVertex circle[] = {{{300, 40}, 1.0f}, {{300, 560}, 1.0f}, {300, 40}};
    column.sectionStirrups.clear();
    column.sectionStirrups.emplace_back(circle, 3, Notation(8, 0, 100, 200), 3, 3, nullptr);
    struct Case {
        int mode;
        std::size_t hoops;      // in the set along the column
        std::int32_t firstLeg;  // 1 for separate hoops, count + 1 for a spiral
        std::size_t coreHoops;  // 0: no core set
        const wchar_t* text;
    } cases[] = {
        {1, 21, 1, 0, L"6+9+6；@100/200"},
        {2, 15, 16, 6, L"6+9；@100/200"},
        {3, 21, 22, 0, L"6+9+6；@100/200"},
    };
    for (const Case& c : cases) {
        CurrentColumnSettings().circularStirrupMode = c.mode;
        const Sets sets = Build();
        ASSERT_EQ(sets.size(), c.coreHoops != 0 ? 2u : 1u) << "mode " << c.mode;
        EXPECT_TRUE(sets[0]->IsCircular());
        ASSERT_EQ(sets[0]->heights.size(), 1u);
        EXPECT_EQ(sets[0]->heights[0].size(), c.hoops) << "mode " << c.mode;
        ASSERT_FALSE(sets[0]->legLengths.empty());
        EXPECT_EQ(sets[0]->legLengths[0], c.firstLeg) << "mode " << c.mode;
        EXPECT_EQ(sets[0]->text, c.text) << "mode " << c.mode;
        if (c.coreHoops == 0) continue;
        EXPECT_EQ(sets[1]->text, L"核心箍@100");
        EXPECT_EQ(sets[1]->heights, (std::vector<Positions>{kUpper})) << "the joint's hoops";
        ASSERT_FALSE(sets[1]->legLengths.empty());
        EXPECT_EQ(sets[1]->legLengths[0], 1) << "the core stays separate hoops";
    }
}

TEST_F(ColumnStirrups, ANotationWithoutABarStopsEverything) {
    sys::RebarAltDenseSpacingSpec broken;
    broken.SetSpacings(100, 200);
    column.sectionStirrups[0].SetSpec(broken);
    Sets sets;
    sets.push_back(std::make_unique<CGuJin_GangJin>());
    BuildColumnStirrups(column, sets, zones, {}, 0, 3000);
    EXPECT_EQ(sets.size(), 1u) << "the list as it was";
    ASSERT_EQ(project.app.messages.size(), 1u);
    EXPECT_EQ(project.app.messages[0].text, L"箍筋信息错误");
    EXPECT_EQ(project.app.messages[0].caption, L"KZ1");
}

} // namespace
} // namespace pellimor
