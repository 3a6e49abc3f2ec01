// Whatever a screen pass would fill, gathered as triangles into arrays for the GL
// benchmarks' bare frames: polygons fanned with the normal in force, every quad strip of a
// tube split into two triangles of the same vertices with the same winding. Positions carry
// the frame the drawing sets up, normals the facet normals it hands on. Corner is the
// vertex layout of the benchmark's buffer: position and normal always, a texture
// coordinate and a colour where it has room for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// GLEW before the GL header, after the layer's (which gives the system headers APIENTRY).
#include "platform/windows.h"
#include <GL/glew.h>

#include "tolvek/sys/draw/bulge_tube_sweep.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/tube_strip_sink.h"
#include "tolvek/sys/draw/world_draw.h"

// Works as a small state machine: frame, normal, colour and texture coordinate stay in force until
// changed, and Vertex stamps a copy of them into a new Corner. Polygons and tubes both end in
// Vertex, and the indices follow once the vertices are in: DrawPolygon fans its own, EndStrip
// splits whatever was added since BeginStrip. Frame, normal and colour therefore have to be set
// before the shape they belong to. Both arrays only grow here, and the indices count from the
// start of vertices.
template <class Corner>
class TriangleCapture final : public sys::WorldDraw, public sys::TubeStripSink {
public:
    // Shapes share no corners: each one appends its own, so neighbouring facets can keep different
    // normals at the same point.
    std::vector<Corner> vertices;
    std::vector<GLuint> indices;

    // What the drawn entities are told the view shows (sys::kRender...).
    explicit TriangleCapture(int renderMode) : renderMode_(renderMode) {}

