// The raft calculation of the host's batch (code 10): the batch's rafts become foundation
// shapes and leave the host's id list, the old raft bars over them are erased, the members
// that stand on or under the rafts are recorded as footprints, and every raft group's bars are
// laid out, numbered and added to the current floor through the batch's transaction.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/nostrel/calc/foundation_shape.h"
#include "plugins/nostrel/calc/member_footprint.h"

namespace sys {
class Database;
class Transaction;
struct CalculationBatchRecord;
} // namespace sys

namespace nostrel {

void ComputeRaftQuantities(sys::CalculationBatchRecord* batch);

// Appends the unlocked raft members of the batch as shapes and clears the ids of every raft
// member and calculated raft bar object; the user's added bars and other modules' members stay.
void CollectCalculationShapes(sys::Transaction* transaction, std::vector<std::uint64_t>& handles,
                              std::vector<FoundationShape>& out);

// A slope edge's segment becomes the first two points of its aligned and snapped outline.
void TakeBackSlopeEdgeLines(std::vector<FoundationShape>& shapes);

struct FloorMemberCollector {
    sys::Database* database = nullptr;
    std::vector<FoundationShape>* shapes = nullptr;
    std::vector<MemberFootprint>* footprints = nullptr;
    std::vector<MemberFootprint>* nextFloorFootprints = nullptr;
};

// One floor's scan: with a transaction (the current floor) the old raft bars over the shapes
// are erased; offset 0 records pile caps and foundation beams, another offset (the floor
// above) beams, walls and columns raised by it.
void CollectFloorMembers(FloorMemberCollector& collector, std::uint64_t floorId,
                         sys::Transaction* transaction, int offset);

// Whether pier radial bars are laid: not when the beam module's "xzdmodel" is published and
// true (its 常规模式).
bool PierRadialBarsWanted();

} // namespace nostrel
