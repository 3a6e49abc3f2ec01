/*
 * Draws the previews of the break, mark and connect jigs into a recording sink and compares the
 * recorded calls with coordinates worked out by hand. No command runs: the tests set the jig's
 * state directly, such as a first point already taken, and pass a cursor to Draw. The stored beams
 * lie on the x axis and are 300 wide, so a bar across one runs from y = 150 to y = -150.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/edit/beam_kou_jig.h"
#include "plugins/korvath/commands/edit/break_beam_jig.h"
#include "plugins/korvath/commands/edit/connect_beam_jig.h"
#include "plugins/korvath/commands/edit/tests/command_test_host.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace korvath {
namespace {

using testing::AddSpans;
using testing::CommandHost;

sys::JigCursor CursorAt(double x, double y)
{
    sys::JigCursor cursor;
    cursor.point = {x, y, 0};
    return cursor;
}

// The point lists of the polylines drawn, in order.
std::vector<std::vector<double>> Polylines(const drawtest::RecordingSink& sink)
{
    std::vector<std::vector<double>> out;
    for (const drawtest::Call& call : sink.calls) {
        // The first three recorded arguments are dropped, so each list holds only the points, as
        // x, y pairs.
        if (call.op == "DrawPolyline") out.emplace_back(call.args.begin() + 3, call.args.end());
    }
    return out;
}

using Lines = std::vector<std::vector<double>>;

TEST(BreakBeamJigDrawing, AtASupportGapTwoBarsAcrossTheBeamWithArrowsPointingAway)
{
    CommandHost host;
    ZrdFoucs beam;
    AddSpans(beam, {0, 3000});
    AddSpans(beam, {3500, 8000});
    const std::uint64_t id = host.Store(beam);
    BreakBeamJig jig(id, host.Beam(id));
    drawtest::RecordingSink sink;
    jig.Draw(CursorAt(3200, 50), &sink);
    ASSERT_FALSE(sink.calls.empty());
    EXPECT_EQ(sink.calls.front().op, "SetColor");
    EXPECT_EQ(sink.calls.front().args, (std::vector<double>{0, 255, 0}));
    // The cursor is projected to (3200, 0) in the gap from 3000 to 3500. The bars stand 10 to
    // either side of it, at 3210 and 3190. Each shaft is 39 long, and the arrow's tip lies 40 from
    // its bar with wings 10 back and 20 aside.
    EXPECT_EQ(Polylines(sink), (Lines{{3210, 150, 3210, -150},
                                      {3210, 0, 3249, 0},
                                      {3240, 20, 3250, 0, 3240, -20},
                                      {3190, 150, 3190, -150},
                                      {3190, 0, 3151, 0},
                                      {3160, 20, 3150, 0, 3160, -20}}));
}

TEST(BreakBeamJigDrawing, OnASpanTheModeLabelAndAfterTheStartTheStretchAndItsEnds)
{
    CommandHost host;
    ZrdFoucs beam;
    AddSpans(beam, {0, 4000});
    const std::uint64_t id = host.Store(beam);
    BreakBeamJig jig(id, host.Beam(id));
    jig.ToggleMode();
    // Puts the jig in the state it has after the first pick, so Draw shows the stretch from x =
    // 1000 to the cursor.
    jig.firstTaken = 1;
    jig.startPoint = {1000, 0};
    drawtest::RecordingSink sink;
    jig.Draw(CursorAt(1500, 80), &sink);
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0].text, L"打断梁");
    // The label sits on the centre line below the cursor, not at the cursor's own y of 80.
    EXPECT_EQ(sink.texts[0].position.x, 1500);
    EXPECT_EQ(sink.texts[0].position.y, 0);
    EXPECT_EQ(sink.texts[0].height, 100.0f);
    EXPECT_EQ(sink.texts[0].widthFactor, 0.7f);
    ASSERT_EQ(sink.lines.size(), 3u);
    EXPECT_EQ(sink.lines[1].a.y, 150);
    EXPECT_EQ(sink.lines[1].b.y, -150);
    EXPECT_EQ(sink.lines[2].a.x, 1500);
    // Off the beam: nothing after the colour.
    drawtest::RecordingSink off;
    // 900 beside the axis is far past half the width of 150.
    jig.Draw(CursorAt(1500, 900), &off);
    EXPECT_EQ(off.calls.size(), 1u);
}

TEST(BeamKouJigDrawing, TheMarkItsStirrupTicksAndForAHangerBarTheBentBar)
{
    CommandHost host;
    ZrdFoucs beam;
    AddSpans(beam, {0, 4000});
    host.Store(beam);
    BeamKouJig bar(BeamKouJig::kHangerBar, 300);
    drawtest::RecordingSink sink;
    bar.Draw(CursorAt(2000, 40), &sink);
    const Lines lines = Polylines(sink);
    // One mark, six stirrup ticks and the bent bar.
    ASSERT_EQ(lines.size(), 8u);
    // The default insertion mode starts the mark at the cursor: 2000 to 2300 for a width of 300.
    EXPECT_EQ(lines[0], (std::vector<double>{2000, 0, 2300, 0}));
    EXPECT_EQ(lines[1], (std::vector<double>{2300, 150, 2300, -150}));
    EXPECT_EQ(lines[6], (std::vector<double>{1900, 150, 1900, -150}));
    // The bar keeps 20 inside each edge (130 of 150). It runs low under the mark from 2000 to
    // 2300, rises over 280 on each side to 1720 and 2580, and ends in level legs of 100.
    EXPECT_EQ(lines[7], (std::vector<double>{1620, 130, 1720, 130, 2000, -130, 2300, -130, 2580, 130, 2680, 130}));

    BeamKouJig stirrup(BeamKouJig::kHangerStirrup, 300);
    // Mode 3 ends the mark 100 before the cursor, at 1900, so it starts at 1600. A stirrup has no
    // bent bar, which leaves seven polylines.
    stirrup.insertMode = 3;
    drawtest::RecordingSink stirrupSink;
    stirrup.Draw(CursorAt(2000, 40), &stirrupSink);
    const Lines stirrupLines = Polylines(stirrupSink);
    ASSERT_EQ(stirrupLines.size(), 7u);
    EXPECT_EQ(stirrupLines[0], (std::vector<double>{1600, 0, 1900, 0}));

    // Off the beam only the mark along x at the cursor.
    drawtest::RecordingSink off;
    // Without a beam there is no centre line to project on, so the mark keeps the cursor's y of
    // 900.
    bar.Draw(CursorAt(2000, 900), &off);
    EXPECT_EQ(Polylines(off), (Lines{{2000, 900, 2300, 900}}));
}

TEST(ConnectBeamJigDrawing, ARubberLineFromTheFirstPickOnceItIsTaken)
{
    ConnectBeamJig jig;
    drawtest::RecordingSink before;
    jig.Draw(CursorAt(10, 20), &before);
    ASSERT_EQ(before.calls.size(), 1u);
    EXPECT_EQ(before.calls[0].args, (std::vector<double>{10, 20, 0, 20}));
    // Setting firstId marks the first pick as taken. The first circle then moves from the cursor
    // to firstPoint, and the rubber line appears.
    jig.firstId = 7;
    jig.firstPoint = {1, 2};
    drawtest::RecordingSink after;
    jig.Draw(CursorAt(10, 20), &after);
    ASSERT_EQ(after.calls.size(), 3u);
    EXPECT_EQ(after.calls[0].op, "DrawCircle");
    EXPECT_EQ(after.calls[0].args, (std::vector<double>{1, 2, 0, 20}));
    ASSERT_EQ(after.lines.size(), 1u);
}

} // namespace
} // namespace korvath
