// sys::ScreenDrawMeasure: the box of everything an entity draws on the screen in a render
// mode, for the frames that pass over the members wholly outside the view.
#pragma once

#include <functional>

#include "tolvek/sys/draw/tube_strip_sink.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/gl/text_stroke_cache.h"
#include "tolvek/sys/pick/in_world_measure.h"

namespace sys {

class Entity;

// What the measure of zoom to extents passes over is measured here as the screen context
// draws it, so that the box holds every pixel: a text by the box of its strokes (kept by text
// between measures, as the screen keeps its strokes), a bar by the pieces of its path with
// its hooks and bends, a band by its half width grown by the longest miter a corner may
// have, a vertex buffer's fill and a sphere. A construction line runs across the whole view
// wherever its two points lie: an entity that draws one meets every view.
class ScreenDrawMeasure final : public InWorldMeasure, public TubeStripSink {
public:
    // What is drawn, in model coordinates: nothing (box empty), a box, or something that
    // meets every view.
    struct Reach {
        Bound3d box;
        bool everywhere = false;
    };

    // Measures what is drawn in the render mode (0 the plan, 1 solids, 2 edges).
    explicit ScreenDrawMeasure(int renderMode = 0) : renderMode_(renderMode) {}
    void SetRenderMode(int renderMode) { renderMode_ = renderMode; }
    // The texts not measured before are stroked through the screen's cache (which keeps their
    // strokes for the drawing that follows); null: the measure strokes them itself.
    void StrokeThrough(TextStrokeCache* screen) { texts_.StrokeThrough(screen); }

    // The entity drawn with colour mode 0; a drawing that throws leaves the exception to the
    // caller.
    Reach Measure(Entity& entity);
    // What `draw` draws into the sink.
    Reach Measure(const std::function<void(WorldDraw*)>& draw);
    // Before the measures of a frame: the boxes of texts that no measure asked for in many
    // such passes are let go.
    void StartPass();

    // ---- sys::WorldDraw ----
    int Kind() override { return 3; }
    int RenderMode() override { return renderMode_; }
    void DrawPolyline(const Point2d* points, int count, double width, bool closed) override;
    void DrawBulgePolyline(const PolyVertex* vertices, int count, double width, bool closed) override;
    void DrawArcBand2d(const Point2d& p1, const Point2d& p2, double bulge, double width, float reserved,
                       double opacity) override;
    void DrawText(const Point3d& position, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor) override;
    void DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle,
                        int alignment, float widthFactor, float linePitch) override;
    void DrawTube(double radius, double innerBendRadius, const Point3d* points, int count, int segments,
                  bool textured) override;
    void DrawBulgeTube(const PolyVertex* vertices, int count, double radius, double innerBendRadius,
                       int startHook, int endHook, int segments, bool textured) override;
    void DrawStrokedPolyline(const PolyVertex* vertices, int count, double barDiameter,
                             double innerBendRadius, int startHook, int endHook, bool tagParts) override;
    void DrawVertexBuffer(const PatternFill& fill) override;
    void DrawSphere(const Point3d& center, double radius, int segments) override;

    // ---- sys::TubeStripSink (the tube routines hand surfaces to the screen alone) ----
    void BeginStrip() override {}
    void EndStrip() override {}
    void TexCoord(double, double) override {}
    void Vertex(double x, double y, double z) override { AddPoint(Point3d(x, y, z)); }
    using InWorldMeasure::Vertex;

private:
    // The drawing reaches `distance` model units (at the current frame's scale) beyond the
    // points measured: the measured box is grown by the farthest such reach at the end.
    void Reaches(double distance);
    // The points of an arc about the centre, at most 5 degrees apart, and the sag of the
    // chords between them as a reach.
    void AddArc(const Point2d& centre, double radius, double startAngle, double sweep);
    void TextBox(const Point3d& position, const wchar_t* text, float height, float angle, int alignment,
                 float widthFactor, const float* linePitch);
    // A bar's centre line as the screen lays it out (hooks and bends included), each piece
    // reaching `halfWidth` to either side.
    void BarPath(const PolyVertex* vertices, int count, int startHook, int endHook, double innerBendRadius,
                 double barDiameter, double halfWidth);

    int renderMode_;
    TextStrokeCache texts_{TextStrokeCache::Keeps::kBoxes};
    double reach_ = 0.0;
    bool everywhere_ = false;
};

} // namespace sys
