// The texts' strokes a context keeps: stroked once for the same text, height, alignment, width
// factor, pitch and codes wherever and at whatever angle it stands, stroked anew for any other,
// dropped when no frame asks for them; and drawn where the text's own pushed frame drew them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/gl/tests/gl_fixture.h"
#include "tolvek/sys/gl/text_draw.h"
#include "tolvek/sys/gl/text_stroke_cache.h"
#include "tolvek/sys/shx/text_type.h"

namespace {

using namespace gltest;
using sys::GLContext;
using sys::Point3d;
using sys::TextStrokeCache;

// Without fonts every character is the default glyph, a question mark of several strokes.
TEST(TextStrokeCache, TheSameTextIsStrokedOnce) {
    TextType noFonts;
    TextStrokeCache cache;
    const TextStrokeCache::Strokes& first = cache.Get(noFonts, L"AB", 10.0f, 0, 1.0f, nullptr, true);
    ASSERT_GT(first.starts.size(), 1u);
    for (std::size_t i = 0; i < first.starts.size(); ++i)
        EXPECT_GE(first.StripEnd(i) - first.starts[i], 2u) << "strip " << i;
    const std::vector<float> points = first.points;
    EXPECT_EQ(&cache.Get(noFonts, L"AB", 10.0f, 0, 1.0f, nullptr, true), &first);
    EXPECT_EQ(first.points, points);
    EXPECT_EQ(cache.Stroked(), 1u);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.KeptPoints(), points.size() / 2);
}

// A cache of boxes keeps no points; stroking through the screen's cache, a text it measures and
// the screen then draws is stroked once, and its box is the strokes' box.
TEST(TextStrokeCache, BoxesAloneAndStrokedThroughTheScreensCache) {
    TextType noFonts;
    TextStrokeCache own(TextStrokeCache::Keeps::kBoxes);
    const TextStrokeCache::Strokes& alone = own.Get(noFonts, L"AB", 10.0f, 0, 1.0f, nullptr, true);
    EXPECT_TRUE(alone.points.empty());
    EXPECT_TRUE(alone.starts.empty());
    EXPECT_GT(alone.stroked, 0u);
    EXPECT_EQ(own.KeptPoints(), 0u);
    EXPECT_EQ(own.Stroked(), 1u);

    TextStrokeCache screen;
    TextStrokeCache boxes(TextStrokeCache::Keeps::kBoxes);
    boxes.StrokeThrough(&screen);
    const TextStrokeCache::Strokes box = boxes.Get(noFonts, L"AB", 10.0f, 0, 1.0f, nullptr, true);
    const TextStrokeCache::Strokes& drawn = screen.Get(noFonts, L"AB", 10.0f, 0, 1.0f, nullptr, true);
    EXPECT_EQ(screen.Stroked(), 1u);
    EXPECT_EQ(boxes.Stroked(), 0u);
    EXPECT_EQ(box.stroked, drawn.Points());
    for (int a = 0; a < 2; ++a) {
        EXPECT_EQ(box.low[a], drawn.low[a]) << a;
        EXPECT_EQ(box.high[a], drawn.high[a]) << a;
    }
    // Measured again, the box is the cache's own.
    boxes.Get(noFonts, L"AB", 10.0f, 0, 1.0f, nullptr, true);
    EXPECT_EQ(screen.Stroked(), 1u);
}

