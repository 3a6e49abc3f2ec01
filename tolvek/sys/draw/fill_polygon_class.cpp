// FillPolygonClass: GLU tessellator output assembled into single triangles.
#include "tolvek/sys/draw/fill_polygon_class.h"

#include <GL/glu.h>

namespace {

FillPolygonClass* Self(void* polygonData) {
    return static_cast<FillPolygonClass*>(polygonData);
}

// GLU calls these with the polygon data given to gluTessBeginPolygon. A begin that the
// tessellator makes up itself (after a call out of order) carries none: ignored.
void GLAPIENTRY BeginCallback(GLenum type, void* polygonData) {
    if (polygonData != nullptr) Self(polygonData)->OnBegin(type);
}

void GLAPIENTRY VertexCallback(void* vertexData, void* polygonData) {
    if (polygonData != nullptr) Self(polygonData)->OnVertex(static_cast<const sys::Point2d*>(vertexData));
}

void GLAPIENTRY EndCallback(void* polygonData) {
    if (polygonData != nullptr) Self(polygonData)->OnEnd();
}

} // namespace

FillPolygonClass::FillPolygonClass(sys::WorldDraw* sink, TriangleFunction triangle)
    : sink_(sink), triangle_(triangle), tessellator_(gluNewTess()) {
    if (tessellator_ == nullptr) return;
    gluTessCallback(tessellator_, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&BeginCallback));
    gluTessCallback(tessellator_, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&VertexCallback));
    gluTessCallback(tessellator_, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(&EndCallback));
}

FillPolygonClass::~FillPolygonClass() {
    Release();
}

void FillPolygonClass::Release() {
    if (tessellator_ != nullptr) gluDeleteTess(tessellator_);
    tessellator_ = nullptr;
}

void FillPolygonClass::BeginPolygon() {
    failure_ = nullptr;
    mode_ = 0;
    count_ = 0;
    if (tessellator_ != nullptr) gluTessBeginPolygon(tessellator_, this);
}

void FillPolygonClass::EndPolygon() {
    if (tessellator_ != nullptr) gluTessEndPolygon(tessellator_);
    if (failure_) {
        std::exception_ptr failure = failure_;
        failure_ = nullptr;
        std::rethrow_exception(failure);
    }
}

void FillPolygonClass::BeginContour() {
    if (tessellator_ != nullptr) gluTessBeginContour(tessellator_);
}

void FillPolygonClass::EndContour() {
    if (tessellator_ != nullptr) gluTessEndContour(tessellator_);
}

void FillPolygonClass::Vertex(const sys::Point2d* point, const sys::Point2d* data) {
    if (tessellator_ == nullptr) return;
    // GLU copies the coordinates at once; the data pointer is only handed back.
    GLdouble coords[3] = {point->x, point->y, 0.0};
    gluTessVertex(tessellator_, coords, const_cast<sys::Point2d*>(data));
}

void FillPolygonClass::OnBegin(unsigned type) {
    mode_ = type;
    count_ = 0;
}

void FillPolygonClass::OnEnd() {
    mode_ = 0;
    count_ = 0;
}

void FillPolygonClass::Triangle(int a, int b, int c) {
    if (triangle_ != nullptr) triangle_(held_[a], held_[b], held_[c], sink_);
}

void FillPolygonClass::OnVertex(const sys::Point2d* data) {
    if (failure_) return;
    try {
        if (mode_ != GL_TRIANGLES && mode_ != GL_TRIANGLE_STRIP && mode_ != GL_TRIANGLE_FAN)
            throw "FillPolygonClass";
        held_[count_++] = data;
        switch (mode_) {
        case GL_TRIANGLES:
            if (count_ == 3) {
                count_ = 0;
                Triangle(0, 1, 2);
            }
            break;
        case GL_TRIANGLE_STRIP:
            // Every second triangle of a strip has its first two vertices exchanged, so
            // that all keep the strip's winding.
            if (count_ == 3) {
                Triangle(0, 1, 2);
            } else if (count_ == 4) {
                held_[0] = held_[2];
                held_[2] = held_[3];
                Triangle(0, 1, 2);
                held_[1] = held_[3];
                count_ = 2;
            }
            break;
        default: // fan: every triangle shares the first vertex
            if (count_ == 3) {
                Triangle(0, 1, 2);
                held_[1] = held_[2];
                count_ = 2;
            }
            break;
        }
    } catch (...) {
        failure_ = std::current_exception();
    }
}
