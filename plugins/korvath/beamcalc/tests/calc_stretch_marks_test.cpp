// The stretches of the spans that get extra stirrups: bar stretches marked on the spans they
// run along, the spans' marks closed, the laps of the bar output marked by the calculation
// when the label setting asks for it, and the laps of the mid-span bars given a zone.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;
using Range = BeamSpanModel::ExtraStirrupRange;

struct Zone {
    int start, length, kind;
    bool operator==(const Zone&) const = default;
};

void PrintTo(const Zone& z, std::ostream* os) {
    *os << "[" << z.start << " +" << z.length << " k" << z.kind << "]";
}

std::vector<Zone> ZonesOf(const BeamRebarCalculator& c) {
    std::vector<Zone> out;
    for (const CalcStirrupZone& z : c.stirrupZones)
        out.push_back({z.start, z.length, z.kind});
    return out;
}

// Two spans between three 600 columns, their centre lines moved onto the column faces:
// span 1 runs 300..5700, span 2 6300..11700, each 300 wide. A bar segment marks, on each
// span it runs along (same direction within 0.9997, its start at most half the width off
// the axis), the stretch it covers, measured from the span's first centre point.
TEST(CalcStretchMarks, BarStretchesAreMarkedOnTheSpansTheyRunAlong) {
    struct Case {
        const char* name;
        sys::Point2d a, b;
        std::vector<Range> first, second;
    };
    const Case cases[] = {
        {"along both spans, 100 off the axis", {1000, 100}, {8000, 100}, {{700, 4700}}, {{0, 1700}}},
        {"inside one span", {2000, 0}, {3000, 0}, {{1700, 1000}}, {}},
        {"half the width off the axis", {2000, 150}, {3000, 150}, {{1700, 1000}}, {}},
        {"farther than half the width", {2000, 151}, {3000, 151}, {}, {}},
        {"across the beam", {2000, -1000}, {2000, 1000}, {}, {}},
        {"against the spans' direction", {3000, 0}, {2000, 0}, {}, {}},
        {"a point", {2000, 0}, {2000, 0}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcBeamFixture f;
        f.ColumnAt(0);
        f.AddSpan(0, 5700);
        f.ColumnAt(6000);
        f.AddSpan(6300, 12000);
        f.ColumnAt(12000);
        auto context = f.Context();
        f.beam->spans[0].extraStirrupRanges = {{1, 1}};
        context->ClearSpanMarks();
        EXPECT_TRUE(f.beam->spans[0].extraStirrupRanges.empty()) << "cleared";
        context->MarkBarStretches(c.a, c.b);
        EXPECT_EQ(f.beam->spans[0].extraStirrupRanges, c.first);
        EXPECT_EQ(f.beam->spans[1].extraStirrupRanges, c.second);
    }
}

// On a span bent in plan, a stretch on its second leg lies the first leg's length further
// along the span.
TEST(CalcStretchMarks, AStretchOnALaterLegCountsTheLegsBeforeIt) {
    CalcBeamFixture f;
    f.beam->AppendSpan(BeamSpanModel(std::vector<sys::Point2d>{{0, 0}, {3000, 0}, {3000, 4000}}));
    auto context = f.Context();
    ASSERT_EQ(context->calculators.front()->centreLine.size(), 3u);
    context->MarkBarStretches({3000, 1000}, {3000, 2500});
    EXPECT_EQ(f.beam->spans[0].extraStirrupRanges, (std::vector<Range>{{4000, 1500}}));
}

// Closing the marks sorts and merges each span's stretches that overlap or lie at most 50
// apart.
TEST(CalcStretchMarks, ClosingMergesEachSpansStretches) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.AddSpan(0, 5700);
    f.ColumnAt(6000);
    f.AddSpan(6300, 12000);
    f.ColumnAt(12000);
    auto context = f.Context();
    context->ClearSpanMarks();
    context->MarkBarStretches({3300, 0}, {3800, 0});
    context->MarkBarStretches({1300, 0}, {2300, 0});
    context->MarkBarStretches({2340, 0}, {2840, 0});
    context->MarkBarStretches({7000, 0}, {7500, 0});
    context->CloseSpanMarks();
    EXPECT_EQ(f.beam->spans[0].extraStirrupRanges, (std::vector<Range>{{1000, 1540}, {3000, 500}}));
    EXPECT_EQ(f.beam->spans[1].extraStirrupRanges, (std::vector<Range>{{700, 500}}));
}

// Through bars lap only with support bars unlike them: C28 over every support of the
// fixture's 2C25 through bars. The cut-offs stay Ln/3 and each lap is the through bars' own,
// 1.4 laE = 1400.
void ThickerSupportBars(CalcBeamFixture& f) {
    for (BeamSpanModel& span : f.beam->spans) {
        span.supportNotes[0].SetText(L"2C28");
        span.supportNotes[2].SetText(L"2C28");
    }
}

