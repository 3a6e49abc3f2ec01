// Test helpers for the quick canvas's window renderer (quickgl_fixture.h).
#include "tolvek/sys/quickgl/tests/quickgl_fixture.h"

#include <GL/gl.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tolvek/sys/gl/tests/golden_support/golden_picture.h"
#include "tolvek/sys/shx/text_type.h"

namespace quickgltest {

namespace {

// llvmpipe rasterises on worker threads that live until the process ends; the leak checker,
// stopping every thread at exit, now and then crashes on them. The pictures are the same
// with the rasteriser on the calling thread, which Mesa reads from the environment when the
// first context is made, after this.
[[maybe_unused]] const bool kSingleThreadedRasteriser = setenv("LP_NUM_THREADS", "0", 0) == 0;

// Returning nonzero for WM_ERASEBKGND tells Windows the background is already done, so nothing is
// painted between two GL frames. DefWindowProcW handles the other messages.
LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ERASEBKGND) return 1; // GL paints everything
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Drains the calling thread's queue, including what showing the window posted. The cap of 1000
// messages keeps a window that goes on producing messages from hanging the test.
void Pump() {
    MSG msg;
    for (int i = 0; i < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

HWND ShowPlainWindow(int width, int height) {
    // The class is registered on the first call only, since a second RegisterClassW with the same
    // name would fail. A failure is remembered too: later calls then return null without trying
    // again.
    static const bool registered = [] {
        WNDCLASSW cls{};
        cls.lpfnWndProc = &PlainProc;
        cls.lpszClassName = L"QuickGlTestWindow";
        return RegisterClassW(&cls) != 0;
    }();
    if (!registered) return nullptr;
    // WS_POPUP has no caption or border, so the client area can take the full requested size.
    HWND hwnd = CreateWindowExW(0, L"QuickGlTestWindow", L"quick canvas", WS_POPUP, 40, 40, width, height,
                                nullptr, nullptr, nullptr, nullptr);
    // Shown without activation, so a test run does not take the keyboard focus.
    if (hwnd != nullptr) ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    Pump();
    return hwnd;
}

} // namespace

// If no window could be made, `hwnd` and `render` stay null and both sizes stay 0. Otherwise the
// sizes come from the real client area, not from the arguments, and the pixel reads rely on that.
Canvas::Canvas(int w, int h) {
    hwnd = ShowPlainWindow(w, h);
    if (hwnd == nullptr) return;
    RECT client{};
    GetClientRect(hwnd, &client);
    width = client.right;
    height = client.bottom;
    render = sys::Quick_GL_Draw::Create(hwnd);
}

Canvas::~Canvas() {
    // The renderer was created on the window, so it must go first. Left to the member's own
    // destruction, it would go after this body, when the window is already destroyed.
    render.reset();
    if (hwnd != nullptr) DestroyWindow(hwnd);
}

// Needs a canvas whose `render` was created. The pixels are read between `draw` and command 2,
// while the renderer's context is expected to be current.
std::vector<std::uint32_t> Canvas::Frame(const std::function<void(sys::Quick_GL_Draw&)>& draw) {
    RECT client{0, 0, width, height};
    render->Command(1, &client);
    draw(*render);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    // Rows must be packed tightly to fit `rgba`. An alignment of 8 left by the drawing code would
    // add 4 bytes to each row of odd width and write past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    render->Command(2, nullptr);
    std::vector<std::uint32_t> image(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // GL counts rows from the bottom. With height 100, y = 0 reads GL row 99 and y = 99
            // reads row 0.
            const unsigned char* p = &rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
            // Alpha is dropped: the bytes 12 34 56 FF (hex) become 0x00123456.
            image[static_cast<std::size_t>(y) * width + x] =
                (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    return image;
}

std::vector<std::uint32_t> Canvas::Shown() const {
    return goldentest::ReadWindowPixels(hwnd, width, height);
}

// Loads once per process and keeps the result. A failed ASSERT_TRUE leaves only this function, so
// the calling test runs on unless it checks for the fatal failure itself.
void LoadHostFonts() {
    static const bool loaded = [] {
        for (int id : {358, 357}) {
            // A null module means the resources of the running executable, so the test program
            // itself must carry both fonts.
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
    ASSERT_TRUE(loaded) << "the SHX fonts DATA 358 and 357";
}

long Count(const std::vector<std::uint32_t>& image, const std::function<bool(std::uint32_t)>& pred) {
    return static_cast<long>(std::count_if(image.begin(), image.end(), pred));
}

void CompareWithGolden(const std::vector<std::uint32_t>& image, int width, int height, const char* name,
                       int tolerance, int allowed) {
    // The reference lies in the source tree and the produced picture goes to the output directory,
    // both under the same file name, so `name` must be unique among the tests.
    goldentest::ComparePictureWithGolden(
        image, width, height, std::filesystem::path(QUICKGL_TEST_DIR) / "golden" / (std::string(name) + ".png"),
        std::filesystem::path(QUICKGL_OUTPUT_DIR) / (std::string(name) + ".png"), tolerance, allowed);
}

} // namespace quickgltest
