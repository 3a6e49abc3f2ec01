// What the rebar list sees of a door member's bars and what its edits do: a straight bar's
// legs and straight length with their end codes, the "3000+200" forms that add a leg, legs
// out of range; a stirrup as a tie, a hoop or a sketch, and its length and count edits.
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"
#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

class RecordingShape final : public sys::ZrRebarBase::Perform {
public:
    void FreeShape(const sys::RebarShapeVertex* v, int count, int a, int b) override { Polyline(v, count, a, b); }
    void Polyline(const sys::RebarShapeVertex* v, int count, int a, int b) override {
        lengths.clear();
        for (int i = 0; i < count; ++i) lengths.push_back(std::int64_t{v[i].length});
        first = a;
        second = b;
        ++polylines;
    }
    void Stirrup(std::uint64_t w, std::uint64_t h, int a, int b, int r) override {
        width = w;
        height = h;
        first = a;
        second = b;
        ratio = std::bit_cast<float>(r);
        ++stirrups;
    }
    void StraightBar(std::uint64_t length, int a, int b, int angle) override {
        width = length;
        first = a;
        second = b;
        this->angle = angle;
        ++straights;
    }
    void Special(const int*, int) override {}

    std::vector<std::int64_t> lengths;
    int first = -1, second = -1, polylines = 0, stirrups = 0, straights = 0, angle = 0;
    std::uint64_t width = 0, height = 0;
    float ratio = 0;
};

constexpr int kLengthColumn = 0x100, kBarColumn = 0x400, kNameColumn = 0x500, kCountColumn = 0x600;

CMenKan_SpGJ Level(std::int32_t startLeg, std::int32_t endLeg) {
    CMenKan_SpGJ bar(9);
    bar.name = L"门槛水平筋";
    bar.gradeDiameter = sys::GradeDiameter(3, 25);
    bar.startLeg = startLeg;
    bar.endLeg = endLeg;
    bar.points = {{0, 0, 150}, {3000, 0, 150}, {0, 200, 150}, {3000, 200, 150}};
    return bar;
}

TEST(DoorBarList, AStraightBarsLegsAndLengthWithTheirSidesOrBentOnARise) {
    struct Case {
        std::int32_t startLeg, endLeg;
        double rise;
        std::vector<std::int64_t> lengths;
        int first, second;
    } cases[] = {
        {0, 0, 0, {3000, 0}, 0, 0},
        {-525, 350, 0, {525, 3000, 350, 0}, 2, 1},
        {0, 267, 0, {3000, 267, 0}, 0, 1},
        {120, 55, 300, {120, 3015, 55, 0}, 3, 3},  // inclined: both legs bent
        {120, 55, 10, {120, 3000, 55, 0}, 1, 1},   // a rise of 10 is still level
    };
    for (const Case& c : cases) {
        CMenKan_SpGJ bar = Level(c.startLeg, c.endLeg);
        bar.points[1].z += c.rise;
        RecordingShape shape;
        bar.DescribeShape(&shape, 0, 0);
        EXPECT_EQ(shape.polylines, 1);
        EXPECT_EQ(shape.lengths, c.lengths) << c.startLeg << " " << c.rise;
        EXPECT_EQ(shape.first, c.first) << c.startLeg << " " << c.rise;
        EXPECT_EQ(shape.second, c.second) << c.startLeg << " " << c.rise;
    }
}

