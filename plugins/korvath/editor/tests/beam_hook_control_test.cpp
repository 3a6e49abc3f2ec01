// The end-shape drop-down: its rows and hit test at 144 pixels per inch, the hovered row's
// fill, and its painted pictures against a golden image kept beside this test
// (QUARNEL_UPDATE_GOLDEN=1 rewrites it).
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/tests/golden_support/window_golden.h"
#include "platform/gdiplus/gdiplus.h"
#include "plugins/korvath/editor/beam_hook_control.h"
#include "plugins/korvath/editor/hook_dropdown_metrics.h"

namespace korvath {
namespace {

// Paints a BeamHookControl into an off-screen bitmap at 144 pixels per inch and checks its hit
// test, hover state and colours, then compares the whole picture with a stored PNG. Painted comes
// first in each test, since painting is what hands the control the surface's resolution, and
// CodeAt and OnMouseMove are then called with pixels at that scale. Rgb reduces pixels to 0xRRGGBB
// for the comparisons. The bitmap is one picture wide and 15 rows of 38 high, 105 by 570.
constexpr int kWidth = 105;
constexpr int kHeight = 15 * 38;

std::filesystem::path GoldenFile() {
    return windowgolden::GoldenDirBeside(__FILE__) / "beam_hook_control_144dpi.png";
}

// Copies the PNG encoder's class id to out; on false, out is left untouched.
bool PngEncoder(CLSID* out) {
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
    // Sized in bytes as GDI+ reports, not as count records: the strings the records point to,
    // MimeType among them, lie in the same buffer.
    std::vector<unsigned char> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok) return false;
    for (UINT i = 0; i < count; ++i)
        if (codecs[i].MimeType != nullptr && std::wcscmp(codecs[i].MimeType, L"image/png") == 0) {
            *out = codecs[i].Clsid;
            return true;
        }
    return false;
}

// The control's pictures at 144 pixels per inch, with one row hovered or none.
std::unique_ptr<Gdiplus::Bitmap> Painted(BeamHookControl& control) {
    auto bitmap = std::make_unique<Gdiplus::Bitmap>(kWidth, kHeight, Gdiplus::PixelFormat32bppARGB);
    // Set before the Graphics is made, because a Graphics takes its resolution from the bitmap at
    // construction.
    bitmap->SetResolution(144, 144);
    Gdiplus::Graphics graphics(bitmap.get());
    control.PaintOn(graphics);
    return bitmap;
}

// Drops alpha and packs red highest, so opaque red reads 0xFF0000.
std::uint32_t Rgb(const Gdiplus::Bitmap& bitmap, int x, int y) {
    Gdiplus::Color c;
    bitmap.GetPixel(x, y, &c);
    return (static_cast<std::uint32_t>(c.GetR()) << 16) | (static_cast<std::uint32_t>(c.GetG()) << 8) | c.GetB();
}

TEST(BeamHookControlTest, RowsAndPicturesScaleWithTheSurfacesResolution) {
    const HookDropDownMetrics m = HookDropDownMetricsFor(144);
    EXPECT_EQ(m.rowHeight, 38);
    EXPECT_EQ(m.pictureWidth, 105);
    BeamHookControl control;
    auto bitmap = Painted(control);
    EXPECT_EQ(control.PixelsPerInch, 144);
    struct Case {
        int x, y, row;
    };
    // Right and bottom edges belong to the row: x 105 and y 38 still hit row 0, while x 106 misses
    // and y 39 is row 1. The last case, y 552, lies in row 14.
    for (const Case& c : {Case{0, 0, 0}, Case{105, 38, 0}, Case{106, 10, -1}, Case{-1, 10, -1}, Case{50, 39, 1},
                          Case{50, 14 * 38 + 20, 14}}) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(control.CodeAt(c.x, c.y), c.row);
    }
    // Row 0's straight bar at 12.5 of 25, scaled: red across the row's middle, white above.
    EXPECT_EQ(Rgb(*bitmap, 50, 19), 0xFF0000u);
    EXPECT_EQ(Rgb(*bitmap, 50, 5), 0xFFFFFFu);
    // Row 1's leg goes down at x 60 (90 at this resolution).
    EXPECT_EQ(Rgb(*bitmap, 90, 38 + 20), 0xFF0000u);
}

TEST(BeamHookControlTest, TheHoveredRowIsFilledAndMovingWithinItChangesNothing) {
    BeamHookControl control;
    Painted(control); // takes the resolution
    // y 119 here and 144 below both fall in row 3.
    control.OnMouseMove(0, 10, 3 * 38 + 5);
    EXPECT_EQ(control.HoveredRow, 3);
    control.OnMouseMove(0, 60, 3 * 38 + 30);
    EXPECT_EQ(control.HoveredRow, 3);
    auto bitmap = Painted(control);
    const std::uint32_t filled = Rgb(*bitmap, 2, 3 * 38 + 2);
    EXPECT_NE(filled, 0xFFFFFFu);
    EXPECT_GT(filled & 0xFF, (filled >> 16) & 0xFF) << "light blue over white";
    EXPECT_EQ(Rgb(*bitmap, 2, 4 * 38 + 2), 0xFFFFFFu);
    control.OnMouseMove(0, kWidth + 5, 10);
    EXPECT_EQ(control.HoveredRow, -1);
}

TEST(BeamHookControlTest, ThePicturesMatchTheGoldenImage) {
    BeamHookControl control;
    auto bitmap = Painted(control);
    const std::filesystem::path golden = GoldenFile();
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    // Only a value starting with 1 rewrites the image; the run then ends as skipped, so a rewrite
    // does not count as a match.
    if (update != nullptr && *update == '1') {
        CLSID png{};
        ASSERT_TRUE(PngEncoder(&png));
        ASSERT_EQ(bitmap->Save(golden.wstring().c_str(), &png), Gdiplus::Ok);
        GTEST_SKIP() << "golden image rewritten: " << golden;
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
    Gdiplus::Bitmap want(golden.wstring().c_str());
    // Sizes must agree before the loop reads both bitmaps at the same coordinates.
    ASSERT_EQ(static_cast<int>(want.GetWidth()), kWidth);
    ASSERT_EQ(static_cast<int>(want.GetHeight()), kHeight);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t a = Rgb(*bitmap, x, y), b = Rgb(want, x, y);
            // Compares blue, green and red in turn. A difference of 24 passes and 25 fails, and
            // the break counts a pixel once however many channels differ.
            for (int shift = 0; shift <= 16; shift += 8)
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24) {
                    ++differing;
                    break;
                }
        }
    EXPECT_LE(differing, 10) << "pixels differing from " << golden;
}

} // namespace
} // namespace korvath
