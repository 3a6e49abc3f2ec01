// Helpers of the Direct2D tests.
#include "d2d_test_support.h"

#include <algorithm>
#include <cairo.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

// EXPECT rather than ASSERT, here and in the helpers that return a value: a fatal assertion of
// GoogleTest returns from its function without a value, which a constructor or such a helper does
// not permit.
ImageTarget::ImageTarget(int width, int height) : width_(width), height_(height) {
    ID2D1Factory* factory = nullptr;
    EXPECT_EQ(S_OK, D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, &factory));
    factory_.reset(factory);
    ID2D1RenderTarget* target = nullptr;
    EXPECT_EQ(S_OK, PlatformD2DCreateImageTarget(factory, static_cast<UINT32>(width),
                                                 static_cast<UINT32>(height), &target));
    target_.reset(target);
}

// Reads the target afresh on each call into the one member buffer, so a reference from an earlier
// call shows the new pixels. Copy the vector to compare two states.
const std::vector<std::uint32_t>& ImageTarget::Pixels() {
    // The cast comes before the multiplication, so the product is computed as size_t and not as
    // int.
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
    EXPECT_EQ(S_OK,
              PlatformD2DReadPixels(target_.get(), pixels_.data(), static_cast<UINT32>(pixels_.size())));
    return pixels_;
}

Box ImageTarget::InkBox(std::uint32_t background) const {
    return InkBoxWithin({0, 0, width_, height_}, background);
}

// Finds the smallest box around the pixels that differ from background; right and bottom are
// exclusive. The box starts inside out, so the first such pixel sets all four sides. In an 8 by 8
// area it starts as 8, 8, 0, 0, and a single pixel at (3, 5) makes it 3, 5, 4, 6.
Box ImageTarget::InkBoxWithin(const Box& area, std::uint32_t background) const {
    Box box{area.right, area.bottom, area.left, area.top};
    // The area is cut to the image, so a caller may pass one that reaches past the edges.
    for (int y = std::max(0, area.top); y < std::min(height_, area.bottom); ++y)
        for (int x = std::max(0, area.left); x < std::min(width_, area.right); ++x)
            if (At(x, y) != background) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    // Without any ink the sides are still inside out, so a plain value-initialised box is returned
    // instead.
    if (box.Empty()) box = {};
    return box;
}

// Leaves the frame open: the caller draws and then calls EndDraw. The transform is reset because a
// target keeps it from one frame to the next.
void ImageTarget::BeginWhite() {
    target_->BeginDraw();
    target_->SetTransform(D2D1::Matrix3x2F::Identity());
    target_->Clear(D2D1::ColorF(0xFFFFFF));
}

Owned<ID2D1SolidColorBrush> ImageTarget::Brush(std::uint32_t rgb, float alpha) {
    ID2D1SolidColorBrush* brush = nullptr;
    EXPECT_EQ(S_OK, target_->CreateSolidColorBrush(D2D1::ColorF(rgb, alpha), &brush));
    return Owned<ID2D1SolidColorBrush>(brush);
}

// Builds one filled figure from straight lines. points must not be empty, since the first one
// starts the figure; closed decides only how the figure ends.
Owned<ID2D1PathGeometry> ImageTarget::Polygon(const std::vector<D2D1_POINT_2F>& points, bool closed) {
    ID2D1PathGeometry* geometry = nullptr;
    EXPECT_EQ(S_OK, factory_->CreatePathGeometry(&geometry));
    ID2D1GeometrySink* sink = nullptr;
    EXPECT_EQ(S_OK, geometry->Open(&sink));
    sink->BeginFigure(points.front(), D2D1_FIGURE_BEGIN_FILLED);
    for (std::size_t i = 1; i < points.size(); ++i)
        sink->AddLine(points[i]);
    sink->EndFigure(closed ? D2D1_FIGURE_END_CLOSED : D2D1_FIGURE_END_OPEN);
    // A path geometry can be drawn only after its sink has been closed, and Close is also where
    // errors from the earlier sink calls are reported.
    EXPECT_EQ(S_OK, sink->Close());
    sink->Release();
    return Owned<ID2D1PathGeometry>(geometry);
}

Owned<IDWriteFactory> WriteFactory() {
    IDWriteFactory* factory = nullptr;
    EXPECT_EQ(S_OK, DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, &factory));
    return Owned<IDWriteFactory>(factory);
}