    int Kind() override { return sys::kDrawKindScreen; }
    int RenderMode() override { return renderMode_; }
    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        colour_[0] = r;
        colour_[1] = g;
        colour_[2] = b;
    }
    // Returns the depth after the push, so the first push gives 1. Only the frame is saved;
    // normal, colour and texture coordinate run on through a push and pop.
    int PushMatrix() override {
        stack_.push_back(frame_);
        return static_cast<int>(stack_.size());
    }
    void PopMatrix() override {
        // A pop without a matching push leaves the frame as it stands, where back() on an empty
        // vector would be undefined.
        if (stack_.empty()) return;
        frame_ = stack_.back();
        stack_.pop_back();
    }
    void Translate(double dx, double dy, double dz) override {
        // The new transform is the first factor and the frame in force the second, as in Rotate
        // and MultMatrix. Matrix products do not commute, so the three have to keep the same order
        // for nested moves to combine alike.
        frame_ = sys::Matrix44::Multiply(sys::Matrix44::Translation(dx, dy, dz), frame_);
    }
    void TranslateBy(const sys::Point3d& offset) override { Translate(offset.x, offset.y, offset.z); }
    void Rotate(double angle, const sys::Point3d& axis) override {
        frame_ = sys::Matrix44::Multiply(sys::Matrix44::Rotation(axis, angle), frame_);
    }
    void MultMatrix(const sys::Matrix44& matrix) override { frame_ = sys::Matrix44::Multiply(matrix, frame_); }
    void SetEntity(std::uint64_t) override {}
    // An empty body adds neither vertices nor indices, so these calls leave the arrays and the
    // drawing state untouched.
    void DrawLine2d(const sys::Point2d&, const sys::Point2d&) override {}
    void DrawLine2dAlt(const sys::Point2d&, const sys::Point2d&) override {}
    void DrawLine3d(const sys::Point3d&, const sys::Point3d&) override {}
    void DrawLine3dAlt(const sys::Point3d&, const sys::Point3d&) override {}
    void DrawCircle(const sys::Point3d&, double) override {}
    void DrawArc(const sys::Point3d&, double, double, double) override {}
    void DrawPolyline(const sys::Point2d*, int, double, bool) override {}
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {}
    void SetFaceFlags(std::uint64_t) override {}
    // The normal is turned by the frame in force at this call, not at the vertex. A later Rotate
    // or PopMatrix does not turn it again, so the frame has to be set first.
    void SetNormal(const sys::Point3d& normal) override { normal_ = frame_.TransformVector3d(normal); }
    void DrawTriangle(const sys::Point3d& a, const sys::Point3d& b, const sys::Point3d& c) override {
        const sys::Point3d points[3] = {a, b, c};
        DrawPolygon(points, 3);
    }
    void DrawPolygonWithHoles(const sys::PlanarFace&) override {}
    void DrawPolygon(const sys::Point3d* points, int count) override {
        if (count < 3) return;
        // Taken before the vertices are added, since the fan's indices start from it.
        const auto first = static_cast<GLuint>(vertices.size());
        for (int i = 0; i < count; ++i)
            Vertex(points[i].x, points[i].y, points[i].z);
        // With first = 10 and five points this gives 10 11 12, 10 12 13 and 10 13 14: count - 2
        // triangles, all from the first point. Such a fan covers the outline exactly when it is
        // convex.
        for (int i = 1; i + 1 < count; ++i)
            indices.insert(indices.end(), {first, first + i, first + i + 1});
    }
    void DrawArcWall(const sys::Arc2d&, double) override {}
    void DrawArcBand(const sys::Arc2d&, double) override {}
    void DrawCylinder(const sys::Point3d&, double, double) override {}
    void SetTextKey(std::uint64_t) override {}
    void DrawText(const sys::Point3d&, const wchar_t*, float, float, int, float) override {}
    void DrawTextScaled(const sys::Point3d&, const wchar_t*, float, float, int, float, float) override {}
    void DrawTube(double radius, double innerBendRadius, const sys::Point3d* points, int count, int segments,
                  bool) override {
        DrawTubeAlong(radius, innerBendRadius, points, count, segments, this);
    }
    void DrawBulgeTube(const sys::PolyVertex* points, int count, double radius, double innerBendRadius,
                       int startHook, int endHook, int segments, bool) override {
        // The same object goes in twice, so frame changes and strip vertices meet in one frame_
        // and one vertex array.
        sys::DrawBulgeTubeSweep(this, this, radius, innerBendRadius, points, count, startHook, endHook, segments);
    }
    void DrawStrokedPolyline(const sys::PolyVertex*, int, double, double, int, int, bool) override {}
    void DrawBandOutline(const float*, int, int, int, float, float) override {}
    void DrawDimension(const sys::Point2d&, const sys::Point2d&, const sys::Point2d&, double, double, double,
                       const wchar_t*, double, double, std::int32_t, double) override {}
    void DrawDimensionEx(const sys::Point2d&, const sys::Point2d&, const sys::Point2d&, double, double, double,
                         double, const wchar_t*, double, double, std::int32_t, double) override {}
    void DrawPolyline2d(const sys::PolyVertex*, int, int, double) override {}
    void FillPolygon2d(const sys::Point2d*, int, int, double) override {}
    void DrawArcBand2d(const sys::Point2d&, const sys::Point2d&, double, double, float, double) override {}
    void DrawVertexBuffer(const sys::PatternFill&) override {}
    void DrawSphere(const sys::Point3d&, double, int) override {}

    // Kept as an index, because push_back may move the vertices. No polygon may be drawn before
    // EndStrip, or its vertices would be taken for part of the strip.
    void BeginStrip() override { stripStart_ = vertices.size(); }
    void EndStrip() override {
        // Quad k of the strip is v0 v1 v3 v2 of its four vertices: two triangles, same turn.
        const std::size_t end = vertices.size();
        // Neighbouring quads share an edge, hence the step of 2. Six vertices from 0 give 0 1 3, 0
        // 3 2 and 2 3 5, 2 5 4. Fewer than four give nothing, and an odd last vertex stays without
        // an index.
        for (std::size_t v = stripStart_; v + 3 < end; v += 2) {
            const auto a = static_cast<GLuint>(v);
            indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    void TexCoord(double u, double v) override {
        texCoord_[0] = static_cast<float>(u);
        texCoord_[1] = static_cast<float>(v);
    }
    // Adds no index; the caller does that afterwards. The point is transformed in double and
    // narrowed to float only at the end.
    void Vertex(double x, double y, double z) override {
        const sys::Point3d p = frame_.TransformPoint3d(sys::Point3d(x, y, z));
        Corner c{};
        c.position[0] = static_cast<float>(p.x);
        c.position[1] = static_cast<float>(p.y);
        c.position[2] = static_cast<float>(p.z);
        c.normal[0] = static_cast<float>(normal_.x);
        c.normal[1] = static_cast<float>(normal_.y);
        c.normal[2] = static_cast<float>(normal_.z);
        // Corner is a template parameter, so a missing member makes the test false instead of
        // failing to compile, and the branch is dropped.
        if constexpr (requires { c.texCoord; }) {
            c.texCoord[0] = texCoord_[0];
            c.texCoord[1] = texCoord_[1];
        }
        if constexpr (requires { c.colour; }) {
            c.colour[0] = colour_[0];
            c.colour[1] = colour_[1];
            c.colour[2] = colour_[2];
            // SetColor carries no alpha, so every coloured vertex is opaque.
            c.colour[3] = 255;
        }
        vertices.push_back(c);
    }

private:
    int renderMode_;
    sys::Matrix44 frame_;
    std::vector<sys::Matrix44> stack_;
    // Vertices added before the first SetNormal carry +Z, untouched by the frame.
    sys::Point3d normal_{0.0, 0.0, 1.0};
    float texCoord_[2] = {0.0f, 0.0f};
    std::uint8_t colour_[3] = {255, 255, 255};
    std::size_t stripStart_ = 0;
};
