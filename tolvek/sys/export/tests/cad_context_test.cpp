// The CAD export sink: records of a sample drawing, colours, transformations, texts,
// dimensions, segment buffers and the dropped operations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/export/cad_context.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/export/tests/cad_record_rows.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/shx/text_type.h"

namespace {

using export_test::ExpectRows;
using export_test::Row;
using export_test::Rows;
using sys::CadContext;
using sys::Point2d;
using sys::Point3d;
using sys::PolyVertex;

// The axis and the quarter turns below share this constant. Turns through it are inexact, since
// its sine and cosine are rounded, so a turned coordinate may miss a whole number by a tiny
// amount.
constexpr double kPi = 3.14159265358979323846;
const Point3d kZ(0, 0, 1);
// 0.7f widened to double is about 0.69999999, not 0.7. The sink takes the width factor as a float,
// so the expected rows must go through the same rounding.
const double kWidth07 = static_cast<double>(0.7f);

// The width of one line of text in the host's style, percent codes decoded.
double TextWidth(const wchar_t* text, float height, float widthFactor) {
    // Expected insertion points are computed from this measurement instead of fixed numbers, so
    // the text tests check the alignment arithmetic and not the metrics of the loaded font.
    return GlobalTextType.MeasureText(text, height, widthFactor, true);
}

// A small floor drawing as entities draw it: through the sink interface only, on two named
// layers and then none, under a moved and turned frame.
void DrawSample(sys::WorldDraw* d) {
    d->SetColor(255, 255, 0);
    // The key carries only the address of the text, so the text must outlive its use; a literal
    // does. The layer stays in force across the matrix calls until another layer key or 0 arrives.
    d->SetTextKey(sys::CadLayerKey(L"Layer:梁边线"));
    d->PushMatrix();
    d->Translate(1000, 500, 0);
    // The later call acts on points first: (100, 0) is turned to (0, 100) and then moved to (1000,
    // 600).
    d->Rotate(kPi / 2, kZ);
    d->DrawLine2d({0, 0}, {100, 0});
    // The z values 99 and -5 differ on purpose: they must leave no trace in the record, which
    // holds (1000, 510) to (1000, 520).
    d->DrawLine3dAlt({10, 0, 99}, {20, 0, -5});
    // The negative radius is recorded as 20, and the negative width of the closed path below as 3.
    d->DrawCircle({50, 0, 7}, -20);
    d->DrawArc({0, 0, 0}, 30, 0.25, 1.5);
    // Each bulge belongs to its own vertex and must stay there while the points move: (100, 0)
    // with 0.5 becomes (1000, 600) with 0.5, and (100, 50) becomes (950, 600).
    const PolyVertex path[] = {{{0, 0}, 0.0f}, {{100, 0}, 0.5f}, {{100, 50}, 0.0f}};
    d->DrawBulgePolyline(path, 3, -3, true);
    d->PopMatrix();

    d->SetColor(0, 0, 0);
    // The lower-case prefix is deliberate: it shows that the match ignores letter case and that a
    // second layer key replaces the first without a 0 in between.
    d->SetTextKey(sys::CadLayerKey(L"layer:标注"));
    const Point2d points[] = {{0, 0}, {10, 0}, {10, 10}};
    d->DrawPolyline(points, 3, 0.5, false);
    // The top 16 bits of 7 are not the mark, so CadLayerKeyText answers null for it. Were it
    // treated like 0, the text below would lose its layer and the expected row would fail.
    d->SetTextKey(7); // an in-place field key: the layer stays
    d->DrawText({100, 200, 0}, L"%%132AB", 100, 0, 0, 0.7f);

    d->SetTextKey(0);
    d->SetColor(0, 128, 255);
    d->DrawLine2dAlt({1, 2}, {3, 4});
}

TEST(CadContext, SampleDrawingGivesItsRecordsOnTheNamedLayersInTheirColours) {
    CadContext context;
    // Entities choose what to draw from these two answers, so they are checked before anything is
    // drawn.
    EXPECT_EQ(context.Kind(), sys::kDrawKindCad);
    EXPECT_EQ(context.RenderMode(), sys::kRenderPlan);
    // In the rows below, a polyline's values are the closed flag, the width, and then x, y and
    // bulge for each vertex; a text's are x, y, height, angle and width factor.
    DrawSample(&context);
    // The frame turns (x, y) into (1000 - y, 500 + x); radii, angles, widths and bulges stay.
    ExpectRows(context,
               {
                   {"line", 0xFFFF00, L"梁边线", {1000, 500, 1000, 600}, L""},
                   {"line", 0xFFFF00, L"梁边线", {1000, 510, 1000, 520}, L""},
                   {"cile", 0xFFFF00, L"梁边线", {1000, 550, 20}, L""},
                   {"arc ", 0xFFFF00, L"梁边线", {1000, 500, 30, 0.25, 1.5}, L""},
                   {"poly", 0xFFFF00, L"梁边线", {1, 3, 1000, 500, 0, 1000, 600, 0.5, 950, 600, 0}, L""},
                   {"poly", 0xFFFFFF, L"标注", {0, 0.5, 0, 0, 0, 10, 0, 0, 10, 10, 0}, L""},
                   {"text", 0xFFFFFF, L"标注", {100, 200, 100, 0, kWidth07}, L"%%132AB"},
                   {"line", 0x0080FF, L"", {1, 2, 3, 4}, L""},
               });
    // The translation sits in row 3 of the matrix. A missed pop would leave 1000 in m[3][0] and
    // about 0 in m[0][0], where the quarter turn puts its cosine.
    EXPECT_TRUE(context.Current().m[3][0] == 0.0 && context.Current().m[0][0] == 1.0) << "balanced frame";
}

// One colour as it is set, and the 0x00RRGGBB word expected in the record.
struct ColorCase {
    std::uint8_t r, g, b;
    std::int32_t word;
};

TEST(CadContext, ColourWordIsRedGreenBlueAndBlackIsWrittenAsWhite) {
    // Only the exact word 0 turns white: (0, 0, 1) stays 0x000001. The case (1, 2, 3) has three
    // different bytes, so any exchange of channels shows.
    const ColorCase cases[] = {{0, 0, 0, 0xFFFFFF},
                               {255, 255, 0, 0xFFFF00},
                               {1, 2, 3, 0x010203},
                               {0, 0, 1, 0x000001},
                               {255, 0, 0, 0xFF0000}};
    for (const ColorCase& c : cases) {
        CadContext context;
        context.SetColor(c.r, c.g, c.b);
        context.DrawLine2d({0, 0}, {1, 0});
        // This must be an assertion that stops the test, because the next line indexes the first
        // row.
        ASSERT_EQ(Rows(context).size(), 1u);
        // The casts make the message print numbers; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(Rows(context)[0].color, c.word) << int(c.r) << " " << int(c.g) << " " << int(c.b);
    }
    CadContext fresh; // colour 0 at construction
    fresh.DrawCircle({0, 0, 0}, 1);
    EXPECT_EQ(Rows(fresh)[0].color, 0xFFFFFF);
}

// A sequence of frame calls and the line record it must give. The frame is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct FrameCase {
    const char* name;
    void (*frame)(CadContext&);
    std::vector<double> line; // the record of the segment (1, 0)-(2, 0)
};

