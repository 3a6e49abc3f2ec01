// ui::BarLine: one bar (a stirrup, a tie, a bent bar) drawn as a single line that runs
// around a chain of bulged vertices at the distance half width + gap, bends around convex
// vertices on arcs, rounds concave corners with fillets and ends in a hook at each end. The
// line lies on the outside of the chain's first bend. It draws into a GDI+ path, a shape
// canvas sink or a 3D drawing sink; the geometry is in 32-bit floats.
//
// Hook code: the low byte is the kind (0 none; 1 45°, 2 90°, 3 135°, 4 180°; above 4 as 4 on
// a straight end), the bits above it the leg length in tens of units, at most 10, 0 meaning
// 3 (so 30 units by default). Negative codes are taken by magnitude.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/ui/shape/shape_monitor.h"

namespace sys {
class WorldDraw;
}

namespace ui {

class BarLine {
public:
    // An arc: centre, radius, angles in radians; counter-clockwise from start to end.
    struct Arc {
        PointF centre;
        float radius = 0;
        float start = 0;
        float end = 0;
        // (end + 2 pi n) - start with the smallest n that makes it non-negative.
        float Sweep() const;
        PointF At(float angle) const;
    };

    struct Segment {
        PointF start;
        PointF end;
        PointF direction; // unit, components below 1e-5 set to 0
        float bulge = 0;
        Arc arc;          // when the bulge is not 0
        Arc offsetArc;    // the arc with its radius moved by the offset
        PointF offsetStart;
        PointF offsetEnd;
        bool IsArc() const { return bulge != 0; }
        // Where the travel along the segment's own or offset arc starts and ends (for a
        // negative bulge the travel runs from the arc's end point to its start point).
        PointF TravelStart(const Arc& a) const { return a.At(bulge < 0 ? a.end : a.start); }
        PointF TravelEnd(const Arc& a) const { return a.At(bulge < 0 ? a.start : a.end); }
    };

    BarLine(const BulgeVertex* vertices, int count, int startHook, int endHook, float gap, float halfWidth,
            bool yFlip);

    // Without segments nothing is drawn.
    void DrawToPath(Gdiplus::GraphicsPath* path) const;
    // Lines and arcs in colour 1, width 1; every part announced with SetPartIndex.
    void DrawToMonitor(ShapeControl::Monitor* monitor) const;
    // On a screen sink (kind 1) the pieces are tubes, on any other sink lines and arcs.
    void DrawToWorld(sys::WorldDraw* world) const;

    const std::vector<Segment>& Segments() const { return segments_; }
    int Side() const { return side_; }
    // The signed offset of the line from the chain: (half width + gap) x side.
    float Offset() const { return (halfWidth_ + gap_) * static_cast<float>(side_); }

    // The chord's arc for a bulge (the chord's ends exchanged for a negative one).
    static Arc ArcOfChord(PointF p1, PointF p2, float bulge);
    // The leg length of a hook code.
    static float LegLength(std::int64_t code);

    // What the drawing steps emit, whatever the target.
    class Target {
    public:
        virtual void Part(int index) = 0;
        virtual void Line(PointF a, PointF b) = 0;
        // The arc of radius r about c from angle a0 to angle a0 - s.
        virtual void ArcPiece(PointF c, float r, float a0, float s) = 0;

    protected:
        ~Target() = default;
    };
    void Draw(Target* target) const;

private:
    void DrawStartHook(Target* target, const Segment& s) const;
    void DrawEndHook(Target* target, const Segment& s) const;
    void DrawJoin(Target* target, Segment& s, Segment* next) const;

    std::vector<Segment> segments_;
    int side_ = 0;
    std::int64_t startHook_ = 0;
    std::int64_t endHook_ = 0;
    float gap_ = 0;
    float halfWidth_ = 0;
    bool yFlip_ = false;
};

// Builds a bar line with half width = width / 2 and no y flip from (x, y, bulge) triples and
// draws it into the 3D drawing sink.
void DrawBarLine(const float* xyBulge, int count, int startHook, int endHook, float gap, float width,
                 sys::WorldDraw* world);

} // namespace ui
