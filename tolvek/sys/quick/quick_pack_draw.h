// sys::Quick_Pack_Draw: the pick renderer of the quick canvas. It draws nothing: it projects
// every stroke to client pixels and compares it with a pick rectangle, answering window and
// crossing selection, item picks, extents, object snaps and text searches.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/quick/quick_found_text.h"
#include "tolvek/sys/quick/quick_render.h"

namespace sys {

// One query at a time: the window renderer resets it (its command 6), the canvas lets the
// candidate shapes draw into it and reads the answer with command 1:
//   mode 0 window selection   1 when a stroke was inside and none outside or crossing
//   mode 1 crossing selection 1 when a stroke was inside or crossing
//        (both read after each shape; the counters then start again)
//   mode 2 extents            1 and the Bound2d at data, or 0 when nothing was drawn
//   mode 3 text search        after a tagged text was hit (mode -3): a new Quick_TextBox
//                             owned by the caller, data being the owning shape; else 0
//   mode 4 item pick          the items that touched fill the list given by command 3
//   mode 5 snap               the snap kind (1 end, 2 centre, 4 middle, 8 intersection,
//                             16 perpendicular, 32 nearest) and its point at data
// It takes no locks and calls no OpenGL, so a hover thread may run queries while the UI
// thread paints with the window renderer.
class Quick_Pack_Draw final : public QuickDraw::IRender {
public:
    Quick_Pack_Draw() = default;
    Quick_Pack_Draw(const Quick_Pack_Draw&) = delete;
    Quick_Pack_Draw& operator=(const Quick_Pack_Draw&) = delete;
    ~Quick_Pack_Draw() = default;

    // Starts a query. `view` maps world to normalized coordinates (the window renderer's view
    // matrix times its projection). The current transform, the cursor point and the found
    // text are kept.
    void Reset(const RECT& viewport, const Matrix44& view, const RECT& pick, int mode);

    std::intptr_t Command(int code, void* data) override;
    void PushMatrix() override;
    void PopMatrix() override;
    void Translate(double dx, double dy) override;
    void Rotate(double angle) override;
    void Scale(double sx, double sy) override;
    void SetColor(int color) override;
    void SetItem(const void* item) override;
    void DrawLine(const Point2d& a, const Point2d& b) override;
    void DrawBulgePolyline(const PolyVertex* vertices, int count, double width,
                           bool closed) override;
    void DrawPolyline(const Point2d* points, int count, double width, bool closed) override;
    void DrawBulgeSegment(const Point2d& a, const Point2d& b, double bulge, double width) override;
    void DrawArc(const Point2d& centre, double radius, double startAngle, double sweep,
                 double width) override;
    void DrawCircle(const Point2d& centre, double radius) override;
    void FillCircle(const Point2d& centre, double radius) override;
    void SetTextKey(std::uint64_t key) override;
    QuickDraw::IRender* DrawText(const wchar_t* text, int length, const Point2d& position, double height,
                                 double angle, int alignment, double widthFactor) override;
    QuickDraw::IRender* DrawMText(const wchar_t* text, unsigned length, const Point2d* position,
                                  double height, double angle, int alignment, double widthFactor,
                                  double linePitch) override;
    double MeasureText(const wchar_t* text, double height, double widthFactor) override;

    // The pen of a stroke, p in the drawer's frame: MoveTo places it, LineTo classifies the
    // segment from it and answers whether the segment touched the rectangle.
    void MoveTo(const Point2d& p);
    bool LineTo(const Point2d& p);

    int Mode() const { return mode_; }
    const quick::FoundText& Found() const { return found_; }

private:
    struct Pixel {
        std::int64_t x = 0;
        std::int64_t y = 0;
    };

    Pixel ScreenOfWorld(const Point2d& world) const;
    Pixel Screen(const Point2d& p) const { return ScreenOfWorld(transform_.TransformPoint2d(p)); }
    bool InPick(const Pixel& p) const;
    bool SnapFound() const { return snapKind_ >= 1 && snapKind_ <= 31; }
    // Whether drawing operations other than texts do anything.
    bool Drawing() const { return mode_ >= 0 && mode_ != 3 && !SnapFound(); }
    void SetSnap(int kind, const Point2d& world);
    void RecordItem();
    void Extend(const Point2d& p) { extents_.Extend(transform_.TransformPoint2d(p)); }
    void SnapLine(const Point2d& a, const Point2d& b);
    bool TriangleTouches(const Pixel& a, const Pixel& b, const Pixel& c) const;
    QuickDraw::IRender* Text(const wchar_t* text, unsigned length, const Point2d* position, double height,
                             double angle, int alignment, double widthFactor, double linePitch,
                             bool multiLine);

    Matrix44 view_;
    Matrix44 transform_;
    std::vector<Matrix44> stack_;
    double viewportX_ = 0.0, viewportY_ = 0.0, viewportWidth_ = 0.0, viewportHeight_ = 0.0;
    RECT pick_{};
    int mode_ = 0;
    Pixel last_;
    int outside_ = 0, crossing_ = 0, inside_ = 0;
    int baseSet_ = 0;
    Point2d base_;
    Point2d cursor_;
    Point2d snapPoint_;
    int snapKind_ = 0;
    std::intptr_t textTag_ = 0;
    std::intptr_t item_ = 0;
    std::vector<std::intptr_t>* items_ = nullptr;
    quick::FoundText found_;
    Bound2d extents_;
    std::vector<Segment2d> seen_;
};

} // namespace sys
