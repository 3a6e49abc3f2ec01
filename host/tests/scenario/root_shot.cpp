// Apart from the finder's text drawing: Xlib's names (Window, Status, Bool) are kept out of
// the translation unit that includes the platform layer's Win32-shaped headers.
#include "host/tests/scenario/root_shot.h"

#include <cstdint>
#include <cstdio>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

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

// The root's pixels come through a segment of shared memory, made once: the server copies the
// screen into it, instead of sending it down the socket into a buffer allocated for each look
// (6 MB, a look every few tenths of a second while a road waits). Without the extension, or
// should the segment fail, each look asks for a copy of its own.
struct SharedImage {
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    bool failed = false;
};
SharedImage g_shared;

void DropSharedImage() {
    if (!g_shared.image) return;
    XShmDetach(g_display, &g_shared.segment);
    XSync(g_display, False);
    XDestroyImage(g_shared.image);
    shmdt(g_shared.segment.shmaddr);
    g_shared.image = nullptr;
}

// The shared image of the root's size, made on the first look; null when there is none.
XImage* SharedImageFor(const XWindowAttributes& root) {
    if (g_shared.failed) return nullptr;
    if (g_shared.image && g_shared.image->width == root.width && g_shared.image->height == root.height)
        return g_shared.image;
    DropSharedImage();
    if (!XShmQueryExtension(g_display)) {
        g_shared.failed = true;
        return nullptr;
    }
    XImage* image = XShmCreateImage(g_display, root.visual, static_cast<unsigned>(root.depth), ZPixmap, nullptr,
                                    &g_shared.segment, static_cast<unsigned>(root.width),
                                    static_cast<unsigned>(root.height));
    if (!image) {
        g_shared.failed = true;
        return nullptr;
    }
    g_shared.segment.shmid =
        shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
    void* memory = nullptr;
    if (g_shared.segment.shmid >= 0) {
        memory = shmat(g_shared.segment.shmid, nullptr, 0);
        g_shared.segment.shmaddr = image->data = static_cast<char*>(memory);
        g_shared.segment.readOnly = False;
        g_lastError = 0;
        bool attached = memory != reinterpret_cast<void*>(-1) && XShmAttach(g_display, &g_shared.segment);
        if (attached) {
            XSync(g_display, False);
            attached = !g_lastError;
        }
        // Marked for removal at once: the segment goes when the finder and the server let go
        // of it, however the finder ends.
        shmctl(g_shared.segment.shmid, IPC_RMID, nullptr);
        if (!attached && memory != reinterpret_cast<void*>(-1)) shmdt(memory);
        if (!attached) memory = nullptr;
    }
    if (!memory) {
        image->data = nullptr;
        XDestroyImage(image);
        g_shared.failed = true;
        return nullptr;
    }
    g_shared.image = image;
    return image;
}

void ToRgb(const XImage* image, std::vector<unsigned char>* rgb) {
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
            const unsigned long pixel = XGetPixel(const_cast<XImage*>(image), x, y);
            out[0] = red.Of(pixel);
            out[1] = green.Of(pixel);
            out[2] = blue.Of(pixel);
        }
    }
}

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
    if (XImage* shared = SharedImageFor(attributes)) {
        g_lastError = 0;
        if (XShmGetImage(g_display, root, shared, 0, 0, AllPlanes) && !g_lastError) {
            *width = shared->width;
            *height = shared->height;
            ToRgb(shared, rgb);
            return true;
        }
    }
    g_lastError = 0;
    XImage* image = XGetImage(g_display, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image || g_lastError) {
        if (image) XDestroyImage(image);
        *error = "the root window gave no image (X error " + std::to_string(g_lastError) + ")";
        return false;
    }
    *width = image->width;
    *height = image->height;
    ToRgb(image, rgb);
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
