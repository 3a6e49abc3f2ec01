// One beam's layout drawing (排布图) as BCAD makes it for its sheet.
#pragma once

#include <memory>
#include <vector>

#include "tolvek/sys/partition/partition_edge.h"

namespace sys {
class PartitionObj;
class Transaction;
class VectorImage;
} // namespace sys

namespace korvath {

class BeamEditForm;
class ZrdFoucs;

// The supports of the first picked beam's whole floor, gathered once before the beams are
// drawn, as a calculation batch of its own.
void PrepareLayoutFloor(ZrdFoucs& first);

// One picked beam on the off-screen editor: its supports prepared for it alone, laid out
// with the floor's partitions and partition edges and drawn into a new image; the beam takes
// the exported colour. A beam with an arc span is not exported: null, and its colour stays.
std::unique_ptr<sys::VectorImage> DrawBeamLayout(BeamEditForm& offScreen, ZrdFoucs& beam,
                                                 sys::Transaction& transaction,
                                                 const sys::PartitionObj* partitions,
                                                 const std::vector<sys::PartitionEdge>& edges);

} // namespace korvath
