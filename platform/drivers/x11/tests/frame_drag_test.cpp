// Frames under real input through the server (XTest): a framed window moved and sized by
// drags on its caption and borders, maximized and restored by double clicks, a floating tool
// window dragged by its small caption and closed by its close box; the server's geometry
// follows the layer's. With QUARNEL_X11_SHOT_FRAMES naming a PNG file, the screen with the
// frames is saved there for a person to look at.
#include <cstdlib>
#include <deque>

#include "platform/drivers/x11/tests/x11_fixture.h"

using namespace x11test;

namespace {

constexpr int kFrame = 4;    // the sizing frame
constexpr int kCaption = 23; // the caption; a tool window's is 17

// Ends a tracking loop that would wait for input that never comes, while it lives.
class Watchdog {
public:
    Watchdog()
        : id_(SetTimer(nullptr, 0, kWait, [](HWND, UINT, UINT_PTR, DWORD) {
              ADD_FAILURE() << "a loop waited for input that never came";
              ReleaseCapture();
          })) {}
    ~Watchdog() { KillTimer(nullptr, id_); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    UINT_PTR id_;
};

// Steps of a drag, each run when the loop has taken the one before: the first when the loop
// starts, the next each time it proposes a rectangle.
std::deque<std::function<void()>>& Steps() {
    static std::deque<std::function<void()>> steps;
    return steps;
}

void RunStep() {
    if (Steps().empty()) return;
    auto step = std::move(Steps().front());
    Steps().pop_front();
    step();
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENTERSIZEMOVE || message == WM_MOVING || message == WM_SIZING) RunStep();
    return RecordingProc(hwnd, message, wParam, lParam);
}

// A view with a little drawing, so the picture shows what a framed window holds.
LRESULT CALLBACK ViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcW(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    HPEN grid = CreatePen(PS_SOLID, 1, RGB(200, 210, 230));
    HGDIOBJ old = SelectObject(dc, grid);
    for (int x = 20; x < r.right; x += 40) {
        MoveToEx(dc, x, 0, nullptr);
        LineTo(dc, x, r.bottom);
    }
    for (int y = 20; y < r.bottom; y += 40) {
        MoveToEx(dc, 0, y, nullptr);
        LineTo(dc, r.right, y);
    }
    SelectObject(dc, old);
    DeleteObject(grid);
    EndPaint(hwnd, &ps);
    return 0;
}

struct FrameDrag : X11Test {
    static void SetUpTestSuite() {
        X11Test::SetUpTestSuite();
        WNDCLASSW wc{};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &FrameProc;
        wc.lpszClassName = L"X11FrameDrag";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        RegisterClassW(&wc);
        wc.style = 0;
        wc.lpfnWndProc = &ViewProc;
        wc.lpszClassName = L"X11FrameView";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        RegisterClassW(&wc);
    }
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped()) return;
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        Steps().clear();
    }
    void TearDown() override {
        Steps().clear();
        X11Test::TearDown();
    }

    HWND Framed(DWORD style, DWORD exStyle, int x, int y, int cx, int cy, const wchar_t* title,
                HWND owner = nullptr) {
        HWND w = CreateWindowExW(exStyle, L"X11FrameDrag", title, style | WS_VISIBLE, x, y, cx, cy, owner, nullptr,
                                 nullptr, nullptr);
        EXPECT_NE(w, nullptr);
        windows.push_back(w);
        return w;
    }
    static RECT Rect(HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        return r;
    }
    static POINT At(HWND w, int x, int y) {
        const RECT r = Rect(w);
        return POINT{r.left + x, r.top + y};
    }
    // The pointer to p, settled: the window under it has heard of it.
    static void PointTo(POINT p) {
        PlatformInjectMouseMove(p.x, p.y, 0);
        PumpFor(60);
    }
    // Presses at p and runs the queue until the press is handled (the loop, when it starts
    // one, ends with the script's last step); a watchdog ends a loop whose input never comes.
    static void PressAndRun(POINT p) {
        PointTo(p);
        Log().Clear();
        Watchdog watchdog;
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PumpUntil([] { return Log().Has(nullptr, WM_EXITSIZEMOVE) || Log().Has(nullptr, WM_SYSCOMMAND); }, kWait);
        PumpFor(100);
    }
    static std::function<void()> MoveTo(POINT p) {
        return [p] { PlatformInjectMouseMove(p.x, p.y, 0); };
    }
    static std::function<void()> Release() {
        return [] { PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0); };
    }
    // The layer's rectangle and the server's agree, and are `want`.
    void ExpectPlaced(HWND w, const RECT& want, const char* what) {
        const RECT got = Rect(w);
        EXPECT_TRUE(got.left == want.left && got.top == want.top && got.right == want.right &&
                    got.bottom == want.bottom)
            << what << ": (" << got.left << "," << got.top << ")-(" << got.right << "," << got.bottom << ")";
        RECT x{};
        ASSERT_TRUE(XGeometry(display, w, &x));
        EXPECT_TRUE(x.left == want.left && x.top == want.top && x.right == want.right && x.bottom == want.bottom)
            << what << " on the server: (" << x.left << "," << x.top << ")-(" << x.right << "," << x.bottom << ")";
    }
    // The messages of a finished loop come in the loop's order.
    static void ExpectLoopOrder(HWND w, WPARAM command, UINT step) {
        std::vector<UINT> seen;
        for (const Msg& m : Log().Of(w, {WM_NCLBUTTONDOWN, WM_SYSCOMMAND, WM_ENTERSIZEMOVE, step,
                                          WM_CAPTURECHANGED, WM_EXITSIZEMOVE}))
            if (seen.empty() || seen.back() != m.message) seen.push_back(m.message);
        const std::vector<UINT> want{WM_NCLBUTTONDOWN, WM_SYSCOMMAND,     WM_ENTERSIZEMOVE,
                                     step,             WM_CAPTURECHANGED, WM_EXITSIZEMOVE};
        EXPECT_EQ(seen, want);
        const auto commands = Log().Of(w, {WM_SYSCOMMAND});
        ASSERT_FALSE(commands.empty());
        EXPECT_EQ(commands.front().wParam, command);
    }
};

