/*
 * Draws one span of a fixture beam into a recording sink and checks the texts, colours, keys and
 * lines that arrive there. Draw runs the plan drawing with a fresh sink and returns it, so a test
 * can change the span, the beam or the toggles, draw again and compare. The span keeps its caches
 * between two draws, so a test that needs a new build resets them first. The last tests run the
 * solid drawing instead, which sends polygons in the beam's colour.
 */
#include "plugins/korvath/beam/span_display.h"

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

using testing::DrawnText;
using testing::QueryBeamFixture;
using testing::SpanDrawingSink;

// Colours are packed with red in the low byte, the way the sink packs what SetColor receives.
constexpr std::uint32_t kGrey = 111 | (124 << 8) | (127 << 16);
constexpr std::uint32_t kGreen = 93 | (199 << 8) | (23 << 16);
constexpr std::uint32_t kYellow = 238 | (238 << 8);
// Red 255, green 255 and blue 0 in that packing.
constexpr std::uint32_t kBeamColour = 0x00FFFF;

// The module's toggles and opacity are process-wide: each test starts from the defaults
// and leaves them so.
class SpanDisplay : public ::testing::Test {
protected:
    QueryBeamFixture f;
    // Members are initialised in the order they are written, so the fixture has to stand before
    // the span it hands out.
    BeamSpanModel* span = &f.AddSpan();
    DisplayToggles savedToggles = ModuleDisplayToggles();
    std::uint8_t savedTransparency = ModuleBeamSettings().transparency;

    // Also runs after a test that stopped at a failed ASSERT, so its toggles do not leak into the
    // next one.
    ~SpanDisplay() override
    {
        ModuleDisplayToggles() = savedToggles;
        ModuleBeamSettings().transparency = savedTransparency;
    }

    static void ShowNothing()
    {
        DisplayToggles& t = ModuleDisplayToggles();
        t.beamNotation = t.beamInSitu = t.beamHangers = t.beamSpanNumbers = 0;
    }

    // A hanger mark keeps the four extra stirrups and adds a bar of grade 3, diameter 16 and count
    // 2, which the plan writes as 2, the grade's glyph and 16.
    void AddMark(bool hanger)
    {
        SpanMark mark;
        mark.position = 2000;
        mark.width = 250;
        mark.extraStirrups = 4;
        if (hanger) {
            mark.hangerFlag = 45;
            mark.hangerBar.Set(3, 16, 2);
        }
        span->marks.push_back(mark);
    }

    // The default placement of -1 leaves out the leader and the notation; the exact text counts in
    // the placeholder test rely on that.
    SpanDrawingSink Draw(std::uint64_t mode = 0, bool formwork = false, int placement = -1, bool locked = false,
                         int index = 0)
    {
        SpanDrawingSink sink;
        sink.kind = sys::kDrawKindScreen;
        sink.mode = sys::kRenderPlan;
        DrawSpanPlan(*span, mode, &sink, formwork, f.beam.get(), index, placement, kBeamColour, locked);
        return sink;
    }
};

TEST_F(SpanDisplay, EmptyItemsShowGreyPlaceholdersUnderTheirKeys)
{
    struct Case {
        BeamKind kind;
        std::vector<std::pair<std::wstring, std::uint32_t>> items; // text, key (span 3)
    };
    // A key is 0xF0000 plus the slot times 0x100 plus the span index, so slot 2 of span 3 is
    // 0xF0203. Slots 1 and 2 are the top and bottom notes, and the supports start at 3: a KL beam
    // shows two of them, a JL beam four.
    const Case cases[] = {
        {kBeamKindKL,
         {{L"上中原位", 0xF0103}, {L"下中原位", 0xF0203}, {L"支座原位", 0xF0303}, {L"支座原位", 0xF0403}}},
        {kBeamKindJL,
         {{L"上中原位", 0xF0103},
          {L"下中原位", 0xF0203},
          {L"支座原位", 0xF0303},
          {L"支座原位", 0xF0403},
          {L"支座原位", 0xF0503},
          {L"支座原位", 0xF0603}}},
    };
    for (const Case& c : cases) {
        f.beam->notation.Kind = c.kind;
        const SpanDrawingSink sink = Draw(0, false, -1, false, 3);
        ASSERT_EQ(sink.drawn.size(), c.items.size()) << int(c.kind);
        for (std::size_t k = 0; k < c.items.size(); ++k) {
            const DrawnText& t = sink.drawn[k];
            EXPECT_EQ(t.text, c.items[k].first) << k;
            EXPECT_EQ(t.key, c.items[k].second) << k;
            EXPECT_EQ(t.tag, c.items[k].second) << k;
            EXPECT_EQ(t.colour, kGrey) << k;
            EXPECT_EQ(t.height, 200.0f);
            EXPECT_EQ(t.pitch, 230.0f);
        }
        // The tag goes back to 0 at the end, so that whatever is drawn next is not counted as part
        // of the last note.
        EXPECT_EQ(sink.CallsOf("SetEntity").back().args[0], 0.0);
    }
}

