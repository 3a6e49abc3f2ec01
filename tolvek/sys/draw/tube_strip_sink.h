// sys::TubeStripSink: where the surface strips of a bar body go on the screen.
#pragma once

namespace sys {

// The screen sink implements it over OpenGL quad strips; the tube routines hand it the
// vertices in the sink's current frame, and the normals through the sink's SetNormal.
// Only the screen draws surfaces, so no other sink needs one.
class TubeStripSink {
public:
    // A quad strip starts: vertices come in pairs, one on each ring.
    virtual void BeginStrip() = 0;
    virtual void EndStrip() = 0;
    // The texture coordinate of the next vertex.
    virtual void TexCoord(double u, double v) = 0;
    virtual void Vertex(double x, double y, double z) = 0;

protected:
    ~TubeStripSink() = default;
};

} // namespace sys