TEST(CadContext, NewTransformationsApplyToPointsFirst) {
    // Every case draws the same segment, so the rows differ by the frame alone. The first two use
    // the same calls in opposite order: (1, 0) gives (10, 1) when the turn comes last, since it is
    // turned and then moved, but (0, 11) when the move comes last.
    const FrameCase cases[] = {
        {"translate then rotate",
         [](CadContext& c) {
             c.Translate(10, 0, 0);
             c.Rotate(kPi / 2, kZ);
         },
         {10, 1, 10, 2}},
        {"rotate then translate",
         [](CadContext& c) {
             c.Rotate(kPi / 2, kZ);
             c.Translate(10, 0, 0);
         },
         {0, 11, 0, 12}},
        {"translate then scale",
         [](CadContext& c) {
             // The scaling reaches the point before the move does: 1 * 2 + 10 = 12. The other
             // order would give (1 + 10) * 2 = 22.
             c.Translate(10, 0, 0);
             c.MultMatrix(sys::Matrix44::Scaling(2, 2, 2));
         },
         {12, 0, 14, 0}},
        {"translate by a point",
         [](CadContext& c) {
             c.TranslateBy({5, 6, 7});
         },
         {6, 6, 7, 6}},
        {"pushed and popped",
         [](CadContext& c) {
             c.PushMatrix();
             c.Translate(100, 0, 0);
             c.PopMatrix();
         },
         {1, 0, 2, 0}},
        {"pop on an empty stack",
         [](CadContext& c) {
             // Nothing was pushed, so both pops must leave the current matrix alone rather than
             // reset it to identity: 1 + 3 = 4.
             c.Translate(3, 0, 0);
             c.PopMatrix();
             c.PopMatrix();
         },
         {4, 0, 5, 0}},
        {"nested",
         [](CadContext& c) {
             // The two pops take back 1000 and then 100, leaving only the move by 7 that was made
             // before the first push.
             c.Translate(0, 7, 0);
             c.PushMatrix();
             c.Translate(100, 0, 0);
             c.PushMatrix();
             c.Translate(1000, 0, 0);
             c.PopMatrix();
             c.PopMatrix();
         },
         {1, 7, 2, 7}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sink for each case keeps frames and records from leaking into the next one.
        CadContext context;
        c.frame(context);
        context.DrawLine2d({1, 0}, {2, 0});
        ExpectRows(context, {{"line", 0xFFFFFF, L"", c.line, L""}});
    }
}

TEST(CadContext, CircleUnderAScalingKeepsItsRadius) {
    CadContext context;
    // The scaling moves the centre (1, 1) to (2, 2) but leaves the radius at 5, so sizes in the
    // export do not follow a scaled frame.
    context.MultMatrix(sys::Matrix44::Scaling(2, 2, 2));
    context.DrawCircle({1, 1, 0}, 5);
    // The start angle is greater than the end angle, and the two must be recorded in that order,
    // neither exchanged nor normalised. The radius -5 becomes 5, as for a circle.
    context.DrawArc({1, 0, 0}, -5, 2.0, 1.0);
    ExpectRows(context,
               {{"cile", 0xFFFFFF, L"", {2, 2, 5}, L""}, {"arc ", 0xFFFFFF, L"", {2, 0, 5, 2.0, 1.0}, L""}});
}

TEST(CadContext, PolylinesNeedTwoPointsAndKeepAtMostTheExportCount) {
    CadContext context;
    const Point2d one[] = {{5, 5}};
    context.DrawPolyline(one, 1, 1, false);
    // A positive count does not vouch for the pointer: null must be rejected before any point is
    // read.
    context.DrawPolyline(nullptr, 5, 1, false);
    context.DrawBulgePolyline(nullptr, 3, 1, true);
    const PolyVertex single[] = {{1, 1}};
    context.DrawBulgePolyline(single, 1, 1, true);
    context.DrawBulgePolyline(single, -4, 1, true);
    EXPECT_TRUE(Rows(context).empty());

    // More points than a record keeps. The surplus is cut off and the polyline is still written,
    // as one record and not split into several.
    std::vector<Point2d> many(40000);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = Point2d(static_cast<double>(i), 0);
    context.DrawPolyline(many.data(), static_cast<int>(many.size()), 1, false);
    const std::vector<Row> rows = Rows(context);
    ASSERT_EQ(rows.size(), 1u);
    // Two leading values, the closed flag and the width, and three for each of the 32767 vertices
    // kept: 98303 in all.
    EXPECT_EQ(rows[0].values.size(), 2u + 3u * 32767u);
}

TEST(CadContext, StrokedBarIsAnOpenPolylineAsWideAsTheBar) {
    CadContext context;
    context.Translate(0, 100, 0);
    const PolyVertex bar[] = {{{0, 0}, 0.0f}, {{500, 0}, -0.25f}, {{500, 300}, 0.0f}};
    // The bar diameter 20 becomes the width. The bend radius 50, the hooks 1 and 2 and the tag
    // flag must not show in the record: it has just the three given vertices, moved up by 100,
    // with their bulges.
    context.DrawStrokedPolyline(bar, 3, 20, 50, 1, 2, true);
    ExpectRows(context, {{"poly", 0xFFFFFF, L"", {0, 20, 0, 100, 0, 500, 100, -0.25, 500, 400, 0}, L""}});
}

TEST(CadContext, SegmentBuffersBecomeLinesAndTrianglesAreDropped) {
    const Point2d points[] = {{0, 0}, {10, 0}, {0, 5}, {10, 5}, {99, 99}};
    CadContext context;
    context.Translate(1, 1, 0);
    // A fill holding count points (a count without points where there are none to copy).
    const auto fill = [](const Point2d* from, int count, int pattern) {
        sys::PatternFill f;
        // Append runs only when there are points to copy. Otherwise the count is set by hand, so a
        // fill can claim 4 points while holding none, or carry a negative count.
        if (from != nullptr && count > 0)
            f.Append(from, static_cast<unsigned>(count));
        else
            f.count = count;
        f.pattern = pattern;
        return f;
    };
    // Points are taken two at a time: (0, 0)-(10, 0) and (0, 5)-(10, 5) become lines, moved by (1,
    // 1). The fifth point, (99, 99), has no partner and must not appear.
    context.DrawVertexBuffer(fill(points, 5, 3)); // two pairs; the odd point is left over
    context.DrawVertexBuffer(fill(points, 3, 0)); // a triangle
    // The count says 4 but the fill has no points, so the sink must look at the points as well as
    // the count before it reads a pair.
    context.DrawVertexBuffer(fill(nullptr, 4, 1));
    context.DrawVertexBuffer(fill(points, 0, 1));
    context.DrawVertexBuffer(fill(points, -2, 1));
    ExpectRows(context,
               {{"line", 0xFFFFFF, L"", {1, 1, 11, 1}, L""}, {"line", 0xFFFFFF, L"", {1, 6, 11, 6}, L""}});
}

TEST(CadContext, OperationsWithoutARecordLeaveNothing) {
    CadContext context;
    // The shapes here have real sizes and enough points, so an empty result comes from the
    // operations themselves and not from a check on short or null input.
    const Point3d tri[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const Point2d square[] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    const PolyVertex bulged[] = {{{0, 0}, 1.0f}, {{10, 0}, 1.0f}};
    const float triples[] = {0, 0, 0, 100, 0, 0};
    sys::PlanarFace face;
    face.loops.push_back({tri[0], tri[1], tri[2]});
    const sys::Arc2d arc({0, 0}, 100, 0, 1);
    context.SetEntity(0x1234);
    context.SetFaceFlags(0x80);
    context.SetNormal({0, 0, 1});
    context.DrawTriangle(tri[0], tri[1], tri[2]);
    context.DrawPolygonWithHoles(face);
    context.DrawPolygon(tri, 3);
    context.DrawArcWall(arc, 300);
    context.DrawArcBand(arc, 50);
    context.DrawCylinder({0, 0, 0}, 100, 300);
    context.DrawTube(10, 20, tri, 3, 8, false);
    context.DrawBulgeTube(bulged, 2, 10, 20, 1, 1, 8, false);
    context.DrawBandOutline(triples, 2, 0, 0, 10, 20);
    context.DrawPolyline2d(bulged, 2, 0, 1.0);
    context.FillPolygon2d(square, 4, 1, 50); // hatches are fills too: not exported
    context.FillPolygon2d(square, 4, 0, 0.5);
    context.DrawArcBand2d({0, 0}, {100, 0}, 0.5, 20, 0, 1.0);
    context.DrawSphere({0, 0, 0}, 100, 12);
    EXPECT_TRUE(Rows(context).empty());
}

// The cases follow a pattern: the remainder of the alignment by 4 shifts x (1 by half the width, 2
// by all of it, 0 and 3 not at all), and the quotient shifts y (1 by half the height, 2 by all of
// it, 0 and 3 not at all). So 10 = 2 * 4 + 2 gives (-1, -1).
struct AlignCase {
    int alignment;
    double xOfWidth; // the insertion x as a multiple of the text's width
    double yOfHeight;
};

TEST(CadContext, SingleLineTextIsPlacedByItsAlignment) {
    // The record must keep the percent code as typed, while the shift uses the width of the
    // decoded text.
    const wchar_t* text = L"A1%%1302";
    const float height = 250;
    const double w = TextWidth(text, height, 0.7f);
    // With a width of 0 the left, centred and right cases would all expect the same x and prove
    // nothing.
    ASSERT_GT(w, 0.0);
    const AlignCase cases[] = {{0, 0, 0},       {1, -0.5, 0}, {2, -1, 0},   {3, 0, 0},  {4, 0, -0.5},
                               {5, -0.5, -0.5}, {8, 0, -1},   {10, -1, -1}, {12, 0, 0}, {13, -0.5, 0}};
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.alignment);
        CadContext context;
        context.DrawText({0, 0, 0}, text, height, 0, c.alignment, 0.7f);
        ExpectRows(
            context,
            {{"text", 0xFFFFFF, L"", {c.xOfWidth * w, c.yOfHeight * height, height, 0, kWidth07}, text}});
    }
}