// The strips' segments are counted strip by strip (n points, n - 1 segments), and the box
// holds every point.
TEST(TextStrokeCache, SegmentsAndBoxAreTheStrips) {
    TextType noFonts;
    TextStrokeCache cache;
    const float pitch = 14.0f;
    const TextStrokeCache::Strokes& s = cache.Get(noFonts, L"A\nBC", 10.0f, 5, 0.8f, &pitch, true);
    std::size_t segmentVertices = 0;
    for (std::size_t i = 0; i < s.starts.size(); ++i) segmentVertices += 2 * (s.StripEnd(i) - s.starts[i] - 1);
    EXPECT_GT(segmentVertices, 0u);
    EXPECT_EQ(s.SegmentVertices(), segmentVertices);
    ASSERT_FALSE(s.points.empty());
    float low[2] = {s.points[0], s.points[1]}, high[2] = {low[0], low[1]};
    for (std::size_t k = 0; k < s.Points(); ++k)
        for (int a = 0; a < 2; ++a) {
            low[a] = std::min(low[a], s.points[2 * k + a]);
            high[a] = std::max(high[a], s.points[2 * k + a]);
        }
    for (int a = 0; a < 2; ++a) {
        EXPECT_EQ(s.low[a], low[a]) << a;
        EXPECT_EQ(s.high[a], high[a]) << a;
    }
}

TEST(TextStrokeCache, AnyOtherArgumentIsStrokedAnew) {
    TextType noFonts;
    TextStrokeCache cache;
    const float pitch = 12.0f, otherPitch = 13.0f;
    struct Case {
        const wchar_t* text;
        float height;
        unsigned alignment;
        float widthFactor;
        const float* pitch;
        bool codes;
    };
    const Case cases[] = {
        {L"AB", 10.0f, 0, 1.0f, nullptr, true},   {L"AC", 10.0f, 0, 1.0f, nullptr, true},
        {L"AB", 11.0f, 0, 1.0f, nullptr, true},   {L"AB", 10.0f, 1, 1.0f, nullptr, true},
        {L"AB", 10.0f, 0, 0.7f, nullptr, true},   {L"AB", 10.0f, 0, 1.0f, &pitch, true},
        {L"AB", 10.0f, 0, 1.0f, &otherPitch, true}, {L"AB", 10.0f, 0, 1.0f, nullptr, false},
        {L"ABC", 10.0f, 0, 1.0f, nullptr, true},  {L"", 10.0f, 0, 1.0f, nullptr, true},
        {nullptr, 10.0f, 0, 1.0f, nullptr, true},  {L"AB", -0.0f, 0, 1.0f, nullptr, true},
        {L"AB", 0.0f, 0, 1.0f, nullptr, true},     {L"AB", std::nanf(""), 0, 1.0f, nullptr, true},
    };
    std::uint64_t stroked = 0;
    for (const Case& c : cases) {
        cache.Get(noFonts, c.text, c.height, c.alignment, c.widthFactor, c.pitch, c.codes);
        EXPECT_EQ(cache.Stroked(), ++stroked) << stroked;
    }
    // Each again: all kept.
    for (const Case& c : cases) cache.Get(noFonts, c.text, c.height, c.alignment, c.widthFactor, c.pitch, c.codes);
    EXPECT_EQ(cache.Stroked(), stroked);
    EXPECT_EQ(cache.Size(), std::size(cases));
}

// The strokes are those the style sends, in the text's own frame.
TEST(TextStrokeCache, StrokesAreTheStylesOwn) {
    TextType noFonts;
    TextStrokeCache cache;
    struct Recorder final : ShxDraw {
        std::vector<float> points;
        void BeginStroke(float x, float y) override { points.insert(points.end(), {x, y}); }
        void EndStroke() override {}
        void LineTo(float x, float y) override { points.insert(points.end(), {x, y}); }
    } direct;
    noFonts.DrawTextLines(&direct, L"A\nBC", 10.0f, 5, 0.8f, 14.0f, true);
    const float pitch = 14.0f;
    EXPECT_EQ(cache.Get(noFonts, L"A\nBC", 10.0f, 5, 0.8f, &pitch, true).points, direct.points);
}

