// The formwork calculation of the members chosen with "计算模板": the options dialog, then
// one area formula and one volume formula per member and partition into the current
// floor's record, whose ".dt" file is written at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FloorMoldData;

namespace sys {
class InDatabase;
class PartitionTask;
} // namespace sys

// The whole run on the user-interface thread (the main frame's "CMainFrame_Ivoke" 2 / 1):
// nothing without a current floor; the dialog over the main window (cancel empties the
// calculation list); then CalculateMoldQuantities with the host's calculation list; only a
// floor file that could not be written is said on the prompt line (MoldCalculationNotice).
void RunMoldCalculation();

// What the prompt line says when a calculation ended: nothing when the floor's file was
// written, else (an error) that it could not be.
std::wstring MoldCalculationNotice(bool written);

// The calculation proper, without the dialog: `partitions` is the floor's partition task
// when the run goes by partition, else null; `joints` runs the joint pass for the volumes.
// Ids without a live object are skipped; locked members keep their entries. Empties the
// list and writes the floor's file; answers whether the file was written.
bool CalculateMoldQuantities(sys::InDatabase& database, std::uint64_t floorId, const sys::PartitionTask* partitions,
                             bool joints, std::vector<std::uint64_t>& members);

// The floor's formulas against its members as they stand now, before a report shows them.
// Members of the last calculation erased, undone or brought back since leave no deduction
// behind: the formulas of the members that met them are made again, with the options of that
// calculation, against the calculated members still there (the floor's file is written; what
// was found is kept in it in any case, by the project's save at the latest). The answer is
// the members whose formulas are out of date and are left for the user to recompute: those
// changed since they were measured, those that met one of them, and those whose formulas
// were edited by hand and met a member gone since, until each is calculated again.
std::vector<std::uint64_t> RefreshMoldQuantities(sys::InDatabase& database, FloorMoldData& data);