TEST_F(SpanDisplay, NoteValuesAreGreenInTheirDisplayForm)
{
    span->topNote.SetElevation(0); // an elevation alone is a value
    span->supportNotes[2].SetText(L"6C25");
    const SpanDrawingSink sink = Draw();
    const DrawnText* top = sink.Find(L"+0.0");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->colour, kGreen);
    // Half of the 300 width puts the band's edge at y = 150, and the text stands 215 beyond it.
    EXPECT_DOUBLE_EQ(top->at.y, 150.0 + 215.0);
    EXPECT_EQ(top->alignment, 1);
    const DrawnText* support = sink.Find(L"6" + std::wstring(1, wchar_t(129 + 3)) + L"25");
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->colour, kGreen);
    EXPECT_EQ(support->alignment, 2);
    EXPECT_DOUBLE_EQ(support->at.x, 5950.0);
    EXPECT_DOUBLE_EQ(support->at.y, 170.0);
    // A KL beam shows supports 0 and 2. With 2 filled in, one placeholder is left for the other.
    EXPECT_EQ(sink.Count(L"支座原位"), 1);
}

TEST_F(SpanDisplay, FormworkEditionShowsOffsetSectionAndNoSupportsOrMarks)
{
    // The hanger mark and the support text are there to be left out: the formwork edition shows
    // neither, even in editable mode.
    AddMark(true);
    span->supportNotes[0].SetText(L"6C25");
    SpanDrawingSink sink = Draw(kDrawModeEditable, true);
    EXPECT_EQ(sink.Count(L"上中原位"), 1);
    EXPECT_EQ(sink.Count(L"下中原位"), 1);
    EXPECT_EQ(sink.Count(L"支座原位"), 0);
    EXPECT_EQ(sink.drawn.size(), 2u);
    // A mark's lines are polylines of width 10, so finding none of that width means no mark was
    // drawn.
    EXPECT_TRUE(sink.Segments(10.0).empty());

    span->topNote.SetElevation(-100);
    span->bottomNote.Section.Set(250, 500);
    sink = Draw(0, true);
    // The elevation is held in millimetres and shown in metres, so -100 reads -0.1.
    ASSERT_NE(sink.Find(L"-0.1"), nullptr);
    EXPECT_EQ(sink.Find(L"-0.1")->colour, kGreen);
    ASSERT_NE(sink.Find(L"250x500"), nullptr);
    EXPECT_EQ(sink.Find(L"250x500")->alignment, 9);
}

