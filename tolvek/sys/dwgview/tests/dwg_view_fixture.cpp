// Test helpers of the drawing-sheet view (dwg_view_fixture.h).
#include "tolvek/sys/dwgview/tests/dwg_view_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/gl/tests/golden_support/golden_picture.h"
#include "tolvek/sys/shx/text_type.h"

namespace dwgtest {

namespace {

// llvmpipe rasterises on worker threads and Mesa writes its shader cache from a thread of
// its own; the leak checker, stopping every thread at exit, now and then trips over them.
// The pictures are the same with the rasteriser on the calling thread and no cache; Mesa
// reads both from the environment when the first context is made, after this.
[[maybe_unused]] const bool kSingleThreadedRasteriser =
    setenv("LP_NUM_THREADS", "0", 0) == 0 && setenv("MESA_SHADER_CACHE_DISABLE", "true", 0) == 0;

// SetUp sets this before the view's procedure is replaced, and TearDown clears it once both
// windows are gone. While it is null, both procedures hand everything to DefWindowProcW and record
// nothing.
DwgViewTest* g_test = nullptr; // the running test, for the window procedures

// At most 1000 messages a call, so a queue that keeps refilling still lets PumpUntil look at its
// condition and the clock.
void Dispatch() {
    MSG msg;
    for (int i = 0; i < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

} // namespace

// The condition is tested after a round of dispatching and before the clock, so even ms = 0 runs
// the pending messages and gives done() one chance.
bool PumpUntil(const std::function<bool()>& done, DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    for (;;) {
        Dispatch();
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        // Wakes as soon as a message arrives, and after 5 ms at the latest. The timeout matters
        // for conditions that no message announces, such as a cursor position or a key state.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

void PumpFor(DWORD ms) {
    PumpUntil([] { return false; }, ms);
}

bool LoadHostFonts() {
    // The static runs the loading once per process and keeps its result, a failure included: later
    // tests get the same answer without another try.
    static const bool loaded = [] {
        for (int id : {358, 357}) {
            HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), L"DATA");
            if (found == nullptr) return false;
            const void* bytes = LockResource(LoadResource(nullptr, found));
            const int size = static_cast<int>(SizeofResource(nullptr, found));
            if (id == 358)
                GlobalTextType.SetPrimaryFont("VODADUV", bytes, size);
            else
                GlobalTextType.SetBigFont("ZEDADOD", bytes, size);
        }
        return GlobalTextType.PrimaryFont() != nullptr;
    }();
    return loaded;
}

// ---- the fixture ---------------------------------------------------------------------------

void DwgViewTest::SetUp() {
    REQUIRE_GLX();
    ASSERT_TRUE(LoadHostFonts()) << "the SHX fonts DATA 358 and 357";
    // A test that failed between a press and its release would leave the button down for the next
    // one. GetAsyncKeyState sets the top bit of its SHORT while a button is held, hence the test
    // for a negative value.
    for (UINT vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
        if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
    // The pointer goes to screen (800, 700), well outside the view, which ends at (500, 400). The
    // first MoveTo of a test therefore has a real distance to cover.
    PlatformInjectMouseMove(kLeft + kWidth + 300, kTop + kHeight + 300, 0);
    PumpFor(20);
    g_test = this;

    // A window class name can be registered only once in a process, so the result is kept in a
    // static for the tests that follow.
    static const bool registered = [] {
        WNDCLASSW cls{};
        cls.lpfnWndProc = &DwgViewTest::OwnerProc;
        cls.lpszClassName = L"DwgViewTestOwner";
        return RegisterClassW(&cls) != 0;
    }();
    ASSERT_TRUE(registered);
    owner_ = CreateWindowExW(0, L"DwgViewTestOwner", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                             nullptr);
    ASSERT_NE(owner_, nullptr);

    view_ = std::make_unique<DwgView>();
    ASSERT_TRUE(view_->Create(nullptr, WS_POPUP, RECT{kLeft, kTop, kLeft + kWidth, kTop + kHeight}));
    ASSERT_NE(Control().Context(), nullptr);
    // SetWindowLongPtrW returns the procedure it replaces. RecordingViewProc needs it to pass each
    // message on, so the view behaves as it would without the recorder.
    viewProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DwgViewTest::RecordingViewProc)));
    ShowWindow(Window(), SW_SHOW);
    SetForegroundWindow(Window());
    UpdateWindow(Window());
    PumpFor(50);
    // Drops what creation, showing and the first paint logged, so a test's log starts empty.
    viewLog_.clear();
}

void DwgViewTest::TearDown() {
    for (UINT vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
        if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
    // The view goes first, while g_test and the owner are still there: messages sent during its
    // destruction must reach its own procedure through RecordingViewProc, and with g_test null
    // they would end in DefWindowProcW. SetUp may have stopped early, so view_ and owner_ can both
    // be null here.
    view_.reset();
    if (owner_ != nullptr) DestroyWindow(owner_);
    Dispatch();
    g_test = nullptr;
}

LRESULT CALLBACK DwgViewTest::RecordingViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DwgViewTest* test = g_test;
    if (test == nullptr || test->viewProc_ == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    // Logged before the view handles it. Handlers run inside Dispatch on this same thread, so when
    // a wait in PumpUntil sees the new count, the handler has normally returned too.
    test->viewLog_.push_back(message);
    return CallWindowProcW(test->viewProc_, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK DwgViewTest::OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DwgViewTest* test = g_test;
    if (test == nullptr || (message != DwgViewControl::kAskName && message != DwgViewControl::kCutOut &&
                            message != DwgViewControl::kNamePicked))
        return DefWindowProcW(hwnd, message, wParam, lParam);
    OwnerMessage record;
    record.message = message;
    record.lParam = lParam;
    const auto* text = reinterpret_cast<const wchar_t*>(wParam);
    if (text != nullptr) {
        // The buffers are 256 characters long: a text without its NUL in them is a fault.
        const wchar_t* end = std::find(text, text + DwgViewControl::kNameBufferSize, L'\0');
        EXPECT_NE(end, text + DwgViewControl::kNameBufferSize) << "a name without its NUL";
        record.text.assign(text, end);
    }
    // Only kCutOut carries an object list in lParam; for the other messages lParam is recorded as
    // a plain number and must not be followed as a pointer.
    if (message == DwgViewControl::kCutOut && lParam != 0) {
        for (const auto& copy : *reinterpret_cast<const DwgViewControl::ObjectList*>(lParam)) {
            // The tag is read as exactly four characters, so it needs no NUL. Lines and texts add
            // two coordinates and other types only their tag: a line followed by a text gives two
            // tags and four numbers.
            record.tags.emplace_back(copy->TypeTag(), 4);
            if (copy->HasTag("line")) {
                const auto* line = static_cast<const sys::CadLine*>(copy.get());
                record.coordinates.push_back(line->StartPoint(nullptr).x);
                record.coordinates.push_back(line->StartPoint(nullptr).y);
            } else if (copy->HasTag("text")) {
                const auto* t = static_cast<const sys::CadText*>(copy.get());
                record.coordinates.push_back(t->Position().x);
                record.coordinates.push_back(t->Position().y);
            }
        }
    }
    test->ownerLog_.push_back(record);
    // Just kAskName uses up a queued answer. The other two messages return 0 and leave the queue
    // as it is.
    if (message != DwgViewControl::kAskName) return 0;
    if (test->answers_.empty()) return 2;
    // Taken by value, because pop_front destroys the element that a reference would point to.
    const auto [answer, name] = test->answers_.front();
    test->answers_.pop_front();
    if (!name.empty()) {
        auto* buffer = reinterpret_cast<wchar_t*>(wParam);
        // A name of 256 characters or more is cut to 255 to leave room for the NUL. An empty name
        // skips this block, and the sender's buffer stays untouched.
        const std::size_t n = std::min<std::size_t>(name.size(), DwgViewControl::kNameBufferSize - 1);
        std::copy_n(name.begin(), n, buffer);
        buffer[n] = L'\0';
    }
    return answer;
}

DwgViewControl::Sheet* DwgViewTest::NewPlainSheet() {
    DwgViewControl::Sheet* sheet = Control().NewSheet();
    sheet->view.pixelSize = 1.0;
    // The translation is minus the model point at the window's middle. With (-200, -150) and one
    // unit a pixel, model (200, 150) lies in the middle and model (0, 0) at the lower left corner.
    sheet->view.matrix.m[3][0] = -kWidth / 2.0;
    sheet->view.matrix.m[3][1] = -kHeight / 2.0;
    Control().ShowSheet(sheet);
    return sheet;
}

// The order of the Add calls is the order of the numbers in Marks(), so {1, 0, 0, 0} means that
// only the first line is marked. Colour words hold red in the low byte: 0x0000FF is red and
// 0x00FFFF yellow.
DwgViewControl::Sheet* DwgViewTest::NewSampleSheet() {
    DwgViewControl::Sheet* sheet = NewPlainSheet();
    Add(sheet, std::make_unique<sys::CadLine>(sys::Point2d(50, 250), sys::Point2d(150, 250)), 0xFFFFFF);
    Add(sheet, std::make_unique<sys::CadLine>(sys::Point2d(250, 250), sys::Point2d(350, 250)), 0x0000FF);
    Add(sheet, std::make_unique<sys::CadCircle>(sys::Point2d(100, 100), 40.0), 0x00FF00);
    Add(sheet, MakeText(L"Sheet-A", 230, 90, 20), 0x00FFFF);
    return sheet;
}

std::unique_ptr<sys::CadText> MakeText(const std::wstring& text, double x, double y, double height) {
    return std::make_unique<sys::CadText>(text.c_str(), static_cast<int>(text.size()), sys::Point2d(x, y),
                                          height, 0.0, 1.0, 0);
}

// Without a current sheet the result is empty, which is not equal to a row of zeros.
std::vector<int> DwgViewTest::Marks() {
    std::vector<int> out;
    if (DwgViewControl::Sheet* sheet = Control().CurrentSheet())
        for (const sys::CadEntry& entry : sheet->objects)
            out.push_back(entry.flags);
    return out;
}

int DwgViewTest::Count(UINT message) const {
    return static_cast<int>(std::count(viewLog_.begin(), viewLog_.end(), message));
}

// The caller must take `before` ahead of injecting the input. Taken afterwards it could already
// include the message, and the wait would run its full 20 seconds and fail. A timeout is a
// non-fatal failure, so the test goes on.
void DwgViewTest::WaitForCount(UINT message, int before) {
    EXPECT_TRUE(PumpUntil([&] { return Count(message) > before; })) << "message 0x" << std::hex << message;
    Dispatch();
}

void DwgViewTest::MoveTo(int x, int y) {
    POINT p{x, y};
    ClientToScreen(Window(), &p);
    POINT now{};
    GetCursorPos(&now);
    // With the pointer already there, an injected move may bring no WM_MOUSEMOVE, and the wait
    // below would time out.
    if (now.x == p.x && now.y == p.y) return;
    const int before = Count(WM_MOUSEMOVE);
    PlatformInjectMouseMove(p.x, p.y, 0);
    WaitForCount(WM_MOUSEMOVE, before);
    // The last of the moves the server may have split this one into.
    PumpUntil([&] {
        POINT at{};
        GetCursorPos(&at);
        return at.x == p.x && at.y == p.y;
    });
}

void DwgViewTest::Click(UINT button, int x, int y) {
    MoveTo(x, y);
    const UINT down = button == VK_LBUTTON   ? WM_LBUTTONDOWN
                      : button == VK_RBUTTON ? WM_RBUTTONDOWN
                                             : WM_MBUTTONDOWN;
    // In the Windows message numbers each button's up message directly follows its down message,
    // as 0x0201 and 0x0202 do for the left button.
    const UINT up = down + 1;
    const int downs = Count(down), ups = Count(up);
    PlatformInjectMouseButton(button, TRUE, 0);
    WaitForCount(down, downs);
    PlatformInjectMouseButton(button, FALSE, 0);
    WaitForCount(up, ups);
}

void DwgViewTest::Wheel(int delta) {
    const int before = Count(WM_MOUSEWHEEL);
    PlatformInjectMouseWheel(delta, 0);
    WaitForCount(WM_MOUSEWHEEL, before);
}

void DwgViewTest::MiddleDrag(POINT a, POINT b) {
    MoveTo(a.x, a.y);
    const int downs = Count(WM_MBUTTONDOWN), ups = Count(WM_MBUTTONUP);
    PlatformInjectMouseButton(VK_MBUTTON, TRUE, 0);
    WaitForCount(WM_MBUTTONDOWN, downs);
    // The button is still held, so these moves reach the view as a drag. Equal points a and b make
    // MoveTo return at once, leaving a plain click.
    MoveTo(b.x, b.y);
    PlatformInjectMouseButton(VK_MBUTTON, FALSE, 0);
    WaitForCount(WM_MBUTTONUP, ups);
}

void DwgViewTest::MiddleDoubleClick(int x, int y) {
    MoveTo(x, y);
    const int before = Count(WM_MBUTTONDBLCLK);
    // All four events are injected without waiting in between, because a slow paint between the
    // clicks could exceed the double-click time. The second press is reported as WM_MBUTTONDBLCLK,
    // not as another WM_MBUTTONDOWN.
    for (int i = 0; i < 2; ++i) {
        PlatformInjectMouseButton(VK_MBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_MBUTTON, FALSE, 0);
    }
    WaitForCount(WM_MBUTTONDBLCLK, before);
    const int ups = Count(WM_MBUTTONUP);
    PumpUntil([&] { return Count(WM_MBUTTONUP) >= ups && GetAsyncKeyState(VK_MBUTTON) >= 0; });
}

void DwgViewTest::Answer(LRESULT answer, const std::wstring& name) {
    answers_.emplace_back(answer, name);
}

Picture DwgViewTest::Paint() {
    const int before = Count(WM_PAINT);
    InvalidateRect(Window(), nullptr, FALSE);
    // Waiting for the paint before the capture ensures that the pixels show the current state and
    // not an earlier frame.
    WaitForCount(WM_PAINT, before);
    return Capture(Window(), kWidth, kHeight);
}

// ---- pictures ------------------------------------------------------------------------------

Picture Capture(HWND hwnd, int width, int height) {
    return goldentest::ReadWindowPixels(hwnd, width, height);
}

// Measures how thick a horizontal line is where it crosses column x: 1 for a plain line, 3 for a
// thick one. At() steps by kWidth a row, so the picture must be 400 pixels wide.
int LitInColumn(const Picture& p, int x, int y0, int y1) {
    int lit = 0;
    for (int y = y0; y <= y1; ++y)
        if (At(p, x, y) != 0) ++lit;
    return lit;
}

void CompareWithGolden(const Picture& image, int width, int height, const char* name, int tolerance,
                       int allowed) {
    // The reference is looked up from the path of this source file, so the golden folder has to
    // move along with it.
    goldentest::ComparePictureWithGolden(
        image, width, height, goldentest::GoldenDirBeside(__FILE__) / (std::string(name) + ".png"),
        std::filesystem::temp_directory_path() / "quarnel-dwgview-golden" / (std::string(name) + ".png"),
        tolerance, allowed);
}

} // namespace dwgtest
