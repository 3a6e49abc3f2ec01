// Helpers of the GDI+ tests: pixel counting and golden images.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/windows.h"

namespace gdiplus_test {

// Where the build keeps this program's files. gdiplus_test_paths.cpp names them, so that the sources
// including this header carry none of the clone's paths and stay in the compiler cache from
// clone to clone.
std::string GdiplusTestDir();

using namespace Gdiplus;

inline ARGB Pixel(Bitmap& b, int x, int y) {
    Color c;
    b.GetPixel(x, y, &c);
    return c.GetValue();
}

inline bool Dark(ARGB p) { return ((p >> 16) & 0xff) < 128 && ((p >> 8) & 0xff) < 128 && (p & 0xff) < 128; }

inline int Count(Bitmap& b, const std::function<bool(ARGB)>& pred, Rect r = Rect(0, 0, 0, 0)) {
    if (r.Width == 0)
        r = Rect(0, 0, static_cast<INT>(b.GetWidth()), static_cast<INT>(b.GetHeight()));
    int n = 0;
    for (int y = r.Y; y < r.Y + r.Height; ++y)
        for (int x = r.X; x < r.X + r.Width; ++x)
            n += pred(Pixel(b, x, y)) ? 1 : 0;
    return n;
}

inline CLSID EncoderFor(const wchar_t* mime) {
    UINT num = 0, size = 0;
    GetImageEncodersSize(&num, &size);
    std::vector<unsigned char> buf(size);
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buf.data());
    GetImageEncoders(num, size, codecs);
    for (UINT i = 0; i < num; ++i)
        if (std::wstring(codecs[i].MimeType) == mime)
            return codecs[i].Clsid;
    ADD_FAILURE() << "no encoder";
    return CLSID{};
}

inline std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// Compares with tests/golden/<name>.png: at most 0.5% of the pixels may differ, each channel
// by up to 24. With QUARNEL_UPDATE_GOLDEN=1 in the environment the golden file is written.
inline void ExpectGolden(Bitmap& actual, const std::string& name) {
    std::string path = GdiplusTestDir() + "/golden/" + name + ".png";
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        CLSID png = EncoderFor(L"image/png");
        ASSERT_EQ(actual.Save(Wide(path).c_str(), &png), Ok);
        return;
    }
    Bitmap golden(Wide(path).c_str());
    ASSERT_EQ(golden.GetLastStatus(), Ok) << "missing golden image " << path;
    ASSERT_EQ(golden.GetWidth(), actual.GetWidth());
    ASSERT_EQ(golden.GetHeight(), actual.GetHeight());
    int differing = 0;
    for (UINT y = 0; y < actual.GetHeight(); ++y)
        for (UINT x = 0; x < actual.GetWidth(); ++x) {
            ARGB a = Pixel(actual, static_cast<int>(x), static_cast<int>(y));
            ARGB g = Pixel(golden, static_cast<int>(x), static_cast<int>(y));
            for (int s = 0; s < 32; s += 8)
                if (std::abs(static_cast<int>((a >> s) & 0xff) - static_cast<int>((g >> s) & 0xff)) > 24) {
                    ++differing;
                    break;
                }
        }
    EXPECT_LE(differing, static_cast<int>(actual.GetWidth() * actual.GetHeight() / 200)) << name;
}

} // namespace gdiplus_test
