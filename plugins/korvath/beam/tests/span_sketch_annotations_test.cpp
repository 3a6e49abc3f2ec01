/*
 * Checks the sketch of a span's notes and marks on both its outputs: DrawSpanSketch, which draws
 * through an IRender, and DrawSpanSketchImage, which fills a VectorImage. For the first,
 * SketchRender keeps the state last set (colour, pick tag, edit key) and stores it with each text,
 * so tests can check what a text looked like and what it belongs to. The SpanSketch fixture
 * supplies the beam, the span and the line to draw along; tests change these first and then draw.
 * Where texts are looked up by index, the drawing order is part of what is checked.
 */
#include "plugins/korvath/beam/span_sketch_annotations.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/tests/query_beam_fixture.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {
namespace {

using testing::QueryBeamFixture;

// Filled by position in SketchRender::Add, so the order of the fields must match the braces there.
struct SketchText {
    std::wstring text;
    sys::Point2d at;
    double height = 0;
    double angle = 0;
    int alignment = 0;
    double pitch = 0; // 0 single-line
    int colour = 0;
    std::intptr_t item = 0;
    std::intptr_t key = 0;
};

// Records texts with the colour, pick tag and edit key in force, and polylines.
class SketchRender final : public sys::QuickDraw::IRender {
public:
    std::vector<SketchText> texts;
    std::vector<std::vector<sys::Point2d>> paths;
    // Every value passed to SetItem, including the 0 that ends tagging, so the moment of the reset
    // can be checked.
    std::vector<std::intptr_t> items;
    int colour = 0;
    std::intptr_t item = 0;
    std::intptr_t key = 0;

    std::intptr_t Command(int, void*) override { return 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int c) override { colour = c; }
    // The pointer serves as a plain number and is never dereferenced.
    void SetItem(const void* value) override
    {
        item = reinterpret_cast<std::intptr_t>(value);
        items.push_back(reinterpret_cast<std::intptr_t>(value));
    }
    void DrawLine(const sys::Point2d&, const sys::Point2d&) override {}
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {}
    // Copies the points, so the record does not depend on the caller's array. Single lines through
    // DrawLine are not recorded, so the path counts below cover polylines only.
    void DrawPolyline(const sys::Point2d* p, int count, double, bool) override
    {
        paths.emplace_back(p, p + count);
    }
    void DrawBulgeSegment(const sys::Point2d&, const sys::Point2d&, double, double) override {}
    void DrawArc(const sys::Point2d&, double, double, double, double) override {}
    void DrawCircle(const sys::Point2d&, double) override {}
    void FillCircle(const sys::Point2d&, double) override {}
    void SetTextKey(std::uint64_t value) override { key = static_cast<std::intptr_t>(value); }
    IRender* DrawText(const wchar_t* text, int length, const sys::Point2d& at, double height, double angle,
                      int alignment, double) override
    {
        // A pitch of 0 marks the text as single-line; DrawMText hands on the real line distance.
        return Add(text, length, &at, height, angle, alignment, 0.0);
    }
    IRender* DrawMText(const wchar_t* text, unsigned length, const sys::Point2d* at, double height, double angle,
                       int alignment, double, double pitch) override
    {
        return Add(text, length, at, height, angle, alignment, pitch);
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }

    int Count(const std::wstring& text) const
    {
        int n = 0;
        for (const SketchText& t : texts)
            n += t.text == text ? 1 : 0;
        return n;
    }

private:
    // The text is taken by length and needs no terminator, but the position is dereferenced
    // without a check and must not be null.
    IRender* Add(const wchar_t* text, unsigned length, const sys::Point2d* at, double height, double angle,
                 int alignment, double pitch)
    {
        texts.push_back({std::wstring(text, length), *at, height, angle, alignment, pitch, colour, item, key});
        // A key holds for one text only, while colour and pick tag stay until set again. A text
        // drawn without a fresh SetTextKey is recorded with key 0.
        key = 0;
        return this;
    }
};

// Zero bulges make every segment straight.
std::vector<sys::PolyVertex> Line(std::initializer_list<sys::Point2d> points)
{
    std::vector<sys::PolyVertex> out;
    for (const sys::Point2d& p : points)
        out.push_back(sys::PolyVertex{p, 0.0f});
    return out;
}

// The sketch of a KL 300x600 span: w = 160.
class SpanSketch : public ::testing::Test {
protected:
    // The fixture must stay declared before the span pointer, because members are initialised in
    // this order and AddSpan needs it.
    QueryBeamFixture f;
    BeamSpanModel* span = &f.AddSpan();
    std::vector<sys::PolyVertex> line = Line({{0, 0}, {4000, 0}});

