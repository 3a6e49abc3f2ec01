// The beam-type pile cap: its record in every version, its outline and queries, its bars
// from the calculation, its property rows and its placement jig.
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "plugins/korvath/beam/element_array_streams.h"
#include "plugins/korvath/footingcalc/register_footing_calculations.h"
#include "plugins/korvath/notation/notation_streams.h"
#include "plugins/korvath/pilecaps/tests/pile_test_support.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam_jig.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "plugins/korvath/pilecaps/zrd_pile_rect_rebar.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace korvath {

namespace {

// The pile beam's bars come from the module's calculation, handed over as the module does.
[[maybe_unused]] const bool zrdPileBeamTestCalculationRegistered =
    (korvath::RegisterFootingCalculations(), true);

} // namespace
namespace {

using testing::Bytes;
using testing::ReadInto;
using testing::Written;

ZrdPileBeam Cap(double length) {
    ZrdPileBeam cap;
    cap.SetHandle(800);
    cap.start = {0, 0};
    cap.end = {length, 0};
    return cap;
}

std::wstring Apply(sys::Entity& e, const wchar_t* row, const wchar_t* text, bool* applied = nullptr) {
    sys::Variant v = sys::Variant::FromString(text);
    const bool ok = e.SetProperty(row, &v);
    if (applied != nullptr) *applied = ok;
    return v.GetString() != nullptr ? v.GetString() : L"";
}

// The record of an older version, with the bars in the count form of before version 5.
Bytes OldRecord(int version) {
    PileBeamSettings p;
    sys::FileStream s;
    s.WriteByte(version);
    if (version > 2) s.WriteByte(4);
    if (version < 2) s.WriteUInt32(0xFEDCBA);
    WriteIdArray(s, {31, 32});
    s.WritePoint2d({10, 20});
    s.WritePoint2d({3010, 20});
    s.WriteByte(p.flags);
    s.WriteWString(L"CTL9");
    s.WriteInt32(-100);
    notation::WriteSection(p.section, s);
    for (int count : {4, 5}) {
        RebarSpecN bars;
        bars.Set(3, 25, count);
        bars.Write(s);
    }
    notation::WriteSideBars(p.sideBars, s);
    notation::WriteStirrups(p.stirrups, s);
    notation::WriteTie(p.ties, s);
    for (const wchar_t* hook : {L"10d", L"12d", L"15d"})
        s.WriteWString(hook);
    s.WriteByte(0x01 | (35 << 1));
    if (version > 3) s.WriteByte(60);
    return Bytes(s.Data(), s.Data() + s.Size());
}

TEST(ZrdPileBeam, RecordsOutlineAndQueries) {
    testing::HostFixture host;
    ZrdPileBeam cap = Cap(3000);
    cap.rebarIds = {4, 5};
    cap.cover = 45;
    cap.SetColor(sys::Color(0x0A0B0C));
    const Bytes bytes = Written(cap);
    EXPECT_EQ(bytes[0], 6);
    ZrdPileBeam read;
    ReadInto(bytes, &read);
    EXPECT_TRUE(read.IsEqual(&cap));

    for (int version : {1, 3}) {
        ZrdPileBeam old;
        ReadInto(OldRecord(version), &old);
        EXPECT_EQ(old.params.name, L"CTL9") << version;
        EXPECT_EQ(old.params.topBarsText, L"4C25");
        EXPECT_EQ(old.params.bottomHook, L"15d");
        EXPECT_EQ(old.rebarIds, (std::vector<std::uint64_t>{31, 32}));
        EXPECT_DOUBLE_EQ(old.end.x, 3010.0);
        EXPECT_EQ(old.lockAndGrade, 0x01 | (35 << 1));
        EXPECT_EQ(old.cover, 0) << "no cover before version 4";
    }

    const std::vector<sys::Point2d> c = cap.Corners();
    ASSERT_EQ(c.size(), 4u);
    const sys::Point2d expected[4] = {{0, -300}, {3000, -300}, {3000, 300}, {0, 300}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(c[i].x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(c[i].y, expected[i].y) << i;
    }
    std::vector<std::vector<sys::PolyVertex>> lists(2);
    ASSERT_TRUE(cap.GetProperty(4, &lists));
    EXPECT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[2].size(), 4u);
    std::int32_t levels[2] = {};
    cap.GetProperty(1, levels);
    EXPECT_EQ(levels[0], 3000);
    EXPECT_EQ(levels[1], 2200);
}

TEST(ZrdPileBeamCompute, TheDefaultCap) {
    testing::HostFixture host;
    testing::KeepingTransaction t(host);
    ZrdPileBeam cap = Cap(3000);
    cap.ComputeRebar(&t, nullptr, nullptr, 0);
    const auto bars = t.Of<ZrdPileRebar>();
    ASSERT_EQ(bars.size(), 3u) << "top row, bottom row, side bars";
    const PileBarGroup& top = bars[0]->groups.at(0);
    EXPECT_EQ(bars[0]->kind, ZrdPileRebar::kTopRow);
    EXPECT_EQ(bars[0]->text, L"1排");
    EXPECT_EQ(top.count, 6);
    EXPECT_EQ(top.spec.number, 100) << "s = (600 - 2 * (40 + 8)) / 5";
    EXPECT_DOUBLE_EQ(top.segments.at(0).x, 2900.0);
    EXPECT_DOUBLE_EQ(top.start.x, 50.0);
    EXPECT_DOUBLE_EQ(top.start.y, -252.0);
    EXPECT_DOUBLE_EQ(top.start.z, 3000.0 - 40 - 8);
    EXPECT_EQ(bars[1]->kind, ZrdPileRebar::kBottomRow);
    EXPECT_DOUBLE_EQ(bars[1]->groups.at(0).start.z, 2200.0 + 40 + 8);
    const ZrdPileRebar& side = *bars[2];
    EXPECT_EQ(side.kind, ZrdPileRebar::kSideBars);
    ASSERT_EQ(side.groups.size(), 2u);
    EXPECT_EQ(side.groups[0].count, 2);
    EXPECT_EQ(side.groups[0].spec.number, 240);
    EXPECT_EQ(side.groups[0].length, 240);
    EXPECT_DOUBLE_EQ(side.groups[0].start.z, 2200.0 + 40 + 240);
    const auto stirrups = t.Of<ZrdPileRectRebar>();
    ASSERT_EQ(stirrups.size(), 1u) << "two legs: the outer stirrup only";
    const PileStirrupGroup& outer = stirrups[0]->groups.at(0);
    EXPECT_EQ(outer.sideB, 520);
    EXPECT_EQ(outer.sideA, 720);
    EXPECT_EQ(outer.count, 20);
    EXPECT_EQ(outer.length, 2860);
    EXPECT_EQ(cap.rebarIds.size(), 4u);
}

TEST(ZrdPileBeamCompute, SecondRowsAndGroupsOfARow) {
    testing::HostFixture host;
    testing::KeepingTransaction t(host);
    ZrdPileBeam cap = Cap(3000);
    cap.params.topBarsText = L"6C25 4/2";
    cap.params.bottomBarsText.clear();
    cap.params.sideBars.Clear();
    cap.params.stirrups.Clear();
    cap.ComputeRebar(&t, nullptr, nullptr, 0);
    const auto bars = t.Of<ZrdPileRebar>();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->groups.at(0).count, 4);
    const PileBarGroup& second = bars[1]->groups.at(0);
    EXPECT_EQ(bars[1]->text, L"2排");
    EXPECT_EQ(second.count, 2);
    EXPECT_DOUBLE_EQ(second.segments.at(0).x, 2800.0);
    EXPECT_DOUBLE_EQ(second.start.x, 100.0);
    EXPECT_DOUBLE_EQ(bars[0]->groups[0].start.z - second.start.z, 50.0);

