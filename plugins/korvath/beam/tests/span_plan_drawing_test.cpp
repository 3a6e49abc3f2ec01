/*
 * Checks what DrawBeamPlan sends to a drawing sink for one span: edges, notes, marks at crossing
 * beams, the beam's notation and, for CAD export, layer names. The fixture owns a beam with one
 * span; a test changes the span or beam, calls Draw, and inspects the calls and texts the returned
 * sink recorded. Texts are mostly told apart by alignment, pitch or height, so those numbers serve
 * as identifiers as well as expected values. The formwork edition shows elevations, sections and
 * haunch sizes in place of bars and marks.
 */
#include "plugins/korvath/beam/span_plan_drawing.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/tests/query_beam_fixture.h"
#include "plugins/korvath/beam/tests/span_drawing_sink.h"
#include "tolvek/sys/draw/draw_kinds.h"

namespace korvath {
namespace {

using testing::QueryBeamFixture;
using testing::SpanDrawingSink;

// A 6000 mm span along x of a KL 300x600: anchors at x 50, 3000 and 5950, w2 = 150.
class SpanPlanDrawing : public ::testing::Test {
protected:
    // Must stay declared before span: members are initialised in declaration order, and span takes
    // its address from a call on f.
    QueryBeamFixture f;
    BeamSpanModel* span = &f.AddSpan();

    // Adds a mark at a distance along the span for a crossing beam of the given width. The extra
    // stirrup count is fixed at 3, which is why the tests look for the text "3"; hanger adds the
    // bar fields as well.
    void AddMark(int position, int width, bool hanger)
    {
        SpanMark mark;
        mark.position = position;
        mark.width = static_cast<std::uint16_t>(width);
        mark.extraStirrups = 3;
        if (hanger) {
            mark.hangerFlag = 45;
            mark.hangerBar.Set(3, 16, 2);
        }
        span->marks.push_back(mark);
    }

    SpanDrawingSink Draw(int kind, bool formwork = false, int placement = -1, bool annotations = true)
    {
        SpanDrawingSink sink;
        sink.kind = kind;
        // DrawBeamPlan leaves its label anchors in the span. Clearing them keeps the anchors of
        // one call, perhaps for another placement, out of the next.
        span->labelAnchors.clear();
        DrawBeamPlan(*span, &sink, formwork, f.beam.get(), 0, placement, annotations);
        return sink;
    }
};

TEST_F(SpanPlanDrawing, ExportSinkGetsFiveLayersInOrderOtherSinksNone)
{
    // The notes, the hanger mark and the beam number, together with placement 70 below, provide
    // something to draw for the layers that follow the edges.
    span->topNote.SetText(L"4C25");
    span->supportNotes[0].SetText(L"6C25");
    AddMark(2000, 250, true);
    f.beam->number = L"B-1";

    const SpanDrawingSink cad = Draw(sys::kDrawKindCad, false, 70);
    const std::vector<std::wstring> expected = {L"Layer:梁边线", L"Layer:梁跨标号", L"Layer:梁原位标注",
                                                L"Layer:梁吊筋吊箍", L"Layer:梁集中标注"};
    EXPECT_EQ(cad.layers, expected);
    // The layer is let go at the end, so the next member does not land on the beam's.
    ASSERT_FALSE(cad.CallsOf("SetTextKey").empty());
    EXPECT_EQ(cad.CallsOf("SetTextKey").back().args[0], 0.0);

    for (int kind : {sys::kDrawKindScreen, sys::kDrawKindMeasure, sys::kDrawKindPointPick}) {
        const SpanDrawingSink other = Draw(kind, false, 70);
        EXPECT_TRUE(other.layers.empty()) << kind;
        // The kind of sink changes the layer calls only; the number of texts has to stay the same.
        EXPECT_EQ(other.drawn.size(), cad.drawn.size()) << kind;
    }
}

TEST_F(SpanPlanDrawing, WithoutAnnotationsOnlyTheEdgesAreDrawn)
{
    // A note, a mark and a placement are all supplied, so the missing texts can only come from the
    // annotations switch.
    span->topNote.SetText(L"4C25");
    AddMark(2000, 250, true);
    const SpanDrawingSink sink = Draw(sys::kDrawKindCad, false, 70, false);
    EXPECT_TRUE(sink.drawn.empty());
    EXPECT_EQ(sink.layers, std::vector<std::wstring>{L"Layer:梁边线"});
    const auto outline = sink.CallsOf("DrawPolyline");
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].args[2], 1.0); // closed
}

