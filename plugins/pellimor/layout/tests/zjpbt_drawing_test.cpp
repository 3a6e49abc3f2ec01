// The bar layout's drawing: each stack's pieces with their editable numbers, and the floor
// levels behind them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/layout/czong_jin_pai_bu_tu.h"
#include "plugins/pellimor/layout/zhu_zjpbt.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {
namespace {

// What a drawing call leaves: its kind, the colour set before it, the tag it carries (texts
// only), its points, width, text and text placement.
struct Drawn {
    // The recorder's own word for the call, which Of() and Text() search by: an open polyline is
    // "stroke", a closed one "closed", a filled circle "dot".
    std::string op;
    int colour = 0;
    std::intptr_t tag = 0;
    std::vector<sys::Point2d> points;
    // Circles and dots keep their radius here, so a dot of width 50 has a radius of 50.
    double width = 0;
    std::wstring text;
    double height = 0, angle = 0;
    int alignment = 0;
};

// Stands in for the renderer and keeps the calls in order instead of painting, so a test can check
// both what is drawn and in which sequence. The colour and the text tag are set by earlier calls
// and copied into the record when the drawing call comes.
class DrawingRecord final : public sys::QuickDraw::IRender {
public:
    std::intptr_t Command(int code, void* data) override {
        // Command 10 passes a point to be changed in place. Shifting its x by pixelToWorld lets a
        // test choose the window's left edge: -3000 makes the level lines start at x -3000. Other
        // codes leave their data alone.
        if (code == 10) static_cast<sys::Point2d*>(data)->x += pixelToWorld;
        return 0;
    }
    // The transforms do nothing, so points are recorded exactly as the drawing code passes them,
    // and the coordinates expected below are those untransformed points.
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int color) override { colour_ = color; }
    void SetItem(const void*) override {}
    void DrawLine(const sys::Point2d& a, const sys::Point2d& b) override { Add("line", {a, b}, 0); }
    // Bulge shapes and arcs leave their kind and colour only: they show up in a count or a
    // sequence but have no coordinates to check.
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override { Add("polyline", {}, 0); }
    void DrawPolyline(const sys::Point2d* points, int count, double width, bool closed) override {
        Add(closed ? "closed" : "stroke", std::vector<sys::Point2d>(points, points + count), width);
    }
    void DrawBulgeSegment(const sys::Point2d&, const sys::Point2d&, double, double) override { Add("arc", {}, 0); }
    void DrawArc(const sys::Point2d&, double, double, double, double) override { Add("arc", {}, 0); }
    void DrawCircle(const sys::Point2d& c, double r) override { Add("circle", {c}, r); }
    void FillCircle(const sys::Point2d& c, double r) override { Add("dot", {c}, r); }
    void SetTextKey(std::uint64_t key) override { tag_ = key; }
    IRender* DrawText(const wchar_t* text, int length, const sys::Point2d& at, double height, double angle,
                      int alignment, double) override {
        // The values follow the member order of Drawn, with 0 for the width. The text is taken by
        // its length, so it need not end in a zero.
        Drawn d{"text", colour_, tag_, {at}, 0, std::wstring(text, length), height, angle, alignment};
        tag_ = 0; // a tag marks only the next text
        drawn.push_back(std::move(d));
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const sys::Point2d*, double, double, int, double, double) override {
        Add("mtext", {}, 0);
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }

    // Copies come out in drawing order, so an index into the result is a place in the sequence.
    std::vector<Drawn> Of(const std::string& op) const {
        std::vector<Drawn> out;
        for (const Drawn& d : drawn)
            if (d.op == op) out.push_back(d);
        return out;
    }
    // Gives the first text that matches exactly, or null. The pointer goes into drawn, so a
    // further drawing call may invalidate it.
    const Drawn* Text(const std::wstring& text) const {
        for (const Drawn& d : drawn)
            if (d.op == "text" && d.text == text) return &d;
        return nullptr;
    }

    std::vector<Drawn> drawn;
    double pixelToWorld = 0;

private:
    // Leaves tag_ alone: a tag set before a line or stroke still waits for the next text.
    void Add(const char* op, std::vector<sys::Point2d> points, double width) {
        Drawn d;
        d.op = op;
        d.colour = colour_;
        d.points = std::move(points);
        d.width = width;
        drawn.push_back(std::move(d));
    }
    int colour_ = 0;
    std::intptr_t tag_ = 0;
};

bool Near(const sys::Point2d& a, double x, double y) { return std::abs(a.x - x) < 1e-9 && std::abs(a.y - y) < 1e-9; }

// The column's ends are given apart from the bar's own, because the extension shown is the bar's
// top less the column's top.
Zjpbt_Segment DrawnPiece(std::int32_t bottom, std::int32_t top, std::int32_t cb, std::int32_t ct) {
    Zjpbt_Segment s;
    s.bar = sys::GradeDiameter(3, 25);
    s.bottom = bottom;
    s.top = top;
    s.columnBottom = cb;
    s.columnTop = ct;
    return s;
}