    RebarSpec a, b;
    a.Set(3, 25);
    b.Set(3, 22);
    const auto row = [&](std::initializer_list<RebarSpec> specs) {
        std::vector<KindSpec> out;
        for (RebarSpec s : specs)
            out.push_back(KindSpec::FromSpec(s));
        return out;
    };
    std::vector<SpecGroup> groups = GroupRowBars(row({a, b, a, b, a}));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].positions, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(groups[1].positions, (std::vector<int>{1, 3}));
    groups = GroupRowBars(row({a, b, a, a, a}));
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].positions, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(groups[2].positions, (std::vector<int>{3, 4}));
}

TEST(ZrdPileBeamCompute, InnerStirrupsByThePatternAndTheEvenRule) {
    testing::HostFixture host;
    {
        testing::KeepingTransaction t(host);
        ZrdPileBeam cap = Cap(3000);
        cap.params.topBarsText = L"7C25";
        cap.params.SetText(L"C8@100(4)", PileBeamSettings::kStirrups);
        cap.ComputeRebar(&t, nullptr, nullptr, 0);
        const auto stirrups = t.Of<ZrdPileRectRebar>();
        ASSERT_EQ(stirrups.size(), 2u);
        const PileStirrupGroup& inner = stirrups[1]->groups.at(0);
        EXPECT_EQ(inner.sideB, 110);
        EXPECT_DOUBLE_EQ(inner.base.y, -260.0 + 160.0) << "offset 160 from the outer stirrup";
    }
    {
        testing::KeepingTransaction t(host);
        ZrdPileBeam cap = Cap(3000);
        cap.params.topBarsText = L"6C25";
        cap.params.SetText(L"C8@100(4)", PileBeamSettings::kStirrups);
        cap.ComputeRebar(&t, nullptr, nullptr, 0);
        const auto stirrups = t.Of<ZrdPileRectRebar>();
        ASSERT_EQ(stirrups.size(), 2u);
        const PileStirrupGroup& inner = stirrups[1]->groups.at(0);
        EXPECT_EQ(inner.sideB, 200);
        EXPECT_DOUBLE_EQ(inner.base.y, -260.0 + 40.0 + 160.0) << "cSide + gap 160";
        EXPECT_DOUBLE_EQ(inner.base.x, 78.0);
    }
    {
        testing::KeepingTransaction t(host);
        ZrdPileBeam cap = Cap(3000);
        cap.params.SetText(L"C8@100(3)", PileBeamSettings::kStirrups);
        cap.ComputeRebar(&t, nullptr, nullptr, 0);
        bool leg = false;
        for (const ZrdPileRebar* bar : t.Of<ZrdPileRebar>())
            leg = leg || bar->kind == ZrdPileRebar::kLegs;
        EXPECT_TRUE(leg) << "three legs: a single leg";
        EXPECT_EQ(t.Of<ZrdPileRectRebar>().size(), 1u);
    }
}

