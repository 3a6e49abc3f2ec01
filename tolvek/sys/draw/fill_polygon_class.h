// FillPolygonClass: a filled 2D polygon cut into triangles by the GLU tessellator.
#pragma once

#include <exception>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class WorldDraw;
}
class GLUtesselator;

// One object per polygon, on the caller's stack. Calling order: construct, BeginPolygon,
// per contour BeginContour, Vertex for each point, EndContour; EndPolygon, during which
// the triangle function is called for every triangle, whatever primitive (separate
// triangles, strip, fan) the tessellator chose; Release. The tessellator's default
// winding rule (odd) makes inner contours holes. Outlines that cross themselves get no
// triangles where the tessellator would have to add a vertex.
//
// The tessellator is C code: nothing may be thrown through it. A failure during the
// tessellation (an unexpected primitive, or an exception from the triangle function)
// stops the delivery of triangles and is thrown from EndPolygon once the tessellator has
// returned; an unexpected primitive throws "FillPolygonClass".
class FillPolygonClass {
public:
    // Receives the caller's vertex data pointers, in the order that keeps the winding.
    using TriangleFunction = void (*)(const sys::Point2d* a, const sys::Point2d* b, const sys::Point2d* c,
                                      sys::WorldDraw* sink);

    FillPolygonClass(sys::WorldDraw* sink, TriangleFunction triangle);
    // Releases the tessellator if the caller has not.
    ~FillPolygonClass();
    FillPolygonClass(const FillPolygonClass&) = delete;
    FillPolygonClass& operator=(const FillPolygonClass&) = delete;

    // Deletes the tessellator; later calls do nothing.
    void Release();

    void BeginPolygon();
    void EndPolygon();
    void BeginContour();
    void EndContour();
    // Hands the tessellator (x, y, 0) of point, with data as the pointer the triangle
    // function will receive; data must stay valid until EndPolygon has returned.
    void Vertex(const sys::Point2d* point, const sys::Point2d* data);

    // The tessellator's callbacks (public so that the primitive assembly can be driven
    // directly): a primitive of an OpenGL type starts, a vertex of it, it ends.
    void OnBegin(unsigned type);
    void OnVertex(const sys::Point2d* data);
    void OnEnd();

private:
    void Triangle(int a, int b, int c);

    sys::WorldDraw* sink_;
    TriangleFunction triangle_;
    GLUtesselator* tessellator_ = nullptr;
    unsigned mode_ = 0;
    const sys::Point2d* held_[4] = {};
    int count_ = 0;
    // Set by the first failure during a tessellation; rethrown by EndPolygon.
    std::exception_ptr failure_;
};