// KL1 on two 600 columns 15000 apart with bottom bars 4C14: laE = 560 fits the columns
// (575), so the bars run 560 past the faces, -260..15260. C14 takes the default row of the
// raw-material table: laps of 1.4 laE = 784, rounded to 780, placed by stock length. The
// bars come out in two patterns: laps at 3720 and 3720 + 780 + 7440 from the bar's start,
// and at 1220 and 1220 + 780 + 7440. A lap's region runs from its place over its length:
// from x 3460, 9180, 960 and 11680; less the span's start at the face (x 300) that gives
// the stretches 3160, 8880, 660 and 11380, 780 each.
// The zones of the span (L 14400, dense 900 at both ends) take each stretch as an extra
// zone, and the laps of the mid-span top bars with C28 support bars too (below):
// [3400, 4800) and [9600, 11000) run into the bottom laps' stretches beside them.
TEST(CalcStretchMarks, LapsOfTheBarOutputGetExtraStirrupsWhenTheLabelAsks) {
    struct Case {
        const char* name;
        std::uint8_t label;
        int flags;
        bool withOutput;
        std::vector<Range> ranges;
        std::vector<Zone> zones;
    };
    const std::vector<Zone> plain{{0, 900, 1}, {900, 12600, 0}, {13500, 900, 1}};
    const Case cases[] = {
        {"label bit 0 clear", 0x30, -1, true, {}, plain},
        {"label bit 0 set",
         0x01,
         -1,
         true,
         {{660, 780}, {3160, 780}, {8880, 780}, {11380, 780}},
         {{0, 900, 1},
          {900, 540, 4},
          {1440, 1720, 0},
          {3160, 1640, 4},
          {4800, 4080, 0},
          {8880, 2120, 4},
          {11000, 380, 0},
          {11380, 780, 4},
          {12160, 1340, 0},
          {13500, 900, 1}}},
        // Only a calculation of everything marks the laps of its output.
        {"stirrups only", 0x01, 8, true, {}, {}},
        {"no bar output", 0x01, -1, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcBeamFixture f;
        ModuleBeamSettings().label = c.label;
        f.beam->notation.BottomBars = L"4C14";
        f.ColumnAt(0);
        f.ColumnAt(15000);
        f.AddSpan(0, 15000);
        ThickerSupportBars(f);
        auto context = f.Context();
        std::vector<std::unique_ptr<sys::Entity>> bars;
        ASSERT_EQ(context->Calculate(c.withOutput ? &bars : nullptr, nullptr, nullptr, nullptr, nullptr, 5,
                                     c.flags),
                  0);
        EXPECT_EQ(f.beam->spans[0].extraStirrupRanges, c.ranges);
        if (!c.zones.empty()) {
            EXPECT_EQ(ZonesOf(*context->calculators[0]), c.zones);
        }
    }
}

// A calculation of part of the bars (stirrups only) takes the stretches it is given per span
// (the editor measures them on its rows) when the label asks for added stirrups at laps; a
// calculation of everything marks its own output instead and ignores them. KL1 on 600
// columns 6000 apart with C28 support bars, zones of L 5400 as below: the mid-span laps give
// extra zones [900,
// 1800) and [3600, 4500), and the given stretch [1500, 2000) lengthens the first to 2000.
TEST(CalcStretchMarks, GivenStretchesServeAPartialCalculation) {
    struct Case {
        const char* name;
        std::uint8_t label;
        int flags;
        std::vector<Range> ranges;
        std::vector<Zone> zones;
    };
    const std::vector<Zone> plain{{0, 900, 1}, {900, 3600, 0}, {4500, 900, 1}};
    const Case cases[] = {
        {"stirrups only, label bit 0 set",
         0x01,
         8,
         {{1500, 500}},
         {{0, 900, 1}, {900, 1100, 4}, {2000, 1600, 0}, {3600, 900, 4}, {4500, 900, 1}}},
        {"stirrups only, label bit 0 clear", 0x00, 8, {}, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcBeamFixture f;
        ModuleBeamSettings().label = c.label;
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.AddSpan(0, 6000);
        ThickerSupportBars(f);
        auto context = f.Context();
        const std::vector<std::vector<Range>> given{{{1500, 500}}};
        ASSERT_EQ(context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 5, c.flags, &given), 0);
        EXPECT_EQ(f.beam->spans[0].extraStirrupRanges, c.ranges);
        EXPECT_EQ(ZonesOf(*context->calculators[0]), c.zones);
    }
}

// KL1 between 600 columns 6000 apart: the mid-span top row laps 1400 with the C28 support rows,
// x 700..2100 and 3900..5300, 400..1800 and 3600..5000 of the span's zones (L 5400: dense
// [0, 900), normal [900, 4500), dense [4500, 5400)). With the label's bit 0 each lap gets an
// extra zone where it is not dense already; the lap at the start is measured from the
// span's first centre point at the column face, not from the column's centre.
// On two spans the second span's laps lie at the same places of its own zones.
TEST(CalcStretchMarks, MidSpanLapsGetAnExtraZone) {
    const std::vector<Zone> plain{{0, 900, 1}, {900, 3600, 0}, {4500, 900, 1}};
    const std::vector<Zone> lapped{
        {0, 900, 1}, {900, 900, 4}, {1800, 1800, 0}, {3600, 900, 4}, {4500, 900, 1}};
    for (const int spans : {1, 2}) {
        for (const std::uint8_t label : {std::uint8_t{0}, std::uint8_t{1}}) {
            SCOPED_TRACE(::testing::Message() << spans << " spans, label " << int{label});
            CalcBeamFixture f;
            ModuleBeamSettings().label = label;
            for (int i = 0; i <= spans; ++i)
                f.ColumnAt(6000.0 * i);
            // Drawn between the column faces, so that the middle column parts the spans.
            for (int i = 0; i < spans; ++i)
                f.AddSpan(6000.0 * i + (i > 0 ? 300 : 0), 6000.0 * (i + 1) - (i + 1 < spans ? 300 : 0));
            ThickerSupportBars(f);
            auto context = f.Context();
            ASSERT_EQ(context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 5, -1), 0);
            for (const auto& c : context->calculators)
                EXPECT_EQ(ZonesOf(*c), label != 0 ? lapped : plain);
        }
    }
}

} // namespace
} // namespace korvath
