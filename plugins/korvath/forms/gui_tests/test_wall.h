// A wall of the walls module as the beam module's roof-slab commands ask it, for the
// on-screen tests: a straight piece over a plan box, its thickness the box's narrow side.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace drawgui {

// Everything the wall draws, reports and saves is worked out from box, the one field it adds. Each
// max coordinate is expected to be no smaller than its min, or the thickness comes out negative.
class TestWall final : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    // A failed allocation gives a null pointer here, not an exception.
    static sys::HandledObject* Create() { return new (std::nothrow) TestWall(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override {
        // Read takes the four numbers back in this same order, with no count or tag between them,
        // so the two methods must change together.
        for (double v : {box.min.x, box.min.y, box.max.x, box.max.y})
            stream->WriteDouble(v);
    }
    void Read(sys::ReadStream* stream) override {
        box.min.x = stream->ReadDouble();
        box.min.y = stream->ReadDouble();
        box.max.x = stream->ReadDouble();
        box.max.y = stream->ReadDouble();
    }
    void WorldDraw(sys::WorldDraw* draw, int) override {
        const std::vector<sys::Point2d> corners = Corners();
        draw->FillPolygon2d(corners.data(), 4, 0, 1.0);
    }
    // The key decides what type out must point to. An unknown key answers false and leaves out
    // untouched.
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 2: // plan box
            // The box is added to what out already holds, so a caller can gather several walls
            // into one bound.
            static_cast<sys::Bound2d*>(out)->ExtendBox(box);
            return true;
        case 3: // solid box
            *static_cast<sys::Bound3d*>(out) =
                sys::Bound3d(sys::Point3d(box.min.x, box.min.y, 0), sys::Point3d(box.max.x, box.max.y, 3000));
            return true;
        case 16: { // the wall's pieces
            std::vector<sys::PolyVertex> outline;
            for (const sys::Point2d& p : Corners())
                outline.emplace_back(p);
            static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->assign(1, outline);
            return true;
        }
        case 17: // thickness
            *static_cast<std::int32_t*>(out) =
                static_cast<std::int32_t>(std::min(box.max.x - box.min.x, box.max.y - box.min.y));
            return true;
        default:
            return false;
        }
    }

    sys::Bound2d box;

private:
    std::vector<sys::Point2d> Corners() const {
        return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    }
};

inline const sys::ClassDescriptor TestWall::ClassDesc = {"CQiangGouJian", &sys::Entity::ClassDesc, &TestWall::Create};

} // namespace drawgui
