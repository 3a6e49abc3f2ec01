// Apart from the finder's text drawing: Xlib's names (Window, Status, Bool) are kept out of
// the translation unit that includes the platform layer's Win32-shaped headers.
#include "host/tests/scenario/root_shot.h"

#include <cstdint>
#include <cstdio>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace scenario {
namespace {

int g_lastError = 0;

// An X error answers the look with false instead of ending the finder (Xlib's default).
int OnXError(Display*, XErrorEvent* event) {
    g_lastError = event->error_code;
    return 0;
}

// The bits of a colour channel in a pixel: where its mask starts and how wide it is.
struct Channel {
    int shift = 0;
    int bits = 0;
    explicit Channel(unsigned long mask) {
        if (!mask) return;
        while (!(mask & 1UL)) {
            mask >>= 1;
            ++shift;
        }
        while (mask & 1UL) {
            mask >>= 1;
            ++bits;
        }
    }
    unsigned char Of(unsigned long pixel) const {
        const unsigned long v = (pixel >> shift) & ((1UL << bits) - 1);
        if (bits >= 8) return static_cast<unsigned char>(v >> (bits - 8));
        return bits ? static_cast<unsigned char>(v * 255 / ((1UL << bits) - 1)) : 0;
    }
};

Display* g_display = nullptr;

} // namespace

bool TakeRootShot(std::vector<unsigned char>* rgb, int* width, int* height, std::string* error) {
    if (!g_display) {
        g_display = XOpenDisplay(nullptr);
        if (!g_display) {
            *error = "no display";
            return false;
        }
        XSetErrorHandler(OnXError);
    }
    g_lastError = 0;
    const Window root = DefaultRootWindow(g_display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(g_display, root, &attributes) || attributes.width <= 0 || attributes.height <= 0) {
        *error = "no root window";
        return false;
    }
    XImage* image = XGetImage(g_display, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image || g_lastError) {
        if (image) XDestroyImage(image);
        *error = "the root window gave no image (X error " + std::to_string(g_lastError) + ")";
        return false;
    }
    *width = image->width;
    *height = image->height;
    rgb->resize(static_cast<std::size_t>(image->width) * image->height * 3);
    const Channel red(image->red_mask), green(image->green_mask), blue(image->blue_mask);
    const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && red.shift == 16 &&
                        red.bits == 8 && green.shift == 8 && green.bits == 8 && blue.shift == 0 && blue.bits == 8;
    unsigned char* out = rgb->data();
    for (int y = 0; y < image->height; ++y) {
        if (direct) {
            // The usual true-colour screen: B, G, R and a pad byte per pixel.
            const auto* row = reinterpret_cast<const unsigned char*>(image->data) +
                              static_cast<std::size_t>(y) * image->bytes_per_line;
            for (int x = 0; x < image->width; ++x, out += 3) {
                out[0] = row[4 * x + 2];
                out[1] = row[4 * x + 1];
                out[2] = row[4 * x];
            }
            continue;
        }
        for (int x = 0; x < image->width; ++x, out += 3) {
            const unsigned long pixel = XGetPixel(image, x, y);
            out[0] = red.Of(pixel);
            out[1] = green.Of(pixel);
            out[2] = blue.Of(pixel);
        }
    }
    XDestroyImage(image);
    return true;
}

bool WritePpm(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fprintf(file, "P6\n%d %d\n255\n", width, height) > 0 &&
                         std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
    return std::fclose(file) == 0 && written;
}

} // namespace scenario
