// Bar sketches as they are painted in a list cell: five laid-out shapes drawn through the
// painting sink and compared with golden pictures in golden/. Texts depend on the installed
// CJK font, so a small per-channel tolerance and a few differing pixels are allowed.
// QUARNEL_UPDATE_GOLDEN=1 rewrites the pictures; a failing run leaves the actual picture in
// the system's temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/quantity/in_sketch_draw.h"
#include "host/quantity/shape_draw.h"
#include "platform/gdiplus/image.h"
#include "tolvek/ui/draw/gdi_plus_font.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace {

// Each case describes one shape to a ShapeDraw, which drives the InSketchDraw sink onto a white
// in-memory bitmap. Once the drawing objects are gone, CompareWithGolden loads the picture of the
// same name, relative to the working directory, and counts the pixels that differ too much. The
// sink gets default length rules and no text or length output, so the picture is the only result.
SketchLengthRules GoldenNoDocument() {
    return SketchLengthRules{};
}

sys::RebarShapeVertex SketchGoldenItem(std::int32_t value, std::uint16_t flags = 0) {
    sys::RebarShapeVertex v{};
    v.length = static_cast<std::uint32_t>(value);
    v.flags = flags;
    return v;
}

// GDI+ saves through an encoder chosen by its CLSID, which has to be looked up by MIME type.
CLSID PngEncoder() {
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    // The size is in bytes and covers the strings that the codec entries point to as well as the
    // entries, so the buffer must stay alive while they are read.
    std::vector<unsigned char> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, codecs);
    for (UINT i = 0; i < count; ++i)
        if (std::wstring(codecs[i].MimeType) == L"image/png") return codecs[i].Clsid;
    return CLSID{};
}

// The name also serves as the file name of the golden picture, so it must be unique among the
// shapes.
struct Sketch {
    const char* name;
    int width, height;
    std::function<void(ShapeDraw&)> describe;
};

// The fatal assertions and the skip return from this function only, so the calling loop goes on to
// the next shape and one missing picture does not hide the others.
void CompareWithGolden(Gdiplus::Bitmap& actual, const std::string& name) {
    const std::filesystem::path golden = std::filesystem::path("golden") / (name + ".png");
    const CLSID png = PngEncoder();
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    // Only the first character is looked at: "1" and "10" both rewrite, while "0" or an empty
    // value compares.
    if (update && *update == '1') {
        std::filesystem::create_directories("golden");
        ASSERT_EQ(actual.Save(golden.wstring().c_str(), &png), Gdiplus::Ok);
        GTEST_SKIP() << "golden picture rewritten: " << golden;
    }
    const std::filesystem::path kept = std::filesystem::temp_directory_path() / ("sketch-" + name + ".png");
    Gdiplus::Bitmap expected(golden.wstring().c_str());
    // The GDI+ constructor reports a missing or unreadable file through its status, not by an
    // exception.
    if (expected.GetLastStatus() != Gdiplus::Ok) {
        actual.Save(kept.wstring().c_str(), &png);
        FAIL() << "no golden picture " << golden << "; the actual one is " << kept;
    }
    // The loop reads both pictures at the same coordinates, so their sizes must agree first.
    ASSERT_EQ(expected.GetWidth(), actual.GetWidth());
    ASSERT_EQ(expected.GetHeight(), actual.GetHeight());
    int differing = 0;
    for (UINT y = 0; y < actual.GetHeight(); ++y) {
        for (UINT x = 0; x < actual.GetWidth(); ++x) {
            Gdiplus::Color a, e;
            actual.GetPixel(static_cast<INT>(x), static_cast<INT>(y), &a);
            expected.GetPixel(static_cast<INT>(x), static_cast<INT>(y), &e);
            // The worst of the three colour channels decides and alpha is left out. Red 100
            // against 124 still passes, while 100 against 125 counts as differing.
            const int worst = std::max({std::abs(a.GetR() - e.GetR()), std::abs(a.GetG() - e.GetG()),
                                        std::abs(a.GetB() - e.GetB())});
            if (worst > 24) ++differing;
        }
    }
    // Exactly 40 differing pixels still pass and leave no file; the 41st fails the shape and keeps
    // its picture.
    if (differing > 40) actual.Save(kept.wstring().c_str(), &png);
    EXPECT_LE(differing, 40) << name << ": " << differing << " pixels differ; the actual picture is " << kept;
}

} // namespace

TEST(SketchGoldenTest, FiveLaidOutShapesPaintAsBefore) {
    std::unique_ptr<Gdiplus::Font> font(ui::CreateGdiPlusFont(L"宋体", 12, 0, Gdiplus::UnitPixel));
    ASSERT_NE(font, nullptr);
    const std::vector<Sketch> sketches = {
        {"straight_with_hooks", 200, 50, [](ShapeDraw& d) { d.StraightBar(4500, 3, 3, 90); }},
        {"stirrup", 200, 80, [](ShapeDraw& d) { d.Stirrup(250, 550, 2, 2, std::bit_cast<int>(0.6f)); }},
        {"bent_with_hooks", 240, 90,
         [](ShapeDraw& d) {
             const sys::RebarShapeVertex bar[] = {SketchGoldenItem(200), SketchGoldenItem(300), SketchGoldenItem(5200), SketchGoldenItem(0), SketchGoldenItem(0)};
             d.Polyline(bar, 5, 5, 1);
         }},
        {"jointed_in_lines", 280, 180,
         [](ShapeDraw& d) {
             std::vector<sys::RebarShapeVertex> bar;
             // Nine points: the first and last are plain, and points 1 to 7 are joints of type 1,
             // with flags 0x1001. Lengths alternate between 9000 and 6000, and the last point has
             // 0 because no segment starts there.
             for (int i = 0; i <= 8; ++i)
                 bar.push_back(SketchGoldenItem(i < 8 ? (i % 2 ? 6000 : 9000) : 0,
                                    static_cast<std::uint16_t>(i > 0 && i < 8 ? 1 | (1 << 12) : 0)));
             d.Polyline(bar.data(), static_cast<int>(bar.size()), 0, 0);
         }},
        {"hanger", 200, 90,
         [](ShapeDraw& d) {
             const int values[4] = {500, 400, 300, 45};
             d.Special(values, 1);
         }},
    };
    for (const Sketch& s : sketches) {
        Gdiplus::Bitmap bitmap(s.width, s.height, Gdiplus::PixelFormat32bppARGB);
        {
            // The inner scope releases this Graphics before the helper begins to draw on the same
            // bitmap.
            Gdiplus::Graphics clear(&bitmap);
            clear.Clear(Gdiplus::Color(255, 255, 255, 255));
        }
        {
            // The helper, sink and ShapeDraw end with this scope, before the pixels are read or
            // saved.
            ui::GdiPlusHelper surface(&bitmap);
            InSketchDraw sink(&surface, font.get(), 12.0f, nullptr, nullptr, &GoldenNoDocument);
            ShapeDraw draw(&sink, s.width, s.height, true);
            s.describe(draw);
        }
        CompareWithGolden(bitmap, s.name);
    }
}
