// Copying pictures between an off-screen context and its DC: the DC's pixels into the
// buffer when the context is made current there, the buffer back into the DC when it shows
// or leaves it. Rows: the DC's run from the top, GL's from the bottom.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/gdi/dc_object.h"
#include "platform/wgl/gl_context.h"

// After the layer's headers, whose APIENTRY the GL header then keeps.
#include <GL/gl.h>

namespace platform::wgl {

namespace {

// Pixel transfer as GL starts with it, so that the copies move the pixels unchanged.
void PlainPixelTransfer() {
    glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
    for (GLenum scale : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE})
        glPixelTransferf(scale, 1.0f);
    for (GLenum bias : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS})
        glPixelTransferf(bias, 0.0f);
}

void PlainPixelStore(GLenum swapBytes, GLenum lsbFirst, GLenum rowLength, GLenum skipRows, GLenum skipPixels,
                     GLenum alignment) {
    glPixelStorei(swapBytes, GL_FALSE);
    glPixelStorei(lsbFirst, GL_FALSE);
    glPixelStorei(rowLength, 0);
    glPixelStorei(skipRows, 0);
    glPixelStorei(skipPixels, 0);
    glPixelStorei(alignment, 4);
}

// Calls `each(surface row pointer, picture row pointer)` for the rows of the DC's drawable
// area that the picture covers, and `span` gives the columns; under the GDI lock.
template <class Each>
void ForEachRow(gdi::DeviceContext& dc, gdi::PixelSurface& surface, const RECT& r, int width, int height,
                Each each) {
    for (LONG sy = r.top; sy < r.bottom; ++sy) {
        const LONG y = sy - dc.origin.y; // device row, from the top
        if (y < 0 || y >= height) continue;
        const LONG x0 = std::max<LONG>(r.left, dc.origin.x);
        const LONG x1 = std::min<LONG>(r.right, dc.origin.x + width);
        if (x0 >= x1) continue;
        each(surface.Row(sy), static_cast<std::size_t>(height - 1 - y) * width, x0, x1);
    }
}

} // namespace

void LoadPicture(HDC hdc, int width, int height, WindowPosProc windowPos, std::vector<std::uint32_t>& picture,
                 const std::vector<std::uint32_t>& held) {
    if (width <= 0 || height <= 0 || !windowPos) return;
    picture.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u);
    {
        gdi::GdiGuard guard(gdi::GdiLock());
        std::shared_ptr<gdi::DeviceContext> dc = gdi::LookupDc(hdc);
        if (!dc) return;
        gdi::PixelSurface* surface = dc->Surface();
        if (!surface || surface->Monochrome()) return;
        for (const RECT& r : dc->DrawRects()) {
            surface->Prepare(r);
            ForEachRow(*dc, *surface, r, width, height,
                       [&, originX = dc->origin.x](std::uint32_t* row, std::size_t at, LONG x0, LONG x1) {
                           std::uint32_t* to = picture.data() + at;
                           for (LONG sx = x0; sx < x1; ++sx) to[sx - originX] = row[sx] | 0xFF000000u; // opaque
                       });
        }
    }
    // A context made current again on a DC that nothing drew on since it left finds its own
    // picture there; drawing it again would change no pixel.
    if (picture == held) return;
    // Drawn as plain pixels: no test, blend or other fragment work may change them.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    for (GLenum cap : {GL_ALPHA_TEST, GL_BLEND, GL_COLOR_LOGIC_OP, GL_DEPTH_TEST, GL_STENCIL_TEST,
                       GL_SCISSOR_TEST, GL_FOG, GL_TEXTURE_1D, GL_TEXTURE_2D, GL_DITHER})
        glDisable(cap);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPixelZoom(1, 1);
    PlainPixelTransfer();
    PlainPixelStore(GL_UNPACK_SWAP_BYTES, GL_UNPACK_LSB_FIRST, GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_ROWS,
                    GL_UNPACK_SKIP_PIXELS, GL_UNPACK_ALIGNMENT);
    windowPos(0, 0);
    glDrawPixels(width, height, GL_BGRA, GL_UNSIGNED_BYTE, picture.data());
    glPopClientAttrib();
    glPopAttrib();
}

void StorePicture(HDC hdc, int width, int height, std::vector<std::uint32_t>& picture) {
    if (width <= 0 || height <= 0) return;
    // glReadPixels fills every pixel: a buffer of the right size needs no clearing.
    picture.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    glPushAttrib(GL_PIXEL_MODE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    GLint drawBuffer = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glReadBuffer(static_cast<GLenum>(drawBuffer));
    PlainPixelTransfer();
    PlainPixelStore(GL_PACK_SWAP_BYTES, GL_PACK_LSB_FIRST, GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS,
                    GL_PACK_SKIP_PIXELS, GL_PACK_ALIGNMENT);
    // Bytes B, G, R, A: the 0xAARRGGBB words of the DC's pixels.
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, picture.data());
    glPopClientAttrib();
    glPopAttrib();

    gdi::GdiGuard guard(gdi::GdiLock());
    std::shared_ptr<gdi::DeviceContext> dc = gdi::LookupDc(hdc);
    if (!dc) return;
    gdi::PixelSurface* surface = dc->Surface();
    if (!surface || surface->Monochrome()) return;
    const std::uint32_t xByte = surface->XByte();
    for (const RECT& r : dc->DrawRects()) {
        // Parts of r the picture does not cover (the DC grew since) keep what they show.
        surface->Prepare(r);
        ForEachRow(*dc, *surface, r, width, height,
                   [&, originX = dc->origin.x](std::uint32_t* row, std::size_t at, LONG x0, LONG x1) {
                       const std::uint32_t* from = picture.data() + at;
                       for (LONG sx = x0; sx < x1; ++sx) row[sx] = (from[sx - originX] & 0x00FFFFFFu) | xByte;
                   });
        surface->Changed(r);
    }
}

} // namespace platform::wgl
