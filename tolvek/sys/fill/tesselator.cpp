// Tesselator: GLU's tessellator with its data callbacks forwarded to the virtual operations.
#include "tolvek/sys/fill/tesselator.h"

#include <cmath>

#include <GL/glu.h>

namespace {

// GLU wants plain functions; the polygon data is the object.
Tesselator* Self(void* polygonData) {
    // The cast is right because BeginPolygon passes its this as a Tesselator*. A pointer to a
    // derived class with several bases, such as PatternTess, could have another address once
    // turned into void*.
    return static_cast<Tesselator*>(polygonData);
}

// Runs one callback; nothing may be thrown into the C code.
template <typename F> void Guarded(void* polygonData, F&& call) {
    if (polygonData == nullptr) return;
    try {
        call(Self(polygonData));
    } catch (...) {
        // Error is virtual too, so an override may throw while reporting; the inner try swallows
        // that as well.
        try {
            Self(polygonData)->Error(GLU_OUT_OF_MEMORY);
        } catch (...) {
        }
    }
}

void GLAPIENTRY OnBegin(GLenum type, void* self) {
    Guarded(self, [type](Tesselator* t) { t->Begin(static_cast<int>(type)); });
}

void GLAPIENTRY OnVertex(void* data, void* self) {
    Guarded(self, [data](Tesselator* t) { t->Vertex(data); });
}

void GLAPIENTRY OnEnd(void* self) {
    Guarded(self, [](Tesselator* t) { t->End(); });
}

void GLAPIENTRY OnError(GLenum code, void* self) {
    Guarded(self, [code](Tesselator* t) { t->Error(static_cast<int>(code)); });
}

void GLAPIENTRY OnEdgeFlag(GLboolean flag, void* self) {
    Guarded(self, [flag](Tesselator* t) { t->EdgeFlag(flag); });
}

void GLAPIENTRY OnCombine(GLdouble coords[3], void* data[4], GLfloat weights[4], void** out, void* self) {
    // Capturing by reference is fine because Guarded runs the lambda before it returns.
    Guarded(self, [&](Tesselator* t) { t->Combine(coords, data, weights, out); });
}

// GLU's callback registration takes functions of one generic type.
using GluCallback = _GLUfuncptr;

template <typename F> GluCallback AsGlu(F function) {
    // The cast drops the signature, so the compiler can't check that a function fits the callback
    // it is registered for. Its parameters must match what GLU passes for that GLU_TESS_ constant.
    return reinterpret_cast<GluCallback>(function);
}

} // namespace

// If GLU gives no tessellator the object still exists: the operations test for null, and
// BeginPolygon alone reports it.
Tesselator::Tesselator() : tess_(gluNewTess()) {
    if (tess_ == nullptr) return;
    // The _DATA forms of the callbacks also receive the polygon data, which is how the plain
    // functions find their object.
    gluTessCallback(tess_, GLU_TESS_BEGIN_DATA, AsGlu(&OnBegin));
    gluTessCallback(tess_, GLU_TESS_VERTEX_DATA, AsGlu(&OnVertex));
    gluTessCallback(tess_, GLU_TESS_END_DATA, AsGlu(&OnEnd));
    gluTessCallback(tess_, GLU_TESS_ERROR_DATA, AsGlu(&OnError));
    gluTessCallback(tess_, GLU_TESS_EDGE_FLAG_DATA, AsGlu(&OnEdgeFlag));
    gluTessCallback(tess_, GLU_TESS_COMBINE_DATA, AsGlu(&OnCombine));
    // A zero normal lets GLU work out the plane from the vertices; SetNormal replaces it.
    gluTessNormal(tess_, 0, 0, 0);
    gluTessProperty(tess_, GLU_TESS_TOLERANCE, 0);
    gluTessProperty(tess_, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessProperty(tess_, GLU_TESS_BOUNDARY_ONLY, GL_FALSE);
}

Tesselator::~Tesselator() {
    if (tess_ != nullptr) gluDeleteTess(tess_);
}

void Tesselator::Begin(int) {}
void Tesselator::Vertex(void*) {}
void Tesselator::End() {}
void Tesselator::Error(int) {}
void Tesselator::EdgeFlag(int) {}
void Tesselator::Combine(const double*, void* const*, const float*, void**) {}

void Tesselator::SetNormal(double x, double y, double z) {
    if (tess_ == nullptr) return;
    gluTessNormal(tess_, x, y, z);
}

void Tesselator::RequirePolygon() {
    // state_ mirrors GLU's own state, so it must be updated next to each GLU call that changes it.
    if (state_ != State::kDormant) return;
    Error(GLU_TESS_MISSING_BEGIN_POLYGON);
    // Leaves the state at kInPolygon, so the calling operation can go on as if the begin had been
    // there.
    BeginPolygon();
}

void Tesselator::BeginPolygon() {
    if (tess_ == nullptr) return Error(GLU_OUT_OF_MEMORY);
    // GLU reports and drops a polygon that was never ended.
    gluTessBeginPolygon(tess_, this);
    state_ = State::kInPolygon;
}

void Tesselator::BeginContour() {
    if (tess_ == nullptr) return;
    RequirePolygon();
    gluTessBeginContour(tess_);
    state_ = State::kInContour;
}

void Tesselator::AddVertex(double x, double y, void* data) {
    if (tess_ == nullptr) return;
    // This comes before RequirePolygon, so a rejected vertex doesn't begin a polygon.
    if (!std::isfinite(x) || !std::isfinite(y)) return Error(GLU_TESS_COORD_TOO_LARGE);
    RequirePolygon();
    GLdouble coords[3] = {x, y, 0.0};
    gluTessVertex(tess_, coords, data);
    // Also right without a BeginContour: GLU reports the missing begin and opens the contour
    // itself.
    state_ = State::kInContour;
}

void Tesselator::EndContour() {
    if (tess_ == nullptr) return;
    RequirePolygon();
    gluTessEndContour(tess_);
    state_ = State::kInPolygon;
}

void Tesselator::EndPolygon() {
    if (tess_ == nullptr) return;
    RequirePolygon();
    // The callbacks run inside this call, while state_ still says that a polygon is open.
    gluTessEndPolygon(tess_);
    state_ = State::kDormant;
}