TEST_F(FrameDrag, CaptionAndBorderDragsMoveAndSizeAFramedWindow) {
    HWND w = Framed(WS_OVERLAPPEDWINDOW, 0, 100, 100, 420, 300, L"梁设置 — 拖动");
    ASSERT_TRUE(Settle({w}));
    SetForegroundWindow(w);
    PumpFor(100);
    RECT r = Rect(w);

    // The caption: the window follows the pointer.
    const POINT grip = At(w, 150, kFrame + 10);
    Steps() = {MoveTo({grip.x + 40, grip.y + 30}), MoveTo({grip.x + 80, grip.y + 60}), Release()};
    PressAndRun(grip);
    ExpectLoopOrder(w, SC_MOVE | HTCAPTION, WM_MOVING);
    r = RECT{r.left + 80, r.top + 60, r.right + 80, r.bottom + 60};
    ExpectPlaced(w, r, "moved");

    // The bottom-right corner: both edges follow.
    const POINT corner = At(w, 418, 298);
    Steps() = {MoveTo({corner.x + 50, corner.y + 20}), MoveTo({corner.x + 100, corner.y + 50}), Release()};
    PressAndRun(corner);
    ExpectLoopOrder(w, SC_SIZE | WMSZ_BOTTOMRIGHT, WM_SIZING);
    r.right += 100;
    r.bottom += 50;
    ExpectPlaced(w, r, "sized at the corner");
    EXPECT_FALSE(Log().Of(w, {WM_SIZE}).empty());

    // The left border: the left edge follows, the right one stays.
    const POINT left = At(w, 1, 200);
    Steps() = {MoveTo({left.x - 60, left.y + 40}), Release()};
    PressAndRun(left);
    ExpectLoopOrder(w, SC_SIZE | WMSZ_LEFT, WM_SIZING);
    r.left -= 60;
    ExpectPlaced(w, r, "sized at the left border");

    // A double click on the caption maximizes over the work area; another one restores.
    const auto doubleClick = [&](POINT p) {
        PointTo(p);
        Log().Clear();
        Watchdog watchdog;
        for (int i = 0; i < 2; ++i) {
            PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
            PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        }
        PumpUntil([&] { return Log().Of(w, {WM_SYSCOMMAND}).size() >= 2; });
        PumpFor(100);
    };
    doubleClick(At(w, 200, kFrame + 10));
    EXPECT_TRUE(IsZoomed(w));
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    ExpectPlaced(w, work, "maximized");
    doubleClick(At(w, 200, kFrame + 10));
    EXPECT_FALSE(IsZoomed(w));
    ExpectPlaced(w, r, "restored");
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

TEST_F(FrameDrag, FloatingToolWindowFollowsItsSmallCaption) {
    HWND main = Framed(WS_OVERLAPPEDWINDOW, 0, 60, 60, 700, 500, L"Quarnel3D");
    HWND tool = Framed(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW, 500, 200, 220, 180,
                       L"属性", main);
    ASSERT_TRUE(Settle({main, tool}));
    PumpFor(100);
    RECT r = Rect(tool);
    const POINT grip = At(tool, 60, kFrame + 8);
    ASSERT_EQ(SendMessageW(tool, WM_NCHITTEST, 0, MAKELPARAM(grip.x, grip.y)), HTCAPTION);
    Steps() = {MoveTo({grip.x - 60, grip.y + 45}), MoveTo({grip.x - 120, grip.y + 90}), Release()};
    PressAndRun(grip);
    ExpectLoopOrder(tool, SC_MOVE | HTCAPTION, WM_MOVING);
    r = RECT{r.left - 120, r.top + 90, r.right - 120, r.bottom + 90};
    ExpectPlaced(tool, r, "the tool window moved");
    ExpectPlaced(main, RECT{60, 60, 760, 560}, "its owner stayed");

    // Its close box: pushed in while held, WM_CLOSE when released on it. The release comes
    // from a timer, which the button's tracking runs while it waits.
    const POINT close = At(tool, 220 - kFrame - 2 - 6, kFrame + 8);
    ASSERT_EQ(SendMessageW(tool, WM_NCHITTEST, 0, MAKELPARAM(close.x, close.y)), HTCLOSE);
    PointTo(close);
    Log().Clear();
    struct Held {
        static Held& Now() {
            static Held held;
            return held;
        }
        Display* display = nullptr;
        HWND tool = nullptr;
        POINT corner{}; // the close box's top-left pixel, window coordinates
        unsigned long pixel = 0;
    };
    Held& held = Held::Now();
    held = Held{display, tool, POINT{220 - kFrame - 2 - 13, kFrame + 2}, 0};
    const UINT_PTR release = SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        Held& h = Held::Now();
        if (XImage* image = XGetImage(h.display, PlatformX11Window(h.tool), h.corner.x, h.corner.y, 1, 1, AllPlanes,
                                      ZPixmap)) {
            h.pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
            XDestroyImage(image);
        }
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    });
    Watchdog watchdog;
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    ASSERT_TRUE(PumpUntil([&] { return Log().Has(tool, WM_CLOSE); }));
    KillTimer(nullptr, release);
    EXPECT_EQ(held.pixel, 0x696969u) << "the box's top-left edge in the dark shadow: pushed in";
    const auto commands = Log().Of(tool, {WM_SYSCOMMAND});
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam & 0xFFF0, static_cast<WPARAM>(SC_CLOSE));
}

