// Golden images of each family of primitives, of mixed Chinese and Latin text, and of a
// table drawn the way the Direct2D grid draws one.
#include <cmath>
#include <gtest/gtest.h>

#include "d2d_test_support.h"

namespace {

// The gradient's y values are in the coordinates of the later drawing call, so the transform in
// force then stretches it with the shape: 0 to 24 in the grid test runs over 30 pixels at zoom
// 1.25. Both points have x 0, which leaves the colour depending on y alone, and beyond the two
// ends it stays at the end colours.
Owned<ID2D1LinearGradientBrush> VerticalGradient(ID2D1RenderTarget* target, float top, float bottom,
                                                 std::uint32_t topColour, std::uint32_t bottomColour) {
    const D2D1_GRADIENT_STOP stops[] = {{0.0f, D2D1::ColorF(topColour)}, {1.0f, D2D1::ColorF(bottomColour)}};
    ID2D1GradientStopCollection* collection = nullptr;
    // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and
    // cannot be used in a function that returns one.
    EXPECT_EQ(S_OK, target->CreateGradientStopCollection(stops, 2, D2D1_GAMMA_2_2, D2D1_EXTEND_MODE_CLAMP,
                                                         &collection));
    ID2D1LinearGradientBrush* brush = nullptr;
    EXPECT_EQ(S_OK, target->CreateLinearGradientBrush(
                        D2D1::LinearGradientBrushProperties(D2D1::Point2F(0, top), D2D1::Point2F(0, bottom)),
                        collection, &brush));
    // This gives up the creating reference. Callers draw with the brush afterwards, so the brush
    // has to keep the collection alive itself.
    collection->Release();
    return Owned<ID2D1LinearGradientBrush>(brush);
}

} // namespace