    // Reads line, span and beam at the time of the call, so a test can change any of them
    // beforehand. The text height is always 150.
    SketchRender Draw(bool tagItems = false)
    {
        SketchRender render;
        DrawSpanSketch(*span, &render, line, f.beam.get(), 150.0, tagItems);
        return render;
    }
};

TEST_F(SpanSketch, EmptyItemsShowPlaceholdersPerBeamKind)
{
    struct Case {
        BeamKind kind;
        int supports;
        std::vector<std::intptr_t> keys;
    };
    // Keys are multiples of 256 in drawing order: top, bottom, start support, end support. The JL
    // kind adds a second text at each end, 1280 right after 768 and 1536 after 1024.
    const Case cases[] = {{kBeamKindKL, 2, {256, 512, 768, 1024}}, {kBeamKindJL, 4, {256, 512, 768, 1280, 1024, 1536}}};
    for (const Case& c : cases) {
        f.beam->notation.Kind = c.kind;
        const SketchRender render = Draw();
        EXPECT_EQ(render.Count(L"上中原位"), 1);
        EXPECT_EQ(render.Count(L"下中原位"), 1);
        EXPECT_EQ(render.Count(L"支座原位"), c.supports);
        std::vector<std::intptr_t> keys;
        for (const SketchText& t : render.texts) {
            keys.push_back(t.key);
            EXPECT_EQ(t.colour, kSketchPlaceholderColour);
        }
        EXPECT_EQ(keys, c.keys);
    }
}

TEST_F(SpanSketch, PlacesItemsAroundTheGivenLine)
{
    f.beam->notation.Kind = kBeamKindJL;
    span->topNote.SetText(L"4C25");
    const SketchRender render = Draw();
    ASSERT_EQ(render.texts.size(), 6u);
    struct Expect {
        double x, y;
        int alignment;
        double pitch;
    };
    // With w = 160 the top value sits at 2 * 160 + 50 = 370 and the bottom placeholder at -(160 +
    // 50) = -210. Support texts lie 160 + 30 = 190 off the line and 30 in from its ends, at x = 30
    // and 3970. The pitch is 150 + 30 = 180.
    const Expect expected[6] = {
        {2000, 2 * 160 + 50, 1, 180}, // a value: multi-line, pitch h + 30
        {2000, -210, 9, 180},         // the placeholder: pitch h + 30
        {30, 190, 0, 0},     {30, -190, 8, 0}, {3970, 190, 2, 0}, {3970, -190, 10, 0},
    };
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_DOUBLE_EQ(render.texts[k].at.x, expected[k].x) << k;
        EXPECT_DOUBLE_EQ(render.texts[k].at.y, expected[k].y) << k;
        EXPECT_EQ(render.texts[k].alignment, expected[k].alignment) << k;
        EXPECT_EQ(render.texts[k].pitch, expected[k].pitch) << k;
        EXPECT_EQ(render.texts[k].height, 150.0);
    }
    EXPECT_EQ(render.texts[0].colour, kSketchTextColour);
}

// The other way round: the empty top shows its one-line slot text, the bottom value lines lie
// h + 10 apart (150 + 10 = 160).
TEST_F(SpanSketch, BottomValueLinesAreCloserThanAnEmptySlotsText)
{
    span->bottomNote.SetText(L"4C25");
    const SketchRender render = Draw();
    ASSERT_GE(render.texts.size(), 2u);
    EXPECT_EQ(render.texts[0].text, L"上中原位");
    EXPECT_EQ(render.texts[0].pitch, 0.0);
    EXPECT_EQ(render.texts[1].key, 512);
    EXPECT_EQ(render.texts[1].colour, kSketchTextColour);
    EXPECT_EQ(render.texts[1].pitch, 160.0);
}

TEST_F(SpanSketch, EndSupportsFollowTheLastSegment)
{
    // The last segment runs straight up, so the end text turns by 90 degrees: 190 to the left
    // gives x = 1810, and 30 back from the end gives y = 2970. The start text keeps the first
    // segment's angle of 0.
    line = Line({{0, 0}, {2000, 0}, {2000, 3000}});
    const SketchRender render = Draw();
    const SketchText& end = render.texts.back();
    EXPECT_EQ(end.key, 1024);
    EXPECT_NEAR(end.angle, M_PI / 2, 1e-9);
    EXPECT_NEAR(end.at.x, 2000 - 190, 1e-9);
    EXPECT_NEAR(end.at.y, 3000 - 30, 1e-9);
    EXPECT_NEAR(render.texts[2].angle, 0.0, 1e-9);
}