TEST_F(SpanPlanDrawing, FormworkTopOffsetIsMetresWithSignAndOneDecimalKept)
{
    struct Case {
        int offset;
        const wchar_t* text;
    };
    // Offsets are in millimetres and shown in metres, rounded to two decimals with halves away
    // from zero: 5 is 0.005 and reads +0.01, -1235 reads -1.24. A trailing zero is dropped, but
    // one decimal stays, so 1000 reads +1.0. Zero takes a plus sign.
    const Case cases[] = {{-100, L"-0.1"}, {0, L"+0.0"}, {50, L"+0.05"}, {1000, L"+1.0"}, {1234, L"+1.23"},
                          {-1235, L"-1.24"}, {5, L"+0.01"}};
    for (const Case& c : cases) {
        span->topNote.SetElevation(c.offset);
        const SpanDrawingSink sink = Draw(sys::kDrawKindScreen, true);
        ASSERT_FALSE(sink.drawn.empty()) << c.offset;
        const testing::DrawnText* top = nullptr;
        // Alignment 1 marks the top text in this edition. The pointer refers into sink.drawn, so
        // the sink must outlive the checks on it.
        for (const auto& t : sink.drawn)
            if (t.alignment == 1) top = &t;
        ASSERT_NE(top, nullptr) << c.offset;
        EXPECT_EQ(top->text, c.text) << c.offset;
        EXPECT_DOUBLE_EQ(top->at.x, 3000.0);
        // Half the width of 300, plus the text's distance from the edge.
        EXPECT_DOUBLE_EQ(top->at.y, 150.0 + 215.0);
        EXPECT_EQ(top->height, 100.0f);
        EXPECT_EQ(top->pitch, 170.0f);
    }
}

TEST_F(SpanPlanDrawing, FormworkSpanWithoutOwnOffsetDrawsNoTopText)
{
    span->topNote.SetText(L"4C25"); // bars are not the formwork edition's business
    const SpanDrawingSink sink = Draw(sys::kDrawKindScreen, true);
    for (const auto& t : sink.drawn)
        EXPECT_NE(t.alignment, 1) << std::string(t.text.begin(), t.text.end());
}

TEST_F(SpanPlanDrawing, FormworkBottomShowsOwnSectionAndHaunchSize)
{
    span->bottomNote.Section.Set(250, 500);
    // Side letters with only the left end set give the prefix YL, followed by length x height on
    // the second line of the text.
    span->bottomNote.Haunch.flags = notation::HaunchSpec::kSideLetters | notation::HaunchSpec::kLeftEnd;
    span->bottomNote.Haunch.length = 500;
    span->bottomNote.Haunch.height = 250;
    const SpanDrawingSink sink = Draw(sys::kDrawKindScreen, true);
    const testing::DrawnText* bottom = sink.Find(L"250x500\nYL500x250");
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->alignment, 9);
    // The span's own section is the one in force: w2 = 125.
    EXPECT_DOUBLE_EQ(bottom->at.y, -145.0);
}

TEST_F(SpanPlanDrawing, BottomSupportItemsOnlyOnFoundationBeams)
{
    for (int k = 0; k < 4; ++k)
        span->supportNotes[k].SetText(L"2C2" + std::to_wstring(k));
    // Draws afresh on each call, so the later change of beam kind takes effect. The pitch filter
    // picks out the support notes.
    const auto alignments = [&] {
        std::vector<int> out;
        for (const auto& t : Draw(sys::kDrawKindScreen).drawn)
            if (t.pitch == 170.0f) out.push_back(t.alignment);
        return out;
    };
    EXPECT_EQ(alignments(), (std::vector<int>{0, 2}));
    // The same four notes now give four texts instead of two; only the kind of the beam has
    // changed.
    f.beam->notation.Kind = kBeamKindJL;
    EXPECT_EQ(alignments(), (std::vector<int>{0, 2, 8, 10}));
}

