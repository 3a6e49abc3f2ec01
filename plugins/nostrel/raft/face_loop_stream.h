// One loop of a model face's points as the raft's stores hold it, in the members' records and
// in the project's solids file alike: the point count (variable length), then x, y, z of each
// point as doubles. Written for both stream kinds those stores use.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace nostrel {

template <class Stream> void WriteFaceLoop(Stream& s, const std::vector<sys::Point3d>& loop) {
    s.WriteVarUInt(static_cast<std::uint32_t>(loop.size()));
    for (const sys::Point3d& p : loop) {
        s.WriteDouble(p.x);
        s.WriteDouble(p.y);
        s.WriteDouble(p.z);
    }
}

// The count comes from the stored bytes: the loop grows one read point at a time, so a count
// past the data ends in the stream's "err" rather than in a huge allocation.
template <class Stream> std::vector<sys::Point3d> ReadFaceLoop(Stream& s) {
    std::vector<sys::Point3d> loop;
    const std::uint32_t points = s.ReadVarUInt();
    for (std::uint32_t k = 0; k < points; ++k) {
        sys::Point3d p;
        p.x = s.ReadDouble();
        p.y = s.ReadDouble();
        p.z = s.ReadDouble();
        loop.push_back(p);
    }
    return loop;
}

} // namespace nostrel
