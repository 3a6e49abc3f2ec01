// RecordingSink: a drawing sink for tests that records every call it receives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/draw/draw_pen.h"
#include "tolvek/sys/draw/tube_strip_sink.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace drawtest {

using sys::Point2d;
using sys::Point3d;

// One call: the operation's name and its numeric arguments in order.
struct Call {
    std::string op;
    // Holds arguments as passed, before any transformation. Many operations keep only part of
    // theirs: DrawTube just the count, MultMatrix nothing, so an empty list does not mean the call
    // had no arguments.
    std::vector<double> args;
};

// Both ends are transformed when the line is drawn, so a later matrix change or pop does not move
// a recorded segment.
struct Segment {
    Point3d a, b; // in the sink's base frame
};

// Only the position goes through the current transformation; height, angle and width factor stay
// as the caller gave them.
struct Text {
    Point3d position;
    std::wstring text;
    float height, angle;
    int alignment;
    float widthFactor;
};

// The three vectors grow together, one entry per 3D Vertex call, so index i describes the same
// vertex in each. The tube tests read entries 2j and 2j + 1 as the two ends of one edge along the
// tube.
struct Strip {
    std::vector<Point3d> vertices; // base frame
    std::vector<Point3d> normals;  // the current normal at each vertex, base frame
    std::vector<Point2d> texture;  // (u, v) at each vertex
};

// Keeps a current transformation and its stack as every non-screen sink does (a pop on an
// empty stack does nothing), so that lines, texts and strip vertices can be recorded in
// the base frame. Kind and render mode are whatever the test sets.
class RecordingSink : public sys::WorldDraw, public sys::DrawPen, public sys::TubeStripSink {
public:
    // Set before drawing, since callers choose their output by it: the tube tests use kind 1 with
    // mode 1 to get strips, and kind 2 to get plain centre lines.
    int kind = 3;
    int mode = 0;

    // Shared log of WorldDraw and strip calls in order. TexCoord and the 3D Vertex leave no entry
    // here; their values show up in strips. Pen calls go to their own list.
    std::vector<Call> calls;
    std::vector<Segment> lines; // DrawLine2d/Alt and DrawLine3d/Alt, base frame
    std::vector<Text> texts;
    std::vector<Strip> strips;
    // Kept apart from calls, with coordinates as passed: the current transformation is not applied
    // to them.
    std::vector<Call> pen;
    sys::Matrix44 current;
    std::vector<sys::Matrix44> stack;
    // Already in the base frame. It stays in force across strips, pushes and pops until the next
    // SetNormal.
    Point3d normal{0, 0, 1};
    Point2d texCoord;
    // Moves in step with the stack's size: the first push returns 1, and its pop brings this back
    // to 0.
    int depth = 0;

