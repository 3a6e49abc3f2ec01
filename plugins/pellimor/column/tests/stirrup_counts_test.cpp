// A column's stirrup set in the rebar list: its count with the floor's count adjustment, the
// shape it tells the sketch, the edits of its cells and its leg text.
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

// Handles under which the floor and the column are stored. The set reaches its column by handle,
// and the column its floor, so the objects must be stored before a count is asked for.
constexpr std::uint64_t kFloor = 0x200, kColumn = 0x500;

// Builds n stirrup heights 100 apart, starting at 0: Heights(3) gives 0, 100, 200. The count tests
// depend on how many there are, not on where they lie.
std::vector<std::int32_t> Heights(int n) {
    std::vector<std::int32_t> h;
    for (int i = 0; i < n; ++i)
        h.push_back(100 * i);
    return h;
}

// Stands in for the sketch and notes which drawing call was made and with what numbers. The names
// of the calls are kept in order, while the numbers are those of the last call, so a test that
// compares the whole list of names also catches a second, unwanted call.
class RecordingShape final : public sys::ZrRebarBase::Perform {
public:
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override { calls.push_back("free"); }
    void Polyline(const sys::RebarShapeVertex* v, int n, int a, int b) override {
        calls.push_back("polyline");
        // The vertices are copied, so they can be read after the caller's array is gone.
        records.assign(v, v + n);
        values = {a, b};
    }
    void Stirrup(std::uint64_t w, std::uint64_t h, int a, int b, int ratio) override {
        calls.push_back("stirrup");
        values = {static_cast<int>(w), static_cast<int>(h), a, b};
        // The integer carries the bits of a float, not its value: 2.0f arrives as 0x40000000 and
        // is turned back into 2.0f here.
        stirrupRatio = std::bit_cast<float>(ratio);
    }
    void StraightBar(std::uint64_t length, int a, int b, int angle) override {
        calls.push_back("straight");
        values = {static_cast<int>(length), a, b, angle};
    }
    void Special(const int v[4], int kind) override {
        calls.push_back("special" + std::to_string(kind));
        values = {v[0], v[1], v[2], v[3]};
    }
    std::vector<std::string> calls;
    std::vector<int> values;
    float stirrupRatio = 0;
    std::vector<sys::RebarShapeVertex> records;
};

// A column on a floor whose count adjustment is on; a hoop set "@100/200" of 24 stirrups.
class StirrupCounts : public ::testing::Test {
protected:
    // Links the three objects the way the count follows them: the set names the column as owner,
    // the column names the floor as its block. The count adjustment is looked up along this chain.
    StirrupCounts() : project(L"/tmp") {
        project.document.database.Store(kFloor, &floor);
        project.document.database.Store(kColumn, &column);
        column.SetBlockHandle(kFloor);
        set.SetOwnerId(kColumn);
        set.shapeKind = kClosedHoop;
        set.text = L"C8@100/200";
        set.gradeDiameter = sys::GradeDiameter(3, 8);
        // A closed path repeats its first vertex at the end, so four sides take five vertices.
        set.paths = {{{0, 0}, {400, 0}, {400, 400}, {0, 400}, {0, 0}}};
        set.heights = {Heights(24)};
        set.legLengths = {350, 360};
    }
    void SetUp() override {
        // The column settings and the floor table are shared by the whole program. They are reset
        // before and after each test, so a changed setting, such as the welded circular stirrup,
        // cannot reach the next one.
        InitProjectColumnDefaults(CurrentColumnSettings());
        CurrentFloorSettingsTable().clear();
    }
    void TearDown() override {
        InitProjectColumnDefaults(CurrentColumnSettings());
        CurrentFloorSettingsTable().clear();
    }
    int Count() const { return set.GetCount(nullptr, 0); }

    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZhuGouJian column;
    CGuJin_GangJin set;
};

