// The module's floor caches (roofs and supports) prepared for a beam's calculation: once per
// calculation batch, so that every beam of a batch shares them and no batch works on the
// caches of an earlier one.
#pragma once

namespace korvath {

class ZrdFoucs;

// A batch id of 0 (a calculation outside a batch) builds the caches anew for the beam
// alone; another id builds them for the beam's whole floor unless this id built them last
// for that floor and they were not emptied since.
void PrepareRoofCache(ZrdFoucs* beam, int batchId);

} // namespace korvath