TEST(D2DGolden, Shapes) {
    ImageTarget image(240, 160);
    auto black = image.Brush(0x000000);
    auto red = image.Brush(0xFF0000, 0.5f);
    auto blue = image.Brush(0x2050C0);
    image.BeginWhite();

    // Lines, aliased and antialiased, 1 and 3 DIPs wide.
    image->SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
    // A stroke 1 wide on y 10 spans 9.5 to 10.5, so both its edges fall on pixel centres and the
    // aliased tie rule picks the row. Moving the line by a fraction can shift that row in the
    // golden image.
    image->DrawLine({10, 10}, {110, 10}, black.get(), 1.0f);
    image->DrawLine({10, 15}, {110, 40}, black.get(), 1.0f);
    image->SetAntialiasMode(D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    image->DrawLine({10, 25}, {110, 50}, blue.get(), 3.0f);

    // Rectangles: filled, half-transparent over it, framed.
    image->FillRectangle(D2D1::RectF(130, 10, 190, 50), blue.get());
    // Drawing order matters here: between (160,30) and (190,50) the half-transparent red blends
    // with the blue below it, elsewhere with white.
    image->FillRectangle(D2D1::RectF(160, 30, 230, 70), red.get());
    // The half coordinates put the 1 DIP stroke on whole pixels, 130 to 131 on the left side, so
    // it stays crisp although antialiasing is on.
    image->DrawRectangle(D2D1::RectF(130.5f, 80.5f, 230.5f, 100.5f), black.get(), 1.0f);

    // Rounded rectangles with a gradient fill and a frame.
    auto gradient = VerticalGradient(image.Target(), 60, 100, 0xEFF1EC, 0x5070A0);
    image->FillRoundedRectangle(D2D1::RoundedRect(D2D1::RectF(10, 60, 110, 100), 8, 8), gradient.get());
    image->DrawRoundedRectangle(D2D1::RoundedRect(D2D1::RectF(10, 60, 110, 100), 8, 8), black.get(), 1.0f);

    // A path geometry under a rotation about its centre, clipped to a band.
    auto triangle = image.Polygon({{-20, 15}, {20, 15}, {0, -20}});
    // The clip is pushed before the rotation is set, so it stays an upright band in target
    // coordinates. It does cut the shape: the apex (0,-20) turns to about (10,-17.3) and lands at
    // y 107.7, above the band's top at 110.
    image->PushAxisAlignedClip(D2D1::RectF(120, 110, 230, 150), D2D1_ANTIALIAS_MODE_ALIASED);
    // The left matrix applies first: the points, given around the origin, turn about it and are
    // then moved to (175,125). Swapped, the rotation would swing the translation as well.
    image->SetTransform(D2D1::Matrix3x2F::Rotation(30) * D2D1::Matrix3x2F::Translation(175, 125));
    image->FillGeometry(triangle.get(), blue.get());
    image->DrawGeometry(triangle.get(), black.get(), 2.0f);
    image->SetTransform(D2D1::Matrix3x2F::Identity());
    image->PopAxisAlignedClip();

    // A scaled transform: a 10 x 10 rectangle drawn three times larger.
    image->SetTransform(D2D1::Matrix3x2F::Scale(3, 3) * D2D1::Matrix3x2F::Translation(20, 110));
    image->FillRectangle(D2D1::RectF(0, 0, 10, 10), red.get());
    image->DrawRectangle(D2D1::RectF(0, 0, 10, 10), black.get(), 0.5f);
    image->SetTransform(D2D1::Matrix3x2F::Identity());
    ASSERT_EQ(S_OK, image->EndDraw());
    ExpectMatchesGolden("shapes", image);
}

TEST(D2DGolden, MixedText) {
    ImageTarget image(300, 150);
    auto write = WriteFactory();
    auto song = Format(write.get(), L"宋体", 12);
    auto bold = Format(write.get(), L"宋体", 16, DWRITE_FONT_WEIGHT_SEMI_BOLD);
    auto latin = Format(write.get(), L"Arial", 14, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_ITALIC);
    auto black = image.Brush(0x000000);
    auto grey = image.Brush(0xB0C4DE);
    image.BeginWhite();

    auto plain = Layout(write.get(), L"梁 KL1(2) 300×600 钢筋 HRB400", song.get());
    image->DrawTextLayout({6, 6}, plain.get(), black.get());
    auto heavy = Layout(write.get(), L"模板量 Formwork 12.5m²", bold.get());
    image->DrawTextLayout({6, 26}, heavy.get(), black.get());
    // Arial has no Chinese glyphs, so the end of this string depends on font fallback within a
    // single layout.
    auto italic = Layout(write.get(), L"Italic Latin 和中文", latin.get());
    image->DrawTextLayout({6, 50}, italic.get(), black.get());

    // Text in a box, centred both ways and wrapped, as grid cells draw it.
    const D2D1_RECT_F box = D2D1::RectF(6, 76, 126, 140);
    // Pushed out by half a DIP, the 1 DIP frame lies just outside the box: its left side covers x
    // 5 to 6 while the text area starts at 6.
    image->DrawRectangle(D2D1::RectF(box.left - 0.5f, box.top - 0.5f, box.right + 0.5f, box.bottom + 0.5f),
                         grey.get(), 1.0f);
    // Wrapping and centring need these finite limits of 120 by 64. The layouts above use the
    // FLT_MAX defaults and stay on one line.
    auto boxed = Layout(write.get(), L"截面尺寸 b×h 可以换行显示", song.get(), box.right - box.left,
                        box.bottom - box.top);
    boxed->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER);
    boxed->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER);
    image->DrawTextLayout({box.left, box.top}, boxed.get(), black.get());

    // Rotated text about an anchor.
    auto turned = Layout(write.get(), L"竖排 Rotated", song.get());
    // This matrix sends (x, y) to (-y, x), a clockwise quarter turn: (10,0) becomes (0,10) and
    // then (200,86). The text therefore runs down from the anchor, with its line height extending
    // to the left.
    image->SetTransform(D2D1::Matrix3x2F(0, 1, -1, 0, 0, 0) * D2D1::Matrix3x2F::Translation(200, 76));
    image->DrawTextLayout({0, 0}, turned.get(), black.get());
    image->SetTransform(D2D1::Matrix3x2F::Identity());
    ASSERT_EQ(S_OK, image->EndDraw());
    ExpectMatchesGolden("mixed_text", image);
}