TEST_F(StirrupCounts, TheEntryOfTheSpacingsSubtractsSetsOrAdds) {
    // Against 24 laid stirrups, mode 0 subtracts (24 - 3 = 21), mode 2 adds (24 + 3 = 27) and mode
    // 1 sets the count (3). Subtracting 30 stops at 0 instead of going negative, and the unknown
    // mode 7 changes nothing.
    const struct {
        std::int32_t mode, count;
        int expected;
    } cases[] = {{0, 3, 21}, {2, 3, 27}, {1, 3, 3}, {0, 30, 0}, {7, 3, 24}};
    // The cases share one set, and each adjustment starts again from the laid count: the second
    // case expects 24 + 3 = 27, not 21 + 3. The entry for 100 and 300 comes first in the list and
    // must be passed over, as its spacings differ from the set's.
    for (const auto& c : cases) {
        // The entry names the spacings the other way round: it matches all the same.
        set.AdjustCounts({{100, 1, 2, 300}, {100, c.count, c.mode, 200}}, column);
        EXPECT_EQ(Count(), c.expected) << "mode " << c.mode << " count " << c.count;
    }
    // Without a matching entry the default one (both spacings 0) applies.
    set.AdjustCounts({{150, 9, 0, 100}, {0, 4, 0, 0}}, column);
    // The entry for 150 and 100 does not fit, so the default takes off its 4: 24 - 4 = 20.
    EXPECT_EQ(Count(), 20);
    set.AdjustCounts({{150, 9, 0, 100}}, column);
    EXPECT_EQ(Count(), 24) << "no entry";
}

TEST_F(StirrupCounts, SetsThatKeepTheirOwnCount) {
    // An adjustment that works is made first. Every 24 below then shows that the adjusted 21 is
    // being passed over, not that it was never there.
    set.AdjustCounts({{200, 3, 0, 100}}, column);
    ASSERT_EQ(Count(), 21);
    // The text alone marks a core stirrup here. Putting the old text back is enough to make the
    // set an ordinary one again.
    set.text = L"核心C8@100/200";
    EXPECT_EQ(Count(), 24) << "a core stirrup";
    set.text = L"C8@100/200";
    set.baseZone = 1;
    EXPECT_EQ(Count(), 24) << "the base zone";
    set.baseZone = 0;
    ColumnFloorSettings off = DefaultFloorSettings();
    off.adjustStirrupCount = false;
    // The floor's switch is read when the count is asked for: no new adjustment is made after it
    // is turned off, yet the count goes back to 24.
    SetFloorSettings(kFloor, off);
    EXPECT_EQ(Count(), 24) << "the floor's adjustment off";
    CurrentFloorSettingsTable().clear();
    CGuJin_GangJin read = CGuJin_GangJin();
    read.SetOwnerId(kColumn);
    read.text = set.text;
    // Two groups of 5 and 6 heights, 11 stirrups in all.
    read.heights = {Heights(5), Heights(6)};
    EXPECT_EQ(read.GetCount(nullptr, 0), 11) << "no adjusted counts yet: as laid";

    // A spiral counts one bar per group.
    CGuJin_GangJin spiral;
    // Two half circles, each with bulge 1, make a full circle of diameter 400. The first leg
    // length, 12, is above 1 and makes it a spiral, so its two groups count as 2 bars although
    // they hold 20 heights. The caller's flag becomes 1 to tell the two kinds of count apart.
    spiral.paths = {{sys::PolyVertex({0, -200}, 1.0f), sys::PolyVertex({0, 200}, 1.0f), {0, -200}}};
    spiral.legLengths = {12, 400, 300};
    spiral.heights = {Heights(12), Heights(8)};
    std::uint16_t flag = 0;
    EXPECT_EQ(spiral.GetCount(&flag, 0), 2);
    EXPECT_EQ(flag, 1);
}

