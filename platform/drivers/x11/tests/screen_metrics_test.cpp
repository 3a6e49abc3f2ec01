// The screen resolution from the resources a desktop publishes, read as untrusted text.
#include <gtest/gtest.h>

#include "platform/drivers/x11/screen_metrics.h"

using platform::drivers::x11::DpiFromResources;
using platform::drivers::x11::DpiFromSize;

namespace {

TEST(ScreenMetrics, DpiFromResources) {
    struct Case {
        const char* resources;
        int dpi;
    };
    // The result is rounded to the nearest whole number (96.6 gives 97). Missing, non-numeric,
    // overflowing and implausibly small values, a null pointer and a longer name that merely
    // starts with Xft.dpi give 0.
    const Case cases[] = {
        {"Xft.dpi:\t120\n", 120},
        {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
        {"Xft.dpi: 96.6", 97},
        {"Xft.dpi:\t\n", 0},
        {"Xft.dpi:\tabc\n", 0},
        {"Xft.dpi:\t99999999999999999999\n", 0},
        {"Xft.dpi:\t3\n", 0},
        {"Xft.dpix:\t100\n", 0},
        {"Xcursor.size:\t24\n", 0},
        {"", 0},
        {nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DpiFromResources(c.resources), c.dpi) << (c.resources ? c.resources : "(null)");
}

TEST(ScreenMetrics, DpiFromSize) {
    // Pixels over millimetres, at 25.4 to the inch: 1600 * 25.4 / 423 is 96.08, rounded to 96, and
    // 3840 * 25.4 / 508 is exactly 192.
    EXPECT_EQ(DpiFromSize(1600, 423), 96);
    EXPECT_EQ(DpiFromSize(3840, 508), 192);
    EXPECT_EQ(DpiFromSize(1600, 0), 0);
    EXPECT_EQ(DpiFromSize(1600, 1), 0); // not plausible: left to the default
}

} // namespace
