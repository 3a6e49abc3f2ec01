// A point of a raft bar on the group's solid (BarHit) and the straight piece between two such
// points (BarSegment), as the layout, the splitting at obstacles and the end shaping pass them.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/solid/solid_face.h"

namespace nostrel {

class ZrdBase;

struct BarHit {
    // End states of the end shaping.
    static constexpr int kOpen = 0;
    static constexpr int kAlongFace = 2;
    static constexpr int kStopped = 4;
    static constexpr int kFinal = 5;

    BarHit() = default;
    BarHit(const sys::Point3d& p, const sys::SolidFace* f) : point(p), face(f) {}

    void SetPoint(const sys::Point3d& p, int mark) {
        point = p;
        if (mark != 0) endMark = mark;
    }
    // The member whose face the hit lies on; null without a face.
    ZrdBase* Member() const { return face != nullptr ? reinterpret_cast<ZrdBase*>(face->tag) : nullptr; }
    // The concrete grade that anchors a bar end here: the face's member, or the footprint's
    // member for a footprint hit unless useFace.
    int ConcreteGrade(bool useFace) const;

    sys::Point3d point;
    const sys::SolidFace* face = nullptr;
    std::uint64_t ref = 0; // pier face index, or the footprint's address
    std::uint8_t onFootprint = 0;
    double param = 0.0;
    std::int32_t endMark = kOpen;
};

struct BarSegment {
    BarSegment() = default;
    BarSegment(const BarHit& a, const BarHit& b) : start(a), end(b) {}
    BarHit start;
    BarHit end;
};

} // namespace nostrel
