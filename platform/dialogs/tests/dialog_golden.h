// Golden images of dialogs: a window and its visible descendants, each read from its own
// window DC after a full redraw, laid into one picture and compared with a PNG in golden/
// beside this file, allowing a small per-channel tolerance and a few differing pixels (text
// depends on the installed fonts). QUARNEL_UPDATE_GOLDEN=1 rewrites the files; a failing
// comparison leaves the actual picture and a difference map in the temporary folder.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"

namespace dlgtest {

// A 32-bit top-down DIB section in a memory DC.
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

// Window w's whole rectangle, then its visible children from the bottom of the Z order up.
inline void Composite(Picture& picture, HWND w, POINT origin) {
    RECT r{};
    GetWindowRect(w, &r);
    HDC dc = GetWindowDC(w);
    BitBlt(picture.Dc(), r.left - origin.x, r.top - origin.y, r.right - r.left, r.bottom - r.top, dc, 0, 0,
           SRCCOPY);
    ReleaseDC(w, dc);
    for (HWND c = GetWindow(GetWindow(w, GW_CHILD), GW_HWNDLAST); c; c = GetWindow(c, GW_HWNDPREV))
        if (IsWindowVisible(c)) Composite(picture, c, origin);
}

// The picture of a window's client area with its children, after a full redraw. The frame
// is left out: it is the display driver's, not the dialog's.
inline std::unique_ptr<Picture> CaptureWindow(HWND w) {
    RedrawWindow(w, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(w, &client);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    auto picture = std::make_unique<Picture>(client.right, client.bottom);
    HDC dc = GetDC(w);
    BitBlt(picture->Dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(w, dc);
    for (HWND c = GetWindow(GetWindow(w, GW_CHILD), GW_HWNDLAST); c; c = GetWindow(c, GW_HWNDPREV))
        if (IsWindowVisible(c)) Composite(*picture, c, origin);
    return picture;
}

inline std::filesystem::path GoldenDir() {
    namespace fs = std::filesystem;
    const fs::path source(__FILE__);
    std::error_code ec;
    std::vector<fs::path> candidates;
    if (source.is_absolute()) candidates.push_back(source.parent_path() / "golden");
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) candidates.push_back(exe.parent_path().parent_path() / source.parent_path() / "golden");
    candidates.push_back(fs::current_path(ec) / "golden");
    for (const fs::path& p : candidates)
        if (fs::is_directory(p, ec)) return fs::weakly_canonical(p, ec);
    return candidates.front();
}

inline bool SavePng(Picture& picture, const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    std::vector<std::uint8_t> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, codecs);
    for (UINT i = 0; i < count; ++i) {
        if (std::wstring(codecs[i].MimeType) != L"image/png") continue;
        Gdiplus::Bitmap bitmap(picture.Width(), picture.Height(), picture.Width() * 4,
                               Gdiplus::PixelFormat32bppRGB, reinterpret_cast<BYTE*>(&picture.At(0, 0)));
        return bitmap.Save(path.wstring().c_str(), &codecs[i].Clsid) == Gdiplus::Ok;
    }
    return false;
}

inline void ExpectMatchesGolden(Picture& picture, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path golden = GoldenDir() / (name + ".png");
    const fs::path actualDir = fs::temp_directory_path() / "quarnel-dialogs-golden";
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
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
    const int tolerance = 24, allowed = 60;
    Picture diff(picture.Width(), picture.Height());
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

} // namespace dlgtest