TEST_F(SpanDisplay, FiltersAndDrawModeBitsDecideWhatIsShown)
{
    AddMark(false);
    span->topNote.SetText(L"4C25");
    struct Case {
        std::uint64_t mode;
        bool filtersOn;
        bool notes;
        bool marks;
        bool keyedEdges;
    };
    // With the filters off, neither notes nor marks show unless a mode bit asks for them. The
    // annotation bit and the editable bit both bring them back, and the editable bit also gives
    // each edge of the band its own tag.
    const Case cases[] = {
        {0, false, false, false, false}, {0, true, true, true, false}, {kDrawModeAnnotations, false, true, true, false},
        {kDrawModeEditable, false, true, true, true},
    };
    for (const Case& c : cases) {
        // The toggles outlive a pass of the loop, so each case starts by clearing them.
        ShowNothing();
        if (c.filtersOn) ModuleDisplayToggles().beamInSitu = ModuleDisplayToggles().beamHangers = 1;
        const SpanDrawingSink sink = Draw(c.mode);
        // The bottom note is empty in every case, so its placeholder tells whether notes are drawn
        // at all.
        EXPECT_EQ(sink.Find(L"下中原位") != nullptr, c.notes) << c.mode;
        EXPECT_EQ(sink.Segments(10.0).size(), c.marks ? 6u : 0u) << c.mode;
        std::vector<double> edgeTags;
        // Edge tags lie from 0xE0000 up to 0xF0000, where the note tags begin. The number of the
        // edge's start point sits in the second byte.
        for (const auto& call : sink.CallsOf("SetEntity"))
            if (call.args[0] >= 0xE0000 && call.args[0] < 0xF0000) edgeTags.push_back(call.args[0]);
        if (c.keyedEdges) {
            // The closing edge first, under its start point, the last of the four.
            EXPECT_EQ(edgeTags, (std::vector<double>{0xE0300, 0xE0000, 0xE0100, 0xE0200}));
            EXPECT_EQ(sink.CallsOf("DrawLine2d").size(), 4u);
            // The mark's segments are the only polylines here, so the outline is not drawn a
            // second time as one piece.
            EXPECT_TRUE(sink.CallsOf("DrawPolyline").size() == sink.Segments(10.0).size());
        } else {
            EXPECT_TRUE(edgeTags.empty());
            const auto outline = sink.CallsOf("DrawPolyline");
            ASSERT_FALSE(outline.empty());
            EXPECT_EQ(outline[0].args[0], 4.0);
            EXPECT_EQ(outline[0].args[2], 1.0);
        }
    }
}

TEST_F(SpanDisplay, BandIsFilledWithTheSettingsOpacityInTheBeamColour)
{
    ModuleBeamSettings().transparency = 30;
    const SpanDrawingSink sink = Draw();
    const auto fills = sink.CallsOf("FillPolygon2d");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].args[1], 0.0);
    // The setting is a percentage: 30 reaches the fill as 0.3.
    EXPECT_DOUBLE_EQ(fills[0].args[2], 0.3);
    ASSERT_FALSE(sink.CallsOf("SetColor").empty());
    EXPECT_EQ(sink.CallsOf("SetColor")[0].args, (std::vector<double>{255, 255, 0}));
}

TEST_F(SpanDisplay, TwoPointArcSpanIsOneArcBand)
{
    // A bulge on a two-point span turns the band into a single arc call that carries the bulge and
    // the width, in place of a filled polygon.
    span->centreLine[0].bulge = 0.25f;
    const SpanDrawingSink sink = Draw();
    const auto bands = sink.CallsOf("DrawArcBand2d");
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(bands[0].args[0]), 0.25f);
    EXPECT_EQ(bands[0].args[1], 300.0);
    EXPECT_TRUE(sink.CallsOf("FillPolygon2d").empty());
}

TEST_F(SpanDisplay, LockedBeamGetsAWhiteHatchBuiltOnce)
{
    SpanDrawingSink sink = Draw(0, false, -1, true);
    const auto buffers = sink.CallsOf("DrawVertexBuffer");
    ASSERT_EQ(buffers.size(), 1u);
    EXPECT_GT(buffers[0].args[0], 0.0);
    EXPECT_EQ(buffers[0].args[1], 2.0);
    const sys::Point2d* built = span->fillCache.points;
    ASSERT_NE(built, nullptr);
    sink = Draw(0, false, -1, true);
    // The same address after a second draw means the hatch was reused, not built again. The
    // pointer is compared before ResetCaches, which empties this cache.
    EXPECT_EQ(span->fillCache.points, built);
    span->ResetCaches();
    EXPECT_EQ(span->fillCache.count, 0);

    sink = Draw(0, false, -1, false);
    EXPECT_TRUE(sink.CallsOf("DrawVertexBuffer").empty());
}