TEST(TextStrokeCache, StrokesNotAskedForAreDropped) {
    TextType noFonts;
    TextStrokeCache cache;
    cache.Get(noFonts, L"kept", 10.0f, 0, 1.0f, nullptr, true);
    cache.Get(noFonts, L"dropped", 10.0f, 0, 1.0f, nullptr, true);
    for (std::uint64_t frame = 0; frame < 3 * TextStrokeCache::kIdleFrames; ++frame) {
        cache.StartFrame();
        cache.Get(noFonts, L"kept", 10.0f, 0, 1.0f, nullptr, true);
    }
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Stroked(), 2u);
    EXPECT_EQ(cache.KeptPoints(), cache.Get(noFonts, L"kept", 10.0f, 0, 1.0f, nullptr, true).Points());
}

// A floor's worth of texts: each found again while kept, whatever the table grew through or
// dropped, with its own strokes (each of its own height); one dropped is stroked anew.
TEST(TextStrokeCache, EveryKeptTextIsFoundAgainAfterGrowthAndDrops) {
    TextType noFonts;
    TextStrokeCache cache;
    constexpr int kTexts = 3000;
    const auto get = [&](int i) -> const TextStrokeCache::Strokes& {
        const std::wstring text = L"KL" + std::to_wstring(i);
        return cache.Get(noFonts, text.c_str(), 5.0f + static_cast<float>(i), 0, 1.0f, nullptr, true);
    };
    std::vector<std::vector<float>> points(kTexts);
    for (int i = 0; i < kTexts; ++i) points[i] = get(i).points;
    EXPECT_EQ(cache.Stroked(), std::uint64_t{kTexts});
    // The even ones asked for every frame, the odd ones not, till the odd ones go.
    for (std::uint64_t frame = 0; frame < 2 * TextStrokeCache::kIdleFrames; ++frame) {
        cache.StartFrame();
        for (int i = 0; i < kTexts; i += 2) get(i);
    }
    EXPECT_EQ(cache.Size(), std::size_t{kTexts / 2});
    EXPECT_EQ(cache.Stroked(), std::uint64_t{kTexts});
    std::size_t kept = 0;
    for (int i = 0; i < kTexts; i += 2) {
        const TextStrokeCache::Strokes& s = get(i);
        EXPECT_EQ(s.points, points[i]) << i;
        kept += s.Points();
    }
    EXPECT_EQ(cache.Stroked(), std::uint64_t{kTexts});
    EXPECT_EQ(cache.KeptPoints(), kept);
    EXPECT_EQ(get(1).points, points[1]);
    EXPECT_EQ(cache.Stroked(), std::uint64_t{kTexts} + 1);
    EXPECT_EQ(cache.Size(), std::size_t{kTexts / 2} + 1);
}

constexpr int kW = 240, kH = 120;

class TextOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        LoadHostFonts();
        view_ = std::make_unique<GlView>(40, 40, kW, kH);
        ASSERT_TRUE(view_->gl);
        transform_ = PlanView(0, 0, 0.5);
    }
    std::vector<std::uint32_t> Picture(const std::function<void(GLContext&)>& draw) {
        view_->Frame(transform_, [&](GLContext& gl) {
            gl.SetColor(255, 255, 255);
            draw(gl);
        });
        return view_->Shown();
    }

    std::unique_ptr<GlView> view_;
    sys::ViewTransform transform_;
};

// Drawn in two frames at other places and angles, a text is stroked once.
TEST_F(TextOnScreen, ATextMovedAndTurnedIsNotStrokedAgain) {
    const std::uint64_t before = view_->gl->TextStrokes().Stroked();
    Picture([](GLContext& gl) { gl.DrawText(Point3d(-40, 0, 0), L"KL1(2) 300×600", 8.0f, 0.0f, 1, 0.7f); });
    Picture([](GLContext& gl) {
        gl.DrawText(Point3d(10, -15, 0), L"KL1(2) 300×600", 8.0f, 1.2f, 1, 0.7f);
        gl.DrawText(Point3d(20, 15, 0), L"KL1(2) 300×600", 8.0f, -0.4f, 1, 0.7f);
    });
    EXPECT_EQ(view_->gl->TextStrokes().Stroked(), before + 1);
    Picture([](GLContext& gl) { gl.DrawText(Point3d(10, -15, 0), L"KL2(2) 300×600", 8.0f, 1.2f, 1, 0.7f); });
    EXPECT_EQ(view_->gl->TextStrokes().Stroked(), before + 2);
}

