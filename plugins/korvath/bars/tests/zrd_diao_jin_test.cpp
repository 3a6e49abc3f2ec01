// The hanger-bar entity: stored record, copies, what the rebar list shows and edits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plugins/korvath/bars/zrd_diao_jin.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

// Only the count, the label and the x of the base vary; the tests that follow a moved base rely on
// x alone changing.
HangerPlacement Placement(std::uint8_t count, const wchar_t* label, double x = 0.0)
{
    return HangerPlacement({x, 0.0, 0.0}, {0.0, 1.0, 0.0}, {1.0, 0.0, 0.0}, count, 50, label);
}

// The reference bar for the tests below: owner 42, angle 45, bottom 300, straight 360, slope 700,
// and five bars in two placements of 2 and 3. Many expectations repeat these numbers, so a change
// here has to be carried through to them.
ZrdDiaoJin Hanger()
{
    RebarSpec spec;
    spec.Set(3, 18);
    ZrdDiaoJin bar(42, spec, 45, 500, 300, 360, 700, Placement(2, L"1跨", 100.0));
    bar.placements.push_back(Placement(3, L"2跨", 4000.0));
    return bar;
}

TEST(ZrdDiaoJinRecord, RoundTripIsEqualWithTheColourKeptAsRgb)
{
    const ZrdDiaoJin bar = Hanger();
    sys::FileStream s;
    bar.Write(&s);
    // Writing leaves the position at the end of the record, so reading has to start from 0 again.
    s.Seek(0);
    ZrdDiaoJin back;
    back.Read(&s);
    ZrdDiaoJin expected(bar);
    // The record stores the colour as plain RGB. The expected bar gets its colour in the same form
    // before the comparison, since the original may hold it in another.
    expected.SetColor(sys::Color(bar.GetColor().Rgb()));
    EXPECT_TRUE(back.IsEqual(&expected));
    EXPECT_EQ(back.GetColor().Rgb(), 0x0000FFu);
    EXPECT_EQ(back.OwnerId(), 42u);
    EXPECT_EQ(back.placements[1].label, L"2跨");
}

TEST(ZrdDiaoJinRecord, ForgedCountFailsAtTheEndOfTheStream)
{
    const ZrdDiaoJin bar = Hanger();
    sys::FileStream s;
    bar.Write(&s);
    std::vector<std::uint8_t> bytes(s.Data(), s.Data() + s.Size());
    // The placement count follows 1 + 4 + 8 + 1 + 4 * 2 + 2 bytes; make it claim 2^28.
    bytes.resize(24);
    // The stream ends right behind this count, so Read runs out of data at the first placement and
    // has to throw. Which type it throws is left open.
    const std::uint8_t forged[] = {0x80, 0x80, 0x80, 0x80, 0x01};
    bytes.insert(bytes.end(), std::begin(forged), std::end(forged));
    sys::FileStream in;
    in.Write(bytes.data(), static_cast<int>(bytes.size()));
    in.Seek(0);
    ZrdDiaoJin back;
    EXPECT_ANY_THROW(back.Read(&in));
}

TEST(ZrdDiaoJinClone, IntoItselfNewOrRefused)
{
    const ZrdDiaoJin bar = Hanger();
    // With a null target Clone makes a new object, which the caller owns. With a target of the
    // same class it fills and returns that target.
    std::unique_ptr<sys::HandledObject> copy(bar.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&bar));
    ZrdDiaoJin same = Hanger();
    EXPECT_EQ(same.Clone(&same), &same);
    sys::Entity other;
    // The refusal is thrown as a C string, so the handler must catch const char*; a different
    // exception type would escape it and fail the test.
    try {
        bar.Clone(&other);
        FAIL() << "cloned into another class";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ZrdDiaoJin Error !");
    }
    ZrdDiaoJin moved = Hanger();
    moved.placements[0].base.x += 1.0;
    EXPECT_FALSE(moved.IsEqual(&bar));
}