TEST_F(SpanSketch, PickTagsOnItemsOnlyMarksKeepTheirEditKeys)
{
    SpanMark mark;
    mark.position = 1000;
    mark.width = 250;
    mark.extraStirrups = 3;
    mark.hangerFlag = 45;
    mark.hangerBar.Set(3, 16, 2);
    span->marks = {mark, mark};
    span->marks[1].position = 3000;
    const SketchRender render = Draw(true);
    // The closing 0 comes after the four items and before the marks, which is why the marks' texts
    // below carry no pick tag.
    EXPECT_EQ(render.items, (std::vector<std::intptr_t>{256, 512, 768, 1024, 0}));
    std::vector<std::pair<std::intptr_t, std::intptr_t>> marks; // key, pick tag
    // Item keys end at 1536 (0x600), so this limit keeps just the marks' texts.
    for (const SketchText& t : render.texts)
        if (t.key >= 0x1F0000) marks.emplace_back(t.key, t.item);
    // Each mark has two texts, 0x1F0000 and 0x3F0000, and its index is added in steps of 0x100, so
    // the second mark gives 0x1F0100 and 0x3F0100.
    EXPECT_EQ(marks, (std::vector<std::pair<std::intptr_t, std::intptr_t>>{
                         {0x1F0000, 0}, {0x3F0000, 0}, {0x1F0100, 0}, {0x3F0100, 0}}));
    // Six ticks and a hanger bar per mark; the innermost ticks 125 from the mark.
    ASSERT_EQ(render.paths.size(), 14u);
    // Two marks at seven paths each make the 14 above. The inner ticks stand half the mark's width
    // of 250 either side, at 875 and 1125.
    EXPECT_DOUBLE_EQ(render.paths[2][0].x, 1000 - 125);
    EXPECT_DOUBLE_EQ(render.paths[3][0].x, 1000 + 125);
}

TEST_F(SpanSketch, ImageHoldsOnlyTextsOfItemsWithValues)
{
    span->topNote.SetText(L"4C25");
    // Differs from the fixture's 300x600, so the section is written out as a text of its own
    // between the top and bottom notes.
    span->bottomNote.Section.Set(250, 500);
    span->bottomNote.SetText(L"2C20");
    sys::VectorImage image;
    DrawSpanSketchImage(*span, image, line, f.beam.get());
    std::vector<std::wstring> layers;
    std::vector<std::wstring> texts;
    for (const auto& item : image.items) {
        layers.push_back(item.layer);
        texts.push_back(item.text);
        EXPECT_EQ(item.kind, sys::VectorImage::kText);
        EXPECT_EQ(item.color, kSketchTextColour);
    }
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], L"250x500");
    // Bottom lines one by one, 160 apart; the span's own section gives w = 135.
    EXPECT_FLOAT_EQ(image.items[1].values[1], -(135.0f + 50.0f));
    // Here w is half the width plus 10, 125 + 10 = 135, so the first bottom line is at -185 and
    // the next at -345.
    EXPECT_FLOAT_EQ(image.items[2].values[1], -(135.0f + 50.0f + 160.0f));
    EXPECT_EQ(layers, std::vector<std::wstring>(3, L"原位标注"));
    EXPECT_EQ(image.layer, L"原位标注"); // no switch to the marks' layer without marks
}

TEST_F(SpanSketch, ImageDrawsMarksAsLinesOnTheirLayer)
{
    SpanMark mark;
    mark.position = 1000;
    mark.width = 250;
    mark.extraStirrups = 3;
    mark.hangerFlag = 45;
    mark.hangerBar.Set(3, 16, 2);
    span->marks = {mark};
    sys::VectorImage image;
    DrawSpanSketchImage(*span, image, line, f.beam.get());
    int lines = 0;
    for (const auto& item : image.items) {
        if (item.kind != sys::VectorImage::kLine) continue;
        ++lines;
        EXPECT_EQ(item.layer, L"吊筋吊箍");
        EXPECT_EQ(item.lineWidth, 5.0f);
    }
    // Six ticks as before, but the hanger bar, a single polyline in the other drawing, arrives
    // here as five separate lines.
    EXPECT_EQ(lines, 6 + 5);
    // The bar set as (3, 16, 2) reads back as count, grade sign, diameter: 2, then character 129 +
    // 3 = 132, then 16.
    EXPECT_EQ(image.items.back().text, L"2" + std::wstring(1, wchar_t(129 + 3)) + L"16");
}

TEST_F(SpanSketch, ALineOfOnePointDrawsNothing)
{
    // One point gives no segment and so no direction to place texts along; both outputs must stay
    // empty.
    line = Line({{0, 0}});
    EXPECT_TRUE(Draw().texts.empty());
    sys::VectorImage image;
    DrawSpanSketchImage(*span, image, line, f.beam.get());
    EXPECT_TRUE(image.IsEmpty());
}

} // namespace
} // namespace korvath