TEST(CadContext, TextIsTurnedAboutItsPositionAndKeepsItsOwnAngle) {
    CadContext context;
    context.Translate(1000, 0, 0);
    context.DrawText({10, 20, 5}, L"AB", 100, static_cast<float>(kPi / 2), 1, 1.0f);
    // The row list below holds just one text, so this also checks that a null text adds no empty
    // record.
    context.DrawText({0, 0, 0}, nullptr, 100, 0, 0, 1.0f); // nothing to write
    const double w = TextWidth(L"AB", 100, 1.0f);
    EXPECT_NEAR(w, 2 * TextWidth(L"A", 100, 1.0f), 1e-9);
    // (-w/2, 0) turned by (about) 90 degrees is (about) (0, -w/2).
    const double a = static_cast<float>(kPi / 2);
    // The offset turns about the text's position, (1010, 20) after the move, and the angle is
    // recorded too. Sine and cosine are taken of the float angle widened to double, as the sink
    // receives it, so the comparison can be tight.
    ExpectRows(
        context,
        {{"text", 0xFFFFFF, L"", {1010 - w / 2 * std::cos(a), 20 - w / 2 * std::sin(a), 100, a, 1}, L"AB"}});
    // This compares with an exact quarter turn, hence the wider tolerance: the float angle is
    // slightly off 90 degrees.
    EXPECT_NEAR(Rows(context)[0].values[1], 20 - w / 2, 1e-4);
    EXPECT_EQ(context.Current().m[3][0], 1000.0) << "the text's frame is popped";
}

