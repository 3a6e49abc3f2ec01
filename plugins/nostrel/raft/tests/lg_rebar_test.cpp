// The tie-bar and chair group: rows from runs, its face to the rebar list, its drawing and
// its part of the raft's record.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/common/module_state.h"
#include "plugins/nostrel/raft/lg_rebar.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/stream/file_stream.h"

namespace nostrel {
namespace {

// The tests build tie-bar and chair groups from hand-made runs and check them from outside: the
// rows the runs fold into, the bars counted and visited, the calls made on a recording sink, the
// list texts and shape sketches, and the record read back. kX is the direction along the rows, so
// bars follow each other in x and the copies of a row are offset in y. The drawing tests share the
// module's display toggles: each sets those it needs before Draw and clears them at its end, so
// that the next test starts with them off.
const sys::Point2d kX(1, 0);

// Sites are numbered from 0 in the order given. The default length of 900 is the barLength the
// folding test expects.
BarRun MakeRun(std::vector<sys::Point2d> points, int length = 900) {
    BarRun run{length, {}};
    int i = 0;
    for (const sys::Point2d& p : points) run.sites.push_back({p, i++, 1, -1});
    return run;
}

std::vector<sys::Point2d> Line(double x0, double y, int n, double step = 200) {
    std::vector<sys::Point2d> points;
    for (int i = 0; i < n; ++i) points.emplace_back(x0 + i * step, y);
    return points;
}

// The spacings are 200 along and 300 across, the values the record test looks for after reading
// back.
LGRebar Group(const std::vector<BarRun>& runs, std::uint8_t flags = 0) {
    return LGRebar(7, runs, sys::GradeDiameter::FromText(L"C8"), flags, 200, 300, kX);
}

// The multiplier starts at 0, so finding 1 shows that GetCount wrote it.
int Count(const LGRebar& g) {
    std::uint16_t multiplier = 0;
    const int n = g.GetCount(&multiplier, 0);
    EXPECT_EQ(multiplier, 1);
    return n;
}

TEST(LGRebar, RunsWithinFiveMillimetresAlongFoldIntoOneRow) {
    // The second and third runs start 5 after and 5 before the first: the limit is inclusive and
    // holds both ways, while the start at 6 below opens a second row.
    const LGRebar five = Group({MakeRun(Line(0, 0, 4)), MakeRun(Line(5, 300, 4)), MakeRun(Line(-5, 700, 4))});
    ASSERT_EQ(five.rows.size(), 1u);
    // Offsets are measured across from the row's first run, which is not listed itself: three runs
    // give two offsets.
    EXPECT_EQ(five.rows[0].offsets, (std::vector<std::int32_t>{300, 700}));
    // Four bars 200 apart: 3 x 200 = 600 from first to last.
    EXPECT_EQ(five.rows[0].runLength, 600);
    EXPECT_EQ(five.barLength, 900);
    const LGRebar six = Group({MakeRun(Line(0, 0, 4)), MakeRun(Line(6, 300, 4))});
    EXPECT_EQ(six.rows.size(), 2u);
    // The starts agree here, but 4 bars against 3 keep the runs apart, since one row holds a
    // single run length for all its copies.
    const LGRebar otherCount = Group({MakeRun(Line(0, 0, 4)), MakeRun(Line(0, 300, 3))});
    EXPECT_EQ(otherCount.rows.size(), 2u);
}

TEST(LGRebar, EveryRunOfOneBarIsARowOfItsOwn) {
    // All three start at x = 0 and would fold if they were longer; with one bar each they stay
    // separate rows without offsets.
    const LGRebar g = Group({MakeRun({{0, 0}}), MakeRun({{0, 300}}), MakeRun({{0, 600}})});
    ASSERT_EQ(g.rows.size(), 3u);
    for (const LGRebar::Row& row : g.rows) EXPECT_TRUE(row.offsets.empty());
    EXPECT_EQ(Count(g), 3);
    sys::FileStream out;
    // Write can change the group it writes (it resets a chair group's spacing across), so the
    // const group is copied first.
    LGRebar copy = g;
    copy.Write(out);
    // 26 bytes of head and spacings, 16 of direction, 4 of row count, then 18 per row.
    EXPECT_EQ(out.Size(), 2u + 8 + 1 + 2 + 2 + 2 + 16 + 4 + 3 * 18);
}

// A last bar placed by the spacing alone would lie at 3 x 200 = 600 instead of 450, so the run
// length has to decide it, in the offset copy too.
TEST(LGRebar, TheLastBarOfARowLiesAtItsRunLength) {
    // Bars 200 apart, the last only 50 past the one before (the end of a segment).
    std::vector<sys::Point2d> points = Line(0, 0, 3);
    points.emplace_back(450, 0);
    const LGRebar g = Group({MakeRun(points), MakeRun({{0, 300}, {200, 300}, {400, 300}, {450, 300}})});
    std::vector<sys::Point2d> bars;
    g.ForEachBar([&bars](const sys::Point2d& p) { bars.push_back(p); });
    // Two runs of four bars, visited one run after the other: indexes 3 and 7 are their last bars.
    ASSERT_EQ(bars.size(), 8u);
    EXPECT_DOUBLE_EQ(bars[3].x, 450);
    EXPECT_DOUBLE_EQ(bars[7].x, 450);
    EXPECT_DOUBLE_EQ(bars[7].y, 300);
}

TEST(LGRebar, ARowOfFiveWithTwoOffsetsCountsAndDrawsFifteen) {
    // The first run and its two offset copies hold 5 bars each: 5 x (1 + 2) = 15, for the count
    // and for the drawing alike.
    const LGRebar g = Group({MakeRun(Line(0, 0, 5)), MakeRun(Line(0, 300, 5)), MakeRun(Line(0, 600, 5))});
    EXPECT_EQ(Count(g), 15);
    ModuleDisplayToggles().RaftTieBars = 1;
    drawtest::RecordingSink sink;
    g.Draw(&sink);
    int carets = 0;
    for (const drawtest::Call& c : sink.calls)
        if (c.op == "DrawPolyline") {
            // A tie bar is one polyline of three points, so counting polylines counts bars.
            ++carets;
            EXPECT_EQ(c.args[0], 3);
            EXPECT_EQ(c.args[1], 30);
        }
    EXPECT_EQ(carets, 15);
    EXPECT_TRUE(sink.CallsOf("SetTextKey").empty()) << "only the export sink is told the layer";
    ModuleDisplayToggles().RaftTieBars = 0;
}

TEST(LGRebar, SymbolsAreCaretsAndCrossesAtTheBar) {
    ModuleDisplayToggles().RaftTieBars = 1;
    ModuleDisplayToggles().RaftChairs = 1;
    drawtest::RecordingSink ties;
    Group({MakeRun({{1000, 500}})}).Draw(&ties);
    // A single bar has no offset copies, so the symbol is the only call, with no matrix calls
    // around it.
    ASSERT_EQ(ties.calls.size(), 1u);
    // The caret's tip is the bar at (1000, 500); its legs end 70 to either side and 70 below, at
    // (930, 430) and (1070, 430).
    EXPECT_EQ(ties.calls[0].args, (std::vector<double>{3, 30, 0, 930, 430, 1000, 500, 1070, 430}));
    drawtest::RecordingSink chairs;
    Group({MakeRun({{1000, 500}})}, LGRebar::kChairKind).Draw(&chairs);
    ASSERT_EQ(chairs.calls.size(), 2u);
    // A chair is two separate diagonals crossing at the bar, each reaching 70 past it in x and y.
    EXPECT_EQ(chairs.calls[0].args, (std::vector<double>{2, 30, 0, 930, 430, 1070, 570}));
    EXPECT_EQ(chairs.calls[1].args, (std::vector<double>{2, 30, 0, 1070, 430, 930, 570}));
    ModuleDisplayToggles().RaftTieBars = 0;
    ModuleDisplayToggles().RaftChairs = 0;
}

TEST(LGRebar, EachKindFollowsItsOwnToggleAndNamesItsLayerForExport) {
    const LGRebar ties = Group({MakeRun(Line(0, 0, 2))});
    const LGRebar chairs = Group({MakeRun(Line(0, 0, 2))}, LGRebar::kChairKind);
    ModuleDisplayToggles().RaftTieBars = 0;
    ModuleDisplayToggles().RaftChairs = 1;
    // Both groups draw to this one sink: it must still be empty after the ties, so the single
    // layer key found later is the chairs'.
    drawtest::RecordingSink cad;
    cad.kind = sys::kDrawKindCad;
    ties.Draw(&cad);
    EXPECT_TRUE(cad.calls.empty()) << "neither the bars nor their layer";
    chairs.Draw(&cad);
    const auto keys = cad.CallsOf("SetTextKey");
    ASSERT_EQ(keys.size(), 1u);
    ModuleDisplayToggles().RaftTieBars = 1;
    ModuleDisplayToggles().RaftChairs = 0;
    // This override replaces the recording one, so layer names gather in layers and not in calls;
    // a key without a layer text is passed over.
    struct LayerSink : drawtest::RecordingSink {
        std::vector<std::wstring> layers;
        void SetTextKey(std::uint64_t key) override {
            if (const wchar_t* t = sys::CadLayerKeyText(key)) layers.emplace_back(t);
        }
    } layered;
    layered.kind = sys::kDrawKindCad;
    chairs.Draw(&layered);
    EXPECT_TRUE(layered.calls.empty());
    ties.Draw(&layered);
    // The chairs are switched on only after the ties are drawn, which fixes the order of the two
    // layer names.
    ModuleDisplayToggles().RaftChairs = 1;
    chairs.Draw(&layered);
    EXPECT_EQ(layered.layers, (std::vector<std::wstring>{L"Layer:基础拉钩", L"Layer:基础马凳"}));
    ModuleDisplayToggles().RaftTieBars = 0;
    ModuleDisplayToggles().RaftChairs = 0;
}

TEST(LGRebar, OffsetCopiesAreDrawnByMovingTheSink) {
    ModuleDisplayToggles().RaftTieBars = 1;
    drawtest::RecordingSink sink;
    Group({MakeRun(Line(0, 0, 2)), MakeRun(Line(0, 300, 2))}).Draw(&sink);
    const auto moves = sink.CallsOf("Translate");
    // The first run is drawn in place; only its copy, 300 across, needs a move, enclosed in one
    // push and one pop so that the sink gets its matrix back.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].args, (std::vector<double>{0, 300, 0}));
    EXPECT_EQ(sink.CallsOf("PushMatrix").size(), 1u);
    EXPECT_EQ(sink.CallsOf("PopMatrix").size(), 1u);
    ModuleDisplayToggles().RaftTieBars = 0;
}

TEST(LGRebar, ListTexts) {
    struct Case {
        std::uint8_t flags;
        std::uint16_t along, across;
        const wchar_t* text;
        int kind;
    };
    // Only the staggered flag changes the ending, the S hook leaves text and kind as for plain
    // ties, and chairs show one spacing and are kind 3.
    for (const Case& c : {Case{LGRebar::kStaggered, 600, 600, L"600*600梅", 2}, Case{0, 400, 500, L"400*500矩", 2},
                          Case{LGRebar::kSHookKind, 400, 500, L"400*500矩", 2},
                          Case{LGRebar::kChairKind, 1000, 1000, L"@1000", 3}}) {
        LGRebar g;
        g.flags = c.flags;
        g.spacingAlong = c.along;
        g.spacingAcross = c.across;
        // Text already present must survive: both the description and the category are appended.
        std::wstring text = L"C8";
        g.AppendDescription(&text);
        EXPECT_EQ(text, std::wstring(L"C8") + c.text);
        EXPECT_EQ(g.Kind(), c.kind);
        std::wstring category = L"x";
        g.CategoryText(&category);
        EXPECT_EQ(category, L"x&23B其他");
    }
}

// Only the two calls a group is expected to make are kept. The recorder is new for each case, so
// an empty vector means that the call never came.
struct ShapeRecorder final : sys::ZrRebarBase::Perform {
    std::vector<std::int64_t> straight;
    std::vector<int> special;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex*, int, int, int) override {}
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t length, int end1, int end2, int last) override {
        straight = {static_cast<std::int64_t>(length), end1, end2, last};
    }
    void Special(const int values[4], int kind) override { special = {values[0], values[1], values[2], kind}; }
};

