// Test helpers for the tree view, image list and menu tests: a parent window that records
// the notices it gets (WM_NOTIFY codes with the items they name, WM_COMMAND, menu messages)
// and may answer them, bounded message pumps, reading a window's pixels, and golden images
// kept as PNG files in tests/golden/ (QUARNEL_UPDATE_GOLDEN=1 rewrites them).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"

namespace tmtest {

constexpr DWORD kLongWait = 10000; // bounds every wait that is expected to end

// One notice the parent received.
struct Notice {
    UINT message = 0; // WM_NOTIFY, WM_COMMAND, WM_INITMENUPOPUP, WM_CONTEXTMENU...
    UINT code = 0;    // the WM_NOTIFY code
    HTREEITEM item = nullptr;    // the item named (itemNew, the changed item, the drawn item)
    HTREEITEM oldItem = nullptr; // itemOld of NMTREEVIEWW
    UINT action = 0;
    UINT stage = 0;    // custom-draw stage
    UINT state = 0;    // the new state (item changes) or the custom-draw item state
    WPARAM wParam = 0; // for other messages
    LPARAM lParam = 0;
    std::wstring text; // the label of a label-edit notice
    bool textNull = false;
};

// What the parent answers to a WM_NOTIFY (default 0); set per test.
using NotifyHook = std::function<LRESULT(NMHDR*)>;

struct Recorder {
    std::vector<Notice> notices;
    NotifyHook hook;
    std::function<void(HWND, WPARAM, LPARAM)> onIdle; // WM_ENTERIDLE
    bool recordCustomDraw = false;
    static Recorder& Get() {
        static Recorder r;
        return r;
    }
    // The WM_NOTIFY codes seen, in order (custom draw left out unless recorded).
    std::vector<UINT> Codes() const {
        std::vector<UINT> out;
        for (const Notice& n : notices)
            if (n.message == WM_NOTIFY) out.push_back(n.code);
        return out;
    }
};

inline void RecordNotify(NMHDR* header) {
    Recorder& r = Recorder::Get();
    Notice n;
    n.message = WM_NOTIFY;
    n.code = header->code;
    switch (header->code) {
    case TVN_SELCHANGINGW:
    case TVN_SELCHANGEDW:
    case TVN_ITEMEXPANDINGW:
    case TVN_ITEMEXPANDEDW: {
        auto* nm = reinterpret_cast<NMTREEVIEWW*>(header);
        n.item = nm->itemNew.hItem;
        n.oldItem = nm->itemOld.hItem;
        n.action = nm->action;
        n.state = nm->itemNew.state;
        break;
    }
    case TVN_DELETEITEMW:
        n.item = reinterpret_cast<NMTREEVIEWW*>(header)->itemOld.hItem;
        break;
    case TVN_ITEMCHANGINGW:
    case TVN_ITEMCHANGEDW: {
        auto* ch = reinterpret_cast<NMTVITEMCHANGE*>(header);
        n.item = ch->hItem;
        n.state = ch->uStateNew;
        break;
    }
    case TVN_BEGINLABELEDITW:
    case TVN_ENDLABELEDITW: {
        auto* di = reinterpret_cast<NMTVDISPINFOW*>(header);
        n.item = di->item.hItem;
        n.textNull = di->item.pszText == nullptr;
        if (di->item.pszText) n.text = di->item.pszText;
        break;
    }
    case TVN_KEYDOWN:
        n.wParam = reinterpret_cast<NMTVKEYDOWN*>(header)->wVKey;
        break;
    case NM_CUSTOMDRAW: {
        if (!r.recordCustomDraw) return;
        auto* cd = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
        n.stage = cd->nmcd.dwDrawStage;
        n.item = reinterpret_cast<HTREEITEM>(cd->nmcd.dwItemSpec);
        n.state = cd->nmcd.uItemState;
        break;
    }
    default:
        break;
    }
    r.notices.push_back(n);
}

inline LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Recorder& r = Recorder::Get();
    switch (msg) {
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        RecordNotify(header);
        return r.hook ? r.hook(header) : 0;
    }
    case WM_COMMAND:
    case WM_INITMENUPOPUP:
    case WM_CONTEXTMENU: {
        Notice n;
        n.message = msg;
        n.wParam = wParam;
        n.lParam = lParam;
        r.notices.push_back(n);
        return 0;
    }
    case WM_ENTERIDLE:
        if (r.onIdle) r.onIdle(hwnd, wParam, lParam);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

inline void RegisterParentClass() {
    static bool done = false;
    if (done) return;
    WNDCLASSW wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ParentProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = L"CtlTreeMenuParent";
    RegisterClassW(&wc);
    done = true;
}

// Runs the thread's messages that are waiting now.
inline void Pump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Pumps until `done` holds or kLongWait passed.
inline bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        Pump();
        if (done()) return true;
        if (GetTickCount64() - start > kLongWait) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Every test starts on the null driver with an empty recorder and a parent window at
// (100, 100) on the screen, active and focused.
class ControlTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(PlatformUseNullDriver());
        RegisterParentClass();
        Recorder::Get() = Recorder{};
        parent_ = CreateWindowExW(0, L"CtlTreeMenuParent", L"parent", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300,
                                  nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent_, nullptr);
        SetActiveWindow(parent_);
        SetFocus(parent_);
        Pump();
    }
    void TearDown() override {
        Recorder::Get().hook = nullptr;
        Recorder::Get().onIdle = nullptr;
        if (IsWindow(parent_)) DestroyWindow(parent_);
        ReleaseCapture();
        Pump();
        Recorder::Get() = Recorder{};
    }
    // A click of the left (or right) button at a client point of `hwnd`, as the display
    // would deliver it.
    static void Click(HWND hwnd, POINT client, UINT vk = VK_LBUTTON) {
        POINT s = client;
        ClientToScreen(hwnd, &s);
        PlatformInjectMouseMove(s.x, s.y, 0);
        PlatformInjectMouseButton(vk, TRUE, 0);
        PlatformInjectMouseButton(vk, FALSE, 0);
        Pump();
    }
    static void Key(UINT vk) {
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
        Pump();
    }

    HWND parent_ = nullptr;
};

