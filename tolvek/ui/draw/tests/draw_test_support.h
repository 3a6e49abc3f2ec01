// Helpers of the drawing tests: pixels of a bitmap, golden images, the rebar-symbol font's
// bytes, and a stand-in for the host program that answers the font family request.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/ui/draw/gdi_plus_font.h"

namespace drawtest {

// Where the build keeps this program's files. draw_test_paths.cpp names them, so that the sources
// including this header carry none of the clone's paths and stay in the compiler cache from
// clone to clone.
std::string DrawTestDir();
std::string DrawOutputDir();
std::string DrawDodiFont();

using namespace Gdiplus;

inline ARGB Pixel(const Bitmap& b, int x, int y) {
    Color c;
    b.GetPixel(x, y, &c);
    return c.GetValue();
}

inline bool Inked(ARGB p) { return ((p >> 16) & 0xff) < 200 || ((p >> 8) & 0xff) < 200 || (p & 0xff) < 200; }

// Pixels in the rectangle (the whole bitmap when its width is 0) that the test holds.
inline int Count(const Bitmap& b, const std::function<bool(ARGB)>& test, Rect r = Rect(0, 0, 0, 0)) {
    if (r.Width == 0) r = Rect(0, 0, static_cast<INT>(b.GetWidth()), static_cast<INT>(b.GetHeight()));
    int n = 0;
    for (int y = r.Y; y < r.Y + r.Height; ++y)
        for (int x = r.X; x < r.X + r.Width; ++x)
            n += test(Pixel(b, x, y)) ? 1 : 0;
    return n;
}

inline std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

inline CLSID PngEncoder() {
    UINT count = 0, size = 0;
    GetImageEncodersSize(&count, &size);
    std::vector<unsigned char> buffer(size);
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    GetImageEncoders(count, size, codecs);
    for (UINT i = 0; i < count; ++i)
        if (std::wstring(codecs[i].MimeType) == L"image/png") return codecs[i].Clsid;
    ADD_FAILURE() << "no PNG encoder";
    return CLSID{};
}

// Compares with tests/golden/<name>.png: at most 0.5% of the pixels may differ, each channel
// by up to 24 (text rasterises slightly differently between font versions). With
// QUARNEL_UPDATE_GOLDEN=1 the golden file is written instead; a failing comparison leaves
// the actual image in the build tree as <name>.actual.png.
inline void ExpectGolden(Bitmap& actual, const std::string& name) {
    const std::string path = DrawTestDir() + "/golden/" + name + ".png";
    const CLSID png = PngEncoder();
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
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
            const ARGB a = Pixel(actual, static_cast<int>(x), static_cast<int>(y));
            const ARGB g = Pixel(golden, static_cast<int>(x), static_cast<int>(y));
            for (int s = 0; s < 32; s += 8)
                if (std::abs(static_cast<int>((a >> s) & 0xff) - static_cast<int>((g >> s) & 0xff)) > 24) {
                    ++differing;
                    break;
                }
        }
    const int allowed = static_cast<int>(actual.GetWidth() * actual.GetHeight() / 200);
    EXPECT_LE(differing, allowed) << name;
    if (differing > allowed) {
        const std::string out = DrawOutputDir() + "/" + name + ".actual.png";
        actual.Save(Wide(out).c_str(), &png);
        ADD_FAILURE() << "actual image written to " << out;
    }
}

inline std::vector<char> DodiBytes() {
    std::ifstream in(DrawDodiFont(), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// The host program as the library sees it: an application object whose main window answers
// message 0x414 (wParam 1, lParam 3) with its family of the rebar-symbol font, made once from
// the font's bytes. Installed for the life of the object; counts the requests it answers.
class HostDouble {
public:
    explicit HostDouble(bool withFont = true) {
        if (withFont) {
            const std::vector<char> bytes = DodiBytes();
            family_ = ui::LoadPrivateFontFamily(bytes.data(), static_cast<int>(bytes.size()));
        }
        WNDCLASSW wc{};
        if (!GetClassInfoW(nullptr, L"UiDrawHostDouble", &wc)) {
            wc.lpfnWndProc = &HostDouble::Proc;
            wc.lpszClassName = L"UiDrawHostDouble";
            RegisterClassW(&wc);
        }
        window_ = CreateWindowExW(0, L"UiDrawHostDouble", L"host", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        app_.main = window_;
        previous_ = sys::AppInstance();
        sys::SetAppInstance(&app_);
    }
    ~HostDouble() {
        sys::SetAppInstance(previous_);
        DestroyWindow(window_);
    }
    HostDouble(const HostDouble&) = delete;
    HostDouble& operator=(const HostDouble&) = delete;

    const FontFamily* Family() const { return family_.get(); }
    int requests = 0;

private:
    struct App : test::FakeApplication {
        HWND GetMainWindow() override { return main; }
        HWND main = nullptr;
    };

    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<HostDouble*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == ui::kHostServiceMessage && wParam == 1 && lParam == 3 && self != nullptr) {
            ++self->requests;
            return reinterpret_cast<LRESULT>(self->family_.get());
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    std::unique_ptr<FontFamily> family_;
    HWND window_ = nullptr;
    App app_;
    sys::Application* previous_ = nullptr;
};

} // namespace drawtest
