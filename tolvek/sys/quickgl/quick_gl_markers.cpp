// sys::Quick_GL_Draw: the markers it draws for the canvas (grips, cursor image, selection
// window, snap markers, rubber band), each in world coordinates at the current GL state and
// leaving the matrix stack as it found it.
#include "tolvek/sys/quickgl/quick_gl_draw.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "platform/windows.h"
#include <GL/glew.h>

#include "tolvek/sys/quickgl/quick_gl_records.h"

namespace sys {

namespace {

void Vertex(const Point2d& p) {
    glVertex2d(p.x, p.y);
}

// Serves filled modes as well as lines; the mode decides how the points are joined, so their order
// matters to the caller.
void Outline(GLenum mode, const Point2d* points, std::size_t count) {
    glBegin(mode);
    for (std::size_t i = 0; i < count; ++i)
        Vertex(points[i]);
    glEnd();
}

void Outline(GLenum mode, std::initializer_list<Point2d> points) {
    Outline(mode, points.begin(), points.size());
}

} // namespace

void Quick_GL_Draw::DrawGrip(const void* data) {
    if (data == nullptr) return;
    const auto& grip = *static_cast<const quick::GripRecord*>(data);
    // Half the side of a square grip, or the radius of a round one. Size 5 at a pixel size of 0.5
    // gives 2.5, a square 5 world units wide.
    const double d = grip.size * PixelSize();
    PushMatrix();
    Translate(grip.position.x, grip.position.y);
    if (grip.kind == 1) {
        SetColor(grip.marked ? 0xFF0000 : 0x00FF00);
        const Point2d origin;
        FillCircle(origin, d);
    } else {
        SetColor(grip.marked ? 0xFF0000 : 0x5B5B5B);
        Outline(GL_QUADS, {{-d, -d}, {-d, d}, {d, d}, {d, -d}});
        // A marked grip skips the inner square and stays solid red. With the numbers above, e is
        // 2.0.
        if (!grip.marked) {
            // A blue square inside a one-pixel grey border.
            SetColor(0x007FFF);
            const double e = d - PixelSize();
            Outline(GL_QUADS, {{-e, -e}, {-e, e}, {e, e}, {e, -e}});
        }
    }
    PopMatrix();
}

void Quick_GL_Draw::DrawImage(const void* data) {
    if (data == nullptr) return;
    const auto& image = *static_cast<const quick::ImageRecord*>(data);
    if (image.pixels == nullptr) return;
    // The record holds window pixels, but glRasterPos2d runs its argument through the current
    // matrices, so the position must first become a world point.
    Point2d at(image.x, image.y);
    if (!ScreenToWorld(at)) at = Point2d();
    glRasterPos2d(at.x, at.y);
    // Rows are drawn upwards from the raster position. At GL's default unpack alignment each row
    // is padded to four bytes: a width of 5 takes 15 bytes of BGR and occupies 16.
    glDrawPixels(image.width, image.height, GL_BGR, GL_UNSIGNED_BYTE, image.pixels);
}

void Quick_GL_Draw::DrawSelectionWindow(const void* data) {
    if (data == nullptr) return;
    const auto& window = *static_cast<const quick::SelectionRecord*>(data);
    // Equal x counts as leftwards, matching the start.x < x test the tools pass to PickShapes.
    const bool leftwards = window.first.x >= window.second.x;
    // Sorted while still in pixels. From (200, 50) to (120, 90), low is (120, 50) and high is
    // (200, 90), and the fill is blue because the drag went left.
    Point2d low(std::min(window.first.x, window.second.x), std::min(window.first.y, window.second.y));
    Point2d high(std::max(window.first.x, window.second.x), std::max(window.first.y, window.second.y));
    ScreenToWorld(low);
    ScreenToWorld(high);
    // Listed around the perimeter, as both the quad and the line loop need; a crosswise order
    // would draw a bow tie.
    const Point2d corners[4] = {low, {high.x, low.y}, high, {low.x, high.y}};

    glEnable(GL_BLEND);
    if (leftwards)
        glColor4f(0.0f, 0.0f, 1.0f, 0.3f);
    else
        glColor4f(0.0f, 1.0f, 0.0f, 0.3f);
    Outline(GL_QUADS, corners, 4);
    // Keeps the border opaque; blending remains off when the method returns.
    glDisable(GL_BLEND);
    // A window selection (dragged rightwards) has a dashed border, a crossing one a solid one.
    if (!leftwards) glEnable(GL_LINE_STIPPLE);
    glColor3f(1.0f, 1.0f, 1.0f);
    Outline(GL_LINE_LOOP, corners, 4);
    if (!leftwards) glDisable(GL_LINE_STIPPLE);
}

void Quick_GL_Draw::DrawSnapMarker(const void* data) {
    if (data == nullptr) return;
    const auto& mark = *static_cast<const quick::SnapMarkRecord*>(data);
    const int dpi = GetDeviceCaps(dc_, LOGPIXELSX);
    // Half the marker's size, scaled for the screen and then turned into world units. MulDiv
    // rounds to nearest: at 120 dpi, 7.5 becomes 8 pixels, and at 144 dpi it is 9.
    const double b = MulDiv(6, dpi, 96) * PixelSize();
    const double x = mark.position.x, y = mark.position.y;
    SetColor(0xFF7F00);
    // Matches single kinds; a combined value such as 12 falls to the default and draws nothing.
    switch (mark.kind) {
    case 1:
    case 2:
        Outline(GL_LINE_LOOP, {{x - b, y - b}, {x - b, y + b}, {x + b, y + b}, {x + b, y - b}});
        break;
    case 4:
        Outline(GL_LINE_LOOP, {{x - b, y - b}, {x, y + b}, {x + b, y - b}});
        break;
    case 8:
        Outline(GL_LINES, {{x - b, y - b}, {x + b, y + b}, {x - b, y + b}, {x + b, y - b}});
        break;
    case 16: {
        // The inner edge of the corner shape: at 96 dpi b is 6 pixels and e is 5, leaving arms one
        // pixel thick.
        const double e = MulDiv(5, dpi, 96) * PixelSize();
        Outline(
            GL_LINE_STRIP,
            {{x - b, y + b}, {x - b, y - b}, {x + b, y - b}, {x + b, y - e}, {x - e, y - e}, {x - e, y + b}});
        Outline(GL_LINE_STRIP,
                {{x - b, y}, {x, y}, {x, y - b}, {x - 1, y - b}, {x - 1, y - 1}, {x - b, y - 1}});
        break;
    }
    case 32:
        Outline(GL_LINE_LOOP, {{x, y}, {x - b, y + b}, {x + b, y + b}});
        Outline(GL_LINE_LOOP, {{x, y}, {x - b, y - b}, {x + b, y - b}});
        break;
    default:
        break;
    }
}

void Quick_GL_Draw::DrawRubberBand(const void* data) {
    if (data == nullptr) return;
    const auto& band = *static_cast<const quick::RubberBandRecord*>(data);
    const Point2d a = band.a, b = band.b;
    // Two equal points give no direction to normalize.
    if (a == b) return;
    const double r = band.width * PixelSize() / 2.0;
    // Points sideways from the band with half its width as length: width 8 at a pixel size of 0.5
    // makes q 2 units long.
    const Point2d q = b.Subtract(a).Normalized().Perpendicular().Multiply(r);
    constexpr double kStep = 0.7853981633974483; // a quarter of a half turn
    const Point2d back = q.Negated();

    glEnable(GL_BLEND);
    glColor4f(0.0f, 1.0f, 0.0f, 0.5f);
    // A half disc behind a, one beyond b, and the band between them.
    Outline(GL_TRIANGLE_FAN,
            {a, a + q, a + q.Rotated(kStep), a + q.Rotated(2 * kStep), a + q.Rotated(3 * kStep), a - q});
    // Starts from the opposite side to the first fan and turns the same way, so the half disc
    // bulges away from a. Both caps meet the band along its ends without overlapping, which keeps
    // the translucent green even.
    Outline(GL_TRIANGLE_FAN, {b, b - q, b + back.Rotated(kStep), b + back.Rotated(2 * kStep),
                              b + back.Rotated(3 * kStep), b + q});
    // A strip needs the sides alternating; this order makes two triangles that fill the rectangle.
    Outline(GL_TRIANGLE_STRIP, {a + q, a - q, b + q, b - q});
    glDisable(GL_BLEND);
}

} // namespace sys
