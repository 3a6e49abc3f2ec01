// Test helpers for the screen context: a shown window with its context, frames with a view
// transform, pixel reads through OpenGL and through GDI, the host's SHX fonts in the text
// style, and PNG files through the layer's GDI+. Tests that draw start with REQUIRE_GLX().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include <GL/gl.h>

#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/view_transform.h"

namespace gltest {

// 0x00RRGGBB.
constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00,
                        kBlue = 0x0000FF;

inline int Red(std::uint32_t p) {
    return static_cast<int>((p >> 16) & 0xFF);
}
inline int Green(std::uint32_t p) {
    return static_cast<int>((p >> 8) & 0xFF);
}
inline int Blue(std::uint32_t p) {
    return static_cast<int>(p & 0xFF);
}

// A borderless window shown without taking the keyboard; GL paints all of it.
HWND ShowPlainWindow(int x, int y, int width, int height);
// Serves what the thread's windows have queued (bounded).
void Pump();
// A window and the screen context made for it, as the document makes its own.
struct GlView {
    HWND hwnd = nullptr;
    std::unique_ptr<sys::GLContext> gl;
    int width = 0, height = 0;

    GlView(int x, int y, int w, int h);
    ~GlView();
    GlView(const GlView&) = delete;
    GlView& operator=(const GlView&) = delete;

    // One frame of the whole client area with the transform; draw runs between BeginFrame
    // and EndFrame, and `inside` (when given) just before EndFrame, to read the back buffer.
    void Frame(sys::ViewTransform& view, const std::function<void(sys::GLContext&)>& draw,
               const std::function<void()>& inside = nullptr);
    // What the window shows, rows from the top (after a frame).
    std::vector<std::uint32_t> Shown() const;
};

// A pixel of the back buffer of the current context, x and y from the bottom left.
std::uint32_t GlPixel(int x, int y);
// The current OpenGL colour as 0x00RRGGBB.
std::uint32_t CurrentColour();

// The host's two SHX fonts (resources DATA 358 and 357) in the global text style.
void LoadHostFonts();

// A plan view centred on the model point (cx, cy) at the given zoom.
sys::ViewTransform PlanView(double cx, double cy, double pixelSize);

// The count of pixels in the image for which the predicate holds.
long Count(const std::vector<std::uint32_t>& image, const std::function<bool(std::uint32_t)>& pred);

// Compares the image (rows from the top) with tests/golden/<name>.png: at most `allowed`
// pixels may differ by more than `tolerance` in a channel. QUARNEL_UPDATE_GOLDEN=1 rewrites
// the reference instead; a failing run leaves the picture in the temporary folder.
void CompareWithGolden(const std::vector<std::uint32_t>& image, int width, int height, const char* name,
                       int tolerance, int allowed);

} // namespace gltest