TEST(ZrdDiaoJinList, CountDescriptionAndGrade)
{
    ZrdDiaoJin bar = Hanger();
    std::uint16_t times = 0;
    EXPECT_EQ(bar.GetCount(&times, 0), 5);
    EXPECT_EQ(times, 1);

    ZrdDiaoJin labelled = Hanger();
    // Counts of equal labels are added up even when the placements are not neighbours: 2 + 2 gives
    // 4 for the first label. A total of 1 is written as the label alone.
    labelled.placements = {Placement(2, L"1跨"), Placement(1, L"2跨"), Placement(2, L"1跨")};
    std::wstring text;
    labelled.AppendDescription(&text);
    EXPECT_EQ(text, L"1跨4,2跨");

    sys::GradeDiameter gd;
    // A raw grade of 0 comes out as grade 1 in the list, and the half-millimetre flag of the spec
    // is translated to the list's own bit.
    bar.spec.SetRaw(0, 18 | RebarSpec::kHalfMillimetre);
    bar.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.grade, 1);
    EXPECT_EQ(gd.diameter, 18 | sys::GradeDiameter::kHalfBit) << "the half millimetre counts in the list's weight";
    EXPECT_EQ(bar.Kind(), 0);
    EXPECT_EQ(bar.Layer(), 0);
}