// When a notation alternates two bar sizes, the section's one adjustment is divided between two
// sets. Of the 3 to take off, the first bar (8 mm) takes 1 and the second (10 mm) takes 2, so
// together they lose exactly 3.
TEST_F(StirrupCounts, TheTwoBarsOfAnAlternatingNotationShareTheEntry) {
    GuJin_Base detail;
    sys::RebarAltDenseSpacingSpec spec;
    spec.SetSpecs(3, 8, 10);
    spec.SetSpacings(100, 200);
    ASSERT_EQ(spec.SecondSpec().DiameterInt(), 10);
    detail.SetSpec(spec);
    // The set finds its stirrup in the section by comparing paths, so the detail has to carry the
    // same path as the set.
    detail.MutablePath() = set.paths[0];
    column.sectionStirrups.push_back(detail);
    set.AdjustCounts({{200, 3, 0, 100}}, column);
    EXPECT_EQ(set.DiameterRole(column, 0), 1);
    EXPECT_EQ(Count(), 24 - 1);
    set.gradeDiameter = sys::GradeDiameter(3, 10);
    set.AdjustCounts({{200, 3, 0, 100}}, column);
    EXPECT_EQ(set.DiameterRole(column, 0), 2);
    EXPECT_EQ(Count(), 24 - 2);
    // Moving a single corner by 1 is enough to lose the match, and the set then has no part in the
    // alternation.
    set.paths[0][1].point.x = 401;
    EXPECT_EQ(set.DiameterRole(column, 0), 0) << "another path";
}

// The edit code has the cell's number above the low byte and an index within the cell in the low
// byte: (1 << 8) | 1 is the second leg of cell 1. An edit returns false when it is refused.
TEST_F(StirrupCounts, EditsOfTheListCells) {
    set.heights = {Heights(10), Heights(10)};
    set.paths.push_back(set.paths[0]);
    set.AdjustCounts({}, column);
    EXPECT_TRUE(set.ApplyListEdit(6 << 8, L"15"));
    // The list shows one total for both groups. Going from 20 to 15 takes the 5 from the last
    // group and leaves the first at 10.
    EXPECT_EQ(set.adjustedCounts, (std::vector<std::int32_t>{10, 5}));
    set.AdjustCounts({}, column);
    EXPECT_TRUE(set.ApplyListEdit(6 << 8, L"25"));
    // Raising the total works the same way: the extra 5 go to the last group, 10 + 5 = 15.
    EXPECT_EQ(set.adjustedCounts, (std::vector<std::int32_t>{10, 15}));
    EXPECT_FALSE(set.ApplyListEdit(6 << 8, L"x"));

    EXPECT_FALSE(set.ApplyListEdit((1 << 8) | 1, L"abc")) << "not a number";
    // A refused edit must leave the legs as they were, so both are compared.
    EXPECT_EQ(set.legLengths, (std::vector<std::int32_t>{350, 360}));
    EXPECT_TRUE(set.ApplyListEdit((1 << 8) | 1, L"380"));
    EXPECT_EQ(set.legLengths[1], 380);
    EXPECT_FALSE(set.ApplyListEdit((1 << 8) | 5, L"380")) << "no such leg";
    EXPECT_TRUE(set.ApplyListEdit(4 << 8, L"C10"));
    EXPECT_EQ(set.gradeDiameter.DiameterInt(), 10);
    EXPECT_FALSE(set.ApplyListEdit(4 << 8, L"none"));
    EXPECT_TRUE(set.ApplyListEdit(5 << 8, L"  C10@100  "));
    // Blanks around the typed text are dropped before it is stored.
    EXPECT_EQ(set.text, L"C10@100");
    EXPECT_FALSE(set.ApplyListEdit(9 << 8, L"1"));
}