// The single leg of an odd leg count stands in the middle of the stirrups' width, on the cap's
// axis: a section 600 or 605 wide with cSide 40 has stirrups Ws = 520 or 525 wide from
// y = -(W/2 - 40) = -260 or -262.5, so the leg at -260 + 520/2 = 0 and -262.5 + 525/2 = 0;
// along the axis 70 - 2 x 8 = 54 from the start.
TEST(ZrdPileBeamCompute, TheSingleLegStandsOnTheAxis) {
    for (const int width : {600, 605}) {
        SCOPED_TRACE(width);
        testing::HostFixture host;
        testing::KeepingTransaction t(host);
        ZrdPileBeam cap = Cap(3000);
        cap.params.section.width = static_cast<std::uint16_t>(width);
        cap.params.SetText(L"C8@100(3)", PileBeamSettings::kStirrups);
        cap.ComputeRebar(&t, nullptr, nullptr, 0);
        const ZrdPileRebar* leg = nullptr;
        for (const ZrdPileRebar* bar : t.Of<ZrdPileRebar>())
            if (bar->kind == ZrdPileRebar::kLegs) leg = bar;
        ASSERT_NE(leg, nullptr);
        EXPECT_DOUBLE_EQ(leg->groups.at(0).start.y, 0.0);
        EXPECT_DOUBLE_EQ(leg->groups.at(0).start.x, 54.0);
    }
}

