// Test helpers for the screen context (gl_fixture.h).
#include "tolvek/sys/gl/tests/gl_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <stdlib.h>
#include <filesystem>
#include <string>

#include "tolvek/sys/gl/tests/golden_support/golden_picture.h"
#include "tolvek/sys/shx/text_type.h"

// Mesa's libraries, loaded at run time, keep thread-local data that the leak checker finds
// through its watch on __tls_get_addr; at the leak check at exit it now and then scans a
// block that is not there any more and crashes ("Tracer caught signal 11"). Without the
// watch the check finds the same leaks, and no crash.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace gltest {

namespace {

// llvmpipe rasterises on worker threads, and Mesa writes its shader cache from a thread of
// its own; both live until the process ends, and the leak checker, stopping every thread at
// exit, now and then crashes on them. The pictures are the same with the rasteriser on the
// calling thread and no shader cache, which Mesa reads from the environment when the first
// context is made, after this.
[[maybe_unused]] const bool kSingleThreadedRasteriser =
    setenv("LP_NUM_THREADS", "0", 0) == 0 && setenv("MESA_SHADER_CACHE_DISABLE", "true", 0) == 0;

LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ERASEBKGND) return 1; // GL paints everything
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

} // namespace

void Pump() {
    MSG msg;
    for (int i = 0; i < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

HWND ShowPlainWindow(int x, int y, int width, int height) {
    static const bool registered = [] {
        WNDCLASSW cls{};
        cls.lpfnWndProc = &PlainProc;
        cls.lpszClassName = L"GlViewTestWindow";
        return RegisterClassW(&cls) != 0;
    }();
    if (!registered) return nullptr;
    HWND hwnd = CreateWindowExW(0, L"GlViewTestWindow", L"GL view", WS_POPUP, x, y, width, height, nullptr,
                                nullptr, nullptr, nullptr);
    if (hwnd != nullptr) ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    Pump();
    return hwnd;
}

GlView::GlView(int x, int y, int w, int h) {
    hwnd = ShowPlainWindow(x, y, w, h);
    if (hwnd == nullptr) return;
    RECT client{};
    GetClientRect(hwnd, &client);
    width = client.right;
    height = client.bottom;
    gl = sys::GLContext::CreateForWindow(hwnd);
    if (gl) {
        gl->SetBackground(0, 0, 0);
        // As the host sets them on opening a project.
        gl->SetLightPosition(0, 19000, 19000, 99000);
        gl->SetLightPosition(1, -9000, -19000, 9000);
    }
}

GlView::~GlView() {
    if (gl) {
        gl->MakeCurrent();
        gl.reset();
    }
    if (hwnd != nullptr) DestroyWindow(hwnd);
}

void GlView::Frame(sys::ViewTransform& view, const std::function<void(sys::GLContext&)>& draw,
                   const std::function<void()>& inside) {
    gl->BeginFrame(&view, 0, 0, width, height);
    draw(*gl);
    // What the context holds back reaches OpenGL before the buffer is read.
    gl->DrawHeld();
    if (inside) inside();
    gl->EndFrame();
}

std::vector<std::uint32_t> GlView::Shown() const {
    return goldentest::ReadWindowPixels(hwnd, width, height);
}

std::uint32_t GlPixel(int x, int y) {
    GLubyte rgba[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return (std::uint32_t{rgba[0]} << 16) | (std::uint32_t{rgba[1]} << 8) | rgba[2];
}

std::uint32_t CurrentColour() {
    GLfloat c[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, c);
    auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255.0f + 0.5f); };
    return (byte(c[0]) << 16) | (byte(c[1]) << 8) | byte(c[2]);
}

void LoadHostFonts() {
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
    ASSERT_TRUE(loaded) << "the SHX fonts DATA 358 and 357";
}

sys::ViewTransform PlanView(double cx, double cy, double pixelSize) {
    sys::ViewTransform view;
    view.pixelSize = pixelSize;
    view.matrix.m[3][0] = -cx;
    view.matrix.m[3][1] = -cy;
    return view;
}

long Count(const std::vector<std::uint32_t>& image, const std::function<bool(std::uint32_t)>& pred) {
    return static_cast<long>(std::count_if(image.begin(), image.end(), pred));
}

void CompareWithGolden(const std::vector<std::uint32_t>& image, int width, int height, const char* name,
                       int tolerance, int allowed) {
    goldentest::ComparePictureWithGolden(
        image, width, height, goldentest::GoldenDirBeside(__FILE__) / (std::string(name) + ".png"),
        std::filesystem::temp_directory_path() / "quarnel-gl-golden" / (std::string(name) + ".png"), tolerance,
        allowed);
}

} // namespace gltest