// Where the text's own frame, pushed, moved and turned, drew the style's strokes as line strips:
// a text's strokes drawn as one run of segments light the same pixels, and a dashed text keeps
// its dashes running along each stroke.
TEST_F(TextOnScreen, TextsLandWhereTheirOwnFrameDrewThem) {
    struct Case {
        Point3d at;
        float angle;
        int alignment;
        bool lines;
        bool dashed;
    };
    const Case cases[] = {{Point3d(-50, -10, 0), 0.0f, 0, false, false},
                          {Point3d(5, 3, 0), 0.6f, 5, false, false},
                          {Point3d(-20, 20, 0), -1.1f, 2, true, false},
                          {Point3d(0, -20, 0), 3.0f, 9, true, false},
                          {Point3d(-50, -10, 0), 0.0f, 0, false, true},
                          {Point3d(5, 3, 0), 0.6f, 5, true, true}};
    const wchar_t* text = L"C25@150\n钢筋%%130 2×3";
    for (const Case& c : cases) {
        const std::vector<std::uint32_t> drawn = Picture([&](GLContext& gl) {
            gl.SetStipple(c.dashed);
            if (c.lines)
                gl.DrawTextScaled(c.at, text, 7.0f, c.angle, c.alignment, 0.8f, 9.0f);
            else
                gl.DrawText(c.at, text, 7.0f, c.angle, c.alignment, 0.8f);
        });
        const std::vector<std::uint32_t> pushed = Picture([&](GLContext& gl) {
            gl.SetStipple(c.dashed);
            gl.PushMatrix();
            gl.TranslateBy(c.at);
            if (c.angle != 0.0f) gl.Rotate(c.angle, Point3d(0, 0, 1));
            if (c.lines)
                GlobalTextType.DrawTextLines(&sys::GlobalTextDraw, text, 7.0f, static_cast<unsigned>(c.alignment),
                                             0.8f, 9.0f, true);
            else
                GlobalTextType.DrawText(&sys::GlobalTextDraw, text, 7.0f, static_cast<unsigned>(c.alignment), 0.8f,
                                        true);
            gl.PopMatrix();
        });
        ASSERT_GT(Count(drawn, [](std::uint32_t p) { return p != kBlack; }), 40) << c.angle;
        long differing = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            differing += drawn[i] != pushed[i];
        EXPECT_EQ(differing, 0) << c.angle << (c.dashed ? " dashed" : "");
    }
}

// Into a display list the text goes in its own frame, as the style strokes it: the list draws
// what the text drawn at once draws.
TEST_F(TextOnScreen, ATextInAListDrawsAsOneDrawnAtOnce) {
    const auto text = [](GLContext& gl) { gl.DrawText(Point3d(-30, 5, 0), L"楼板 LB1 h=120", 9.0f, 0.3f, 0, 1.0f); };
    const std::vector<std::uint32_t> atOnce = Picture(text);
    int list = 0;
    const std::vector<std::uint32_t> fromList = Picture([&](GLContext& gl) {
        list = gl.NewListName();
        gl.BeginList(list, GL_COMPILE);
        text(gl);
        gl.EndList();
        gl.CallList(list);
    });
    view_->gl->MakeCurrent();
    view_->gl->DeleteList(list);
    long differing = 0;
    for (std::size_t i = 0; i < atOnce.size(); ++i)
        differing += atOnce[i] != fromList[i];
    EXPECT_EQ(differing, 0);
    EXPECT_GT(Count(atOnce, [](std::uint32_t p) { return p != kBlack; }), 100);
}

} // namespace