// A number typed into the list is the leading decimal of the text cut to a whole number: a
// length below 50 is 50, an angle held to 30～75, without a word. A length past the 16-bit field
// would be stored wrapped: it is refused on the prompt line and the bar keeps its values.
TEST(ZrdDiaoJinEdit, ListEditTable)
{
    testing::HostFixture host;
    struct Case {
        int code;
        const wchar_t* text;
        // What ApplyListEdit returns. True does not mean that a value changed: codes 0x103 and
        // 0x200 are taken and leave all four checked values alone.
        bool taken;
        int angle, slope, bottom, straight;
        std::wstring prompt; // empty: nothing said
    };
    // Hanger(): angle 45, slope 700, bottom 300, straight 360.
    const Case cases[] = {
        {0x300, L"80", true, 75, 700, 300, 360, L""},
        {0x300, L"20", true, 30, 700, 300, 360, L""},
        {0x300, L"75", true, 75, 700, 300, 360, L""},
        {0x300, L"60.9", true, 60, 700, 300, 360, L""},
        {0x300, L"abc", true, 30, 700, 300, 360, L""},
        {0x300, L"-400", true, 30, 700, 300, 360, L""},
        {0x300, L"99999999999", true, 75, 700, 300, 360, L""},
        {0x101, L"30", true, 45, 50, 300, 360, L""},
        {0x101, L"-700", true, 45, 50, 300, 360, L""},
        {0x101, L"abc", true, 45, 50, 300, 360, L""},
        {0x101, L"650", true, 45, 650, 300, 360, L""},
        {0x101, L"650.9", true, 45, 650, 300, 360, L""},
        {0x104, L"400mm", true, 45, 700, 300, 400, L""},
        {0x102, L"99999", false, 45, 700, 300, 360, L"长度 99999 不在 50～65535 之间，请重新输入"},
        {0x102, L"65536", false, 45, 700, 300, 360, L"长度 65536 不在 50～65535 之间，请重新输入"},
        {0x102, L"65535", true, 45, 700, 65535, 360, L""},
        {0x103, L"400", true, 45, 700, 300, 360, L""},
        {0x200, L"400", true, 45, 700, 300, 360, L""},
    };
    for (const Case& c : cases) {
        // Prompts pile up in the host, so they are cleared for each case; the comparison below
        // then demands exactly one message or none.
        host.app.prompts.clear();
        ZrdDiaoJin bar = Hanger();
        EXPECT_EQ(bar.ApplyListEdit(c.code, c.text), c.taken) << c.code << " " << c.text;
        EXPECT_EQ(bar.angle, c.angle) << c.code << " " << c.text;
        EXPECT_EQ(bar.slopeLength, c.slope) << c.code << " " << c.text;
        EXPECT_EQ(bar.bottomLength, c.bottom) << c.code << " " << c.text;
        EXPECT_EQ(bar.straightLength, c.straight) << c.code << " " << c.text;
        EXPECT_EQ(host.app.prompts, c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.code << " " << c.text;
    }
}

TEST(ZrdDiaoJinEdit, BottomLengthKeepsThePartCentred)
{
    ZrdDiaoJin bar = Hanger();
    // The bottom shrinks from 300 to 250, and each base moves by half the difference, 25, so 100
    // becomes 125 and 4000 becomes 4025.
    ASSERT_TRUE(bar.ApplyListEdit(0x102, L"250"));
    EXPECT_EQ(bar.bottomLength, 250);
    EXPECT_EQ(bar.placements[0].base.x, 125.0);
    EXPECT_EQ(bar.placements[1].base.x, 4025.0);
}

TEST(ZrdDiaoJinEdit, SpecEditParsesOrChangesNothing)
{
    ZrdDiaoJin bar = Hanger();
    EXPECT_TRUE(bar.ApplyListEdit(0x400, L"B20"));
    EXPECT_EQ(bar.spec.grade, 2);
    EXPECT_EQ(bar.spec.DiameterMm(), 20);
    // The refused text must leave the B20 of the previous edit in place, with neither grade nor
    // diameter half changed.
    EXPECT_FALSE(bar.ApplyListEdit(0x400, L"D"));
    EXPECT_EQ(bar.spec.grade, 2);
    EXPECT_EQ(bar.spec.DiameterMm(), 20);
}

TEST(ZrdDiaoJinPlacements, MergeOnlyIdenticalBars)
{
    ZrdDiaoJin bar = Hanger();
    const RebarSpec spec = bar.spec;
    // The bottom length has a small tolerance: 302 joins a bar of 300, 303 does not. The merged
    // placement takes over the bar's own 300, as the last check shows. Angle and the 500 are
    // tested with clearly different values.
    EXPECT_TRUE(bar.TryAddPlacement(spec, 500, 45, 360, 700, 302, Placement(2, L"3跨")));
    EXPECT_FALSE(bar.TryAddPlacement(spec, 500, 45, 360, 700, 303, Placement(2, L"3跨")));
    EXPECT_FALSE(bar.TryAddPlacement(spec, 500, 60, 360, 700, 300, Placement(2, L"3跨")));
    EXPECT_FALSE(bar.TryAddPlacement(spec, 450, 45, 360, 700, 300, Placement(2, L"3跨")));
    EXPECT_EQ(bar.placements.size(), 3u);
    EXPECT_EQ(bar.bottomLength, 300);
}

TEST(ZrdDiaoJinDraw, EveryBarOfEveryPlacement)
{
    ZrdDiaoJin bar = Hanger();
    drawtest::RecordingSink sink;
    bar.WorldDraw(&sink, 0);
    // One tube is drawn per bar, 2 + 3 = 5, not one per placement.
    EXPECT_EQ(sink.CallsOf("DrawTube").size(), 5u);
    bar.TransformBy(sys::Matrix44::Translation(0.0, 0.0, 100.0));
    EXPECT_EQ(bar.placements[1].base.z, 100.0);
}

// Records the values of the special shape.
class SpecialProbe final : public sys::ZrRebarBase::Perform {
public:
    std::vector<int> values;
    // Stays -1 if DescribeShape reports through one of the empty callbacks or not at all, so a
    // wrong route fails the test.
    int kind = -1;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex*, int, int, int) override {}
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int* v, int k) override
    {
        // Copies the values during the call, so the probe does not depend on how long the caller's
        // array lives. It reads five ints, which the caller has to supply.
        values.assign(v, v + 5);
        kind = k;
    }
};

TEST(ZrdDiaoJinShape, FiveLengthsAsShapeKindOne)
{
    const ZrdDiaoJin bar = Hanger();
    SpecialProbe probe;
    bar.DescribeShape(&probe, 0, 0);
    EXPECT_EQ(probe.kind, 1);
    // The order is bottom, slope, straight, angle and the 500 given after the angle in Hanger().
    // The fourth value is thus in degrees, not a length.
    EXPECT_EQ(probe.values, (std::vector<int>{300, 700, 360, 45, 500}));
}

} // namespace
} // namespace korvath