TEST(DoorBarList, TypedLengthsSetALegOrTheStraightPartAndAddALegBesideIt) {
    CMenKan_SpGJ bar = Level(0, 0);
    EXPECT_TRUE(bar.ApplyListEdit(kLengthColumn, L"3000+200"));
    EXPECT_EQ(bar.endLeg, 200) << "an end leg beside the 3000";
    bar = Level(0, 0);
    EXPECT_TRUE(bar.ApplyListEdit(kLengthColumn, L"-150+3000"));
    EXPECT_EQ(bar.startLeg, -150);
    EXPECT_EQ(bar.endLeg, 0);
    EXPECT_FALSE(Level(0, 0).ApplyListEdit(kLengthColumn, L"2999+200")) << "neither part is the length";

    // Both legs set: the index picks the start leg, the straight part or the end leg.
    bar = Level(-525, -525);
    EXPECT_TRUE(bar.ApplyListEdit(kLengthColumn | 0, L"600"));
    EXPECT_EQ(bar.startLeg, -600) << "the leg keeps its side";
    EXPECT_FALSE(bar.ApplyListEdit(kLengthColumn | 2, L"40")) << "a leg under 50";
    EXPECT_FALSE(bar.ApplyListEdit(kLengthColumn | 2, L"9001"));
    EXPECT_EQ(bar.endLeg, -525);
    EXPECT_TRUE(bar.ApplyListEdit(kLengthColumn | 2, L"0"));
    EXPECT_EQ(bar.endLeg, 0) << "0 removes the leg";
    EXPECT_TRUE(bar.ApplyListEdit(kLengthColumn | 1, L"2500"));
    EXPECT_DOUBLE_EQ(bar.points[1].x, 2500) << "every bar's straight part from its start";
    EXPECT_DOUBLE_EQ(bar.points[3].x, 2500);
    EXPECT_DOUBLE_EQ(bar.points[3].y, 200);
    // The third byte shifts the index: the page's first row is the item's second.
    bar = Level(-525, -525);
    EXPECT_TRUE(bar.ApplyListEdit(kLengthColumn | (2 << 16) | 1, L"700"));
    EXPECT_EQ(bar.endLeg, -700);
    EXPECT_FALSE(bar.ApplyListEdit(kLengthColumn | 1, L"abc")) << "no number";
    EXPECT_DOUBLE_EQ(bar.points[1].x, 3000);

    EXPECT_TRUE(bar.ApplyListEdit(kBarColumn, L"C20"));
    EXPECT_EQ(bar.gradeDiameter.DiameterInt(), 20);
    EXPECT_FALSE(bar.ApplyListEdit(kBarColumn, L"x"));
    EXPECT_TRUE(bar.ApplyListEdit(kNameColumn, L"  斜筋 "));
    EXPECT_EQ(bar.name, L"斜筋");
}

// A length typed into the list is the whole number at the start of the text (and, beside the
// straight part, the whole numbers before and from its sign), without a word: a leg is taken 50
// to 9000 long (or 0, which removes it), another changing nothing. A straight part of 0 or below
// would leave every bar without length or turn it round: refused, and said.
TEST(DoorBarList, ALengthIsTheWholeNumberAtTheStartOfTheText) {
    testing::OpenProject project(L"/tmp");
    const struct {
        std::int32_t startLeg, endLeg;
        int index;
        const wchar_t* typed;
        bool taken;
        std::int32_t newStart, newEnd;
        double straight;
        const wchar_t* said = nullptr;
    } cases[] = {
        {-525, -525, 1, L"2500x", true, -525, -525, 2500},
        {-525, -525, 1, L"2500.9", true, -525, -525, 2500},
        {-525, -525, 1, L"abc", false, -525, -525, 3000, L"长度 abc 不在 1～2147483647 之间，请重新输入"},
        {-525, -525, 1, L"0", false, -525, -525, 3000, L"长度 0 不在 1～2147483647 之间，请重新输入"},
        {0, 0, 0, L"-2500", false, 0, 0, 3000, L"长度 -2500 不在 1～2147483647 之间，请重新输入"},
        {-525, -525, 0, L"60o", true, -60, -525, 3000},
        {-525, -525, 0, L"600.5", true, -600, -525, 3000},
        {-525, -525, 0, L"-600", true, 600, -525, 3000},
        {-525, -525, 2, L"40", false, -525, -525, 3000},
        {-525, -525, 2, L"-9001", false, -525, -525, 3000},
        {0, 0, 0, L"3000+2o0", false, 0, 0, 3000},
        {0, 0, 0, L"3000+20", false, 0, 0, 3000},
        {0, 0, 0, L"3000+200mm", true, 0, 200, 3000},
        {0, 0, 0, L"x+3000", true, 0, 0, 3000},
    };
    for (const auto& c : cases) {
        CMenKan_SpGJ bar = Level(c.startLeg, c.endLeg);
        project.app.prompts.clear();
        EXPECT_EQ(bar.ApplyListEdit(kLengthColumn | c.index, c.typed), c.taken)
            << ::testing::PrintToString(c.typed);
        EXPECT_EQ(project.app.prompts,
                  c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{})
            << ::testing::PrintToString(c.typed);
        EXPECT_EQ(bar.startLeg, c.newStart) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(bar.endLeg, c.newEnd) << ::testing::PrintToString(c.typed);
        EXPECT_DOUBLE_EQ(bar.points[1].x, c.straight) << ::testing::PrintToString(c.typed);
        EXPECT_DOUBLE_EQ(bar.points[3].x, c.straight) << ::testing::PrintToString(c.typed);
    }
}

