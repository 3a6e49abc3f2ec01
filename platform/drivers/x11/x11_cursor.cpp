// Making X cursors.
#include "platform/drivers/x11/x11_cursor.h"

#include <X11/Xcursor/Xcursor.h>
#include <X11/cursorfont.h>

#include <algorithm>

namespace platform::drivers::x11 {

namespace {

// Makes X cursors from cursor shapes. MakeCursor sends a system id through the table to a
// cursor-font glyph and an image through CursorImagePixels to Xcursor; an empty pixel vector
// signals an unusable image and leads to the arrow. Nothing is cached here: each call makes a new
// cursor, which the caller must free.
struct SystemCursor {
    WORD id;
    unsigned int shape;
};

// IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_UPARROW, the sizing arrows, IDC_SIZEALL,
// IDC_NO, IDC_HAND, IDC_APPSTARTING and IDC_HELP by their documented numbers.
constexpr SystemCursor kSystemCursors[] = {
    {32512, XC_left_ptr},
    {32513, XC_xterm},
    {32514, XC_watch},
    {32515, XC_crosshair},
    {32516, XC_sb_up_arrow},
    {32642, XC_bottom_right_corner},
    {32643, XC_bottom_left_corner},
    {32644, XC_sb_h_double_arrow},
    {32645, XC_sb_v_double_arrow},
    {32646, XC_fleur},
    {32648, XC_X_cursor},
    {32649, XC_hand2},
    {32650, XC_watch},
    {32651, XC_question_arrow},
};

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;

// 0x00FFFFFF inverts, 0x00000000 is plainly transparent and 0xFFFFFFFF is ordinary white.
bool Inverting(DWORD pixel) {
    return (pixel >> 24) == 0 && (pixel & 0xFFFFFFu) != 0;
}

std::uint32_t Premultiplied(DWORD pixel) {
    const std::uint32_t a = pixel >> 24;
    // Adding 127 rounds to the nearest value: c = 100 with a = 130 gives 13127 / 255 = 51, where
    // plain division would give 50. At c = 255 the result is exactly a, so no channel exceeds its
    // alpha.
    auto channel = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (channel((pixel >> 16) & 0xFF) << 16) | (channel((pixel >> 8) & 0xFF) << 8) |
           channel(pixel & 0xFF);
}

} // namespace

unsigned int FontShapeOf(WORD systemId) {
    for (const SystemCursor& c : kSystemCursors)
        if (c.id == systemId) return c.shape;
    return XC_left_ptr;
}

std::vector<std::uint32_t> CursorImagePixels(const wm::CursorShape& shape) {
    const int w = shape.width;
    const int h = shape.height;
    // The sides are checked first, so negative values never reach the casts.
    if (w <= 0 || h <= 0 || w > kMaxCursorSide || h > kMaxCursorSide ||
        shape.argb.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
        return {};
    std::vector<std::uint32_t> out(shape.argb.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = Inverting(shape.argb[i]) ? kWhite : Premultiplied(shape.argb[i]);
    // The black edge: transparent pixels beside an inverting one.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * w + x;
            if (!Inverting(shape.argb[at])) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::size_t n = static_cast<std::size_t>(ny) * w + nx;
                    // The test reads the source and not out, so pixels already blackened do not
                    // spread the edge. A lone inverting pixel at (0, 0) blackens (1, 0), (0, 1)
                    // and (1, 1) if they are transparent; the pixel itself fails the test and
                    // stays white.
                    if ((shape.argb[n] >> 24) == 0 && !Inverting(shape.argb[n])) out[n] = kBlack;
                }
            }
        }
    }
    return out;
}

Cursor MakeCursor(Display* display, const wm::CursorShape& shape) {
    if (shape.systemId) return XCreateFontCursor(display, FontShapeOf(shape.systemId));
    std::vector<std::uint32_t> pixels = CursorImagePixels(shape);
    if (pixels.empty()) return XCreateFontCursor(display, XC_left_ptr);
    XcursorImage* image = XcursorImageCreate(shape.width, shape.height);
    if (!image) return 0;
    // X refuses a hot spot outside the image: hotX 40 in a 32-wide image becomes 31. The non-empty
    // pixels guarantee sides of at least 1, which clamp needs for a valid range.
    image->xhot = static_cast<XcursorDim>(std::clamp(shape.hotX, 0, shape.width - 1));
    image->yhot = static_cast<XcursorDim>(std::clamp(shape.hotY, 0, shape.height - 1));
    std::copy(pixels.begin(), pixels.end(), image->pixels);
    const Cursor cursor = XcursorImageLoadCursor(display, image);
    XcursorImageDestroy(image);
    return cursor;
}

Cursor MakeBlankCursor(Display* display, Window root) {
    static char empty[1] = {0};
    // The single zero bit serves as source and mask alike; a clear mask bit draws nothing, so the
    // colours do not matter.
    const Pixmap bits = XCreateBitmapFromData(display, root, empty, 1, 1);
    if (!bits) return 0;
    XColor black{};
    const Cursor cursor = XCreatePixmapCursor(display, bits, bits, &black, &black, 0, 0);
    // The pixmap may go at once, since the cursor does not depend on it after creation.
    XFreePixmap(display, bits);
    return cursor;
}

} // namespace platform::drivers::x11
