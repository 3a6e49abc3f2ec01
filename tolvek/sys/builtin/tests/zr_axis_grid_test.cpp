// The axis grid: the standard grid and its dimension chain, labels past Z, typed
// dimensions and labels, added and removed lines, drawing and picking, the record's flag
// byte, and transformation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/builtin/axis_label.h"
#include "tolvek/sys/builtin/tests/builtin_fixtures.h"
#include "tolvek/sys/builtin/zr_axis_grid.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace {

using namespace builtintest;
using sys::AxisLine;
using sys::Matrix44;
using sys::Segment2d;
using sys::ZrAxisGrid;

// What the grid says on the prompt line while one lives.
struct PromptLine {
    PromptLine() { sys::SetAppInstance(&app); }
    ~PromptLine() { sys::SetAppInstance(nullptr); }
    PromptLine(const PromptLine&) = delete;
    PromptLine& operator=(const PromptLine&) = delete;
    test::FakeApplication app;
};

constexpr double kPi = 3.14159265358979323846;

int Key(std::uint32_t base, std::size_t index) {
    return static_cast<int>(base + static_cast<std::uint32_t>(index));
}

// The standard grid of the axis-grid command: 6 lines one way, 3 the other.
ZrAxisGrid StandardGrid() {
    return ZrAxisGrid({0, 0}, 0, 6, 3);
}

// The index of the dimension whose ends are a and b (either way round), or -1.
int FindDimension(const ZrAxisGrid& grid, const Point2d& a, const Point2d& b) {
    const auto& dims = grid.Dimensions();
    for (std::size_t i = 0; i < dims.size(); ++i)
        if ((dims[i].start.IsEqual(a) && dims[i].end.IsEqual(b)) ||
            (dims[i].start.IsEqual(b) && dims[i].end.IsEqual(a)))
            return static_cast<int>(i);
    return -1;
}

TEST(ZrAxisGrid, TheStandardGridHasItsLinesAndLabels) {
    const ZrAxisGrid grid = StandardGrid();
    const auto& lines = grid.Lines();
    ASSERT_EQ(lines.size(), 9u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(lines[i].start.IsEqual({3000.0 * i, -500}));
        EXPECT_TRUE(lines[i].end.IsEqual({3000.0 * i, 6500}));
        EXPECT_EQ(lines[i].label, std::to_wstring(i + 1));
        EXPECT_EQ(lines[i].flags, 0);
        EXPECT_EQ(lines[i].bulge, 0.0f);
    }
    const wchar_t* letters[] = {L"A", L"B", L"C"};
    for (int j = 0; j < 3; ++j) {
        EXPECT_TRUE(lines[6 + j].start.IsEqual({-500, 3000.0 * j}));
        EXPECT_TRUE(lines[6 + j].end.IsEqual({15500, 3000.0 * j}));
        EXPECT_EQ(lines[6 + j].label, letters[j]);
    }
}

// Five segments along the bottom and the top, two on each side, each 3000 long and
// running clockwise round the grid (so that its left normal points outwards).
TEST(ZrAxisGrid, TheStandardGridsDimensionsRunClockwiseRoundTheOutline) {
    const ZrAxisGrid grid = StandardGrid();
    int bottom = 0, top = 0, left = 0, right = 0;
    for (const Segment2d& d : grid.Dimensions()) {
        EXPECT_EQ(d.Length(), 3000.0);
        if (d.start.y == 0 && d.end.y == 0) {
            ++bottom;
            EXPECT_GT(d.start.x, d.end.x);
        } else if (d.start.y == 6000 && d.end.y == 6000) {
            ++top;
            EXPECT_LT(d.start.x, d.end.x);
        } else if (d.start.x == 0 && d.end.x == 0) {
            ++left;
            EXPECT_LT(d.start.y, d.end.y);
        } else if (d.start.x == 15000 && d.end.x == 15000) {
            ++right;
            EXPECT_GT(d.start.y, d.end.y);
        } else {
            ADD_FAILURE() << "inner dimension " << d.start.x << "," << d.start.y;
        }
    }
    EXPECT_EQ(bottom, 5);
    EXPECT_EQ(top, 5);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 2);
    EXPECT_EQ(grid.Dimensions().size(), 14u);
}