TEST_F(StirrupCounts, ShapesAndLegTexts) {
    std::wstring legs;
    RecordingShape hoop;
    set.startHook = 3;
    set.endHook = 2;
    set.DescribeShape(&hoop, 0, 0);
    EXPECT_EQ(hoop.calls, std::vector<std::string>{"stirrup"});
    // The sketch gets the second leg length first, so 350 and 360 arrive as 360 and 350. The hook
    // codes go out one lower than the set keeps them: 3 and 2 become 2 and 1.
    EXPECT_EQ(hoop.values, (std::vector<int>{360, 350, 2, 1}));
    // The host draws the sketch's inner width with this proportion, read back from a float's
    // bits; a plain int 2 would reach it as almost 0 and draw the stirrup as one line.
    EXPECT_EQ(hoop.stirrupRatio, 2.0f);
    column.columnType = 1; // a construction column
    RecordingShape construction;
    set.DescribeShape(&construction, 0, 0);
    // The same hooks are passed on as 15 and 14 once the column is a construction column. The
    // shape is worked out from the column at the time of the call.
    EXPECT_EQ(construction.values, (std::vector<int>{360, 350, 15, 14}));
    set.FormatLegs(legs);
    EXPECT_EQ(legs, L"350x360");

    set.shapeKind = kStraightTie;
    set.legLengths = {420};
    RecordingShape tie;
    set.DescribeShape(&tie, 0, 0);
    EXPECT_EQ(tie.calls, std::vector<std::string>{"straight"});
    EXPECT_EQ(tie.values[0], 420);
    EXPECT_EQ(tie.values[3], 90);
    set.FormatLegs(legs);
    EXPECT_EQ(legs, L"L420");

    set.shapeKind = kOtherPath;
    set.paths = {{sys::PolyVertex({0, -200}, 1.0f), sys::PolyVertex({0, 200}, 1.0f), {0, -200}}};
    // For a circle the three numbers are not side lengths: the first tells a single hoop (1) from
    // a spiral (more), the second is the diameter and the third the lap.
    set.legLengths = {1, 400, 300};
    CurrentColumnSettings().circularStirrupWelded = true;
    RecordingShape hooped;
    set.DescribeShape(&hooped, 0, 0);
    EXPECT_EQ(hooped.calls, std::vector<std::string>{"special3"});
    EXPECT_EQ(hooped.values[1], -300) << "a welded joint";
    // Describing the shape is not a pure query here: the sign that marks the weld is written back
    // into the set's own leg lengths.
    EXPECT_EQ(set.legLengths[2], -300) << "kept in the set";
    set.legLengths = {13, 400, 300};
    set.heights = {{0, 100, 1200}};
    RecordingShape spiral;
    set.DescribeShape(&spiral, 0, 0);
    EXPECT_EQ(spiral.calls, std::vector<std::string>{"special4"});
    // A spiral is passed on as its diameter, its first number and the height it spans, here from 0
    // to 1200.
    EXPECT_EQ(spiral.values, (std::vector<int>{400, 13, 1200, 0}));
    set.FormatLegs(legs);
    EXPECT_EQ(legs, L"D=400");

    set.paths = {{{0, 0}, {400, 0}, {200, 300}}};
    set.legLengths = {400, 360, 360};
    set.FormatLegs(legs);
    // An open path with straight sides has neither a hoop's two legs nor a diameter, so its
    // lengths are written one after another.
    EXPECT_EQ(legs, L"400+360+360");
}