TEST_F(FrameDrag, FramesOnTheScreen) {
    HWND main = Framed(WS_OVERLAPPEDWINDOW, 0, 40, 40, 760, 520, L"Quarnel3D — 梁设置");
    HWND view = CreateWindowExW(0, L"X11FrameView", L"", WS_CHILD | WS_VISIBLE, 0, 0, 752, 489, main, nullptr,
                                nullptr, nullptr);
    windows.push_back(view);
    HWND tool = Framed(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW, 900, 120, 240, 200,
                       L"楼层列表", main);
    HWND mini = Framed(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 900, 380, 260, 160, L"钢筋统计",
                       main);
    ASSERT_TRUE(Settle({main, view, tool, mini}));
    SetForegroundWindow(tool);
    PumpFor(300);

    // Dragged into place by its caption, as a user would.
    const POINT grip = At(tool, 80, kFrame + 8);
    Steps() = {MoveTo({grip.x - 90, grip.y + 30}), Release()};
    PressAndRun(grip);
    ExpectPlaced(tool, RECT{810, 150, 1050, 350}, "dragged");
    PumpFor(300);

    // The caption boxes as the hit test finds them: a cross in the close box, a disabled
    // maximize box beside the minimize box.
    const auto pixel = [&](HWND w, POINT p) {
        const RECT r = Rect(w);
        XImage* image = XGetImage(display, PlatformX11Window(w), p.x - r.left, p.y - r.top, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 0xDEADBEEFu;
        const auto v = static_cast<unsigned>(XGetPixel(image, 0, 0) & 0xFFFFFF);
        XDestroyImage(image);
        return v;
    };
    const RECT m = Rect(main);
    int cross = 0;
    for (int y = m.top + kFrame + 4; y < m.top + kFrame + 18; ++y)
        for (int x = m.right - kFrame - 19; x < m.right - kFrame - 4; ++x)
            cross += pixel(main, POINT{x, y}) == 0;
    EXPECT_GT(cross, 10) << "the close box's cross";
    const POINT maxBox{m.right - kFrame - 2 - 19 - 2 - 10, m.top + kFrame + 11};
    EXPECT_EQ(SendMessageW(main, WM_NCHITTEST, 0, MAKELPARAM(maxBox.x, maxBox.y)), HTMAXBUTTON);
    EXPECT_EQ(SendMessageW(mini, WM_NCHITTEST, 0, MAKELPARAM(Rect(mini).right - kFrame - 2 - 19 - 2 - 10,
                                                              Rect(mini).top + kFrame + 11)),
              HTMAXBUTTON);

    if (const char* shot = std::getenv("QUARNEL_X11_SHOT_FRAMES")) SaveScreen(shot);
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

} // namespace