TEST(ZrAxisGrid, CountsBelowTwoAreRaisedToTwo) {
    const ZrAxisGrid grid({0, 0}, 0, 1, -5);
    ASSERT_EQ(grid.Lines().size(), 4u);
    EXPECT_EQ(grid.LineLabel(1), L"2");
    EXPECT_EQ(grid.LineLabel(3), L"B");
    EXPECT_EQ(grid.Dimensions().size(), 4u);
}

TEST(ZrAxisGrid, LettersPastZRunOnAsAA) {
    const std::pair<int, const wchar_t*> cases[] = {{1, L"A"},   {26, L"Z"},  {27, L"AA"},  {28, L"AB"},
                                                    {52, L"AZ"}, {53, L"BA"}, {702, L"ZZ"}, {703, L"AAA"},
                                                    {0, L""},    {-3, L""}};
    for (const auto& [n, label] : cases)
        EXPECT_EQ(sys::AxisLetterLabel(n), label) << n;
    const ZrAxisGrid grid({0, 0}, 0, 2, 30);
    EXPECT_EQ(grid.LineLabel(2 + 25), L"Z");
    EXPECT_EQ(grid.LineLabel(2 + 26), L"AA");
    EXPECT_EQ(grid.LineLabel(2 + 29), L"AD");
}

