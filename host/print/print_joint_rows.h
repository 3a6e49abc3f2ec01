#pragma once
// The cover's joint statistics table of a rebar list: the couplers, threaded ends, welds and
// mechanical anchorages of the listed bars and stored rows, by kind and diameter ("套筒25"),
// in the order first met, each counted over every bar of the row and every piece.

#include <vector>

#include "host/print/cover_service.h"
#include "host/print/print_rows.h"

namespace sys {
class PartitionObj;
}

namespace host::print {

// One (name, count in decimal) pair per joint kind and diameter; header, layout and merged
// stirrup rows add nothing.
CoverService::Rows PrintJointRows(const std::vector<PrintRow>& rows, const sys::PartitionObj* partition);

} // namespace host::print
