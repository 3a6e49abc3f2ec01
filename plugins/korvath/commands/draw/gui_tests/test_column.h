// A column of the columns module as the beam module asks it, for the on-screen tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace drawgui {

// A column of the columns module as the beam module asks it: its plan box, its levels and
// its outline; drawn in plan as a filled square.
class TestColumn final : public sys::Entity {
public:
    // GetClassDesc returns the address of this one descriptor, so the address identifies the
    // class.
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) TestColumn(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // Read takes the values back in exactly this order: the box's min x, min y, max x and max y,
    // then the top. A field added here needs its read at the same place there.
    void Write(sys::WriteStream* stream) const override {
        for (double v : {box.min.x, box.min.y, box.max.x, box.max.y})
            stream->WriteDouble(v);
        stream->WriteInt32(top);
    }
    void Read(sys::ReadStream* stream) override {
        box.min.x = stream->ReadDouble();
        box.min.y = stream->ReadDouble();
        box.max.x = stream->ReadDouble();
        box.max.y = stream->ReadDouble();
        top = stream->ReadInt32();
    }
    void WorldDraw(sys::WorldDraw* draw, int) override {
        const std::vector<sys::Point2d> square = Corners();
        draw->FillPolygon2d(square.data(), 4, 0, 1.0);
    }
    // The key decides what type out must point to, and the cast is unchecked, so the caller has to
    // pass the matching type. An unknown key returns false and leaves out untouched.
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 1: { // top, bottom
            // Two adjacent 32-bit integers are written. The bottom is fixed at 0, the same level
            // Solid uses for its lower face.
            auto* levels = static_cast<std::int32_t*>(out);
            levels[0] = top;
            levels[1] = 0;
            return true;
        }
        case 2:
            static_cast<sys::Bound2d*>(out)->ExtendBox(box);
            return true;
        case 3:
            *static_cast<sys::Bound3d*>(out) = Solid();
            return true;
        case 32: { // the outline at an elevation
            // This mirrors the caller's record, so the order and types of its fields must stay as
            // they are. The elevation is not read, since the box has the same outline at every
            // height.
            struct Query {
                std::int32_t elevation;
                std::vector<std::vector<sys::PolyVertex>>* outlines;
            };
            std::vector<sys::PolyVertex> outline;
            for (const sys::Point2d& p : Corners())
                outline.emplace_back(p);
            // One outline replaces whatever the caller's list held before.
            static_cast<Query*>(out)->outlines->assign(1, outline);
            return true;
        }
        case 26:
            *static_cast<bool*>(out) = true;
            return true; // a frame column
        case 1007: {     // where a line meets the solid
            struct Query {
                sys::Line3d line;
                std::vector<sys::Point3d>* points;
            };
            // The points are appended to the caller's list, and true is returned even for a line
            // that misses; a miss shows only in that no point was added.
            auto* q = static_cast<Query*>(out);
            Cross(q->line, q->points);
            return true;
        }
        default:
            return false;
        }
    }

    sys::Bound2d box;
    std::int32_t top = 3000;

private:
    // Runs counter-clockwise from the minimum corner without repeating it: a box from -300 to 300
    // gives (-300,-300), (300,-300), (300,300), (-300,300).
    std::vector<sys::Point2d> Corners() const {
        return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    }
    sys::Bound3d Solid() const {
        return sys::Bound3d(sys::Point3d(box.min.x, box.min.y, 0), sys::Point3d(box.max.x, box.max.y, top));
    }
    // Entry and exit of the line through the box (slab clipping).
    void Cross(const sys::Line3d& line, std::vector<sys::Point3d>* points) const {
        const sys::Bound3d s = Solid();
        const double lo[3] = {s.min.x, s.min.y, s.min.z};
        const double hi[3] = {s.max.x, s.max.y, s.max.z};
        const double o[3] = {line.origin.x, line.origin.y, line.origin.z};
        const double d[3] = {line.direction.x, line.direction.y, line.direction.z};
        // The line is unbounded both ways, and each axis narrows this range. From (-1000, 0, 1500)
        // along (1, 0, 0), a box of ±300 and top 3000 leaves 700 to 1300, so the points lie at x =
        // -300 and x = 300.
        double t0 = -1e18, t1 = 1e18;
        for (int k = 0; k < 3; ++k) {
            // A line parallel to this pair of faces would divide by nearly zero. It either lies
            // outside them and misses the box, or it sets no limit on this axis.
            if (std::abs(d[k]) < 1e-12) {
                if (o[k] < lo[k] || o[k] > hi[k]) return;
                continue;
            }
            double a = (lo[k] - o[k]) / d[k], b = (hi[k] - o[k]) / d[k];
            // A negative direction meets the high face first, so the two parameters are put in
            // order.
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
        }
        // Equal parameters still count as a hit: a line that only touches an edge gives the same
        // point twice.
        if (t0 > t1 || points == nullptr) return;
        points->push_back(line.origin.Add(line.direction.Multiply(t0)));
        points->push_back(line.origin.Add(line.direction.Multiply(t1)));
    }
};
// Inline, so that all sources including this header share a single descriptor.
inline const sys::ClassDescriptor TestColumn::ClassDesc = {"CZhuGouJian", &sys::Entity::ClassDesc,
                                                    &TestColumn::Create};


} // namespace drawgui
