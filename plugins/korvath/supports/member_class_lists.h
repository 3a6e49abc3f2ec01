// Supporting members found by the exact class names under which their modules register
// them (a module that is not loaded contributes nothing), and the module's five fixed
// support queries.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "plugins/korvath/supports/beam_support.h"

namespace sys {
struct Bound2d;
class Entity;
class Transaction;
} // namespace sys

namespace korvath {

// CollectBeamSupports flags.
enum SupportFlags : int {
    kSupportsCurrentFloor = 0x01,
    kSupportsFloorAbove = 0x02,
    kSupportsFloorBelow = 0x04,
    kSupportsCurrentFloorHeight = 0x08,
    kSupportsSecondaryWalls = 0x10,
};

using ClassNameList = std::span<const char* const>;

// The class-name lists of the queries.
ClassNameList BeamSupportClassNames();
ClassNameList SecondaryWallClassNames();
ClassNameList ColumnClassNames();
ClassNameList RoofClassNames();
ClassNameList BeamAndStripFootingClassNames();
ClassNameList FootingAndPileCapClassNames();

// The floor's entities whose class name equals one of the names exactly (a class derived
// from a listed one is not found), in floor order and for each name in list order; with a
// box, only those whose 2D extents meet it (touching counts). Writing copies are taken only
// with forWrite and a given transaction: without one the entities are the stored ones.
// A floor id of 0 collects nothing.
void CollectEntitiesByClass(bool forWrite, ClassNameList names, sys::Transaction* transaction,
                            std::vector<sys::Entity*>* out, const sys::Bound2d* box, std::uint64_t floorId);

// One support record per entity whose id is not the excluded id (0 excludes nothing), built
// with the height as its elevation offset, flag 1 as its same-floor flag and flag 2 asking
// columns whether they are frame columns.
void MakeSupports(const std::vector<sys::Entity*>& entities, BeamSupportList* out, std::uint64_t excludedId,
                  int height, std::uint8_t flag1, std::uint8_t flag2);

// The supports of a member (or, without one, of the current floor) on the current floor and
// the floors above and below it, as the flags ask; a member's plan box grown by 2500 mm
// bounds the search. A member whose plan box is empty has no supports.
void CollectBeamSupports(sys::Entity* member, sys::Transaction* transaction, BeamSupportList* out,
                         int flags);
// The columns that stand on an isolated footing or a pile cap: on its floor and the floor
// above it.
void CollectColumnsOnMember(sys::Entity* member, sys::Transaction* transaction, BeamSupportList* out);
// The roof members of the current floor; with a current layer other than 0, only those on
// that layer.
void CollectCurrentFloorRoofs(sys::Transaction* transaction, std::vector<sys::Entity*>* out);
// The beams and strip footings, and the footings and pile caps, that a strip footing meets.
void CollectBeamsAndStripFootings(sys::Entity* member, sys::Transaction* transaction, BeamSupportList* out);
void CollectFootingsAndPileCaps(sys::Entity* member, sys::Transaction* transaction, BeamSupportList* out);

} // namespace korvath
