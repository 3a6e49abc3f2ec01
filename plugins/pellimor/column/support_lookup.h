// What a column stands on and what lies on top of it, for a plan point: a foundation member
// of the raft, footing and pile modules, a beam, a wall or a column of the next floor. The
// members belong to other modules and are known only by their class names and the common
// property keys (1 top and bottom, 2 plan box, 4 plan outlines, 9 elevations at a point,
// 11/13/114 beam spans, 18 a wall's top offset, 118 a beam's foundation flag, 1001 seismic
// and 1002 concrete grade).
//
// The cached lookups of a calculation run work on per-floor candidate lists, rebuilt when a
// lookup brings another run stamp; the direct lookups walk one floor on every call. The
// caches are the process's own and take no lock: every caller runs on the UI thread or on
// the host's command thread while a command runs.
//
// Kinds: 1 foundation support, 2 beam (below or above) and column above, 3 column or wall
// below. The outputs (kind, seismic and concrete grade, depth...) are written only when a
// member is returned; every output pointer may be null. Elevations are absolute mm.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class HandledObject;
}

namespace pellimor {

class CZhuGouJian;

struct SupportCacheEntry {
    sys::HandledObject* entity = nullptr; // the host's, not owned
    sys::Bound2d box;
    std::vector<sys::PolyVertex> outline; // empty for a box-only entry

    static SupportCacheEntry FromBox(sys::HandledObject* entity, const sys::Bound2d& box);
    // The box covers every vertex, an arc edge by its extent.
    static SupportCacheEntry FromOutline(sys::HandledObject* entity, const std::vector<sys::PolyVertex>& outline);
};

struct SupportOutputs {
    int* kind = nullptr;
    int* seismic = nullptr;
    int* concrete = nullptr;
};

// ---- cached lookups (stamp: the run's) ----
sys::HandledObject* FindSupportBelow(int stamp, const CZhuGouJian& column, std::uint64_t floorId,
                                     const sys::Point2d& point, SupportOutputs out, int* depth, int bottomOffset);
sys::HandledObject* FindColumnBelow(int stamp, const CZhuGouJian& column, std::uint64_t floorId,
                                    const sys::Point2d& point, SupportOutputs out);
sys::HandledObject* FindBeamBelow(int stamp, const CZhuGouJian& column, std::uint64_t floorId,
                                  const sys::Point2d& point, SupportOutputs out, int* depth);
sys::HandledObject* FindWallBelow(int stamp, const CZhuGouJian& column, std::uint64_t floorId,
                                  const sys::Point2d& point, SupportOutputs out);
sys::HandledObject* FindBeamAbove(int stamp, const CZhuGouJian& column, std::uint64_t floorId,
                                  const sys::Point2d& point, SupportOutputs out, int* top, int* bottom);
sys::HandledObject* FindColumnAbove(int stamp, const CZhuGouJian& column, std::uint64_t floorId,
                                    const sys::Point2d& point, SupportOutputs out, int* height);

// ---- direct lookups ----
sys::HandledObject* FindSupportInFloor(const CZhuGouJian& column, std::uint64_t floorId, const sys::Point2d& point,
                                       SupportOutputs out, int* depth);
sys::HandledObject* FindWallBelowInFloor(const CZhuGouJian& column, std::uint64_t floorId, const sys::Point2d& point,
                                         SupportOutputs out);
sys::HandledObject* FindColumnBelowInFloor(const CZhuGouJian& column, std::uint64_t floorId,
                                           const sys::Point2d& point, SupportOutputs out);
sys::HandledObject* FindBeamBelowInFloor(const CZhuGouJian& column, std::uint64_t floorId, const sys::Point2d& point,
                                         SupportOutputs out, int* depth);

// Rebuild the slot of the floor (nothing for a floor that fits no slot).
void BuildSupportCache(std::uint64_t floorId);
void BuildColumnCache(std::uint64_t floorId);
void BuildBeamCache(std::uint64_t floorId);
void BuildWallCache(std::uint64_t floorId);
// Forgets every slot (a closed project's entities must not be reached).
void ClearSupportCaches();

} // namespace pellimor