CMenKan_GuJin Stirrup(std::uint8_t kind, std::vector<std::int32_t> lengths) {
    CMenKan_GuJin bar(9);
    bar.kind = kind;
    bar.startHook = 3;
    bar.endHook = static_cast<std::uint8_t>(-3);
    bar.segmentLengths = std::move(lengths);
    bar.paths = {{{40, 40}, {360, 40}, {360, 260}, {40, 260}, {40, 40}}};
    bar.stationGroups = {{50, 200, 350}, {50, 200}};
    return bar;
}

TEST(DoorBarList, AStirrupDescribesItselfAsATieAHoopOrASketch) {
    RecordingShape tie;
    Stirrup(2, {310}).DescribeShape(&tie, 0, 0);
    EXPECT_EQ(tie.straights, 1);
    EXPECT_EQ(tie.width, 310u);
    EXPECT_EQ(tie.angle, 90);
    EXPECT_EQ(tie.first, 2) << "the hooks one step nearer 0";
    EXPECT_EQ(tie.second, -2);

    RecordingShape hoop;
    Stirrup(1, {300, 350}).DescribeShape(&hoop, 0, 0);
    EXPECT_EQ(hoop.stirrups, 1);
    EXPECT_EQ(hoop.width, 350u) << "the larger side";
    EXPECT_EQ(hoop.height, 300u);
    // The host draws the sketch's inner width with this proportion, read back from a float's
    // bits; a plain int 2 would reach it as almost 0 and draw the stirrup as one line.
    EXPECT_EQ(hoop.ratio, 2.0f);

    RecordingShape sketch;
    CMenKan_GuJin u = Stirrup(3, {330, 420, 300, 420, 330});
    u.paths = {{{370, -100}, {40, -100}, {40, 260}, {360, 260}, {360, -100}, {30, -100}}};
    u.DescribeShape(&sketch, 0, 0);
    EXPECT_EQ(sketch.polylines + sketch.stirrups + sketch.straights, 1);
    EXPECT_EQ(u.paths[0][5].point.y, -100) << "the lifted leg is the sketch's, not the bar's";
}

TEST(DoorBarList, TypedLengthsAndCountsOfAStirrup) {
    CMenKan_GuJin hoop = Stirrup(1, {300, 350});
    EXPECT_TRUE(hoop.ApplyListEdit(kLengthColumn | 1, L"380"));
    EXPECT_EQ(hoop.segmentLengths, (std::vector<std::int32_t>{300, 380}));
    EXPECT_FALSE(hoop.ApplyListEdit(kLengthColumn | 2, L"380")) << "no third segment";
    EXPECT_FALSE(hoop.ApplyListEdit(kLengthColumn, L"0"));
    EXPECT_FALSE(hoop.ApplyListEdit(kLengthColumn | 1, L"-380")) << "no segment of a negative length";
    EXPECT_EQ(hoop.segmentLengths, (std::vector<std::int32_t>{300, 380}));
    CMenKan_GuJin tie = Stirrup(2, {310});
    EXPECT_TRUE(tie.ApplyListEdit(kLengthColumn | 3, L"320"));
    EXPECT_EQ(tie.segmentLengths, (std::vector<std::int32_t>{320})) << "a tie's one length whatever the index";

    EXPECT_TRUE(hoop.ApplyListEdit(kCountColumn, L"3"));
    EXPECT_EQ(hoop.stationGroups, (std::vector<std::vector<std::int32_t>>{{50, 200, 350}, {}}));
    EXPECT_EQ(hoop.GetCount(nullptr, 0), 3);
    CMenKan_GuJin one = Stirrup(1, {300, 350});
    one.stationGroups = {{50, 250}};
    EXPECT_TRUE(one.ApplyListEdit(kCountColumn, L"7"));
    EXPECT_EQ(one.stationGroups[0], (std::vector<std::int32_t>{50, 250, 450, 650, 850, 1050, 1250}));
    one.stationGroups = {{70}};
    EXPECT_TRUE(one.ApplyListEdit(kCountColumn, L"3"));
    EXPECT_EQ(one.stationGroups[0], (std::vector<std::int32_t>{70, 270, 470})) << "a step of 200 without one";
    EXPECT_FALSE(one.ApplyListEdit(kCountColumn, L"0"));
    EXPECT_EQ(one.GetCount(nullptr, 0), 3);
    EXPECT_TRUE(one.ApplyListEdit(kNameColumn, L" 拉筋 "));
    EXPECT_EQ(one.name, L"拉筋");
}