// A table painted as the grid paints one: a header band with gradients, row headers, grid
// lines one pixel wide at a zoom of 1.25, centred texts, a tinted selection with a frame and
// the drop-down glyph of the current cell.
TEST(D2DGolden, GridTable) {
    ImageTarget image(320, 170);
    auto write = WriteFactory();
    auto song = Format(write.get(), L"宋体", 12);
    auto black = image.Brush(0x000000);
    auto lines = image.Brush(0xB0C4DE);
    auto rowHeader = image.Brush(0xF0F8FF);
    auto selection = image.Brush(0x0078D7, 80.0f / 255.0f);
    auto frame = image.Brush(0x0078D7);
    // One px is 0.8 table units, which the 1.25 scale turns back into one device pixel. The table
    // measures 250 by 90 units, or 312.5 by 112.5 pixels, and so fits the target.
    const float zoom = 1.25f, px = 1.0f / zoom;
    const float w0 = 40, h0 = 24, rowH = 22;
    const float widths[] = {60, 70, 80};
    const wchar_t* heads[] = {L"构件", L"数量", L"面积(m²)"};
    const wchar_t* cells[3][3] = {
        {L"KL1", L"2", L"12.50"}, {L"KZ3", L"4", L"8.75"}, {L"LB-1", L"1", L"30.2"}};

    image.BeginWhite();
    image->SetTransform(D2D1::Matrix3x2F::Scale(zoom, zoom));
    image->SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
    auto textInBox = [&](const wchar_t* text, float x, float y, float w, float h) {
        auto layout = Layout(write.get(), text, song.get(), w, h);
        DWRITE_TEXT_METRICS m{};
        layout->GetMetrics(&m);
        layout->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER);
        // Text taller than its box stays at the top. Centred, a 26 high text in a 20 high box
        // would start 3 above it and lose its first line's upper edge to the clip.
        if (h > m.height) layout->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER);
        image->DrawTextLayout({x, y}, layout.get(), black.get());
    };
    float x = w0;
    for (int c = 0; c < 3; ++c) {
        auto header = VerticalGradient(image.Target(), 0, h0, c == 1 ? 0xFAFAD2 : 0xFFFFFF,
                                       c == 1 ? 0xDAA520 : 0xE6E6FA);
        image->FillRectangle(D2D1::RectF(x, 0, x + widths[c], h0), header.get());
        textInBox(heads[c], x, 0, widths[c], h0);
        image->DrawLine({x, 0}, {x, h0}, lines.get(), px);
        x += widths[c];
    }
    // The loop draws the left line of its columns, so the right edge at x 250 is still to be
    // drawn.
    image->DrawLine({x, 0}, {x, h0}, lines.get(), px);
    for (int r = 0; r < 3; ++r) {
        const float y = h0 + r * rowH;
        image->FillRectangle(D2D1::RectF(0, y, w0, y + rowH), rowHeader.get());
        textInBox(std::to_wstring(r + 1).c_str(), 0, y, w0, rowH);
        x = w0;
        for (int c = 0; c < 3; ++c) {
            // The clip is taken under the zoom, so the first cell's is (50,30) to (125,57.5) in
            // pixels. It is popped before the grid lines, which are centred on the cell's edges
            // and would lose half their width to it.
            image->PushAxisAlignedClip(D2D1::RectF(x, y, x + widths[c], y + rowH),
                                       D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
            textInBox(cells[r][c], x + 1, y, widths[c] - 2, rowH);
            image->PopAxisAlignedClip();
            image->DrawLine({x, y}, {x + widths[c], y}, lines.get(), px);
            image->DrawLine({x, y}, {x, y + rowH}, lines.get(), px);
            x += widths[c];
        }
        image->DrawLine({x, y}, {x, y + rowH}, lines.get(), px);
        image->DrawLine({0, y}, {w0, y}, lines.get(), px);
    }
    const float bottom = h0 + 3 * rowH;
    // Here x is still 250, the right edge left by the last row.
    image->DrawLine({0, bottom}, {x, bottom}, lines.get(), px);

    // The selection: column 1 over rows 0 to 2, the current cell (row 0) left untinted.
    const float left = w0 + widths[0], right = left + widths[1];
    // The tint is painted after the texts and lines and has to be translucent for them to show
    // through. It begins at y 46, one row below the header, which leaves the current cell out.
    image->FillRectangle(D2D1::RectF(left, h0 + rowH, right, bottom), selection.get());
    image->DrawRectangle(D2D1::RectF(left, h0, right, bottom), frame.get(), 2 * px);

    // The drop-down glyph in the current cell's bottom right corner.
    const float b = 15, gx = right - b - 2, gy = h0 + rowH - b - 2;
    image->SetAntialiasMode(D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    auto glyphFill = VerticalGradient(image.Target(), gy, gy + b, 0xEFF1EC, 0xD3D3D3);
    image->FillRoundedRectangle(D2D1::RoundedRect(D2D1::RectF(gx, gy, gx + b, gy + b), 3, 3),
                                glyphFill.get());
    auto glyphFrame = image.Brush(0x8A9FC0);
    image->DrawRoundedRectangle(D2D1::RoundedRect(D2D1::RectF(gx, gy, gx + b, gy + b), 3, 3),
                                glyphFrame.get(), px);
    // With b 15, q is 3.75 and the arrow is 7.5 wide and 3.75 high. Starting at gy + 5.625 leaves
    // equal space above and below it in the button.
    const float q = b / 4, ty = gy + (b - q) / 2;
    auto arrow = image.Polygon({{gx + q, ty}, {gx + b - q, ty}, {gx + b / 2, ty + q}});
    image->FillGeometry(arrow.get(), black.get());
    image->SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
    ASSERT_EQ(S_OK, image->EndDraw());
    ExpectMatchesGolden("grid_table", image);
}
