// The render target by its pixels: transforms, antialias modes, clips, colours, gradients,
// geometries, state blocks, the frame's error reporting and resizing.
#include <cmath>
#include <gtest/gtest.h>

#include "d2d_test_support.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;

} // namespace

// Aliased fills cover exactly the pixels whose centres the transformed rectangle holds.
TEST(RenderTarget, TransformedFills) {
    // The rectangle is in DIPs before the transform, the expected box in device pixels with right
    // and bottom exclusive. In the quarter turn an offset (dx, dy) from (20,20) becomes (-dy, dx),
    // so 10 by 4 turns into x 16 to 20, y 20 to 30. In the half pixel case the left edge 2.4 takes
    // in column 2, whose centre is 2.5, the top edge 3.6 misses row 3, and a centre lying exactly
    // on the right or bottom edge, 7.5 or 9.5, stays out.
    struct Case {
        const char* name;
        D2D1::Matrix3x2F transform;
        D2D1_RECT_F rect;
        Box expected;
    } cases[] = {
        {"identity", D2D1::Matrix3x2F::Identity(), {2, 3, 7, 9}, {2, 3, 7, 9}},
        {"translation", D2D1::Matrix3x2F::Translation(10, 4), {2, 3, 7, 9}, {12, 7, 17, 13}},
        {"scale", D2D1::Matrix3x2F::Scale(2, 3), {2, 3, 7, 9}, {4, 9, 14, 27}},
        {"scale about a centre", D2D1::Matrix3x2F::Scale(2, 2, {10, 10}), {10, 10, 15, 12}, {10, 10, 20, 14}},
        {"scale then translation",
         D2D1::Matrix3x2F::Scale(2, 2) * D2D1::Matrix3x2F::Translation(1, 1),
         {0, 0, 5, 5},
         {1, 1, 11, 11}},
        {"quarter turn", D2D1::Matrix3x2F::Rotation(90, {20, 20}), {20, 20, 30, 24}, {16, 20, 20, 30}},
        {"half pixel edges", D2D1::Matrix3x2F::Identity(), {2.4f, 3.6f, 7.5f, 9.5f}, {2, 4, 7, 9}},
    };
    for (const Case& c : cases) {
        // A new target for each case keeps the transform and mode of one case from reaching the
        // next.
        ImageTarget image(40, 40);
        auto black = image.Brush(0);
        image.BeginWhite();
        image->SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
        image->SetTransform(c.transform);
        image->FillRectangle(c.rect, black.get());
        ASSERT_EQ(S_OK, image->EndDraw()) << c.name;
        // InkBox works on the stored copy of the pixels, so they must be read before it is called.
        image.Pixels();
        const Box ink = image.InkBox();
        EXPECT_EQ(c.expected.left, ink.left) << c.name;
        EXPECT_EQ(c.expected.top, ink.top) << c.name;
        EXPECT_EQ(c.expected.right, ink.right) << c.name;
        EXPECT_EQ(c.expected.bottom, ink.bottom) << c.name;
        // The box would be the same with soft edges. Counting pixels that are neither white nor
        // black shows that the aliased fill blended nothing.
        int partial = 0;
        for (std::uint32_t p : image.Pixels())
            partial += (p != kWhite && p != kBlack);
        EXPECT_EQ(0, partial) << c.name;
        D2D1_MATRIX_3X2_F back{};
        image->GetTransform(&back);
        // The transform is read back after EndDraw, so this also checks that it outlives the
        // frame. Exact comparison is fine, as the value is stored and returned without arithmetic.
        EXPECT_EQ(c.transform._31, back._31) << c.name;
    }
}