// Draw is handed no project, so one is opened first; the rounding set on its document decides the
// lengths shown.
class ZjpbtDrawing : public ::testing::Test {
protected:
    ZjpbtDrawing() : project(L"/tmp") {
        project.document.lengthRounding = 3; // a unit of 10 to the nearest
    }
    testing::OpenProject project;
};

TEST_F(ZjpbtDrawing, ADowelDrawsItsBarHookAndBottomLineOnly) {
    Zhu_Zjpbt stack;
    stack.x = 500;
    // Column top and bottom are both 0, so the bar's top at 500 gives an extension of 500.
    Zjpbt_Segment dowel = DrawnPiece(-800, 500, 0, 0);
    dowel.dowel = true;
    // The sign is the direction: a negative hook points left, so the stroke starts at 500 - 150 =
    // 350, while the number is shown without its sign.
    dowel.bottomHook = -150;
    dowel.topHook = 0;
    stack.segments = {dowel};
    DrawingRecord r;
    stack.Draw(&r, false);

    const auto texts = r.Of("text");
    ASSERT_EQ(texts.size(), 2u) << "the top extension and the bottom hook, no name or length";
    EXPECT_EQ(texts[0].text, L"500");
    EXPECT_EQ(texts[0].tag, 1);
    // Halfway up the extension, (0 + 500) / 2 = 250, and 80 to the right of the stack's x.
    EXPECT_TRUE(Near(texts[0].points[0], 580, 250));
    EXPECT_EQ(texts[1].text, L"150") << "the hook's length";
    EXPECT_EQ(texts[1].tag, 5);
    // Midway along the hook, (350 + 500) / 2 = 425, and 40 below the bar's bottom at -800.
    EXPECT_TRUE(Near(texts[1].points[0], 425, -840));
    const auto strokes = r.Of("stroke");
    ASSERT_EQ(strokes.size(), 1u) << "no joint symbol";
    // Hook end, bar bottom and bar top: a top hook of 0 adds no fourth point.
    ASSERT_EQ(strokes[0].points.size(), 3u);
    EXPECT_TRUE(Near(strokes[0].points[0], 350, -800)) << "the hook comes first";
    EXPECT_EQ(strokes[0].width, 30);
    EXPECT_EQ(strokes[0].colour, 0xadff2f);
    const auto lines = r.Of("line");
    ASSERT_EQ(lines.size(), 1u) << "the column bottom line, no top line";
    EXPECT_TRUE(Near(lines[0].points[0], 300, 0));
    EXPECT_TRUE(Near(lines[0].points[1], 700, 0));
}

