// Comparing a Canvas with a golden PNG kept in golden/. Shapes are exact; text depends on the
// fonts tools/packages.txt installs (WenQuanYi Zen Hei for "宋体"), so a small per-channel
// tolerance and a few differing pixels are allowed. QUARNEL_UPDATE_GOLDEN=1 rewrites the golden
// files; a failing run leaves the actual image (and a difference map) in the build tree.
#pragma once

#include <algorithm>
#include <cairo.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "platform/gdi/tests/canvas.h"

inline void SavePng(Canvas& c, const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, c.width, c.height);
    auto* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x] =
                c.Raw(x, y) & 0xFFFFFF;
    cairo_surface_mark_dirty(s);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

inline void CompareWithGolden(Canvas& c, const std::string& name) {
    std::string golden = std::string(GDI_GOLDEN_DIR) + "/" + name + ".png";
    std::string actual = std::string(GDI_ACTUAL_DIR) + "/" + name + ".png";
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    if (update && *update == '1') {
        SavePng(c, golden);
        GTEST_SKIP() << "golden image rewritten: " << golden;
    }
    cairo_surface_t* g = cairo_image_surface_create_from_png(golden.c_str());
    if (cairo_surface_status(g) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(g);
        SavePng(c, actual);
        FAIL() << "no golden image " << golden << "; the actual one is " << actual;
    }
    ASSERT_EQ(cairo_image_surface_get_width(g), c.width);
    ASSERT_EQ(cairo_image_surface_get_height(g), c.height);
    const int tolerance = 24, allowed = 40;
    const unsigned char* data = cairo_image_surface_get_data(g);
    int stride = cairo_image_surface_get_stride(g);
    int differing = 0;
    Canvas diff(c.width, c.height);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            std::uint32_t want =
                reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x];
            std::uint32_t got = c.Raw(x, y);
            int worst = 0;
            for (int shift = 0; shift <= 16; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((want >> shift) & 0xFF) -
                                                 static_cast<int>((got >> shift) & 0xFF)));
            if (worst > tolerance) {
                ++differing;
                diff.Raw(x, y) = 0xFF0000;
            }
        }
    cairo_surface_destroy(g);
    if (differing > allowed) {
        SavePng(c, actual);
        SavePng(diff, std::string(GDI_ACTUAL_DIR) + "/" + name + "-diff.png");
        FAIL() << differing << " pixels differ from " << golden << "; the actual image is " << actual;
    }
}
