// Tesselator: the GLU polygon tessellator as an object whose six callbacks are virtual
// operations.
#pragma once

class GLUtesselator;

// Calling order, as with GLU: SetNormal (optional), BeginPolygon, then per contour
// BeginContour, AddVertex for each point, EndContour; EndPolygon, during which the callbacks
// run. The vertex data pointers must stay valid until EndPolygon has returned. Winding rule
// odd (inner contours are holes), boundary-only off, tolerance 0.
//
// The tessellator is C code: the callbacks must not throw through it. An exception that
// escapes an overridden callback is caught here and reported as Error(100902, out of
// memory). A coordinate that is not a finite number is reported as Error(100155, coordinate
// too large) and the vertex is left out.
class Tesselator {
public:
    Tesselator();
    // In the middle of a polygon, the missing end is reported (to this class's own Error,
    // the derived part being gone) and the polygon is discarded.
    virtual ~Tesselator();
    Tesselator(const Tesselator&) = delete;
    Tesselator& operator=(const Tesselator&) = delete;

    // ---- callbacks, no-ops here ----
    // A primitive starts: 4 GL_TRIANGLES, 5 GL_TRIANGLE_STRIP, 6 GL_TRIANGLE_FAN.
    virtual void Begin(int type);
    // The next vertex: the data given with it, or what Combine returned.
    virtual void Vertex(void* data);
    virtual void End();
    // A GLU error number (100151 missing begin polygon, 100152 missing begin contour,
    // 100155 coordinate too large, 100902 out of memory, ...).
    virtual void Error(int code);
    virtual void EdgeFlag(int flag);
    // A vertex made where edges cross: its coordinates, the data and weights of the four
    // vertices it is made of (null data where fewer), and out the new vertex's data.
    virtual void Combine(const double coords[3], void* const data[4], const float weights[4], void** out);

    // ---- operations ----
    void SetNormal(double x, double y, double z);
    void BeginPolygon();
    void BeginContour();
    void AddVertex(double x, double y, void* data);
    void EndContour();
    void EndPolygon();

private:
    enum class State { kDormant, kInPolygon, kInContour };

    // An operation that needs a polygon, called while none is begun: GLU would begin one
    // without this object as its data, so the missing begin is reported and made good here.
    void RequirePolygon();

    GLUtesselator* tess_ = nullptr;
    State state_ = State::kDormant;
};
