// Golden images of the basic controls' look: buttons of every kind and state, statics, edit
// fields and scroll bars, each scene painted by the controls on a grey dialog-like window.
// Every window keeps its own pixels on the null driver, so the picture is laid together from
// the window DC of the scene window and of each window on it. Text depends on the installed
// "宋体" face, so a small tolerance is allowed. The PNG files are read and written through
// the layer's GDI+. QUARNEL_UPDATE_GOLDEN=1 rewrites them; a failing run leaves the actual
// picture in the temporary folder.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/controls/tests/basic_fixture.h"
#include "platform/gdi/tests/canvas.h"

namespace {

using namespace ctltest;

// golden/ beside this file: the compiler saw its path relative to the build folder (the
// program's parent folder) unless it was absolute.
std::filesystem::path GoldenDir() {
    namespace fs = std::filesystem;
    const fs::path source(__FILE__);
    std::error_code ec;
    if (source.is_absolute()) return source.parent_path() / "golden";
    // The link names the running program. The first parent_path drops the file name and the second
    // goes up from the build folder: /a/out/tests gives /a, to which the source's relative folder
    // is added.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path dir = exe.parent_path().parent_path() / source.parent_path() / "golden";
        if (fs::is_directory(dir, ec)) return fs::weakly_canonical(dir, ec);
    }
    // This last choice is returned without a check that it exists; a wrong folder shows up later
    // as a missing golden image.
    return fs::current_path(ec) / "golden";
}

// Finds the encoder by its MIME type and keeps a copy of its CLSID for later calls; a search that
// found nothing is repeated on the next call. GDI+ must have been started before.
const CLSID* PngEncoder() {
    static CLSID clsid{};
    static bool found = false;
    if (!found) {
        UINT count = 0, size = 0;
        Gdiplus::GetImageEncodersSize(&count, &size);
        // The size is in bytes and covers more than the array: the strings its entries point to,
        // MimeType among them, lie in the same buffer. It must therefore live until the loop is
        // done.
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

bool SavePng(Canvas& c, const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // The bitmap uses the canvas's pixels in place, with 4 bytes a pixel and width x 4 a row, so
    // the canvas must outlive it.
    Gdiplus::Bitmap bitmap(c.width, c.height, c.width * 4, Gdiplus::PixelFormat32bppRGB,
                           reinterpret_cast<BYTE*>(&c.Raw(0, 0)));
    const CLSID* png = PngEncoder();
    return png && bitmap.Save(path.wstring().c_str(), png) == Gdiplus::Ok;
}

// The fatal checks and the skip return from this function only, so Scene still destroys its window
// afterwards.
void CompareWithGolden(Canvas& got, const std::string& name) {
    const std::filesystem::path golden = GoldenDir() / (name + ".png");
    const std::filesystem::path actual =
        std::filesystem::temp_directory_path() / "quarnel-controls-golden" / (name + ".png");
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    if (update && *update == '1') {
        ASSERT_TRUE(SavePng(got, golden)) << golden;
        // Reporting a skip keeps a run that rewrote the image from counting as a passed
        // comparison.
        GTEST_SKIP() << "golden image rewritten: " << golden;
    }
    Gdiplus::Bitmap want(golden.wstring().c_str());
    // The Bitmap constructor reports a failed load through its status and not by an exception, so
    // this must be asked before any pixel is read.
    if (want.GetLastStatus() != Gdiplus::Ok || want.GetWidth() == 0) {
        SavePng(got, actual);
        FAIL() << "no golden image " << golden << "; the actual one is " << actual;
    }
    // Equal sizes are needed before the loops, which use the same x and y in both pictures.
    ASSERT_EQ(static_cast<int>(want.GetWidth()), got.width);
    ASSERT_EQ(static_cast<int>(want.GetHeight()), got.height);
    // Both limits are inclusive: a channel that is off by 24 passes and by 25 counts, and 40 such
    // pixels pass while 41 fail.
    const int tolerance = 24;
    const int allowed = 40;
    int differing = 0;
    for (int y = 0; y < got.height; ++y) {
        for (int x = 0; x < got.width; ++x) {
            Gdiplus::Color c;
            want.GetPixel(x, y, &c);
            const std::uint32_t p = got.Raw(x, y);
            // The canvas pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
            // The largest channel difference decides, not the sum, so 20 in all three channels
            // still passes.
            const int worst =
                std::max({std::abs(static_cast<int>(c.GetR()) - static_cast<int>((p >> 16) & 0xFF)),
                          std::abs(static_cast<int>(c.GetG()) - static_cast<int>((p >> 8) & 0xFF)),
                          std::abs(static_cast<int>(c.GetB()) - static_cast<int>(p & 0xFF))});
            if (worst > tolerance) ++differing;
        }
    }
    if (differing > allowed) {
        SavePng(got, actual);
        FAIL() << differing << " pixels differ from " << golden << "; the actual picture is " << actual;
    }
}

// Lays window w (its whole window rectangle) and its visible descendants, bottom to top, into
// the canvas whose corner lies at the screen point `origin`.
void Composite(Canvas& canvas, HWND w, POINT origin) {
    RECT r{};
    GetWindowRect(w, &r);
    // The window DC includes the frame and the window's own scroll bars, which a client DC would
    // leave out. Its point 0,0 matches the corner from GetWindowRect, so a window at 60,60 with
    // the origin at 50,50 lands at 10,10.
    HDC dc = GetWindowDC(w);
    BitBlt(canvas.dc, r.left - origin.x, r.top - origin.y, r.right - r.left, r.bottom - r.top, dc, 0, 0,
           SRCCOPY);
    ReleaseDC(w, dc);
    // The walk goes from the lowest sibling upwards, so a higher window overwrites those below it.
    // A hidden child is skipped together with its descendants.
    for (HWND c = GetWindow(GetWindow(w, GW_CHILD), GW_HWNDLAST); c; c = GetWindow(c, GW_HWNDPREV))
        if (IsWindowVisible(c)) Composite(canvas, c, origin);
}

// Leaves all to the default procedure, which erases the background with the class brush and so
// supplies the grey.
LRESULT CALLBACK FaceProc(HWND hwnd, UINT m, WPARAM w, LPARAM l) {
    return DefWindowProcW(hwnd, m, w, l);
}

// Each test passes Scene a function that fills a fresh window; Scene then paints, collects and
// compares it. A test calls Scene once, because gdiplus_ has room for one startup token.
class BasicGolden : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // A class name can be registered only once in a process, so the static runs this for the
        // first test and keeps the result for the later ones.
        static const bool registered = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = FaceProc;
            // A system colour stands for a brush when its index plus 1 is cast to HBRUSH; the 1
            // keeps index 0 apart from a null brush.
            wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
            wc.lpszClassName = L"CtlGoldenFace";
            return RegisterClassW(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
    }

    void TearDown() override {
        // A token of 0 means that startup never succeeded, so there is nothing to shut down.
        if (gdiplus_) Gdiplus::GdiplusShutdown(gdiplus_);
        ControlTest::TearDown();
    }

    // Builds a scene on a fresh grey window and compares its client area with the golden file.
    void Scene(const std::string& name, int width, int height, const std::function<void(HWND)>& build) {
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::GdiplusStartup(&gdiplus_, &input, nullptr), Gdiplus::Ok);
        // A popup without a border has a client area as large as the window, so width and height
        // are also the size of the picture.
        HWND face = Make(WS_POPUP | WS_VISIBLE, 50, 50, width, height, nullptr, 0, L"CtlGoldenFace");
        ASSERT_NE(face, nullptr);
        build(face);
        // RDW_UPDATENOW paints the whole tree before the call returns, so states set by build are
        // on the windows when their pixels are read.
        RedrawWindow(face, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        wmtest::Pump();
        // Magenta stands out wherever no window was laid, so a gap in the scene shows up in the
        // comparison.
        Canvas canvas(width, height, RGB(255, 0, 255));
        POINT origin{0, 0};
        ClientToScreen(face, &origin);
        Composite(canvas, face, origin);
        CompareWithGolden(canvas, name);
        DestroyWindow(face);
    }

    ULONG_PTR gdiplus_ = 0;

    // The parent destroys these children along with itself, so a scene need not keep their
    // handles.
    static HWND Child(HWND parent, LPCWSTR cls, DWORD style, int x, int y, int cx, int cy, LPCWSTR text = L"",
                      DWORD exStyle = 0) {
        return CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, parent,
                               nullptr, nullptr, nullptr);
    }
};

