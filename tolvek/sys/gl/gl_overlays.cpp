// sys::GLContext: the view's decorations: selection window, circles, orbit gizmo, cones of the
// axis triad, edge ticks, snap markers and text labels rendered by GDI.
//
// All but the orbit gizmo are drawn by the view in window pixels, between BeginOverlay and
// EndOverlay.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/windows.h"
#include <GL/gl.h>

#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/gl/gl_context.h"

namespace sys {

namespace {

void Vertex2(double x, double y) {
    glVertex2d(x, y);
}

// Adding 3 before the integer division makes it round up, while multiples of 4 stay as they are:
// 57 gives 60 / 4 * 4 = 60, and 60 gives 63 / 4 * 4 = 60.
int RoundUpTo4(int n) {
    return (n + 3) / 4 * 4;
}

} // namespace

void GLContext::DrawSelectionRect(bool crossing, double x0, double y0, double x1, double y1) {
    // The raw glEnable and glDisable calls below act at once, so what is held must be drawn first,
    // or it would come out blended or with the wrong stipple.
    DrawHeld();
    glEnable(GL_BLEND);
    if (crossing)
        SetGlColor(0.0f, 1.0f, 0.0f, 0.3f);
    else
        SetGlColor(0.0f, 0.0f, 1.0f, 0.3f);
    BeginPrimitive(GL_QUADS);
    Vertex2(x0, y0);
    Vertex2(x1, y0);
    Vertex2(x1, y1);
    Vertex2(x0, y1);
    glEnd();
    glDisable(GL_BLEND);
    // The raw glDisable above bypasses the blendOn_ record, so it is brought into line here,
    // except while a list is being compiled, when the record is left alone.
    if (listMode_ == 0) blendOn_ = false;
    // The outline is dashed for a crossing selection and solid for a window, whatever the
    // stipple switch says; the switch is left as it was.
    const bool stippled = (stateBits_ & kStippleOn) != 0;
    // OpenGL is touched only if the wanted pattern differs from the current one. A crossing
    // selection with stipple off turns it on here and off again after the outline; one with
    // stipple on changes nothing.
    if (crossing != stippled) {
        if (crossing)
            glEnable(GL_LINE_STIPPLE);
        else
            glDisable(GL_LINE_STIPPLE);
    }
    SetGlColor(1.0f, 1.0f, 1.0f, 1.0f);
    BeginPrimitive(GL_LINE_LOOP);
    Vertex2(x0, y0);
    Vertex2(x1, y0);
    Vertex2(x1, y1);
    Vertex2(x0, y1);
    glEnd();
    if (crossing != stippled) {
        if (stippled)
            glEnable(GL_LINE_STIPPLE);
        else
            glDisable(GL_LINE_STIPPLE);
    }
}

// The loop closes itself, so the first point is not repeated. With count 4 the points lie at 0,
// 90, 180 and 270 degrees. A negative radius draws the same circle as its absolute value.
void GLContext::DrawCircleOutline(double cx, double cy, double radius, int count) {
    const double r = std::abs(radius);
    BeginPrimitive(GL_LINE_LOOP);
    Vertex2(cx + r, cy);
    for (int k = 1; k < count; ++k) {
        const double a = k * 6.2831853 / count;
        Vertex2(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    glEnd();
}

void GLContext::DrawOrbitGizmo() {
    // Without the depth test the rings show through whatever stands in front of them. Depth test
    // and lighting are not switched back on here.
    SetDepthTest(false);
    SetLighting(false);
    // The radius is in model units and follows the zoom: a pixelSize of 2.0 gives 100.
    const double radius = 50.0 * View().pixelSize;
    SetGlColor(0.0f, 1.0f, 0.0f, 1.0f);
    auto loop = [&] {
        BeginPrimitive(GL_LINE_LOOP);
        for (int k = 0; k < 30; ++k) {
            const double a = k * 6.2831853 / 30;
            Vertex2(radius * std::cos(a), radius * std::sin(a));
        }
        glEnd();
    };
    // The first ring stays in the XY plane, so its zero axis is never passed to Rotate. A quarter
    // turn about Y puts the second in the YZ plane, and one about X puts the third in the XZ
    // plane.
    const Point3d turns[3] = {Point3d(0.0, 0.0, 0.0), Point3d(0.0, 1.0, 0.0), Point3d(1.0, 0.0, 0.0)};
    for (int i = 0; i < 3; ++i) {
        PushMatrix();
        // The translation comes before the rotation so that each ring turns about its own centre
        // at the pivot and not about the origin.
        TranslateBy(View().pivot);
        if (i > 0) Rotate(kHalfPi, turns[i]);
        loop();
        PopMatrix();
    }
}

void GLContext::DrawFrustum(const Point3d& base, const Point3d& tip, double baseRadius, double topRadius,
                            int segments) {
    const int s = std::min(segments, 239);
    const Point3d axis = tip.Subtract(base);
    const double length = axis.Length();
    // Written as !(length > 0), the test also rejects a NaN length, and it keeps the division
    // below from dividing by zero when base and tip coincide.
    if (s < 3 || baseRadius < 0 || topRadius < 0 || !(length > 0)) return;
    const Point3d d = axis.Multiply(1.0 / length);
    DrawHeld();
    const bool stippled = (stateBits_ & kStippleOn) != 0;
    // With stipple on, the solid is drawn with plain lines of width 2, and disc() adds an outline
    // around each end.
    if (stippled) {
        SetLineWidth(2.0f);
        glDisable(GL_LINE_STIPPLE);
    }
    PushMatrix();
    // After this move and the turn below, ring() works in a local frame with the base at z = 0 and
    // the tip at z = length. For d = (1, 0, 0) the turn is a quarter circle about Y, which takes Z
    // to X.
    TranslateBy(base);
    // The local Z axis along d.
    Rotate(-std::acos(std::clamp(d.z, -1.0, 1.0)), Point3d(d.y, -d.x, 0.0));
    auto ring = [&](int i, double r, double z) {
        const double a = kTwoPi * i / s;
        glVertex3d(r * std::cos(a), r * std::sin(a), z);
    };
    auto disc = [&](double r, double z, double nz) {
        glNormal3d(0.0, 0.0, nz);
        BeginPrimitive(GL_TRIANGLE_FAN);
        glVertex3d(0.0, 0.0, z);
        for (int i = 0; i < s; ++i)
            ring(i, r, z);
        // A fan does not close by itself, so the first rim point is given again, using the exact
        // values for angle 0.
        glVertex3d(r, 0.0, z);
        glEnd();
        if (stippled) {
            BeginPrimitive(GL_LINE_LOOP);
            for (int i = 0; i < s; ++i)
                ring(i, r, z);
            glEnd();
        }
    };
    // An end of radius 0 gets no disc; the side strips then run together in a point there, which
    // makes a cone.
    if (baseRadius > 0) disc(baseRadius, 0.0, -1.0);
    if (topRadius > 0) disc(topRadius, length, 1.0);
    for (int i = 0; i < s; ++i) {
        // Each strip spans from segment j to i, and i = 0 closes the gap behind the last one. With
        // s = 12, i = 0 gives j = 11 and a normal at 330 + 15 = 345 degrees, halfway along that
        // strip.
        const int j = i == 0 ? s - 1 : i - 1;
        const double middle = kTwoPi * j / s + kPi / s;
        glNormal3d(std::cos(middle), std::sin(middle), 0.0);
        BeginPrimitive(GL_TRIANGLE_STRIP);
        ring(j, topRadius, length);
        ring(j, baseRadius, 0.0);
        ring(i, topRadius, length);
        ring(i, baseRadius, 0.0);
        glEnd();
    }
    PopMatrix();
    if (stippled) {
        glEnable(GL_LINE_STIPPLE);
        SetLineWidth(1.0f);
    }
}

void GLContext::DrawAxisTick(int x, int y, int direction) {
    // MulDiv rounds to the nearest integer: 96 dpi gives 10, 144 gives 15, and 120 gives 13 from
    // 12.5.
    const int d = MulDiv(10, dpiX_, 96);
    if (direction != 0 && direction != 1) return;
    BeginPrimitive(GL_TRIANGLES);
    // Direction 0 points along +y and 1 along +x. The colour is whatever the caller has set.
    if (direction == 0) {
        glVertex2i(x - d, y);
        glVertex2i(x + d, y);
        glVertex2i(x, y + d);
    } else {
        glVertex2i(x, y - d);
        glVertex2i(x, y + d);
        glVertex2i(x + d, y);
    }
    glEnd();
}

void GLContext::DrawSnapMarker(const Point2d& p, int kind) {
    const double s = 6.0 * dpiScale_, t = 5.0 * dpiScale_;
    const double x = p.x, y = p.y;
    SetGlColor(1.0f, 127.0f / 255.0f, 0.0f, 1.0f);
    // The kinds are single bits, but they are compared as whole values, so a combination such as 3
    // draws nothing. The colour is changed even then.
    switch (kind) {
    case 1:
    case 2:
        BeginPrimitive(GL_LINE_LOOP);
        Vertex2(x - s, y - s);
        Vertex2(x - s, y + s);
        Vertex2(x + s, y + s);
        Vertex2(x + s, y - s);
        glEnd();
        break;
    case 4:
        BeginPrimitive(GL_LINE_LOOP);
        Vertex2(x - s, y - s);
        Vertex2(x, y + s);
        Vertex2(x + s, y - s);
        glEnd();
        break;
    case 8:
        BeginPrimitive(GL_LINES);
        Vertex2(x - s, y - s);
        Vertex2(x + s, y + s);
        Vertex2(x - s, y + s);
        Vertex2(x + s, y - s);
        glEnd();
        break;
    case 16:
        // The first strip outlines a right angle whose arms are s - t thick. The second adds the
        // small square in its corner, with a line thickness of 1 at any dpi scale.
        BeginPrimitive(GL_LINE_STRIP);
        Vertex2(x - s, y + s);
        Vertex2(x - s, y - s);
        Vertex2(x + s, y - s);
        Vertex2(x + s, y - t);
        Vertex2(x - t, y - t);
        Vertex2(x - t, y + s);
        glEnd();
        BeginPrimitive(GL_LINE_STRIP);
        Vertex2(x - s, y);
        Vertex2(x, y);
        Vertex2(x, y - s);
        Vertex2(x - 1, y - s);
        Vertex2(x - 1, y - 1);
        Vertex2(x - s, y - 1);
        glEnd();
        break;
    case 32:
        BeginPrimitive(GL_LINE_LOOP);
        Vertex2(x, y);
        Vertex2(x - s, y + s);
        Vertex2(x + s, y + s);
        glEnd();
        BeginPrimitive(GL_LINE_LOOP);
        Vertex2(x, y);
        Vertex2(x - s, y - s);
        Vertex2(x + s, y - s);
        glEnd();
        break;
    default:
        break;
    }
}

bool GLContext::RenderTextBitmap(HFONT font, const wchar_t* text, int* width, int* height,
                                 std::vector<std::uint8_t>* pixels) {
    // The three outputs are written only on success, so after a false return they still hold what
    // the caller put there.
    if (text == nullptr || text[0] == 0 || dc_ == nullptr || width == nullptr || height == nullptr ||
        pixels == nullptr)
        return false;
    HGDIOBJ oldFont = SelectObject(dc_, font);
    RECT measured{0, 0, static_cast<LONG>(viewport_[2]), static_cast<LONG>(viewport_[3])};
    DrawTextW(dc_, text, -1, &measured, DT_CALCRECT | DT_NOPREFIX);
    SelectObject(dc_, oldFont);
    // Four spare pixels leave a margin of 2 on each side, matching the inset used for drawing. A
    // text measured as 53 by 13 gives an image of 60 by 20.
    const int w = RoundUpTo4(static_cast<int>(measured.right - measured.left) + 4);
    const int h = RoundUpTo4(static_cast<int>(measured.bottom - measured.top) + 4);

    HDC memory = CreateCompatibleDC(dc_);
    HBITMAP bitmap = CreateCompatibleBitmap(dc_, w, h);
    if (memory == nullptr || bitmap == nullptr) {
        if (bitmap != nullptr) DeleteObject(bitmap);
        if (memory != nullptr) DeleteDC(memory);
        return false;
    }
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    RECT all{0, 0, w, h};
    FillRect(memory, &all, white);
    oldFont = SelectObject(memory, font);
    SetBkMode(memory, TRANSPARENT);
    // Red on white: the image's bytes keep red first, so DrawPixels, which reads them as
    // blue, green, red, shows the text blue.
    SetTextColor(memory, RGB(255, 0, 0));
    RECT inset{2, 2, w - 2, h - 2};
    DrawTextW(memory, text, -1, &inset, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    SelectObject(memory, oldFont);
    // GetDIBits requires that the bitmap is not selected into a device context, so it is taken out
    // before the read. The deletions below depend on this too.
    SelectObject(memory, oldBitmap);

    // Rows from the bottom up, 3 bytes a pixel; w is a multiple of 4, so rows need no padding.
    std::vector<std::uint8_t> image(static_cast<std::size_t>(w) * h * 3);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    // A positive height asks for rows from the bottom up, the order in which glDrawPixels lays
    // them out.
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    const int rows = GetDIBits(memory, bitmap, 0, static_cast<UINT>(h), image.data(), &info, DIB_RGB_COLORS);
    DeleteObject(white);
    DeleteObject(bitmap);
    DeleteDC(memory);
    // A short read counts as failure, since the remaining rows would be left at zero, which is
    // black.
    if (rows != h) return false;
    for (std::size_t i = 0; i < image.size(); i += 3)
        std::swap(image[i], image[i + 2]); // blue, green, red -> red, green, blue
    *width = w;
    *height = h;
    *pixels = std::move(image);
    return true;
}

void GLContext::DrawPixels(double x, double y, const std::uint8_t* pixels, int width, int height) {
    if (pixels == nullptr || width <= 0 || height <= 0) return;
    if (Compiling()) SyncList(true, Frames::IfMoved);
    DrawHeld();
    // The image's lower left corner goes to this point, taken through the current matrices. If the
    // point is clipped, OpenGL draws none of the image.
    glRasterPos2d(x, y);
    // Rows are read without padding, so widths that are not a multiple of 4 work as well.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDrawPixels(width, height, GL_BGR, GL_UNSIGNED_BYTE, pixels);
}

void GLContext::DrawCursorMarker(int, int, int) {}

} // namespace sys
