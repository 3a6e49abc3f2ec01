/*
 * Reads a window's pixels into memory and checks such a picture against a stored PNG. The path of
 * the reference folder is worked out from the test source's path, and GDI+ does the PNG reading
 * and writing. A comparison opens a GDI+ session first, because both the encoder lookup and the
 * bitmaps need one running. It then either rewrites the reference or counts the pixels that are
 * too far off, saving the picture when the reference can't be loaded or too many differ.
 */
#include "tolvek/sys/gl/tests/golden_support/golden_picture.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/gdiplus/gdiplus.h"

namespace goldentest {

namespace {

// The result points to a static, so it stays valid after the return. Only a successful lookup is
// remembered; a failed one is repeated on the next call.
const CLSID* PngEncoder() {
    static CLSID clsid{};
    static bool found = false;
    if (!found) {
        UINT count = 0, size = 0;
        Gdiplus::GetImageEncodersSize(&count, &size);
        // Sized in bytes, not in codecs: the strings that the entries point to, such as MimeType,
        // lie in the same block.
        std::vector<BYTE> buffer(size);
        auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
        Gdiplus::GetImageEncoders(count, size, codecs);
        for (UINT i = 0; i < count; ++i) {
            if (std::wstring(codecs[i].MimeType) == L"image/png") {
                clsid = codecs[i].Clsid;
                found = true;
            }
        }
    }
    return found ? &clsid : nullptr;
}

// Takes the picture by value: the bitmap writes through the pointer it is given.
bool SavePng(std::vector<std::uint32_t> image, int width, int height, const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // The bitmap uses the vector's memory without copying it, so the vector must outlive it. The
    // positive stride means rows from the top.
    Gdiplus::Bitmap bitmap(width, height, width * 4, Gdiplus::PixelFormat32bppRGB,
                           reinterpret_cast<BYTE*>(image.data()));
    const CLSID* png = PngEncoder();
    return png != nullptr && bitmap.Save(path.wstring().c_str(), png) == Gdiplus::Ok;
}

// Must be declared before any GDI+ object in a scope, so that it is destroyed after them. A copy
// would shut the same token down twice.
struct GdiplusSession {
    ULONG_PTR token = 0;
    GdiplusSession() {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token, &input, nullptr);
    }
    ~GdiplusSession() {
        if (token != 0) Gdiplus::GdiplusShutdown(token);
    }
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;
};

int Channel(std::uint32_t p, int shift) {
    return static_cast<int>((p >> shift) & 0xFF);
}

} // namespace

std::vector<std::uint32_t> ReadWindowPixels(HWND window, int width, int height) {
    HDC screen = GetDC(window);
    HDC copy = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    const auto* p = static_cast<const std::uint32_t*>(bits);
    // Rows of 32-bit pixels need no padding, so the picture is one unbroken run of words. It is
    // copied out because the bits go with the bitmap.
    std::vector<std::uint32_t> out(p, p + static_cast<std::size_t>(width) * height);
    for (std::uint32_t& v : out)
        v &= 0xFFFFFF;
    // A bitmap can't be deleted while it is selected into a device context.
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, screen);
    return out;
}

std::filesystem::path GoldenDirBeside(const char* sourceFile) {
    namespace fs = std::filesystem;
    const fs::path source(sourceFile);
    std::error_code ec;
    if (source.is_absolute()) return source.parent_path() / "golden";
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // With the program at /b/out/bin/t and the source ../src/t.cpp, this gives
        // /b/out/../src/golden, which is then normalised to /b/src/golden.
        const fs::path dir = exe.parent_path().parent_path() / source.parent_path() / "golden";
        if (fs::is_directory(dir, ec)) return fs::weakly_canonical(dir, ec);
    }
    return fs::current_path(ec) / "golden";
}

// The gtest macros return from this function only, so the calling test runs on after a failure or
// skip.
void ComparePictureWithGolden(const std::vector<std::uint32_t>& image, int width, int height,
                              const std::filesystem::path& golden, const std::filesystem::path& actual,
                              int tolerance, int allowed) {
    GdiplusSession gdiplus;
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(SavePng(image, width, height, golden)) << golden;
        GTEST_SKIP() << "golden image rewritten: " << golden;
    }
    int differing = 0;
    {
        Gdiplus::Bitmap want(golden.wstring().c_str());
        if (want.GetLastStatus() != Gdiplus::Ok || want.GetWidth() == 0) {
            SavePng(image, width, height, actual);
            FAIL() << "no golden image " << golden << "; the actual one is " << actual;
        }
        ASSERT_EQ(static_cast<int>(want.GetWidth()), width);
        ASSERT_EQ(static_cast<int>(want.GetHeight()), height);
        ASSERT_GE(image.size(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Gdiplus::Color c;
                want.GetPixel(x, y, &c);
                const std::uint32_t p = image[static_cast<std::size_t>(y) * width + x];
                // The largest channel difference decides: 10,20,30 against 0x0A1821 (10,24,33)
                // gives 4, which counts at tolerance 3 but not at 4.
                const int worst = std::max({std::abs(static_cast<int>(c.GetR()) - Channel(p, 16)),
                                            std::abs(static_cast<int>(c.GetG()) - Channel(p, 8)),
                                            std::abs(static_cast<int>(c.GetB()) - Channel(p, 0))});
                if (worst > tolerance) ++differing;
            }
        }
    }
    if (differing > allowed) {
        SavePng(image, width, height, actual);
        FAIL() << differing << " pixels differ from " << golden << "; the actual picture is " << actual;
    }
}

} // namespace goldentest