TEST_F(SpanDisplay, MarksCarryTheirCountAndHangerKeys)
{
    ModuleDisplayToggles().beamHangers = 1;
    AddMark(false);
    AddMark(true);
    span->marks[1].position = 4000;
    const SpanDrawingSink sink = Draw(0, false, -1, false, 2);
    std::vector<std::pair<std::uint64_t, std::wstring>> keyed;
    // Keys from 0x1F0000 up belong to marks; note keys such as 0xF0102 fall below the limit.
    for (const DrawnText& t : sink.drawn)
        if (t.key >= 0x1F0000) keyed.emplace_back(t.key, t.text);
    const std::wstring hangerText = L"2" + std::wstring(1, wchar_t(129 + 3)) + L"16";
    // The second byte is the mark's index and the low byte the span's: 0x1F0102 is the stirrup
    // count of mark 1 in span 2, and that mark's hanger text takes 0x3F0102.
    EXPECT_EQ(keyed, (std::vector<std::pair<std::uint64_t, std::wstring>>{
                         {0x1F0002, L"4"}, {0x1F0102, L"4"}, {0x3F0102, hangerText}}));
    // Six segments for each mark; the hanger adds none of this width.
    EXPECT_EQ(sink.Segments(10.0).size(), 12u);
    // Both marks read 4, and Find returns the one drawn first, at position 2000.
    const DrawnText* single = sink.Find(L"4");
    ASSERT_NE(single, nullptr);
    EXPECT_DOUBLE_EQ(single->at.x, 2000.0);
    EXPECT_EQ(single->height, 150.0f);
}

TEST_F(SpanDisplay, SpanNameFollowsItsFilter)
{
    // A temporary sink is enough for a null check. Below, the sink is kept in a variable because
    // Find returns a pointer into its list of texts.
    EXPECT_EQ(Draw().Find(L"第1跨"), nullptr);
    ModuleDisplayToggles().beamSpanNumbers = 1;
    const SpanDrawingSink sink = Draw();
    const DrawnText* name = sink.Find(L"第1跨");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->colour, kYellow);
    EXPECT_EQ(name->alignment, 5);
    EXPECT_DOUBLE_EQ(name->at.x, 3000.0);
}

TEST_F(SpanDisplay, NotationLeaderAndTextsPerEdition)
{
    f.beam->number = L"B-1";
    SpanDrawingSink sink = Draw(0, false, 70);
    const DrawnText* number = sink.Find(L"B-1");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->key, 2u);
    EXPECT_EQ(number->colour, kYellow);
    // This reference and the number pointer look into sink.drawn, so they have to be read before
    // sink is assigned the next drawing. The leader calls are a copy.
    const DrawnText& notation = sink.drawn.back();
    EXPECT_EQ(notation.key, 1u);
    EXPECT_EQ(notation.tag, 1u);
    EXPECT_NE(notation.text.find(L"KL1"), std::wstring::npos);
    auto leader = sink.CallsOf("DrawLine2d");
    ASSERT_EQ(leader.size(), 1u);
    // From the centre line out to the leader's end, 1500 + 150 away.
    EXPECT_EQ(leader[0].args, (std::vector<double>{2100, 0, 0, 2100, 1650, 0}));

    sink = Draw(0, true, 70);
    EXPECT_EQ(sink.Find(L"B-1"), nullptr);
    leader = sink.CallsOf("DrawLine2d");
    ASSERT_EQ(leader.size(), 1u);
    // The formwork edition keeps only the leader's first 370 and puts the text there.
    EXPECT_EQ(leader[0].args, (std::vector<double>{2100, 0, 0, 2100, 370, 0}));
    EXPECT_DOUBLE_EQ(sink.drawn.back().at.y, 370.0);

    ShowNothing();
    // With every filter off the leader goes too, although a placement is given.
    EXPECT_TRUE(Draw(0, false, 70).CallsOf("DrawLine2d").empty());
}

