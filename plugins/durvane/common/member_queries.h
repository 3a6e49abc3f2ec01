// The members around a wall, found in the open database by the exact 8-bit class name of
// their descriptor: the columns and walls of the current floor, the roofs of a floor with
// their outlines; and the floors of the current building with accumulated bottoms. Objects
// are opened for reading only; a missing document, floor or object gives an empty or shorter
// result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class HandledObject;
}

namespace durvane {

using Outline = std::vector<sys::PolyVertex>;
using OutlineList = std::vector<Outline>;
// Objects of the open database, owned by it and valid until it changes.
using EntityList = std::vector<sys::HandledObject*>;

// The first outline a member answers (key 4), its vertices turned to run counter-clockwise;
// false when it answers none.
bool FirstOutlineCounterClockwise(const sys::HandledObject& member, Outline& out);

// One floor of the current building: bottom accumulated from the storey heights below it.
struct BuildingFloor {
    std::wstring name;
    std::uint64_t floorId = 0;
    std::int32_t bottom = 0;
    std::int32_t storeyHeight = 0;
};

inline constexpr const char* kColumnClass = "CZhuGouJian";
inline constexpr const char* kWallClass = "CQiangGouJian";
inline constexpr const char* kRoofClass = "ZrdRoof";

// The entities of a floor (0: none) whose class name is exactly `className`, in the floor's
// order; stale and erased entries are passed over.
void CollectFloorEntities(std::uint64_t floorId, const char* className, EntityList& out);

// The current floor's columns and walls, appended in the floor's order.
void CollectColumnOutlines(EntityList& out);
void CollectWallOutlines(EntityList& out);

// The roofs of the floor whose plan box (key 2) meets box (touching counts), each with its
// first outline (key 4), turned counter-clockwise when stored clockwise.
void CollectRoofOutlines(std::uint64_t floorId, const sys::Bound2d& box, OutlineList& outlines, EntityList& roofs);
void CollectAllRoofOutlines(std::uint64_t floorId, OutlineList& outlines, EntityList& roofs);

// The point inside or on (within 0.1 mm) one of the floor's roof outlines.
bool IsUnderRoof(std::uint64_t floorId, const sys::Point2d& point);

// The floors of the current building from the lowest, without the default building's first
// floor ("基础层") when it has two or more; an unreadable floor ends the list.
void CollectBuildingFloors(std::vector<BuildingFloor>& out);

} // namespace durvane