// A count typed for a door stirrup grows its last group of stations, and the record counts a
// group's stations in 16 bits: a count past 65535 is refused on the prompt line, keeping the
// stations, where it was once taken and the member's bars then failed to save (a count of
// 2147483647 asked for 8 GB of stations). 65535 stations still save: 2 in the first group,
// 65533 in the second.
TEST(DoorBarList, AStirrupCountPastWhatTheRecordHoldsIsRefused) {
    testing::OpenProject project(L"/tmp");
    CMenKan_GuJin bar = Stirrup(1, {300, 350});
    bar.stationGroups = {{50, 200}, {50, 250}};
    EXPECT_FALSE(bar.ApplyListEdit(kCountColumn, L"65536"));
    EXPECT_EQ(project.app.prompts, std::vector<std::wstring>{L"根数 65536 不在 1～65535 之间，请重新输入"});
    EXPECT_EQ(bar.stationGroups, (std::vector<std::vector<std::int32_t>>{{50, 200}, {50, 250}}));
    ASSERT_TRUE(bar.ApplyListEdit(kCountColumn, L"65535"));
    EXPECT_EQ(bar.GetCount(nullptr, 0), 65535);
    ASSERT_EQ(bar.stationGroups[1].size(), 65533u);
    // The second group's step of 200 goes on: its last station 50 + 200 x 65532 = 13106450.
    EXPECT_EQ(bar.stationGroups[1].back(), 13106450);
    sys::FileStream stream;
    EXPECT_NO_THROW(bar.Write(&stream));
}

// Both door bars stand in the list by their name and leave the category to the list; neither
// answers a property query or an edit event, and both lie on layer 0 as kind 0. A stirrup
// group is "箍筋和拉筋" until the generation names it.
TEST(DoorBarList, BothBarsAreDescribedByTheirNameAndLeaveTheCategoryAlone) {
    CMenKan_GuJin stirrups(9);
    EXPECT_EQ(stirrups.name, L"箍筋和拉筋");
    EXPECT_EQ(CMenKan_GuJin().name, L"箍筋和拉筋");
    CMenKan_SpGJ level = Level(0, 0);
    for (sys::ZrRebar* bar : {static_cast<sys::ZrRebar*>(&stirrups), static_cast<sys::ZrRebar*>(&level)}) {
        std::wstring text = L"#";
        bar->AppendDescription(&text);
        bar->CategoryText(&text);
        EXPECT_EQ(text, bar == &level ? L"#门槛水平筋" : L"#箍筋和拉筋");
        int answer = 7;
        EXPECT_FALSE(bar->GetProperty(1, &answer));
        EXPECT_EQ(answer, 7);
        EXPECT_FALSE(bar->OnEditEvent(1, 0));
        EXPECT_EQ(bar->Layer(), 0);
        EXPECT_EQ(bar->Kind(), 0);
    }
}

} // namespace
} // namespace pellimor