// A trapezoid stirrup in a 600 x 600 column (bar centres 520 apart at the bottom, 220 at
// the top, 600 - 2 x 40 = 520 high) is a polygon set: its row in the rebar list is sketched as
// a free polyline with one length per side. The lengths are the detail's own, measured over
// the outside of the 8 mm bar as 22G101 measures stirrups: 520 + 8 = 528 at the bottom,
// sqrt(150^2 + 520^2) + 8 = 541.2 + 8 = 549 on each leg, 220 + 8 = 228 at the top.
TEST_F(StirrupCounts, APolygonSetsRowHasItsSketchAndItsLengths) {
    GuJin_Base detail;
    // Lengths set on the detail take the place of those measured from the path. The path's own
    // bottom side is 520, while the row must show 528.
    detail.SetWrappedBars({528, 549, 228, 549});
    set.paths = {{{40, 40}, {560, 40}, {410, 560}, {190, 560}, {40, 40}}};
    set.startHook = 3;
    set.endHook = 3;
    const std::vector<sys::PolyVertex> outline = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
    set.ComputeLegLengths(outline, detail, 20, 10, column);
    ASSERT_EQ(set.shapeKind, kOtherPath);
    RecordingShape row;
    set.DescribeShape(&row, 0, 0);
    ASSERT_EQ(row.calls, std::vector<std::string>{"polyline"});
    EXPECT_EQ(row.values, (std::vector<int>{255, 255})) << "a free polyline";
    ASSERT_EQ(row.records.size(), 5u) << "the closed path's vertices";
    const std::int32_t shown[] = {528, 549, 228, 549};
    // The length sits in the low 32 bits of its field, so the rest is masked off. The loop stops
    // at four because the fifth vertex closes the path and starts no side.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<std::int32_t>(row.records[i].length & 0xFFFFFFFF), shown[i]) << i;
    // Its bottom, parallel to its top, runs along +x; the sketch's y points down.
    EXPECT_NEAR(row.records[1].x - row.records[0].x, 520, 1e-3);
    EXPECT_NEAR(row.records[1].y, row.records[0].y, 1e-3);
    // The right leg climbs 520 in the section, from (560, 40) to (410, 560), so in the sketch it
    // comes out as -520.
    EXPECT_NEAR(row.records[2].y - row.records[1].y, -520, 1e-3);
    // Bits 3 to 6 of the first record's flags hold the hook code.
    EXPECT_EQ((row.records[0].flags >> 3) & 0xF, 2) << "the hook code 3 - 1 at the start";
    // The column turned a quarter on the plan: the sketch is turned back, the same.
    column.placement = sys::Matrix44::Rotation(0, 0, 1, 3.14159265358979323846 / 2);
    RecordingShape turned;
    set.DescribeShape(&turned, 0, 0);
    ASSERT_EQ(turned.records.size(), 5u);
    EXPECT_NEAR(turned.records[1].x - turned.records[0].x, 520, 1e-3);
    EXPECT_NEAR(turned.records[1].y, turned.records[0].y, 1e-3);
    // Without its column the set has no sketch.
    set.SetOwnerId(0x9999);
    RecordingShape orphan;
    set.DescribeShape(&orphan, 0, 0);
    EXPECT_TRUE(orphan.calls.empty());
}

TEST_F(StirrupCounts, TheBaseZoneOverAndInsideTheFoundation) {
    // An outer hoop over a 1000 mm foundation with a bottom cover of 150: depth 850.
    set.GenerateFoundationHeights(2, 1000 - 150, 0, 500, false);
    EXPECT_EQ(set.baseZone, 1);
    EXPECT_EQ(set.shapeKind, kClosedHoop);
    ASSERT_EQ(set.heights.size(), 1u);
    // Heights are measured from the top of the foundation. 0 and 10 are the positioning stirrups,
    // -100 is the first stirrup inside, and -750 the last, 100 short of the depth of 850.
    EXPECT_EQ(set.heights[0], (std::vector<std::int32_t>{0, 10, -100, -750}));
    set.GenerateFoundationHeights(2, 850, 0, 200, false);
    // The 650 between -100 and -750 holds three whole steps of 200, so it is divided into three
    // equal ones of 216.67. With the fractions dropped, that gives -316 and -533.
    EXPECT_EQ(set.heights[0], (std::vector<std::int32_t>{0, 10, -100, -750, -316, -533}));
    set.text.clear();
    set.AppendBaseZoneCounts(0);
    // Four stirrups inside the foundation and two above it. When there are none inside, the upper
    // count stands alone and without brackets, as below.
    EXPECT_EQ(set.text, L"下4+上(2)");
    // A number of stirrups in place of the spacing: 4 in all inside the foundation.
    set.GenerateFoundationHeights(2, 850, 0, 4, false);
    // The 4 is too small for a spacing and is taken as a number: two positioning stirrups plus
    // four inside.
    EXPECT_EQ(set.heights[0].size(), 2u + 4u);
    // An inner stirrup (kind 1), or no foundation: the positioning stirrups only.
    set.GenerateFoundationHeights(1, 850, 0, 500, false);
    EXPECT_EQ(set.heights[0], (std::vector<std::int32_t>{0, 10}));
    set.text.clear();
    set.AppendBaseZoneCounts(0);
    EXPECT_EQ(set.text, L"上2");
    set.GenerateFoundationHeights(2, 850, 0, 500, true);
    EXPECT_EQ(set.heights[0], (std::vector<std::int32_t>{0})) << "a construction column";
    // A foundation too shallow for stirrups inside it.
    set.GenerateFoundationHeights(2, 200, 0, 500, false);
    // At a depth of 200 the first and the last stirrup inside, each 100 from its end, would fall
    // on the same level, so none is laid.
    EXPECT_EQ(set.heights[0], (std::vector<std::int32_t>{0, 10}));
}