TEST_F(ZjpbtDrawing, ContinuingPiecesShowJointsNamesAndRoundedLengths) {
    Zhu_Zjpbt stack;
    stack.x = 100;
    Zjpbt_Segment lap = DrawnPiece(500, 3004, 0, 3000);
    lap.jointKind = 3;
    // A lap of 0 is still drawn as the text "0", which is looked up below.
    lap.lapLength = 0;
    lap.topHook = 200;
    // 6006 - 3004 = 3002 rounds to 3000, and the top stands 6 above the column top of 6000.
    Zjpbt_Segment reverse = DrawnPiece(3004, 6006, 3000, 6000);
    reverse.jointKind = 6;
    Zjpbt_Segment butt = DrawnPiece(6006, 8000, 6000, 9000);
    butt.jointKind = 1;
    // Ends exactly at its column top of 9000, and the piece before it ends 1000 below, so neither
    // has an extension.
    Zjpbt_Segment through = DrawnPiece(8000, 9000, 6000, 9000);
    through.jointKind = 0;
    stack.segments = {lap, reverse, butt, through};
    DrawingRecord r;
    stack.Draw(&r, false);

    // The lap: its stroke below the bar end and its number under tag 2.
    const Drawn* lapNumber = r.Text(L"0");
    ASSERT_NE(lapNumber, nullptr);
    EXPECT_EQ(lapNumber->tag, 2);
    const Drawn* length = r.Text(L"2500");
    ASSERT_NE(length, nullptr) << "3004 - 500 to the nearest 10";
    EXPECT_EQ(length->tag, 3);
    EXPECT_EQ(length->colour, 0x75fa61);
    EXPECT_EQ(length->alignment, 4);
    ASSERT_NE(r.Text(L"3000"), nullptr) << "3006 - 3004 + 2998: 3002 shows 3000";
    const Drawn* hook = r.Text(L"200");
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->tag, 4);
    EXPECT_EQ(r.Text(L"4")->tag, 1) << "3004 above a column top of 3000";
    EXPECT_EQ(r.Text(L"6")->tag, 101);

    // The name carries no tag and reads below the middle of the piece.
    std::size_t names = 0;
    // A name is recognised by its closing '-'. The empty check comes first because back() on an
    // empty string is undefined.
    for (const Drawn& d : r.Of("text"))
        if (!d.text.empty() && d.text.back() == L'-') {
            ++names;
            EXPECT_EQ(d.tag, 0);
            EXPECT_EQ(d.alignment, 6);
        }
    EXPECT_EQ(names, 4u);
    std::vector<std::intptr_t> tags;
    for (const Drawn& d : r.Of("text")) tags.push_back(d.tag);
    // A tag is the piece's index times 100 plus a field number: 203 is the length (3) of the piece
    // at index 2. The zeros are the names. The list also fixes the sequence: extension, hook and
    // lap come before the name and the length.
    EXPECT_EQ(tags, (std::vector<std::intptr_t>{1, 4, 2, 0, 3, 101, 0, 103, 0, 203, 0, 303}))
        << "no extension above a top at or below the column top";

    // Joint symbols in red: the lap stroke, the sleeve stroke with its crossing line, the
    // weld's dot and the cross of a bar running through.
    std::vector<Drawn> red;
    for (const Drawn& d : r.drawn)
        if (d.colour == 0xff0000) red.push_back(d);
    ASSERT_EQ(red.size(), 6u);
    EXPECT_EQ(red[0].op, "stroke");
    EXPECT_EQ(red[0].width, 50);
    EXPECT_EQ(red[1].op, "stroke");
    // 60 above the joint at 3004; the crossing line starts 60 left of the stack's x of 100.
    EXPECT_TRUE(Near(red[1].points[0], 100, 3064));
    EXPECT_EQ(red[2].op, "line") << "kind 6 adds the crossing line";
    EXPECT_TRUE(Near(red[2].points[0], 40, 3064));
    EXPECT_EQ(red[3].op, "dot");
    EXPECT_EQ(red[3].width, 50);
    EXPECT_EQ(red[4].op, "stroke");
    EXPECT_EQ(red[4].width, 25);
    EXPECT_EQ(red[5].op, "stroke");
}

TEST_F(ZjpbtDrawing, TheLevelsBehindTheStacks) {
    testing::ProjectFloor lower, upper;
    lower.bottomElevation = -50;
    // The top is -50 + 3000 = 2950, where the upper floor begins, so two floors make three levels
    // and not four.
    lower.storeyHeight = 3000;
    lower.name = std::wstring(30, L'层');
    upper.bottomElevation = 2950;
    upper.storeyHeight = 3600;
    upper.name = L"3";
    project.document.database.Store(0x200, &lower);
    project.document.database.Store(0x201, &upper);
    project.document.database.currentFloor = 0x201;
    CZongJinPaiBuTu canvas;
    canvas.floors = {0x200, 0x999, 0x201}; // an id that no longer resolves is passed over
    DrawingRecord r;
    r.pixelToWorld = -3000;
    canvas.DrawUnder(&r, false);

    const auto lines = r.Of("line");
    ASSERT_EQ(lines.size(), 12u) << "three levels, each a line and a mark of three";
    EXPECT_EQ(lines[0].points[0].x, -3000) << "from the window's left edge";
    EXPECT_EQ(lines[0].points[0].y, 2950);
    // Each level takes four lines, so index 4 opens the second level drawn.
    EXPECT_EQ(lines[4].points[0].y, -50) << "the lowest floor's bottom too";
    for (const Drawn& d : lines) EXPECT_EQ(d.colour, 0xd2691e);

    std::vector<std::wstring> texts;
    for (const Drawn& d : r.Of("text")) texts.push_back(d.text);
    // Levels are in metres with three decimals and storey heights with two: 2950 + 3600 = 6550
    // reads 6.550m. The lowest floor brings two levels, its top and then its bottom, before its
    // height and name.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"2.950m", L"-0.050m", L"3.00m", std::wstring(19, L'层'), L"6.550m",
                                                L"3.60m", L"3"}))
        << "a 30-character name is cut to its room";
    const Drawn* height = r.Text(L"3.60m");
    EXPECT_EQ(height->colour, 0xff00ff) << "the current floor";
    // Mid-height of the storey, (2950 + 6550) / 2 = 4750, and 2200 right of the window's edge at
    // -3000.
    EXPECT_TRUE(Near(height->points[0], -800, 4750));
    EXPECT_EQ(r.Text(L"6.550m")->colour, 0xd2691e) << "its level stays in the level colour";
    EXPECT_EQ(r.Text(L"3.00m")->colour, 0xd2691e);

    DrawingRecord extents;
    canvas.DrawUnder(&extents, true);
    EXPECT_TRUE(extents.drawn.empty()) << "window-wide lines are no part of the extents";
}

} // namespace
} // namespace pellimor
