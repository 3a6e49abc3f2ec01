/*
 * Draws a two-span beam into a recording sink and compares the collected calls, colours, texts and
 * layers as plain data. Tests adjust the beam or the fake host, then go through Draw for WorldDraw
 * or through Export for DrawInPenColor. Both return a fresh sink, so the calls of one drawing
 * never mix with those of another. The beam lives on between the draws of a test, so an edit made
 * in between shows up in the next sink.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/tests/query_beam_fixture.h"
#include "plugins/korvath/beam/tests/span_drawing_sink.h"
#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/draw/draw_kinds.h"

namespace korvath {
namespace {

using testing::QueryBeamFixture;
using testing::SpanDrawingSink;

constexpr std::int32_t kFormworkEdition = 0x3130306D; // "m001"

// The export drawing's options as the host hands them: a leading word, then the flags.
struct ExportOptions {
    std::uint32_t first = 0;
    // DrawInPenColor gets the struct by address, so the flags must stay the second 32-bit word.
    std::uint32_t flags = 0;
};

class BeamDrawing : public ::testing::Test {
protected:
    QueryBeamFixture f;
    // Copied before the constructor body runs and written back by the destructor: the toggles are
    // shared module state and would otherwise carry over into later tests.
    DisplayToggles savedToggles = ModuleDisplayToggles();

    BeamDrawing()
    {
        // The spans lie end to end along x: the first covers 0 to 4000, the second 4000 to 9000.
        f.AddSpan(4000);
        f.AddSpan(5000);
    }
    ~BeamDrawing() override { ModuleDisplayToggles() = savedToggles; }

    SpanDrawingSink Draw(int mode, int kind = sys::kDrawKindScreen, int render = sys::kRenderPlan)
    {
        SpanDrawingSink sink;
        // Kind and render mode travel inside the sink, so they are set before the call; the mode
        // argument is separate from sink.mode.
        sink.kind = kind;
        sink.mode = render;
        f.beam->WorldDraw(&sink, mode);
        return sink;
    }

    SpanDrawingSink Export(std::uint32_t flags, int kind = sys::kDrawKindCad)
    {
        SpanDrawingSink sink;
        sink.kind = kind;
        ExportOptions options{0, flags};
        f.beam->DrawInPenColor(&sink, &options);
        return sink;
    }
};

TEST_F(BeamDrawing, ColourGroupWordBecomesTheGroupsColour)
{
    f.beam->SetColor(sys::Color(kBeamColourComputed));
    const SpanDrawingSink sink = Draw(0);
    const std::uint32_t computed = static_cast<std::uint32_t>(ModuleBeamSettings().colorComputed);
    EXPECT_EQ(f.beam->GetColor().Rgb(), computed);
    const auto colours = sink.CallsOf("SetColor");
    ASSERT_FALSE(colours.empty());
    // The colour word holds its first component in the low byte: 0x123456 would be recorded as 86,
    // 52, 18.
    EXPECT_EQ(colours[0].args, (std::vector<double>{double(computed & 0xFF), double((computed >> 8) & 0xFF),
                                                    double((computed >> 16) & 0xFF)}));
}

TEST_F(BeamDrawing, EverySpanDrawsItsBandAndOnlyTheAnnotationSpanItsNotation)
{
    f.beam->annotationSpan = 1;
    const SpanDrawingSink sink = Draw(0);
    EXPECT_EQ(sink.CallsOf("FillPolygon2d").size(), 2u);
    int notations = 0;
    for (const auto& t : sink.drawn)
        notations += t.key == 1 ? 1 : 0;
    EXPECT_EQ(notations, 1);
    // On the second span: 35 % of 5000 from x 4000.
    EXPECT_EQ(sink.CallsOf("DrawLine2d").at(0).args[0], 4000 + 1750);
}

TEST_F(BeamDrawing, ModeOneAlsoDrawsTheCitedBeamInTheRelatedColour)
{
    auto cited = std::make_unique<ZrdFoucs>();
    cited->notation = f.beam->notation;
    cited->AppendSpan(BeamSpanModel(sys::Point2d(0, 5000), sys::Point2d(3000, 5000)));
    f.beam->citedBeamId = f.host.database.AddObject(cited.get());
    f.beam->SetCitingBeams({987654}); // no longer stored: skipped

    // A fill carries no colour of its own, so the last SetColor before it is taken as its pen.
    const auto relatedFills = [](const SpanDrawingSink& sink) {
        int n = 0;
        std::vector<double> pen;
        for (const auto& c : sink.calls) {
            if (c.op == "SetColor") pen = c.args;
            if (c.op == "FillPolygon2d" && pen == std::vector<double>{255, 0, 128}) ++n;
        }
        return n;
    };
    const SpanDrawingSink withRelated = Draw(1);
    // Two bands for the beam's own spans and one for the cited beam; the id that resolves to
    // nothing adds none.
    EXPECT_EQ(withRelated.CallsOf("FillPolygon2d").size(), 3u);
    EXPECT_EQ(relatedFills(withRelated), 1);
    const SpanDrawingSink plain = Draw(0);
    EXPECT_EQ(plain.CallsOf("FillPolygon2d").size(), 2u);
    EXPECT_EQ(relatedFills(plain), 0);
}

TEST_F(BeamDrawing, BeamWithoutSpansShowsItsNotationAtTheOrigin)
{
    ZrdFoucs empty;
    empty.notation = f.beam->notation;
    for (int mode : {0, 2}) {
        SpanDrawingSink sink;
        empty.WorldDraw(&sink, mode);
        // ASSERT, because the checks below index drawn[0].
        ASSERT_EQ(sink.drawn.size(), 1u) << mode;
        EXPECT_NE(sink.drawn[0].text.find(L"KL1"), std::wstring::npos);
        EXPECT_EQ(sink.drawn[0].colour, 238u | (238u << 8));
        EXPECT_EQ(sink.drawn[0].height, 150.0f);
        EXPECT_EQ(sink.drawn[0].pitch, 170.0f);
        EXPECT_DOUBLE_EQ(sink.drawn[0].at.x, 0.0);
    }
    // Mode 2 draws the notation of a beam without spans and nothing else.
    EXPECT_TRUE(Draw(2).calls.empty());
}

TEST_F(BeamDrawing, FormworkEditionComesFromTheHost)
{
    f.beam->spans[0].supportNotes[0].SetText(L"6C25");
    EXPECT_GT(Draw(0).Count(L"支座原位"), 0);
    // Only the tag changes between the two draws, so the edition has to be looked up while
    // drawing, not when the beam is built.
    f.host.app.editionTag = kFormworkEdition;
    const SpanDrawingSink sink = Draw(0);
    EXPECT_EQ(sink.Count(L"支座原位"), 0);
    EXPECT_EQ(sink.Count(L"上中原位"), 2);
}

TEST_F(BeamDrawing, SolidViewsDrawTheSpanBodies)
{
    for (int kind : {sys::kDrawKindScreen, sys::kDrawKindMold, sys::kDrawKindMoldNeighbour}) {
        const SpanDrawingSink sink = Draw(0, kind, sys::kRenderSolid);
        // Two spans with six faces each.
        EXPECT_EQ(sink.CallsOf("DrawPolygon").size(), 12u) << kind;
        EXPECT_TRUE(sink.CallsOf("FillPolygon2d").empty()) << kind;
    }
}

TEST_F(BeamDrawing, ExportDrawsOnlyWhenAskedAndTextsOnlyWithTheirFlag)
{
    f.beam->spans[0].topNote.SetText(L"4C25");
    EXPECT_TRUE(Export(0).calls.empty());
    EXPECT_TRUE(Export(0x800).calls.empty());

    // 0x400 switches the export on and 0x800 adds the texts to it; 0xC00 is both together.
    const SpanDrawingSink edges = Export(0x400);
    EXPECT_EQ(edges.CallsOf("DrawPolyline").size(), 2u);
    EXPECT_TRUE(edges.drawn.empty());
    EXPECT_EQ(edges.layers, (std::vector<std::wstring>(2, L"Layer:梁边线")));

    const SpanDrawingSink all = Export(0xC00);
    EXPECT_FALSE(all.drawn.empty());
    EXPECT_NE(std::find(all.layers.begin(), all.layers.end(), L"Layer:梁集中标注"), all.layers.end());
    EXPECT_TRUE(Export(0xC00, sys::kDrawKindScreen).layers.empty());
}

} // namespace
} // namespace korvath