TEST(ZrAxisGrid, LineKindsAndDirections) {
    struct Case {
        AxisLine line;
        int kind;
        Point2d direction;
    };
    const Case cases[] = {
        {{{0, 0}, {0.5, 100}, 0, L"", 0}, ZrAxisGrid::kVertical, {0, 1}},
        {{{0, 100}, {0.5, 0}, 0, L"", 0}, ZrAxisGrid::kVertical, {0, 1}},
        {{{0, 0}, {100, 0.9}, 0, L"", 0}, ZrAxisGrid::kHorizontal, {1, 0}},
        {{{0, 0}, {30, 40}, 0, L"", 0}, ZrAxisGrid::kOther, {0.6, 0.8}},
        {{{0, 0}, {0, 100}, 0.5f, L"", 0}, ZrAxisGrid::kOther, {0, 1}},
        {{{7, 7}, {7, 7}, 0, L"", 0}, ZrAxisGrid::kVertical, {0, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZrAxisGrid::LineKind(c.line), c.kind);
        const Point2d d = ZrAxisGrid::LineDirection(c.line);
        EXPECT_NEAR(d.x, c.direction.x, 1e-12);
        EXPECT_NEAR(d.y, c.direction.y, 1e-12);
    }
}

TEST(ZrAxisGrid, ATypedDimensionMovesEveryLineEndBeyondIt) {
    ZrAxisGrid grid = StandardGrid();
    const int first = FindDimension(grid, {0, 0}, {3000, 0});
    ASSERT_GE(first, 0);
    grid.SetTextField(Key(ZrAxisGrid::kDimensionKey, first), L"3600", 0);

    const auto& lines = grid.Lines();
    EXPECT_TRUE(lines[0].start.IsEqual({0, -500}));
    for (int i = 1; i < 6; ++i) {
        EXPECT_TRUE(lines[i].start.IsEqual({3000.0 * i + 600, -500})) << i;
        EXPECT_TRUE(lines[i].end.IsEqual({3000.0 * i + 600, 6500})) << i;
    }
    for (int j = 6; j < 9; ++j) {
        EXPECT_EQ(lines[j].start.x, -500);
        EXPECT_EQ(lines[j].end.x, 16100);
    }
    EXPECT_GE(FindDimension(grid, {0, 0}, {3600, 0}), 0);
    EXPECT_GE(FindDimension(grid, {0, 6000}, {3600, 6000}), 0);
    EXPECT_EQ(grid.Dimensions().size(), 14u);
}

TEST(ZrAxisGrid, ATypedSideDimensionMovesLinesUpwards) {
    ZrAxisGrid grid = StandardGrid();
    const int side = FindDimension(grid, {0, 3000}, {0, 6000});
    ASSERT_GE(side, 0);
    // 2500.9 is cut to 2500: everything from y = 6000 on moves by 2500 - 3000 = -500, the top
    // line to 5500 and the vertical lines' ends from 6500 to 6000.
    grid.SetTextField(Key(ZrAxisGrid::kDimensionKey, side), L" 2500.9mm", 0);
    EXPECT_EQ(grid.Lines()[8].start.y, 5500);
    EXPECT_EQ(grid.Lines()[7].start.y, 3000);
    EXPECT_EQ(grid.Lines()[0].end.y, 6000);
    EXPECT_EQ(grid.Lines()[0].start.y, -500);
}

TEST(ZrAxisGrid, TypedDimensionsThatChangeNothing) {
    const ZrAxisGrid before = StandardGrid();
    const int first = FindDimension(before, {0, 0}, {3000, 0});
    const std::pair<int, const wchar_t*> cases[] = {
        {Key(ZrAxisGrid::kDimensionKey, first), L"99"},     {Key(ZrAxisGrid::kDimensionKey, first), L"abc"},
        {Key(ZrAxisGrid::kDimensionKey, first), L"3000.4"}, {Key(ZrAxisGrid::kDimensionKey, first), L"-4000"},
        {Key(ZrAxisGrid::kDimensionKey, first), L"1e999"},  {Key(ZrAxisGrid::kDimensionKey, first), nullptr},
        {Key(ZrAxisGrid::kDimensionKey, 500), L"3600"},     {7, L"3600"},
    };
    for (const auto& [key, text] : cases) {
        ZrAxisGrid grid = StandardGrid();
        grid.SetTextField(key, text, 0);
        EXPECT_TRUE(grid.IsEqual(&before)) << key;
    }
}

// A spacing typed over the first bottom dimension (0 to 3000): the number at the start of the
// text cut to an integer, ignored below 100, and nothing said on the prompt line whatever is
// typed. A number beyond the int the spacing is cut to would wrap to another one: ignored too.
TEST(ZrAxisGrid, ATypedDimensionIsTheNumberAtItsStartCut) {
    PromptLine line;
    const ZrAxisGrid before = StandardGrid();
    const int first = FindDimension(before, {0, 0}, {3000, 0});
    ASSERT_GE(first, 0);
    struct Case {
        const wchar_t* typed;
        double line2; // where line 2 (x = 3000 before) then lies
    };
    const Case cases[] = {
        {L"3600", 3600},
        {L"3600.7", 3600},            // cut, not rounded
        {L" 3600mm", 3600},           // what follows the number is not read
        {L"3600ab", 3600},
        {L"4e3", 4000},               // the C library's decimal reading
        {L"100", 100},
        {L"99.9", 3000},              // below 100: ignored
        {L"50", 3000},
        {L"-3600", 3000},
        {L"abc", 3000},               // no number: 0
        {L"", 3000},
        {L"\uFF13\uFF16\uFF10\uFF10", 3000}, // full-width digits are no number here
        {L"2147483647", 2147483647.0},
        {L"2147483648", 3000},        // beyond the int: would wrap
        {L"1e999", 3000},
    };
    for (const Case& c : cases) {
        line.app.prompts.clear();
        ZrAxisGrid grid = StandardGrid();
        grid.SetTextField(Key(ZrAxisGrid::kDimensionKey, first), c.typed, 0);
        EXPECT_EQ(grid.Lines()[1].start.x, c.line2) << Utf8(c.typed);
        EXPECT_EQ(grid.IsEqual(&before), c.line2 == 3000) << Utf8(c.typed);
        EXPECT_TRUE(line.app.prompts.empty()) << Utf8(c.typed);
    }
}

TEST(ZrAxisGrid, ATypedBubbleTextRenamesTheLine) {
    ZrAxisGrid grid = StandardGrid();
    grid.SetTextField(Key(ZrAxisGrid::kStartBubbleKey, 0), L"  1/A ", 0);
    EXPECT_EQ(grid.LineLabel(0), L"1/A");
    grid.SetTextField(Key(ZrAxisGrid::kEndBubbleKey, 8), L"C'", 0);
    EXPECT_EQ(grid.LineLabel(8), L"C'");
    grid.SetTextField(Key(ZrAxisGrid::kStartBubbleKey, 1), L"   ", 0);
    grid.SetTextField(Key(ZrAxisGrid::kStartBubbleKey, 1), L"", 0);
    EXPECT_EQ(grid.LineLabel(1), L"2");
    grid.SetTextField(Key(ZrAxisGrid::kStartBubbleKey, 9), L"X", 0);
    EXPECT_EQ(grid.Lines().size(), 9u);
    EXPECT_FALSE(grid.IsEqual(std::make_unique<ZrAxisGrid>(StandardGrid()).get()));
}

TEST(ZrAxisGrid, AddLineRefusesObliqueCurvedAndCoincidingLines) {
    ZrAxisGrid grid = StandardGrid();
    EXPECT_EQ(grid.AddLine({0, 0}, {1000, 1000}, 0, L"x"), 0);
    EXPECT_EQ(grid.AddLine({20000, -500}, {20000, 6500}, 0.3, L"x"), 0);
    EXPECT_EQ(grid.AddLine({50, -500}, {50, 6500}, 0, L"x"), 0);
    EXPECT_EQ(grid.AddLine({-500, 2950}, {15500, 2950}, 0, L"x"), 0);
    EXPECT_TRUE(grid.IsEqual(std::make_unique<ZrAxisGrid>(StandardGrid()).get()));
    // Close by, but overlapping the old line over less than half of the new one.
    EXPECT_EQ(grid.AddLine({50, 6000}, {50, 20000}, 0, L"x"), 1);
}

TEST(ZrAxisGrid, AddLineBeyondTheLastExtendsTheLinesAcrossIt) {
    ZrAxisGrid grid = StandardGrid();
    ASSERT_EQ(grid.AddLine({18000, -500}, {18000.4, 6500}, 0, L"7"), 1);
    ASSERT_EQ(grid.Lines().size(), 10u);
    const AxisLine& added = grid.Lines()[9];
    EXPECT_TRUE(added.start.IsEqual({18000.4, -500})); // made exactly vertical at the end's x
    EXPECT_EQ(added.label, L"7");
    for (int j = 6; j < 9; ++j) {
        EXPECT_DOUBLE_EQ(grid.Lines()[j].end.x, 18000.4 + 500) << j;
        EXPECT_EQ(grid.Lines()[j].start.x, -500) << j;
    }
    EXPECT_EQ(grid.Dimensions().size(), 16u);
}

TEST(ZrAxisGrid, AddLineInsideTheGridExtendsNothing) {
    ZrAxisGrid grid = StandardGrid();
    ASSERT_EQ(grid.AddLine({4500, -500}, {4500, 6500}, 0, L"1/2"), 1);
    for (int j = 6; j < 9; ++j)
        EXPECT_EQ(grid.Lines()[j].end.x, 15500);
}

TEST(ZrAxisGrid, AddLineAboveAndBelowExtendsTheOtherWayRound) {
    ZrAxisGrid above = StandardGrid();
    ASSERT_EQ(above.AddLine({-500, 9000}, {15500, 9000}, 0, L"D"), 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(above.Lines()[i].end.y, 9500);
        EXPECT_EQ(above.Lines()[i].start.y, -500);
    }
    ZrAxisGrid below = StandardGrid();
    ASSERT_EQ(below.AddLine({-500, -3000}, {15500, -3000}, 0, L"0"), 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(below.Lines()[i].start.y, -3500);
        EXPECT_EQ(below.Lines()[i].end.y, 6500);
    }
}

TEST(ZrAxisGrid, AddLineAndGetLineWorkInWorldCoordinates) {
    const Point2d origin{1000, 500};
    const double angle = kPi / 2;
    ZrAxisGrid grid(origin, angle, 6, 3);
    auto world = [&](const Point2d& local) { return origin + local.Rotated(angle); };

    Point2d start, end;
    double bulge = 9;
    ASSERT_EQ(grid.GetLine(0, start, end, bulge), 1);
    EXPECT_NEAR(start.x, 1500, 1e-9);
    EXPECT_NEAR(start.y, 500, 1e-9);
    EXPECT_NEAR(end.x, 1000 - 6500, 1e-9);
    EXPECT_EQ(bulge, 0);
    EXPECT_EQ(grid.GetLine(9, start, end, bulge), 0);
    EXPECT_EQ(grid.GetLine(-1, start, end, bulge), 0);

    ASSERT_EQ(grid.AddLine(world({18000, -500}), world({18000, 6500}), 0, L"7"), 1);
    EXPECT_NEAR(grid.Lines()[9].start.x, 18000, 1e-6);
    EXPECT_NEAR(grid.Lines()[6].end.x, 18500, 1e-6);
    ASSERT_EQ(grid.GetLine(9, start, end, bulge), 1);
    EXPECT_NEAR(end.x, world({18000, 6500}).x, 1e-6);
    EXPECT_NEAR(end.y, world({18000, 6500}).y, 1e-6);
}

TEST(ZrAxisGrid, RemoveLineAndLabelsOutOfRange) {
    ZrAxisGrid grid = StandardGrid();
    grid.RemoveLine(9);
    grid.RemoveLine(-1);
    EXPECT_EQ(grid.Lines().size(), 9u);
    grid.RemoveLine(0);
    EXPECT_EQ(grid.Lines().size(), 8u);
    EXPECT_EQ(grid.LineLabel(0), L"2");
    EXPECT_EQ(grid.LineLabel(8), L"");
    EXPECT_EQ(grid.LineLabel(-1), L"");
    // The caller rebuilds the dimensions.
    EXPECT_EQ(grid.Dimensions().size(), 14u);
    grid.RebuildDimensions();
    EXPECT_EQ(grid.Dimensions().size(), 12u);
}

// The segments of a chain, in their order, as text.
std::vector<std::string> ChainOf(const ZrAxisGrid& grid) {
    std::vector<std::string> chain;
    for (const Segment2d& d : grid.Dimensions())
        chain.push_back(std::to_string(d.start.x) + "," + std::to_string(d.start.y) + " " +
                        std::to_string(d.end.x) + "," + std::to_string(d.end.y));
    return chain;
}

// A grid read from a record shows the chain of the grid it was written from, whichever
// caller asks first: each action below runs on the standard grid as made and on one read
// from its record, and both end with the same lines, chain and drawing. The standard grid's
// chain is 14 (5 bays below and above, 2 on each side); removing a line right after the
// read still leaves those 14 until the caller rebuilds, as on the grid made.
TEST(ZrAxisGrid, AGridReadBackShowsTheSameDimensionsToEveryCaller) {
    struct Action {
        const char* what;
        std::function<void(ZrAxisGrid&)> run;
    };
    const std::vector<Action> actions = {
        {"asked for its chain", [](ZrAxisGrid&) {}},
        {"drawn", [](ZrAxisGrid& g) { RecordingDraw draw; g.WorldDraw(&draw, 1); }},
        {"a dimension typed over",
         [](ZrAxisGrid& g) { g.SetTextField(Key(ZrAxisGrid::kDimensionKey, 3), L"4200", 0); }},
        {"a dimension beyond the chain typed over",
         [](ZrAxisGrid& g) { g.SetTextField(Key(ZrAxisGrid::kDimensionKey, 14), L"4200", 0); }},
        {"a bubble renamed", [](ZrAxisGrid& g) { g.SetTextField(Key(ZrAxisGrid::kStartBubbleKey, 2), L"2a", 0); }},
        {"a line removed", [](ZrAxisGrid& g) { g.RemoveLine(0); }},
        {"a line removed and the chain rebuilt", [](ZrAxisGrid& g) { g.RemoveLine(0); g.RebuildDimensions(); }},
        {"cloned, changed and cloned back",
         [](ZrAxisGrid& g) {
             ZrAxisGrid copy;
             g.Clone(&copy);
             g.RemoveLine(0);
             g.RebuildDimensions();
             copy.Clone(&g);
         }},
        {"a line added", [](ZrAxisGrid& g) { g.AddLine({18000, -500}, {18000, 6500}, 0, L"7"); }},
    };
    const ZrAxisGrid made = StandardGrid();
    ASSERT_EQ(ChainOf(made).size(), 14u);
    const auto record = RecordOf(made);
    for (const Action& action : actions) {
        ZrAxisGrid original = StandardGrid();
        ZrAxisGrid read;
        ASSERT_EQ(ReadRecord(read, record), record.size());
        action.run(original);
        action.run(read);
        EXPECT_EQ(RecordOf(read), RecordOf(original)) << action.what;
        EXPECT_EQ(ChainOf(read), ChainOf(original)) << action.what;
        RecordingDraw drawnOriginal, drawnRead;
        original.WorldDraw(&drawnOriginal, 1);
        read.WorldDraw(&drawnRead, 1);
        EXPECT_EQ(drawnRead.calls, drawnOriginal.calls) << action.what;
    }
    ZrAxisGrid removed;
    ReadRecord(removed, record);
    removed.RemoveLine(0);
    EXPECT_EQ(ChainOf(removed), ChainOf(made));
    removed.RebuildDimensions();
    // Without line 1 the bottom and top lose one bay each: 4 + 4 + 2 + 2.
    EXPECT_EQ(removed.Dimensions().size(), 12u);
}

// A grid read from a record may first be asked for its chain by two threads that only read
// it (a view drawing while a command picks): both get the chain of the grid it was written
// from, built once (ThreadSanitizer runs this).
TEST(ZrAxisGridThreads, TwoReadersAskingFirstBothGetTheWholeChain) {
    const ZrAxisGrid made = StandardGrid();
    const std::vector<std::string> expected = ChainOf(made);
    const auto record = RecordOf(made);
    for (int round = 0; round < 20; ++round) {
        ZrAxisGrid read;
        ASSERT_EQ(ReadRecord(read, record), record.size());
        std::vector<std::string> seen[2];
        std::thread other([&] { seen[1] = ChainOf(read); });
        seen[0] = ChainOf(read);
        other.join();
        EXPECT_EQ(seen[0], expected) << round;
        EXPECT_EQ(seen[1], expected) << round;
    }
}

TEST(ZrAxisGrid, DrawsLinesBubblesAndDimensionsInItsOwnFrame) {
    ZrAxisGrid grid({100, 200}, 0, 2, 2);
    grid.SetColor(sys::Color::FromRgb(1, 2, 3)); // not used by the grid
    RecordingDraw draw;
    grid.WorldDraw(&draw, 1);
    const std::vector<std::string> head = {"PushMatrix",
                                           "Translate 100 200 0",
                                           "Rotate 0 0 0 1",
                                           "SetColor 96 0 0",
                                           "DrawLine2d 0 -500 0 3500",
                                           "SetColor 255 255 255",
                                           "DrawCircle 0 -1900 0 300",
                                           "SetTextKey 0x20000000",
                                           "DrawText 0 -1900 0 400 0 5 0.6999999881 \"1\"",
                                           "DrawCircle 0 4900 0 300",
                                           "SetTextKey 0x40000000",
                                           "DrawText 0 4900 0 400 0 5 0.6999999881 \"1\""};
    ASSERT_GE(draw.calls.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(draw.calls.begin(), draw.calls.begin() + head.size()), head);
    EXPECT_EQ(draw.Only("DrawText").size(), 8u);
    EXPECT_EQ(draw.Only("DrawText")[5], "DrawText 4900 0 0 400 0 5 0.6999999881 \"A\"");
    EXPECT_EQ(draw.Only("SetTextKey")[7], "SetTextKey 0x40000003");

    // The dimensions, in green, offset to the outside of the grid.
    const std::vector<std::string> tail = {
        "SetColor 0 255 0",
        "SetTextKey 0x80000000",
        "DrawDimension 3000 -500 0 -500 3000 -1500 0 100 100 250 50 16777215 1 null",
        "SetTextKey 0x80000001",
        "DrawDimension -500 0 -500 3000 -1500 0 0 100 100 250 50 16777215 1 null",
        "SetTextKey 0x80000002",
        "DrawDimension 0 3500 3000 3500 0 4500 0 100 100 250 50 16777215 1 null",
        "SetTextKey 0x80000003",
        "DrawDimension 3500 3000 3500 0 4500 3000 0 100 100 250 50 16777215 1 null",
        "PopMatrix"};
    ASSERT_GE(draw.calls.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(draw.calls.end() - tail.size(), draw.calls.end()), tail);

    RecordingDraw pen;
    grid.DrawInPenColor(&pen, nullptr);
    EXPECT_EQ(pen.calls, draw.calls);

    GripList grips;
    grid.GetGrips(&grips);
    EXPECT_TRUE(grips.entries.empty());
}

// Two lines: a straight one without a start bubble (and junk in the high flag bits) and an
// arc without an end bubble.
const std::vector<std::uint8_t> kTwoLineRecord = Bytes()
                                                     .U8(0)
                                                     .F64(10)
                                                     .F64(20)
                                                     .F32(0.5f)
                                                     .VarUInt(2)
                                                     .F32(0)
                                                     .F32(0)
                                                     .F32(0)
                                                     .F32(3000)
                                                     .U8(0xF9)
                                                     .Text(L"1")
                                                     .F32(0)
                                                     .F32(0)
                                                     .F32(3000)
                                                     .F32(0)
                                                     .U8(0x06)
                                                     .F32(0.5f)
                                                     .Text(L"轴A")
                                                     .data;

TEST(ZrAxisGrid, RecordFlagsCarryTheBubblesAndTheBulge) {
    ZrAxisGrid grid;
    EXPECT_EQ(ReadRecord(grid, kTwoLineRecord), kTwoLineRecord.size());
    EXPECT_TRUE(grid.Origin().IsEqual({10, 20}));
    EXPECT_EQ(grid.Angle(), 0.5);
    ASSERT_EQ(grid.Lines().size(), 2u);
    EXPECT_EQ(grid.Lines()[0].flags, AxisLine::kNoStartBubble);
    EXPECT_EQ(grid.Lines()[0].bulge, 0.0f);
    EXPECT_EQ(grid.Lines()[1].flags, AxisLine::kNoEndBubble);
    EXPECT_EQ(grid.Lines()[1].bulge, 0.5f);
    EXPECT_EQ(grid.LineLabel(1), L"轴A");
    Point2d start, end;
    double bulge = 0;
    EXPECT_EQ(grid.GetLine(1, start, end, bulge), 2);
    EXPECT_EQ(bulge, 0.5);

    // Written back, only the flag byte's high bits are gone.
    auto expected = kTwoLineRecord;
    const std::size_t flagAt = 1 + 16 + 4 + 1 + 16;
    ASSERT_EQ(expected[flagAt], 0xF9);
    expected[flagAt] = 0x01;
    EXPECT_EQ(RecordOf(grid), expected);
}

TEST(ZrAxisGrid, ArcLinesDrawWithoutBubblesAndAreNotPicked) {
    ZrAxisGrid grid;
    ReadRecord(grid, kTwoLineRecord);
    RecordingDraw draw;
    grid.WorldDraw(&draw, 0);
    EXPECT_EQ(draw.Only("DrawArc").size(), 1u);
    EXPECT_EQ(draw.Only("SetColor 255 0 0").size(), 1u);
    // Only the straight line's end bubble.
    EXPECT_EQ(draw.Only("DrawCircle").size(), 1u);
    EXPECT_EQ(draw.Only("SetTextKey 0x40000000").size(), 1u);
    EXPECT_TRUE(draw.Only("SetEntity").empty());

    RecordingDraw pick;
    grid.DrawForPick(&pick);
    EXPECT_EQ(pick.calls, (std::vector<std::string>{"PushMatrix", "Translate 10 20 0", "Rotate 0.5 0 0 1",
                                                    "SetColor 96 0 0", "SetEntity 0x20000000",
                                                    "DrawLine2d 0 0 0 3000", "PopMatrix"}));
}

TEST(ZrAxisGrid, AHugeLineCountInACutRecordThrowsErr) {
    const auto record = Bytes().U8(0).F64(0).F64(0).F32(0).VarUInt(0xFFFFFFFF).F32(1).data;
    ZrAxisGrid grid = StandardGrid();
    EXPECT_EQ(ThrownText([&] { ReadRecord(grid, record); }), "err");
    EXPECT_EQ(grid.Lines().size(), 9u);
}

TEST(ZrAxisGrid, TransformByMovesTheOriginAndTurnsTheAngle) {
    ZrAxisGrid grid({1000, 0}, 0, 2, 2);
    const auto lines = grid.Lines();
    grid.TransformBy(Matrix44::Rotation(0, 0, 1, kPi / 2));
    EXPECT_NEAR(grid.Origin().x, 0, 1e-9);
    EXPECT_NEAR(grid.Origin().y, 1000, 1e-9);
    EXPECT_NEAR(grid.Angle(), kPi / 2, 1e-12);
    EXPECT_EQ(grid.Lines().size(), lines.size());
    EXPECT_TRUE(grid.Lines()[1].start.IsEqual(lines[1].start));

    ZrAxisGrid mirrored({1000, 0}, 0, 2, 2);
    mirrored.TransformBy(Matrix44::Scaling(-1, 1, 1));
    EXPECT_TRUE(mirrored.Origin().IsEqual({-1000, 0}));
    EXPECT_NEAR(mirrored.Angle(), kPi, 1e-12);
}

} // namespace