TEST(ZrdPileBeamCompute, TiesAndDivisorsThatDoNotExist) {
    testing::HostFixture host;
    {
        testing::KeepingTransaction t(host);
        ZrdPileBeam cap = Cap(3000);
        cap.params.SetText(L"LC6@200", PileBeamSettings::kTies);
        cap.ComputeRebar(&t, nullptr, nullptr, 0);
        const ZrdPileRebar* ties = nullptr;
        for (const ZrdPileRebar* bar : t.Of<ZrdPileRebar>())
            if (bar->kind == ZrdPileRebar::kTies) ties = bar;
        ASSERT_NE(ties, nullptr);
        ASSERT_EQ(ties->groups.size(), 2u) << "one group per side-bar level";
        EXPECT_DOUBLE_EQ(ties->groups[1].start.x - ties->groups[0].start.x, 100.0) << "odd levels shifted";
    }
    {
        // A band too shallow for a spacing-form side bar, and a tie spacing of 0: no side
        // bars, no ties, no crash.
        testing::KeepingTransaction t(host);
        ZrdPileBeam cap = Cap(3000);
        cap.params.section.Set(600, 40);
        cap.params.sideBars.SetSpacing(3, 8, 10, false);
        cap.params.ties.spec.Set(3, 6);
        cap.params.ties.spacing = 0;
        cap.ComputeRebar(&t, nullptr, nullptr, 0);
        for (const ZrdPileRebar* bar : t.Of<ZrdPileRebar>()) {
            EXPECT_NE(bar->kind, ZrdPileRebar::kSideBars);
            EXPECT_NE(bar->kind, ZrdPileRebar::kTies);
        }
        testing::KeepingTransaction t2(host);
        ZrdPileBeam zero = Cap(3000);
        zero.params.sideBars.SetSpacing(3, 8, 0, false);
        zero.params.SetText(L"LC6@200", PileBeamSettings::kTies);
        zero.ComputeRebar(&t2, nullptr, nullptr, 0);
        for (const ZrdPileRebar* bar : t2.Of<ZrdPileRebar>()) {
            EXPECT_NE(bar->kind, ZrdPileRebar::kSideBars);
            EXPECT_NE(bar->kind, ZrdPileRebar::kTies);
        }
    }
}

TEST(ZrdPileBeamEdits, LengthAndJigAlignment) {
    testing::HostFixture host;
    ZrdPileBeam cap = Cap(3000);
    EXPECT_EQ(Apply(cap, L"长度", L"2500"), L"2500");
    EXPECT_DOUBLE_EQ(cap.end.x, 2500.0);
    EXPECT_DOUBLE_EQ(cap.end.y, 0.0);
    bool applied = true;
    Apply(cap, L"长度", L"50", &applied);
    EXPECT_FALSE(applied);
    EXPECT_DOUBLE_EQ(cap.end.x, 2500.0);
    EXPECT_EQ(Apply(cap, L"截面", L"500x700"), L"500x700");
    EXPECT_TRUE(cap.solidDirty);

    ZrdPileBeam placed;
    ZrdPileBeam::ZrdPileBeamJig jig(&placed);
    jig.SetPoint({0, 0});
    jig.SetPoint({3000, 0});
    ASSERT_TRUE(jig.Finish());
    EXPECT_DOUBLE_EQ(placed.start.y, -300.0) << "the picked line is the left edge";
    EXPECT_DOUBLE_EQ(placed.end.y, -300.0);
    ZrdPileBeam right;
    ZrdPileBeam::ZrdPileBeamJig jig2(&right);
    jig2.NextAlignment();
    jig2.SetPoint({0, 0});
    jig2.SetPoint({3000, 0});
    ASSERT_TRUE(jig2.Finish());
    EXPECT_DOUBLE_EQ(right.start.y, 300.0);
    ZrdPileBeam shortCap;
    ZrdPileBeam::ZrdPileBeamJig jig3(&shortCap);
    jig3.SetPoint({0, 0});
    jig3.SetPoint({99, 0});
    EXPECT_FALSE(jig3.Finish());
}