// A line one DIP wide between pixel centres: aliased it is one row of solid pixels,
// antialiased two rows at half strength. Stroke widths scale with the transform.
TEST(RenderTarget, AntialiasModesAndStrokeWidths) {
    ImageTarget image(30, 30);
    auto black = image.Brush(0);
    image.BeginWhite();
    image->SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
    // The stroke spans y 4.5 to 5.5, with both edges on pixel centres. The check below counts
    // solid rows and leaves open whether row 4 or row 5 is taken.
    image->DrawLine({2, 5}, {28, 5}, black.get(), 1.0f);
    image->SetAntialiasMode(D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    EXPECT_EQ(D2D1_ANTIALIAS_MODE_PER_PRIMITIVE, image->GetAntialiasMode());
    // Spanning 14.5 to 15.5, this stroke covers half of row 14 and half of row 15, so black over
    // white gives about 127 in both.
    image->DrawLine({2, 15}, {28, 15}, black.get(), 1.0f);
    image->SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
    image->SetTransform(D2D1::Matrix3x2F::Scale(1, 3));
    // The centre moves to 7.5 * 3 = 22.5 and the width grows to 3, which gives y 21 to 24.
    image->DrawLine({2, 7.5f}, {28, 7.5f}, black.get(), 1.0f); // 3 pixels: rows 21 to 23
    ASSERT_EQ(S_OK, image->EndDraw());
    image.Pixels();

    int solidRows = 0;
    for (int y = 0; y < 10; ++y)
        solidRows += image.At(10, y) == kBlack;
    EXPECT_EQ(1, solidRows);
    EXPECT_NEAR(127, Red(image.At(10, 14)), 2);
    EXPECT_NEAR(127, Red(image.At(10, 15)), 2);
    // The area starts at row 18 to keep the two thin lines above out of the box.
    const Box thick = image.InkBoxWithin({0, 18, 30, 30});
    EXPECT_EQ(21, thick.top);
    EXPECT_EQ(24, thick.bottom);
}

TEST(RenderTarget, ColoursAndOpacity) {
    ImageTarget image(10, 10);
    // An alpha of 128/255 over white leaves green at 255 - 128 = 127, while red stays 255 because
    // brush and background agree in it.
    auto halfRed = image.Brush(0xFF0000, 128.0f / 255.0f);
    auto clear = image.Brush(0x00FF00, 0.0f);
    auto blue = image.Brush(0x0000FF);
    image.BeginWhite();
    image->FillRectangle(D2D1::RectF(0, 0, 5, 10), halfRed.get());
    image->FillRectangle(D2D1::RectF(5, 0, 10, 10), clear.get());
    // The colour is changed after the brush was made and before its first use, so the fill shows
    // whether drawing takes the current colour. An opaque fill must reproduce it exactly, hence
    // the equality below.
    blue->SetColor(D2D1::ColorF(0x123456));
    image->FillRectangle(D2D1::RectF(0, 8, 10, 10), blue.get());
    ASSERT_EQ(S_OK, image->EndDraw());
    image.Pixels();
    EXPECT_EQ(255, Red(image.At(2, 2)));
    EXPECT_NEAR(127, Green(image.At(2, 2)), 1);
    EXPECT_EQ(kWhite, image.At(7, 2));
    EXPECT_EQ(0xFF123456u, image.At(7, 9));
    const D2D1_COLOR_F c = blue->GetColor();
    EXPECT_FLOAT_EQ(0x34 / 255.0f, c.g);
}

TEST(RenderTarget, VerticalGradientRunsTopToBottom) {
    ImageTarget image(10, 50);
    const D2D1_GRADIENT_STOP stops[] = {{1.0f, D2D1::ColorF(0x000000)},
                                        {0.0f, D2D1::ColorF(0xFFFFFF)}}; // any order
    ID2D1GradientStopCollection* collection = nullptr;
    // This overload takes no gamma or extend mode and uses the defaults, gamma 2.2 and clamp. The
    // checks above the start and below the end rely on the clamp.
    ASSERT_EQ(S_OK, image->CreateGradientStopCollection(stops, 2, &collection));
    ID2D1LinearGradientBrush* brush = nullptr;
    ASSERT_EQ(S_OK, image->CreateLinearGradientBrush(D2D1::LinearGradientBrushProperties({0, 10}, {0, 40}),
                                                     collection, &brush));
    image.BeginWhite();
    image->FillRectangle(D2D1::RectF(0, 0, 10, 50), brush);
    ASSERT_EQ(S_OK, image->EndDraw());
    image.Pixels();
    EXPECT_EQ(kWhite, image.At(5, 2));  // clamped above the start
    EXPECT_EQ(kBlack, image.At(5, 47)); // and below the end
    // Starting at 256 lets the first row pass even at 255. The ramp loses 255 / 30 = 8.5 levels a
    // row, so rounding cannot make two neighbouring rows equal and a strict comparison holds.
    int previous = 256;
    for (int y = 10; y < 40; ++y) {
        EXPECT_LT(Red(image.At(5, y)), previous) << y;
        previous = Red(image.At(5, y));
    }
    // The centre of row 25 is 25.5, just past the middle of 10 to 40: 255 * (1 - 15.5 / 30) is
    // about 123, within the tolerance of 6.
    EXPECT_NEAR(128, Red(image.At(5, 25)), 6);
    brush->Release();
    collection->Release();

    ID2D1GradientStopCollection* none = nullptr;
    // An empty list of stops and, below, a missing collection are refused by the creating call
    // itself, unlike bad drawing arguments, which wait for EndDraw.
    EXPECT_EQ(E_INVALIDARG, image->CreateGradientStopCollection(stops, 0, &none));
    ID2D1LinearGradientBrush* orphan = nullptr;
    EXPECT_EQ(E_INVALIDARG, image->CreateLinearGradientBrush(
                                D2D1::LinearGradientBrushProperties({0, 0}, {0, 1}), nullptr, &orphan));
}

// Clips nest as intersections, follow the transform, hold for Clear, and go with their pop.
TEST(RenderTarget, AxisAlignedClips) {
    ImageTarget image(40, 40);
    auto black = image.Brush(0);
    image.BeginWhite();
    image->SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
    image->PushAxisAlignedClip(D2D1::RectF(5, 5, 30, 30), D2D1_ANTIALIAS_MODE_ALIASED);
    image->SetTransform(D2D1::Matrix3x2F::Scale(2, 2));
    image->PushAxisAlignedClip(D2D1::RectF(5, 5, 20, 10),
                               D2D1_ANTIALIAS_MODE_ALIASED); // device 10,10 to 40,20
    // Resetting the transform must not move the clips already pushed: they were fixed in device
    // space when pushed.
    image->SetTransform(D2D1::Matrix3x2F::Identity());
    image->FillRectangle(D2D1::RectF(0, 0, 40, 40), black.get());
    image->PopAxisAlignedClip();
    // Clear obeys the clip but not the transform or any brush, so it fills (5,5) to (30,30) and
    // leaves the border white.
    image->Clear(D2D1::ColorF(0xFF0000)); // within the first clip only
    image->PopAxisAlignedClip();
    image->FillRectangle(D2D1::RectF(0, 36, 40, 40), black.get()); // no clip left
    ASSERT_EQ(S_OK, image->EndDraw());
    image.Pixels();
    EXPECT_EQ(kWhite, image.At(2, 2));
    EXPECT_EQ(0xFFFF0000u, image.At(6, 6));
    EXPECT_EQ(0xFFFF0000u, image.At(29, 29));
    // This pixel lies in the second clip's area, 10 to 40 across, but outside the first, which
    // ends at 30. Had the inner clip replaced the outer one, the black fill would have reached it.
    EXPECT_EQ(kWhite, image.At(31, 12));
    EXPECT_EQ(kBlack, image.At(20, 38));

    // Before the Clear the intersection (10,10)-(30,20) was black; the Clear painted over it,
    // so draw it again to see its edges.
    image.BeginWhite();
    image->PushAxisAlignedClip(D2D1::RectF(5, 5, 30, 30), D2D1_ANTIALIAS_MODE_ALIASED);
    // Aliased clip edges go by pixel centres too: 10.4 takes in column 10, 10.6 leaves out row 10.
    // The right edge comes from the outer clip, 30 being less than 40, and the bottom from this
    // one.
    image->PushAxisAlignedClip(D2D1::RectF(10.4f, 10.6f, 40, 20), D2D1_ANTIALIAS_MODE_ALIASED);
    image->FillRectangle(D2D1::RectF(0, 0, 40, 40), black.get());
    image->PopAxisAlignedClip();
    image->PopAxisAlignedClip();
    ASSERT_EQ(S_OK, image->EndDraw());
    image.Pixels();
    const Box ink = image.InkBox();
    EXPECT_EQ(10, ink.left);
    EXPECT_EQ(11, ink.top);
    EXPECT_EQ(30, ink.right);
    EXPECT_EQ(20, ink.bottom);
}

TEST(RenderTarget, RoundedRectangles) {
    ImageTarget image(40, 40);
    auto black = image.Brush(0);
    image.BeginWhite();
    // The mode is left at antialiased here, so the checked pixels are chosen wholly inside or
    // outside the curves. The corner arc has its centre at (6,6), and the nearest point of pixel
    // (0,0) is about 7.1 away, beyond the radius of 6.
    image->FillRoundedRectangle(D2D1::RoundedRect(D2D1::RectF(0, 0, 20, 20), 6, 6), black.get());
    // Radii beyond half the size are taken as half of it: a circle.
    image->FillRoundedRectangle(D2D1::RoundedRect(D2D1::RectF(20, 20, 40, 40), 50, 50), black.get());
    ASSERT_EQ(S_OK, image->EndDraw());
    image.Pixels();
    EXPECT_EQ(kWhite, image.At(0, 0));
    EXPECT_EQ(kBlack, image.At(10, 10));
    EXPECT_EQ(kBlack, image.At(0, 10));
    EXPECT_EQ(kWhite, image.At(21, 21));
    EXPECT_EQ(kBlack, image.At(30, 21));
}

TEST(RenderTarget, PathGeometries) {
    ImageTarget image(40, 40);
    auto black = image.Brush(0);
    auto triangle = image.Polygon({{0, 0}, {40, 0}, {0, 40}});
    image.BeginWhite();
    image->SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
    image->FillGeometry(triangle.get(), black.get());
    ASSERT_EQ(S_OK, image->EndDraw());
    image.Pixels();
    EXPECT_EQ(kBlack, image.At(5, 5));
    EXPECT_EQ(kWhite, image.At(30, 30));
    // The slanted side is x + y = 40. The centre of this pixel sums to 18.5 + 20.5 = 39 and is
    // inside, the next one's to 42 and is outside.
    EXPECT_EQ(kBlack, image.At(18, 20));
    EXPECT_EQ(kWhite, image.At(21, 20));

    // A geometry is filled once and only when closed.
    ID2D1PathGeometry* geometry = nullptr;
    ASSERT_EQ(S_OK, image.Factory()->CreatePathGeometry(&geometry));
    ID2D1GeometrySink* sink = nullptr;
    ASSERT_EQ(S_OK, geometry->Open(&sink));
    ID2D1GeometrySink* second = nullptr;
    EXPECT_EQ(D2DERR_WRONG_STATE, geometry->Open(&second));
    image.BeginWhite();
    // The sink is still open, so the geometry has no usable shape yet. The fill returns nothing,
    // and the error comes out of EndDraw.
    image->FillGeometry(geometry, black.get());
    EXPECT_EQ(D2DERR_WRONG_STATE, image->EndDraw());
    // AddLine cannot report the misuse either; the sink remembers it until Close. The failed Close
    // also ends the sink, so a second one fails as well, and the geometry stays unusable for the
    // fill that follows.
    sink->AddLine({1, 1}); // before BeginFigure
    EXPECT_EQ(D2DERR_WRONG_STATE, sink->Close());
    EXPECT_EQ(D2DERR_WRONG_STATE, sink->Close());
    sink->Release();
    image.BeginWhite();
    image->FillGeometry(geometry, black.get());
    EXPECT_EQ(D2DERR_WRONG_STATE, image->EndDraw());
    geometry->Release();

    // Hollow figures are not filled; open ones are stroked without their closing side.
    ASSERT_EQ(S_OK, image.Factory()->CreatePathGeometry(&geometry));
    ASSERT_EQ(S_OK, geometry->Open(&sink));
    sink->BeginFigure({5, 5}, D2D1_FIGURE_BEGIN_HOLLOW);
    const D2D1_POINT_2F more[] = {{35, 5}, {35, 35}};
    sink->AddLines(more, 2);
    sink->EndFigure(D2D1_FIGURE_END_OPEN);
    // One bad point in a second figure makes Close fail for the whole geometry, the good figure
    // included. That is why the hollow figure is built again below in a new geometry.
    sink->BeginFigure({1, 1}, D2D1_FIGURE_BEGIN_FILLED);
    sink->AddLine({NAN, 1});
    sink->EndFigure(D2D1_FIGURE_END_CLOSED);
    EXPECT_EQ(E_INVALIDARG, sink->Close()); // a coordinate that is no number
    sink->Release();
    geometry->Release();
    ASSERT_EQ(S_OK, image.Factory()->CreatePathGeometry(&geometry));
    ASSERT_EQ(S_OK, geometry->Open(&sink));
    sink->BeginFigure({5, 5}, D2D1_FIGURE_BEGIN_HOLLOW);
    sink->AddLines(more, 2);
    sink->EndFigure(D2D1_FIGURE_END_OPEN);
    ASSERT_EQ(S_OK, sink->Close());
    sink->Release();
    image.BeginWhite();
    image->SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
    image->FillGeometry(geometry, black.get());
    // The stroke of 2 covers rows 4 and 5 along the top and columns 34 and 35 down the right side.
    // A closing side would run from (35,35) back to (5,5), straight through the pixel (20,20)
    // checked below.
    image->DrawGeometry(geometry, black.get(), 2.0f);
    ASSERT_EQ(S_OK, image->EndDraw());
    image.Pixels();
    EXPECT_EQ(kBlack, image.At(20, 5));
    EXPECT_EQ(kBlack, image.At(35, 20));
    EXPECT_EQ(kWhite, image.At(25, 10)); // not filled
    EXPECT_EQ(kWhite, image.At(20, 20)); // no closing diagonal
    geometry->Release();
}

TEST(RenderTarget, DrawingStateBlocks) {
    ImageTarget image(4, 4);
    ID2D1DrawingStateBlock* block = nullptr;
    ASSERT_EQ(S_OK, image.Factory()->CreateDrawingStateBlock(&block));
    image->SetTransform(D2D1::Matrix3x2F::Scale(2, 2));
    image->SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
    // The state is saved and restored without a frame being open. The values set after this call
    // must not reach the block, so the restore has to bring back the scale and the aliased mode.
    image->SaveDrawingState(block);
    image->SetTransform(D2D1::Matrix3x2F::Translation(5, 5));
    image->SetAntialiasMode(D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    image->RestoreDrawingState(block);
    D2D1::Matrix3x2F m;
    image->GetTransform(&m);
    EXPECT_EQ(2.0f, m._11);
    // A zero offset shows that the restore replaces the transform instead of combining it with the
    // current translation.
    EXPECT_EQ(0.0f, m._31);
    EXPECT_EQ(D2D1_ANTIALIAS_MODE_ALIASED, image->GetAntialiasMode());
    block->Release();

    // A block made without a description restores the starting state.
    ASSERT_EQ(S_OK, image.Factory()->CreateDrawingStateBlock(&block));
    // The target still holds the scale and the aliased mode from the first half, so these checks
    // would fail if the restore did nothing.
    image->RestoreDrawingState(block);
    image->GetTransform(&m);
    EXPECT_TRUE(m.IsIdentity());
    EXPECT_EQ(D2D1_ANTIALIAS_MODE_PER_PRIMITIVE, image->GetAntialiasMode());
    block->Release();
}

// Drawing calls report nothing themselves; EndDraw reports the first thing that went wrong
// since the last EndDraw, and the next frame starts clean.
TEST(RenderTarget, FrameErrors) {
    ImageTarget image(20, 20);
    auto black = image.Brush(0);
    EXPECT_EQ(D2DERR_WRONG_STATE, image->EndDraw()); // no frame

    // The error is kept until the next EndDraw, and BeginDraw does not clear it, so the empty
    // frame below reports it. The frame after that returns S_OK because reporting it resets the
    // state.
    image->FillRectangle(D2D1::RectF(0, 0, 5, 5), black.get()); // outside a frame
    image->BeginDraw();
    EXPECT_EQ(D2DERR_WRONG_STATE, image->EndDraw());
    image->BeginDraw();
    EXPECT_EQ(S_OK, image->EndDraw());

    image->BeginDraw();
    image->PushAxisAlignedClip(D2D1::RectF(0, 0, 5, 5), D2D1_ANTIALIAS_MODE_ALIASED);
    EXPECT_EQ(D2DERR_WRONG_STATE, image->EndDraw()); // a clip left pushed
    image.BeginWhite();
    // A clip of 5 by 5 surviving from the failed frame would leave the pixel at (15,15) white.
    image->FillRectangle(D2D1::RectF(0, 0, 20, 20), black.get()); // the clip went with the frame
    EXPECT_EQ(S_OK, image->EndDraw());
    image.Pixels();
    EXPECT_EQ(kBlack, image.At(15, 15));

    image->BeginDraw();
    image->PopAxisAlignedClip();
    EXPECT_EQ(D2DERR_WRONG_STATE, image->EndDraw()); // nothing to pop
    image->BeginDraw();
    // A null brush is reported as a bad argument, unlike the unmatched pop above, which counts as
    // a wrong state.
    image->FillRectangle(D2D1::RectF(0, 0, 5, 5), nullptr);
    EXPECT_EQ(E_INVALIDARG, image->EndDraw());

    // A transform that flattens the plane draws nothing and leaves the target working.
    image.BeginWhite();
    image->SetTransform(D2D1::Matrix3x2F::Scale(0, 0));
    image->FillRectangle(D2D1::RectF(0, 0, 20, 20), black.get());
    // The push and pop must stay paired even when the clip has no area: a push ignored under this
    // transform would make the pop fail and EndDraw with it.
    image->PushAxisAlignedClip(D2D1::RectF(0, 0, 20, 20), D2D1_ANTIALIAS_MODE_ALIASED);
    image->PopAxisAlignedClip();
    image->SetTransform(D2D1::Matrix3x2F(NAN, 0, 0, 1, 0, 0));
    image->FillRectangle(D2D1::RectF(0, 0, 20, 20), black.get());
    image->SetTransform(D2D1::Matrix3x2F::Identity());
    // The transform is the identity again, so the bad end point and the negative width are what is
    // tested here. Such input is skipped without turning into a frame error.
    image->DrawLine({0, 0}, {NAN, INFINITY}, black.get(), -3);
    // This small fill shows that the target still draws after all of that, and the white pixel at
    // (10,10) that none of the earlier calls left a mark.
    image->FillRectangle(D2D1::RectF(0, 0, 2, 2), black.get());
    EXPECT_EQ(S_OK, image->EndDraw());
    image.Pixels();
    EXPECT_EQ(kBlack, image.At(1, 1));
    EXPECT_EQ(kWhite, image.At(10, 10));
}

TEST(RenderTarget, SizesAndResolution) {
    ImageTarget image(30, 20);
    FLOAT dpiX = 0, dpiY = 0;
    image->GetDpi(&dpiX, &dpiY);
    EXPECT_EQ(96.0f, dpiX);
    EXPECT_EQ(96.0f, dpiY);
    EXPECT_EQ(30u, image->GetPixelSize().width);
    // GetSize is in DIPs and GetPixelSize in pixels. At 96 DPI the two agree, which lets the other
    // tests use pixel positions as coordinates.
    EXPECT_EQ(20.0f, image->GetSize().height);
    ID2D1RenderTarget* huge = nullptr;
    // The width is beyond what a target may have. The failure comes back as a code, and the out
    // pointer must not be left pointing at anything.
    EXPECT_EQ(E_OUTOFMEMORY, PlatformD2DCreateImageTarget(image.Factory(), 100000, 10, &huge));
    EXPECT_EQ(nullptr, huge);
    UINT32 few[10];
    // The target has 30 * 20 = 600 pixels and the buffer room for 10. The count passed along is
    // what lets the call refuse instead of writing past the end.
    EXPECT_EQ(E_INVALIDARG, PlatformD2DReadPixels(image.Target(), few, 10));
}

// A window target on no window is refused; so are pixel formats a window cannot show.
TEST(RenderTarget, WindowTargetArguments) {
    // The image target is needed for its factory alone; nothing is drawn on it.
    ImageTarget image(1, 1);
    ID2D1HwndRenderTarget* target = nullptr;
    const auto properties = D2D1::RenderTargetProperties(
        D2D1_RENDER_TARGET_TYPE_DEFAULT,
        D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED), 96, 96);
    EXPECT_EQ(E_INVALIDARG,
              image.Factory()->CreateHwndRenderTarget(
                  properties, D2D1::HwndRenderTargetProperties(nullptr, D2D1::SizeU(10, 10)), &target));
    const auto straight =
        D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_DEFAULT,
                                     D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_STRAIGHT));
    // The window handle is a made-up non-null value, so that the missing window cannot be the
    // reason for the refusal. The expected code names the pixel format, which must therefore be
    // checked before the handle is put to use.
    EXPECT_EQ(D2DERR_UNSUPPORTED_PIXEL_FORMAT,
              image.Factory()->CreateHwndRenderTarget(
                  straight, D2D1::HwndRenderTargetProperties(reinterpret_cast<HWND>(1), D2D1::SizeU(10, 10)),
                  &target));
    EXPECT_EQ(nullptr, target);
}