TEST(LGRebar, ShapeSketches) {
    LGRebar g;
    g.barLength = 850;
    g.topWidth = 100;
    g.footLength = 120;
    struct Case {
        std::uint8_t flags;
        std::vector<std::int64_t> straight;
        std::vector<int> special;
    };
    // The S hook differs from a plain tie only in the negative first end; chairs use the special
    // sketch, with foot, bar length and top in that order.
    for (const Case& c : {Case{0, {850, 2, 2, 100}, {}}, Case{LGRebar::kSHookKind, {850, -2, 2, 100}, {}},
                          Case{LGRebar::kChairKind, {}, {120, 850, 100, 2}}}) {
        g.flags = c.flags;
        ShapeRecorder r;
        g.DescribeShape(&r, 0, 0);
        EXPECT_EQ(r.straight, c.straight);
        EXPECT_EQ(r.special, c.special);
    }
    sys::GradeDiameter spec;
    g.spec = sys::GradeDiameter::FromText(L"C10");
    EXPECT_EQ(g.GetGradeDiameter(&spec), &spec);
    EXPECT_EQ(spec.diameter, g.spec.diameter);
    EXPECT_FALSE(g.ApplyListEdit(1024, L"C12"));
}

TEST(LGRebar, ChairsKeepTheirSizeAndTieBarsTheirSpacings) {
    for (std::uint8_t flags : {std::uint8_t{0}, LGRebar::kChairKind}) {
        LGRebar g = Group({MakeRun(Line(0, 0, 3)), MakeRun(Line(0, 300, 3))}, flags);
        // The size is given to both kinds, yet only the chairs read it back; the tie bars find 0,
        // so for them the rows are compared and not the whole group.
        g.SetChairSize(150, 130);
        sys::FileStream stream;
        g.Write(stream);
        stream.Seek(0);
        LGRebar back;
        back.Read(stream, 12);
        if (flags == LGRebar::kChairKind) {
            EXPECT_EQ(back.spacingAcross, 200);
            EXPECT_EQ(back.topWidth, 150);
            EXPECT_EQ(back.footLength, 130);
            EXPECT_EQ(back, g) << "Write made the spacing across the spacing along";
        } else {
            EXPECT_EQ(back.spacingAcross, 300);
            EXPECT_EQ(back.topWidth, 0);
            EXPECT_EQ(back.footLength, 0);
            EXPECT_EQ(back.rows, g.rows);
        }
    }
}

} // namespace
} // namespace nostrel
