// Names of rows of computed bars.
#include <string>

#include <gtest/gtest.h>

#include "plugins/korvath/beamcalc/bar_run.h"
#include "plugins/korvath/beamcalc/tests/row_test_beam.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {
namespace {

using testing_rows::RowTestBeam;

// Span indices count from 0 while the labels count from 1, so startSpan 1 reads "2跨". `row`
// becomes the run's code, the number printed after 上 or 下.
struct LabelCase {
    const char* what;
    int spans;
    int category;
    int row;
    int startSpan;
    int endSpan;
    std::uint32_t startKind;
    std::uint32_t endKind;
    std::uint8_t kind;
    std::uint8_t kindCopy;
    const wchar_t* expected;
};

TEST(BarRunLabel, NamesRowsBySpansAndSupports) {
    // A support's number follows from span index and end kind: start kind 2 in span 0 is support
    // 1, end kind 4 in span 1 is support 3. A bar from kind 4 in span 0 to kind 2 in span 1 meets
    // support 2 from both sides, so one support is named.
    const LabelCase cases[] = {
        {"top bar through three spans", 3, 1, 2, 0, 2, 2, 4, 0, 0, L"上2排(通长)"},
        {"top bar through one span", 1, 1, 2, 0, 0, 2, 4, 0, 0, L"上2排"},
        {"bottom bar inside span 2", 3, 2, 1, 1, 1, 3, 3, 0, 0, L"下1排(2跨中)"},
        {"top support bar over support 2", 3, 1, 1, 0, 1, 4, 2, 0, 0, L"上1排(支座2)"},
        {"top bar from support 1 to support 3", 3, 1, 1, 0, 1, 2, 4, 0, 0, L"上1排(支座1-支座3)"},
        {"top bar over the start support of span 2", 3, 1, 1, 1, 1, 2, 3, 0, 0, L"上1排(支座2右)"},
        {"top bar at the end support of span 2", 3, 1, 1, 1, 1, 3, 4, 0, 0, L"上1排(支座3左)"},
        {"erection bar", 3, 1, 1, 1, 1, 3, 3, 1, 1, L"上1排(架立筋)"},
        {"side bars of span 2", 3, 3, 1, 1, 1, 2, 4, 0, 0, L"(2跨)"},
        {"torsion side bars of span 2", 3, 3, 1, 1, 1, 2, 4, 3, 3, L"(2跨)N"},
        {"torsion side bars over spans 1 and 2", 3, 3, 1, 0, 1, 2, 4, 3, 3, L"(1跨-2跨)N"},
        {"torsion side bars through the beam", 3, 3, 1, 0, 2, 2, 4, 3, 3, L"(通长)N"},
        {"side bar, kind copy not torsion", 3, 3, 1, 1, 1, 2, 4, 3, 0, L"(2跨)"},
        {"stirrup legs of span 3", 3, 9, 4, 2, 2, 2, 2, 0, 0, L"(3跨)"},
    };
    for (const LabelCase& c : cases) {
        RowTestBeam beam(c.spans);
        // The coordinates stay at the helper's defaults in every case, so only spans, end kinds,
        // category and bar kind can make the names differ.
        BeamBar* bar = beam.Bar(c.startSpan, c.endSpan, c.startKind, c.endKind);
        bar->kindSpec.kind = c.kind;
        // The N suffix needs the copy as well: kind 3 with copy 0 gives plain "(2跨)".
        bar->kindCopy = c.kindCopy;
        BarRun row(c.row, sys::Point3d{});
        row.bars.push_back(bar);
        std::wstring text;
        // The returned length counts wide characters without a terminator, so "上2排" gives 3.
        const int length = row.Label(c.category, &beam.context, &text);
        EXPECT_EQ(text, c.expected) << c.what;
        EXPECT_EQ(length, static_cast<int>(text.size())) << c.what;
    }
}

TEST(BarRunLabel, CantileverSpansCountFromTheFirstSupportedSpan) {
    // Span 0 is a left cantilever: spans are numbered from 0, so span 1 is "1跨".
    RowTestBeam beam(3);
    beam.context.spans[beam.Span(0)].leftCantilever = true;
    struct Case {
        int category;
        int startSpan;
        int endSpan;
        std::uint32_t startKind;
        std::uint32_t endKind;
        const wchar_t* expected;
    };
    // The cantilever takes no number, which shifts the supports too: the end support of span index
    // 2 is support 3 here, while without a cantilever that number belongs to span index 1.
    const Case cases[] = {
        {1, 0, 0, 1, 4, L"上1排(左挑)"},  {2, 1, 1, 3, 3, L"下1排(1跨中)"},
        {1, 0, 1, 1, 3, L"上1排(支座1)"}, {1, 0, 2, 1, 3, L"上1排(左挑-支座3左)"},
        {3, 0, 0, 1, 4, L"(左挑)"},
    };
    for (const Case& c : cases) {
        BarRun row(1, sys::Point3d{});
        row.bars.push_back(beam.Bar(c.startSpan, c.endSpan, c.startKind, c.endKind));
        std::wstring text;
        row.Label(c.category, &beam.context, &text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(BarRunLabel, EmptyRowHasNoName) {
    BarRun row(1, sys::Point3d{});
    // Starting from old text shows that Label clears the output even when it has no bar to name.
    std::wstring text = L"old";
    EXPECT_EQ(row.Label(1, nullptr, &text), 0);
    EXPECT_TRUE(text.empty());
}

// The setting belongs to the whole module, so each test puts back the value it found; otherwise
// later tests would run under the last case's setting.
class ReverseThreadEnds : public ::testing::Test {
protected:
    int saved_ = 0;
    void SetUp() override { saved_ = ModuleBeamSettings().ReverseThreadEnds(); }
    void TearDown() override { ModuleBeamSettings().SetReverseThreadEnds(saved_); }
};

// The end sleeves of a bar that bends at both ends become reverse-thread sleeves.
TEST_F(ReverseThreadEnds, MarkedByCrossingsOrForAllEnds) {
    struct Case {
        int setting;
        std::vector<int> crossings;
        std::uint8_t ownJoint;
        std::uint8_t first;
        std::uint8_t last;
    };
    // Kind 2 is the plain sleeve and 3 the reversed one. Setting 2 goes by the crossings, and
    // their order matters: -1 in front reverses both ends, -1 in the middle neither. Setting 1
    // without crossings reverses just the last joint, and setting 0 leaves both alone.
    const Case cases[] = {
        {2, {-1, 1, 1}, RebarJoint::kSleeve, 3, 3},
        {2, {1, -1, 1}, RebarJoint::kSleeve, 2, 2},
        {0, {-1, 1, 1}, RebarJoint::kSleeve, 2, 2},
        // A marked sleeve (bit 7) is not an unmarked one.
        {1, {-1, 1, 1}, RebarJoint::kSleeve | RebarJoint::kMark, 2, 2},
        {1, {}, RebarJoint::kSleeve, 2, 3},
        {2, {}, RebarJoint::kSleeve, 2, 2},
    };
    for (const Case& c : cases) {
        ModuleBeamSettings().SetReverseThreadEnds(c.setting);
        RowTestBeam beam(1);
        BeamBar* bar = beam.Bar(0, 0, 2, 4);
        bar->joint.kind = c.ownJoint;
        // Both joints start as plain sleeves in every case; the mark is put on the bar's own
        // `joint`, not on these.
        bar->joints = {RebarJoint(3000, RebarJoint::kSleeve, 0), RebarJoint(3000, RebarJoint::kSleeve, 0)};
        for (int r : c.crossings) {
            bar->jointCrossings.push_back({r, 0, 0});
        }
        bar->startShape.SetSingleSegment(300, 90);
        bar->endShape.SetSingleSegment(300, 90);
        BarRun row(1, sys::Point3d{});
        row.bars.push_back(bar);
        std::wstring text;
        // Label is called for its side effect: while naming the row it rewrites the kinds in the
        // bar's `joints`. The text is ignored.
        row.Label(1, nullptr, &text);
        EXPECT_EQ(bar->joints.front().kind, c.first) << c.setting << " " << c.crossings.size();
        EXPECT_EQ(bar->joints.back().kind, c.last) << c.setting << " " << c.crossings.size();
    }
}

} // namespace
} // namespace korvath