// The plan writes its texts into strings kept from span to span and frame to frame: a text
// written after a longer one, or after a value that is gone, is the new text alone, and a span
// edited between two frames shows its new texts in the second.
TEST_F(SpanDisplay, TextsWrittenAgainAreTheNewTextsAlone)
{
    const std::wstring c25 = L"6" + std::wstring(1, wchar_t(129 + 3)) + L"25"; // 6C25 with its glyph
    f.beam->number = L"B-12";
    span->supportNotes[0].SetText(L"6C25");
    SpanDrawingSink sink = Draw(0, false, 70);
    ASSERT_NE(sink.Find(c25), nullptr);
    ASSERT_NE(sink.Find(L"B-12"), nullptr);
    // The first support's value, then the second support's placeholder: nothing of the value
    // is left in the placeholder's turn.
    EXPECT_EQ(sink.Count(L"支座原位"), 1);

    // Support 0 turns back into a placeholder while support 2 gains a value, so the count stays at
    // one although the two have swapped roles.
    span->supportNotes[0].SetText(L"");
    span->supportNotes[2].SetText(L"2C25");
    f.beam->number = L"7";
    sink = Draw(0, false, 70);
    EXPECT_EQ(sink.Find(c25), nullptr);
    EXPECT_NE(sink.Find(L"2" + std::wstring(1, wchar_t(129 + 3)) + L"25"), nullptr);
    EXPECT_EQ(sink.Count(L"支座原位"), 1);
    // Find compares whole texts, so a 7 with the tail of B-12 still behind it would not be found.
    EXPECT_NE(sink.Find(L"7"), nullptr);
    EXPECT_EQ(sink.Find(L"B-12"), nullptr);

    // The formwork edition: the number then the header (GetProperty's label text), and the
    // span's own section under it.
    span->bottomNote.Section.Set(250, 500);
    sink = Draw(0, true, 70);
    EXPECT_EQ(sink.drawn.back().text, L"7KL1 300x600");
    ASSERT_NE(sink.Find(L"250x500"), nullptr);
    f.beam->number.clear();
    span->bottomNote.Section.Set(200, 400);
    sink = Draw(0, true, 70);
    // With the number cleared the text has to start at KL1, with no 7 left in front.
    EXPECT_EQ(sink.drawn.back().text, L"KL1 300x600");
    EXPECT_EQ(sink.Find(L"250x500"), nullptr);
    EXPECT_NE(sink.Find(L"200x400"), nullptr);
}

TEST_F(SpanDisplay, SolidIsDrawnAsFacesInTheBeamColour)
{
    struct Case {
        BeamKind kind;
        int solidKind;
    };
    for (const Case& c : {Case{kBeamKindKL, 2}, Case{kBeamKindQL, 2}, Case{kBeamKindJL, 10}}) {
        f.beam->notation.Kind = c.kind;
        // The solid is cached on the span, so without the reset a kind could be drawn with the
        // faces built for the one before it.
        span->ResetCaches();
        SpanDrawingSink sink;
        sink.kind = sys::kDrawKindScreen;
        sink.mode = sys::kRenderSolid;
        DrawSpanSolid(*span, &sink, f.beam.get(), 0, 0x123456, nullptr);
        // A straight box: top, bottom, two sides and two ends.
        EXPECT_EQ(sink.CallsOf("DrawPolygon").size(), 6u) << int(c.kind);
        EXPECT_EQ(span->solidCache.kind, c.solidKind) << int(c.kind);
        ASSERT_FALSE(sink.CallsOf("SetColor").empty());
        // Red is the low byte of 0x123456, so the components arrive as 0x56, 0x34, 0x12.
        EXPECT_EQ(sink.CallsOf("SetColor")[0].args, (std::vector<double>{0x56, 0x34, 0x12}));
    }
}

TEST_F(SpanDisplay, SolidWithoutWidthDrawsNothing)
{
    f.beam->notation.Section.Set(0, 600);
    SpanDrawingSink sink;
    sink.mode = sys::kRenderSolid;
    DrawSpanSolid(*span, &sink, f.beam.get(), 0, kBeamColour, nullptr);
    // Not even a colour or a tag is set: with no width the drawing ends before it touches the
    // sink.
    EXPECT_TRUE(sink.calls.empty());
}

} // namespace
} // namespace korvath