// ---- pixels ----

// A 32-bit top-down DIB section in a memory DC.
struct Pixels {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;

    Pixels(int w, int h, COLORREF fill = RGB(255, 255, 255)) : width(w), height(h) {
        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = w;
        bmi.bmiHeader.biHeight = -h;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        void* p = nullptr;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<std::uint32_t*>(p);
        previous = SelectObject(dc, bitmap);
        const RECT all{0, 0, w, h};
        HBRUSH b = CreateSolidBrush(fill);
        FillRect(dc, &all, b);
        DeleteObject(b);
    }
    ~Pixels() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    COLORREF At(int x, int y) const {
        const std::uint32_t p = bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    int Count(COLORREF c, const RECT& r) const {
        int n = 0;
        for (int y = std::max<int>(0, r.top); y < std::min<int>(height, r.bottom); ++y)
            for (int x = std::max<int>(0, r.left); x < std::min<int>(width, r.right); ++x)
                n += At(x, y) == c ? 1 : 0;
        return n;
    }
    int Count(COLORREF c) const { return Count(c, RECT{0, 0, width, height}); }
    // Pixels within r that satisfy pred (text is antialiased, so its ink is counted by kind).
    int CountIf(const std::function<bool(COLORREF)>& pred, const RECT& r) const {
        int n = 0;
        for (int y = std::max<int>(0, r.top); y < std::min<int>(height, r.bottom); ++y)
            for (int x = std::max<int>(0, r.left); x < std::min<int>(width, r.right); ++x)
                n += pred(At(x, y)) ? 1 : 0;
        return n;
    }
};

inline bool IsDark(COLORREF c) {
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 240;
}

inline bool IsReddish(COLORREF c) {
    return GetRValue(c) > 180 && GetGValue(c) < 140 && GetBValue(c) < 100;
}

// The client area of a window as it is on its surface now (after it painted).
inline void ReadWindow(HWND hwnd, Pixels& out) {
    UpdateWindow(hwnd);
    HDC dc = GetDC(hwnd);
    BitBlt(out.dc, 0, 0, out.width, out.height, dc, 0, 0, SRCCOPY);
    ReleaseDC(hwnd, dc);
}

// ---- golden images ----

// golden/ beside this file: the compiler saw its path relative to the build folder (the
// program's parent folder) unless it was absolute; ctest runs in the tests folder itself.
inline std::filesystem::path GoldenDir() {
    namespace fs = std::filesystem;
    const fs::path source(__FILE__);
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
        std::vector<unsigned char> buffer(size);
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

inline void SavePng(const Pixels& px, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    Gdiplus::Bitmap bitmap(px.width, px.height, px.width * 4, Gdiplus::PixelFormat32bppRGB,
                           reinterpret_cast<BYTE*>(px.bits));
    ASSERT_NE(PngEncoder(), nullptr);
    bitmap.Save(path.wstring().c_str(), PngEncoder());
}

// Compares with golden/<name>.png: a channel may differ by `tolerance`, and up to `allowed`
// pixels may differ more (text antialiasing depends on the installed fonts). A failing run
// leaves the actual image beside the golden one as <name>.actual.png (not kept).
inline void ExpectGolden(const Pixels& px, const std::string& name, int tolerance = 24, int allowed = 40) {
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    const std::filesystem::path golden = GoldenDir() / (name + ".png");
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        SavePng(px, golden);
        Gdiplus::GdiplusShutdown(token);
        GTEST_SKIP() << "golden image rewritten: " << golden;
    }
    Gdiplus::Bitmap want(golden.wstring().c_str());
    const std::filesystem::path actual = std::filesystem::temp_directory_path() / ("quarnel-" + name + ".actual.png");
    if (want.GetLastStatus() != Gdiplus::Ok || static_cast<int>(want.GetWidth()) != px.width ||
        static_cast<int>(want.GetHeight()) != px.height) {
        SavePng(px, actual);
        Gdiplus::GdiplusShutdown(token);
        FAIL() << "no golden image of this size: " << golden << "; the actual one is " << actual;
    }
    int differing = 0;
    const std::uint32_t* w = want.Words();
    for (int y = 0; y < px.height; ++y) {
        for (int x = 0; x < px.width; ++x) {
            const std::uint32_t a = w[static_cast<std::size_t>(y) * static_cast<std::size_t>(px.width) + x];
            const std::uint32_t b = px.bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(px.width) + x];
            int worst = 0;
            for (int shift = 0; shift <= 16; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                                 static_cast<int>((b >> shift) & 0xFF)));
            if (worst > tolerance) ++differing;
        }
    }
    if (differing > allowed) {
        SavePng(px, actual);
        ADD_FAILURE() << differing << " pixels differ from " << golden << "; the actual image is " << actual;
    }
    Gdiplus::GdiplusShutdown(token);
}

} // namespace tmtest
