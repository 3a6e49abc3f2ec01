// LayoutImageRender: a canvas renderer that records what the editor's shapes draw into a
// vector image, so that the layout drawing (排布图) exported to DWG is what the canvas shows.
// Translations are followed; rotations and scales are not used by the editor's shapes. The
// layout drawing takes a bar row's strokes as single lines; a recorder of what the canvas
// shows keeps each path whole.
#pragma once

#include <vector>

#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {

class LayoutImageRender final : public sys::QuickDraw::IRender {
public:
    enum class Paths { Whole, AsLines };

    explicit LayoutImageRender(sys::VectorImage& image, Paths paths = Paths::Whole) : image_(image), paths_(paths) {}

    std::intptr_t Command(int code, void* data) override;
    void PushMatrix() override { stack_.push_back(offset_); }
    void PopMatrix() override;
    void Translate(double dx, double dy) override { offset_ = offset_ + sys::Point2d(dx, dy); }
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int color) override { image_.SetColor(color); }
    void SetItem(const void*) override {}
    void DrawLine(const sys::Point2d& a, const sys::Point2d& b) override;
    void DrawBulgePolyline(const sys::PolyVertex* vertices, int count, double width, bool closed) override;
    void DrawPolyline(const sys::Point2d* points, int count, double width, bool closed) override;
    void DrawBulgeSegment(const sys::Point2d& a, const sys::Point2d& b, double bulge, double width) override;
    void DrawArc(const sys::Point2d& centre, double radius, double startAngle, double sweep, double width) override;
    void DrawCircle(const sys::Point2d& centre, double radius) override;
    void FillCircle(const sys::Point2d& centre, double radius) override;
    void SetTextKey(std::uint64_t) override {}
    IRender* DrawText(const wchar_t* text, int length, const sys::Point2d& position, double height, double angle,
                      int alignment, double widthFactor) override;
    IRender* DrawMText(const wchar_t* text, unsigned length, const sys::Point2d* position, double height, double angle,
                       int alignment, double widthFactor, double linePitch) override;
    double MeasureText(const wchar_t*, double, double) override { return 0.0; }

private:
    sys::VectorImage& image_;
    Paths paths_;
    sys::Point2d offset_;
    std::vector<sys::Point2d> stack_;
};

} // namespace korvath