    // Returns copies in call order, so the result stays valid after a test clears calls.
    std::vector<Call> CallsOf(const std::string& op) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.op == op) out.push_back(c);
        return out;
    }

    // sys::WorldDraw
    int Kind() override { return kind; }
    int RenderMode() override { return mode; }
    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        Record("SetColor", {double(r), double(g), double(b)});
    }
    int PushMatrix() override {
        Record("PushMatrix", {});
        stack.push_back(current);
        return ++depth;
    }
    void PopMatrix() override {
        // Recorded before the empty check, so a surplus pop still counts when a test compares the
        // numbers of pushes and pops.
        Record("PopMatrix", {});
        if (stack.empty()) return;
        current = stack.back();
        stack.pop_back();
        --depth;
    }
    void Translate(double dx, double dy, double dz) override {
        Record("Translate", {dx, dy, dz});
        Compose(sys::Matrix44::Translation(dx, dy, dz));
    }
    void TranslateBy(const Point3d& p) override {
        Record("TranslateBy", {p.x, p.y, p.z});
        Compose(sys::Matrix44::Translation(p.x, p.y, p.z));
    }
    void Rotate(double angle, const Point3d& axis) override {
        Record("Rotate", {angle, axis.x, axis.y, axis.z});
        // The newest step acts first on coordinates. After Translate(10, 0, 0) from the identity,
        // a quarter turn taking X to Y sends (1, 0, 0) to (0, 1, 0), then to (10, 1, 0).
        Compose(sys::Matrix44::Rotation(axis, angle));
    }
    void MultMatrix(const sys::Matrix44& m) override {
        Record("MultMatrix", {});
        Compose(m);
    }
    // A double holds integers exactly up to 2^53; larger values may be rounded in the record.
    void SetEntity(std::uint64_t value) override { Record("SetEntity", {double(value)}); }
    void DrawLine2d(const Point2d& a, const Point2d& b) override {
        Line("DrawLine2d", a.ToPoint3d(), b.ToPoint3d());
    }
    void DrawLine2dAlt(const Point2d& a, const Point2d& b) override {
        Line("DrawLine2dAlt", a.ToPoint3d(), b.ToPoint3d());
    }
    void DrawLine3d(const Point3d& a, const Point3d& b) override { Line("DrawLine3d", a, b); }
    void DrawLine3dAlt(const Point3d& a, const Point3d& b) override { Line("DrawLine3dAlt", a, b); }
    void DrawCircle(const Point3d& c, double r) override { Record("DrawCircle", {c.x, c.y, c.z, r}); }
    void DrawArc(const Point3d& c, double r, double a0, double a1) override {
        Record("DrawArc", {c.x, c.y, c.z, r, a0, a1});
    }
    void DrawPolyline(const Point2d* points, int count, double width, bool closed) override {
        // Three leading values, then x and y per point: point i sits at args[3 + 2i] and args[4 +
        // 2i], so point 1 is at 5 and 6.
        Call c{"DrawPolyline", {double(count), width, closed ? 1.0 : 0.0}};
        for (int i = 0; i < count; ++i) {
            c.args.push_back(points[i].x);
            c.args.push_back(points[i].y);
        }
        calls.push_back(c);
    }
    void DrawBulgePolyline(const sys::PolyVertex*, int count, double width, bool closed) override {
        Record("DrawBulgePolyline", {double(count), width, closed ? 1.0 : 0.0});
    }
    void SetFaceFlags(std::uint64_t flags) override { Record("SetFaceFlags", {double(flags)}); }
    void SetNormal(const Point3d& n) override {
        Record("SetNormal", {n.x, n.y, n.z});
        // Transformed as a direction, with the matrix current now; a matrix change between this
        // call and a Vertex does not alter the normal stored for that vertex.
        normal = current.TransformVector3d(n);
    }
    void DrawTriangle(const Point3d&, const Point3d&, const Point3d&) override { Record("DrawTriangle", {}); }
    void DrawPolygonWithHoles(const sys::PlanarFace& face) override {
        Record("DrawPolygonWithHoles", {double(face.loops.size())});
    }
    void DrawPolygon(const Point3d*, int count) override { Record("DrawPolygon", {double(count)}); }
    void DrawArcWall(const sys::Arc2d&, double height) override { Record("DrawArcWall", {height}); }
    void DrawArcBand(const sys::Arc2d&, double width) override { Record("DrawArcBand", {width}); }
    void DrawCylinder(const Point3d&, double r, double h) override { Record("DrawCylinder", {r, h}); }
    void SetTextKey(std::uint64_t key) override { Record("SetTextKey", {double(key)}); }
    void DrawText(const Point3d& p, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor) override {
        Record("DrawText", {p.x, p.y, p.z, height, angle, double(alignment), widthFactor});
        // The characters are copied into the entry, so the caller's buffer need not outlive the
        // call; it must be a null-terminated string.
        texts.push_back({current.TransformPoint3d(p), text, height, angle, alignment, widthFactor});
    }
    void DrawTextScaled(const Point3d&, const wchar_t*, float, float, int, float, float) override {
        Record("DrawTextScaled", {});
    }
    void DrawTube(double, double, const Point3d*, int count, int, bool) override {
        Record("DrawTube", {double(count)});
    }
    void DrawBulgeTube(const sys::PolyVertex*, int count, double, double, int, int, int, bool) override {
        Record("DrawBulgeTube", {double(count)});
    }
    void DrawStrokedPolyline(const sys::PolyVertex*, int count, double, double, int, int, bool) override {
        Record("DrawStrokedPolyline", {double(count)});
    }
    void DrawBandOutline(const float*, int count, int, int, float, float) override {
        Record("DrawBandOutline", {double(count)});
    }
    void DrawDimension(const Point2d&, const Point2d&, const Point2d&, double, double, double, const wchar_t*,
                       double, double, std::int32_t, double) override {
        Record("DrawDimension", {});
    }
    void DrawDimensionEx(const Point2d&, const Point2d&, const Point2d&, double, double, double, double,
                         const wchar_t*, double, double, std::int32_t, double) override {
        Record("DrawDimensionEx", {});
    }
    void DrawPolyline2d(const sys::PolyVertex*, int count, int fillType, double opacity) override {
        Record("DrawPolyline2d", {double(count), double(fillType), opacity});
    }
    void FillPolygon2d(const Point2d* points, int count, int fillType, double value) override {
        // Logged first, so whatever HatchFill sends to this sink follows its FillPolygon2d entry.
        Record("FillPolygon2d", {double(count), double(fillType), value});
        HatchFill(points, count, fillType, value);
    }
    void DrawArcBand2d(const Point2d&, const Point2d&, double bulge, double width, float, double) override {
        Record("DrawArcBand2d", {bulge, width});
    }
    void DrawVertexBuffer(const sys::PatternFill& fill) override {
        Record("DrawVertexBuffer", {double(fill.count), double(fill.pattern)});
    }
    void DrawSphere(const Point3d&, double r, int segments) override {
        Record("DrawSphere", {r, double(segments)});
    }

    // sys::DrawPen
    void Begin(int m, double x, double y) override { pen.push_back({"Begin", {double(m), x, y}}); }
    void End(int m, double x, double y) override { pen.push_back({"End", {double(m), x, y}}); }
    void Vertex(double x, double y) override { pen.push_back({"Vertex", {x, y}}); }
    // A fixed scale keeps pen output that depends on pixel size repeatable.
    double PixelSize() override { return 1.0; }

    // sys::TubeStripSink
    void BeginStrip() override {
        Record("BeginStrip", {});
        strips.emplace_back();
    }
    // Only logs; the next BeginStrip is what opens a new entry in strips.
    void EndStrip() override { Record("EndStrip", {}); }
    void TexCoord(double u, double v) override { texCoord = Point2d(u, v); }
    void Vertex(double x, double y, double z) override {
        // Calling back() on an empty vector is undefined, so a vertex sent before any BeginStrip,
        // or after a test cleared strips, opens an entry itself.
        if (strips.empty()) strips.emplace_back();
        strips.back().vertices.push_back(current.TransformPoint3d(Point3d(x, y, z)));
        // Normal and texture coordinate are whatever was set last, so callers must set them before
        // the vertex they belong to.
        strips.back().normals.push_back(normal);
        strips.back().texture.push_back(texCoord);
    }

private:
    void Record(const char* op, std::vector<double> args) { calls.push_back({op, std::move(args)}); }
    void Line(const char* op, const Point3d& a, const Point3d& b) {
        // The log keeps local coordinates while lines gets the base frame, so a test can check
        // either what was passed or where it landed.
        Record(op, {a.x, a.y, a.z, b.x, b.y, b.z});
        lines.push_back({current.TransformPoint3d(a), current.TransformPoint3d(b)});
    }
    // Later coordinates go through m first, then through what was current.
    void Compose(const sys::Matrix44& m) { current = sys::Matrix44::Multiply(m, current); }
};

} // namespace drawtest