TEST_F(StirrupCounts, TheStirrupsBelowALevelSplitOffIntoTheBaseZone) {
    set.heights = {{50, 150, 250, 350, 450}};
    std::unique_ptr<CGuJin_GangJin> below = set.SplitOffBaseZone(0, 260);
    ASSERT_NE(below, nullptr);
    // The level 260 parts the group between 250 and 350. The lower stirrups move to the new set
    // and leave the old one, so no stirrup is counted twice.
    EXPECT_EQ(below->heights, (std::vector<std::vector<std::int32_t>>{{50, 150, 250}}));
    EXPECT_EQ(below->baseZone, 1);
    EXPECT_TRUE(below->text.empty());
    EXPECT_EQ(below->OwnerId(), kColumn);
    EXPECT_EQ(set.heights, (std::vector<std::vector<std::int32_t>>{{350, 450}}));
    // The lowest stirrup left is at 350, so a second split at the same level yields no set at all
    // instead of an empty one.
    EXPECT_EQ(set.SplitOffBaseZone(0, 260), nullptr) << "nothing left there";
}

TEST_F(StirrupCounts, ZoneCountsBeforeTheSpacingText) {
    // The spacing text is appended to what is already there, so the text must be empty first.
    set.text.clear();
    sys::RebarAltDenseSpacingSpec spec;
    spec.SetSpecs(3, 8, 0);
    spec.SetSpacings(100, 200);
    set.AppendSpacingText(spec);
    EXPECT_EQ(set.text, L"@100/200");
    // Lower zone up to 500 (tolerance 50 with t = 5), upper from 2400, top joint from 2800.
    set.heights = {{50, 150, 250, 350, 450, 540, 1000, 1500, 2450, 2850},
                   {50, 150, 250, 350, 450, 540, 1000, 1500, 2450, 2850}};
    set.PrefixZoneCounts(500, 2400, 2800);
    // Up to 550 lie six stirrups (540 is let in by the tolerance), then 1000 and 1500 in the
    // middle, 2450 in the upper zone and 2850 in the joint: 6 + 2 + 1 + 1 = 10. Both groups divide
    // alike, so they are written once with x2.
    EXPECT_EQ(set.text, L"(6+2+1+1)x2；@100/200");
}

TEST_F(StirrupCounts, CoreStirrupsSplitOffInTheJointZones) {
    set.heights = {{50, 1500, 2450, 2550, 2900}};
    sys::RebarSpacingSpec core;
    core.Set(sys::GradeDiameter(3, 10), 100);
    std::unique_ptr<CGuJin_GangJin> inJoints = set.SplitOffCoreStirrups({{2400, 2600}, {2850, 3000}}, core);
    ASSERT_NE(inJoints, nullptr);
    // The first zone takes 2450 and 2550, the second takes 2900. The new set also takes the core
    // bar's size and text, so it no longer lists as the 8 mm stirrup it came from.
    EXPECT_EQ(inJoints->heights, (std::vector<std::vector<std::int32_t>>{{2450, 2550, 2900}}));
    EXPECT_EQ(inJoints->gradeDiameter.DiameterInt(), 10);
    EXPECT_EQ(inJoints->text, L"核心箍@100");
    EXPECT_EQ(set.heights, (std::vector<std::vector<std::int32_t>>{{50, 1500}}));
    EXPECT_EQ(set.SplitOffCoreStirrups({}, core), nullptr) << "no joint zones";
    EXPECT_EQ(set.SplitOffCoreStirrups({{2400, 2600}}, sys::RebarSpacingSpec()), nullptr) << "no core bar";
}

