// Fonts, bitmaps and golden images for the sketch tests that draw or measure text.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/ui/draw/gdi_plus_font.h"

namespace sketchtest {

// Where the build keeps this program's files. sketch_test_paths.cpp names them, so that the sources
// including this header carry none of the clone's paths and stay in the compiler cache from
// clone to clone.
std::string SketchTestDir();
std::string SketchOutputDir();

// The grid's font 0 as the tests see it: 12 pixels of the UI family.
class TestFont {
public:
    TestFont() : font_(ui::CreateGdiPlusFont(L"宋体", 12, 0, Gdiplus::UnitPixel)) {}
    ~TestFont() { ui::DeleteGdiPlusFont(font_); }
    TestFont(const TestFont&) = delete;
    TestFont& operator=(const TestFont&) = delete;
    const Gdiplus::Font* Get() const { return font_; }

private:
    Gdiplus::Font* font_;
};

// A memory device context for measuring, released with the object.
class MemoryDc {
public:
    MemoryDc() {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
    }
    ~MemoryDc() { DeleteDC(dc_); }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

inline Gdiplus::ARGB Pixel(Gdiplus::Bitmap& b, int x, int y) {
    Gdiplus::Color c;
    b.GetPixel(x, y, &c);
    return c.GetValue();
}

inline bool Inked(Gdiplus::ARGB p) {
    return ((p >> 16) & 0xff) < 200 || ((p >> 8) & 0xff) < 200 || (p & 0xff) < 200;
}

inline int InkedIn(Gdiplus::Bitmap& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += Inked(Pixel(b, x, y)) ? 1 : 0;
    return n;
}

inline std::wstring Wide(const std::string& s) {
    return std::wstring(s.begin(), s.end());
}

inline CLSID PngEncoder() {
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    std::vector<unsigned char> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, codecs);
    for (UINT i = 0; i < count; ++i)
        if (std::wstring(codecs[i].MimeType) == L"image/png") return codecs[i].Clsid;
    ADD_FAILURE() << "no PNG encoder";
    return CLSID{};
}

// Compares with tests/golden/<name>.png: at most 0.5% of the pixels may differ, each channel
// by up to 24 (text rasterises slightly differently between font versions). With
// QUARNEL_UPDATE_GOLDEN=1 the golden file is written instead; a failing comparison leaves
// the actual image in the build tree as <name>.actual.png.
inline void ExpectGolden(Gdiplus::Bitmap& actual, const std::string& name) {
    const std::string path = SketchTestDir() + "/golden/" + name + ".png";
    const CLSID png = PngEncoder();
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_EQ(actual.Save(Wide(path).c_str(), &png), Gdiplus::Ok);
        return;
    }
    Gdiplus::Bitmap golden(Wide(path).c_str());
    ASSERT_EQ(golden.GetLastStatus(), Gdiplus::Ok) << "missing golden image " << path;
    ASSERT_EQ(golden.GetWidth(), actual.GetWidth());
    ASSERT_EQ(golden.GetHeight(), actual.GetHeight());
    int differing = 0;
    for (UINT y = 0; y < actual.GetHeight(); ++y)
        for (UINT x = 0; x < actual.GetWidth(); ++x) {
            const Gdiplus::ARGB a = Pixel(actual, static_cast<int>(x), static_cast<int>(y));
            const Gdiplus::ARGB g = Pixel(golden, static_cast<int>(x), static_cast<int>(y));
            for (int s = 0; s < 32; s += 8)
                if (std::abs(static_cast<int>((a >> s) & 0xff) - static_cast<int>((g >> s) & 0xff)) > 24) {
                    ++differing;
                    break;
                }
        }
    const int allowed = static_cast<int>(actual.GetWidth() * actual.GetHeight() / 200);
    EXPECT_LE(differing, allowed) << name;
    if (differing > allowed) {
        const std::string out = SketchOutputDir() + "/" + name + ".actual.png";
        actual.Save(Wide(out).c_str(), &png);
        ADD_FAILURE() << "actual image written to " << out;
    }
}

} // namespace sketchtest
