// Floor caches (roofs and supports) prepared for a beam's calculation: once per calculation
// batch, so that every beam of a batch shares them and no batch works on the caches of an
// earlier one.
#pragma once

namespace korvath {

class ZrdFoucs;
struct FloorCalcCaches;

// A batch id of 0 (a calculation outside a batch) builds the caches anew for the beam
// alone; another id builds them for the beam's whole floor unless this id built them last
// for that floor and they were not emptied since.
// `preparedBatch` is the id that built `caches` last, kept with them by their owner.
void PrepareRoofCache(FloorCalcCaches& caches, int& preparedBatch, ZrdFoucs* beam, int batchId);
// The same on the module's caches, for beams calculated outside a batch.
void PrepareRoofCache(ZrdFoucs* beam, int batchId);
// The caches a batch built last become the module's, with the batch id that built them (0:
// the module's id stays), as if the batch had built the module's own: the formwork drawing
// and the calculations after the batch find the module's caches as they always did.
void LeaveCachesToModule(FloorCalcCaches&& caches, int batchId);

} // namespace korvath
