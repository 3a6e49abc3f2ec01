// Golden images of painted windows, shared by the tests of the controls, the dialogs and the
// toolkit's forms: a window and its visible descendants, each read from its own window DC,
// laid into one picture and compared with a PNG kept in golden/ beside the test. Text depends
// on the installed fonts, so a small per-channel tolerance and a few differing pixels are
// allowed. QUARNEL_UPDATE_GOLDEN=1 rewrites the reference; a failing comparison leaves the
// actual picture and a map of the differing pixels (red) in the folder the caller names.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"

namespace windowgolden {

// A 32-bit top-down DIB section in a memory DC, magenta where nothing was laid.
class Picture {
public:
    Picture(int width, int height) : width_(width), height_(height) {
        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = width;
        bmi.bmiHeader.biHeight = -height;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<std::uint32_t*>(bits);
        old_ = SelectObject(dc_, bitmap_);
        if (bits_ != nullptr)
            std::fill(bits_, bits_ + static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                      0xFF00FFu);
    }
    ~Picture() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Valid() const { return bits_ != nullptr; }
    HDC Dc() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t& At(int x, int y) {
        return bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                     static_cast<std::size_t>(x)];
    }

private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

// Lays window w (its whole window rectangle) and its visible descendants, bottom of the Z
// order first, into the picture; `origin` is the screen point of the picture's corner.
inline void Composite(Picture& picture, HWND w, POINT origin) {
    RECT r{};
    GetWindowRect(w, &r);
    HDC dc = GetWindowDC(w);
    BitBlt(picture.Dc(), r.left - origin.x, r.top - origin.y, r.right - r.left, r.bottom - r.top, dc, 0, 0,
           SRCCOPY);
    ReleaseDC(w, dc);
    for (HWND child = GetWindow(GetWindow(w, GW_CHILD), GW_HWNDLAST); child;
         child = GetWindow(child, GW_HWNDPREV))
        if (IsWindowVisible(child)) Composite(picture, child, origin);
}

// golden/ beside a test source, given its __FILE__: the compiler saw that path relative to
// the build folder (the program's parent folder) unless it was absolute.
inline std::filesystem::path GoldenDirBeside(const char* sourceFile) {
    namespace fs = std::filesystem;
    const fs::path source(sourceFile);
    std::vector<fs::path> candidates;
    if (source.is_absolute()) candidates.push_back(source.parent_path() / "golden");
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) candidates.push_back(exe.parent_path().parent_path() / source.parent_path() / "golden");
    candidates.push_back(fs::current_path(ec) / "golden");
    for (const fs::path& p : candidates)
        if (fs::is_directory(p, ec)) return fs::weakly_canonical(p, ec);
    return candidates.front();
}

inline const CLSID* PngEncoder() {
    static CLSID clsid{};
    static bool found = false;
    if (!found) {
        UINT count = 0, size = 0;
        Gdiplus::GetImageEncodersSize(&count, &size);
        std::vector<std::uint8_t> buffer(size);
        auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
        Gdiplus::GetImageEncoders(count, size, codecs);
        for (UINT i = 0; i < count; ++i)
            if (std::wstring(codecs[i].MimeType) == L"image/png") {
                clsid = codecs[i].Clsid;
                found = true;
            }
    }
    return found ? &clsid : nullptr;
}

inline bool SavePng(Picture& picture, const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    Gdiplus::Bitmap bitmap(picture.Width(), picture.Height(), picture.Width() * 4,
                           Gdiplus::PixelFormat32bppRGB, reinterpret_cast<BYTE*>(&picture.At(0, 0)));
    const CLSID* png = PngEncoder();
    return png != nullptr && bitmap.Save(path.wstring().c_str(), png) == Gdiplus::Ok;
}

// Compares the picture with golden/<name>.png of `goldenDir`: at most `allowed` pixels may
// differ by more than `tolerance` in a channel.
inline void ExpectMatchesGolden(Picture& picture, const std::filesystem::path& goldenDir,
                                const std::filesystem::path& actualDir, const std::string& name, int tolerance,
                                int allowed) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(picture.Valid());
    const fs::path golden = goldenDir / (name + ".png");
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(SavePng(picture, golden)) << golden;
        GTEST_SKIP() << "golden image rewritten: " << golden;
    }
    Gdiplus::Bitmap want(golden.wstring().c_str());
    if (want.GetLastStatus() != Gdiplus::Ok || want.GetWidth() == 0) {
        SavePng(picture, actualDir / (name + ".png"));
        FAIL() << "no golden image " << golden << "; the actual one is in " << actualDir;
    }
    ASSERT_EQ(static_cast<int>(want.GetWidth()), picture.Width());
    ASSERT_EQ(static_cast<int>(want.GetHeight()), picture.Height());
    Picture diff(picture.Width(), picture.Height());
    ASSERT_TRUE(diff.Valid());
    int differing = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            Gdiplus::Color c;
            want.GetPixel(x, y, &c);
            const std::uint32_t got = picture.At(x, y);
            const int worst =
                std::max({std::abs(static_cast<int>(c.GetR()) - static_cast<int>((got >> 16) & 0xFF)),
                          std::abs(static_cast<int>(c.GetG()) - static_cast<int>((got >> 8) & 0xFF)),
                          std::abs(static_cast<int>(c.GetB()) - static_cast<int>(got & 0xFF))});
            diff.At(x, y) = worst > tolerance ? 0xFF0000u : 0xFFFFFFu;
            if (worst > tolerance) ++differing;
        }
    if (differing > allowed) {
        SavePng(picture, actualDir / (name + ".png"));
        SavePng(diff, actualDir / (name + "-diff.png"));
        FAIL() << differing << " pixels differ from " << golden << "; the actual image is in " << actualDir;
    }
}

} // namespace windowgolden
