// The grid's renderers, read back as pixels of the grid's window: colour words and their
// opacity byte, stroke widths in grid units and device pixels, the text-format cache, anchored
// and rotated single texts, the skip tag, the hit test of tagged texts and the highlighted
// range of the editors' text renderer.
#include "d2d_grid_fixture.h"
#include "tolvek/sys/datagrid/custom_text_renderer.h"
#include "tolvek/sys/datagrid/data_grid_hit_text_renderer.h"

namespace d2dgridtest {
namespace {

// The bounding box of the pixels for which the test holds; empty (right < left) when none.
struct Box {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;
};

Box BoxOf(windowgolden::Picture& p, const std::function<bool(std::uint32_t)>& test) {
    Box b;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            if (test(Rgb(p, x, y))) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

bool Dark(std::uint32_t c) {
    return ((c >> 16) & 0xFF) < 128 && ((c >> 8) & 0xFF) < 128 && (c & 0xFF) < 128;
}

// The renderer of a grid without a document, drawn on by each test in its own frame.
class Renderer : public D2DGridTest {
protected:
    sys::DataGridViewD2DRenderer& Begin(float zoom = 1.0f) {
        if (!grid_) Show(nullptr);
        sys::DataGridViewD2DRenderer& r = *grid_->Renderer();
        r.BeginFrame(zoom);
        return r;
    }
    std::unique_ptr<windowgolden::Picture> End() {
        grid_->Renderer()->EndFrame();
        return CaptureClient(gridWindow_);
    }
};

TEST_F(Renderer, ColourWordsTakeTheirOpacityFromTheTopByte) {
    struct Case {
        std::uint32_t colour;
        std::uint32_t shown; // over white
        float alpha;
    };
    const Case cases[] = {
        {0x01FFFFFF, 0xFFFFFF, 0.0f},         {0x01000000, 0xFFFFFF, 0.0f}, // fully transparent
        {0x00FF0000, 0xFF0000, 1.0f},         {0xFFFF0000, 0xFF0000, 1.0f}, // both opaque
        {0x80FF0000, 0xFF7F7F, 128 / 255.0f}, {0x00000000, 0x000000, 1.0f}, // 0 is opaque black
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(sys::DataGridViewD2DRenderer::ToColor(c.colour).a, c.alpha) << std::hex << c.colour;
        sys::DataGridViewD2DRenderer& r = Begin();
        r.SetColor(c.colour);
        r.FillRect(10, 10, 50, 50);
        auto p = End();
        EXPECT_TRUE(Near(Rgb(*p, 30, 30), c.shown, 3))
            << std::hex << c.colour << " shows " << Rgb(*p, 30, 30);
    }
}

TEST_F(Renderer, NegativeStrokesAreDevicePixelsAtEveryZoom) {
    struct Case {
        float zoom;
        float stroke;
        int pixels;
    };
    const Case cases[] = {{1, -2, 2}, {2, -2, 2}, {1, 2, 2}, {2, 2, 4}, {3, -1, 1}, {3, 1, 3}};
    for (const Case& c : cases) {
        sys::DataGridViewD2DRenderer& r = Begin(c.zoom);
        EXPECT_FLOAT_EQ(r.PixelUnit(), 1 / c.zoom);
        r.SetColor(0);
        r.DrawLine(5, 40, 150, 40, c.stroke);
        auto p = End();
        const int x = static_cast<int>(50 * c.zoom);
        EXPECT_EQ(Count(*p, x, 0, x + 1, p->Height(), Dark), c.pixels) << c.zoom << " " << c.stroke;
    }
}

TEST_F(Renderer, TextFormatsAreCachedByFamilySizeWeightAndStyle) {
    sys::DataGridViewD2DRenderer& r = Begin();
    r.EndFrame();
    IDWriteTextFormat* base = r.DefaultFormat();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->GetFontSize(), 12.0f);
    EXPECT_EQ(r.GetTextFormat(L"宋体", 12, 0), base);
    IDWriteTextFormat* bold = r.GetTextFormat(L"宋体", 12, 1);
    ASSERT_NE(bold, nullptr);
    EXPECT_NE(bold, base);
    EXPECT_EQ(bold->GetFontWeight(), DWRITE_FONT_WEIGHT_SEMI_BOLD);
    EXPECT_EQ(r.GetTextFormat(L"宋体", 12, 1), bold);
    IDWriteTextFormat* italic = r.GetTextFormat(L"Arial", 12, 2);
    ASSERT_NE(italic, nullptr);
    EXPECT_EQ(italic->GetFontStyle(), DWRITE_FONT_STYLE_ITALIC);
    EXPECT_EQ(r.GetTextFormat(L"ARIAL", 12, 2), italic); // the family ignores case
    EXPECT_NE(r.GetTextFormat(L"Arial", 12.5f, 2), italic);
    // The grid's sizes: negative sizes are whole points at the window's 96 DPI, a fraction of
    // a point cut off: -9.6 and -9.9 are 9 points, 9 x 96 / 72 = 12 units; 10 points are
    // 10 x 96 / 72 = 13.33, 13 units.
    struct Case {
        float size;
        float units;
    } cases[] = {{-9, 12}, {-9.6f, 12}, {-9.9f, 12}, {-10, 13}, {12, 12}};
    for (const Case& c : cases) {
        IDWriteTextFormat* format = grid_->CreateTextFormat(L"宋体", c.size, 0);
        ASSERT_NE(format, nullptr) << c.size;
        EXPECT_EQ(format->GetFontSize(), c.units) << c.size;
    }
    EXPECT_EQ(grid_->CreateTextFormat(L"宋体", -9.6f, 0), base);
    Grid detached;
    EXPECT_EQ(detached.CreateTextFormat(L"宋体", 12, 0), nullptr);
}

TEST_F(Renderer, SingleTextsSitOnTheirAnchors) {
    struct Case {
        int flags;
        // Where the text's ink must lie relative to the anchor (200, 100): -1 before it,
        // 0 across it, 1 after it; horizontally, then vertically.
        int across;
        int down;
    };
    const Case cases[] = {{0, 1, 1}, {5, 0, 0}, {10, -1, -1}, {1, 0, 1}, {8, 1, -1}};
    for (const Case& c : cases) {
        sys::DataGridViewD2DRenderer& r = Begin();
        r.SetColor(0);
        r.DrawText(L"MMMMMM", 6, 200, 100, 0, nullptr, c.flags);
        auto p = End();
        const Box b = BoxOf(*p, Dark);
        ASSERT_GE(b.right, b.left) << c.flags;
        if (c.across > 0) {
            EXPECT_GE(b.left, 200) << c.flags;
        }
        if (c.across < 0) {
            EXPECT_LE(b.right, 200) << c.flags;
        }
        if (c.across == 0) {
            EXPECT_NEAR((b.left + b.right) / 2.0, 200, 2) << c.flags;
        }
        if (c.down > 0) {
            EXPECT_GE(b.top, 100) << c.flags;
        }
        if (c.down < 0) {
            EXPECT_LE(b.bottom, 100) << c.flags;
        }
        if (c.down == 0) {
            EXPECT_LT(b.top, 100) << c.flags;
        }
        if (c.down == 0) {
            EXPECT_GT(b.bottom, 100) << c.flags;
        }
    }
    // A quarter turn clockwise about the anchor: the text runs down from it.
    sys::DataGridViewD2DRenderer& r = Begin();
    r.SetColor(0);
    r.DrawText(L"MMMMMM", 6, 200, 100, 3.14159265f / 2, nullptr, 0);
    auto p = End();
    const Box b = BoxOf(*p, Dark);
    EXPECT_GT(b.bottom - b.top, 2 * (b.right - b.left));
    EXPECT_GE(b.top, 98);
    EXPECT_LE(b.right, 201);
}

TEST_F(Renderer, ATextWithTheSkipTagIsLeftOutAndTagsLastOneText) {
    int skip = 0;
    sys::DataGridViewD2DRenderer& r = Begin();
    r.SetColor(0);
    r.SetSkipTag(&skip);
    r.SetTextTag(&skip);
    r.DrawText(L"MMMM", 4, 20, 20, 0, nullptr, 0);
    EXPECT_EQ(r.TextTag(), nullptr);
    r.DrawText(L"MMMM", 4, 20, 200, 0, nullptr, 0); // untagged: drawn
    auto p = End();
    EXPECT_EQ(Count(*p, 0, 0, 200, 60, Dark), 0);
    EXPECT_GT(Count(*p, 0, 180, 200, 240, Dark), 20);
}

TEST_F(Renderer, TheHitRendererFindsTheFirstTaggedTextUnderThePoint) {
    Begin();
    End();
    sys::DataGridViewD2DRenderer* r = grid_->Renderer();
    auto layout = r->CreateTextLayout(L"MMMM", 4, sys::DataGridViewD2DRenderer::kUnbounded,
                                      sys::DataGridViewD2DRenderer::kUnbounded, nullptr);
    ASSERT_TRUE(layout);
    DWRITE_TEXT_METRICS m{};
    layout->GetMetrics(&m);
    int a = 0, b = 0;
    // The painter: an untagged text over everything, then two tagged texts at the same place.
    auto paint = [&](Grid::GridViewRenderer& target) {
        target.SetColor(0x123456);
        target.DrawText(L"MMMM", 4, 100, 100, 0, nullptr, 0);
        target.SetTextTag(&a);
        target.SetColor(0x00FF00);
        target.DrawText(L"MMMM", 4, 100, 100, 0, nullptr, 0);
        target.SetTextTag(&b);
        target.DrawText(L"MMMM", 4, 100, 100, 0, nullptr, 0);
    };
    struct Case {
        float x;
        float y;
        void* tag;
    };
    const Case cases[] = {
        {100 + m.width / 2, 100 + m.height / 2, &a},
        {100, 100 + m.height / 2, nullptr},               // on the left edge: not inside
        {100 + m.width, 100 + m.height / 2, nullptr},     // on the right edge
        {100 + m.width / 2, 100 + m.height, nullptr},     // on the bottom edge
        {100 + m.width + 1, 100 + m.height / 2, nullptr}, // beside it
    };
    for (const Case& c : cases) {
        sys::DataGridViewHitTextRenderer hit(r, c.x, c.y);
        paint(hit);
        EXPECT_EQ(hit.Found(), c.tag != nullptr) << c.x << "," << c.y;
        if (c.tag) {
            EXPECT_EQ(hit.Tag(), c.tag);
            EXPECT_EQ(hit.Colour(), 0x00FF00u);
            EXPECT_EQ(Narrow(hit.FoundText()), "MMMM");
            EXPECT_FLOAT_EQ(hit.FoundX(), 100);
        }
    }
    // A rotated text is hit in its own turned box: a quarter turn puts it below the anchor.
    sys::DataGridViewHitTextRenderer turned(r, 100 - m.height / 2, 100 + m.width / 2);
    turned.SetTextTag(&a);
    turned.DrawText(L"MMMM", 4, 100, 100, 3.14159265f / 2, nullptr, 0);
    EXPECT_TRUE(turned.Found());
}

TEST_F(Renderer, TheEditorsTextRendererHighlightsItsRangeOnly) {
    struct Case {
        int start;
        int end;
        bool highlighted;
    };
    const Case cases[] = {{2, 4, true}, {6, 6, false}, {0, 0, false}};
    for (const Case& c : cases) {
        sys::DataGridViewD2DRenderer& r = Begin();
        auto layout = r.CreateTextLayout(L"MMMMMM", 6, 500, 100, nullptr);
        ASSERT_TRUE(layout);
        DWRITE_TEXT_METRICS m{};
        layout->GetMetrics(&m);
        auto renderer = sys::CCustomTextRenderer::Create(r.RenderTarget(), 0, c.start, c.end);
        ASSERT_TRUE(renderer);
        layout->Draw(nullptr, renderer.get(), 100, 100);
        auto p = End();
        const auto blue = [](std::uint32_t px) { return Near(px, 0x0078D4, 8); };
        const Box b = BoxOf(*p, blue);
        if (!c.highlighted) {
            EXPECT_LT(b.right, b.left) << c.start << "-" << c.end;
            continue;
        }
        // The third and fourth of six equal letters: the middle third of the text.
        const float letter = m.width / 6;
        EXPECT_NEAR(b.left, 100 + 2 * letter, 1.5);
        EXPECT_NEAR(b.right + 1, 100 + 4 * letter, 1.5);
        // Letters outside the range stay in the text colour; inside, white on blue.
        EXPECT_GT(Count(*p, 100, 95, static_cast<int>(100 + 2 * letter) - 1, 130, Dark), 10);
        EXPECT_EQ(Count(*p, b.left, b.top, b.right + 1, b.bottom + 1, Dark), 0);
        EXPECT_GT(Count(*p, b.left, b.top, b.right + 1, b.bottom + 1,
                        [](std::uint32_t px) { return Near(px, 0xFFFFFF, 40); }),
                  10);
    }
}

} // namespace
} // namespace d2dgridtest