// One text drawn in a frame that is turned and perhaps mirrored, with the angle its record must
// carry.
struct TurnedFrameCase {
    const char* name;
    double frame;   // the turn of the frame the text is drawn in
    float own;      // the text's own angle
    bool mirrored;  // the frame mirrors y before it turns (a mirrored member)
    double written; // the record's angle
};

// A plan text draws upright at the origin of a frame moved to its position and turned by its
// angle: the record is turned as the plan shows it, the frame's turn and the text's own added.
TEST(CadContext, TextInATurnedFrameTakesTheFramesTurnIntoItsAngle) {
    const TurnedFrameCase cases[] = {
        {"frame turned, text upright", kPi / 6, 0.0f, false, kPi / 6},
        {"frame turned back", -kPi / 2, 0.0f, false, -kPi / 2},
        {"both turned", kPi / 6, static_cast<float>(kPi / 4), false, kPi / 6 + kPi / 4},
        {"frame not turned", 0.0, static_cast<float>(kPi / 3), false, kPi / 3},
        {"mirrored frame: x keeps its direction", kPi / 6, 0.0f, true, kPi / 6},
    };
    for (const TurnedFrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both text calls are run through the same cases, since each must add the frame's turn to
        // the text's own angle.
        for (const bool lines : {false, true}) {
            SCOPED_TRACE(lines ? "several lines" : "one line");
            CadContext context;
            context.PushMatrix();
            context.Translate(3000, 2000, 0);
            if (c.frame != 0.0) context.Rotate(c.frame, kZ);
            // Called last, the mirroring acts on points first. It flips y only, so the frame's x
            // axis still points at 30 degrees, and that direction is what the record's angle is
            // taken from.
            if (c.mirrored) context.MultMatrix(sys::Matrix44::Scaling(1, -1, 1));
            // The line pitch equals the height, so the single line's baseline lies at 1 * 300 -
            // 300 = 0 and both calls must place the text at the frame's origin.
            if (lines)
                context.DrawTextScaled({0, 0, 0}, L"KL1", 300, c.own, 0, 1.0f, 300);
            else
                context.DrawText({0, 0, 0}, L"KL1", 300, c.own, 0, 1.0f);
            context.PopMatrix();
            const std::vector<Row> rows = Rows(context);
            ASSERT_EQ(rows.size(), 1u);
            // At the frame's origin, whatever its turn; height and width factor as given.
            EXPECT_NEAR(rows[0].values[0], 3000, 1e-9);
            EXPECT_NEAR(rows[0].values[1], 2000, 1e-9);
            EXPECT_EQ(rows[0].values[2], 300);
            // The frame's turn and the text's own angle are floats, so the sum matches the double
            // only to about seven digits.
            EXPECT_NEAR(rows[0].values[3], c.written, 1e-6);
            EXPECT_EQ(rows[0].values[4], 1);
        }
    }
}

