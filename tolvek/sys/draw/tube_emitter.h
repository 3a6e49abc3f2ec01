// sys::TubeEmitter: where one tube drawing call sends its frames and its surface.
#pragma once

#include "tolvek/sys/draw/tube_strip_sink.h"
#include "tolvek/sys/draw/world_draw.h"

namespace sys {

// Made per call from the sink. Frame changes always go to the sink; the surface (strips,
// texture coordinates, vertices and normals) only on the screen (Kind 1), and there to
// the strip sink the screen gave.
class TubeEmitter {
public:
    TubeEmitter(WorldDraw* sink, TubeStripSink* strips)
        : sink_(sink), strips_(strips), screen_(sink->Kind() == 1) {}

    bool IsScreen() const { return screen_; }
    WorldDraw* Sink() const { return sink_; }

    void PushMatrix() { sink_->PushMatrix(); }
    void PopMatrix() { sink_->PopMatrix(); }
    void TranslateBy(const Point3d& offset) { sink_->TranslateBy(offset); }

    void BeginStrip() {
        if (screen_ && strips_ != nullptr) strips_->BeginStrip();
    }
    void EndStrip() {
        if (screen_ && strips_ != nullptr) strips_->EndStrip();
    }
    void TexCoord(double u, double v) {
        if (screen_ && strips_ != nullptr) strips_->TexCoord(u, v);
    }
    void Vertex(const Point3d& p) {
        if (screen_ && strips_ != nullptr) strips_->Vertex(p.x, p.y, p.z);
    }
    void SetNormal(const Point3d& normal) {
        if (screen_) sink_->SetNormal(normal);
    }

private:
    WorldDraw* sink_;
    TubeStripSink* strips_;
    bool screen_;
};

} // namespace sys