// 长度 is the first run of digits of the text (no sign, no fraction), not taken when there is
// none or it is below 100; 截面 the first section standing in the text (sides of up to four
// digits, at least 30, joined by x X * or ×), the section kept when none stands there, always
// applied. Nothing is said. The cap starts 3000 long and 600x600.
TEST(ZrdPileBeamEdits, LengthAndSectionAreReadAsTheRowsReadThem) {
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        bool taken;
        double length;          // the cap's axis after the edit
        const wchar_t* section; // its section after the edit
    } cases[] = {
        {L"长度", L"6000", true, 6000, L"600x600"},
        {L"长度", L"6000.7", true, 6000, L"600x600"},
        {L"长度", L"6000ab", true, 6000, L"600x600"},
        {L"长度", L"ab6000", true, 6000, L"600x600"},
        {L"长度", L"-6000", true, 6000, L"600x600"},
        {L"长度", L"12000x600", true, 12000, L"600x600"},
        {L"长度", L"100", true, 100, L"600x600"},
        {L"长度", L"99", false, 3000, L"600x600"},
        {L"长度", L"50x8000", false, 3000, L"600x600"},
        {L"长度", L"abc", false, 3000, L"600x600"},
        {L"长度", L"", false, 3000, L"600x600"},
        // A run past an int is held at its end rather than wrapped to a negative length.
        {L"长度", L"99999999999", true, 2147483647, L"600x600"},
        {L"截面", L"500x700", true, 3000, L"500x700"},
        {L"截面", L"KL 400x800/700 text", true, 3000, L"400x800/700"},
        {L"截面", L"300x600abc", true, 3000, L"300x600"},
        {L"截面", L"300x600x700", true, 3000, L"300x600"},
        {L"截面", L"-300x600", true, 3000, L"300x600"},
        // Five digits are no side: the section found starts at the second, 2000x600.
        {L"截面", L"12000x600", true, 3000, L"2000x600"},
        // From the second digit, 0500: a leading 0 is no significant digit, 500x800.
        {L"截面", L"10500x800", true, 3000, L"500x800"},
        {L"截面", L"300*600", true, 3000, L"300x600"},
        {L"截面", L"abc", true, 3000, L"600x600"},
        {L"截面", L"20x600", true, 3000, L"600x600"},
        {L"截面", L" 500 * 700", true, 3000, L"600x600"},
        {L"截面", L"300.5X600", true, 3000, L"600x600"},
        {L"截面", L"", true, 3000, L"600x600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.row) + L" " + c.typed));
        testing::HostFixture host;
        ZrdPileBeam cap = Cap(3000);
        cap.params.section.Set(600, 600);
        cap.solidDirty = false;
        bool applied = !c.taken;
        const std::wstring shown = Apply(cap, c.row, c.typed, &applied);
        EXPECT_EQ(applied, c.taken);
        EXPECT_DOUBLE_EQ(cap.end.x, c.length);
        EXPECT_EQ(cap.params.section.Format(), c.section);
        EXPECT_EQ(cap.solidDirty, c.taken) << "only a taken edit rebuilds the solid";
        if (c.taken) {
            EXPECT_EQ(shown, std::wstring(c.row) == L"长度" ? std::to_wstring(std::int64_t(c.length)) : c.section);
        }
        EXPECT_TRUE(host.app.prompts.empty());
    }
}

// What the 长度 row shows of a cap's axis.
struct BeamCapLengthRow final : sys::EntityPropertyList {
    std::wstring value;
    void Add(const wchar_t*, const wchar_t* name, const sys::Variant* v, const wchar_t*,
             const wchar_t*) override {
        if (name != nullptr && std::wstring(name) == L"长度" && v != nullptr && v->GetString() != nullptr)
            value = v->GetString();
    }
};

// A cap placed between points 3000 apart measures a hair off 3000 once the picks went through
// the view: its row shows the nearest millimetre, where it showed 2999.
TEST(ZrdPileBeamEdits, TheLengthRowShowsTheNearestMillimetre) {
    testing::HostFixture host;
    for (const double length : {3000.0, 3000.0 - 1e-9, 3000.0 + 1e-9, 2999.6, 3000.4}) {
        SCOPED_TRACE(length);
        ZrdPileBeam cap = Cap(length);
        BeamCapLengthRow row;
        cap.GetProperties(&row);
        EXPECT_EQ(row.value, L"3000");
    }
}

// A hook row takes what the hook length takes: a hook of the diameter as typed, a text without
// one as the whole number at its front, nothing said.
TEST(ZrdPileBeamEdits, AHookRowTakesTheLeadingNumberOfALength) {
    testing::HostFixture host;
    ZrdPileBeam cap = Cap(3000);
    EXPECT_EQ(Apply(cap, L"腰筋弯钩", L"15d"), L"15d");
    bool applied = false;
    EXPECT_EQ(Apply(cap, L"腰筋弯钩", L"12x", &applied), L"12");
    EXPECT_TRUE(applied);
    EXPECT_EQ(cap.params.sideHook, L"12");
    EXPECT_TRUE(host.app.prompts.empty());
    EXPECT_EQ(Apply(cap, L"面筋弯钩", L"250"), L"250");
}

} // namespace
} // namespace korvath