// An alignment and the y of the first line's baseline. All the alignments used centre
// horizontally, so only the vertical rule changes from case to case.
struct LinesCase {
    int alignment;
    double firstBaseline;
};

TEST(CadContext, MultiLineTextGivesOneRecordPerNonEmptyLine) {
    // Three lines, 100 high and 150 apart; the empty middle line takes its pitch.
    const wchar_t* text = L"AB\n\r\nCDE\r";
    const double wAB = TextWidth(L"AB", 100, 0.7f), wCDE = TextWidth(L"CDE", 100, 0.7f);
    // For 3 lines at pitch 150, quotient 0 by 4 puts the first baseline at 450 - 100 = 350,
    // quotient 1 at 225 - 100 = 125, quotient 2 at -100, and quotient 3 at the position itself.
    const LinesCase cases[] = {{1, 3 * 150 - 100}, {5, 3 * 150 / 2.0 - 100}, {9, -100}, {13, 0}};
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.alignment);
        CadContext context;
        context.DrawTextScaled({0, 0, 0}, text, 100, 0, c.alignment, 0.7f, 150);
        // The carriage returns are neither recorded nor measured. The middle line gives no record
        // but still uses up its pitch, so the third baseline lies 2 * 150 = 300 below the first.
        ExpectRows(context,
                   {{"text", 0xFFFFFF, L"", {-wAB / 2, c.firstBaseline, 100, 0, kWidth07}, L"AB"},
                    {"text", 0xFFFFFF, L"", {-wCDE / 2, c.firstBaseline - 300, 100, 0, kWidth07}, L"CDE"}});
    }
}

