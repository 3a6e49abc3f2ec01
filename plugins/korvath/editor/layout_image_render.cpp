/*
 * Replays canvas drawing calls into a vector image. The current offset, changed by Translate and
 * saved and restored through the matrix stack, is added to every position before it is recorded.
 * Only translation is tracked, so radii, angles, bulges and text heights pass through unshifted.
 * Sums are made in double and narrowed to float last, which keeps precision when a large
 * coordinate and a large offset nearly cancel.
 */
#include "plugins/korvath/editor/layout_image_render.h"

#include <string>

namespace korvath {

// Every command code is ignored and answered with 0.
std::intptr_t LayoutImageRender::Command(int, void*) {
    return 0;
}

void LayoutImageRender::PopMatrix() {
    // A pop without a matching push leaves the offset as it is; back() on an empty vector would be
    // undefined.
    if (stack_.empty()) return;
    offset_ = stack_.back();
    stack_.pop_back();
}

// Takes points without the offset, since it adds the offset itself. It sets no line width, so a
// caller that needs one sets it first, as DrawPolyline does.
void LayoutImageRender::DrawLine(const sys::Point2d& a, const sys::Point2d& b) {
    image_.AddLine(static_cast<float>(a.x + offset_.x), static_cast<float>(a.y + offset_.y),
                   static_cast<float>(b.x + offset_.x), static_cast<float>(b.y + offset_.y));
}

void LayoutImageRender::DrawBulgePolyline(const sys::PolyVertex* vertices, int count, double width,
                                          bool closed) {
    // Fewer than two vertices make no segment, so neither a path nor a width change is recorded.
    if (vertices == nullptr || count < 2) return;
    std::vector<float> xy;
    std::vector<float> bulges;
    for (int i = 0; i < count; ++i) {
        xy.push_back(static_cast<float>(vertices[i].point.x + offset_.x));
        // The coordinates are interleaved, so three vertices give six values in xy but three
        // bulges. A bulge describes a segment's curvature as a ratio, which moving the path does
        // not change.
        xy.push_back(static_cast<float>(vertices[i].point.y + offset_.y));
        bulges.push_back(vertices[i].bulge);
    }
    image_.SetLineWidth(static_cast<float>(width));
    image_.AddBulgePolyline(xy.data(), bulges.data(), static_cast<int>(count), closed);
}

void LayoutImageRender::DrawPolyline(const sys::Point2d* points, int count, double width, bool closed) {
    if (points == nullptr || count < 2) return;
    // Each segment becomes a line of its own: four closed points give three lines and a closing
    // fourth. Two points are not closed, as the closing line would only retrace the first.
    // DrawLine adds the offset, so the points go in raw.
    if (paths_ == Paths::AsLines) {
        image_.SetLineWidth(static_cast<float>(width));
        for (int i = 1; i < count; ++i) DrawLine(points[i - 1], points[i]);
        if (closed && count > 2) DrawLine(points[count - 1], points[0]);
        return;
    }
    std::vector<float> xy;
    for (int i = 0; i < count; ++i) {
        xy.push_back(static_cast<float>(points[i].x + offset_.x));
        xy.push_back(static_cast<float>(points[i].y + offset_.y));
    }
    image_.SetLineWidth(static_cast<float>(width));
    image_.AddPolyline(xy.data(), static_cast<int>(count), closed);
}

void LayoutImageRender::DrawBulgeSegment(const sys::Point2d& a, const sys::Point2d& b, double bulge, double width) {
    image_.SetLineWidth(static_cast<float>(width));
    image_.AddBulgeSegment(static_cast<float>(a.x + offset_.x), static_cast<float>(a.y + offset_.y),
                           static_cast<float>(b.x + offset_.x), static_cast<float>(b.y + offset_.y),
                           static_cast<float>(bulge));
}

void LayoutImageRender::DrawArc(const sys::Point2d& centre, double radius, double startAngle, double sweep,
                                double width) {
    // The width is recorded just before the shape it belongs to; the circle calls receive no width
    // and set none.
    image_.SetLineWidth(static_cast<float>(width));
    image_.AddArc(static_cast<float>(centre.x + offset_.x), static_cast<float>(centre.y + offset_.y),
                  static_cast<float>(radius), static_cast<float>(startAngle), static_cast<float>(sweep));
}

void LayoutImageRender::DrawCircle(const sys::Point2d& centre, double radius) {
    image_.AddCircle(static_cast<float>(centre.x + offset_.x), static_cast<float>(centre.y + offset_.y),
                     static_cast<float>(radius));
}

void LayoutImageRender::FillCircle(const sys::Point2d& centre, double radius) {
    image_.AddFilledCircle(static_cast<float>(centre.x + offset_.x), static_cast<float>(centre.y + offset_.y),
                           static_cast<float>(radius));
}

sys::QuickDraw::IRender* LayoutImageRender::DrawText(const wchar_t* text, int length, const sys::Point2d& position,
                                                      double height, double angle, int alignment, double widthFactor) {
    if (text == nullptr || length == 0) return this;
    // The caller gives a length, so the text need not end in a terminator; the copy supplies the
    // one c_str() needs.
    const std::wstring copy(text, length);
    image_.AddText(static_cast<float>(position.x + offset_.x), static_cast<float>(position.y + offset_.y),
                   copy.c_str(), static_cast<float>(height), static_cast<float>(angle), alignment,
                   static_cast<float>(widthFactor));
    return this;
}

// The last parameter, the line pitch, is ignored: the whole text goes to DrawText as one piece,
// without splitting into lines.
sys::QuickDraw::IRender* LayoutImageRender::DrawMText(const wchar_t* text, unsigned length, const sys::Point2d* position,
                                                       double height, double angle, int alignment, double widthFactor,
                                                       double) {
    if (position == nullptr) return this;
    return DrawText(text, length, *position, height, angle, alignment, widthFactor);
}

} // namespace korvath
