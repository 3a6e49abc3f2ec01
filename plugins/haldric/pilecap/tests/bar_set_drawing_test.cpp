// The pile-cap bar set drawn with and without legs, and edited from the rebar list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/cct_gang_jin.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace haldric {
namespace {

CCT_GangJin TwoBars(int startLeg, int endLeg) {
    CCT_GangJin set;
    set.points = {{0, 0}, {1000, 0}, {0, 150}, {1000, 150}};
    set.elevation = 540;
    set.startLeg = startLeg;
    set.endLeg = endLeg;
    set.spec.Parse(L"C18@150");
    return set;
}

TEST(BarSetDrawing, TubesWithTheirLegsAndColours) {
    const struct {
        int startLeg, endLeg, colorMode;
        double points;
        std::vector<double> colour;
    } cases[] = {
        {180, 180, 0, 4, {196, 117, 6}},
        {1, 1, 0, 2, {126, 216, 216}}, // distribution bars: no legs
        {-180, 10, 2, 3, {255, 0, 0}},
    };
    for (const auto& c : cases) {
        CCT_GangJin set = TwoBars(c.startLeg, c.endLeg);
        drawtest::RecordingSink sink;
        set.WorldDraw(&sink, c.colorMode);
        const auto tubes = sink.CallsOf("DrawTube");
        ASSERT_EQ(tubes.size(), 2u);
        EXPECT_EQ(tubes[0].args[0], c.points) << c.startLeg;
        EXPECT_EQ(sink.CallsOf("SetColor")[0].args, c.colour);
    }
}

// A leg typed into the rebar list is the decimal digits at the front of the text, after blanks
// and with no sign (none, a sign among them, gives 0), the set's side kept: an upward set of
// 180 / 180 and a downward one of -180 / -180. Only a length past the int32 the leg is kept in
// is refused on the prompt line.
TEST(BarSetDrawing, ATypedLegIsItsLeadingDigits) {
    const struct {
        int leg; // both legs of the set before the edit
        int code;
        const wchar_t* typed;
        bool applied;
        int startLeg, endLeg;
        const wchar_t* said; // null: nothing
    } cases[] = {
        {-180, 0x100, L" 200", true, -200, -180, nullptr},
        {-180, 0x102, L"150x", true, -180, -150, nullptr},
        {-180, 0x102, L"200.5", true, -180, -200, nullptr},
        {-180, 0x100, L"abc", true, 0, -180, nullptr},
        {-180, 0x100, L"-200", true, 0, -180, nullptr},
        {180, 0x100, L"+200", true, 0, 180, nullptr},
        {180, 0x102, L"250mm", true, 180, 250, nullptr},
        {180, 0x101, L"250", true, 180, 180, nullptr}, // item 1 is the bar itself
        {-180, 0x102, L"2147483647", true, -180, -2147483647, nullptr},
        {-180, 0x102, L"2147483648", false, -180, -180, L"长度 2147483648 不在 0～2147483647 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        korvath::testing::HostFixture host;
        CCT_GangJin set = TwoBars(c.leg, c.leg);
        EXPECT_EQ(set.ApplyListEdit(c.code, c.typed), c.applied);
        EXPECT_EQ(set.startLeg, c.startLeg);
        EXPECT_EQ(set.endLeg, c.endLeg);
        EXPECT_EQ(host.app.prompts, c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{});
    }
}

TEST(BarSetDrawing, ListEdits) {
    korvath::testing::HostFixture host;
    CCT_GangJin set = TwoBars(-180, -180);
    EXPECT_TRUE(set.ApplyListEdit(0x100, L" 200"));
    EXPECT_EQ(set.startLeg, -200);
    EXPECT_TRUE(set.ApplyListEdit(0x102, L"150"));
    EXPECT_EQ(set.endLeg, -150);
    CCT_GangJin flat = TwoBars(1, 1);
    flat.ApplyListEdit(0x100, L"200");
    EXPECT_EQ(flat.startLeg, 1) << "a set without legs gets none";
    EXPECT_TRUE(set.ApplyListEdit(0x400, L"C22"));
    sys::GradeDiameter gd;
    set.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.DiameterInt(), 22);
    EXPECT_EQ(set.spec.Spacing(), 150);
    EXPECT_FALSE(set.ApplyListEdit(0x400, L"xyz"));
    set.ApplyListEdit(0x500, L"  底筋 ");
    EXPECT_EQ(set.name, L"底筋");
    set.ApplyListEdit(0x500, L"   ");
    EXPECT_EQ(set.name, L"");
}

} // namespace
} // namespace haldric

namespace haldric {
namespace {

// The packed record's fields by value (no reference to a misaligned field).
std::int64_t Len(const sys::RebarShapeVertex& v) { return std::int64_t{v.length}; }
int Flags(const sys::RebarShapeVertex& v) { return int{v.flags}; }

class Shapes final : public sys::ZrRebarBase::Perform {
public:
    std::vector<sys::RebarShapeVertex> chain;
    int code1 = -1, code2 = -1;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex* v, int count, int a, int b) override {
        chain.assign(v, v + count);
        code1 = a;
        code2 = b;
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int[4], int) override {}
};

TEST(BarSetShape, LegsRunsAndRanges) {
    korvath::testing::HostFixture host;
    host.document.roundingByte = 0x03; // 10 mm to the nearest
    CCT_GangJin legs = TwoBars(-180, 100);
    legs.points = {{0, 0}, {1236, 0}};
    Shapes a;
    legs.DescribeShape(&a, 0, 0);
    ASSERT_EQ(a.chain.size(), 4u);
    EXPECT_EQ(Len(a.chain[0]), 180);
    EXPECT_EQ(Len(a.chain[1]), 1240);
    EXPECT_EQ(Len(a.chain[2]), 100);
    EXPECT_EQ(Len(a.chain[3]), 0);
    EXPECT_EQ(a.code1, 2);

    CCT_GangJin taper = TwoBars(1, 1);
    taper.points = {{0, 0}, {1200, 0}, {0, 100}, {800, 100}};
    Shapes b;
    taper.DescribeShape(&b, 0, 0);
    ASSERT_EQ(b.chain.size(), 2u);
    EXPECT_EQ(b.code1, 0);
    EXPECT_EQ(Flags(b.chain[0]), 4);
    EXPECT_EQ(Len(b.chain[0]), 800 | (std::int64_t{1200} << 32));
}

} // namespace
} // namespace haldric
