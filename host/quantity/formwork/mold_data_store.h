// The process-wide store of the floors' formwork formulas (MoldDataStore) and the ".dt"
// files in the project's folder "模板" that keep them, one file per floor. User-interface
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/quantity/formwork/floor_mold_data.h"
#include "tolvek/sys/model/model_messages.h"

// Owned records in the order floors were first asked for; at most one per floor id.
using MoldDataStore = std::vector<std::unique_ptr<FloorMoldData>>;
MoldDataStore& MoldDataStoreInstance();

// The floor's record, made and read from its file on the first request. Never fails: a
// floor without a file gets an empty record. The record lives until ClearMoldData.
FloorMoldData& GetFloorMoldData(std::uint64_t floorId);
// Deletes every record (opening a project, so that the previous project's do not survive).
void ClearMoldData();
// Counts the ClearMoldData calls: holders of records compare it to know theirs are gone.
std::uint64_t MoldDataGeneration();
// WriteMoldData for every modified record, in store order; false when any write failed,
// each such file and the system's reason then in `failed` when it is given.
bool SaveModifiedMoldData(std::vector<sys::SaveFailure>* failed = nullptr);
// Writes the record's file with the members that still live in the open document's
// database. The modified flag is cleared only when the file was written: a failed save
// keeps it, so that the next project save tries again. A kept file (unreadable or damaged
// when it was read) is left as it is, unless the formulas differ from those held for it and
// the user, asked, lets the save replace it (its bytes kept as "<name>.damaged"); the
// answer is then true and the formulas are held as its content.
bool WriteMoldData(FloorMoldData& record);
// Replaces the record's members and its calculation record by its file's content; the
// modified flag is left alone. A
// file that is there but does not read, or is damaged (another magic, cut inside or after a
// record), is kept: the user is told once with the reason, and what a save would write
// from the records read before the damage is held as its content.
void ReadMoldData(FloorMoldData& record);

// The open project's formwork folder (its folder followed by "\模板"); empty without one.
std::wstring MoldDataFolder();
// The floor's file name: the low 32 bits of the id in upper-case hexadecimal, right-aligned
// in 10 characters and padded on the left with blanks ("%10X"), then ".dt". The blanks are
// part of the name.
std::wstring MoldDataFileName(std::uint64_t floorId);
// The name some versions wrote instead: the same digits without the blanks. Read when the
// floor has no file of the padded name; a save writes the padded name and removes it.
std::wstring UnpaddedMoldDataFileName(std::uint64_t floorId);