TEST_F(BasicGolden, Buttons) {
    Scene("buttons", 300, 200, [](HWND f) {
        Child(f, L"BUTTON", BS_DEFPUSHBUTTON, 10, 10, 75, 23, L"确定");
        Child(f, L"BUTTON", BS_PUSHBUTTON, 95, 10, 75, 23, L"取消");
        HWND pushed = Child(f, L"BUTTON", BS_PUSHBUTTON, 180, 10, 75, 23, L"按下");
        // Shows the pressed look without any mouse input.
        SendMessageW(pushed, BM_SETSTATE, TRUE, 0);
        HWND off = Child(f, L"BUTTON", BS_PUSHBUTTON, 10, 40, 75, 23, L"禁用");
        EnableWindow(off, FALSE);
        HWND focused = Child(f, L"BUTTON", BS_PUSHBUTTON, 95, 40, 75, 23, L"焦点");
        SetFocus(focused);
        Child(f, L"BUTTON", BS_AUTOCHECKBOX, 10, 75, 80, 16, L"底面");
        HWND on = Child(f, L"BUTTON", BS_AUTOCHECKBOX, 95, 75, 80, 16, L"侧面");
        SendMessageW(on, BM_SETCHECK, BST_CHECKED, 0);
        HWND grey = Child(f, L"BUTTON", BS_AUTO3STATE, 180, 75, 80, 16, L"顶面");
        SendMessageW(grey, BM_SETCHECK, BST_INDETERMINATE, 0);
        Child(f, L"BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, 10, 100, 80, 16, L"左");
        HWND radio = Child(f, L"BUTTON", BS_AUTORADIOBUTTON, 95, 100, 80, 16, L"右");
        SendMessageW(radio, BM_SETCHECK, BST_CHECKED, 0);
        HWND offBox = Child(f, L"BUTTON", BS_AUTOCHECKBOX, 180, 100, 80, 16, L"不可");
        SendMessageW(offBox, BM_SETCHECK, BST_CHECKED, 0);
        EnableWindow(offBox, FALSE);
        Child(f, L"BUTTON", BS_GROUPBOX, 10, 125, 280, 65, L"补充量");
        // Its place, from y 150 to 166, lies inside the group box, which spans 125 to 190.
        Child(f, L"BUTTON", BS_AUTOCHECKBOX | BS_LEFTTEXT, 20, 150, 100, 16, L"左侧文字");
    });
}

TEST_F(BasicGolden, Statics) {
    Scene("statics", 260, 150, [](HWND f) {
        Child(f, L"STATIC", SS_LEFT, 10, 10, 240, 16, L"楼栋名称 left");
        Child(f, L"STATIC", SS_CENTER, 10, 30, 240, 16, L"居中 centre");
        // SS_CENTERIMAGE centres the line vertically, which the extra height of 24 makes visible.
        Child(f, L"STATIC", SS_RIGHT | SS_CENTERIMAGE, 10, 50, 240, 24, L"右对齐 right");
        HWND off = Child(f, L"STATIC", SS_LEFT, 10, 80, 240, 16, L"禁用的文字");
        EnableWindow(off, FALSE);
        Child(f, L"STATIC", SS_ETCHEDHORZ, 10, 105, 240, 2);
        Child(f, L"STATIC", SS_ETCHEDFRAME, 10, 115, 100, 25);
        Child(f, L"STATIC", SS_LEFT, 120, 115, 130, 30, L"长的文字会在这里自动换行显示");
    });
}

TEST_F(BasicGolden, Edits) {
    Scene("edits", 300, 220, [](HWND f) {
        Child(f, L"EDIT", ES_AUTOHSCROLL | WS_BORDER, 10, 10, 130, 20, L"楼栋 A-1");
        // ES_NOHIDESEL keeps the selection painted although the field never gets the focus; 0..6
        // below marks "HRB400".
        HWND sel = Child(f, L"EDIT", ES_AUTOHSCROLL | ES_NOHIDESEL, 150, 10, 130, 20, L"HRB400 4Φ25",
                         WS_EX_CLIENTEDGE);
        SendMessageW(sel, EM_SETSEL, 0, 6);
        Child(f, L"EDIT", ES_RIGHT | WS_BORDER, 10, 40, 130, 20, L"800");
        Child(f, L"EDIT", ES_CENTER | ES_READONLY | WS_BORDER, 150, 40, 130, 20, L"只读");
        HWND off = Child(f, L"EDIT", WS_BORDER, 10, 70, 130, 20, L"禁用");
        EnableWindow(off, FALSE);
        // Six lines do not fit in a height of 70, so the scroll bar has something to show.
        Child(f, L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER, 10, 100, 270, 70,
              L"第一行\r\n第二行 second line\r\n第三行\r\n第四行\r\n第五行\r\n第六行");
        Child(f, L"EDIT", ES_MULTILINE | WS_BORDER, 10, 178, 270, 36,
              L"a wrapped multi-line field wraps its words at the edge");
    });
}

TEST_F(BasicGolden, ScrollBars) {
    Scene("scroll_bars", 260, 200, [](HWND f) {
        HWND v = Child(f, L"SCROLLBAR", SBS_VERT, 10, 10, 17, 180);
        // The page of 20 is about a fifth of the 101 positions and sets the thumb's length. The
        // highest reachable position is 100 - 20 + 1 = 81, so 40 puts the thumb near the middle.
        SCROLLINFO si{sizeof si, SIF_ALL, 0, 100, 20, 40, 0};
        SetScrollInfo(v, SB_CTL, &si, TRUE);
        HWND h = Child(f, L"SCROLLBAR", SBS_HORZ, 40, 10, 200, 17);
        SetScrollInfo(h, SB_CTL, &si, TRUE);
        Child(f, L"SCROLLBAR", SBS_HORZ, 40, 35, 200, 17); // empty range: disabled look
        // These bars belong to the window's own frame, unlike the SCROLLBAR controls above, so
        // this covers the other way of drawing them.
        HWND w = CreateWindowExW(WS_EX_CLIENTEDGE, L"CtlGoldenFace", L"",
                                 WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 40, 65, 200, 125, f,
                                 nullptr, nullptr, nullptr);
        SCROLLINFO wi{sizeof wi, SIF_ALL, 0, 9, 5, 0, 0};
        SetScrollInfo(w, SB_VERT, &wi, TRUE);
        SetScrollInfo(w, SB_HORZ, &wi, TRUE);
        // Only the left arrow is disabled; the right arrow keeps its normal look, so both appear
        // on one bar.
        EnableScrollBar(w, SB_HORZ, ESB_DISABLE_LTUP);
    });
}

} // namespace