TEST_F(StirrupCounts, SetsOfTheSameShapeMerge) {
    CGuJin_GangJin other;
    // Starting from a full copy, the test changes one property at a time and puts it back before
    // the next, so each refusal has a single cause.
    set.Clone(&other);
    EXPECT_TRUE(set.CanMerge(other));
    // The same hoop turned a quarter: its sides swapped.
    other.paths = {{{0, 0}, {0, 400}, {-400, 400}, {-400, 0}, {0, 0}}};
    other.legLengths = {360, 350};
    EXPECT_TRUE(set.CanMerge(other)) << "legs reversed, sides swapped";
    // A difference of 1 in one leg is enough to keep the sets apart.
    other.legLengths = {360, 351};
    EXPECT_FALSE(set.CanMerge(other));
    other.legLengths = set.legLengths;
    other.text = L"C8@100";
    EXPECT_FALSE(set.CanMerge(other)) << "another text";
    other.text = set.text;
    other.baseZone = 1;
    EXPECT_FALSE(set.CanMerge(other));
    other.baseZone = 0;

    // An open L-shaped path and its mirror image match; a different bend does not.
    set.shapeKind = other.shapeKind = kOtherPath;
    set.paths = {{{0, 0}, {300, 0}, {300, 200}, {500, 200}}};
    other.paths = {{{0, 0}, {-300, 0}, {-300, 200}, {-500, 200}}};
    EXPECT_TRUE(set.CanMerge(other));
    other.paths = {{{0, 0}, {300, 0}, {300, 250}, {500, 250}}};
    EXPECT_FALSE(set.CanMerge(other));
    // The paths are made equal again before the merge, which is made only for sets that match. The
    // other set's group is added beside the first, giving two paths and two lists of heights.
    other.paths = {{{0, 0}, {300, 0}, {300, 200}, {500, 200}}};
    set.Merge(other);
    EXPECT_EQ(set.paths.size(), 2u);
    EXPECT_EQ(set.heights.size(), 2u);
}

TEST_F(StirrupCounts, LegLengthsFromTheSection) {
    const std::vector<sys::PolyVertex> outline = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
    GuJin_Base detail;
    set.paths = {{{40, 40}, {560, 40}, {560, 560}, {40, 560}, {40, 40}}};
    set.ComputeLegLengths(outline, detail, 25, 20, column);
    EXPECT_EQ(set.shapeKind, kClosedHoop);
    // The legs come from the outline less the cover on both sides, 600 - 2 x 25 = 550, and not
    // from the path, which is only 520 wide.
    EXPECT_EQ(set.legLengths, (std::vector<std::int32_t>{550, 550}));

    set.paths = {{{40, 300}, {560, 300}}};
    set.startHook = 3;
    CurrentColumnSettings().tieBoth135 = 10;
    set.ComputeLegLengths(outline, detail, 25, 20, column);
    EXPECT_EQ(set.shapeKind, kStraightTie);
    // The tie uses the smaller of the two distances, 600 - 2 x 20 = 560, so it is 10 longer than
    // the hoop.
    EXPECT_EQ(set.legLengths, (std::vector<std::int32_t>{560}));
    EXPECT_EQ(set.startHook, 2) << "both ends 135 up to 10 mm bars";

    set.paths = {{sys::PolyVertex({300, 40}, 1.0f), sys::PolyVertex({300, 560}, 1.0f), {300, 40}}};
    set.ComputeLegLengths(outline, detail, 25, 20, column);
    // The first number marks a single hoop, the second is its outer diameter, 550.
    EXPECT_EQ(set.legLengths, (std::vector<std::int32_t>{1, 550, 300})) << "a lap of at least 300";
    EXPECT_EQ(set.startHook, 2);
    CurrentColumnSettings().circularStirrupWelded = true;
    set.ComputeLegLengths(outline, detail, 25, 20, column);
    // Welding replaces the minimum lap by ten bar diameters, 10 x 8 = 80, and the hook at the end
    // goes.
    EXPECT_EQ(set.legLengths, (std::vector<std::int32_t>{1, 550, 80})) << "10d of the 8 mm bar";
    EXPECT_EQ(set.endHook, 0);

    detail.SetWrappedBars({700, 800});
    set.ComputeLegLengths(outline, detail, 25, 20, column);
    // These lengths win even though the path is still a circle.
    EXPECT_EQ(set.legLengths, (std::vector<std::int32_t>{700, 800})) << "the detail's own lengths";
}

} // namespace
} // namespace pellimor
