// Test helpers for OpenGL contexts: shown windows on the display, DCs over DIB sections,
// pixel reads through GL and through GDI, and the descriptors the library asks with. Tests
// that need GLX on windows start with REQUIRE_GLX().
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"

// After the layer's headers, as the library includes them.
#include <GL/gl.h>
#include <GL/glu.h>

namespace gltest {

// Colours as 0x00RRGGBB, the way the DC pixels and the checks below read them.
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF,
                        kBlack = 0x000000;

// The descriptor of the double-buffered window context (no depth bits asked for) and of the
// single-buffered context on a bitmap or printer DC.
inline PIXELFORMATDESCRIPTOR WindowRequest() {
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cStencilBits = 1;
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}
inline PIXELFORMATDESCRIPTOR BitmapRequest() {
    PIXELFORMATDESCRIPTOR pfd = WindowRequest();
    pfd.dwFlags = PFD_SUPPORT_OPENGL | PFD_SUPPORT_GDI | PFD_DRAW_TO_BITMAP | PFD_DRAW_TO_WINDOW;
    return pfd;
}

// Chooses (falling back to format 1 when the choice fails) and sets a format on hdc.
inline bool SetFormat(HDC hdc, const PIXELFORMATDESCRIPTOR& request) {
    PIXELFORMATDESCRIPTOR pfd = request;
    int format = ChoosePixelFormat(hdc, &pfd);
    if (format == 0) {
        format = 1;
        if (!DescribePixelFormat(hdc, format, sizeof pfd, &pfd)) return false;
    }
    return SetPixelFormat(hdc, format, &pfd) == TRUE;
}

inline LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ERASEBKGND) return 1; // GL paints everything
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

inline void RegisterPlainClass() {
    static const bool registered = [] {
        WNDCLASSW cls{};
        cls.lpfnWndProc = &PlainProc;
        cls.lpszClassName = L"WglTestWindow";
        RegisterClassW(&cls);
        return true;
    }();
    (void)registered;
}

// Serves what the thread's windows have queued (bounded: only what is there now).
inline void Pump() {
    MSG msg;
    for (int i = 0; i < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A window shown without taking the keyboard.
inline HWND ShowWindowAt(int x, int y, int w, int h, DWORD style = WS_POPUP) {
    RegisterPlainClass();
    HWND hwnd =
        CreateWindowExW(0, L"WglTestWindow", L"GL", style, x, y, w, h, nullptr, nullptr, nullptr, nullptr);
    if (hwnd) ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    Pump();
    return hwnd;
}

// A window with its own DC and a double-buffered context, current on this thread.
struct GlWindow {
    HWND hwnd = nullptr;
    HDC hdc = nullptr;
    HGLRC rc = nullptr;
    int width = 0, height = 0;

    GlWindow(int x, int y, int w, int h, DWORD style = WS_POPUP) : width(w), height(h) {
        hwnd = ShowWindowAt(x, y, w, h, style);
        if (!hwnd) return;
        RECT client{};
        GetClientRect(hwnd, &client);
        width = client.right;
        height = client.bottom;
        hdc = GetDC(hwnd);
        if (hdc && SetFormat(hdc, WindowRequest())) rc = wglCreateContext(hdc);
        if (rc) wglMakeCurrent(hdc, rc);
    }
    ~GlWindow() {
        if (rc) {
            if (wglGetCurrentContext() == rc) wglMakeCurrent(nullptr, nullptr);
            wglDeleteContext(rc);
        }
        if (hdc) ReleaseDC(hwnd, hdc);
        if (hwnd) DestroyWindow(hwnd);
    }
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    bool Ready() const { return rc && wglGetCurrentContext() == rc; }
};

// A memory DC holding a top-down 32-bit DIB section.
struct DibDc {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    std::uint32_t* bits = nullptr;
    int width, height;

    DibDc(int w, int h, std::uint32_t fill = 0x123456) : width(w), height(h) {
        dc = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* p = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<std::uint32_t*>(p);
        old = SelectObject(dc, bitmap);
        for (int i = 0; bits && i < w * h; ++i)
            bits[i] = fill;
    }
    ~DibDc() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    DibDc(const DibDc&) = delete;
    DibDc& operator=(const DibDc&) = delete;
    // x, y from the top-left corner; 0x00RRGGBB.
    std::uint32_t At(int x, int y) const { return bits[y * width + x] & 0xFFFFFF; }
};

// What the window shows of its client area, read through GDI (0x00RRGGBB, rows from the top).
inline std::vector<std::uint32_t> ReadWindow(HWND hwnd, int w, int h) {
    DibDc copy(w, h, 0x010203);
    HDC dc = GetDC(hwnd);
    BitBlt(copy.dc, 0, 0, w, h, dc, 0, 0, SRCCOPY);
    ReleaseDC(hwnd, dc);
    std::vector<std::uint32_t> out(copy.bits, copy.bits + static_cast<std::size_t>(w) * h);
    for (std::uint32_t& p : out)
        p &= 0xFFFFFF;
    return out;
}

// A pixel of the current context's draw buffer, x and y from the bottom-left (0x00RRGGBB).
inline std::uint32_t GlPixel(int x, int y) {
    GLubyte rgba[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return (std::uint32_t{rgba[0]} << 16) | (std::uint32_t{rgba[1]} << 8) | rgba[2];
}

inline int Red(std::uint32_t p) {
    return static_cast<int>((p >> 16) & 0xFF);
}
inline int Green(std::uint32_t p) {
    return static_cast<int>((p >> 8) & 0xFF);
}
inline int Blue(std::uint32_t p) {
    return static_cast<int>(p & 0xFF);
}

// A projection of one unit per pixel with (0, 0) at the lower-left corner.
inline void PixelProjection(int w, int h) {
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, 0, h, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

inline void FillRectGl(double x0, double y0, double x1, double y1, double z = 0) {
    glBegin(GL_QUADS);
    glVertex3d(x0, y0, z);
    glVertex3d(x1, y0, z);
    glVertex3d(x1, y1, z);
    glVertex3d(x0, y1, z);
    glEnd();
}

} // namespace gltest