Owned<IDWriteTextFormat> Format(IDWriteFactory* factory, const wchar_t* family, float size,
                                DWRITE_FONT_WEIGHT weight, DWRITE_FONT_STYLE style) {
    IDWriteTextFormat* format = nullptr;
    EXPECT_EQ(S_OK, factory->CreateTextFormat(family, nullptr, weight, style, DWRITE_FONT_STRETCH_NORMAL,
                                              size, L"en-us", &format));
    return Owned<IDWriteTextFormat>(format);
}

// The length is passed explicitly, so the text does not depend on a terminating zero.
Owned<IDWriteTextLayout> Layout(IDWriteFactory* factory, const std::wstring& text, IDWriteTextFormat* format,
                                float maxWidth, float maxHeight) {
    IDWriteTextLayout* layout = nullptr;
    EXPECT_EQ(S_OK, factory->CreateTextLayout(text.data(), static_cast<UINT32>(text.size()), format, maxWidth,
                                              maxHeight, &layout));
    return Owned<IDWriteTextLayout>(layout);
}

namespace {

void WritePng(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Copied row by row because cairo may pad its rows: the stride is in bytes and can exceed
    // width * 4.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + static_cast<std::size_t>(y) * width, width,
                    reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride));
    // cairo must be told that the pixels were written directly, or it may go on using what it had
    // cached for the surface.
    cairo_surface_mark_dirty(s);
    EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_write_to_png(s, path.c_str())) << path;
    cairo_surface_destroy(s);
}

bool ReadPng(const std::string& path, std::vector<std::uint32_t>* pixels, int* width, int* height) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns a surface in an error state, not null, so the status is what tells,
    // and the surface is destroyed on this path too.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    *width = cairo_image_surface_get_width(s);
    *height = cairo_image_surface_get_height(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // A PNG without alpha loads as RGB24, whose top byte is undefined. It is set to 0xFF below so
    // that the alpha comparison sees an opaque pixel.
    const bool opaque = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24;
    pixels->clear();
    for (int y = 0; y < *height; ++y)
        for (int x = 0; x < *width; ++x) {
            std::uint32_t p =
                reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x];
            pixels->push_back(opaque ? (p | 0xFF000000u) : p);
        }
    cairo_surface_destroy(s);
    return true;
}

} // namespace

void ExpectMatchesGolden(const std::string& name, ImageTarget& image) {
    const std::vector<std::uint32_t>& actual = image.Pixels();
    const std::string golden = std::string(D2D_GOLDEN_DIR) + "/" + name + ".png";
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    // Only the exact value 1 rewrites the golden image, and then nothing is compared, so such a
    // run passes whatever was drawn as long as the file can be written.
    if (update && std::string(update) == "1") {
        WritePng(golden, actual, image.Width(), image.Height());
        return;
    }
    std::vector<std::uint32_t> expected;
    int w = 0, h = 0;
    ASSERT_TRUE(ReadPng(golden, &expected, &w, &h)) << "no golden image " << golden;
    // Both sizes must match before the loop, which indexes the two vectors alike; a failed ASSERT
    // leaves the function here.
    ASSERT_EQ(image.Width(), w);
    ASSERT_EQ(image.Height(), h);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const std::uint32_t a = actual[i], b = expected[i];
        // The largest difference among the four channels, alpha included, decides. 0xFF808080
        // against 0xFF989898 differs by 24 and still passes; a difference of 25 counts.
        int worst = 0;
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                             static_cast<int>((b >> shift) & 0xFF)));
        if (worst > 24) ++differing;
    }
    // Three pixels in a thousand, rounded down: 100 by 100 pixels allow 30, but an image of fewer
    // than 334 pixels allows none.
    const std::size_t allowed = actual.size() * 3 / 1000;
    if (differing > allowed) {
        // The drawn image is kept only on failure, for comparison by eye. Creating directories
        // that already exist is no error.
        std::filesystem::create_directories(D2D_ACTUAL_DIR);
        const std::string kept = std::string(D2D_ACTUAL_DIR) + "/" + name + ".png";
        WritePng(kept, actual, image.Width(), image.Height());
        ADD_FAILURE() << name << ": " << differing << " pixels differ (at most " << allowed
                      << " may); drawn: " << kept;
    }
}