TEST_F(SpanPlanDrawing, MarkTicksSitAroundTheCrossingBeam)
{
    AddMark(2000, 250, false);
    const SpanDrawingSink sink = Draw(sys::kDrawKindScreen);
    const auto ticks = sink.Segments(10.0);
    ASSERT_EQ(ticks.size(), 6u);
    // The crossing beam is 250 wide, so its faces lie 125 either side of 2000. Three ticks stand
    // on each side, at 0, 50 and 100 beyond the face.
    const double expected[6] = {2000 - 225, 2000 - 175, 2000 - 125, 2000 + 125, 2000 + 175, 2000 + 225};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_DOUBLE_EQ(ticks[k][0], expected[k]);
        EXPECT_DOUBLE_EQ(ticks[k][2], expected[k]);
        EXPECT_DOUBLE_EQ(ticks[k][1], 150.0); // across the whole width
        EXPECT_DOUBLE_EQ(ticks[k][3], -150.0);
    }
    const testing::DrawnText* count = sink.Find(L"3");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->height, 150.0f);
    // Without a hanger bar the count stands alone at full height. The hanger test expects half
    // that height and alignment 1, which leaves room for the bar text below.
    EXPECT_EQ(count->alignment, 5);
    EXPECT_DOUBLE_EQ(count->at.x, 2000.0);
}

TEST_F(SpanPlanDrawing, HangerBarPutsCountAboveAndSpecBelow)
{
    AddMark(2000, 250, true);
    const SpanDrawingSink sink = Draw(sys::kDrawKindScreen);
    const testing::DrawnText* count = sink.Find(L"3");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->height, 75.0f);
    EXPECT_EQ(count->alignment, 1);
    ASSERT_EQ(sink.drawn.back().alignment, 9);
    EXPECT_EQ(sink.drawn.back().height, 75.0f);
    // The bar was set with (3, 16, 2). The text puts the count 2 first, then the character 129 +
    // 3, then the diameter 16.
    EXPECT_EQ(sink.drawn.back().text, L"2" + std::wstring(1, wchar_t(129 + 3)) + L"16");

    // The hanger bar: 100 flat, up the slope, under the crossing beam, up, 100 flat.
    std::vector<double> hanger;
    // The first recorded argument separates the six-point hanger from other polylines. Should none
    // match, the vector stays empty and the size check below stops the test.
    for (const auto& c : sink.CallsOf("DrawPolyline"))
        if (c.args[0] == 6) hanger = c.args;
    // Three leading values come before six x, y pairs, so point k has its x at 3 + 2k and its y at
    // 4 + 2k.
    ASSERT_EQ(hanger.size(), 3u + 12u);
    // The sloped legs run 280 along the span while crossing 280 from y 140 to -140, hence 45
    // degrees. The x values come to 1495, 1595, 1875, 2125, 2405 and 2505.
    const double xs[6] = {2000 - 125 - 280 - 100, 2000 - 125 - 280, 2000 - 125, 2000 + 125, 2000 + 125 + 280,
                          2000 + 125 + 280 + 100};
    const double ys[6] = {140, 140, -140, -140, 140, 140};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(hanger[3 + 2 * k], xs[k], 1e-9) << k;
        EXPECT_NEAR(hanger[4 + 2 * k], ys[k], 1e-9) << k;
    }
}

TEST_F(SpanPlanDrawing, MarksAreLeftOutInTheFormworkEdition)
{
    AddMark(2000, 250, true);
    // The CAD kind is used so that the absence of the marks' layer can be checked along with the
    // missing ticks.
    const SpanDrawingSink sink = Draw(sys::kDrawKindCad, true);
    EXPECT_TRUE(sink.Segments(10.0).empty());
    for (const auto& layer : sink.layers)
        EXPECT_NE(layer, L"Layer:梁吊筋吊箍");
}