TEST(CadContext, MultiLineTextAlignsEachLineByItsOwnWidthInTheTurnedFrame) {
    CadContext context;
    context.DrawTextScaled({500, 0, 0}, L"A\nBBBB", 10, static_cast<float>(kPi), 2, 1.0f, 20);
    const double wA = TextWidth(L"A", 10, 1.0f), wB = TextWidth(L"BBBB", 10, 1.0f);
    // Right-aligned, baseline mode: the first line at 2 * 20 - 10 = 30, the second at 10; the
    // frame turned by (about) 180 degrees maps (x, y) to (about) (-x, -y).
    const double a = static_cast<float>(kPi), c = std::cos(a), s = std::sin(a);
    ExpectRows(context,
               {{"text", 0xFFFFFF, L"", {500 - wA * c - 30 * s, -wA * s + 30 * c, 10, a, 1}, L"A"},
                {"text", 0xFFFFFF, L"", {500 - wB * c - 10 * s, -wB * s + 10 * c, 10, a, 1}, L"BBBB"}});
    // The same point worked out for an exact half turn: (-wB, 10) becomes (wB, -10), added to the
    // position (500, 0). The tolerance covers the rounding of the float angle.
    EXPECT_NEAR(Rows(context)[1].values[0], 500 + wB, 1e-4);
    EXPECT_NEAR(Rows(context)[1].values[1], -10, 1e-4);
}

