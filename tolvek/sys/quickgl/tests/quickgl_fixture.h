// Test helpers for the quick canvas's window renderer: a shown window with its renderer,
// frames, pixel reads from the back buffer and from the window, the host's SHX fonts in the
// text style, and golden PNG comparison. Tests that draw start with REQUIRE_GLX().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "tolvek/sys/quickgl/quick_gl_draw.h"

namespace quickgltest {

// 0x00RRGGBB.
inline int Red(std::uint32_t p) {
    return static_cast<int>((p >> 16) & 0xFF);
}
inline int Green(std::uint32_t p) {
    return static_cast<int>((p >> 8) & 0xFF);
}
inline int Blue(std::uint32_t p) {
    return static_cast<int>(p & 0xFF);
}

// A borderless shown window and the renderer the host would make for it.
struct Canvas {
    HWND hwnd = nullptr;
    std::unique_ptr<sys::Quick_GL_Draw> render;
    int width = 0, height = 0;

    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // One frame of the whole client area (commands 1 and 2); `draw` runs inside it, and the
    // answer is the back buffer as it stood just before command 2, rows from the top.
    std::vector<std::uint32_t> Frame(const std::function<void(sys::Quick_GL_Draw&)>& draw);
    // What the window shows, rows from the top.
    std::vector<std::uint32_t> Shown() const;
    std::uint32_t At(const std::vector<std::uint32_t>& image, int x, int y) const {
        return image[static_cast<std::size_t>(y) * width + x];
    }
};

// The host's two SHX fonts (resources DATA 358 and 357) in the global text style.
void LoadHostFonts();

// The count of pixels in the image for which the predicate holds.
long Count(const std::vector<std::uint32_t>& image, const std::function<bool(std::uint32_t)>& pred);

// Compares the image (rows from the top) with tests/golden/<name>.png: at most `allowed`
// pixels may differ by more than `tolerance` in a channel. QUARNEL_UPDATE_GOLDEN=1 rewrites
// the reference instead; a failing comparison leaves the picture in the build tree.
void CompareWithGolden(const std::vector<std::uint32_t>& image, int width, int height, const char* name,
                       int tolerance, int allowed);

} // namespace quickgltest