TEST_F(SpanPlanDrawing, PlacementBitZeroPutsTheNotationOnTheOtherSide)
{
    f.beam->number = L"B-1";
    struct Case {
        int placement;
        double side; // of the span the texts lie on
        int alignment;
    };
    // 70 is even, so its bit zero is clear and the texts lie on the +y side; 71 differs in that
    // bit alone and moves them to -y, with the alignment changed to suit.
    for (const Case& c : {Case{70, 1.0, 8}, Case{71, -1.0, 0}}) {
        const SpanDrawingSink sink = Draw(sys::kDrawKindScreen, false, c.placement);
        const testing::DrawnText* number = sink.Find(L"B-1");
        ASSERT_NE(number, nullptr) << c.placement;
        // The text still reads left to right.
        EXPECT_NEAR(number->angle, 0.0, 1e-6) << c.placement;
        EXPECT_EQ(number->alignment, c.alignment);
        EXPECT_EQ(number->height, 300.0f);
        EXPECT_EQ(number->key, 2u);
        EXPECT_NEAR(number->at.y, c.side * 1650.0, 1e-6);
        EXPECT_NEAR(number->at.x, 2100.0 + 50.0, 1e-6);
        const testing::DrawnText& notation = sink.drawn.back();
        EXPECT_EQ(notation.alignment, c.alignment);
        EXPECT_EQ(notation.pitch, 230.0f);
        // One number line nearer the span than the number.
        EXPECT_NEAR(notation.at.y, c.side * (1650.0 - 320.0), 1e-6);
    }
}

TEST_F(SpanPlanDrawing, StaleAnchorsWithoutLeaderAreRebuiltForTheNotation)
{
    // Placement -1 builds three anchors, while drawing with the notation needs a fourth for its
    // leader.
    span->BuildAnchorLines(-1, 300, f.beam.get());
    ASSERT_EQ(span->labelAnchors.size(), 3u);
    // The Draw helper is avoided on purpose, as it would clear the very anchors this test is
    // about.
    SpanDrawingSink sink;
    DrawBeamPlan(*span, &sink, false, f.beam.get(), 0, 70, true);
    EXPECT_EQ(span->labelAnchors.size(), 4u);
    EXPECT_FALSE(sink.drawn.empty());
}

TEST_F(SpanPlanDrawing, ArcSpanDrawsTwoOffsetEdgesAndTheirEnds)
{
    span->centreLine[0].bulge = 0.2f;
    const SpanDrawingSink sink = Draw(sys::kDrawKindScreen, false, -1, false);
    // A curved span cannot go out as one closed straight-sided polyline: each long edge is a bulge
    // polyline of its own, and two plain lines close the ends.
    EXPECT_EQ(sink.CallsOf("DrawBulgePolyline").size(), 2u);
    EXPECT_EQ(sink.CallsOf("DrawLine2d").size(), 2u);
    EXPECT_TRUE(sink.CallsOf("DrawPolyline").empty());
}

TEST_F(SpanPlanDrawing, MarkOffTheSpanAndSpanOfOnePointDrawNoTexts)
{
    AddMark(7000, 250, true); // beyond the 6000 of the span: a mark read from a damaged record
    SpanDrawingSink sink = Draw(sys::kDrawKindScreen);
    EXPECT_TRUE(sink.Segments(10.0).empty());
    EXPECT_EQ(sink.Find(L"3"), nullptr);

    span->centreLine.resize(1);
    // The earlier drawing worked from two vertices, so cached geometry has to go before the
    // shortened line is drawn.
    span->ResetCaches();
    sink = Draw(sys::kDrawKindCad, false, 70);
    EXPECT_TRUE(sink.drawn.empty());
    // The edge layer is still selected although a single point leaves no length to annotate.
    EXPECT_EQ(sink.layers, std::vector<std::wstring>{L"Layer:梁边线"});
}

} // namespace
} // namespace korvath
