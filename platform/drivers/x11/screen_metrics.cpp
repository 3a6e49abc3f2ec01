// Reading the screen's size, resolution and work area.
#include "platform/drivers/x11/screen_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform::drivers::x11 {

namespace {

constexpr int kMinDpi = 24;
constexpr int kMaxDpi = 960;

// Both ends are allowed. The two readers below turn anything outside into 0, their sign for
// "unknown", so that the caller can try its next source.
bool Plausible(int dpi) {
    return dpi >= kMinDpi && dpi <= kMaxDpi;
}

} // namespace

int DpiFromResources(const char* resources) {
    if (!resources) return 0;
    static constexpr char kKey[] = "Xft.dpi:";
    const char* line = resources;
    while (*line) {
        const char* end = std::strchr(line, '\n');
        const std::size_t length = end ? static_cast<std::size_t>(end - line) : std::strlen(line);
        // The line must be longer than the 8 characters of the key, so at least one character
        // follows the colon. Only a key at the very start of a line matches.
        if (length > sizeof kKey - 1 && std::strncmp(line, kKey, sizeof kKey - 1) == 0) {
            const char* p = line + sizeof kKey - 1;
            const char* stop = line + length;
            while (p < stop && (*p == ' ' || *p == '\t'))
                ++p;
            double value = 0;
            bool digits = false;
            // The bound on value stops a long run of digits from growing the number without limit,
            // so the rounding below stays in range for an int.
            while (p < stop && *p >= '0' && *p <= '9' && value < 100000) {
                value = value * 10 + (*p - '0');
                digits = true;
                ++p;
            }
            if (p < stop && *p == '.') {
                // Each further digit weighs a tenth of the one before: "96.5" gives 96 + 5 * 0.1 =
                // 96.5, which lround takes to 97.
                double scale = 0.1;
                for (++p; p < stop && *p >= '0' && *p <= '9'; ++p, scale /= 10)
                    value += (*p - '0') * scale;
            }
            const int dpi = static_cast<int>(std::lround(value));
            // The first matching line settles the result, even when it is malformed or out of
            // range; later lines are not tried.
            return digits && Plausible(dpi) ? dpi : 0;
        }
        if (!end) break;
        line = end + 1;
    }
    return 0;
}

int DpiFromSize(int pixels, int millimetres) {
    if (pixels <= 0 || millimetres <= 0) return 0;
    // 25.4 mm make an inch: 1920 pixels over 508 mm are 20 inches, so 96 dpi. The product is a
    // double and cannot overflow an int.
    const int dpi = static_cast<int>(std::lround(pixels * 25.4 / millimetres));
    return Plausible(dpi) ? dpi : 0;
}

wm::ScreenInfo ReadScreen(Display* display) {
    const int screen = DefaultScreen(display);
    wm::ScreenInfo info;
    info.width = DisplayWidth(display, screen);
    info.height = DisplayHeight(display, screen);
    // The string belongs to Xlib and must not be freed. The user's setting comes first, then the
    // reported physical width, then 96.
    int dpi = DpiFromResources(XResourceManagerString(display));
    if (!dpi) dpi = DpiFromSize(info.width, DisplayWidthMM(display, screen));
    info.dpi = dpi ? dpi : 96;
    info.workArea = RECT{0, 0, info.width, info.height};

    // A window manager publishes the area its panels leave free, per desktop; the first
    // desktop's is taken.
    const Atom workArea = XInternAtom(display, "_NET_WORKAREA", True);
    // The atom is looked up without creating it, so 0 means that no client has ever named it and
    // there is nothing to read.
    if (workArea != 0) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, RootWindow(display, screen), workArea, 0, 4, False, XA_CARDINAL,
                               &type, &format, &count, &after, &data) == Success &&
            data && type == XA_CARDINAL && format == 32 && count >= 4) {
            // Xlib hands over format-32 data as an array of long, even where long has 64 bits;
            // reading it as 32-bit integers would mix up the values.
            const auto* v = reinterpret_cast<const long*>(data);
            // Clamped before any sum, so that no value the server sends can overflow.
            auto clampTo = [](long value, long high) {
                return static_cast<LONG>(std::clamp(value, 0L, high));
            };
            RECT r;
            r.left = clampTo(v[0], info.width);
            r.top = clampTo(v[1], info.height);
            // The width is limited to what is left of the screen: at x = 100 on a 1920-pixel
            // screen, a width of 1920 becomes 1820 and right is 1920.
            r.right = r.left + clampTo(v[2], info.width - r.left);
            r.bottom = r.top + clampTo(v[3], info.height - r.top);
            // An empty area is ignored, leaving the whole screen set above.
            if (r.right > r.left && r.bottom > r.top) info.workArea = r;
        }
        // Outside the checks, because Xlib may return a buffer even when the type or count is not
        // the expected one.
        if (data) XFree(data);
    }
    return info;
}

} // namespace platform::drivers::x11