TEST(CadContext, DimensionArrivesAsLinesTicksAndTextAndItsColourIsForTheTextOnly) {
    CadContext context;
    context.SetColor(0, 255, 0);
    // The upper-case prefix is a third spelling that must match. The layer must also reach the
    // lines, ticks and text that the dimension routine draws back into the sink.
    context.SetTextKey(sys::CadLayerKey(L"LAYER:尺寸"));
    context.Translate(0, 1000, 0);
    // Measured right to left: the ends are exchanged so that the text reads forward.
    context.DrawDimension({1000, 0}, {0, 0}, {500, 300}, 10, 50, 30, nullptr, 100, 20, 0x0000FF, 1);
    context.DrawLine2d({0, 0}, {1, 0});
    // Half the tick size of 30, split equally over x and y: each tick runs at 45 degrees, from 15
    // below to 15 above the end of the dimension line.
    const double t = 15 * 0.7071067811865476;
    const double w = TextWidth(L"1000", 100, 0.7f);
    // The extension lines start at the gap, 1000 + 10, and end past the dimension line by the
    // overshoot, 1300 + 50. The dimension's colour word has red in its low byte, so 0x0000FF is
    // recorded as 0xFF0000. The last line is green again, which shows that the text's colour did
    // not stay behind.
    ExpectRows(context,
               {
                   {"line", 0x00FF00, L"尺寸", {0, 1010, 0, 1350}, L""},
                   {"line", 0x00FF00, L"尺寸", {1000, 1010, 1000, 1350}, L""},
                   {"line", 0x00FF00, L"尺寸", {-50, 1300, 1050, 1300}, L""},
                   {"poly", 0x00FF00, L"尺寸", {0, 5, t, 1300 + t, 0, -t, 1300 - t, 0}, L""},
                   {"poly", 0x00FF00, L"尺寸", {0, 5, 1000 + t, 1300 + t, 0, 1000 - t, 1300 - t, 0}, L""},
                   {"text", 0xFF0000, L"尺寸", {500 - w / 2, 1320, 100, 0, kWidth07}, L"1000"},
                   {"line", 0x00FF00, L"尺寸", {0, 1000, 1, 1000}, L""},
               });
}

TEST(CadContext, RotatedDimensionMeasuresAlongItsDirection) {
    CadContext context;
    context.SetColor(10, 20, 30);
    // Along angle 0 the points lie 1000 apart, though their straight distance is about 1077, so
    // the text must read 1000 in place of the <> mark.
    context.DrawDimensionEx({0, 0}, {1000, 400}, {500, -200}, 0, 0, 0, 0, L"L=<>", 100, 10, 0, 1);
    const std::vector<Row> rows = Rows(context);
    std::vector<std::string> tags;
    for (const Row& r : rows)
        tags.push_back(r.tag);
    // Two extension lines, the dimension line, two ticks and the text. The ticks are still
    // recorded at tick size 0, and the indices used below rely on this order.
    EXPECT_EQ(tags, (std::vector<std::string>{"line", "line", "line", "poly", "poly", "text"}));
    // Stops the test before rows 5 and 2 are read, because the tag comparison above would let it
    // run on.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[5].text, L"L=1000");
    EXPECT_EQ(rows[5].color, 0x0A141E) << "a colour word of 0 keeps the current colour";
    // The dimension line runs through (500, -200) from the foot of p1 to the foot of p2.
    EXPECT_EQ(rows[2].values, (std::vector<double>{0, -200, 1000, -200}));
}

} // namespace
